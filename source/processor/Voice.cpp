#include "VocalChannel.h"

namespace
{
constexpr float kDefaultDriveDb = 2.832f;
constexpr float kDefaultMakeupFraction = 0.383f;
constexpr float kDefaultBroadbandGainDb = -8.124f;
constexpr float kDefaultThresholdDb = -32.34f;
constexpr float kDefaultRatio = 2.675971f;
constexpr float kDefaultKneeDb = 9.523f;
constexpr float kDefaultAttackMs = 0.0451f;
constexpr float kDefaultReleaseMs = 81.548615f;
constexpr float kDefaultTrimSamples = -0.54f;
constexpr float kDefaultSatDriveDb = 2.856f;
constexpr float kDefaultSatAmount = 0.725f;

// The delay lines hold at least this much, so a trim never reaches their end.
constexpr int kMinDelayCapacity = 2040;
constexpr int kDelayCapacityMargin = 8;

constexpr double kMinTimeMs = 0.0001;
constexpr double kPeakFloor = 1.0e-9;

// Gains and shaped values wait in buffers of this many samples on the stack, so
// their conversions run over several samples at once.
constexpr int kChunk = 64;
// The saturator's warmth bends the whole curve, so while it glides it moves on
// in stretches of this many samples.
constexpr int kWarmthStepSamples = 16;

// A biquad that passes the signal unchanged; its coefficient object has the
// biquad's size, so later in-place writes fit it.
const std::array<float, 6> kIdentityBiquad { 1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f };

// A flat band: numerator equal to the denominator. From a zero state such a
// biquad returns every input exactly and its state stays zero.
bool isPassThrough (const std::array<float, 6>& c)
{
    return c[0] == 1.0f && c[1] == c[4] && c[2] == c[5];
}

float timeCoefficient (float milliseconds, double sampleRate)
{
    return millisecondsCoefficient (milliseconds, kMinTimeMs, sampleRate);
}

} // namespace

void VoiceSaturator::process (float* samples, int numSamples) const noexcept
{
    float shaped[kChunk];

    for (int i = 0; i < numSamples; ++i)
        shaped[i] = drives[i] * samples[i] + warmth;

    tanhInPlace (shaped, numSamples);

    for (int i = 0; i < numSamples; ++i)
        samples[i] = samples[i] + ((shaped[i] - warmthOffset) * (1.0f / drives[i]) - samples[i]) * amounts[i];
}

double VoiceCompressor::levelDb (float peak)
{
    return 20.0 * std::log10 (std::max ((double) peak, kPeakFloor));
}


void VoiceState::prepareEqualiser()
{
    for (auto* equaliser : { &eqL, &eqR })
        for (auto& band : *equaliser)
            band.coefficients = new IirCoefficients (kIdentityBiquad);

    for (size_t band = 0; band < eqSections.size(); ++band)
    {
        takeDesign ((int) band);
        eqSections[band].reset();
    }

    eqDesignRate = 0.0;
    eqGliding = false;
    glidesOnChange = false;
    eqBandInUse.fill (false);
}

void VoiceState::buildBiquads (const EffectiveSettings& eff, float broadbandGainDb, double sampleRate)
{
    const bool rateChanged = sampleRate != eqDesignRate;
    eqDesignRate = sampleRate;
    const int glideSamples = glidesOnChange && ! rateChanged ? glideLength (sampleRate) : 0;

    for (int band = 0; band < EffectiveSettings::kNumEqBands; ++band)
    {
        const EqBandDesign target { eff.eqFreqHz[band], eff.eqQ[band], eff.eqGainDb[band],
                                    band == 0 ? std::pow (10.0, broadbandGainDb / 20.0) : 1.0 };
        auto& glide = eqBands[(size_t) band];

        if (target == glide.target() && ! rateChanged)
            continue;

        const int stride = glideToDesign (glide, target, glideSamples);
        if (glide.isMoving())
        {
            eqGliding = true;
            eqDesignStrides[(size_t) band] = stride;
        }
        else
        {
            designBand (band, target);
            takeDesign (band);
        }
    }
}

