#pragma once

#include "Filters.h"
#include "SplitStage.h"

// Dynamic low-frequency (boom) cut. Its band split and the detector's low-pass
// design live in the processor as antiBoomSplit and antiBoomDetectLp, built by
// buildAntiBoom.
struct AntiBoomState
{
    // The detector's low-pass on the mono sum: the design copied from
    // antiBoomDetectLp, and its state in the first channel.
    StereoBiquad detectorLowPass;
    float antiBoomBandEnv = 0.0f;
    float antiBoomFullEnv = 0.0f;
    float antiBoomAvgDb = -60.0f;
    float antiBoomCutDb = 0.0f;
    // Resting, the detector listens a stretch of samples at a time: the
    // loudest band and input samples of the stretch under way, and how many
    // samples of it have passed.
    float restStretchBand = 0.0f;
    float restStretchPeak = 0.0f;
    int restStretchFill = 0;
    // The largest cut: a new depth glides in, since the cut's attack would
    // follow a step within a millisecond.
    Glide<float> depthDb;
    SplitFade fade { kLowSplitWay };

    void reset();
};
