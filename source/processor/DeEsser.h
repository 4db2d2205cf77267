#pragma once

// Split-band de-esser. Its 5.5 kHz band split lives in the processor as
// deEssSplit, built by buildDeEsser.
struct DeEsserState
{
    float deEssAgcAmount = 0.0f;
    bool deEssActive = false;
    float deEssRamp = 0.0f;
    float deEssCutDb = 0.0f;
    float deEssFullEnv[2] = {};
    float deEssHighEnv[2] = {};

    void reset();

    // Envelopes and cut back to zero for a fresh start; the coupling keeps
    // moving whatever the stage does, and the wet amount and the on flag are
    // left to the life cycle.
    void restartDetectors();
};
