#pragma once

// The benchmark's input signals: stereo, reproducible, a whole number of blocks long.
#include <juce_audio_basics/juce_audio_basics.h>

namespace bench
{
enum class Signal
{
    noise,
    speech
};

const char* signalName (Signal signal);

// Independent uniform noise on each channel, peaking at -12 dBFS.
juce::AudioBuffer<float> noise (int length);

// A voice-like signal: syllables of a buzzy voiced sound shaped by three
// formants, some opening with a hiss, grouped into phrases with pauses that
// hold only a faint room noise. Active speech sits at -20 dBFS RMS; both
// channels carry the same voice over independent room noise.
juce::AudioBuffer<float> speech (double sampleRate, int length);

// The source a benchmark feeds round and round, rounded up to whole blocks:
// one second of noise, or four seconds of speech so that several phrases and
// their pauses go by.
juce::AudioBuffer<float> makeSignal (Signal signal, double sampleRate, int blockSize);
} // namespace bench
