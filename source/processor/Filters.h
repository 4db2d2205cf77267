#pragma once

#include <juce_dsp/juce_dsp.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

// Building blocks shared by the DSP stages: filter plumbing and the decibel and
// smoothing rules every stage uses.

using IirFilter = juce::dsp::IIR::Filter<float>;
using IirCoefficients = juce::dsp::IIR::Coefficients<float>;

constexpr double kButterworthQ = 0.70710677;

// Every design frequency stays below Nyquist: a cookbook band at or above it is
// unstable. At 44.1 kHz and above no design of this plug-in reaches the limit.
inline double clampDesignHz (double frequencyHz, double sampleRate)
{
    return std::fmin (frequencyHz, 0.49 * sampleRate);
}

// Writes a biquad (b0, b1, b2, a0, a1, a2) into the filter's existing coefficient
// object. The object's storage already holds room for a biquad, so this never
// allocates and is safe on the audio thread; the filter's state is kept.
inline void writeBiquad (IirFilter& filter, const std::array<float, 6>& coefficients)
{
    *filter.coefficients = coefficients;
}

// One sample through a biquad in transposed direct form II with the arithmetic
// of IirFilter::processSample, for one channel or for every lane of a vector:
// c holds b0, b1, b2, a1 and a2, the states s1 and s2 move on.
template <typename Value, typename Coefficients>
Value biquadStep (Value x, const Coefficients& c, Value& s1, Value& s2) noexcept
{
    const Value y = (x * c[0]) + s1;
    s1 = (x * c[1]) - (y * c[3]) + s2;
    s2 = (x * c[2]) - (y * c[4]);
    return y;
}

// One second-order section of a cascade that runs two channels at once: its
// coefficients as IirCoefficients holds a biquad (b0, b1, b2, a1, a2) and the
// transposed direct form II state of each channel.
struct StereoBiquad
{
    std::array<float, 5> coefficients { 1.0f, 0.0f, 0.0f, 0.0f, 0.0f };
    float state1[2] {};
    float state2[2] {};

    // Takes the biquad a filter holds; the state is kept.
    void copyCoefficients (const IirFilter& filter) noexcept;
    void reset() noexcept;
};

// Runs the sections in series over a block of one channel (right is null) or two.
// Per channel the arithmetic is IirFilter's, so the output is bit for bit that
// of each section's filter run one after another over the block; with
// flushTinyState a state below 1e-8 becomes zero at the end of the block, as
// IirFilter::process leaves it (processSample leaves it as it is). A mono block
// leaves the second channel's state alone. Both channels and two sections share
// each vector operation, and up to eight sections share each pass over the
// samples, so their recursions overlap instead of waiting on one another.
void processStereoCascade (StereoBiquad* const* sections, int numSections, float* left, float* right, int numSamples,
                           bool flushTinyState) noexcept;

// processStereoCascade while the sections glide: each one's coefficients move in
// a straight line, a step before every sample, from those it holds to its target
// (five coefficients as a StereoBiquad holds them), which it holds from then on.
// A section whose target is what it holds runs exactly as it would at rest. A
// straight line between two stable biquads stays stable: the region of stable
// denominators is a triangle, which holds every point between two of its points.
// Each sample's coefficients keep within a float step of the line, at any rate
// and over any length of pass.
void processStereoCascadeGliding (StereoBiquad* const* sections, const float* const* targets, int numSections, float* left,
                                  float* right, int numSamples, bool flushTinyState) noexcept;

// Fourth-order Linkwitz-Riley band split: two Butterworth sections in series per
// band. The framework's filters hold the designs, per channel and section, all
// four of one band sharing one coefficient object; the stereo sections copy
// them and run the split with the arithmetic of the filters' processSample.
//
// The crossover can also stand away from its place, on the way to a far
// frequency (`away` 0 at its place, 1 at the far frequency, in equal ratios of
// the warped frequency tan (pi f / fs), which are equal ratios of frequency
// well below Nyquist; a far frequency at or above Nyquist stands just below
// it): the stage that owns the split moves it there while it switches.
// Away from its place each section runs as a state-variable filter in double
// precision, with the same response as its biquad: a direct form whose
// coefficients sweep octaves in milliseconds no longer matches the state it
// left and rings far above the signal, and a far crossover of a few hertz has
// its poles within 1e-4 of the unit circle at high rates, where a
// single-precision design can land outside it. The state passes between the
// two forms exactly where the crossover leaves and reaches its place. Moving it
// never allocates.
struct BandSplit
{
    IirFilter lp[2][2];
    IirFilter hp[2][2];
    StereoBiquad lowSections[2];
    StereoBiquad highSections[2];

