#pragma once

#include "Filters.h"

#include <cmath>
#include <cstdint>

// The short-time Fourier frame the spectral stages share: 1024 points with a
// hop of 256 (75 % overlap). A spectrum is 1024 interleaved complex values
// (real, imaginary) of which bins 0..512 carry the signal: every transform
// engine reads only that half when it transforms back.
struct SpectralFrame
{
    static constexpr int kFftOrder = 10;
    static constexpr int kFrameSize = 1 << kFftOrder;
    static constexpr int kHopSize = kFrameSize / 4;
    static constexpr int kNumBins = kFrameSize / 2 + 1;
    static constexpr int kSpectrumSize = 2 * kFrameSize;
    static constexpr int kHalfSpectrumSize = 2 * kNumBins;

    // The largest level or power a tracker takes in: far above any audio, far
    // below float overflow, so even a spectrum that overflowed (or a NaN, which
    // fails the comparison) leaves every tracker finite.
    static constexpr float kTrackerLimit = 1.0e30f;
    // The smallest power a ratio divides by.
    static constexpr float kMinPower = 1.0e-12f;

    static float limitTracked (float value)
    {
        return fastmath::select (value < kTrackerLimit, value, kTrackerLimit);
    }

    static float binPower (const float* spectrum, int bin)
    {
        const float re = spectrum[2 * bin];
        const float im = spectrum[2 * bin + 1];
        return limitTracked (re * re + im * im);
    }

    // Centre frequency of a bin.
    static float binHz (int bin, double sampleRate)
    {
        return ((float) bin * (float) sampleRate) * (1.0f / (float) kFrameSize);
    }

    // 0 up to lo, 1 from hi on, a raised-cosine edge in between.
    static float raisedCosineRise (float hz, float lo, float hi);
};

// De-reverberation: one gain per bin, computed inside the noise reduction's
// frames from a short history of mean bin powers and shared by all channels.
struct DeReverbState : SpectralFrame
{
    static constexpr int kHistoryFrames = 17;

    // Mean bin power of the last frames, one row per frame; drHistPos is the
    // row the next frame writes.
    float drHistory[kHistoryFrames][kNumBins] = {};
    std::int32_t drHistPos = 0;
    // The gain of each bin, and the smoothing state of the next frame.
    float drGain[kNumBins] = {};
    // Smoothed late-reverberation power per bin.
    float drLate[kNumBins] = {};
    // Where the gains act: 0 outside the voice band, 1 inside it; rebuilt for
    // the sample rate by the first frame after a reset (drBandReady negative).
    float drBand[kNumBins] = {};
    float drBandReady = -1.0f;
    // The bins from drBandFirst up to drBandEnd (exclusive) hold every bin
    // whose band weight is above 0; outside them the gains stay exactly 1.
    int drBandFirst = 0;
    int drBandEnd = 0;
    double drSampleRate = 0.0;
    // Fraction of power a reverberation keeps over the estimate's lag.
    float drDecay = 0.0f;

    // Clears the history and the estimate and takes the sample rate.
    void reset (double sampleRate);

    // Fills drGain from the frame's spectra of numChannels channels (1 or 2);
    // at a depth of 0 or below every gain is 1, only the history moves, and the
    // result is false.
    bool computeGain (const float (*spectra)[kSpectrumSize], int numChannels, float depth);

private:
    void buildBand();
};
