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
// A mean square of 1e-12 or less reads as -120 dB.
constexpr double kFloorDb = -120.0;

// The detector levels and gains wait in buffers of this many samples on the
// stack, so their conversions run over several samples at once.
constexpr int kChunk = 64;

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

// The static curve's target for a detector's mean square, for one sample or two.
template <typename MeanSquare>
MeanSquare curveTargetDb (MeanSquare meanSquare, const CompressorCurve& curve)
{
    const auto levelDb = 10.0 * fastmath::log10 (meanSquare);
    return curve.gainDb (fastmath::select (levelDb < kFloorDb, decltype (levelDb) {} + kFloorDb, levelDb));
}

// The static curve's targets for the detectors' mean squares, two at a time.
void targetsFromMeanSquares (const double* meanSquares, float* targetsDb, int count, const CompressorCurve& curve)
{
    int i = 0;
    for (; i + 2 <= count; i += 2)
    {
        const auto targets = curveTargetDb (fastmath::Double2 { meanSquares[i], meanSquares[i + 1] }, curve);
        targetsDb[i] = (float) targets[0];
        targetsDb[i + 1] = (float) targets[1];
    }
    if (i < count)
        targetsDb[i] = (float) curveTargetDb (meanSquares[i], curve);
}

// While the curve or the drive moves: each sample's target from the curve
// where its glide stands then (shapes[i], or `start`, where it stood before
// the chunk, when shapes is null), and the target the settings of the sample
// before give at the same level, the drive's step in dB (stepsDb) taken off it.
void followedTargets (const double (*meanSquares)[kChunk], int numChannels, const double* stepsDb, const CompressorShape* shapes,
                      CompressorCurve start, float (*targetsDb)[kChunk], float (*targetsBeforeDb)[kChunk], int count)
{
    CompressorCurve before = start;
    for (int i = 0; i < count; ++i)
    {
        const CompressorCurve now = shapes != nullptr ? shapes[i].curve() : start;
        // Both channels' levels at once.
        const auto levelsDb = 10.0 * fastmath::log10 (fastmath::Double2 { meanSquares[0][i], meanSquares[numChannels - 1][i] });
        for (int ch = 0; ch < numChannels; ++ch)
        {
            const double flooredDb = levelsDb[ch] < kFloorDb ? kFloorDb : levelsDb[ch];
            targetsDb[ch][i] = (float) now.gainDb (flooredDb);
            targetsBeforeDb[ch][i] = (float) before.gainDb (flooredDb - stepsDb[i]);
        }
        before = now;
    }
}

// The saturation's amount (0..1) drives the wet signal into the shaper by
// 1 + 4 times itself, so full saturation shapes hardest.
float saturationDrive (float amount)
{
    return 1.0f + 4.0f * amount;
}

// Blends the shaped wet signal into itself by the amount; amountAt (i) and
// driveAt (i) give the amount and its drive at sample i.
template <typename AmountAt, typename DriveAt>
void saturate (float* wet, int length, AmountAt amountAt, DriveAt driveAt)
{
    float shaped[kChunk];
    for (int i = 0; i < length; ++i)
        shaped[i] = driveAt (i) * wet[i];

    tanhInPlace (shaped, length);

    for (int i = 0; i < length; ++i)
        wet[i] += (shaped[i] / driveAt (i) - wet[i]) * amountAt (i);
}

// One channel's gain state for the current sample from the static curve's
// target, with the heat moved first.
forcedinline void moveGain (float& heat, float& gainDb, float targetDb, const OptoSettings& s)
{
    const float heatTarget = juce::jlimit (0.0f, 1.0f, targetDb / -kFullHeatReductionDb);
    const float heatCoefficient = heatTarget > heat ? s.heatUpCoefficient : s.coolDownCoefficient;
    heat = heat * heatCoefficient + heatTarget * (1.0f - heatCoefficient);

    // Blends between the two coefficients, not between the two times: by the
    // depth of the reduction when a program span is set, else by the heat.
    const float slowShare = s.inverseProgramSpanDb > 0.0f
                                ? juce::jlimit (0.0f, 1.0f, 1.0f + gainDb * s.inverseProgramSpanDb)
                                : heat * s.thermalDepth;
    const float releaseCoefficient = s.fastReleaseCoefficient
                                     + slowShare * (s.slowReleaseCoefficient - s.fastReleaseCoefficient);

    const float coefficient = targetDb < gainDb ? s.attackCoefficient : releaseCoefficient;
    gainDb = gainDb * coefficient + targetDb * (1.0f - coefficient);
}
} // namespace

