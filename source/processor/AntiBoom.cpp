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

void VocalChannelProcessor::prepareAntiBoom()
{
    buildAntiBoom();
    antiBoomSplit.reset();
    antiBoom.reset();
    antiBoom.detectorLowPass.copyCoefficients (antiBoomDetectLp);
}

namespace
{
// The detector's smoothing at a rate.
struct DetectorTimes
{
    explicit DetectorTimes (double sampleRate)
        : envelopeAttack (smoothingCoefficient (kEnvelopeAttackSeconds, sampleRate)),
          envelopeRelease (smoothingCoefficient (kEnvelopeReleaseSeconds, sampleRate)),
          averageShare (1.0f - smoothingCoefficient (kAverageSeconds, sampleRate))
    {
    }

    float envelopeAttack;
    float envelopeRelease;
    float averageShare;
};

// The detector's state, in locals for a block, which no store to the audio can
// touch.
struct Detector
{
    explicit Detector (const AntiBoomState& ab)
        : design (ab.detectorLowPass.coefficients),
          state1 (ab.detectorLowPass.state1[0]),
          state2 (ab.detectorLowPass.state2[0]),
          bandEnv (ab.antiBoomBandEnv),
          fullEnv (ab.antiBoomFullEnv),
          averageDb (ab.antiBoomAvgDb)
    {
    }

    void storeIn (AntiBoomState& ab) const
    {
        ab.detectorLowPass.state1[0] = state1;
        ab.detectorLowPass.state2[0] = state2;
        ab.antiBoomBandEnv = bandEnv;
        ab.antiBoomFullEnv = fullEnv;
        ab.antiBoomAvgDb = averageDb;
    }

    // Listens to a chunk of the stage's input (the mono sum of its channels,
    // and their peak) and hands each sample's burst to onSample (i, excessDb):
    // how far the low band rises above its learned average plus the burst's
    // rise while a burst lasts, 0 otherwise. While a burst lasts the average
    // stands still, so the burst is measured against the level from before it.
    template <typename OnSample>
    void listen (const float* const channels[2], int numChannels, int start, int length, const DetectorTimes& times,
                 OnSample onSample) noexcept
    {
        const float detectorScale = 1.0f / (float) numChannels;
        float lowDb[kSplitChunk];
        float fullEnvelopes[kSplitChunk];
        for (int i = 0; i < length; ++i)
        {
            float sum = 0.0f;
            float peak = 0.0f;
            for (int ch = 0; ch < numChannels; ++ch)
            {
                sum += channels[ch][start + i];
                peak = std::max (peak, std::abs (channels[ch][start + i]));
            }

            const float band = std::abs (biquadStep (sum * detectorScale, design, state1, state2));
            smoothToward (bandEnv, band, times.envelopeAttack, times.envelopeRelease);
            smoothToward (fullEnv, peak, times.envelopeAttack, times.envelopeRelease);
            lowDb[i] = bandEnv;
            fullEnvelopes[i] = fullEnv;
        }

        detectorDbInPlace (lowDb, length);

        for (int i = 0; i < length; ++i)
        {
            const float excessDb = lowDb[i] - (averageDb + kBurstRiseDb);
            float burstExcessDb = 0.0f;
            if (lowDb[i] > kBurstFloorDb && excessDb > 0.0f && lowDb[i] > detectorDb (fullEnvelopes[i]) - kBurstDominanceDb)
                burstExcessDb = excessDb;
            else
                averageDb = (lowDb[i] - averageDb) * times.averageShare + averageDb;
            onSample (i, burstExcessDb);
        }
    }

    std::array<float, 5> design;
    float state1, state2;
    float bandEnv, fullEnv;
    float averageDb;
};
} // namespace

void VocalChannelProcessor::processAntiBoom (juce::AudioBuffer<float>& buffer, int numSamples)
{
    auto& ab = antiBoom;
    const float depthDb = antiBoomDepthDb;
    const bool on = depthDb > kMinDepthDb;
    const int numChannels = std::min (buffer.getNumChannels(), 2);
    if (numChannels == 0 || numSamples <= 0)
        return;

    const DetectorTimes times (sampleRate);
    float* const channels[2] = { buffer.getWritePointer (0), numChannels == 2 ? buffer.getWritePointer (1) : nullptr };
    Detector detector (ab);

    // Resting, the stage still listens, as it does while on, so that one which
    // wakes finds its average where it would stand had it been running: bass
    // that plays on while it rests is no burst to it, unless it rose from a
    // quieter level while it rested.
    const auto start = startSplitBlock (ab.fade, on, true, sampleRate);
    if (start == SplitBlock::untouched)
    {
        for (int chunkStart = 0; chunkStart < numSamples; chunkStart += kSplitChunk)
            detector.listen (channels, numChannels, chunkStart, std::min (kSplitChunk, numSamples - chunkStart), times, [] (int, float) {});
        detector.storeIn (ab);
        return;
    }

    // Waking, the stage cuts nothing yet.
    if (start == SplitBlock::restart)
    {
        antiBoomSplit.reset (ab.fade.crossoverAway());
        ab.antiBoomCutDb = 0.0f;
    }

    // Waking, the stage fades in, so its depth can start where it is set.
    ab.depthDb.setTarget (depthDb, glideLength (sampleRate), start == SplitBlock::process);

    const float cutAttack = smoothingCoefficient ((double) kCutAttackSeconds, sampleRate);
    const float cutRelease = smoothingCoefficient (kCutReleaseSeconds, sampleRate);
    float cutDb = ab.antiBoomCutDb;

    // Per sample of a chunk: the depth; the gain in dB, then linear.
    SplitChunk bands;
    float depthsDb[kSplitChunk];
    float gains[kSplitChunk];

    for (int chunkStart = 0; chunkStart < numSamples; chunkStart += kSplitChunk)
    {
        const int length = std::min (kSplitChunk, numSamples - chunkStart);
        bands.split (antiBoomSplit, ab.fade, channels, chunkStart, length);
        // A depth that glides down takes the cut down with it, rather than
        // leaving it to the cut's release.
        const bool depthMoves = ab.depthDb.isMoving();
        ab.depthDb.advanceEach (depthsDb, length);
        const auto cutting = [&] (auto followsDepth)
        {
            return [&] (int i, float burstExcessDb)
            {
                const float wantedDb = on && burstExcessDb > 0.0f ? std::min (burstExcessDb, depthsDb[i]) : 0.0f;
                smoothToward (cutDb, wantedDb, cutAttack, cutRelease);
                if constexpr (decltype (followsDepth)::value)
                    cutDb = std::min (cutDb, depthsDb[i]);
                gains[i] = -cutDb * bands.processing[i];
            };
        };
        if (depthMoves)
            detector.listen (channels, numChannels, chunkStart, length, times, cutting (std::true_type {}));
        else
            detector.listen (channels, numChannels, chunkStart, length, times, cutting (std::false_type {}));

        cutGainsInPlace (gains, length);

        for (int ch = 0; ch < numChannels; ++ch)
        {
            float* samples = channels[ch] + chunkStart;
            for (int i = 0; i < length; ++i)
                samples[i] = blendWet (samples[i], bands.low[ch][i] * gains[i] + bands.high[ch][i], bands.wets[i]);
        }
    }

    detector.storeIn (ab);
    ab.antiBoomCutDb = cutDb;
}
