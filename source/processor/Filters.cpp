#include "VocalChannel.h"

namespace
{
constexpr double kTwoPi = 6.283185307179586;

// Butterworth pole-pair Qs of a fourth-order high-pass: 1/(2 cos(pi/8)) and 1/(2 cos(3 pi/8)).
constexpr float kHpfSectionQ[2] = { 0.5411961f, 1.3065629f };

constexpr float kAntiBoomCrossoverHz = 80.0f;
constexpr float kAntiBoomDetectHz = 100.0f;
constexpr float kDeEssCrossoverHz = 5500.0f;
constexpr float kLowCompCrossoverHz = 130.0f;

constexpr double kHardKneeDb = CompressorCurve::kHardKneeDb;
} // namespace

void BandSplit::build (double sampleRate, float crossoverHz)
{
    const auto hz = (float) clampDesignHz (crossoverHz, sampleRate);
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
}

void BandSplit::reset()
{
    for (int ch = 0; ch < 2; ++ch)
    {
        for (int section = 0; section < 2; ++section)
        {
            lp[ch][section].reset();
            hp[ch][section].reset();
        }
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

constexpr int kSectionsPerPass = 4;

// Up to this magnitude a state is flushed, as juce::dsp::util::snapToZero does.
constexpr float kTinyState = 1.0e-8f;

float flushed (float state, bool flushTinyState)
{
    return flushTinyState && ! (state < -kTinyState || state > kTinyState) ? 0.0f : state;
}

// One pass over the samples through `count` sections, both channels in the two
// lanes of each vector; the mono pass feeds the second lane zeros and never
// stores it.
template <int count, bool stereo>
void processSections (StereoBiquad* const* sections, float* left, float* right, int numSamples, bool flushTinyState)
{
    constexpr auto size = (size_t) count;
    Float2 b0[size], b1[size], b2[size], a1[size], a2[size], s1[size], s2[size];
    for (int k = 0; k < count; ++k)
    {
        const auto& c = sections[k]->coefficients;
        b0[k] = Float2 { c[0], c[0] };
        b1[k] = Float2 { c[1], c[1] };
        b2[k] = Float2 { c[2], c[2] };
        a1[k] = Float2 { c[3], c[3] };
        a2[k] = Float2 { c[4], c[4] };
        s1[k] = Float2 { sections[k]->state1[0], sections[k]->state1[1] };
        s2[k] = Float2 { sections[k]->state2[0], sections[k]->state2[1] };
    }

    for (int i = 0; i < numSamples; ++i)
    {
        Float2 x { left[i], stereo ? right[i] : 0.0f };
        for (int k = 0; k < count; ++k)
        {
            const Float2 y = (x * b0[k]) + s1[k];
            s1[k] = (x * b1[k]) - (y * a1[k]) + s2[k];
            s2[k] = (x * b2[k]) - (y * a2[k]);
            x = y;
        }
        left[i] = x[0];
        if constexpr (stereo)
            right[i] = x[1];
    }

    const int numChannels = stereo ? 2 : 1;
    for (int k = 0; k < count; ++k)
    {
        for (int ch = 0; ch < numChannels; ++ch)
        {
            sections[k]->state1[ch] = flushed (s1[k][ch], flushTinyState);
            sections[k]->state2[ch] = flushed (s2[k][ch], flushTinyState);
        }
    }
}

template <bool stereo>
void processCascade (StereoBiquad* const* sections, int numSections, float* left, float* right, int numSamples,
                     bool flushTinyState)
{
    int first = 0;
    for (; first + kSectionsPerPass <= numSections; first += kSectionsPerPass)
        processSections<kSectionsPerPass, stereo> (sections + first, left, right, numSamples, flushTinyState);

    switch (numSections - first)
    {
        case 3: processSections<3, stereo> (sections + first, left, right, numSamples, flushTinyState); break;
        case 2: processSections<2, stereo> (sections + first, left, right, numSamples, flushTinyState); break;
        case 1: processSections<1, stereo> (sections + first, left, right, numSamples, flushTinyState); break;
        default: break;
    }
}
} // namespace

void processStereoCascade (StereoBiquad* const* sections, int numSections, float* left, float* right, int numSamples,
                           bool flushTinyState) noexcept
{
    if (right != nullptr)
        processCascade<true> (sections, numSections, left, right, numSamples, flushTinyState);
    else
        processCascade<false> (sections, numSections, left, nullptr, numSamples, flushTinyState);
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
    const auto d = levelDb - thresholdDb;
    const auto slope = std::fmax (ratio, 1.0) - 1.0;
    double g;

    if (kneeDb <= kHardKneeDb)
        g = d < 0.0 ? slope * d : 0.0;
    else if (2.0 * d >= kneeDb)
        g = 0.0;
    else if (2.0 * d <= -kneeDb)
        g = slope * d;
    else
        g = -slope * (d - kneeDb / 2.0) * (d - kneeDb / 2.0) / (2.0 * kneeDb);

    return -rangeDb > g ? -rangeDb : g;
}

// Runs on the audio thread while the high-pass glides: the designs are computed
// into plain arrays and written into the filters' own coefficient objects.
void VocalChannelProcessor::buildHpf (float frequencyHz)
{
    hpfCurrentHz = frequencyHz;
    const auto hz = (float) clampDesignHz (frequencyHz, sampleRate);

    for (int section = 0; section < 2; ++section)
    {
        const auto design = juce::dsp::IIR::ArrayCoefficients<float>::makeHighPass (sampleRate, hz, kHpfSectionQ[section]);

        for (int ch = 0; ch < 2; ++ch)
            writeBiquad (hpf[ch][section], design);
    }
}

void VocalChannelProcessor::buildAntiBoom()
{
    antiBoomSplit.build (sampleRate, kAntiBoomCrossoverHz);
    antiBoomDetectLp.coefficients = IirCoefficients::makeLowPass (sampleRate, (float) clampDesignHz (kAntiBoomDetectHz, sampleRate),
                                                                  (float) kButterworthQ);
}

void VocalChannelProcessor::buildDeEsser()
{
    deEssSplit.build (sampleRate, kDeEssCrossoverHz);
}

void VocalChannelProcessor::buildLowComp()
{
    lowCompSplit.build (sampleRate, kLowCompCrossoverHz);
}
