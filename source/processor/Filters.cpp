#include "VocalChannel.h"

namespace
{
constexpr double kTwoPi = 6.283185307179586;

constexpr float kAntiBoomCrossoverHz = 80.0f;
constexpr float kAntiBoomDetectHz = 100.0f;
constexpr float kDeEssCrossoverHz = 5500.0f;
constexpr float kLowCompCrossoverHz = 130.0f;

// Where each crossover stands while its stage blends the dry signal in or out,
// so far from the voice that the bands sum there to within a few degrees of
// the dry signal at every rate: the low splits' a few hertz below it (6.5
// degrees at 100 Hz), the de-esser's at Nyquist above it, where its low band
// is the whole signal. (Swept down through the voice, the de-esser's crossover
// would turn the phase of every low tone a whole turn within milliseconds.)
constexpr float kLowFarHz = 4.0f;

// The state-variable filters' frequency term tan (pi f / fs), which the
// bilinear transform warps to infinity at Nyquist: a crossover there passes
// its whole input in the low band. Nyquist itself is kept just out of reach.
double warpedOf (double hz, double sampleRate)
{
    constexpr double pi = 3.141592653589793;
    constexpr double kHighestShareOfRate = 0.4999;
    return std::tan (pi * std::min (hz / sampleRate, kHighestShareOfRate));
}
} // namespace

void BandSplit::build (double sampleRate, float crossoverHz, float farAwayHz)
{
    const auto hz = (float) clampDesignHz (crossoverHz, sampleRate);
    placeWarped = warpedOf (hz, sampleRate);
    farWarped = warpedOf (farAwayHz, sampleRate);
    IirCoefficients::Ptr low = IirCoefficients::makeLowPass (sampleRate, hz, (float) kButterworthQ);
    IirCoefficients::Ptr high = IirCoefficients::makeHighPass (sampleRate, hz, (float) kButterworthQ);

    for (int ch = 0; ch < 2; ++ch)
    {
        for (int section = 0; section < 2; ++section)
        {
            lp[ch][section].coefficients = low;
            hp[ch][section].coefficients = high;
        }
    }

    for (int section = 0; section < 2; ++section)
    {
        lowSections[section].copyCoefficients (lp[0][section]);
        highSections[section].copyCoefficients (hp[0][section]);
    }
}

void BandSplit::reset (float away)
{
    for (int section = 0; section < 2; ++section)
    {
        lowSections[section].reset();
        highSections[section].reset();
        awaySections[0][section] = awaySections[1][section] = Integrators {};
    }

    awayNow = away;
    warpedNow = warpedAway (away);
}

void BandSplit::Recent::keep (const float* left, const float* right, int numSamples) noexcept
{
    const float* const channels[2] = { left, right };
    for (int ch = 0; ch < 2; ++ch)
    {
        const float* x = channels[ch];
        older[ch] = x == nullptr ? 0.0f : numSamples > 1 ? x[numSamples - 2] : last[ch];
        last[ch] = x == nullptr ? 0.0f : x[numSamples - 1];
    }
}

void LagrangeDelay::prepare (int maximumDelaySamples)
{
    // Four taps at the least, as the framework's delay line holds.
    size = std::max (4, maximumDelaySamples + 1);
    samples.assign ((size_t) (2 * size + 1), 0.0f);
    reset();
}

void LagrangeDelay::reset() noexcept
{
    std::fill (samples.begin(), samples.end(), 0.0f);
    position = 0;
}

void LagrangeDelay::setDelay (float delaySamples) noexcept
{
    const float delay = juce::jlimit (0.0f, (float) getMaximumDelayInSamples(), delaySamples);
    whole = (int) std::floor (delay);
    fraction = delay - (float) whole;

    // The interpolation reads one sample either side of the delay where it can.
    if (whole >= 1)
    {
        fraction++;
        whole--;
    }

    const float d1 = fraction - 1.0f;
    const float d2 = fraction - 2.0f;
    const float d3 = fraction - 3.0f;
    weights = { -d1 * d2 * d3 / 6.0f, d2 * d3 * 0.5f, -d1 * d3 * 0.5f, d1 * d2 / 6.0f };
}

void StereoBiquad::copyCoefficients (const IirFilter& filter) noexcept
{
    std::copy_n (filter.coefficients->getRawCoefficients(), coefficients.size(), coefficients.begin());
}