    void build (double sampleRate, float crossoverHz, float farHz);
    // Clears the state with the crossover `away` of the way to the far frequency.
    void reset (float away = 0.0f);

    // The last two samples of each channel that reached a stage, the older
    // first (zeros for a missing channel).
    struct Recent
    {
        float older[2] {};
        float last[2] {};

        // Takes in the end of a stretch of one channel (right null) or two.
        void keep (const float* left, const float* right, int numSamples) noexcept;
    };

    // reset, except that a crossover standing away above its place takes the
    // state it would hold had it been running on a signal that came in a
    // straight line through `recent`. There its poles sit so close to Nyquist
    // that a cleared state would ring there for hundreds of milliseconds,
    // while what it holds of a running signal hangs on its last samples alone.
    // (Away below its place, far below the signal, a cleared state is close
    // to what it would hold.)
    void resetFollowing (float away, const Recent& recent);

    // Both bands of a stretch of one channel (right and the second band
    // pointers unused) or two, with the crossover moving from where it stands
    // to `awayAtEnd` over the stretch, in equal ratios of warped frequency
    // renewed every few samples (or standing away, where it already is there).
    // Landing at 0 hands the state to the sections at its place, which split
    // runs on while it stays there.
    void splitMovingCrossover (const float* left, const float* right, float* const low[2], float* const high[2],
                               int numSamples, float awayAtEnd) noexcept;

    // Both channels in the two lanes of a vector.
    using Lanes = double __attribute__ ((vector_size (16)));

    // One state-variable section away from its place: its two integrators'
    // states.
    struct Integrators
    {
        Lanes first {};
        Lanes second {};
    };

private:
    // Both bands with the crossover at its place.
    void split (const float* left, const float* right, float* const low[2], float* const high[2], int numSamples) noexcept;

    // The state-variable filters' frequency term tan (pi f / fs) for the
    // crossover `away` of the way to the far frequency.
    double warpedAway (float away) const noexcept;
    void leavePlace() noexcept;
    void landAtPlace() noexcept;

    double placeWarped {};
    double farWarped {};
    float awayNow = 0.0f;
    double warpedNow = 0.0;
    // Each band's two sections away from its place: [0] low, [1] high.
    Integrators awaySections[2][2] {};
};

// A fractional delay with third-order Lagrange interpolation: the arithmetic of
// juce::dsp::DelayLine<float, Lagrange3rd> with one push and one pop per sample,
// the interpolation weights worked out once per delay instead of per sample and
// the ring stored twice over so that a read never wraps.
class LagrangeDelay
{
public:
    // Holds delays up to the maximum and clears; the only call that allocates.
    void prepare (int maximumDelaySamples);
    void reset() noexcept;

    int getMaximumDelayInSamples() const noexcept { return size - 1; }

    // The delay is clamped to 0 .. the maximum.
    void setDelay (float delaySamples) noexcept;

    // Writes the input and returns the sample of `delay` samples ago, interpolated.
    float process (float input) noexcept
    {
        samples[(size_t) position] = input;
        samples[(size_t) (position + size)] = input;
        if (position == 0)
            samples[(size_t) (2 * size)] = input;

        const float* taps = samples.data() + position + whole;
        const float output = taps[0] * weights[0] + fraction * (taps[1] * weights[1] + taps[2] * weights[2] + taps[3] * weights[3]);
        position = position == 0 ? size - 1 : position - 1;
        return output;
    }

private:
    // Newest sample at `position`, older ones at higher indices; indices
    // size .. 2 size repeat 0 .. size.
    std::vector<float> samples;
    int size = 4;
    int position = 0;
    int whole = 0;
    float fraction = 0.0f;
    std::array<float, 4> weights {};
};

// A gain in dB becomes linear; anything at or below -100 dB is silence.
inline float dbToGain (float db)
{
    return db > -100.0f ? std::pow (10.0f, 0.05f * db) : 0.0f;
}

// dbToGain for a gain that often holds still from one sample to the next (a
// gain resting at 0 dB or at a floor): the power is taken only on a change.
struct GainFromDb
{
    float db = 0.0f;
    float gain = 1.0f;

