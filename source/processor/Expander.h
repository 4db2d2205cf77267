#pragma once

// Downward expander with an automatic threshold that follows the speech level.
struct ExpanderState
{
    double expMeanSquare[2] = {};
    float expGainStateDb = 0.0f;
    float expSpeechLp = 0.0f;
    float expSpeechEnv = 0.0f;
    float expSpeechHoldDb = 0.0f;
    float expSpeechLevelDb = 0.0f;
    float expAutoThrDb = 0.0f;
    int expLastMode = -1;

    // The automatic threshold starts at the user's threshold, the speech level
    // tracker 12 dB above it.
    void reset (float thresholdDb);
};
