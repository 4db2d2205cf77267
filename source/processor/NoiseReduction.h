#pragma once

#include "DeReverb.h"

#include <juce_dsp/juce_dsp.h>

#include <memory>

// Spectral noise reduction: a 1024-point STFT with a hop of 256 and weighted
// overlap-add; the de-reverberation computes its gains inside the same frames.
struct NoiseReductionState
{
    static constexpr int kFftOrder = 10;
    static constexpr int kFrameSize = 1 << kFftOrder;
    static constexpr int kHopSize = kFrameSize / 4;
    static constexpr int kNumBins = kFrameSize / 2 + 1;
    static constexpr float kInitialNoiseFloor = 1.0e9f;

    struct NrChannel
    {
        float inRing[kFrameSize] = {};
        float outClean[kFrameSize] = {};
        float outDr[kFrameSize] = {};
        std::int32_t pos = 0;
        std::int32_t hopCount = 0;
        float noiseFloor[kNumBins] = {};
        float gainSmooth[kNumBins] = {};
        float powerSmooth[kNumBins] = {};

        void reset();
    };

    std::unique_ptr<juce::dsp::FFT> nrFft;
    float nrWindow[kFrameSize] = {};
    float nrWolaNorm = 0.0f;
    NrChannel nrChannels[2];
    float nrSpectrum[2][2 * kFrameSize] = {};
    float drBuf[2 * kFrameSize] = {};
    float nrCleanBuf[2 * kFrameSize] = {};
    float nrGain[kNumBins] = {};
    float nrBandWeight[kNumBins] = {};
    float nrBandLoBuiltHz = -1.0f;

    float nrFloorGain = 0.0f;
    float nrOffsetGain = 0.0f;
    float nrOverSub = 0.0f;
    float nrSmooth = 0.0f;
    float nrTrackCoef = 0.0f;
    float nrRiseCoef = 0.0f;

    float nrRiderAmount = 0.0f;
    float riderSensRatio = 0.0f;
    float riderFastAttack = 0.0f;
    float riderFastRelease = 0.0f;
    float riderSlowAttack = 0.0f;
    float riderSlowRelease = 0.0f;
    float riderAttack = 0.0f;
    float riderRelease = 0.0f;
    float riderFastEnv = 0.0f;
    float riderSlowEnv = 0.0f;
    float riderState = 0.0f;

    DeReverbState deReverb;
};