    float operator() (float newDb)
    {
        if (newDb != db)
        {
            db = newDb;
            gain = dbToGain (newDb);
        }
        return gain;
    }
};

// Published level of a magnitude in dBFS, floored at -100.
inline float levelDb (float magnitude)
{
    return magnitude > 1.0e-6f ? std::fmax (20.0f * std::log10 (magnitude), -100.0f) : -100.0f;
}

// One-pole smoothing coefficient for a time constant in seconds.
inline double onePoleCoefficient (double seconds, double sampleRate)
{
    return std::exp (-1.0 / (seconds * sampleRate));
}

// One-pole smoothing coefficient for a time in milliseconds, floored at the
// stage's own shortest time, in single precision for the per-sample loops.
inline float millisecondsCoefficient (float milliseconds, double minimumMs, double sampleRate)
{
    return (float) onePoleCoefficient (std::fmax ((double) milliseconds, minimumMs) * 0.001, sampleRate);
}

// Fraction of the remaining distance a block of n samples covers when gliding
// with the given time constant: the exponential is rounded to float first and
// taken from 1 in float, which fixes the glide's last bit.
inline float glideFactor (int numSamples, double seconds, double sampleRate)
{
    return 1.0f - (float) std::exp (-(double) numSamples / (seconds * sampleRate));
}

