#include "ChainFixture.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace
{
// Counts the heap allocations of processBlock over `numBlocks` blocks of the
// prepared size, with `change` applied to the parameters halfway through.
long allocationsWhileProcessing (chain::Chain& chain, int numBlocks, const std::function<void()>& change)
{
    const int n = chain.blockSize();
    const chain::Buffer input = chain::noise (0.5f, n * numBlocks, 31);
    chain::Buffer block (2, n);
    juce::MidiBuffer midi;
    long total = 0;

    for (int b = 0; b < numBlocks; ++b)
    {
        if (b == numBlocks / 2)
            change();

        for (int ch = 0; ch < 2; ++ch)
            block.copyFrom (ch, 0, input, ch, b * n, n);

        allocation_counter::Scope scope;
        chain.processor.processBlock (block, midi);
        total += scope.count();
    }
    return total;
}
} // namespace

TEST (Allocation, ProcessBlockAllocatesNothingInEitherMode)
{
    struct Case
    {
        const char* name;
        float uiMode;
        std::function<void (chain::Chain&)> change;
    };

    const Case cases[] = {
        // A new amount moves every macro output, the high-pass target included.
        { "SIMPLE", 0.0f, [] (chain::Chain& c) { c.set ("amount", 15.0f); } },
        // cp_eq2Gain 16 sends the high-pass from 55 to 85 Hz.
        { "ADVANCED", 1.0f, [] (chain::Chain& c) { c.set ("cp_eq2Gain", 16.0f); c.set ("limiter", 1.0f); } },
    };

    for (const auto& c : cases)
    {
        for (const int blockSize : { 32, 512 })
        {
            chain::Chain chain (48000.0, blockSize);
            chain.set ("ui_mode", c.uiMode);
            chain.processor.prepareToPlay (48000.0, blockSize);
            chain.process (chain::noise (0.5f, blockSize * 4, 1)); // warm-up

            const float hzBefore = chain.processor.hpfCurrentHz;
            EXPECT_EQ (allocationsWhileProcessing (chain, 200, [&] { c.change (chain); }), 0) << c.name << " " << blockSize;
            EXPECT_NE (chain.processor.hpfCurrentHz, hzBefore) << c.name << ": the high-pass glided";
        }
    }
}