void StereoBiquad::reset() noexcept
{
    state1[0] = state1[1] = state2[0] = state2[1] = 0.0f;
}

namespace
{
using Float2 = float __attribute__ ((vector_size (8)));
using Float4 = float __attribute__ ((vector_size (16)));
using Int4 = std::int32_t __attribute__ ((vector_size (16)));

constexpr int kMaxPairsPerPass = 4;

// Up to this magnitude a state is flushed, as juce::dsp::util::snapToZero does.
constexpr float kTinyState = 1.0e-8f;

float flushed (float state, bool flushTinyState)
{
    return flushTinyState && ! (state < -kTinyState || state > kTinyState) ? 0.0f : state;
}

// The state of one section's channel as the block leaves it.
void storeState (StereoBiquad& section, int channel, float state1, float state2, bool flushTinyState)
{
    section.state1[channel] = flushed (state1, flushTinyState);
    section.state2[channel] = flushed (state2, flushTinyState);
}

// Where a gliding section's coefficients go over a pass: from what it holds, by
// one step per sample, to the target, which it holds from then on. (Summed
// step by step, the last sample comes within a few float steps of the target.)
struct CoefficientGlide
{
    const float* target;
    int numSamples;

    float step (const StereoBiquad& section, size_t c) const noexcept
    {
        return (target[c] - section.coefficients[c]) / (float) numSamples;
    }