//==============================================================================
// Fast forms of the decibel, level and shaping functions for the per-sample
// loops: plain double arithmetic and bit moves, no library calls, written once
// for one double and for Double2, two doubles in one register (SSE2 on x86,
// NEON on ARM), so that a loop can run them two samples at a time. Their float
// results round the exact value to within one float step (about 1e-7
// relative); 0 dB gives exactly 1.
namespace fastmath
{
using Double2 = double __attribute__ ((vector_size (16)));
using Bits2 = std::uint64_t __attribute__ ((vector_size (16)));
using Mask2 = decltype (Double2 {} < Double2 {});

inline std::uint64_t toBits (double value) noexcept
{
    std::uint64_t bits;
    std::memcpy (&bits, &value, sizeof (bits));
    return bits;
}

inline double fromBits (std::uint64_t bits) noexcept
{
    double value;
    std::memcpy (&value, &bits, sizeof (value));
    return value;
}

inline Bits2 toBits (Double2 value) noexcept { return (Bits2) value; }
inline Double2 fromBits (Bits2 bits) noexcept { return (Double2) bits; }

inline double select (bool condition, double whenTrue, double whenFalse) noexcept
{
    return condition ? whenTrue : whenFalse;
}

inline Double2 select (Mask2 condition, Double2 whenTrue, Double2 whenFalse) noexcept
{
    const auto mask = (Bits2) condition;
    return fromBits ((toBits (whenTrue) & mask) | (toBits (whenFalse) & ~mask));
}

// The choice for floats made with a bit mask: a loop of such choices leaves GCC
// no branch to keep floating-point work in, which its default -ftrapping-math
// would not turn into vector code. The value is the ternary's, NaN included.
inline float select (bool condition, float whenTrue, float whenFalse) noexcept
{
    const std::uint32_t mask = 0u - (std::uint32_t) condition;
    std::uint32_t trueBits, falseBits;
    std::memcpy (&trueBits, &whenTrue, sizeof (trueBits));
    std::memcpy (&falseBits, &whenFalse, sizeof (falseBits));
    const std::uint32_t chosen = (trueBits & mask) | (falseBits & ~mask);
    float value;
    std::memcpy (&value, &chosen, sizeof (value));
    return value;
}

template <typename Value>
Value magnitude (Value x) noexcept
{
    return fromBits (toBits (x) & ~(std::uint64_t { 1 } << 63));
}

// 2^y for |y| below 1000: the nearest whole power is set in the exponent bits
// and the remaining 2^f, |f| <= 0.5, comes from the exponential series of
// t = f ln 2 up to its ninth power (truncation below 1e-11 relative, and
// shrinking with t, so tanh keeps its relative accuracy near 0).
template <typename Value>
Value exp2 (Value y) noexcept
{
    constexpr double roundingShift = 6755399441055744.0; // 1.5 x 2^52: adding it rounds to a whole number
    constexpr double ln2 = 0.6931471805599453;
    const Value shifted = y + roundingShift;
    const Value whole = shifted - roundingShift;
    const Value t = (y - whole) * ln2;
    // The whole number sits in the low bits of `shifted`; moved into the exponent
    // field with the bias it is 2^whole.
    const Value scale = fromBits ((toBits (shifted) + 1023) << 52);

    Value p = t * (1.0 / 362880.0) + 1.0 / 40320.0;
    p = p * t + 1.0 / 5040.0;
    p = p * t + 1.0 / 720.0;
    p = p * t + 1.0 / 120.0;
    p = p * t + 1.0 / 24.0;
    p = p * t + 1.0 / 6.0;
    p = p * t + 0.5;
    p = p * t + 1.0;
    p = p * t + 1.0;
    return p * scale;
}

// log10 x for a positive x (0 and below-normal values give about -308): x = 2^k m
// with m within [sqrt(1/2), sqrt(2)), and ln m = 2 atanh s with
// s = (m - 1) / (m + 1), |s| < 0.172, from its series up to s^13 (truncation
// below 1e-11 relative).
template <typename Value>
Value log10 (Value x) noexcept
{
    constexpr std::uint64_t sqrtHalfBits = 0x3FE6A09E667F3BCDull;
    constexpr std::uint64_t exponentBias = 1024ull << 52;
    constexpr std::uint64_t twoTo52Bits = 0x4330000000000000ull;
    constexpr double twoTo52 = 4503599627370496.0;
    constexpr double ln2 = 0.6931471805599453;
    constexpr double inverseLn10 = 0.4342944819032518;

    // k + 1024 for the k that puts m in range, kept positive for plain shifts.
    const auto bits = toBits (x);
    const auto biasedK = (bits + (exponentBias - sqrtHalfBits)) >> 52;
    const Value m = fromBits (bits - (biasedK << 52) + exponentBias);
    const Value k = fromBits (biasedK | twoTo52Bits) - (twoTo52 + 1024.0);

    const Value s = (m - 1.0) / (m + 1.0);
    const Value s2 = s * s;
    Value p = s2 * (1.0 / 13.0) + 1.0 / 11.0;
    p = p * s2 + 1.0 / 9.0;
    p = p * s2 + 1.0 / 7.0;
    p = p * s2 + 1.0 / 5.0;
    p = p * s2 + 1.0 / 3.0;
    const Value lnM = 2.0 * s + 2.0 * s * s2 * p;
    return (k * ln2 + lnM) * inverseLn10;
}

// tanh x as 1 - 2 / (e^2x + 1), which past +-20 is +-1 in double, so the
// exponential never overflows; below 1e-5 in magnitude tanh x rounds to x.
template <typename Value>
Value tanh (Value x) noexcept
{
    constexpr double twoLog2e = 2.8853900817779268;
    constexpr double limit = 20.0;
    constexpr double linearBelow = 1.0e-5;

    const Value clamped = select (x < -limit, Value {} - limit, select (x > limit, Value {} + limit, x));
    const Value shaped = 1.0 - 2.0 / (exp2 (clamped * twoLog2e) + 1.0);
    return select (magnitude (x) < linearBelow, x, shaped);
}

// 10^exponent where the exponent is 0.05 dB as the exact rule forms it (a float
// product), and `audible` says the decibel value is above -100: exactly 0
// otherwise (2^-1000 rounds to 0 in float), exactly 1 at 0 dB.
template <typename Value, typename Condition>
Value dbToGain (Value exponent, Condition audible) noexcept
{
    constexpr double log2Of10 = 3.321928094887362;
    constexpr double exponentLimit = 1000.0;
    const Value y = exponent * log2Of10;
    const Value bounded = select (y > exponentLimit, Value {} + exponentLimit, y);
    return exp2 (select (audible, bounded, Value {} - exponentLimit));
}

} // namespace fastmath

// dbToGain for the per-sample loops: the same float argument, exactly 0 at
// -100 dB and below, exactly 1 at 0 dB.
inline float fastDbToGain (float db) noexcept
{
    return (float) fastmath::dbToGain ((double) (0.05f * db), db > -100.0f);
}

