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
    restarted.antiBoomRamp = antiBoomRamp;
    restarted.antiBoomActive = antiBoomActive;
    *this = restarted;
}

void VocalChannelProcessor::prepareAntiBoom()
{
    buildAntiBoom();
    antiBoomSplit.reset();
    antiBoomDetectLp.reset();
    antiBoom.reset();
}

void VocalChannelProcessor::processAntiBoom (juce::AudioBuffer<float>& buffer, int numSamples)
{
    auto& ab = antiBoom;
    const float depthDb = antiBoomDepthDb;
    const bool on = depthDb > kMinDepthDb;
    const int numChannels = std::min (buffer.getNumChannels(), 2);

    const auto start = startSplitBlock (on, numChannels > 0 && numSamples > 0, ab.antiBoomRamp, ab.antiBoomActive);
    if (start == SplitBlock::untouched)
        return;

    if (start == SplitBlock::restart)
    {
        antiBoomSplit.reset();
        antiBoomDetectLp.reset();
        ab.restartDetectors();
    }

    const float envelopeAttack = smoothingCoefficient (kEnvelopeAttackSeconds, sampleRate);
    const float envelopeRelease = smoothingCoefficient (kEnvelopeReleaseSeconds, sampleRate);
    const float averageShare = 1.0f - smoothingCoefficient (kAverageSeconds, sampleRate);
    const float cutAttack = smoothingCoefficient ((double) kCutAttackSeconds, sampleRate);
    const float cutRelease = smoothingCoefficient (kCutReleaseSeconds, sampleRate);

    // The detector listens to the mono sum of the processed channels.
    const float detectorScale = 1.0f / (float) numChannels;
    const WetGlide wet (ab.antiBoomRamp, on ? 1.0f : 0.0f, numSamples);
    GainFromDb lowGain;
    float* channels[2] = { buffer.getWritePointer (0), numChannels == 2 ? buffer.getWritePointer (1) : nullptr };

    for (int i = 0; i < numSamples; ++i)
    {
        float sum = 0.0f;
        float peak = 0.0f;
        for (int ch = 0; ch < numChannels; ++ch)
        {
            sum += channels[ch][i];
            peak = std::max (peak, std::abs (channels[ch][i]));
        }

        const float band = std::abs (antiBoomDetectLp.processSample (sum * detectorScale));
        smoothToward (ab.antiBoomBandEnv, band, envelopeAttack, envelopeRelease);
        smoothToward (ab.antiBoomFullEnv, peak, envelopeAttack, envelopeRelease);

        // While a burst lasts the average stands still, so the burst is measured
        // against the level from before it.
        const float lowDb = detectorDb (ab.antiBoomBandEnv);
        const float excessDb = lowDb - (ab.antiBoomAvgDb + kBurstRiseDb);
        float wantedDb = 0.0f;
        if (on && lowDb > kBurstFloorDb && excessDb > 0.0f
            && lowDb > detectorDb (ab.antiBoomFullEnv) - kBurstDominanceDb)
            wantedDb = std::min (excessDb, depthDb);
        else
            ab.antiBoomAvgDb = (lowDb - ab.antiBoomAvgDb) * averageShare + ab.antiBoomAvgDb;

        smoothToward (ab.antiBoomCutDb, wantedDb, cutAttack, cutRelease);
        const float gain = lowGain (-ab.antiBoomCutDb);
        const float wetAmount = wet.at (i);

        for (int ch = 0; ch < numChannels; ++ch)
        {
            const float x = channels[ch][i];
            const auto bands = splitSample (antiBoomSplit, ch, x);
            channels[ch][i] = WetGlide::blend (x, bands.low * gain + bands.high, wetAmount);
        }
    }

    ab.antiBoomRamp = wet.target;
}
