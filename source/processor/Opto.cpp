#include "VocalChannel.h"

namespace
{
constexpr float kDefaultInDriveDb = -6.143999f;
constexpr float kDefaultKneeDb = 13.896f;
constexpr float kDefaultLink = 1.0f;
constexpr float kDefaultSaturation = 0.541f;
constexpr float kDefaultHeatUpMs = 545.9333f;
constexpr float kDefaultCoolDownMs = 7946.5693f;

constexpr double kMinTimeMs = 0.001;
constexpr double kMeanSquareFloor = 1.0e-12;

// 12 dB or more of static reduction heats the stage fully.
constexpr float kFullHeatReductionDb = 12.0f;

float timeCoefficient (float milliseconds, double sampleRate)
{
    return millisecondsCoefficient (milliseconds, kMinTimeMs, sampleRate);
}

// The reduction the deepest gain state causes after the dry/wet mix.
float mixedReductionDb (float deepestGainDb, float mix)
{
    const float heard = mix * dbToGain (deepestGainDb) + (1.0f - mix);
    return std::fmax (0.0f, -levelDb (heard));
}
} // namespace

float OptoState::gainStep (int channel, double linkedMeanSquare, const OptoSettings& s)
{
    const double meanSquare = optoMeanSquare[channel] * (1.0 - s.link) + linkedMeanSquare * s.link;
    const double levelDb = 10.0 * std::log10 (std::max (meanSquare, kMeanSquareFloor));
    const auto targetDb = (float) VocalChannelProcessor::compStaticGainDb (levelDb, s.thresholdDb, s.ratio, s.kneeDb);

    auto& heat = optoHeat[channel];
    const float heatTarget = juce::jlimit (0.0f, 1.0f, targetDb / -kFullHeatReductionDb);
    const float heatCoefficient = heatTarget > heat ? s.heatUpCoefficient : s.coolDownCoefficient;
    heat = heat * heatCoefficient + heatTarget * (1.0f - heatCoefficient);

    auto& gainDb = optoGainStateDb[channel];

    // Blends between the two coefficients, not between the two times: by the
    // depth of the reduction when a program span is set, else by the heat.
    const float slowShare = s.inverseProgramSpanDb > 0.0f
                                ? juce::jlimit (0.0f, 1.0f, 1.0f + gainDb * s.inverseProgramSpanDb)
                                : heat * s.thermalDepth;
    const float releaseCoefficient = s.fastReleaseCoefficient
                                     + slowShare * (s.slowReleaseCoefficient - s.fastReleaseCoefficient);

    const float coefficient = targetDb < gainDb ? s.attackCoefficient : releaseCoefficient;
    gainDb = gainDb * coefficient + targetDb * (1.0f - coefficient);
    return gainDb;
}

float OptoState::processSamples (float* const* channels, int numChannels, int numSamples, float driveGain,
                                 const OptoSettings& s)
{
    const float driveStep = (driveGain - lastOptoDriveGain) / (float) numSamples;
    float deepestDb = 0.0f;

    for (int i = 0; i < numSamples; ++i)
    {
        const float drive = lastOptoDriveGain + (float) i * driveStep;
        float delayed[2] {};
        double linkedMeanSquare = 0.0;

        // Both detectors move before either gain, so the link always sees the
        // current sample of both channels.
        for (int ch = 0; ch < numChannels; ++ch)
        {
            const float input = channels[ch][i];
            auto& slot = optoDelayRing[(size_t) ch][(size_t) optoDelayPos];
            delayed[ch] = slot;
            slot = input;

            const double detected = (double) drive * (s.detectInput ? input : delayed[ch]);
            optoMeanSquare[ch] = optoMeanSquare[ch] * s.rmsCoefficient + (1.0 - s.rmsCoefficient) * detected * detected;
            linkedMeanSquare = std::max (linkedMeanSquare, optoMeanSquare[ch]);
        }

        optoDelayPos = optoDelayPos + 1 == optoLookaheadSamples ? 0 : optoDelayPos + 1;

        for (int ch = 0; ch < numChannels; ++ch)
        {
            const float gainDb = gainStep (ch, linkedMeanSquare, s);
            deepestDb = std::min (deepestDb, gainDb);

            float wet = delayed[ch] * drive * dbToGain (gainDb);
            if (s.saturation > 0.0f)
                wet += (std::tanh (s.saturationDrive * wet) / s.saturationDrive - wet) * s.saturation;

            channels[ch][i] = delayed[ch] * (1.0f - s.mix) + wet * s.makeupGain * s.mix;
        }
    }

    lastOptoDriveGain = driveGain;
    return deepestDb;
}

void VocalChannelProcessor::prepareOpto()
{
    for (int ch = 0; ch < 2; ++ch)
    {
        opto.optoDelayRing[(size_t) ch].assign ((size_t) opto.optoLookaheadSamples, 0.0f);
        opto.optoMeanSquare[ch] = 0.0;
        opto.optoGainStateDb[ch] = 0.0f;
        opto.optoHeat[ch] = 0.0f;
    }

    opto.optoDelayPos = 0;
    opto.lastOptoDriveGain = dbToGain (readFloat (opInDriveParam, kDefaultInDriveDb));
}

void VocalChannelProcessor::processOpto (juce::AudioBuffer<float>& buffer, int numSamples)
{
    const int numChannels = buffer.getNumChannels();
    const int numProcessed = std::min (numChannels, 2);

    if (numProcessed <= 0)
        return;

    const float saturation = readFloat (opSatParam, kDefaultSaturation);
    const OptoSettings settings {
        timeCoefficient (eff.optoAttackMs, sampleRate),
        timeCoefficient (eff.optoRelFastMs, sampleRate),
        timeCoefficient (eff.optoRelSlowMs, sampleRate),
        timeCoefficient (eff.optoRmsMs, sampleRate),
        timeCoefficient (readFloat (opHeatUpParam, kDefaultHeatUpMs), sampleRate),
        timeCoefficient (readFloat (opCoolDownParam, kDefaultCoolDownMs), sampleRate),
        eff.optoThrDb,
        eff.optoRatio,
        readFloat (opKneeParam, kDefaultKneeDb),
        readFloat (opLinkParam, kDefaultLink),
        eff.optoThermal,
        eff.optoProgRelDb > 0.0f ? 1.0f / eff.optoProgRelDb : 0.0f,
        0.01f * eff.optoMixPct,
        dbToGain (eff.optoMakeupDb),
        saturation,
        1.0f + 4.0f * saturation,
        eff.optoDetectInput,
    };

    const float driveGain = dbToGain (eff.optoInDriveDb);
    float deepestDb = 0.0f;

    if (numSamples > 0)
        deepestDb = opto.processSamples (buffer.getArrayOfWritePointers(), numProcessed, numSamples, driveGain, settings);
    else
        opto.lastOptoDriveGain = driveGain;

    optoGrDb = mixedReductionDb (deepestDb, settings.mix);

    for (int ch = 2; ch < numChannels; ++ch)
        buffer.clear (ch, 0, numSamples);
}
