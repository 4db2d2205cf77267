#include "VocalChannel.h"
#include "SplitStage.h"

namespace
{
constexpr double kAttackSeconds = 0.006;
constexpr double kReleaseSeconds = 0.14;
constexpr double kThresholdDb = -20.0;
constexpr double kRatio = 3.0;
constexpr double kKneeDb = 8.0;

// A low band 100 dB down is silent already (the gain rule), so a deeper
// reduction reports as 100 dB; an infinite level would otherwise report an
// infinite one.
constexpr float kMaxReportedReductionDb = 100.0f;
} // namespace

void LowCompState::reset()
{
    *this = LowCompState();
}

void VocalChannelProcessor::prepareLowComp()
{
    buildLowComp();
    lowCompSplit.reset();
    lowComp.reset();
}

void VocalChannelProcessor::processLowComp (juce::AudioBuffer<float>& buffer, int numSamples)
{
    auto& lc = lowComp;
    const bool on = eff.lowCompEnabled;
    const int numChannels = std::min (buffer.getNumChannels(), 2);

    const auto start = startSplitBlock (on, numChannels > 0 && numSamples > 0, lc.lowCompRamp, lc.lowCompActive);
    if (start == SplitBlock::untouched)
        return;

    if (start == SplitBlock::restart)
    {
        lowCompSplit.reset();
        lc.lowCompEnv[0] = lc.lowCompEnv[1] = 0.0f;
    }

    const float makeup = dbToGain (eff.lowCompMakeupDb);
    const float attack = smoothingCoefficient (kAttackSeconds, sampleRate);
    const float release = smoothingCoefficient (kReleaseSeconds, sampleRate);
    const WetGlide wet (lc.lowCompRamp, on ? juce::jlimit (0.0f, 1.0f, eff.lowCompMix) : 0.0f, numSamples);
    GainFromDb lowGain;
    float* channels[2] = { buffer.getWritePointer (0), numChannels == 2 ? buffer.getWritePointer (1) : nullptr };
    SplitBands bands[2] {};
    float deepestReductionDb = 0.0f;

    for (int i = 0; i < numSamples; ++i)
    {
        const float wetAmount = wet.at (i);

        // One envelope for both channels, so the stereo image stays put.
        float linkedEnvelope = 0.0f;
        for (int ch = 0; ch < numChannels; ++ch)
        {
            bands[ch] = splitSample (lowCompSplit, ch, channels[ch][i]);
            smoothToward (lc.lowCompEnv[ch], std::abs (bands[ch].low), attack, release);
            linkedEnvelope = std::max (linkedEnvelope, lc.lowCompEnv[ch]);
        }

        const auto gainDb = (float) compStaticGainDb (detectorDb (linkedEnvelope), kThresholdDb, kRatio, kKneeDb);
        const float lowBandGain = lowGain (gainDb) * makeup;

        for (int ch = 0; ch < numChannels; ++ch)
            channels[ch][i] = WetGlide::blend (channels[ch][i], bands[ch].low * lowBandGain + bands[ch].high, wetAmount);

        deepestReductionDb = std::max (deepestReductionDb, -gainDb);
    }

    lc.lowCompRamp = wet.target;

    // A block that fades the stage out shows no reduction.
    lowCompGrDb = on ? std::min (deepestReductionDb, kMaxReportedReductionDb) : 0.0f;
}
