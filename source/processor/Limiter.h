#pragma once

#include "MaxWindow.h"

#include <array>
#include <vector>

// Look-ahead brickwall limiter at a fixed -3 dBFS ceiling, linked over the
// first two channels.
struct LimiterState
{
    int limLookaheadSamples = 0;
    float limCeilingLin = 0.0f;
    float limReleaseCoef = 0.0f;
    float limGainState = 1.0f;
    double limAverageSum = 0.0;
    int limAveragePos = 0;
    // Smallest required gain of the last L + 1 samples, kept as the largest of
    // their negations: each sample's own requirement stays in force until that
    // sample leaves the delay.
    MaxWindow limRequiredMin;
    std::vector<float> limAverageRing;
    std::array<std::vector<float>, 2> limDelayRing;
    // Samples in a row whose smoothed gain was exactly 1, counted up to the
    // look-ahead: from there on the average ring holds only ones.
    int limUnityRun = 0;

    void reset (double sampleRate);

    // No required gain below 1 in force, the smoothed gain at 1 and the average
    // ring all ones: a block that requires no reduction leaves every one of them
    // as it is, and the limiter is a delay with a fixed gain.
    bool atRest() const noexcept;

    // The block sample by sample: required gain, its minimum over the look-ahead,
    // smoothing, averaging and the delay. Returns the smallest gain applied.
    float limitSamples (float* const* channels, int numChannels, int numSamples, bool enabled) noexcept;

    // The block through the delay at rest: each sample the delayed one times the
    // averaged gain. Returns the smallest gain applied.
    float delayAtRest (float* const* channels, int numChannels, int numSamples) noexcept;

    // The averaged gain, and at the end of the average ring its exact sum in
    // place of the running one.
    float averagedGain() const noexcept;
    void advanceAveragePosition() noexcept;
    double exactAverageSum() const noexcept;
};
