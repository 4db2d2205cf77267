#include "VocalChannel.h"

namespace
{
constexpr double kReleaseSeconds = 0.08;
constexpr float kCeilingDb = -3.0f;
// Blocks whose smallest gain stays above this report no reduction.
constexpr float kReportedGainLimit = 0.999f;
// The running sum of the averaged gains is summed afresh when it falls below
// this share of the gain that just left it.
constexpr double kSumCollapse = 1.0e-3;
} // namespace

namespace
{
// Whether any sample of the block needs a gain below 1: fmax ignores a NaN
// sample, so it never decides the gain, and neither does it here.
bool anyAbove (float* const* channels, int numChannels, int numSamples, float ceiling)
{
    int numAbove = 0;
    for (int ch = 0; ch < numChannels; ++ch)
    {
        const float* samples = channels[ch];
        for (int i = 0; i < numSamples; ++i)
            numAbove += std::abs (samples[i]) > ceiling ? 1 : 0;
    }
    return numAbove > 0;
}

// An infinite or NaN sample (its required gain is 0) enters the delay as
// silence, so it leaves as silence instead of 0 x inf = NaN.
float delayInput (float sample)
{
    return std::isfinite (sample) ? sample : 0.0f;
}
} // namespace

void LimiterState::reset (double sampleRate)
{
    limLookaheadSamples = VocalChannelProcessor::limiterLookahead (sampleRate);
    limCeilingLin = std::pow (10.0f, kCeilingDb / 20.0f);
    limReleaseCoef = 1.0f - (float) onePoleCoefficient (kReleaseSeconds, sampleRate);
    limGainState = 1.0f;
    limAverageSum = (double) limLookaheadSamples;
    limAveragePos = 0;
    limRequiredMin.reset (limLookaheadSamples + 1);
    limAverageRing.assign ((size_t) limLookaheadSamples, 1.0f);
    for (auto& ring : limDelayRing)
        ring.assign ((size_t) limLookaheadSamples, 0.0f);
    limUnityRun = limLookaheadSamples;
}

bool LimiterState::atRest() const noexcept
{
    return limGainState == 1.0f && limRequiredMin.maximum() == -1.0f && limUnityRun >= limLookaheadSamples;
}

float LimiterState::averagedGain() const noexcept
{
    return juce::jlimit (0.0f, 1.0f, (float) limAverageSum * (1.0f / (float) limLookaheadSamples));
}

void LimiterState::advanceAveragePosition() noexcept
{
    if (++limAveragePos == limLookaheadSamples)
    {
        // Replacing the running sum by the exact one removes its drift.
        limAveragePos = 0;
        limAverageSum = exactAverageSum();
    }
}

double LimiterState::exactAverageSum() const noexcept
{
    double sum = 0.0;
    for (const float value : limAverageRing)
        sum += (double) value;
    return sum;
}

float LimiterState::limitSamples (float* const* channels, int numChannels, int numSamples, bool enabled) noexcept
{
    float blockMin = 1.0f;

    for (int i = 0; i < numSamples; ++i)
    {
        // fmax ignores a NaN sample, so it never decides the gain.
        float peak = std::abs (channels[0][i]);
        if (numChannels == 2)
            peak = std::fmax (peak, std::abs (channels[1][i]));

        const float required = (enabled && peak > limCeilingLin) ? limCeilingLin / peak : 1.0f;
        limRequiredMin.push (-required);
        const float target = std::min (1.0f, -limRequiredMin.maximum());

        float s = limGainState;
        s = s > target ? target : std::min (s + (1.0f - s) * limReleaseCoef, target);
        limGainState = s;
        limUnityRun = s == 1.0f ? std::min (limUnityRun + 1, limLookaheadSamples) : 0;

        const auto pos = (size_t) limAveragePos;
        const float leaving = limAverageRing[pos];
        limAverageSum += (double) s - (double) leaving;
        limAverageRing[pos] = s;
        // A running sum that collapses far below the gain just leaving it keeps
        // that gain's rounding error, which can outweigh every gain still in the
        // ring (a hostile input needs gains near 1e-30): it is summed afresh.
        if (limAverageSum < kSumCollapse * (double) leaving)
            limAverageSum = exactAverageSum();

        const float gain = averagedGain();

        for (int ch = 0; ch < numChannels; ++ch)
        {
            auto& ring = limDelayRing[(size_t) ch];
            const float out = ring[pos] * gain;
            ring[pos] = delayInput (channels[ch][i]);
            channels[ch][i] = out;
        }

        advanceAveragePosition();
        blockMin = std::min (blockMin, gain);
    }

    return blockMin;
}

float LimiterState::delayAtRest (float* const* channels, int numChannels, int numSamples) noexcept
{
    // Every required gain is 1 and so is every smoothed gain: the running sum
    // only changes where the ring wraps and is replaced by its exact sum, so the
    // block runs in stretches up to each wrap with one gain each.
    float smallest = averagedGain();

    for (int start = 0; start < numSamples;)
    {
        const int length = std::min (numSamples - start, limLookaheadSamples - limAveragePos);
        const float gain = averagedGain();
        smallest = std::min (smallest, gain);

        for (int ch = 0; ch < numChannels; ++ch)
        {
            float* ring = limDelayRing[(size_t) ch].data() + limAveragePos;
            float* samples = channels[ch] + start;
            for (int i = 0; i < length; ++i)
            {
                const float out = ring[i] * gain;
                ring[i] = delayInput (samples[i]);
                samples[i] = out;
            }
        }

        limAveragePos += length - 1;
        advanceAveragePosition();
        start += length;
    }

    limRequiredMin.pushRepeated (-1.0f, numSamples);
    limUnityRun = limLookaheadSamples;
    return smallest;
}

void VocalChannelProcessor::processLimiter (juce::AudioBuffer<float>& buffer, int numSamples)
{
    auto& lim = limiter;
    const int numChannels = std::min (buffer.getNumChannels(), 2);

    if (numChannels == 0 || lim.limLookaheadSamples <= 0)
        return;

    float* channels[2] = { buffer.getWritePointer (0), numChannels == 2 ? buffer.getWritePointer (1) : nullptr };

    if (numSamples <= 0)
    {
        limGrDb = 0.0f;
        return;
    }

    const bool reducing = eff.limiterEnabled && anyAbove (channels, numChannels, numSamples, lim.limCeilingLin);
    const float blockMin = ! reducing && lim.atRest() ? lim.delayAtRest (channels, numChannels, numSamples)
                                                      : lim.limitSamples (channels, numChannels, numSamples, eff.limiterEnabled);

    if (blockMin >= kReportedGainLimit)
        limGrDb = 0.0f;
    else
        limGrDb = -levelDb (blockMin);
}
