/*
 * Runs the vocal channel's downward expander. Each block, processExpander sets the glide targets
 * of the on/off share and of the curve shape from the effective settings, then either rests (off)
 * or builds that block's smoothing coefficients and hands the first one or two channels to
 * ExpanderState::processSamples. That works in chunks of 64 samples: per sample it takes the
 * loudest channel's mean-square level, in AUTO replaces the threshold with the speech tracker's
 * (followSpeech, then trackThreshold), reads the static curve and smooths the gain in dB. The
 * chunk's gains are then made linear, scaled toward unity by the share and applied to every
 * channel alike. All detector and tracker state lives in ExpanderState across blocks, and
 * forgetNonFinite clears poisoned state after each block.
 */
#include "VocalChannel.h"

namespace
{
// The automatic threshold sits this far below the tracked speech level; with the default threshold
// of -29.68 dB, restartTracker starts both speech levels at -17.68 dB.
constexpr float kSpeechAboveThresholdDb = 12.0f;
constexpr float kDefaultThresholdDb = -29.68f;
constexpr float kDefaultRatio = 3.4f;
constexpr float kDefaultAttackMs = 0.1211636f;
constexpr float kDefaultReleaseMs = 67.34889f;

// Compared against eff.expModeIndex; kModeOff is also what expLastMode records while the stage
// rests.
constexpr int kModeExp = 0;
constexpr int kModeAuto = 1;
constexpr int kModeOff = 2;

constexpr double kDetectorSeconds = 0.005; // also the speech envelope's rise
constexpr double kSpeechHighPassSeconds = 0.0015915; // a 100 Hz corner
constexpr double kEnvelopeFallSeconds = 0.06;
constexpr double kHoldDecaySeconds = 2.0;
constexpr double kSpeechLevelSeconds = 0.8;
constexpr double kThresholdSeconds = 0.7;
constexpr double kMinGainTimeMs = 0.001;

// The gains wait in a buffer of this many samples on the stack, so that they
// are turned linear two at a time.
constexpr int kChunk = 64;

// A mean square of 1e-12 reads as -120 dB, so silence still gives a finite log.
constexpr double kMeanSquareFloor = 1.0e-12;
constexpr float kEnvelopeFloor = 1.0e-6f;

// An envelope this far below the recent peak, or below the absolute floor, is
// taken for noise between phrases and teaches the tracker nothing.
constexpr float kSpeechBelowPeakDb = 28.0f;
constexpr float kSpeechFloorDb = -55.0f;

// Whatever speech is heard, the automatic threshold stays within -70 to -6 dB.
constexpr float kMinAutoThresholdDb = -70.0f;
constexpr float kMaxAutoThresholdDb = -6.0f;

float coefficient (double seconds, double sampleRate)
{
    return (float) onePoleCoefficient (seconds, sampleRate);
}

// One pole step: a coefficient near 1 moves slowly, 0 jumps to the target; state 0, target 10,
// coefficient 0.9 gives 1.
float smoothToward (float state, float target, float coefficient)
{
    return state * coefficient + target * (1.0f - coefficient);
}
} // namespace

ExpanderShape interpolate (const ExpanderShape& from, const ExpanderShape& to, double t) noexcept
{
    return { interpolate (from.ratio, to.ratio, t), interpolate (from.kneeDb, to.kneeDb, t),
             interpolate (from.rangeDb, to.rangeDb, t), interpolate (from.thresholdDb, to.thresholdDb, t) };
}

// Clears everything, glides included, so glidesOnChange is false and expLastMode is -1 until the
// next block.
void ExpanderState::reset (float thresholdDb)
{
    *this = ExpanderState();
    restartTracker (thresholdDb);
}

// The speech filter and envelope are left as they are.
void ExpanderState::restartTracker (float thresholdDb)
{
    expSpeechHoldDb = thresholdDb + kSpeechAboveThresholdDb;
    expSpeechLevelDb = thresholdDb + kSpeechAboveThresholdDb;
    expAutoThrDb = thresholdDb;
}

float ExpanderState::followSpeech (float mono, const ExpanderSettings& s)
{
    // Subtracting this low-pass from the input leaves the high-passed signal, rectified below.
    expSpeechLp = smoothToward (expSpeechLp, mono, s.speechHighPassCoefficient);
    const float highPassed = std::abs (mono - expSpeechLp);

    // Rises with the fast detector time and falls with the slower one, so it holds near the peaks
    // of the high-passed signal.
    const float envelopeCoefficient = expSpeechEnv < highPassed ? s.detectorCoefficient : s.envelopeFallCoefficient;
    expSpeechEnv = smoothToward (expSpeechEnv, highPassed, envelopeCoefficient);
    // The floor first: a NaN envelope then reads as the floor.
    return std::max (kEnvelopeFloor, expSpeechEnv);
}

