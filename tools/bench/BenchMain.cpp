// Measures processBlock at the common rates and block sizes, in SIMPLE and
// ADVANCED mode at their default settings, on noise and on a speech-like
// signal; the stage rows (StageBench.cpp) time each step of the block loop on
// its own, and the glide rows (GlideBench.cpp) the chain while the equaliser
// glides or the band-split stages switch. The "rtf" counter is the real-time
// factor: seconds of audio processed per CPU second.
#include "Bench.h"

namespace
{
void processBlockBenchmark (benchmark::State& state)
{
    const auto sampleRate = (double) state.range (0);
    const auto blockSize = (int) state.range (1);
    const auto uiMode = (int) state.range (2);
    const auto signal = (bench::Signal) state.range (3);

    VocalChannelProcessor processor;
    bench::prepare (processor, sampleRate, blockSize, uiMode);

    bench::processBlocks (state, processor, bench::makeSignal (signal, sampleRate, blockSize), blockSize, [] {});

    bench::report (state, sampleRate, blockSize, uiMode, signal);
}
} // namespace

BENCHMARK (processBlockBenchmark)
    ->ArgNames ({ "rate", "block", "mode", "signal" })
    ->ArgsProduct ({ { 44100, 48000, 96000 },
                     { 64, 512, 2048 },
                     { bench::kUiModeSimple, bench::kUiModeAdvanced },
                     { (int) bench::Signal::noise, (int) bench::Signal::speech } })
    ->Unit (benchmark::kMicrosecond);

int main (int argc, char** argv)
{
    bench::registerStageBenchmarks();
    benchmark::Initialize (&argc, argv);
    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
