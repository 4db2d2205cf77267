#pragma once

// Dynamic low-frequency (boom) cut. Its band split lives in the processor as
// antiBoomSplit and antiBoomDetectLp, built by buildAntiBoom.
struct AntiBoomState
{
    float antiBoomBandEnv = 0.0f;
    float antiBoomFullEnv = 0.0f;
    float antiBoomAvgDb = -60.0f;
    float antiBoomCutDb = 0.0f;
    float antiBoomRamp = 0.0f;
    bool antiBoomActive = false;

    void reset();

    // Envelopes, learned average and cut back to their starting values; the
    // wet amount and the on flag are left to the life cycle.
    void restartDetectors();
};