void OptoState::setTargets (float mixShare, float makeup, float drive, float saturationAmount, const CompressorShape& shape,
                            double sampleRate)
{
    const int length = glideLength (sampleRate);
    mix.setTarget (mixShare, length, glidesOnChange);
    makeupGain.setTarget (makeup, length, glidesOnChange);
    driveGain.setTarget (drive, length, glidesOnChange);
    saturation.setTarget (saturationAmount, length, glidesOnChange);
    curve.setTarget (shape, length, glidesOnChange);
    // The first block takes its drive at once as well, rather than ramping from
    // the value preparation stood in with.
    if (! glidesOnChange)
        lastOptoDriveGain = optoDetectorDrive = drive;
    glidesOnChange = true;
}

float OptoState::processSamples (float* const* channels, int numChannels, int numSamples, const OptoSettings& settings)
{
    const float driveTo = driveGain.advance (numSamples);
    // The settings and the state the sample loops carry live in locals, which
    // no store to the audio can touch, so they stay in registers.
    const OptoSettings s = settings;
    const float driveFrom = lastOptoDriveGain;
    const float driveStep = (driveTo - driveFrom) / (float) numSamples;
    const auto driveAt = [driveFrom, driveStep] (int i) { return driveFrom + (float) i * driveStep; };
    double meanSquare[2] = { optoMeanSquare[0], optoMeanSquare[1] };
    float heat[2] = { optoHeat[0], optoHeat[1] };
    float gainDb[2] = { optoGainStateDb[0], optoGainStateDb[1] };
    float* rings[2] = { optoDelayRing[0].data(), optoDelayRing[1].data() };
    int position = optoDelayPos;
    float detectorDrive = optoDetectorDrive;
    float deepestDb = 0.0f;

    // Each chunk passes the detectors sample by sample, turns their levels into
    // the curve's targets, moves the gain states sample by sample and then builds
    // the output. While the curve or the drive moves, the targets of the
    // settings a sample earlier, at the same levels, come too, and the gains
    // follow the difference.
    float delayed[2][kChunk];
    double meanSquares[2][kChunk];
    double driveStepsDb[kChunk];
    float targetsDb[2][kChunk];
    float targetsBeforeDb[2][kChunk];
    float gains[2][kChunk];
    float mixes[kChunk];
    float makeups[kChunk];
    CompressorShape shapes[kChunk];
    float saturations[kChunk];
    float saturationDrives[kChunk];

    for (int start = 0; start < numSamples; start += kChunk)
    {
        const int length = std::min (kChunk, numSamples - start);
        bool driveMoved = false;

        for (int i = 0; i < length; ++i)
        {
            const float drive = driveAt (start + i);
            double linkedMeanSquare = 0.0;

            // A moving drive takes the detectors with it: they read the level
            // a run held at the new drive would, and the step says by how much.
            driveStepsDb[i] = 0.0;
            if (drive != detectorDrive)
            {
                const double ratio = (double) drive / (double) detectorDrive;
                driveStepsDb[i] = 20.0 * fastmath::log10 (ratio);
                detectorDrive = drive;
                driveMoved = true;
                for (int ch = 0; ch < numChannels; ++ch)
                    meanSquare[ch] *= ratio * ratio;
            }

            // Both detectors move before either level is taken, so the link
            // always sees the current sample of both channels.
            for (int ch = 0; ch < numChannels; ++ch)
            {
                const float input = channels[ch][start + i];
                delayed[ch][i] = rings[ch][position];
                rings[ch][position] = input;

                const double detected = (double) drive * (s.detectInput ? input : delayed[ch][i]);
                meanSquare[ch] = meanSquare[ch] * s.rmsCoefficient + (1.0 - s.rmsCoefficient) * detected * detected;
                linkedMeanSquare = std::max (linkedMeanSquare, meanSquare[ch]);
            }

            position = position + 1 == optoLookaheadSamples ? 0 : position + 1;

            for (int ch = 0; ch < numChannels; ++ch)
                meanSquares[ch][i] = meanSquare[ch] * (1.0 - s.link) + linkedMeanSquare * s.link;
        }

        const CompressorCurve resting = curve.applied().curve();
        const bool curveMoves = curve.isMoving();
        const bool follows = curveMoves || driveMoved;
        if (follows)
        {
            if (curveMoves)
                curve.advanceEach (shapes, length);
            followedTargets (meanSquares, numChannels, driveStepsDb, curveMoves ? shapes : nullptr, resting, targetsDb,
                             targetsBeforeDb, length);
        }
        else
        {
            for (int ch = 0; ch < numChannels; ++ch)
                targetsFromMeanSquares (meanSquares[ch], targetsDb[ch], length, resting);
        }

        for (int i = 0; i < length; ++i)
        {
            for (int ch = 0; ch < numChannels; ++ch)
            {
                if (follows)
                    gainDb[ch] = followSettings (gainDb[ch], targetsDb[ch][i], targetsBeforeDb[ch][i]);
                moveGain (heat[ch], gainDb[ch], targetsDb[ch][i], s);
                gains[ch][i] = gainDb[ch];
                deepestDb = std::min (deepestDb, gainDb[ch]);
            }
        }

        mix.advanceEach (mixes, length);
        makeupGain.advanceEach (makeups, length);

        const bool saturationMoves = saturation.isMoving();
        if (saturationMoves)
        {
            saturation.advanceEach (saturations, length);
            for (int i = 0; i < length; ++i)
                saturationDrives[i] = saturationDrive (saturations[i]);
        }
        const float restingSaturation = saturation.applied();
        const float restingDrive = saturationDrive (restingSaturation);

        for (int ch = 0; ch < numChannels; ++ch)
        {
            float* output = channels[ch] + start;
            float* wet = gains[ch];
            dbToGainInPlace (wet, length);

            for (int i = 0; i < length; ++i)
                wet[i] *= delayed[ch][i] * driveAt (start + i);

            if (saturationMoves)
                saturate (wet, length, [&saturations] (int i) { return saturations[i]; },
                          [&saturationDrives] (int i) { return saturationDrives[i]; });
            else if (restingSaturation > 0.0f)
                saturate (wet, length, [restingSaturation] (int) { return restingSaturation; },
                          [restingDrive] (int) { return restingDrive; });

            for (int i = 0; i < length; ++i)
                output[i] = delayed[ch][i] * (1.0f - mixes[i]) + wet[i] * makeups[i] * mixes[i];
        }
    }

    for (int ch = 0; ch < 2; ++ch)
    {
        optoMeanSquare[ch] = meanSquare[ch];
        optoHeat[ch] = heat[ch];
        optoGainStateDb[ch] = gainDb[ch];
    }

    optoDelayPos = position;
    optoDetectorDrive = detectorDrive;
    lastOptoDriveGain = driveTo;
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
    opto.glidesOnChange = false;
    opto.lastOptoDriveGain = opto.optoDetectorDrive = dbToGain (readFloat (opInDriveParam, kDefaultInDriveDb));
}

