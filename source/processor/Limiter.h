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

    void reset (double sampleRate);
};
