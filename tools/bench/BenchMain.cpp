// Measures processBlock on stereo noise at the common rates and block sizes, in
// SIMPLE and ADVANCED mode at their default settings. The "rtf" counter is the
// real-time factor: seconds of audio processed per CPU second.
#include "processor/VocalChannel.h"

#include <benchmark/benchmark.h>

#include <random>

namespace
{
constexpr int kUiModeSimple = 0;
constexpr int kUiModeAdvanced = 1;

void setUiMode (VocalChannelProcessor& processor, int mode)
{
    processor.uiModeParam->setValueNotifyingHost (processor.uiModeParam->convertTo0to1 ((float) mode));
}

void processBlockBenchmark (benchmark::State& state)
{
    const auto sampleRate = (double) state.range (0);
    const auto blockSize = (int) state.range (1);

    VocalChannelProcessor processor;
    setUiMode (processor, (int) state.range (2));
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);

    // One second of noise at -12 dBFS, fed round and round.
    const int length = ((int) sampleRate / blockSize + 1) * blockSize;
    juce::AudioBuffer<float> source (2, length);
    std::mt19937 generator (1);
    std::uniform_real_distribution<float> uniform (-0.25f, 0.25f);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < length; ++i)
            source.setSample (ch, i, uniform (generator));

    juce::AudioBuffer<float> block (2, blockSize);
    juce::MidiBuffer midi;
    int position = 0;

    for (auto _ : state)
    {
        // Copying a fresh block costs little next to the chain itself.
        for (int ch = 0; ch < 2; ++ch)
            block.copyFrom (ch, 0, source, ch, position, blockSize);
        position = (position + blockSize) % length;

        processor.processBlock (block, midi);
        benchmark::DoNotOptimize (block.getReadPointer (0));
    }

    const double audioSeconds = (double) state.iterations() * blockSize / sampleRate;
    state.counters["rtf"] = benchmark::Counter (audioSeconds, benchmark::Counter::kIsRate);
    state.SetLabel (state.range (2) == kUiModeSimple ? "SIMPLE" : "ADVANCED");
}
} // namespace

BENCHMARK (processBlockBenchmark)
    ->ArgNames ({ "rate", "block", "mode" })
    ->ArgsProduct ({ { 44100, 48000, 96000 }, { 64, 512, 2048 }, { kUiModeSimple, kUiModeAdvanced } })
    ->Unit (benchmark::kMicrosecond);

BENCHMARK_MAIN();
