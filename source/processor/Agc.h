#pragma once

// Slow automatic gain control with a fixed makeup after it.
struct AgcState
{
    double agcMeanSquare = 0.0;
    float agcCurrentDb = 0.0f;
    float agcMakeupCurrentDb = 0.0f;

    void reset (float makeupDb);
};
