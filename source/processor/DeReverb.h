#pragma once

#include <cstdint>

// De-reverberation: one gain per bin, computed inside the noise reduction's
// frames from a short history of mean bin powers.
struct DeReverbState
{
    static constexpr int kNumBins = 513;
    static constexpr int kHistoryFrames = 17;

    float drHistory[kHistoryFrames][kNumBins] = {};
    std::int32_t drHistPos = 0;
    float drGain[kNumBins] = {};
    float drLate[kNumBins] = {};
    float drBand[kNumBins] = {};
    float drBandReady = -1.0f;

    void reset();
};