void VoiceState::designBand (int band, const EqBandDesign& design)
{
    double b0, b1, b2, a1, a2;
    VocalChannelProcessor::rbjBiquad (VocalChannelProcessor::kEqType[band], design.frequencyHz, design.q, design.gainDb,
                                      eqDesignRate, b0, b1, b2, a1, a2);

    const std::array<float, 6> coefficients { (float) (b0 * design.numeratorGain), (float) (b1 * design.numeratorGain),
                                              (float) (b2 * design.numeratorGain), 1.0f, (float) a1, (float) a2 };
    writeBiquad (eqL[(size_t) band], coefficients);
    writeBiquad (eqR[(size_t) band], coefficients);

    if (! isPassThrough (coefficients))
        eqBandInUse[(size_t) band] = true;
}

void VoiceState::takeDesign (int band)
{
    eqSections[(size_t) band].copyCoefficients (eqL[(size_t) band]);
}

void VoiceState::setDynamics (float driveDb, const CompressorShape& curve, float attack, float trimSamples, double sampleRate)
{
    const int length = glideLength (sampleRate);
    driveGain.setTarget (driveDb, length, glidesOnChange);
    if (! glidesOnChange)
        for (auto& heard : driveHeardDb)
            heard.jumpTo (driveDb);
    compressorCurve.setTarget (curve, length, glidesOnChange);
    attackCoefficient.setTarget (attack, length, glidesOnChange);
    alignmentTrim.setTarget (trimSamples, length, glidesOnChange);
}

void VoiceState::setDelay (float trimSamples)
{
    // The trim may pull the delay below zero at very low rates; the lines clamp
    // it to their length.
    for (auto& line : voiceDelayLines)
        line.setDelay ((float) (voiceDelaySamples + trimSamples));
}

float VoiceState::compressChannel (int channel, float* samples, int numSamples, const VoiceCompressor& compressor,
                                   const Glide<float>& driveDb)
{
    auto& delayLine = voiceDelayLines[(size_t) channel];
    auto& peaks = voiceMaxWindows[(size_t) channel];
    auto& driveHeard = driveHeardDb[(size_t) channel];

    // Both channels follow the same glides: each moves copies of them on
    // sample by sample, and advanceDynamics moves the glides themselves after.
    Glide<CompressorShape> curve = compressorCurve;
    Glide<float> attack = attackCoefficient;
    Glide<float> trim = alignmentTrim;
    Glide<float> drive = driveDb;
    CompressorCurve curveNow = curve.applied().curve();

    float gainDb = voiceGainStateDb[channel];
    float deepestDb = 0.0f;

    // The window's maximum holds for long stretches, so its level is taken on
    // change; at rest so is the target, which a gliding setting moves every
    // sample, and which is taken afresh once it has landed.
    float targetPeak = -1.0f;
    double targetLevelDb = 0.0;
    double targetDb = 0.0;
    bool retarget = false;
    float gains[kChunk];
    float drives[kChunk];
    CompressorShape shapes[kChunk];

    for (int start = 0; start < numSamples; start += kChunk)
    {
        float* chunk = samples + start;
        const int length = std::min (kChunk, numSamples - start);

        // The drive moves, or its move is still in the window or the delay.
        const bool driveMoves = drive.isMoving() || ! driveHeard.holds();
        const bool curveMoves = curve.isMoving();
        if (driveMoves)
            drive.advanceEach (drives, length);
        if (curveMoves)
            curve.advanceEach (shapes, length);

        for (int i = 0; i < length; ++i)
        {
            const float input = chunk[i];
            if (trim.isMoving())
                delayLine.setDelay ((float) (voiceDelaySamples + trim.advance (1)));
            chunk[i] = delayLine.process (input);

            peaks.push (std::abs (input));

            const bool peakMoved = peaks.maximum() != targetPeak;
            if (peakMoved)
            {
                targetPeak = peaks.maximum();
                targetLevelDb = VoiceCompressor::levelDb (targetPeak);
            }
            if (driveMoves || curveMoves)
            {
                double levelDb = targetLevelDb;
                double driveStepDb = 0.0;
                if (driveMoves)
                {
                    // The gain meets the audio a look-ahead after the detector:
                    // the window's loudest sample is read at the drive that
                    // audio carries, which moves by the step.
                    const float earlierDb = driveHeard.exchange (drives[i]);
                    const float heardDb = driveHeard.oldest();
                    levelDb += heardDb - driveHeard.back (peaks.maximumAge());
                    driveStepDb = heardDb - earlierDb;
                }

                const CompressorCurve curveBefore = curveNow;
                if (curveMoves)
                    curveNow = shapes[i].curve();
                targetDb = curveNow.gainDb (levelDb);
                gainDb = followSettings (gainDb, targetDb, curveBefore.gainDb (levelDb - driveStepDb));
                retarget = true;
            }
            else if (peakMoved || retarget)
            {
                targetDb = compressor.curve.gainDb (targetLevelDb);
                retarget = false;
            }

            const float attackNow = attack.isMoving() ? attack.advance (1) : compressor.attackCoefficient;
            const float coefficient = gainDb > targetDb ? attackNow : compressor.releaseCoefficient;
            gainDb = (float) (gainDb * coefficient + targetDb * (1.0f - coefficient));
            deepestDb = std::min (deepestDb, gainDb);
            gains[i] = gainDb;
        }

        dbToGainInPlace (gains, length);
        for (int i = 0; i < length; ++i)
            chunk[i] *= gains[i];
    }

    voiceGainStateDb[channel] = gainDb;
    return deepestDb;
}

