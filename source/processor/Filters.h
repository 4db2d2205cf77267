#pragma once

#include <juce_dsp/juce_dsp.h>

#include <array>
#include <cmath>

// Building blocks shared by the DSP stages: filter plumbing and the decibel and
// smoothing rules every stage uses.

using IirFilter = juce::dsp::IIR::Filter<float>;
using IirCoefficients = juce::dsp::IIR::Coefficients<float>;

constexpr double kButterworthQ = 0.70710677;

// Every design frequency stays below Nyquist: a cookbook band at or above it is
// unstable. At 44.1 kHz and above no design of this plug-in reaches the limit.
inline double clampDesignHz (double frequencyHz, double sampleRate)
{
    return std::fmin (frequencyHz, 0.49 * sampleRate);
}

// Writes a biquad (b0, b1, b2, a0, a1, a2) into the filter's existing coefficient
// object. The object's storage already holds room for a biquad, so this never
// allocates and is safe on the audio thread; the filter's state is kept.
inline void writeBiquad (IirFilter& filter, const std::array<float, 6>& coefficients)
{
    *filter.coefficients = coefficients;
}

// Fourth-order Linkwitz-Riley band split: two Butterworth sections in series per
// band and channel. All four sections of one band share one coefficient object.
struct BandSplit
{
    IirFilter lp[2][2];
    IirFilter hp[2][2];

    void build (double sampleRate, float crossoverHz);
    void reset();
};

// A gain in dB becomes linear; anything at or below -100 dB is silence.
inline float dbToGain (float db)
{
    return db > -100.0f ? std::pow (10.0f, 0.05f * db) : 0.0f;
}

// dbToGain for a gain that often holds still from one sample to the next (a
// gain resting at 0 dB or at a floor): the power is taken only on a change.
struct GainFromDb
{
    float db = 0.0f;
    float gain = 1.0f;

    float operator() (float newDb)
    {
        if (newDb != db)
        {
            db = newDb;
            gain = dbToGain (newDb);
        }
        return gain;
    }
};

// Published level of a magnitude in dBFS, floored at -100.
inline float levelDb (float magnitude)
{
    return magnitude > 1.0e-6f ? std::fmax (20.0f * std::log10 (magnitude), -100.0f) : -100.0f;
}

// One-pole smoothing coefficient for a time constant in seconds.
inline double onePoleCoefficient (double seconds, double sampleRate)
{
    return std::exp (-1.0 / (seconds * sampleRate));
}

// One-pole smoothing coefficient for a time in milliseconds, floored at the
// stage's own shortest time, in single precision for the per-sample loops.
inline float millisecondsCoefficient (float milliseconds, double minimumMs, double sampleRate)
{
    return (float) onePoleCoefficient (std::fmax ((double) milliseconds, minimumMs) * 0.001, sampleRate);
}

// Fraction of the remaining distance a block of n samples covers when gliding
// with the given time constant: the exponential is rounded to float first and
// taken from 1 in float, which fixes the glide's last bit.
inline float glideFactor (int numSamples, double seconds, double sampleRate)
{
    return 1.0f - (float) std::exp (-(double) numSamples / (seconds * sampleRate));
}