    void land (StereoBiquad& section) const noexcept
    {
        std::copy_n (target, section.coefficients.size(), section.coefficients.begin());
    }
};

// Where a gliding section's coefficient stands after `done` steps: where it
// started plus the steps done, one rounding for the product and one for the
// sum, so it keeps within a float step of its line however long the pass. At a
// high rate a low band's poles sit within a thousandth of the unit circle and
// its denominator moves by less than a float step per sample: summed step by
// step in float, such steps would be rounded away or up, each coefficient its
// own way, and put the poles outside the circle until the pass lands. A
// section at rest steps by zero and runs its own coefficients exactly.
template <typename Value>
Value alongLine (Value start, Value done, Value step) noexcept
{
    return start + done * step;
}

// A lone section over the block, both channels in the two lanes of a vector; the
// mono pass feeds the second lane zeros and never stores it. A gliding section
// steps its coefficients before each sample, so the first sample already moves.
template <bool stereo, bool gliding>
void processSection (StereoBiquad& section, const float* target, float* left, float* right, int numSamples,
                     bool flushTinyState)
{
    const std::array<float, 5> start = section.coefficients;
    std::array<float, 5> c = start;
    std::array<float, 5> steps {};
    bool moves = false;
    if constexpr (gliding)
    {
        for (size_t k = 0; k < c.size(); ++k)
        {
            steps[k] = CoefficientGlide { target, numSamples }.step (section, k);
            moves = moves || steps[k] != 0.0f;
        }
    }

    Float2 s1 { section.state1[0], section.state1[1] };
    Float2 s2 { section.state2[0], section.state2[1] };

    for (int i = 0; i < numSamples; ++i)
    {
        if (gliding && moves)
            for (size_t k = 0; k < c.size(); ++k)
                c[k] = alongLine (start[k], (float) (i + 1), steps[k]);

        const Float2 x { left[i], stereo ? right[i] : 0.0f };
        const Float2 y = (x * c[0]) + s1;
        s1 = (x * c[1]) - (y * c[3]) + s2;
        s2 = (x * c[2]) - (y * c[4]);
        left[i] = y[0];
        if constexpr (stereo)
            right[i] = y[1];
    }

    for (int ch = 0; ch < (stereo ? 2 : 1); ++ch)
        storeState (section, ch, s1[ch], s2[ch], flushTinyState);

    if constexpr (gliding)
        CoefficientGlide { target, numSamples }.land (section);
}

// Lanes of mask taken from a, the others from b.
Float4 blend (Int4 mask, Float4 a, Float4 b)
{
    return (Float4) (((Int4) a & mask) | ((Int4) b & ~mask));
}

// 2 x `pairs` sections over the block as a wavefront: vector v holds sections
// 2v (lanes 0 and 1: left and right) and 2v + 1 (lanes 2 and 3), and section m
// works on sample j - m at step j, so every lane of every vector does useful
// work at once. A section's input is the previous section's output of the step
// before. In the first and last steps of the block some sections have no
// sample: a vector with none is left out, and the lanes of one with a single
// section at work compute on but keep their state (and, gliding, their
// coefficients). Gliding, the coefficients move as processSection moves them.
template <int pairs, bool stereo, bool gliding>
void processWavefront (StereoBiquad* const* sections, const float* const* targets, float* left, float* right,
                       int numSamples, bool flushTinyState)
{
    constexpr auto size = (size_t) pairs;
    constexpr int lag = 2 * pairs - 1;
    Float4 b0[size], b1[size], b2[size], a1[size], a2[size], s1[size], s2[size], y[size];
    // While gliding, each coefficient's step per sample and the steps each
    // lane's section has taken, in the same lanes; the coefficients above stay
    // where the pass started.
    std::array<Float4, 5> steps[size] {};
    Float4 done[size] {};
    Int4 sectionOfLane[size];
    // Whether either section of the vector glides: one that does not keeps
    // the coefficients it holds, and takes no steps.
    bool pairGlides[size] {};

    for (int v = 0; v < pairs; ++v)
    {
        const auto& p = *sections[2 * v];
        const auto& q = *sections[2 * v + 1];
        const auto lanes = [] (float a, float b) { return Float4 { a, a, b, b }; };
        b0[v] = lanes (p.coefficients[0], q.coefficients[0]);
        b1[v] = lanes (p.coefficients[1], q.coefficients[1]);
        b2[v] = lanes (p.coefficients[2], q.coefficients[2]);
        a1[v] = lanes (p.coefficients[3], q.coefficients[3]);
        a2[v] = lanes (p.coefficients[4], q.coefficients[4]);
        s1[v] = Float4 { p.state1[0], p.state1[1], q.state1[0], q.state1[1] };
        s2[v] = Float4 { p.state2[0], p.state2[1], q.state2[0], q.state2[1] };
        y[v] = Float4 {};
        sectionOfLane[v] = Int4 { 2 * v, 2 * v, 2 * v + 1, 2 * v + 1 };

        if constexpr (gliding)
        {
            const CoefficientGlide pGlide { targets[2 * v], numSamples };
            const CoefficientGlide qGlide { targets[2 * v + 1], numSamples };
            for (size_t c = 0; c < 5; ++c)
            {
                const float pStep = pGlide.step (p, c);
                const float qStep = qGlide.step (q, c);
                steps[v][c] = lanes (pStep, qStep);
                pairGlides[v] = pairGlides[v] || pStep != 0.0f || qStep != 0.0f;
            }
        }
    }

    const auto step = [&] (int j, bool edge)
    {
        const bool inBlock = j < numSamples;
        const Float4 input { inBlock ? left[j] : 0.0f, inBlock && stereo ? right[j] : 0.0f, 0.0f, 0.0f };

        // From the last vector down, so each one still sees the step before.
        for (int v = pairs - 1; v >= 0; --v)
        {
            if (edge && (j < 2 * v || j > numSamples + 2 * v))
                continue;

            const Int4 working = (j >= sectionOfLane[v]) & (j < numSamples + sectionOfLane[v]);
            std::array<Float4, 5> c { b0[v], b1[v], b2[v], a1[v], a2[v] };
            if (gliding && pairGlides[v])
            {
                done[v] = edge ? blend (working, done[v] + 1.0f, done[v]) : done[v] + 1.0f;
                for (size_t k = 0; k < c.size(); ++k)
                    c[k] = alongLine (c[k], done[v], steps[v][k]);
            }

            const Float4 x = v == 0 ? __builtin_shufflevector (input, y[0], 0, 1, 4, 5)
                                    : __builtin_shufflevector (y[v - 1], y[v], 2, 3, 4, 5);
            const Float4 out = (x * c[0]) + s1[v];
            const Float4 next1 = (x * c[1]) - (out * c[3]) + s2[v];
            const Float4 next2 = (x * c[2]) - (out * c[4]);

            if (edge)
            {
                s1[v] = blend (working, next1, s1[v]);
                s2[v] = blend (working, next2, s2[v]);
            }
            else
            {
                s1[v] = next1;
                s2[v] = next2;
            }

            y[v] = out;
        }

        if (j >= lag)
        {
            left[j - lag] = y[size - 1][2];
            if constexpr (stereo)
                right[j - lag] = y[size - 1][3];
        }
    };

    const int numSteps = numSamples + lag;
    int j = 0;
    for (; j < std::min (lag, numSteps); ++j)
        step (j, true);
    for (; j < numSamples; ++j)
        step (j, false);
    for (; j < numSteps; ++j)
        step (j, true);

    for (int v = 0; v < pairs; ++v)
    {
        for (int ch = 0; ch < (stereo ? 2 : 1); ++ch)
        {
            storeState (*sections[2 * v], ch, s1[v][ch], s2[v][ch], flushTinyState);
            storeState (*sections[2 * v + 1], ch, s1[v][2 + ch], s2[v][2 + ch], flushTinyState);
        }

        if constexpr (gliding)
        {
            CoefficientGlide { targets[2 * v], numSamples }.land (*sections[2 * v]);
            CoefficientGlide { targets[2 * v + 1], numSamples }.land (*sections[2 * v + 1]);
        }
    }
}

template <bool stereo, bool gliding>
void processCascade (StereoBiquad* const* sections, const float* const* targets, int numSections, float* left,
                     float* right, int numSamples, bool flushTinyState)
{
    // The targets of the sections from `first` on, where there are any.
    const auto from = [targets] (int first) { return gliding ? targets + first : nullptr; };

    int first = 0;
    for (; first + 2 * kMaxPairsPerPass <= numSections; first += 2 * kMaxPairsPerPass)
        processWavefront<kMaxPairsPerPass, stereo, gliding> (sections + first, from (first), left, right, numSamples,
                                                             flushTinyState);

    const int pairsLeft = (numSections - first) / 2;
    switch (pairsLeft)
    {
        case 3: processWavefront<3, stereo, gliding> (sections + first, from (first), left, right, numSamples, flushTinyState); break;
        case 2: processWavefront<2, stereo, gliding> (sections + first, from (first), left, right, numSamples, flushTinyState); break;
        case 1: processWavefront<1, stereo, gliding> (sections + first, from (first), left, right, numSamples, flushTinyState); break;
        default: break;
    }

    first += 2 * pairsLeft;
    if (first < numSections)
        processSection<stereo, gliding> (*sections[first], gliding ? targets[first] : nullptr, left, right, numSamples,
                                         flushTinyState);
}

template <bool gliding>
void processStereoOrMono (StereoBiquad* const* sections, const float* const* targets, int numSections, float* left,
                          float* right, int numSamples, bool flushTinyState)
{
    if (right != nullptr)
        processCascade<true, gliding> (sections, targets, numSections, left, right, numSamples, flushTinyState);
    else
        processCascade<false, gliding> (sections, targets, numSections, left, nullptr, numSamples, flushTinyState);
}
} // namespace

