#pragma once

// What the fuzz targets share: a finding prints what broke and aborts, which
// libFuzzer records as a crash together with the input that caused it.
#include "support/ChainChecks.h"

#include <cstdio>
#include <cstdlib>

// The entry points libFuzzer calls.
extern "C" int LLVMFuzzerInitialize (int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size);

namespace fuzz
{
[[noreturn]] inline void fail (const char* what, double value)
{
    std::fprintf (stderr, "fuzz finding: %s (%g)\n", what, value);
    std::abort();
}

// A host that sends NaN or infinite parameter values trips JUCE's own debug
// assertions inside the parameter classes; they are logged, not findings. The
// targets' own checks decide, so the log stays quiet.
class QuietLogger : public juce::Logger
{
    void logMessage (const juce::String&) override {}
};

// Never destroyed: JUCE asserts when the current logger goes away at exit.
inline void installQuietLogger()
{
    static auto* logger = new QuietLogger();
    juce::Logger::setCurrentLogger (logger);
}

inline void prepare (VocalChannelProcessor& processor, double sampleRate, int maximumBlockSize)
{
    processor.setRateAndBufferSizeDetails (sampleRate, maximumBlockSize);
    processor.prepareToPlay (sampleRate, maximumBlockSize);
}

inline void requireFinite (const VocalChannelProcessor& processor, const juce::AudioBuffer<float>& buffer,
                           int numChannels, int numSamples)
{
    const int bad = chain_checks::firstNonFiniteSample (buffer, numChannels, numSamples);
    if (bad >= 0)
        fail ("non-finite output sample at", bad);
    if (! chain_checks::meterCellsAreFinite (processor))
        fail ("non-finite meter cell", 0.0);
}
} // namespace fuzz