float ExpanderState::trackThreshold (float envelopeDb, const ExpanderSettings& s)
{
    // The hold jumps up to any louder envelope and decays toward quieter ones.
    expSpeechHoldDb = envelopeDb > expSpeechHoldDb ? envelopeDb
                                                   : smoothToward (expSpeechHoldDb, envelopeDb, s.holdDecayCoefficient);

    // With the hold at -10 dB the gate is -38 dB, so an envelope of -45 dB leaves the speech level
    // unchanged.
    if (envelopeDb > std::max (expSpeechHoldDb - kSpeechBelowPeakDb, kSpeechFloorDb))
        expSpeechLevelDb = smoothToward (expSpeechLevelDb, envelopeDb, s.speechLevelCoefficient);

    // A speech level of -20 dB asks for a -32 dB threshold.
    const float wantedDb = juce::jlimit (kMinAutoThresholdDb, kMaxAutoThresholdDb, expSpeechLevelDb - kSpeechAboveThresholdDb);
    expAutoThrDb = smoothToward (expAutoThrDb, wantedDb, s.thresholdCoefficient);
    return expAutoThrDb;
}

float ExpanderState::processSamples (float* const* channels, int numChannels, int numSamples, const ExpanderSettings& s)
{
    const double detectorWeight = 1.0 - s.detectorCoefficient;
    // Starting at 0 makes the result 0 dB at most, and 0 when the block is empty.
    float lowestDb = 0.0f;
    float gains[kChunk];
    // The shape before the chunk, then where its glide stands at each sample.
    ExpanderShape shapes[kChunk + 1];

    for (int start = 0; start < numSamples; start += kChunk)
    {
        // The last chunk may be short: 150 samples run as 64, 64 and 22.
        const int length = std::min (kChunk, numSamples - start);
        const bool reshaping = shape.isMoving();
        if (reshaping)
        {
            // shapes[i] is then the shape before sample i and shapes[i + 1] the shape at it.
            shapes[0] = shape.applied();
            shape.advanceEach (shapes + 1, length);
        }
        const ExpanderShape& resting = shape.applied();
        const ExpanderCurve restingCurve = resting.curve();

        for (int i = 0; i < length; ++i)
        {
            const int n = start + i;
            // Outside AUTO the envelope stays at its floor; its log is computed alongside but
            // unused.
            float speechEnvelope = kEnvelopeFloor;
            if (s.automatic)
            {
                // Halving before the sum gives the same mean and cannot overflow.
                const float mono = numChannels == 2 ? 0.5f * channels[0][n] + 0.5f * channels[1][n] : channels[0][n];
                speechEnvelope = followSpeech (mono, s);
            }

            // std::max keeps the running value over a NaN mean square, so the
            // level stays a number.
            double meanSquare = kMeanSquareFloor;
            for (int ch = 0; ch < numChannels; ++ch)
            {
                const double x = channels[ch][n];
                // Each channel has its own mean square, and the louder of them drives the gain.
                expMeanSquare[ch] = expMeanSquare[ch] * s.detectorCoefficient + detectorWeight * x * x;
                meanSquare = std::max (meanSquare, expMeanSquare[ch]);
            }

            // Both levels at once: the speech envelope's and the detector's.
            const auto logs = fastmath::log10 (fastmath::Double2 { speechEnvelope, meanSquare });
            const ExpanderShape& now = reshaping ? shapes[i + 1] : resting;
            // In AUTO the tracker runs every sample, gliding shape or not, and its threshold
            // replaces the shape's.
            const double thresholdDb = s.automatic ? trackThreshold (20.0f * (float) logs[0], s) : now.thresholdDb;
            const ExpanderCurve curve = reshaping ? now.curve() : restingCurve;
            const auto targetDb = (float) curve.gainDb (10.0 * logs[1], thresholdDb);
            if (reshaping)
            {
                // The tracked threshold is the signal's, not a setting's.
                const ExpanderShape& before = shapes[i];
                const double thresholdBeforeDb = s.automatic ? thresholdDb : before.thresholdDb;
                // followSettings gets the gain state, the new target and what the target would
                // have been under the shape before this sample.
                expGainStateDb = followSettings (expGainStateDb, targetDb, before.curve().gainDb (10.0 * logs[1], thresholdBeforeDb));
            }

            // A rising target opens with the attack time, a falling one closes with the release.
            const float gainCoefficient = targetDb > expGainStateDb ? s.openCoefficient : s.closeCoefficient;
            expGainStateDb = smoothToward (expGainStateDb, targetDb, gainCoefficient);
            // Taken before the share scales the gain; processExpander scales it for the meter.
            lowestDb = std::min (lowestDb, expGainStateDb);
            gains[i] = expGainStateDb;
        }

        dbToGainInPlace (gains, length);
        // Also once the share has landed at 0 mid-block: the rest of that
        // block is already at unity.
        if (share.isMoving() || share.applied() != 1.0f)
        {
            float shares[kChunk];
            share.advanceEach (shares, length);
            // Blends between unity and the gain: share 0.5 with a gain of 0.5 gives 0.75.
            for (int i = 0; i < length; ++i)
                gains[i] = 1.0f + (gains[i] - 1.0f) * shares[i];
        }
        for (int ch = 0; ch < numChannels; ++ch)
            for (int i = 0; i < length; ++i)
                channels[ch][start + i] *= gains[i];
    }

    return lowestDb;
}