void processStereoCascade (StereoBiquad* const* sections, int numSections, float* left, float* right, int numSamples,
                           bool flushTinyState) noexcept
{
    processStereoOrMono<false> (sections, nullptr, numSections, left, right, numSamples, flushTinyState);
}

void processStereoCascadeGliding (StereoBiquad* const* sections, const float* const* targets, int numSections, float* left,
                                  float* right, int numSamples, bool flushTinyState) noexcept
{
    processStereoOrMono<true> (sections, targets, numSections, left, right, numSamples, flushTinyState);
}

namespace
{
// Both bands of the split over a stretch: the first sections of the low and the
// high band share one vector (lanes 0 and 1: left and right of the low band,
// lanes 2 and 3: of the high band), their second sections another. The mono
// pass feeds the right lanes zeros and never stores them.
template <bool stereo>
void splitBands (BandSplit& split, const float* left, const float* right, float* const low[2], float* const high[2],
                 int numSamples)
{
    std::array<Float4, 5> coefficients[2];
    Float4 s1[2], s2[2];

    for (int stage = 0; stage < 2; ++stage)
    {
        const auto& l = split.lowSections[stage];
        const auto& h = split.highSections[stage];
        for (size_t c = 0; c < 5; ++c)
            coefficients[stage][c] = Float4 { l.coefficients[c], l.coefficients[c], h.coefficients[c], h.coefficients[c] };
        s1[stage] = Float4 { l.state1[0], l.state1[1], h.state1[0], h.state1[1] };
        s2[stage] = Float4 { l.state2[0], l.state2[1], h.state2[0], h.state2[1] };
    }

    for (int i = 0; i < numSamples; ++i)
    {
        const float r = stereo ? right[i] : 0.0f;
        const Float4 x { left[i], r, left[i], r };
        const Float4 first = biquadStep (x, coefficients[0], s1[0], s2[0]);
        const Float4 bands = biquadStep (first, coefficients[1], s1[1], s2[1]);

        low[0][i] = bands[0];
        high[0][i] = bands[2];
        if constexpr (stereo)
        {
            low[1][i] = bands[1];
            high[1][i] = bands[3];
        }
    }

    for (int stage = 0; stage < 2; ++stage)
    {
        for (int ch = 0; ch < (stereo ? 2 : 1); ++ch)
        {
            storeState (split.lowSections[stage], ch, s1[stage][ch], s2[stage][ch], false);
            storeState (split.highSections[stage], ch, s1[stage][2 + ch], s2[stage][2 + ch], false);
        }
    }
}

// Away from its place the crossover's frequency is renewed at least this
// often, and moves in a straight line in between.
constexpr int kAwayStride = 16;

using Lanes = BandSplit::Lanes;
using Integrators = BandSplit::Integrators;

// The damping of a Butterworth section, 1 / Q.
constexpr double kButterworthDamping = 1.4142135623730951;

// A state-variable section (trapezoidal integrators) at the warped frequency
// g = tan (pi f / fs): its low-pass output is the bilinear Butterworth
// low-pass the biquad holds, its high-pass output the high-pass.
struct StateVariable
{
    explicit StateVariable (double g) noexcept
        : a1 (1.0 / (1.0 + g * (g + kButterworthDamping))), a2 (g * a1), a3 (g * a2)
    {
    }

