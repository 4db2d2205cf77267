#include "VocalChannel.h"

namespace
{
constexpr double kReleaseSeconds = 0.08;
constexpr float kCeilingDb = -3.0f;
// Blocks whose smallest gain stays above this report no reduction.
constexpr float kReportedGainLimit = 0.999f;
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
}

void VocalChannelProcessor::processLimiter (juce::AudioBuffer<float>& buffer, int numSamples)
{
    auto& lim = limiter;
    const int numChannels = std::min (buffer.getNumChannels(), 2);
    const int lookahead = lim.limLookaheadSamples;

    if (numChannels == 0 || lookahead <= 0)
        return;

    float* channels[2] = { buffer.getWritePointer (0), numChannels == 2 ? buffer.getWritePointer (1) : nullptr };

    if (numSamples <= 0)
    {
        limGrDb = 0.0f;
        return;
    }

    const float invLookahead = 1.0f / (float) lookahead;
    float blockMin = 1.0f;

    for (int i = 0; i < numSamples; ++i)
    {
        // fmax ignores a NaN sample, so it never decides the gain.
        float peak = std::abs (channels[0][i]);
        if (numChannels == 2)
            peak = std::fmax (peak, std::abs (channels[1][i]));

        const float required = (eff.limiterEnabled && peak > lim.limCeilingLin) ? lim.limCeilingLin / peak : 1.0f;
        lim.limRequiredMin.push (-required);
        const float target = std::min (1.0f, -lim.limRequiredMin.maximum());

        float s = lim.limGainState;
        s = s > target ? target : std::min (s + (1.0f - s) * lim.limReleaseCoef, target);
        lim.limGainState = s;

        const auto pos = (size_t) lim.limAveragePos;
        lim.limAverageSum += (double) s - (double) lim.limAverageRing[pos];
        lim.limAverageRing[pos] = s;

        const float gain = juce::jlimit (0.0f, 1.0f, (float) lim.limAverageSum * invLookahead);

        for (int ch = 0; ch < numChannels; ++ch)
        {
            auto& ring = lim.limDelayRing[(size_t) ch];
            const float out = ring[pos] * gain;
            // An infinite or NaN sample (its required gain is 0) leaves as silence
            // instead of 0 x inf = NaN.
            ring[pos] = std::isfinite (channels[ch][i]) ? channels[ch][i] : 0.0f;
            channels[ch][i] = out;
        }

        if (++lim.limAveragePos == lookahead)
        {
            // Replacing the running sum by the exact one removes its drift.
            lim.limAveragePos = 0;
            double exactSum = 0.0;
            for (const float value : lim.limAverageRing)
                exactSum += (double) value;
            lim.limAverageSum = exactSum;
        }

        blockMin = std::min (blockMin, gain);
    }

    if (blockMin >= kReportedGainLimit)
        limGrDb = 0.0f;
    else
        limGrDb = -levelDb (blockMin);
}
