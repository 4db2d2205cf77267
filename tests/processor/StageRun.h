#pragma once

// Runs one stage of the chain on its own, for tests that look at a stage's
// numbers without the stages around it.
#include "ChainFixture.h"

namespace chain
{
using StageFunction = void (VocalChannelProcessor::*) (juce::AudioBuffer<float>&, int);

// Runs the stage over the input in the chain's blocks, with the effective
// settings refreshed from the parameters first, and returns its output.
inline Buffer runStage (Chain& chain, StageFunction stage, const Buffer& input)
{
    Buffer output (input);
    chain.processor.computeEffective();
    for (int start = 0; start < input.getNumSamples(); start += chain.blockSize())
    {
        const int n = std::min (chain.blockSize(), input.getNumSamples() - start);
        Buffer view (output.getArrayOfWritePointers(), output.getNumChannels(), start, n);
        (chain.processor.*stage) (view, n);
    }
    return output;
}
} // namespace chain