    template <bool highPass>
    Lanes step (Lanes input, Integrators& state) const noexcept
    {
        const Lanes v3 = input - state.second;
        const Lanes v1 = a1 * state.first + a2 * v3;
        const Lanes v2 = state.second + a2 * state.first + a3 * v3;
        state.first = 2.0 * v1 - state.first;
        state.second = 2.0 * v2 - state.second;
        if constexpr (highPass)
            return input - kButterworthDamping * v1 - v2;
        else
            return v2;
    }

    // The first two outputs without input, from a state: what fixes a second-
    // order section's state, whatever its form.
    template <bool highPass>
    std::array<Lanes, 2> response (Integrators state) const noexcept
    {
        const Lanes first = step<highPass> (Lanes {}, state);
        return { first, step<highPass> (Lanes {}, state) };
    }

    double a1, a2, a3;
};

// Both bands of a stretch, the warped frequency moving in a straight line from
// `from` to `to`, a step before every sample.
void splitBandsAway (double from, double to, Integrators (&sections)[2][2], const float* left, const float* right,
                     float* const low[2], float* const high[2], int numSamples) noexcept
{
    const double step = (to - from) / (double) numSamples;
    for (int i = 0; i < numSamples; ++i)
    {
        const StateVariable filter (i + 1 == numSamples ? to : from + step * (double) (i + 1));
        const Lanes x { (double) left[i], right != nullptr ? (double) right[i] : 0.0 };
        const Lanes lowBand = filter.step<false> (filter.step<false> (x, sections[0][0]), sections[0][1]);
        const Lanes highBand = filter.step<true> (filter.step<true> (x, sections[1][0]), sections[1][1]);

        low[0][i] = (float) lowBand[0];
        high[0][i] = (float) highBand[0];
        if (right != nullptr)
        {
            low[1][i] = (float) lowBand[1];
            high[1][i] = (float) highBand[1];
        }
    }
}

// A signal running in a straight line, in both lanes: `at` at the sample in
// hand, moving by `slope` every sample.
struct Ramp
{
    Lanes at;
    Lanes slope;
};

// The state a section settles into before the sample in hand while its input
// runs on `input`, and the straight line its output then runs on. The
// section is s' = A s + B x, y = C s + D x, each column read off one step;
// settled, s = p + q n, so q = A q + B slope and p + q = A p + B at.
template <bool highPass>
Ramp settleOnRamp (const StateVariable& filter, Ramp input, Integrators& state) noexcept
{
    const Lanes one { 1.0, 1.0 };
    const auto stepFrom = [&filter] (Integrators s, Lanes x)
    {
        const Lanes y = filter.step<highPass> (x, s);
        return std::pair { s, y };
    };
    const auto [fromFirst, c1] = stepFrom ({ one, Lanes {} }, Lanes {});
    const auto [fromSecond, c2] = stepFrom ({ Lanes {}, one }, Lanes {});
    const auto [b, d] = stepFrom ({}, one);

    // Solves (I - A) s = r.
    const Lanes m00 = one - fromFirst.first, m01 = -fromSecond.first;
    const Lanes m10 = -fromFirst.second, m11 = one - fromSecond.second;
    const Lanes determinant = m00 * m11 - m01 * m10;
    const auto solve = [&] (Lanes r0, Lanes r1)
    { return Integrators { (r0 * m11 - m01 * r1) / determinant, (m00 * r1 - m10 * r0) / determinant }; };

    const Integrators q = solve (b.first * input.slope, b.second * input.slope);
    state = solve (b.first * input.at - q.first, b.second * input.at - q.second);
    return { c1 * state.first + c2 * state.second + d * input.at, c1 * q.first + c2 * q.second + d * input.slope };
}

// A biquad section's transposed direct form state and the state-variable
// section's with the same response, each worked out from the other through
// the first two outputs without input: the biquad's are s1 and s2 - a1 s1.
template <bool highPass>
Integrators integratorsOf (const StereoBiquad& section, const StateVariable& filter) noexcept
{
    const Lanes s1 { section.state1[0], section.state1[1] };
    const Lanes s2 { section.state2[0], section.state2[1] };
    const Lanes y0 = s1;
    const Lanes y1 = s2 - (double) section.coefficients[3] * s1;

    // The response is linear in the state: solve for the state that gives y0, y1.
    const auto fromFirst = filter.response<highPass> ({ Lanes { 1.0, 1.0 }, Lanes {} });
    const auto fromSecond = filter.response<highPass> ({ Lanes {}, Lanes { 1.0, 1.0 } });
    const Lanes determinant = fromFirst[0] * fromSecond[1] - fromSecond[0] * fromFirst[1];
    return { (y0 * fromSecond[1] - fromSecond[0] * y1) / determinant, (fromFirst[0] * y1 - y0 * fromFirst[1]) / determinant };
}

template <bool highPass>
void storeIntegrators (StereoBiquad& section, const Integrators& state, const StateVariable& filter) noexcept
{
    const auto [y0, y1] = filter.response<highPass> (state);
    const Lanes s2 = y1 + (double) section.coefficients[3] * y0;
    for (int ch = 0; ch < 2; ++ch)
    {
        section.state1[ch] = (float) y0[ch];
        section.state2[ch] = (float) s2[ch];
    }
}
} // namespace