void VocalChannelProcessor::processOpto (juce::AudioBuffer<float>& buffer, int numSamples)
{
    const int numChannels = buffer.getNumChannels();
    const int numProcessed = std::min (numChannels, 2);

    if (numProcessed <= 0)
        return;

    const OptoSettings settings {
        timeCoefficient (eff.optoAttackMs, sampleRate),
        timeCoefficient (eff.optoRelFastMs, sampleRate),
        timeCoefficient (eff.optoRelSlowMs, sampleRate),
        timeCoefficient (eff.optoRmsMs, sampleRate),
        timeCoefficient (eff.optoHeatUpMs, sampleRate),
        timeCoefficient (eff.optoCoolDownMs, sampleRate),
        eff.optoLink,
        eff.optoThermal,
        eff.optoProgRelDb > 0.0f ? 1.0f / eff.optoProgRelDb : 0.0f,
        eff.optoDetectInput,
    };

    opto.setTargets (0.01f * eff.optoMixPct, dbToGain (eff.optoMakeupDb), dbToGain (eff.optoInDriveDb),
                     eff.optoSat,
                     CompressorShape { eff.optoThrDb, eff.optoRatio, eff.optoKneeDb }, sampleRate);
    float deepestDb = 0.0f;

    if (numSamples > 0)
        deepestDb = opto.processSamples (buffer.getArrayOfWritePointers(), numProcessed, numSamples, settings);
    else
        opto.lastOptoDriveGain = opto.driveGain.applied();

    optoGrDb = mixedReductionDb (deepestDb, opto.mix.applied());

    for (int ch = 2; ch < numChannels; ++ch)
        buffer.clear (ch, 0, numSamples);
}
