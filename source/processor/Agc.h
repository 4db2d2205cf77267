#pragma once

// The automatic gain control's settings for one block.
struct AgcSettings
{
    float detectorCoefficient;
    float relaxCoefficient;
    double riseCoefficient;
    double fallCoefficient;
    double targetDb;
    double spanUpDb;
    double spanDownDb;
    double floorDb;
    float makeupDb;
    bool enabled;
};

// Slow automatic gain control with a fixed makeup after it.
struct AgcState
{
    double agcMeanSquare = 0.0;
    // The leveller gain, dB; the de-esser reads it after this stage's block. Its
    // time constants are seconds long, and a float one-pole that slow stalls
    // short of its target: a 3 s rise to 4.746 dB ends 0.06 dB below it at
    // 48 kHz, a 20 s one 0.75 dB below it at 96 kHz. Hence a double.
    double agcCurrentDb = 0.0;
    float agcMakeupCurrentDb = 0.0f;

    void reset (float makeupDb);

    // Runs the block in place on the first one or two channels. Returns the
    // deepest cut of the block in positive dB (0 when it only boosted).
    float processSamples (float* const* channels, int numChannels, int numSamples, const AgcSettings& settings);

    // An infinite or NaN sample would stay in the detector for good.
    void forgetNonFinite();
};
