// Every bus layout the plug-in accepts gives sound output: channels with an
// input carry it (processed on the first two, delayed on the rest), a mono input
// leaves centred on both sides, and an output with no input is silent whatever
// the host's wrapper left in it.
#include "ChainFixture.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace
{
using Set = juce::AudioChannelSet;

struct Layout
{
    const char* name;
    Set input;
    Set output;
};

const Layout kLayouts[] = {
    { "mono -> mono", Set::mono(), Set::mono() },
    { "mono -> stereo", Set::mono(), Set::stereo() },
    { "stereo -> stereo", Set::stereo(), Set::stereo() },
    { "5.1 -> 5.1", Set::create5point1(), Set::create5point1() },
    { "stereo -> 5.1", Set::stereo(), Set::create5point1() },
    { "mono -> 5.1", Set::mono(), Set::create5point1() },
};

enum class Run
{
    dryAmount,
    defaultAmount,
    bypassed
};

constexpr int kBlockSize = 256;
constexpr int kNumBlocks = 40;
constexpr float kSignalRms = 1.0e-3f;

// The host input channel an output channel carries, or -1 for none.
int sourceChannel (const Layout& layout, int outputChannel)
{
    const int numInputs = layout.input.size();
    if (outputChannel < numInputs)
        return outputChannel;
    return numInputs == 1 && outputChannel == 1 ? 0 : -1;
}

int numBufferChannels (const Layout& layout)
{
    return std::max (layout.input.size(), layout.output.size());
}

// What a wrapper's scratch memory may hold in a channel that has no input.
void fillWithGarbage (chain::Buffer& block, int channel, int blockIndex)
{
    for (int i = 0; i < block.getNumSamples(); ++i)
        block.setSample (channel, i, (i + blockIndex) % 3 == 0 ? std::nanf ("") : 3.0e30f);
}

float delayedInput (const chain::Buffer& input, int channel, int index, int latency)
{
    return index >= latency ? input.getSample (channel, index - latency) : 0.0f;
}

// Runs noise through the layout block by block and returns what the host takes
// from the output channels; the input's channels without input hold garbage.
chain::Buffer runLayout (chain::Chain& chain, const Layout& layout, const chain::Buffer& input, Run run)
{
    const int numChannels = numBufferChannels (layout);
    chain::Buffer output (layout.output.size(), input.getNumSamples());
    juce::MidiBuffer midi;

    for (int blockIndex = 0; blockIndex < kNumBlocks; ++blockIndex)
    {
        const int start = blockIndex * kBlockSize;
        chain::Buffer block (numChannels, kBlockSize);
        for (int ch = 0; ch < numChannels; ++ch)
        {
            if (ch < layout.input.size())
                block.copyFrom (ch, 0, input, ch, start, kBlockSize);
            else
                fillWithGarbage (block, ch, blockIndex);
        }

        if (run == Run::bypassed)
            chain.processor.processBlockBypassed (block, midi);
        else
            chain.processor.processBlock (block, midi);

        for (int ch = 0; ch < layout.output.size(); ++ch)
            output.copyFrom (ch, start, block, ch, 0, kBlockSize);
    }
    return output;
}
} // namespace

TEST (BusLayout, EveryOutputChannelCarriesItsInputOrSilence)
{
    const char* runNames[] = { "amount 0", "default amount", "bypassed" };

    for (const auto& layout : kLayouts)
    {
        for (const auto run : { Run::dryAmount, Run::defaultAmount, Run::bypassed })
        {
            SCOPED_TRACE (std::string (layout.name) + ", " + runNames[(int) run]);
            chain::Chain chain (48000.0, kBlockSize);
            if (run == Run::dryAmount)
                chain.set ("amount", 0.0f);
            chain.setLayout (layout.input, layout.output);

            const chain::Buffer input = chain::noise (0.5f, kBlockSize * kNumBlocks, 41, layout.input.size());
            const chain::Buffer output = runLayout (chain, layout, input, run);
            const int latency = chain.latency();

            for (int ch = 0; ch < layout.output.size(); ++ch)
            {
                const int source = sourceChannel (layout, ch);
                const bool processed = run == Run::defaultAmount && ch < 2;
                for (int i = 0; i < output.getNumSamples(); ++i)
                {
                    const float sample = output.getSample (ch, i);
                    const float expected = source < 0 ? 0.0f : delayedInput (input, source, i, latency);
                    if (processed)
                    {
                        ASSERT_TRUE (std::isfinite (sample)) << "channel " << ch << " sample " << i;
                    }
                    else
                    {
                        ASSERT_EQ (sample, expected) << "channel " << ch << " sample " << i;
                    }
                }

                if (source >= 0)
                {
                    EXPECT_GT (chain::rms (output, ch, latency, output.getNumSamples()), kSignalRms) << "channel " << ch;
                }
            }

            // A mono voice leaves centred, processed or not.
            if (layout.input.size() == 1 && layout.output.size() > 1)
            {
                for (int i = 0; i < output.getNumSamples(); ++i)
                    ASSERT_EQ (output.getSample (1, i), output.getSample (0, i)) << i;
            }
        }
    }
}

// The output meter measures what leaves: the garbage of a channel without input
// never reaches it.
TEST (BusLayout, OutputMeterIgnoresWhatTheWrapperLeftInChannelsWithoutInput)
{
    const Layout monoToSurround { "mono -> 5.1", Set::mono(), Set::create5point1() };
    chain::Chain chain (48000.0, kBlockSize);
    chain.setLayout (monoToSurround.input, monoToSurround.output);
    const chain::Buffer input = chain::silence (kBlockSize * kNumBlocks, 1);
    runLayout (chain, monoToSurround, input, Run::defaultAmount);
    EXPECT_EQ (chain.processor.outPeakDb.load(), -100.0f);
    EXPECT_EQ (chain.processor.inPeakDb.load(), -100.0f);
}

// The dry ring and the bypass are sized for the prepared layout, so neither a
// surround bus nor a mono input spread onto two outputs allocates, processed
// or bypassed.
TEST (BusLayout, ProcessingAndBypassAllocateNothing)
{
    const std::pair<Set, Set> layouts[] = { { Set::mono(), Set::stereo() }, { Set::create5point1(), Set::create5point1() } };

    for (const auto& [input, output] : layouts)
    {
        chain::Chain chain (48000.0, 256);
        chain.setLayout (input, output);
        const int numChannels = std::max (input.size(), output.size());
        chain::Buffer block = chain::noise (0.5f, 256, 3, numChannels);
        juce::MidiBuffer midi;
        long total = 0;

        for (int b = 0; b < 40; ++b)
        {
            allocation_counter::Scope scope;
            if (b % 4 == 3)
                chain.processor.processBlockBypassed (block, midi);
            else
                chain.processor.processBlock (block, midi);
            total += scope.count();
        }
        EXPECT_EQ (total, 0) << input.getDescription() << " -> " << output.getDescription();
    }
}
