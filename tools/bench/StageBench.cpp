// Times each step of the block loop on its own, through the processor's own
// stage functions, so a slower chain shows which stage it came from. Each
// stage is fed what it sees inside the chain: the source is first run through
// the whole block loop once while the input of the timed step is recorded.
#include "Bench.h"

#include <iterator>

namespace
{
using Processor = VocalChannelProcessor;
using Buffer = juce::AudioBuffer<float>;
using StepFunction = void (*) (Processor&, Buffer&, int);

struct Step
{
    const char* name;
    StepFunction run;
    bool timed;
};

// processBlock's steps in its order (keep in step with the block loop); the
// untimed ones only shape what the later stages see.
const Step kChainSteps[] = {
    { "dryRing", [] (Processor& p, Buffer& b, int n) { p.pushDryRing (b, n); }, false },
    { "inputGain", [] (Processor& p, Buffer& b, int n) { p.applyInputGain (b, n); }, false },
    { "effective", [] (Processor& p, Buffer&, int) { p.computeEffective(); }, false },
    { "highPass", [] (Processor& p, Buffer& b, int n) { p.glideHighPass (b, n); }, true },
    { "antiBoom", [] (Processor& p, Buffer& b, int n) { p.processAntiBoom (b, n); }, true },
    { "noiseReduction", [] (Processor& p, Buffer& b, int n) { p.processNoiseReduction (b, n); }, true },
    { "expander", [] (Processor& p, Buffer& b, int n) { p.processExpander (b, n); }, true },
    { "agc", [] (Processor& p, Buffer& b, int n) { p.processAgc (b, n); }, true },
    { "voice", [] (Processor& p, Buffer& b, int n) { p.processVoice (b, n); }, true },
    { "deEsser", [] (Processor& p, Buffer& b, int n) { p.processDeEsser (b, n); }, true },
    { "lowComp", [] (Processor& p, Buffer& b, int n) { p.processLowComp (b, n); }, true },
    { "opto", [] (Processor& p, Buffer& b, int n) { p.processOpto (b, n); }, true },
    { "outputGain", [] (Processor& p, Buffer& b, int n) { p.applyOutputGain (b, n); }, false },
    { "limiter", [] (Processor& p, Buffer& b, int n) { p.processLimiter (b, n); }, true },
    { "blend", [] (Processor& p, Buffer& b, int n) { p.blendDry (b, 0, n); }, true },
};

constexpr auto kNumChainSteps = (int) std::size (kChainSteps);

void copyBlock (Buffer& destination, int destinationStart, const Buffer& source, int sourceStart, int numSamples)
{
    for (int ch = 0; ch < 2; ++ch)
        destination.copyFrom (ch, destinationStart, source, ch, sourceStart, numSamples);
}

// Runs the source through every step of the block loop and returns what step
// `tap` received; the processor is left warmed up by the whole source.
Buffer recordStepInput (Processor& processor, const Buffer& source, int blockSize, int tap)
{
    Buffer recorded (2, source.getNumSamples());
    Buffer block (2, blockSize);

    for (int start = 0; start < source.getNumSamples(); start += blockSize)
    {
        copyBlock (block, 0, source, start, blockSize);
        for (int step = 0; step < kNumChainSteps; ++step)
        {
            if (step == tap)
                copyBlock (recorded, start, block, 0, blockSize);
            kChainSteps[step].run (processor, block, blockSize);
        }
    }

    return recorded;
}

void stageBenchmark (benchmark::State& state, StepFunction run, int tap)
{
    const auto sampleRate = (double) state.range (0);
    const auto blockSize = (int) state.range (1);
    const auto uiMode = (int) state.range (2);
    const auto signal = (bench::Signal) state.range (3);

    // processBlock flushes denormals for its stages; the stages alone need the same.
    juce::ScopedNoDenormals noDenormals;

    Processor processor;
    bench::prepare (processor, sampleRate, blockSize, uiMode);
    const Buffer input = recordStepInput (processor, bench::makeSignal (signal, sampleRate, blockSize), blockSize, tap);
    processor.computeEffective();

    Buffer block (2, blockSize);
    int position = 0;

    for (auto _ : state)
    {
        copyBlock (block, 0, input, position, blockSize);
        position = (position + blockSize) % input.getNumSamples();

        run (processor, block, blockSize);
        benchmark::DoNotOptimize (block.getReadPointer (0));
    }

    bench::report (state, sampleRate, blockSize, uiMode, signal);
}

void registerStage (const std::string& name, StepFunction run, int tap)
{
    benchmark::RegisterBenchmark (("stageBenchmark/" + name).c_str(), stageBenchmark, run, tap)
        ->ArgNames ({ "rate", "block", "mode", "signal" })
        ->ArgsProduct ({ { 48000 },
                         { 64, 512 },
                         { bench::kUiModeSimple, bench::kUiModeAdvanced },
                         { (int) bench::Signal::noise, (int) bench::Signal::speech } })
        ->Unit (benchmark::kMicrosecond);
}
} // namespace

void bench::registerStageBenchmarks()
{
    // The block copy alone: what every stage row spends besides the stage.
    registerStage ("copyOnly", [] (Processor&, Buffer&, int) {}, 0);

    for (int step = 0; step < kNumChainSteps; ++step)
        if (kChainSteps[step].timed)
            registerStage (kChainSteps[step].name, kChainSteps[step].run, step);

    registerStage ("processBlock",
                   [] (Processor& p, Buffer& b, int)
                   {
                       juce::MidiBuffer midi;
                       p.processBlock (b, midi);
                   },
                   0);
}
