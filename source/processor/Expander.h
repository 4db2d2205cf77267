#pragma once

#include "Filters.h"
#include "Glide.h"

// The expander's settings for one block: smoothing coefficients and the static
// curve's shape. The threshold is the user's in EXP mode; in AUTO mode the
// speech tracker replaces it sample by sample.
struct ExpanderSettings
{
    float detectorCoefficient;
    float speechHighPassCoefficient;
    float envelopeFallCoefficient;
    float holdDecayCoefficient;
    float speechLevelCoefficient;
    float thresholdCoefficient;
    float openCoefficient;
    float closeCoefficient;
    double thresholdDb;
    ExpanderCurve curve;
    bool automatic;
};

// Downward expander with an automatic threshold that follows the speech level.
struct ExpanderState
{
    double expMeanSquare[2] = {};
    float expGainStateDb = 0.0f;
    float expSpeechLp = 0.0f;
    float expSpeechEnv = 0.0f;
    float expSpeechHoldDb = 0.0f;
    float expSpeechLevelDb = 0.0f;
    float expAutoThrDb = 0.0f;
    int expLastMode = -1;

    // How much of the expander's gain is applied: 1 while it is on. Switched
    // off, the stage goes on in its last mode while this glides to 0, so the
    // gain returns to unity without a step, and it glides back to 1 when the
    // expander is switched on again. Off from preparation until the first block
    // has set the target, which that block takes at once.
    Glide<float> share;
    bool glidesOnChange = false;
    // The mode it last ran in while switched on, in which it goes on while its
    // gain glides out.
    int expOnMode = -1;

    // The automatic threshold starts at the user's threshold, the speech level
    // tracker 12 dB above it.
    void reset (float thresholdDb);

    // Starts the automatic threshold and the speech levels afresh from the
    // user's threshold; the envelope keeps what it has heard.
    void restartTracker (float thresholdDb);

    // Runs the block in place on the first one or two channels, the gain
    // applied by the share. Returns the lowest gain state of the block in dB
    // (0 at most).
    float processSamples (float* const* channels, int numChannels, int numSamples, const ExpanderSettings& settings);

    // One sample of the speech tracker's envelope on the mono signal; returns
    // the envelope, floored so that its level is a number.
    float followSpeech (float mono, const ExpanderSettings& settings);

    // One sample of the speech tracker from the envelope's level; returns the
    // new automatic threshold.
    float trackThreshold (float envelopeDb, const ExpanderSettings& settings);

    // An infinite or NaN sample would stay in the detectors for good, closing
    // the expander and stopping the tracker; such state starts afresh.
    void forgetNonFinite (float thresholdDb);
};
