#pragma once

// A prepared processor and the signals and measurements the chain tests share:
// feed a signal through processBlock block by block as a host would, then look
// at the output with the chain's latency taken out.
#include "processor/VocalChannel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace chain
{
using Buffer = juce::AudioBuffer<float>;

constexpr double kTwoPi = 6.283185307179586;

// Sets a parameter by its ID to a plain value: a choice by its index, a bool by 0 or 1.
inline void setParameter (juce::AudioProcessor& processor, const juce::String& id, float plainValue)
{
    for (auto* parameter : processor.getParameters())
    {
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter); ranged != nullptr && ranged->paramID == id)
        {
            ranged->setValueNotifyingHost (ranged->convertTo0to1 (plainValue));
            return;
        }
    }

    ADD_FAILURE() << "no parameter " << id;
}

//==============================================================================
// Signals: every channel carries the same signal unless a helper says otherwise.
inline Buffer silence (int numSamples, int numChannels = 2)
{
    Buffer buffer (numChannels, numSamples);
    buffer.clear();
    return buffer;
}

inline Buffer sine (double sampleRate, double hz, float amplitude, int numSamples, int numChannels = 2)
{
    Buffer buffer (numChannels, numSamples);
    for (int i = 0; i < numSamples; ++i)
    {
        const auto value = amplitude * (float) std::sin (kTwoPi * hz * i / sampleRate);
        for (int ch = 0; ch < numChannels; ++ch)
            buffer.setSample (ch, i, value);
    }
    return buffer;
}

// Independent uniform noise on each channel, reproducible from the seed.
inline Buffer noise (float amplitude, int numSamples, unsigned seed, int numChannels = 2)
{
    std::mt19937 generator (seed);
    std::uniform_real_distribution<float> uniform (-amplitude, amplitude);
    Buffer buffer (numChannels, numSamples);
    for (int ch = 0; ch < numChannels; ++ch)
        for (int i = 0; i < numSamples; ++i)
            buffer.setSample (ch, i, uniform (generator));
    return buffer;
}

// Tone bursts: `onSamples` of sine, then `offSamples` of silence, repeated.
inline Buffer burst (double sampleRate, double hz, float amplitude, int onSamples, int offSamples, int numSamples,
                     int numChannels = 2)
{
    Buffer buffer = sine (sampleRate, hz, amplitude, numSamples, numChannels);
    for (int i = 0; i < numSamples; ++i)
        if (i % (onSamples + offSamples) >= onSamples)
            for (int ch = 0; ch < numChannels; ++ch)
                buffer.setSample (ch, i, 0.0f);
    return buffer;
}

// A constant level that changes from `before` to `after` at sample `at`.
inline Buffer step (float before, float after, int at, int numSamples, int numChannels = 2)
{
    Buffer buffer (numChannels, numSamples);
    for (int ch = 0; ch < numChannels; ++ch)
        for (int i = 0; i < numSamples; ++i)
            buffer.setSample (ch, i, i < at ? before : after);
    return buffer;
}

// Samples [start, start + numSamples) of every channel, as a block of their own.
inline Buffer slice (const Buffer& source, int start, int numSamples)
{
    Buffer block (source.getNumChannels(), numSamples);
    for (int ch = 0; ch < source.getNumChannels(); ++ch)
        block.copyFrom (ch, 0, source, ch, start, numSamples);
    return block;
}

//==============================================================================
// Measurements over samples [start, end) of one channel.
inline float rms (const Buffer& buffer, int channel, int start, int end)
{
    return buffer.getRMSLevel (channel, start, end - start);
}

inline float peak (const Buffer& buffer, int channel, int start, int end)
{
    return buffer.getMagnitude (channel, start, end - start);
}

inline float rmsDb (const Buffer& buffer, int channel, int start, int end)
{
    return juce::Decibels::gainToDecibels (rms (buffer, channel, start, end), -200.0f);
}

//==============================================================================
// A processor prepared as the VST3 client prepares it, run in fixed-size blocks.
class Chain
{
public:
    explicit Chain (double sampleRate = 48000.0, int blockSize = 512)
        : rate (sampleRate), block (blockSize)
    {
        processor.setRateAndBufferSizeDetails (rate, block);
        processor.prepareToPlay (rate, block);
    }

    double sampleRate() const { return rate; }
    int blockSize() const { return block; }
    int latency() const { return processor.getLatencySamples(); }

    void set (const juce::String& id, float plainValue) { setParameter (processor, id, plainValue); }

    // Sets the bus layout as a host does before it activates the plug-in, then
    // prepares again.
    void setLayout (const juce::AudioChannelSet& input, const juce::AudioChannelSet& output)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (input);
        layout.outputBuses.add (output);
        EXPECT_TRUE (processor.setBusesLayout (layout));
        processor.prepareToPlay (rate, block);
    }

    // ADVANCED mode with every stage neutral: the chain is then the input
    // high-passed at 55 Hz and delayed by the latency, at unity gain. The
    // output gain cancels the automatic gain control's fixed makeup (4.7 dB)
    // and ADVANCED mode's +5 dB.
    void setNeutralAdvanced()
    {
        set ("ui_mode", 1.0f);
        set ("exp_mode", 2.0f);
        set ("agc_on", 0.0f);
        for (int band = 1; band <= VocalChannelProcessor::kNumUserEqBands; ++band)
            set ("cp_eq" + juce::String (band) + "Gain", 0.0f);
        set ("cp_bbGain", 0.0f);
        set ("cp_drive", 0.0f);
        set ("cp_ratio", 1.0f);
        set ("cp_satAmt", 0.0f);
        set ("cp_trim", 0.0f);
        set ("nr_reduct", 0.0f);
        set ("op_mix", 0.0f);
        set ("limiter", 0.0f);
        set ("in_gain", 0.0f);
        set ("out_gain", -9.7f);
    }

    // Runs the whole input through processBlock in blocks of blockSize (the
    // last one shorter) and returns the output.
    Buffer process (const Buffer& input)
    {
        Buffer output (input);
        juce::MidiBuffer midi;
        for (int start = 0; start < input.getNumSamples(); start += block)
        {
            const int n = std::min (block, input.getNumSamples() - start);
            Buffer view (output.getArrayOfWritePointers(), output.getNumChannels(), start, n);
            processor.processBlock (view, midi);
        }
        return output;
    }

    // Runs the input followed by `latency()` samples of silence and returns the
    // output with the latency removed, so output sample i answers input sample i.
    Buffer processAligned (const Buffer& input)
    {
        const int n = input.getNumSamples();
        Buffer padded (input.getNumChannels(), n + latency());
        padded.clear();
        for (int ch = 0; ch < input.getNumChannels(); ++ch)
            padded.copyFrom (ch, 0, input, ch, 0, n);

        const Buffer output = process (padded);
        Buffer aligned (input.getNumChannels(), n);
        for (int ch = 0; ch < input.getNumChannels(); ++ch)
            aligned.copyFrom (ch, 0, output, ch, latency(), n);
        return aligned;
    }

    VocalChannelProcessor processor;

private:
    double rate;
    int block;
};
} // namespace chain
