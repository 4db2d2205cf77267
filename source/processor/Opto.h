#pragma once

#include "Filters.h"

#include <array>
#include <vector>

// The opto compressor's settings for one block.
struct OptoSettings
{
    float attackCoefficient;
    float fastReleaseCoefficient;
    float slowReleaseCoefficient;
    float rmsCoefficient;
    float heatUpCoefficient;
    float coolDownCoefficient;
    CompressorCurve curve;
    float link;
    float thermalDepth;
    float inverseProgramSpanDb;
    float mix;
    float makeupGain;
    float saturation;
    float saturationDrive;
    bool detectInput;
};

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

    // Runs the block in place on the first one or two channels; the drive ramps
    // from lastOptoDriveGain toward driveGain. Returns the deepest gain state in dB.
    float processSamples (float* const* channels, int numChannels, int numSamples, float driveGain,
                          const OptoSettings& settings);
};
