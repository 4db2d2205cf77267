#include "VocalChannel.h"
#include "SplitStage.h"

namespace
{
constexpr double kAttackSeconds = 0.006;
constexpr double kReleaseSeconds = 0.14;
constexpr double kThresholdDb = -20.0;
constexpr double kRatio = 3.0;
constexpr double kKneeDb = 8.0;

// An envelope this far below the knee is sure to leave the gain at 0 dB,
// whatever the rounding of its level in dB: a chunk that stays there takes no
// levels.
constexpr double kSureMarginDb = 0.01;

// A low band 100 dB down is silent already (the gain rule), so a deeper
// reduction reports as 100 dB; an infinite level would otherwise report an
// infinite one.
constexpr float kMaxReportedReductionDb = 100.0f;

// At the crossover both bands come half a turn from the dry signal, at half
// its level each, the low one raised by the makeup: under a mix this light the
// dry signal still outweighs them there, so blending it in or out cannot cancel.
bool isLightMix (float mix, float makeupDb)
{
    return 1.0f - mix > mix * 0.5f * (1.0f + dbToGain (makeupDb));
}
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

    const auto start = startSplitBlock (lc.fade, on, juce::jlimit (0.0f, 1.0f, eff.lowCompMix), numChannels > 0 && numSamples > 0,
                                        sampleRate, [makeupDb = eff.lowCompMakeupDb] (float mix) { return isLightMix (mix, makeupDb); });
    if (start == SplitBlock::untouched)
        return;

    if (start == SplitBlock::restart)
    {
        lowCompSplit.reset (lc.fade.crossoverAway());
        lc.lowCompEnv[0] = lc.lowCompEnv[1] = 0.0f;
    }

    // Waking, the stage fades in, so its makeup can start where it is set.
    lc.makeup.setTarget (eff.lowCompMakeupDb, glideLength (sampleRate), start == SplitBlock::process);
    const float attack = smoothingCoefficient (kAttackSeconds, sampleRate);
    const float release = smoothingCoefficient (kReleaseSeconds, sampleRate);
    const CompressorCurve curve (kThresholdDb, kRatio, kKneeDb);
    const float belowKnee = dbToGain ((float) (kThresholdDb - kKneeDb / 2.0 - kSureMarginDb));
    float* const channels[2] = { buffer.getWritePointer (0), numChannels == 2 ? buffer.getWritePointer (1) : nullptr };

    // The envelopes live in locals, which no store to the audio can touch.
    float envelope[2] = { lc.lowCompEnv[0], lc.lowCompEnv[1] };
    float deepestReductionDb = 0.0f;

    // Per sample of a chunk: the linked envelope, then its level in dB, then the
    // gain in dB, then linear; the makeup.
    SplitChunk bands;
    float gains[kSplitChunk];
    float makeups[kSplitChunk];

    for (int chunkStart = 0; chunkStart < numSamples; chunkStart += kSplitChunk)
    {
        const int length = std::min (kSplitChunk, numSamples - chunkStart);
        bands.split (lowCompSplit, lc.fade, channels, chunkStart, length);

        // One envelope for both channels, so the stereo image stays put.
        float loudest = 0.0f;
        for (int i = 0; i < length; ++i)
        {
            float linkedEnvelope = 0.0f;
            for (int ch = 0; ch < numChannels; ++ch)
            {
                smoothToward (envelope[ch], std::abs (bands.low[ch][i]), attack, release);
                linkedEnvelope = std::max (linkedEnvelope, envelope[ch]);
            }
            gains[i] = linkedEnvelope;
            loudest = std::max (loudest, linkedEnvelope);
        }

        if (loudest < belowKnee)
        {
            std::fill_n (gains, length, 1.0f);
        }
        else
        {
            detectorDbInPlace (gains, length);
            for (int i = 0; i < length; ++i)
            {
                gains[i] = (float) curve.gainDb ((double) gains[i]);
                deepestReductionDb = std::max (deepestReductionDb, -gains[i]);
            }
            dbToGainInPlace (gains, length);
        }

        lc.makeup.advanceEach (makeups, length);
        for (int i = 0; i < length; ++i)
            gains[i] *= makeups[i];
        // On its way, the stage moves its low band's gain from unity.
        if (! bands.settled)
            for (int i = 0; i < length; ++i)
                gains[i] = 1.0f + (gains[i] - 1.0f) * bands.processing[i];

        for (int ch = 0; ch < numChannels; ++ch)
        {
            float* samples = channels[ch] + chunkStart;
            for (int i = 0; i < length; ++i)
                samples[i] = blendWet (samples[i], bands.low[ch][i] * gains[i] + bands.high[ch][i], bands.wets[i]);
        }
    }

    lc.lowCompEnv[0] = envelope[0];
    lc.lowCompEnv[1] = envelope[1];

    // Blocks that fade the stage out show no reduction.
    lowCompGrDb = on ? std::min (deepestReductionDb, kMaxReportedReductionDb) : 0.0f;
}
