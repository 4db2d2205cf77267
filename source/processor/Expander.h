#pragma once

#include "Filters.h"
#include "GainFollow.h"
#include "Glide.h"

// The static curve's shape: the ratio, the knee, the range and the user's
// threshold, which AUTO mode's speech tracker replaces sample by sample. A step
// in any of them moves the curve's gain at once, which the fast attack follows
// within a fraction of a millisecond: a click. They glide together, and the
// gain state follows their glide (followSettings) where the release would lag.
struct ExpanderShape
{
    float ratio;
    float kneeDb;
    float rangeDb;
    float thresholdDb;

    ExpanderCurve curve() const noexcept { return { ratio, kneeDb, rangeDb }; }

    bool operator== (const ExpanderShape& other) const noexcept
    {
        return ratio == other.ratio && kneeDb == other.kneeDb && rangeDb == other.rangeDb
               && thresholdDb == other.thresholdDb;
    }
};

// Every setting of the shape moves in equal steps from one end to the other.
ExpanderShape interpolate (const ExpanderShape& from, const ExpanderShape& to, double t) noexcept;

inline bool canGlide (const ExpanderShape&) noexcept
{
    return true;
}

// The expander's smoothing coefficients for one block, and whether AUTO mode
// tracks the threshold.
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

    // The curve's shape in use, taken sample by sample while it glides to a new
    // one. Nothing of it is heard while the stage is off, so there it takes a
    // new shape at once.
    Glide<ExpanderShape> shape;

    // How much of the expander's gain is applied: 1 while it is on. Switched
    // off, the stage goes on in its last mode while this glides to 0, so the
    // gain returns to unity without a step, and it glides back to 1 when the
    // expander is switched on again. Both glides are off from preparation until
    // the first block has set their targets, which that block takes at once.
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

    // Runs the block in place on the first one or two channels with the curve's
    // shape where its glide stands, the gain applied by the share. Returns the
    // lowest gain state of the block in dB (0 at most).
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
