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

constexpr double kHardKneeDb = 1.0e-6;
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
    const auto d = levelDb - thresholdDb;
    const auto slope = 1.0 / std::fmax (ratio, 1.0) - 1.0;

    if (kneeDb <= kHardKneeDb)
        return d > 0.0 ? slope * d : 0.0;
    if (2.0 * d > kneeDb)
        return slope * d;
    if (2.0 * d > -kneeDb)
        return slope * (d + kneeDb / 2.0) * (d + kneeDb / 2.0) / (2.0 * kneeDb);
    return 0.0;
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