void ExpanderState::forgetNonFinite (float thresholdDb)
{
    // Zero then gives way to the mean-square floor at the next sample.
    for (auto& meanSquare : expMeanSquare)
        if (! std::isfinite (meanSquare))
            meanSquare = 0.0;

    if (! std::isfinite (expSpeechLp) || ! std::isfinite (expSpeechEnv) || ! std::isfinite (expSpeechHoldDb))
    {
        expSpeechLp = 0.0f;
        expSpeechEnv = 0.0f;
        restartTracker (thresholdDb);
    }
}

void VocalChannelProcessor::prepareExpander()
{
    // The tracker starts from the threshold parameter, and the meter shows that value until a
    // block runs.
    const float thresholdDb = readFloat (expThrParam, kDefaultThresholdDb);
    expander.reset (thresholdDb);
    expThrInUseDb.store (thresholdDb, std::memory_order_relaxed);
}

void VocalChannelProcessor::processExpander (juce::AudioBuffer<float>& buffer, int numSamples)
{
    // Only the first two channels are processed; any others pass untouched.
    const int numChannels = std::min (buffer.getNumChannels(), 2);
    if (numChannels <= 0)
        return;

    const float thresholdDb = eff.expThrDb;
    const int chosenMode = eff.expModeIndex;
    const bool switchedOn = chosenMode == kModeExp || chosenMode == kModeAuto;
    const int length = glideLength (sampleRate);
    // Read before being set true, so the first block after prepareExpander takes both targets at
    // once.
    const bool glides = expander.glidesOnChange;
    expander.share.setTarget (switchedOn ? 1.0f : 0.0f, length, glides);
    expander.glidesOnChange = true;
    if (switchedOn)
        expander.expOnMode = chosenMode;
    // While switched off, the stage goes on in its last on mode until the share has finished
    // gliding to 0.
    const int mode = switchedOn || expander.share.isMoving() ? expander.expOnMode : kModeOff;

    const ExpanderShape shape { eff.expRatio, eff.expKneeDb, eff.expRangeDb, thresholdDb };
    // With the stage resting, the shape takes its new target at once.
    expander.shape.setTarget (shape, length, glides && mode != kModeOff);

    // Off, nothing moves: detector and gain resume where they were.
    if (mode != kModeExp && mode != kModeAuto)
    {
        expGainDb.store (0.0f, std::memory_order_relaxed);
        expThrInUseDb.store (thresholdDb, std::memory_order_relaxed);
        expander.expLastMode = kModeOff;
        return;
    }

    // A return to AUTO from another mode restarts the tracker, also while the
    // gain still glides out after switching off.
    const bool automatic = mode == kModeAuto;
    // expLastMode is -1 after reset and kModeOff after a rest or a fade-out, so both restart the
    // tracker when AUTO is chosen.
    if (automatic && chosenMode == kModeAuto && expander.expLastMode != kModeAuto)
        expander.restartTracker (thresholdDb);

    const ExpanderSettings settings {
        coefficient (kDetectorSeconds, sampleRate),
        coefficient (kSpeechHighPassSeconds, sampleRate),
        coefficient (kEnvelopeFallSeconds, sampleRate),
        coefficient (kHoldDecaySeconds, sampleRate),
        coefficient (kSpeechLevelSeconds, sampleRate),
        coefficient (kThresholdSeconds, sampleRate),
        millisecondsCoefficient (eff.expAttackMs, kMinGainTimeMs, sampleRate),
        millisecondsCoefficient (eff.expReleaseMs, kMinGainTimeMs, sampleRate),
        automatic,
    };

    const float lowestDb = expander.processSamples (buffer.getArrayOfWritePointers(), numChannels, numSamples, settings);
    expander.forgetNonFinite (thresholdDb);
    // The chosen mode is recorded, not the one run, so a fade-out counts as off for the restart
    // check.
    expander.expLastMode = chosenMode;

    expGainDb.store (lowestDb * expander.share.applied(), std::memory_order_relaxed);
    // The tracked threshold is shown only while AUTO is the chosen mode.
    expThrInUseDb.store (chosenMode == kModeAuto ? expander.expAutoThrDb : thresholdDb, std::memory_order_relaxed);
}