void VoiceState::advanceDynamics (int numSamples)
{
    compressorCurve.advance (numSamples);
    attackCoefficient.advance (numSamples);
    alignmentTrim.advance (numSamples);
}

void VoiceState::equalise (float* left, float* right, int numSamples)
{
    for (int start = 0; start < numSamples;)
    {
        int length = numSamples - start;
        const bool gliding = eqGliding;

        if (gliding)
        {
            for (size_t band = 0; band < eqBands.size(); ++band)
                if (eqBands[band].isMoving())
                    length = std::min (length, eqDesignStrides[band]);

            eqGliding = false;
            for (int band = 0; band < EffectiveSettings::kNumEqBands; ++band)
            {
                auto& glide = eqBands[(size_t) band];
                if (glide.isMoving())
                {
                    designBand (band, glide.advance (length));
                    eqGliding = eqGliding || glide.isMoving();
                }
            }
        }

        runBandsInUse (left + start, right != nullptr ? right + start : nullptr, length, gliding);
        start += length;
    }
}

// The bands in use run over the stretch in turn, both channels together: the
// same arithmetic per sample as band after band per sample, except that a
// state below 1e-8 is flushed to zero at the end of the stretch. A band that
// glides keeps its place in the cascade, so each band's state always answers
// the signal it filters.
void VoiceState::runBandsInUse (float* left, float* right, int numSamples, bool gliding)
{
    std::array<StereoBiquad*, EffectiveSettings::kNumEqBands> inUse;
    std::array<const float*, EffectiveSettings::kNumEqBands> designs;
    int numInUse = 0;
    for (size_t band = 0; band < eqSections.size(); ++band)
    {
        if (eqBandInUse[band])
        {
            if (gliding)
                designs[(size_t) numInUse] = eqL[band].coefficients->getRawCoefficients();
            inUse[(size_t) numInUse++] = &eqSections[band];
        }
    }

    if (gliding)
        processStereoCascadeGliding (inUse.data(), designs.data(), numInUse, left, right, numSamples, true);
    else
        processStereoCascade (inUse.data(), numInUse, left, right, numSamples, true);
}

void VoiceState::setSaturation (float drive, float warmth, float amount, double sampleRate)
{
    const int length = glideLength (sampleRate);
    satDrive.setTarget (drive, length, glidesOnChange);
    satWarmth.setTarget (warmth, length, glidesOnChange);
    satAmount.setTarget (amount, length, glidesOnChange);
}

void VoiceState::saturate (float* left, float* right, int numSamples)
{
    float drives[kChunk];
    float amounts[kChunk];

    for (int start = 0, length = 0; start < numSamples; start += length)
    {
        // A gliding warmth moves every few samples, in steps too small to click.
        length = std::min (satWarmth.isMoving() ? kWarmthStepSamples : kChunk, numSamples - start);
        satDrive.advanceEach (drives, length);
        satAmount.advanceEach (amounts, length);
        const VoiceSaturator saturator { drives, amounts, satWarmth.advance (length) };

        // The amount moves in a straight line, so its ends say whether any of it acts.
        if (std::max (amounts[0], amounts[length - 1]) > 0.0f)
            for (float* samples : { left, right })
                if (samples != nullptr)
                    saturator.process (samples + start, length);
    }
}