void BandSplit::split (const float* left, const float* right, float* const low[2], float* const high[2],
                       int numSamples) noexcept
{
    if (right != nullptr)
        splitBands<true> (*this, left, right, low, high, numSamples);
    else
        splitBands<false> (*this, left, nullptr, low, high, numSamples);
}

void BandSplit::resetFollowing (float away, const Recent& recent)
{
    reset (away);
    if (away == 0.0f || farWarped < placeWarped)
        return;

    const StateVariable filter (warpedNow);
    const Lanes last { recent.last[0], recent.last[1] };
    const Lanes slope = last - Lanes { recent.older[0], recent.older[1] };
    const Ramp input { last + slope, slope };
    settleOnRamp<false> (filter, settleOnRamp<false> (filter, input, awaySections[0][0]), awaySections[0][1]);
    settleOnRamp<true> (filter, settleOnRamp<true> (filter, input, awaySections[1][0]), awaySections[1][1]);
}

double BandSplit::warpedAway (float away) const noexcept
{
    return away == 0.0f ? placeWarped : placeWarped * std::pow (farWarped / placeWarped, (double) away);
}

void BandSplit::leavePlace() noexcept
{
    warpedNow = warpedAway (0.0f);
    const StateVariable filter (warpedNow);
    for (int section = 0; section < 2; ++section)
    {
        awaySections[0][section] = integratorsOf<false> (lowSections[section], filter);
        awaySections[1][section] = integratorsOf<true> (highSections[section], filter);
    }
}

void BandSplit::landAtPlace() noexcept
{
    const StateVariable filter (warpedNow);
    for (int section = 0; section < 2; ++section)
    {
        storeIntegrators<false> (lowSections[section], awaySections[0][section], filter);
        storeIntegrators<true> (highSections[section], awaySections[1][section], filter);
    }
}

