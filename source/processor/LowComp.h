#pragma once

// Low-band compressor below 130 Hz. Its band split lives in the processor as
// lowCompSplit, built by buildLowComp.
struct LowCompState
{
    float lowCompEnv[2] = {};
    float lowCompRamp = 0.0f;
    bool lowCompActive = false;

    void reset();
};
