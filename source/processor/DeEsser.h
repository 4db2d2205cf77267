#pragma once

#include "SplitStage.h"

// Split-band de-esser. Its 5.5 kHz band split lives in the processor as
// deEssSplit, built by buildDeEsser.
struct DeEsserState
{
    // The strength the automatic gain control's cut adds, smoothed block by
    // block.
    float deEssAgcAmount = 0.0f;
    // The strength sets the slope, the largest cut and the trigger distance,
    // whose steps the cut's attack would follow within a millisecond: the
    // coupling moves across each block to where the smoothing has it at the
    // block's end, and a strength set for the stage glides in.
    Glide<float> appliedAgcAmount;
    Glide<float> setAmount;
    SplitFade fade { kDeEsserWay };
    float deEssCutDb = 0.0f;
    float deEssFullEnv[2] = {};
    float deEssHighEnv[2] = {};
    // The end of the last block, from which a split woken at its far point
    // takes its state after a long rest.
    BandSplit::Recent recentInput;
    // How long the split still runs on at its far point while the stage rests.
    int farRestLeft = 0;

    void reset();

    // Envelopes and cut back to zero for a fresh start; the coupling keeps
    // moving whatever the stage does, and the strength and the fade are left
    // to the life cycle.
    void restartDetectors();
};
