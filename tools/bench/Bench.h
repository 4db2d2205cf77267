#pragma once

// What the whole-chain and the per-stage benchmarks share: a processor
// prepared as a host prepares it, and the rows' counters and labels.
#include "Signals.h"
#include "processor/VocalChannel.h"

#include <benchmark/benchmark.h>

namespace bench
{
constexpr int kUiModeSimple = 0;
constexpr int kUiModeAdvanced = 1;

// Sets the page mode and prepares the processor at the rate and block size.
void prepare (VocalChannelProcessor& processor, double sampleRate, int blockSize, int uiMode);

// The "rtf" counter (seconds of audio processed per CPU second) and the row's
// label: the mode and the signal.
void report (benchmark::State& state, double sampleRate, int blockSize, int uiMode, Signal signal);

// Registers the rows that time each step of the block loop on its own.
void registerStageBenchmarks();

// Feeds the source round and round through processBlock, one block per
// iteration of the state; beforeBlock() runs ahead of each block.
template <typename BeforeBlock>
void processBlocks (benchmark::State& state, VocalChannelProcessor& processor, const juce::AudioBuffer<float>& source,
                    int blockSize, BeforeBlock beforeBlock)
{
    juce::AudioBuffer<float> block (2, blockSize);
    juce::MidiBuffer midi;
    int position = 0;

    for (auto _ : state)
    {
        // Copying a fresh block costs little next to the chain itself.
        for (int ch = 0; ch < 2; ++ch)
            block.copyFrom (ch, 0, source, ch, position, blockSize);
        position = (position + blockSize) % source.getNumSamples();

        beforeBlock();
        processor.processBlock (block, midi);
        benchmark::DoNotOptimize (block.getReadPointer (0));
    }
}
} // namespace bench
