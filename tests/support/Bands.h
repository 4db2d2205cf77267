#pragma once

// Splits a voice into the three bands a listener hears apart: its chest (below
// 200 Hz), its body (200 Hz to 3 kHz) and its hiss (above 3 kHz). Each edge is
// a fourth-order Linkwitz-Riley filter, so runs split the same way compare band
// by band.
#include <juce_dsp/juce_dsp.h>

#include <array>

namespace bands
{
using Buffer = juce::AudioBuffer<float>;

constexpr double kEdgesHz[] = { 200.0, 3000.0 };
constexpr int kNumBands = 3;
constexpr const char* kNames[kNumBands] = { "below 200 Hz", "200 Hz to 3 kHz", "above 3 kHz" };

namespace detail
{
using Coefficients = juce::dsp::IIR::Coefficients<float>;

// Two Butterworth sections in a row: a Linkwitz-Riley edge.
inline void filter (Buffer& buffer, const Coefficients::Ptr& coefficients)
{
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
    {
        juce::dsp::IIR::Filter<float> sections[2] = { { coefficients }, { coefficients } };
        float* x = buffer.getWritePointer (ch);
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            x[i] = sections[1].processSample (sections[0].processSample (x[i]));
    }
}
} // namespace detail

// The signal's three bands, lowest first.
inline std::array<Buffer, kNumBands> split (const Buffer& signal, double sampleRate)
{
    std::array<Buffer, kNumBands> out { signal, signal, signal };
    detail::filter (out[0], detail::Coefficients::makeLowPass (sampleRate, kEdgesHz[0]));
    detail::filter (out[1], detail::Coefficients::makeHighPass (sampleRate, kEdgesHz[0]));
    detail::filter (out[1], detail::Coefficients::makeLowPass (sampleRate, kEdgesHz[1]));
    detail::filter (out[2], detail::Coefficients::makeHighPass (sampleRate, kEdgesHz[1]));
    return out;
}
} // namespace bands
