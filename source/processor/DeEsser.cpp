#include "VocalChannel.h"
#include "SplitStage.h"

namespace
{
// The strength never exceeds this; at or below the minimum the stage is off.
constexpr float kMaxAmount = 1.5f;
constexpr float kMinAmount = 0.001f;

// The automatic gain control's cut adds up to this much strength, from half of
// its downward span to all of it, smoothed at block rate.
constexpr float kMaxCouplingAmount = 0.5f;
constexpr float kMinCouplingSpanDb = 0.01f;
constexpr double kCouplingSeconds = 0.3;

constexpr double kEnvelopeAttackSeconds = 0.0003;
constexpr double kEnvelopeReleaseSeconds = 0.06;
constexpr double kCutAttackSeconds = 0.0003;
constexpr double kCutReleaseSeconds = 0.025;

// Ratio, largest cut and trigger distance grow with the strength a:
// ratio 3 + 3a, largest cut 12a dB, trigger distance 8 + 4a dB.
constexpr float kBaseRatio = 3.0f;
constexpr float kRatioPerAmount = 3.0f;
constexpr float kMaxCutPerAmountDb = 12.0f;
constexpr float kBaseTriggerDb = 8.0f;
constexpr float kTriggerPerAmountDb = 4.0f;

// A full band at or below this level is never de-essed, so noise cannot trigger it.
constexpr float kMinFullBandDb = -60.0f;

// Nothing while the automatic gain control cuts less than half its downward
// span (or boosts), rising smoothly to the full coupling at the full span.
float couplingTarget (float agcGainDb, float spanDownDb)
{
    float position = -1.0f;
    if (spanDownDb > kMinCouplingSpanDb)
    {
        const float usedSpan = -agcGainDb / spanDownDb;
        position = usedSpan < 0.0f ? -1.0f : 2.0f * (std::min (usedSpan, 1.0f) - 0.5f);
    }

    const float s = juce::jlimit (0.0f, 1.0f, position);
    return kMaxCouplingAmount * s * s * (3.0f - 2.0f * s);
}
} // namespace

void DeEsserState::reset()
{
    *this = DeEsserState();
}

void DeEsserState::restartDetectors()
{
    for (int ch = 0; ch < 2; ++ch)
        deEssFullEnv[ch] = deEssHighEnv[ch] = 0.0f;
    deEssCutDb = 0.0f;
}

void VocalChannelProcessor::prepareDeEsser()
{
    buildDeEsser();
    deEssSplit.reset();
    deEsser.reset();
}

void VocalChannelProcessor::processDeEsser (juce::AudioBuffer<float>& buffer, int numSamples)
{
    auto& de = deEsser;
    const int numChannels = std::min (buffer.getNumChannels(), 2);
    if (numChannels == 0 || numSamples <= 0)
        return;

    de.deEssAgcAmount += (couplingTarget (agc.agcCurrentDb, eff.agcSpanDownDb) - de.deEssAgcAmount)
                         * glideFactor (numSamples, kCouplingSeconds, sampleRate);

    const float amount = std::min (de.deEssAgcAmount + eff.deEssAmount, kMaxAmount);
    const bool on = amount > kMinAmount;

    const auto start = startSplitBlock (on, true, de.deEssRamp, de.deEssActive);
    if (start == SplitBlock::untouched)
        return;

    if (start == SplitBlock::restart)
    {
        deEssSplit.reset();
        de.restartDetectors();
    }

    const float slope = 1.0f - 1.0f / (kBaseRatio + kRatioPerAmount * amount);
    const float maxCutDb = kMaxCutPerAmountDb * amount;
    const float triggerDb = kBaseTriggerDb + kTriggerPerAmountDb * amount;

    const float envelopeAttack = smoothingCoefficient (kEnvelopeAttackSeconds, sampleRate);
    const float envelopeRelease = smoothingCoefficient (kEnvelopeReleaseSeconds, sampleRate);
    const float cutAttack = smoothingCoefficient (kCutAttackSeconds, sampleRate);
    const float cutRelease = smoothingCoefficient (kCutReleaseSeconds, sampleRate);

    const WetGlide wet (de.deEssRamp, on ? 1.0f : 0.0f, numSamples);
    GainFromDb highGain;
    float* channels[2] = { buffer.getWritePointer (0), numChannels == 2 ? buffer.getWritePointer (1) : nullptr };
    SplitBands bands[2] {};

    for (int i = 0; i < numSamples; ++i)
    {
        float fullMax = 0.0f;
        float highMax = 0.0f;
        for (int ch = 0; ch < numChannels; ++ch)
        {
            const float x = channels[ch][i];
            bands[ch] = splitSample (deEssSplit, ch, x);
            smoothToward (de.deEssFullEnv[ch], std::abs (x), envelopeAttack, envelopeRelease);
            smoothToward (de.deEssHighEnv[ch], std::abs (bands[ch].high), envelopeAttack, envelopeRelease);
            fullMax = std::max (fullMax, de.deEssFullEnv[ch]);
            highMax = std::max (highMax, de.deEssHighEnv[ch]);
        }

        // The cut follows how close the high band comes to the full band.
        float targetDb = 0.0f;
        if (on && fullMax > 0.0f)
        {
            const float fullDb = detectorDb (fullMax);
            if (fullDb > kMinFullBandDb)
            {
                const float overDb = detectorDb (highMax) - fullDb + triggerDb;
                if (overDb > 0.0f)
                    targetDb = std::min (overDb * slope, maxCutDb);
            }
        }

        smoothToward (de.deEssCutDb, targetDb, cutAttack, cutRelease);
        const float gain = highGain (-de.deEssCutDb);
        const float wetAmount = wet.at (i);

        for (int ch = 0; ch < numChannels; ++ch)
            channels[ch][i] = WetGlide::blend (channels[ch][i], bands[ch].high * gain + bands[ch].low, wetAmount);
    }

    de.deEssRamp = wet.target;
}
