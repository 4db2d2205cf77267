#pragma once

#include "DeReverb.h"
#include "RealFft.h"

#include <memory>

// Spectral noise reduction: a 1024-point STFT with a hop of 256, periodic Hann
// analysis and synthesis windows and weighted overlap-add. Each frame yields two
// resyntheses per channel, de-reverberated only and de-reverberated plus
// noise-reduced; the output blends them by a wet fraction that a voice rider
// lowers while a voice is present. The stage delays its channels by one frame.
struct NoiseReductionState : SpectralFrame
{
    static constexpr float kInitialNoiseFloor = 1.0e9f;

    struct NrChannel
    {
        // The last kFrameSize input samples; the slot at pos holds the oldest.
        float inRing[kFrameSize] = {};
        // Overlap-add accumulators of the two resyntheses, read at pos.
        float outClean[kFrameSize] = {};
        float outDr[kFrameSize] = {};
        float noiseFloor[kNumBins] = {};
        float gainSmooth[kNumBins] = {};
        float powerSmooth[kNumBins] = {};

        void reset();
    };

    std::unique_ptr<RealFft> nrFft;
    float nrWindow[kFrameSize] = {};
    float nrWolaNorm = 0.0f;
    NrChannel nrChannels[2];
    // One position for the three rings of both channels, counted from the
    // preparation: a frame runs whenever it reaches a multiple of the hop.
    std::int32_t pos = 0;
    float nrSpectrum[2][kSpectrumSize] = {};
    float drBuf[kSpectrumSize] = {};
    float nrCleanBuf[kSpectrumSize] = {};
    float nrGain[kNumBins] = {};
    float nrBandWeight[kNumBins] = {};
    float nrBandLoBuiltHz = -1.0f;
    // The rider's input level and the wet fraction of each sample up to the next frame.
    float riderLevel[kHopSize] = {};
    float wetFraction[kHopSize] = {};
    // A frame whose de-reverberation gains are all 1 skips that resynthesis,
    // which would only give back its windowed input: bit m is set when the
    // frame m hops back skipped it. The output adds the delayed input times
    // neutralShare, per slot of the stretch the summed squared windows of the
    // skipped frames that cover it (exactly 1 when all of them did).
    std::uint32_t neutralFrames = 0;
    float neutralShare[kHopSize] = {};

    // Settings of the current block.
    float nrFloorGain = 0.0f;
    float nrOffsetGain = 0.0f;
    float nrOverSub = 0.0f;
    float nrSmooth = 0.0f;
    float nrTrackCoef = 0.0f;
    float nrRiseCoef = 0.0f;
    float nrMix = 0.0f;

    float nrRiderAmount = 0.0f;
    float riderSensRatio = 0.0f;
    float riderFastAttack = 0.0f;
    float riderFastRelease = 0.0f;
    float riderSlowAttack = 0.0f;
    float riderSlowRelease = 0.0f;
    float riderAttack = 0.0f;
    float riderRelease = 0.0f;
    // What the parameter-driven settings were last worked out for; -1 forces
    // a rebuild.
    GainFromDb floorGainFromDb;
    GainFromDb offsetGainFromDb;
    GainFromDb sensRatioFromDb;
    float nrTrackBuiltMs = -1.0f;
    float riderAttackBuiltMs = -1.0f;
    float riderReleaseBuiltMs = -1.0f;

    float riderFastEnv = 0.0f;
    float riderSlowEnv = 0.0f;
    float riderState = 0.0f;

    DeReverbState deReverb;

    // Builds the transform (first call only), the window and its overlap-add
    // normalisation, and clears every ring and tracker.
    void prepare (double sampleRate);

    // Rebuilds the band weights when the band edge has moved.
    void updateBandWeights (float bandLoHz, double sampleRate);

    // Works out the noise floor's tracking factor and the rider's attack and
    // release weights again when one of their times has moved.
    void updateTimes (float trackMs, float riderAttackMs, float riderReleaseMs, double sampleRate);

    // Runs numSamples samples of the first numChannels (1 or 2) channels in
    // place, with a frame at every hop; drAmount is the de-reverberation depth.
    void processSamples (float* const* channels, int numChannels, int numSamples, float drAmount);

private:
    // Advances the rider over the next n samples and fills wetFraction.
    void ride (int numChannels, int n);
    void processFrame (int numChannels, float drAmount);
    void noteNeutralFrame (bool neutral);
    void cleanChannel (int channel);
    void windowFrame (const float* ring, float* frame) const;
    void overlapAdd (float* accumulator, const float* frame) const;
};
