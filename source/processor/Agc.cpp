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

// The detector's levels and the gains wait in buffers of this many samples on
// the stack, so that they are converted two at a time.
constexpr int kChunk = 64;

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
    double meanSquare = agcMeanSquare;
    double gainDb = agcCurrentDb;
    float makeupDb = agcMakeupCurrentDb;
    float deepestCutDb = 0.0f;

    // Per sample of a chunk: the detector's mean square, then its level in dB;
    // the gain in dB, then linear.
    double levelsDb[kChunk];
    float gains[kChunk];

    for (int start = 0; start < numSamples; start += kChunk)
    {
        const int length = std::min (kChunk, numSamples - start);

        for (int i = 0; i < length; ++i)
        {
            double power = 0.0;
            for (int ch = 0; ch < numChannels; ++ch)
                power += (double) channels[ch][start + i] * channels[ch][start + i];
            meanSquare = meanSquare * s.detectorCoefficient + detectorWeight * power * inverseChannels;

            // The floor first: a NaN mean square then reads as silence.
            levelsDb[i] = std::max (kMeanSquareFloor, meanSquare);
        }

        if (s.enabled)
            convertInPlace (levelsDb, length, [] (auto floored) { return 10.0 * fastmath::log10 (floored); });

        for (int i = 0; i < length; ++i)
        {
            if (s.enabled)
            {
                // Pauses, breaths and noise at or below the floor leave the gain
                // where it is.
                if (levelsDb[i] > s.floorDb)
                {
                    const double wantDb = juce::jlimit (-s.spanDownDb, s.spanUpDb, s.targetDb - levelsDb[i]);
                    const double c = gainDb > wantDb ? s.fallCoefficient : s.riseCoefficient;
                    gainDb = gainDb * c + wantDb * (1.0 - c);
                }
                deepestCutDb = std::max (deepestCutDb, (float) -gainDb);
            }
            else
            {
                gainDb *= s.relaxCoefficient;
            }

            makeupDb = makeupDb * s.relaxCoefficient + s.makeupDb * (1.0f - s.relaxCoefficient);
            gains[i] = (float) gainDb + makeupDb;
        }

        dbToGainInPlace (gains, length);
        for (int ch = 0; ch < numChannels; ++ch)
            for (int i = 0; i < length; ++i)
                channels[ch][start + i] *= gains[i];
    }

    agcMeanSquare = meanSquare;
    agcCurrentDb = gainDb;
    agcMakeupCurrentDb = makeupDb;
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
