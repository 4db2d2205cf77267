/*
 * Sets up a processor the way a host would, before timing starts, and afterwards tags each row
 * with its mode, signal and real-time factor.
 */
#include "Bench.h"

namespace bench
{
void prepare (VocalChannelProcessor& processor, double sampleRate, int blockSize, int uiMode)
{
    processor.uiModeParam->setValueNotifyingHost (processor.uiModeParam->convertTo0to1 ((float) uiMode));
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
}

void report (benchmark::State& state, double sampleRate, int blockSize, int uiMode, Signal signal)
{
    // At 48 kHz, 1000 blocks of 512 samples give about 10.67 s of audio, which kIsRate divides by
    // the measured time.
    const double audioSeconds = (double) state.iterations() * blockSize / sampleRate;
    state.counters["rtf"] = benchmark::Counter (audioSeconds, benchmark::Counter::kIsRate);
    state.SetLabel (std::string (uiMode == kUiModeSimple ? "SIMPLE " : "ADVANCED ") + signalName (signal));
}
} // namespace bench
