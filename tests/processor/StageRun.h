#pragma once

// Runs one stage of the chain on its own, for tests that look at a stage's
// numbers without the stages around it.
#include "ChainFixture.h"
#include "support/Clicks.h"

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

// Runs the stage over the input in blocks of blockSize as processBlock runs it,
// each block refreshing the effective settings first, on a chain that setUp
// readies and prepares; change (chain) comes before the block that starts at
// changeAt (never when it is negative), so at 0 it meets the first block after
// preparation.
template <typename SetUp, typename Change>
Buffer runStageChanging (StageFunction stage, int blockSize, const Buffer& input, int changeAt, SetUp setUp,
                         Change change)
{
    Chain chain (48000.0, blockSize);
    setUp (chain);
    Buffer output (input);
    for (int start = 0; start < input.getNumSamples(); start += blockSize)
    {
        if (start == changeAt)
            change (chain);
        chain.processor.computeEffective();
        const int n = std::min (blockSize, input.getNumSamples() - start);
        Buffer view (output.getArrayOfWritePointers(), output.getNumChannels(), start, n);
        (chain.processor.*stage) (view, n);
    }
    return output;
}

// How much a change clicks in the stage (clicks::relativeStepRatio at 48 kHz,
// the local level taken 2 ms either side): the run that meets the change before
// the block at changeAt, over `through` samples from there, against the same
// stretch before the change and the run that meets it at its first block.
template <typename SetUp, typename Change>
float stageClickRatio (StageFunction stage, int blockSize, const Buffer& input, int changeAt, int through, SetUp setUp,
                       Change change)
{
    constexpr int kLocalReach = 96;
    const Buffer changed = runStageChanging (stage, blockSize, input, changeAt, setUp, change);
    const Buffer heldNew = runStageChanging (stage, blockSize, input, 0, setUp, change);
    return clicks::relativeStepRatio (changed, heldNew, changeAt, through, through, kLocalReach);
}
} // namespace chain
