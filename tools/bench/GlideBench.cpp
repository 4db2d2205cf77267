// processBlock while the equaliser glides, so a glide's cost shows: the three
// bands of the ADVANCED page's TONE row swing between their defaults and
// kSwingDb above them every kSwingSamples, a little longer than a glide, so
// that one is under way in nearly every block.
#include "Bench.h"

namespace
{
constexpr float kSwingDb = 6.0f;
constexpr int kSwingSamples = 2048;
constexpr int kToneBands[] = { EffectiveSettings::kEqAirPeak, EffectiveSettings::kEqHighShelf, EffectiveSettings::kEqPresence };

void eqGlideBenchmark (benchmark::State& state)
{
    const auto sampleRate = (double) state.range (0);
    const auto blockSize = (int) state.range (1);
    constexpr auto signal = bench::Signal::speech;

    VocalChannelProcessor processor;
    bench::prepare (processor, sampleRate, blockSize, bench::kUiModeAdvanced);

    int sinceSwing = 0;
    bool raised = false;
    const auto swing = [&]
    {
        sinceSwing += blockSize;
        if (sinceSwing < kSwingSamples)
            return;

        sinceSwing = 0;
        raised = ! raised;
        for (const int band : kToneBands)
        {
            auto* gain = processor.eqGainParams[band];
            *gain = (float) VocalChannelProcessor::kEqGainDef[band] + (raised ? kSwingDb : 0.0f);
        }
    };

    bench::processBlocks (state, processor, bench::makeSignal (signal, sampleRate, blockSize), blockSize, swing);
    bench::report (state, sampleRate, blockSize, bench::kUiModeAdvanced, signal);
}
} // namespace

BENCHMARK (eqGlideBenchmark)->ArgNames ({ "rate", "block" })->ArgsProduct ({ { 48000 }, { 64, 512 } })->Unit (benchmark::kMicrosecond);
