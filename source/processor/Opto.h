#pragma once

#include <array>
#include <vector>

// Opto-style compressor with a thermal memory; its audio runs through a short
// delay so the detector sees each peak before it is heard.
struct OptoState
{
    float lastOptoDriveGain = 1.0f;
    int optoLookaheadSamples = 0;
    int optoDelayPos = 0;
    std::array<std::vector<float>, 2> optoDelayRing;
    double optoMeanSquare[2] = {};
    float optoGainStateDb[2] = {};
    float optoHeat[2] = {};
};
