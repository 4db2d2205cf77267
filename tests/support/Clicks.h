#pragma once

// Measures clicks: a transition is click-free when the largest sample-to-sample
// step around it stays within a small multiple of the largest step the same
// output takes while nothing changes.
#include "processor/VocalChannel.h"

#include "bench/Signals.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace clicks
{
using Buffer = juce::AudioBuffer<float>;

// A transition whose largest step stays below this many times the steady one
// is not heard as a click.
constexpr float kMostStepRatio = 3.0f;

// The largest |x[i] - x[i - 1]| over i in [start + 1, end) of every channel.
inline float largestStep (const Buffer& buffer, int start, int end)
{
    float largest = 0.0f;
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
    {
        const float* x = buffer.getReadPointer (ch);
        for (int i = std::max (start, 0) + 1; i < std::min (end, buffer.getNumSamples()); ++i)
            largest = std::max (largest, std::abs (x[i] - x[i - 1]));
    }
    return largest;
}

// The largest step of [changeStart, changeEnd) against the larger of the
// largest steps of the steady stretches [0, changeStart - settle) and
// [changeEnd + settle, end of the buffer).
inline float stepRatio (const Buffer& output, int changeStart, int changeEnd, int settle)
{
    const float steady = std::max (largestStep (output, 0, changeStart - settle),
                                   largestStep (output, changeEnd + settle, output.getNumSamples()));
    return largestStep (output, changeStart, changeEnd) / std::max (steady, 1.0e-12f);
}

// The largest step of [start, end) against the largest step any of the
// references takes over the same stretch: for a switch between two signals,
// the step the switch adds to what either of them does there.
inline float stepRatioAgainst (const Buffer& output, std::initializer_list<const Buffer*> references, int start, int end)
{
    float steady = 0.0f;
    for (const auto* reference : references)
        steady = std::max (steady, largestStep (*reference, start, end));
    return largestStep (output, start, end) / std::max (steady, 1.0e-12f);
}

// Test signals: a low sine, and the benchmark's voice-like signal (formant-shaped
// syllables with hisses and pauses, -20 dBFS RMS while speaking).
inline Buffer lowSine (double sampleRate, int numSamples)
{
    constexpr double kHz = 220.0;
    const float amplitude = std::pow (10.0f, -18.0f / 20.0f);
    Buffer buffer (2, numSamples);
    for (int i = 0; i < numSamples; ++i)
    {
        const auto value = amplitude * (float) std::sin (6.283185307179586 * kHz * i / sampleRate);
        buffer.setSample (0, i, value);
        buffer.setSample (1, i, value);
    }
    return buffer;
}

inline Buffer speech (double sampleRate, int numSamples)
{
    return bench::speech (sampleRate, numSamples);
}
} // namespace clicks
