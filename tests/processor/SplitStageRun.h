#pragma once

// For the band-split stages (anti-boom, de-esser, low-band compressor): runs a
// stage block by block with a hook before each block, so a test can switch the
// stage or hold its inputs from one block to the next.
#include "StageRun.h"

#include <functional>

namespace split_stage
{
using chain::Buffer;

// A processor in ADVANCED mode with every stage neutral and the three band-split
// stages off, its effective settings filled once.
inline void prepareNeutral (chain::Chain& chain)
{
    chain.setNeutralAdvanced();
    chain.processor.prepareToPlay (chain.sampleRate(), chain.blockSize());
    chain.processor.computeEffective();
}

// SIMPLE mode "NORMAL" at an amount, its effective settings filled once.
inline void prepareSimple (chain::Chain& chain, float amount)
{
    chain.set ("ui_mode", 0.0f);
    chain.set ("sm_mode", 0.0f);
    chain.set ("amount", amount);
    chain.processor.prepareToPlay (chain.sampleRate(), chain.blockSize());
    chain.processor.computeEffective();
}

inline float dbfs (float db)
{
    return juce::Decibels::decibelsToGain (db);
}

// Runs the stage over the input in the chain's blocks (the last one shorter);
// beforeBlock (b) runs before block b. Returns the output.
inline Buffer runBlocks (chain::Chain& chain, chain::StageFunction stage, const Buffer& input,
                         const std::function<void (int)>& beforeBlock)
{
    Buffer output (input);
    const int blockSize = chain.blockSize();
    for (int start = 0, b = 0; start < input.getNumSamples(); start += blockSize, ++b)
    {
        const int n = std::min (blockSize, input.getNumSamples() - start);
        Buffer view (output.getArrayOfWritePointers(), output.getNumChannels(), start, n);
        beforeBlock (b);
        (chain.processor.*stage) (view, n);
    }
    return output;
}

// Several tones at 48 kHz with peak amplitudes, the same on every channel.
inline Buffer tones (std::initializer_list<std::pair<double, float>> hzAndAmplitude, int numSamples, int numChannels = 2)
{
    Buffer sum = chain::silence (numSamples, numChannels);
    for (const auto& [hz, amplitude] : hzAndAmplitude)
    {
        const Buffer tone = chain::sine (48000.0, hz, amplitude, numSamples, numChannels);
        for (int ch = 0; ch < numChannels; ++ch)
            sum.addFrom (ch, 0, tone, ch, 0, numSamples);
    }
    return sum;
}

// Silence, then `tone` from sample `at` on.
inline Buffer after (int at, const Buffer& tone)
{
    Buffer buffer (tone);
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        buffer.clear (ch, 0, at);
    return buffer;
}

// The level change in dB from input to output over samples [start, end) of one channel.
inline float gainDb (const Buffer& input, const Buffer& output, int channel, int start, int end)
{
    return chain::rmsDb (output, channel, start, end) - chain::rmsDb (input, channel, start, end);
}

// The level change in dB of a tone at 48 kHz through a Linkwitz-Riley split
// whose low and high bands are scaled by the given gains. The two bands of such
// a split are in phase, with shares 1 / (1 + w^4) and w^4 / (1 + w^4) at the
// tone's frequency w relative to the crossover (warped as the filters are).
inline double splitToneGainDb (double hz, double crossoverHz, double lowGainDb, double highGainDb)
{
    const double w = std::tan (chain::kTwoPi * 0.5 * hz / 48000.0) / std::tan (chain::kTwoPi * 0.5 * crossoverHz / 48000.0);
    const double w4 = std::pow (w, 4.0);
    const double low = std::pow (10.0, lowGainDb / 20.0);
    const double high = std::pow (10.0, highGainDb / 20.0);
    return 20.0 * std::log10 ((low + high * w4) / (1.0 + w4));
}

inline bool bitForBit (const Buffer& a, const Buffer& b, int channel, int start, int end)
{
    for (int i = start; i < end; ++i)
        if (a.getSample (channel, i) != b.getSample (channel, i))
            return false;
    return true;
}
} // namespace split_stage
