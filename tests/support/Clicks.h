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

// The largest sample-to-sample step of [start, end) as a share of the signal's
// local level: each step |x[i] - x[i - 1]| divided by the largest magnitude
// within `reach` samples either side of it, over every channel. A sine reads
// the same at any level; a level that merely moves reads about the same; a
// step that is large for the signal around it reads far above. A step within
// `reach` of the buffer's end has no whole neighbourhood to be judged against
// (a low sine's truncated one can miss its peak), so it is not taken.
inline float largestRelativeStep (const Buffer& buffer, int start, int end, int reach)
{
    constexpr float kSilence = 1.0e-9f;
    float largest = 0.0f;
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
    {
        const float* x = buffer.getReadPointer (ch);
        const int n = buffer.getNumSamples();
        for (int i = std::max (start, 0) + 1; i < std::min (end, n - reach); ++i)
        {
            float local = 0.0f;
            for (int j = std::max (0, i - reach); j <= std::min (n - 1, i + reach); ++j)
                local = std::max (local, std::abs (x[j]));
            if (local > kSilence)
                largest = std::max (largest, std::abs (x[i] - x[i - 1]) / local);
        }
    }
    return largest;
}

// A change made at changeAt, measured on the relative step from there over
// `through` samples (the chain's latency and the time its stages take to answer)
// against the larger of what the same run did over `before` samples before the
// change and what a run held at the new settings does over the same stretch.
// The step into sample changeAt counts: a setting that switches at once
// switches there.
inline float relativeStepRatio (const Buffer& changed, const Buffer& heldNew, int changeAt, int before, int through,
                                int reach)
{
    const float around = largestRelativeStep (changed, changeAt - 1, changeAt + through, reach);
    const float steady = std::max (largestRelativeStep (changed, changeAt - before, changeAt, reach),
                                   largestRelativeStep (heldNew, changeAt, changeAt + through, reach));
    return around / std::max (steady, 1.0e-12f);
}

// Test signals: a low sine (220 Hz unless told), and the benchmark's voice-like
// signal (formant-shaped syllables with hisses and pauses, -20 dBFS RMS while
// speaking).
inline Buffer lowSine (double sampleRate, int numSamples, double hz = 220.0)
{
    const float amplitude = std::pow (10.0f, -18.0f / 20.0f);
    Buffer buffer (2, numSamples);
    for (int i = 0; i < numSamples; ++i)
    {
        const auto value = amplitude * (float) std::sin (6.283185307179586 * hz * i / sampleRate);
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