// The voice holds no buffer of the block's size, so the block size plays no part.
void VocalChannelProcessor::prepareVoice (int)
{
    voice.prepareEqualiser();
    // The detector's window and the audio's delay, and the step before them.
    for (auto& heard : voice.driveHeardDb)
        heard.prepare (voice.voiceLookaheadSamples + 1, 0.0f);
    voice.buildBiquads (eff, readFloat (cpBbGainParam, kDefaultBroadbandGainDb), sampleRate);

    // Every glide rests on the parameters; the first block takes its own
    // settings at once (in SIMPLE mode the macro's).
    const float driveDb = readFloat (cpDriveParam, kDefaultDriveDb);
    voice.makeupGain.setTarget (-readFloat (cpMakeupParam, kDefaultMakeupFraction) * driveDb, 0, false);
    voice.setDynamics (driveDb, CompressorShape { readFloat (cpThrParam, kDefaultThresholdDb), readFloat (cpRatioParam, kDefaultRatio),
                                    readFloat (cpKneeParam, kDefaultKneeDb) },
                       timeCoefficient (readFloat (cpAttackParam, kDefaultAttackMs), sampleRate),
                       readFloat (cpTrimParam, kDefaultTrimSamples), sampleRate);

    for (int ch = 0; ch < 2; ++ch)
    {
        voice.voiceGainStateDb[ch] = 0.0f;
        voice.voiceMaxWindows[(size_t) ch].reset (voice.voiceLookaheadSamples);

        voice.voiceDelayLines[(size_t) ch].prepare (std::max (voice.voiceLookaheadSamples, kMinDelayCapacity) + kDelayCapacityMargin);
    }

    voice.setDelay (voice.alignmentTrim.applied());
}

void VocalChannelProcessor::processVoice (juce::AudioBuffer<float>& buffer, int numSamples)
{
    compressVoice (buffer, numSamples);
    colourVoice (buffer, numSamples);
}

void VocalChannelProcessor::compressVoice (juce::AudioBuffer<float>& buffer, int numSamples)
{
    const CompressorShape curve { eff.voiceThrDb, eff.voiceRatio, eff.voiceKneeDb };

    const VoiceCompressor compressor { timeCoefficient (eff.voiceAttackMs, sampleRate),
                                       timeCoefficient (eff.voiceReleaseMs, sampleRate),
                                       curve.curve() };

    voice.setDynamics (eff.voiceDriveDb, curve, compressor.attackCoefficient, eff.voiceTrimSamples, sampleRate);

    const Glide<float> driveDb = voice.driveGain.decibelGlide();
    voice.driveGain.apply (buffer, numSamples);
    voice.setDelay (voice.alignmentTrim.applied());

    const int numProcessed = std::min (buffer.getNumChannels(), 2);
    float deepestDb = 0.0f;

    if (numProcessed > 0 && numSamples > 0)
    {
        for (int ch = 0; ch < numProcessed; ++ch)
            deepestDb = std::fmin (deepestDb, voice.compressChannel (ch, buffer.getWritePointer (ch), numSamples, compressor, driveDb));
        voice.advanceDynamics (numSamples);
    }

    voiceGrDb = 0.0f - deepestDb;
}

void VocalChannelProcessor::colourVoice (juce::AudioBuffer<float>& buffer, int numSamples)
{
    voice.buildBiquads (eff, eff.voiceBroadbandDb, sampleRate);
    voice.setSaturation (dbToGain (eff.voiceSatDriveDb), eff.voiceSatWarm, eff.voiceSatAmount, sampleRate);
    voice.makeupGain.setTarget (-eff.voiceMakeupFraction * eff.voiceDriveDb, glideLength (sampleRate), voice.glidesOnChange);
    // From the next block on, a setting that moves glides there.
    voice.glidesOnChange = true;

    const int numChannels = buffer.getNumChannels();
    const int numProcessed = std::min (numChannels, 2);

    if (numProcessed > 0 && numSamples > 0)
    {
        float* left = buffer.getWritePointer (0);
        float* right = numProcessed == 2 ? buffer.getWritePointer (1) : nullptr;
        voice.equalise (left, right, numSamples);
        voice.saturate (left, right, numSamples);
    }

    for (int ch = 2; ch < numChannels; ++ch)
        buffer.clear (ch, 0, numSamples);

    voice.makeupGain.apply (buffer, numSamples);
}