// sqrt x for 0 and the positive normal floats up to 1e38, within one float
// step of std::sqrt (most values are the same, 1 gives exactly 1), in plain
// float arithmetic that a loop can vectorise: the library call may set errno,
// which keeps GCC from vectorising it. 1 / sqrt x is estimated from the bits
// (within 3.5 %), two Newton steps take it to about 5e-6, and a last Newton
// step on the root itself takes that to the float's own rounding.
inline float fastSqrt (float x) noexcept
{
    constexpr std::uint32_t estimateBits = 0x5F3759DFu;
    std::uint32_t bits;
    std::memcpy (&bits, &x, sizeof (bits));
    const std::uint32_t inverseBits = estimateBits - (bits >> 1);
    float inverse;
    std::memcpy (&inverse, &inverseBits, sizeof (inverse));

    const float half = 0.5f * x;
    inverse = inverse * (1.5f - half * inverse * inverse);
    inverse = inverse * (1.5f - half * inverse * inverse);

    const float root = x * inverse;
    return root + (0.5f * inverse) * (x - root * root);
}

// fastDbToGain of every value, in place, two at a time.
inline void dbToGainInPlace (float* values, int count) noexcept
{
    int i = 0;
    for (; i + 2 <= count; i += 2)
    {
        const fastmath::Double2 exponent { 0.05f * values[i], 0.05f * values[i + 1] };
        const auto gains = fastmath::dbToGain (exponent, fastmath::Double2 { values[i], values[i + 1] } > -100.0);
        values[i] = (float) gains[0];
        values[i + 1] = (float) gains[1];
    }
    if (i < count)
        values[i] = fastDbToGain (values[i]);
}

// tanh of every value, in place, two at a time.
inline void tanhInPlace (float* values, int count) noexcept
{
    int i = 0;
    for (; i + 2 <= count; i += 2)
    {
        const auto shaped = fastmath::tanh (fastmath::Double2 { values[i], values[i + 1] });
        values[i] = (float) shaped[0];
        values[i + 1] = (float) shaped[1];
    }
    if (i < count)
        values[i] = (float) fastmath::tanh ((double) values[i]);
}

// Replaces every value by f of it, two at a time: f takes and returns one
// double or a Double2, and the odd value at the end goes alone.
template <typename Value, typename Function>
void convertInPlace (Value* values, int count, Function f) noexcept
{
    int i = 0;
    for (; i + 2 <= count; i += 2)
    {
        const auto converted = f (fastmath::Double2 { (double) values[i], (double) values[i + 1] });
        values[i] = (Value) converted[0];
        values[i + 1] = (Value) converted[1];
    }
    if (i < count)
        values[i] = (Value) f ((double) values[i]);
}

// The soft-knee compressor curve of compStaticGainDb with its slope worked out
// once, for one level or for two at a time.
struct CompressorCurve
{
    // Knees up to this width act as hard knees, in the expander's curve too.
    static constexpr double kHardKneeDb = 1.0e-6;

    double thresholdDb;
    double kneeDb;
    double slope;

    CompressorCurve (double threshold, double ratio, double knee) noexcept
        : thresholdDb (threshold), kneeDb (knee), slope (1.0 / std::fmax (ratio, 1.0) - 1.0)
    {
    }

    template <typename Value>
    Value gainDb (Value levelDb) const noexcept
    {
        const Value d = levelDb - thresholdDb;
        const Value none {};

        if (kneeDb <= kHardKneeDb)
            return fastmath::select (d > 0.0, slope * d, none);

        const Value intoKnee = d + kneeDb / 2.0;
        return fastmath::select (2.0 * d > kneeDb, slope * d,
                                 fastmath::select (2.0 * d > -kneeDb, slope * intoKnee * intoKnee / (2.0 * kneeDb), none));
    }
};

// The expander's curve of expanderGainDb with its slope worked out once. The
// threshold comes with each level, as the automatic threshold moves per sample.
struct ExpanderCurve
{
    double kneeDb;
    double rangeDb;
    double slope;

    ExpanderCurve (double ratio, double knee, double range) noexcept
        : kneeDb (knee), rangeDb (range), slope (std::fmax (ratio, 1.0) - 1.0)
    {
    }

    double gainDb (double levelDb, double thresholdDb) const noexcept
    {
        const double d = levelDb - thresholdDb;
        double g;

        if (kneeDb <= CompressorCurve::kHardKneeDb)
            g = d < 0.0 ? slope * d : 0.0;
        else if (2.0 * d >= kneeDb)
            g = 0.0;
        else if (2.0 * d <= -kneeDb)
            g = slope * d;
        else
            g = -slope * (d - kneeDb / 2.0) * (d - kneeDb / 2.0) / (2.0 * kneeDb);

        return -rangeDb > g ? -rangeDb : g;
    }
};
