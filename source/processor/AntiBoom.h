#pragma once

#include "Filters.h"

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
    float antiBoomRamp = 0.0f;
    bool antiBoomActive = false;

    void reset();

    // Low-pass state, envelopes, learned average and cut back to their starting
    // values; the wet amount and the on flag are left to the life cycle.
    void restartDetectors();
};
