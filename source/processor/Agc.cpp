#include "VocalChannel.h"

namespace
{
// The makeup each mode settles on, so the first block starts without a glide.
constexpr float kSimpleMakeupDb = 10.0f;
constexpr float kAdvancedMakeupDb = 4.7f;

constexpr double kDetectorSeconds = 0.3;
// The makeup's glide, and the gain's return to 0 dB while switched off.
constexpr double kRelaxSeconds = 0.2;
// The gain falls faster than it rises, by this share of the speed.
constexpr float kFallShareOfSpeed = 0.35f;
constexpr double kMinSpeedMs = 0.001;

constexpr double kMeanSquareFloor = 1.0e-12;

double speedCoefficient (float milliseconds, double sampleRate)
{
    return onePoleCoefficient (std::fmax ((double) milliseconds, kMinSpeedMs) * 0.001, sampleRate);
}
} // namespace

void AgcState::reset (float makeupDb)
{
    *this = AgcState();
    agcMakeupCurrentDb = makeupDb;
}

float AgcState::processSamples (float* const* channels, int numChannels, int numSamples, const AgcSettings& s)
{
    const double detectorWeight = 1.0 - s.detectorCoefficient;
    const double inverseChannels = 1.0 / numChannels;
    double gainDb = agcCurrentDb;
    float deepestCutDb = 0.0f;
    GainFromDb gainFromDb;

    for (int i = 0; i < numSamples; ++i)
    {
        double power = 0.0;
        for (int ch = 0; ch < numChannels; ++ch)
            power += (double) channels[ch][i] * channels[ch][i];
        agcMeanSquare = agcMeanSquare * s.detectorCoefficient + detectorWeight * power * inverseChannels;

        if (s.enabled)
        {
            // Pauses, breaths and noise at or below the floor leave the gain where
            // it is. The floor first: a NaN mean square then reads as silence.
            const double levelDb = 10.0 * std::log10 (std::max (kMeanSquareFloor, agcMeanSquare));
            if (levelDb > s.floorDb)
            {
                const double wantDb = juce::jlimit (-s.spanDownDb, s.spanUpDb, s.targetDb - levelDb);
                const double c = gainDb > wantDb ? s.fallCoefficient : s.riseCoefficient;
                gainDb = gainDb * c + wantDb * (1.0 - c);
            }
            deepestCutDb = std::max (deepestCutDb, (float) -gainDb);
        }
        else
        {
            gainDb *= s.relaxCoefficient;
        }

        agcMakeupCurrentDb = agcMakeupCurrentDb * s.relaxCoefficient + s.makeupDb * (1.0f - s.relaxCoefficient);

        const float gain = gainFromDb ((float) gainDb + agcMakeupCurrentDb);
        for (int ch = 0; ch < numChannels; ++ch)
            channels[ch][i] *= gain;
    }

    agcCurrentDb = gainDb;
    return deepestCutDb;
}

void AgcState::forgetNonFinite()
{
    if (! std::isfinite (agcMeanSquare))
        agcMeanSquare = 0.0;
}

void VocalChannelProcessor::prepareAgc()
{
    agc.reset (isSimpleMode() ? kSimpleMakeupDb : kAdvancedMakeupDb);
    agcPos.store (0.0f, std::memory_order_relaxed);
}

void VocalChannelProcessor::processAgc (juce::AudioBuffer<float>& buffer, int numSamples)
{
    const int numChannels = std::min (buffer.getNumChannels(), 2);
    if (numChannels <= 0)
        return;

    const AgcSettings settings {
        (float) onePoleCoefficient (kDetectorSeconds, sampleRate),
        (float) onePoleCoefficient (kRelaxSeconds, sampleRate),
        speedCoefficient (eff.agcSpeedMs, sampleRate),
        speedCoefficient (kFallShareOfSpeed * eff.agcSpeedMs, sampleRate),
        eff.agcTargetDb,
        eff.agcSpanUpDb,
        eff.agcSpanDownDb,
        eff.agcFloorDb,
        eff.agcMakeupDb,
        eff.agcEnabled,
    };

    agcGrDb = std::max (agcGrDb, agc.processSamples (buffer.getArrayOfWritePointers(), numChannels, numSamples, settings));
    agc.forgetNonFinite();

    // The position within the span on the side the gain is on: +1 full boost, -1 full cut.
    const auto currentDb = (float) agc.agcCurrentDb;
    const float spanDb = currentDb >= 0.0f ? eff.agcSpanUpDb : eff.agcSpanDownDb;
    agcPos.store (spanDb > 0.0f ? juce::jlimit (-1.0f, 1.0f, currentDb / spanDb) : 0.0f, std::memory_order_relaxed);
}
