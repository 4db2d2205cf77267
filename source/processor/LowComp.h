#pragma once

#include "GainGlide.h"
#include "SplitStage.h"

// Low-band compressor below 130 Hz. Its band split lives in the processor as
// lowCompSplit, built by buildLowComp.
struct LowCompState
{
    float lowCompEnv[2] = {};
    // The makeup scales the low band at once, so a new one glides in; the mix
    // is the fade's wet amount.
    GainGlide makeup;
    SplitFade fade { kLowSplitWay };

    void reset();
};