void BandSplit::splitMovingCrossover (const float* left, const float* right, float* const low[2], float* const high[2],
                                      int numSamples, float awayAtEnd) noexcept
{
    if (awayNow == 0.0f && awayAtEnd == 0.0f)
    {
        split (left, right, low, high, numSamples);
        return;
    }

    if (awayNow == 0.0f)
        leavePlace();

    const float from = awayNow;
    const bool stereo = right != nullptr;
    for (int start = 0; start < numSamples; start += kAwayStride)
    {
        const int length = std::min (kAwayStride, numSamples - start);
        const int end = start + length;
        awayNow = end == numSamples ? awayAtEnd : from + (awayAtEnd - from) * ((float) end / (float) numSamples);
        const double warped = awayNow == from ? warpedNow : warpedAway (awayNow);

        float* const lows[2] = { low[0] + start, stereo ? low[1] + start : nullptr };
        float* const highs[2] = { high[0] + start, stereo ? high[1] + start : nullptr };
        splitBandsAway (warpedNow, warped, awaySections, left + start, stereo ? right + start : nullptr, lows, highs, length);
        warpedNow = warped;
    }

    if (awayNow == 0.0f)
        landAtPlace();
}

void VocalChannelProcessor::rbjBiquad (int type, double frequencyHz, double q, double gainDb, double fs,
                                       double& b0, double& b1, double& b2, double& a1, double& a2)
{
    const auto A = std::pow (10.0, gainDb / 40.0);
    const auto w0 = clampDesignHz (frequencyHz, fs) * kTwoPi / fs;
    const auto s = std::sin (w0);
    const auto c = std::cos (w0);
    const auto alpha = s / (2.0 * q);
    const auto sqrtA2alpha = 2.0 * std::sqrt (A) * alpha;

    double rb0, rb1, rb2, ra0, ra1, ra2;

    if (type == 0)
    {
        rb0 = 1.0 + alpha * A;
        rb1 = -2.0 * c;
        rb2 = 1.0 - alpha * A;
        ra0 = 1.0 + alpha / A;
        ra1 = -2.0 * c;
        ra2 = 1.0 - alpha / A;
    }
    else if (type == 1)
    {
        rb0 = A * ((A + 1.0) - (A - 1.0) * c + sqrtA2alpha);
        rb1 = 2.0 * A * ((A - 1.0) - (A + 1.0) * c);
        rb2 = A * ((A + 1.0) - (A - 1.0) * c - sqrtA2alpha);
        ra0 = (A + 1.0) + (A - 1.0) * c + sqrtA2alpha;
        ra1 = -2.0 * ((A - 1.0) + (A + 1.0) * c);
        ra2 = (A + 1.0) + (A - 1.0) * c - sqrtA2alpha;
    }
    else
    {
        rb0 = A * ((A + 1.0) + (A - 1.0) * c + sqrtA2alpha);
        rb1 = -2.0 * A * ((A - 1.0) + (A + 1.0) * c);
        rb2 = A * ((A + 1.0) + (A - 1.0) * c - sqrtA2alpha);
        ra0 = (A + 1.0) - (A - 1.0) * c + sqrtA2alpha;
        ra1 = 2.0 * ((A - 1.0) - (A + 1.0) * c);
        ra2 = (A + 1.0) - (A - 1.0) * c - sqrtA2alpha;
    }

    b0 = rb0 / ra0;
    b1 = rb1 / ra0;
    b2 = rb2 / ra0;
    a1 = ra1 / ra0;
    a2 = ra2 / ra0;
}

double VocalChannelProcessor::compStaticGainDb (double levelDb, double thresholdDb, double ratio, double kneeDb)
{
    return CompressorCurve (thresholdDb, ratio, kneeDb).gainDb (levelDb);
}

double VocalChannelProcessor::expanderGainDb (double levelDb, double thresholdDb, double ratio, double kneeDb,
                                              double rangeDb)
{
    return ExpanderCurve (ratio, kneeDb, rangeDb).gainDb (levelDb, thresholdDb);
}

void VocalChannelProcessor::buildAntiBoom()
{
    antiBoomSplit.build (sampleRate, kAntiBoomCrossoverHz, kLowFarHz);
    antiBoomDetectLp.coefficients = IirCoefficients::makeLowPass (sampleRate, (float) clampDesignHz (kAntiBoomDetectHz, sampleRate),
                                                                  (float) kButterworthQ);
}

void VocalChannelProcessor::buildDeEsser()
{
    deEssSplit.build (sampleRate, kDeEssCrossoverHz, (float) (0.5 * sampleRate));
}

void VocalChannelProcessor::buildLowComp()
{
    lowCompSplit.build (sampleRate, kLowCompCrossoverHz, kLowFarHz);
}
