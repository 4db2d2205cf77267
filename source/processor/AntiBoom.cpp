#include "VocalChannel.h"
#include "SplitStage.h"

namespace
{
// Depths up to this leave the stage off.
constexpr float kMinDepthDb = 0.01f;

constexpr double kEnvelopeAttackSeconds = 0.0005;
constexpr double kEnvelopeReleaseSeconds = 0.03;
constexpr double kAverageSeconds = 0.4;
// A single-precision constant, so its time widens to 0.00030000001 s.
constexpr float kCutAttackSeconds = 0.0003f;
constexpr double kCutReleaseSeconds = 0.1;

// A burst is a detector band above this level, ...
constexpr float kBurstFloorDb = -40.0f;
// ... more than this above its learned average, ...
constexpr float kBurstRiseDb = 8.0f;
// ... and within this of the full band's level.
constexpr float kBurstDominanceDb = 6.0f;
} // namespace

void AntiBoomState::reset()
{
    *this = AntiBoomState();
}

void AntiBoomState::restartDetectors()
{
    AntiBoomState restarted;
    restarted.depthDb = depthDb;
    restarted.fade = fade;
    restarted.detectorLowPass.coefficients = detectorLowPass.coefficients;
    *this = restarted;
}

void VocalChannelProcessor::prepareAntiBoom()
{
    buildAntiBoom();
    antiBoomSplit.reset();
    antiBoom.reset();
    antiBoom.detectorLowPass.copyCoefficients (antiBoomDetectLp);
}

void VocalChannelProcessor::processAntiBoom (juce::AudioBuffer<float>& buffer, int numSamples)
{
    auto& ab = antiBoom;
    const float depthDb = antiBoomDepthDb;
    const bool on = depthDb > kMinDepthDb;
    const int numChannels = std::min (buffer.getNumChannels(), 2);

    const auto start = startSplitBlock (ab.fade, on, numChannels > 0 && numSamples > 0, sampleRate);
    if (start == SplitBlock::untouched)
        return;

    if (start == SplitBlock::restart)
    {
        antiBoomSplit.reset (ab.fade.crossoverAway());
        ab.restartDetectors();
    }

    // Waking, the stage fades in, so its depth can start where it is set.
    ab.depthDb.setTarget (depthDb, glideLength (sampleRate), start == SplitBlock::process);

    const float envelopeAttack = smoothingCoefficient (kEnvelopeAttackSeconds, sampleRate);
    const float envelopeRelease = smoothingCoefficient (kEnvelopeReleaseSeconds, sampleRate);
    const float averageShare = 1.0f - smoothingCoefficient (kAverageSeconds, sampleRate);
    const float cutAttack = smoothingCoefficient ((double) kCutAttackSeconds, sampleRate);
    const float cutRelease = smoothingCoefficient (kCutReleaseSeconds, sampleRate);

    // The detector listens to the mono sum of the processed channels.
    const float detectorScale = 1.0f / (float) numChannels;
    float* const channels[2] = { buffer.getWritePointer (0), numChannels == 2 ? buffer.getWritePointer (1) : nullptr };

    // The detectors live in locals, which no store to the audio can touch.
    const auto detectorDesign = ab.detectorLowPass.coefficients;
    float detectorState1 = ab.detectorLowPass.state1[0];
    float detectorState2 = ab.detectorLowPass.state2[0];
    float bandEnv = ab.antiBoomBandEnv;
    float fullEnv = ab.antiBoomFullEnv;
    float averageDb = ab.antiBoomAvgDb;
    float cutDb = ab.antiBoomCutDb;

    // Per sample of a chunk: the band envelope, then its level in dB; the full
    // envelope; the depth; the gain in dB, then linear.
    SplitChunk bands;
    float lowDb[kSplitChunk];
    float fullEnvelopes[kSplitChunk];
    float depthsDb[kSplitChunk];
    float gains[kSplitChunk];

    for (int chunkStart = 0; chunkStart < numSamples; chunkStart += kSplitChunk)
    {
        const int length = std::min (kSplitChunk, numSamples - chunkStart);
        bands.split (antiBoomSplit, ab.fade, channels, chunkStart, length);

        for (int i = 0; i < length; ++i)
        {
            float sum = 0.0f;
            float peak = 0.0f;
            for (int ch = 0; ch < numChannels; ++ch)
            {
                sum += channels[ch][chunkStart + i];
                peak = std::max (peak, std::abs (channels[ch][chunkStart + i]));
            }

            const float band = std::abs (biquadStep (sum * detectorScale, detectorDesign, detectorState1, detectorState2));
            smoothToward (bandEnv, band, envelopeAttack, envelopeRelease);
            smoothToward (fullEnv, peak, envelopeAttack, envelopeRelease);
            lowDb[i] = bandEnv;
            fullEnvelopes[i] = fullEnv;
        }

        detectorDbInPlace (lowDb, length);
        ab.depthDb.advanceEach (depthsDb, length);

        for (int i = 0; i < length; ++i)
        {
            // While a burst lasts the average stands still, so the burst is
            // measured against the level from before it.
            const float excessDb = lowDb[i] - (averageDb + kBurstRiseDb);
            float wantedDb = 0.0f;
            if (on && lowDb[i] > kBurstFloorDb && excessDb > 0.0f
                && lowDb[i] > detectorDb (fullEnvelopes[i]) - kBurstDominanceDb)
                wantedDb = std::min (excessDb, depthsDb[i]);
            else
                averageDb = (lowDb[i] - averageDb) * averageShare + averageDb;

            smoothToward (cutDb, wantedDb, cutAttack, cutRelease);
            gains[i] = -cutDb * bands.processing[i];
        }

        cutGainsInPlace (gains, length);

        for (int ch = 0; ch < numChannels; ++ch)
        {
            float* samples = channels[ch] + chunkStart;
            for (int i = 0; i < length; ++i)
                samples[i] = blendWet (samples[i], bands.low[ch][i] * gains[i] + bands.high[ch][i], bands.wets[i]);
        }
    }

    ab.detectorLowPass.state1[0] = detectorState1;
    ab.detectorLowPass.state2[0] = detectorState2;
    ab.antiBoomBandEnv = bandEnv;
    ab.antiBoomFullEnv = fullEnv;
    ab.antiBoomAvgDb = averageDb;
    ab.antiBoomCutDb = cutDb;
}
