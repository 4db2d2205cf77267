#include "VocalChannel.h"
#include "SplitStage.h"

namespace
{
// The strength never exceeds this; at or below the minimum the stage is off.
constexpr float kMaxAmount = 1.5f;
constexpr float kMinAmount = 0.001f;

// The automatic gain control's cut adds up to this much strength, from half of
// its downward span to all of it, smoothed block by block.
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

// A split that lands at its far point runs on there for this long while the
// stage rests, so that a stage woken again soon after finds the state it would
// hold had it been running; one woken later takes it from the samples before
// it.
constexpr double kFarRestSeconds = 0.5;

// A full band at or below this level is never de-essed, so noise cannot trigger it.
constexpr float kMinFullBandDb = -60.0f;

// Envelopes this far inside the levels that cannot trigger the cut are sure
// not to, whatever the rounding of their levels in dB: their levels are not taken.
constexpr float kSureMarginDb = 0.01f;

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

// What a strength sets.
struct DeEssCurve
{
    explicit DeEssCurve (float amount)
        : slope (1.0f - 1.0f / (kBaseRatio + kRatioPerAmount * amount)),
          maxCutDb (kMaxCutPerAmountDb * amount),
          triggerDb (kBaseTriggerDb + kTriggerPerAmountDb * amount),
          quietHighShare (dbToGain (-triggerDb - kSureMarginDb))
    {
    }

    float slope;
    float maxCutDb;
    float triggerDb;
    // A high band below this share of the full band is sure not to trigger.
    float quietHighShare;
};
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

    de.deEssAgcAmount += (couplingTarget ((float) agc.agcCurrentDb, eff.agcSpanDownDb) - de.deEssAgcAmount)
                         * glideFactor (numSamples, kCouplingSeconds, sampleRate);

    const bool on = std::min (de.deEssAgcAmount + eff.deEssAmount, kMaxAmount) > kMinAmount;
    float* const channels[2] = { buffer.getWritePointer (0), numChannels == 2 ? buffer.getWritePointer (1) : nullptr };

    const auto before = de.recentInput;
    de.recentInput.keep (channels[0], channels[1], numSamples);

    const auto start = startSplitBlock (de.fade, on, true, sampleRate);
    if (start == SplitBlock::untouched)
    {
        if (de.farRestLeft > 0)
        {
            SplitChunk bands;
            float* const lows[2] = { bands.low[0], bands.low[1] };
            float* const highs[2] = { bands.high[0], bands.high[1] };
            for (int chunkStart = 0; chunkStart < numSamples; chunkStart += kSplitChunk)
                deEssSplit.splitMovingCrossover (channels[0] + chunkStart, channels[1] != nullptr ? channels[1] + chunkStart : nullptr,
                                                 lows, highs, std::min (kSplitChunk, numSamples - chunkStart), 1.0f);
            de.farRestLeft -= numSamples;
        }
        return;
    }

    if (start == SplitBlock::restart)
    {
        if (de.farRestLeft <= 0)
            deEssSplit.resetFollowing (de.fade.crossoverAway(), before);
        de.restartDetectors();
    }
    de.farRestLeft = (int) std::lround (kFarRestSeconds * sampleRate);

    // Waking, the stage fades in, so its strength can start where it stands.
    const bool glides = start == SplitBlock::process;
    de.appliedAgcAmount.setTarget (de.deEssAgcAmount, numSamples, glides);
    de.setAmount.setTarget (eff.deEssAmount, glideLength (sampleRate), glides);

    const float envelopeAttack = smoothingCoefficient (kEnvelopeAttackSeconds, sampleRate);
    const float envelopeRelease = smoothingCoefficient (kEnvelopeReleaseSeconds, sampleRate);
    const float cutAttack = smoothingCoefficient (kCutAttackSeconds, sampleRate);
    const float cutRelease = smoothingCoefficient (kCutReleaseSeconds, sampleRate);

    const float quietFullBand = dbToGain (kMinFullBandDb - kSureMarginDb);

    // The detectors live in locals, which no store to the audio can touch. Both
    // channels' envelopes move together: lanes 0 and 1 follow the full band of
    // the left and the right channel, lanes 2 and 3 their high bands. A mono
    // block runs its channel in both lanes of each pair.
    const bool stereo = numChannels == 2;
    const int right = stereo ? 1 : 0;
    EnvelopeLanes envelopes { de.deEssFullEnv[0], de.deEssFullEnv[right], de.deEssHighEnv[0], de.deEssHighEnv[right] };
    float cutDb = de.deEssCutDb;

    SplitChunk bands;
    float gains[kSplitChunk];

    for (int chunkStart = 0; chunkStart < numSamples; chunkStart += kSplitChunk)
    {
        const int length = std::min (kSplitChunk, numSamples - chunkStart);
        bands.split (deEssSplit, de.fade, channels, chunkStart, length);

        // The strength moves chunk by chunk, in steps too fine to click.
        const DeEssCurve curve (std::min (de.appliedAgcAmount.advance (length) + de.setAmount.advance (length), kMaxAmount));

        for (int i = 0; i < length; ++i)
        {
            const EnvelopeLanes magnitudes { std::abs (channels[0][chunkStart + i]), std::abs (channels[right][chunkStart + i]),
                                             std::abs (bands.high[0][i]), std::abs (bands.high[right][i]) };
            smoothToward (envelopes, magnitudes, envelopeAttack, envelopeRelease);
            const float fullMax = std::max (std::max (0.0f, envelopes[0]), envelopes[1]);
            const float highMax = std::max (std::max (0.0f, envelopes[2]), envelopes[3]);

            // The cut follows how close the high band comes to the full band.
            float targetDb = 0.0f;
            if (on && fullMax > quietFullBand && highMax > fullMax * curve.quietHighShare)
            {
                const auto levelsDb = detectorLevelDb (fastmath::Double2 { fullMax, highMax });
                const auto fullDb = (float) levelsDb[0];
                const float overDb = (float) levelsDb[1] - fullDb + curve.triggerDb;
                if (fullDb > kMinFullBandDb && overDb > 0.0f)
                    targetDb = std::min (overDb * curve.slope, curve.maxCutDb);
            }

            smoothToward (cutDb, targetDb, cutAttack, cutRelease);
            gains[i] = -cutDb * bands.processing[i];
        }

        cutGainsInPlace (gains, length);

        for (int ch = 0; ch < numChannels; ++ch)
        {
            float* samples = channels[ch] + chunkStart;
            for (int i = 0; i < length; ++i)
                samples[i] = blendWet (samples[i], bands.high[ch][i] * gains[i] + bands.low[ch][i], bands.wets[i]);
        }
    }

    for (int ch = 0; ch < numChannels; ++ch)
    {
        de.deEssFullEnv[ch] = envelopes[ch];
        de.deEssHighEnv[ch] = envelopes[2 + ch];
    }
    de.deEssCutDb = cutDb;
}
