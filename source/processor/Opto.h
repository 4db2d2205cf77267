#pragma once

#include "CompressorShape.h"
#include "GainFollow.h"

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
    float link;
    float thermalDepth;
    float inverseProgramSpanDb;
    bool detectInput;
};

// Opto-style compressor with a thermal memory; its audio runs through a short
// delay so the detector sees each peak before it is heard.
struct OptoState
{
    float lastOptoDriveGain = 1.0f;
    // The drive the detectors' mean squares were last taken at.
    float optoDetectorDrive = 1.0f;
    int optoLookaheadSamples = 0;
    int optoDelayPos = 0;
    std::array<std::vector<float>, 2> optoDelayRing;
    double optoMeanSquare[2] = {};
    float optoGainStateDb[2] = {};
    float optoHeat[2] = {};

    // The mix (0..1) and the makeup gain scale the signal at once, so a step in
    // either clicks: they glide to a new value. So does the drive's target, which
    // each block ramps toward from where the last one ended. So does the
    // saturation, which reshapes the wet signal at once. So do the curve's
    // threshold, ratio and knee: the attack is fast enough to follow a step in
    // any of them within a millisecond, which clicks; while they move, the curve
    // takes them sample by sample, as a curve that steps each chunk zips. While
    // the curve or the drive moves, the gain state follows it (followSettings),
    // where the release alone would lag behind.
    Glide<float> mix;
    Glide<float> makeupGain;
    Glide<float> driveGain;
    Glide<float> saturation;
    Glide<CompressorShape> curve;
    // Off from preparation until the first block has set the targets, which
    // that block takes at once.
    bool glidesOnChange = false;

    // Sets the mix's, the makeup's, the drive's, the saturation's and the
    // curve's targets.
    void setTargets (float mixShare, float makeup, float drive, float saturationAmount, const CompressorShape& shape,
                     double sampleRate);

    // Runs the block in place on the first one or two channels; the drive ramps
    // from lastOptoDriveGain toward where its glide stands at the block's end.
    // Returns the deepest gain state in dB.
    float processSamples (float* const* channels, int numChannels, int numSamples, const OptoSettings& settings);
};
