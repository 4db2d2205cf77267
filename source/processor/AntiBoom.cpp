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

// A resting stage listens more coarsely, for a small share of a running one's
// cost: its envelopes take each stretch of this many samples' loudest in one
// step, and its average learns once a stretch.
constexpr int kRestStride = 64;

// Whether the low band's level in dB, `excessDb` above its learned average
// plus the burst's rise, is a burst beside the full band's envelope.
bool isBurst (float lowDb, float excessDb, float fullEnvelope) noexcept
{
    return lowDb > kBurstFloorDb && excessDb > 0.0f && lowDb > detectorDb (fullEnvelope) - kBurstDominanceDb;
}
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
    // Every `stride` samples at once.
    DetectorTimes (double sampleRate, int stride)
        : envelopeAttack (smoothingCoefficient (kEnvelopeAttackSeconds, sampleRate / stride)),
          envelopeRelease (smoothingCoefficient (kEnvelopeReleaseSeconds, sampleRate / stride)),
          averageShare (1.0f - smoothingCoefficient (kAverageSeconds, sampleRate / stride))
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
          averageDb (ab.antiBoomAvgDb),
          stretchBand (ab.restStretchBand),
          stretchPeak (ab.restStretchPeak),
          stretchFill (ab.restStretchFill)
    {
    }

    void storeIn (AntiBoomState& ab) const
    {
        ab.detectorLowPass.state1[0] = state1;
        ab.detectorLowPass.state2[0] = state2;
        ab.antiBoomBandEnv = bandEnv;
        ab.antiBoomFullEnv = fullEnv;
        ab.antiBoomAvgDb = averageDb;
        ab.restStretchBand = stretchBand;
        ab.restStretchPeak = stretchPeak;
        ab.restStretchFill = stretchFill;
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
            if (isBurst (lowDb[i], excessDb, fullEnvelopes[i]))
                burstExcessDb = excessDb;
            else
                averageDb = (lowDb[i] - averageDb) * times.averageShare + averageDb;
            onSample (i, burstExcessDb);
        }
    }

    // listen while the stage rests, a stretch of kRestStride samples at a
    // time; a stretch may span blocks.
    void rest (const float* const channels[2], int numChannels, int numSamples, const DetectorTimes& stretchTimes) noexcept
    {
        const auto c = design;
        float s1 = state1, s2 = state2, band = stretchBand, peak = stretchPeak;
        const float detectorScale = 1.0f / (float) numChannels;
        for (int start = 0; start < numSamples;)
        {
            const int end = std::min (numSamples, start + kRestStride - stretchFill);
            const auto stretch = [&] (auto stereo)
            {
                // In locals, which no load of the audio can alias.
                const float* left = channels[0];
                const float* right = channels[numChannels - 1];
                float first = s1, second = s2, loudestBand = band, loudest = peak;
                for (int i = start; i < end; ++i)
                {
                    float sum = left[i];
                    loudest = std::max (loudest, std::abs (left[i]));
                    if constexpr (decltype (stereo)::value)
                    {
                        sum += right[i];
                        loudest = std::max (loudest, std::abs (right[i]));
                    }
                    loudestBand = std::max (loudestBand, std::abs (biquadStep (sum * detectorScale, c, first, second)));
                }
                s1 = first;
                s2 = second;
                band = loudestBand;
                peak = loudest;
            };
            if (numChannels == 2)
                stretch (std::true_type {});
            else
                stretch (std::false_type {});

            stretchFill += end - start;
            start = end;
            if (stretchFill < kRestStride)
                continue;

            smoothToward (bandEnv, band, stretchTimes.envelopeAttack, stretchTimes.envelopeRelease);
            smoothToward (fullEnv, peak, stretchTimes.envelopeAttack, stretchTimes.envelopeRelease);
            const float lowDb = detectorDb (bandEnv);
            if (! isBurst (lowDb, lowDb - (averageDb + kBurstRiseDb), fullEnv))
                averageDb = (lowDb - averageDb) * stretchTimes.averageShare + averageDb;
            band = peak = 0.0f;
            stretchFill = 0;
        }

        state1 = s1;
        state2 = s2;
        stretchBand = band;
        stretchPeak = peak;
    }

    std::array<float, 5> design;
    float state1, state2;
    float bandEnv, fullEnv;
    float averageDb;
    // The loudest band and input samples of the stretch under way, and how
    // many samples of it have passed.
    float stretchBand, stretchPeak;
    int stretchFill;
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

    float* const channels[2] = { buffer.getWritePointer (0), numChannels == 2 ? buffer.getWritePointer (1) : nullptr };
    Detector detector (ab);

    // Resting, the stage still listens, as it does while on if more coarsely,
    // so that one which wakes finds its average where it would stand had it
    // been running: bass that plays on while it rests is no burst to it, unless
    // it rose from a quieter level while it rested.
    const auto start = startSplitBlock (ab.fade, on, true, sampleRate);
    if (start == SplitBlock::untouched)
    {
        detector.rest (channels, numChannels, numSamples, DetectorTimes (sampleRate, kRestStride));
        detector.storeIn (ab);
        return;
    }

    const DetectorTimes times (sampleRate, 1);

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
