#pragma once

// Measures holes and swells: a transition between two settings keeps the level
// when every window of its output stays between what runs held at either
// setting give over the same window. A click measure misses a hole that opens
// slowly: a tone fading to nothing and back has no large step.
#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace levels
{
using Buffer = juce::AudioBuffer<float>;

// A window of whole periods of a tone, at least 10 ms long.
inline int windowFor (double toneHz, double sampleRate)
{
    constexpr double kShortestSeconds = 0.01;
    const double periods = std::ceil (kShortestSeconds * toneHz);
    return std::max (1, (int) std::lround (periods * sampleRate / toneHz));
}

// The RMS of [start, start + length) over every channel.
inline double windowRms (const Buffer& buffer, int start, int length)
{
    double sum = 0.0;
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
    {
        const float* x = buffer.getReadPointer (ch);
        for (int i = start; i < start + length; ++i)
            sum += (double) x[i] * (double) x[i];
    }
    return std::sqrt (sum / (double) std::max (1, length * buffer.getNumChannels()));
}

// How far a run strays outside its held references, in dB: `dipDb` is how far
// its quietest window falls below the quietest reference over the same window,
// `swellDb` how far its loudest rises above the loudest reference (0 when it
// stays inside).
struct Excursion
{
    double dipDb = 0.0;
    double swellDb = 0.0;
    // Where the quietest and the loudest window start (-1 when inside).
    int dipAt = -1;
    int swellAt = -1;
};

// Windows of `window` samples stepped by a quarter window, starting at every
// step from `start` while they end before `end`. With `rangeDb`, a window counts
// only where its references come within rangeDb of the loudest reference window
// over the stretch: a signal that stops and starts, as speech does, is judged
// where it is heard, not in its pauses.
inline Excursion excursion (const Buffer& run, const std::vector<const Buffer*>& held, int start, int end, int window,
                            double rangeDb = HUGE_VAL)
{
    constexpr double kSilence = 1.0e-9;
    const int hop = std::max (1, window / 4);
    const int first = std::max (0, start), last = std::min (end, run.getNumSamples());

    double heard = kSilence;
    if (std::isfinite (rangeDb))
    {
        double loudestWindow = 0.0;
        for (int at = first; at + window <= last; at += hop)
            for (const auto* reference : held)
                loudestWindow = std::max (loudestWindow, windowRms (*reference, at, window));
        heard = std::max (kSilence, loudestWindow * std::pow (10.0, -rangeDb / 20.0));
    }

    Excursion worst;
    for (int at = first; at + window <= last; at += hop)
    {
        double quietest = HUGE_VAL, loudest = 0.0;
        for (const auto* reference : held)
        {
            const double rms = windowRms (*reference, at, window);
            quietest = std::min (quietest, rms);
            loudest = std::max (loudest, rms);
        }

        const double level = windowRms (run, at, window);
        if (quietest > heard)
        {
            const double dipDb = 20.0 * std::log10 (quietest / std::max (level, kSilence));
            if (dipDb > worst.dipDb)
            {
                worst.dipDb = dipDb;
                worst.dipAt = at;
            }
        }
        if (loudest > heard)
        {
            const double swellDb = 20.0 * std::log10 (level / loudest);
            if (swellDb > worst.swellDb)
            {
                worst.swellDb = swellDb;
                worst.swellAt = at;
            }
        }
    }
    return worst;
}
} // namespace levels
