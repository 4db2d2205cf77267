// Fuzz target for the processor as a host drives it: the input bytes are a
// script of preparations (bus layout, a rate from 8 to 384 kHz, a block size up
// to 8192), parameter changes (normalised values, NaN and infinities), bypass
// toggles and blocks of 0 to 8192 samples of hostile audio. Every output sample
// must stay finite, and at or below the limiter's ceiling wherever the limiter
// alone decides the output: limiter on, fully wet, not bypassed, and the sample
// entered the look-ahead after the limiter came on.
#include "FuzzSupport.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace
{
using Set = juce::AudioChannelSet;

constexpr double kMinSampleRate = 8000.0;
constexpr double kMaxSampleRate = 384000.0;
constexpr int kMaxBlockSize = 8192;
constexpr int kMaxChannels = 6;
constexpr int kMaxBlocksPerSignal = 8;
// Half a period of the square wave, and where NaN and infinities fall; an input
// that has run out of bytes gets a square of about 470 Hz at 48 kHz.
constexpr int kMaxPeriod = 512;
constexpr int kDefaultPeriod = 50;
// Keeps one input to a fraction of a second of work.
constexpr int kMaxSamplesPerInput = 1 << 15;
constexpr float kCeiling = 0.70794576f;
constexpr float kCeilingTolerance = 1.0e-5f;

const std::pair<Set, Set> kLayouts[] = {
    { Set::mono(), Set::mono() },
    { Set::mono(), Set::stereo() },
    { Set::stereo(), Set::stereo() },
    { Set::create5point1(), Set::create5point1() },
    { Set::stereo(), Set::create5point1() },
};

// An input that has run out of bytes reads zeros: its blocks then carry the
// first signal at full amplitude, the loudest case for the limiter.
enum class Signal
{
    fullScaleSquare,
    noise,
    dc,
    denormals,
    huge,
    notANumber,
    infinities,
    silence,
    kMaxValue = silence // the name FuzzedDataProvider::ConsumeEnum looks for
};

class Session
{
public:
    // Starts hot, with the input gain at its top, so the limiter has work from
    // the first block on; the script moves every parameter from there.
    explicit Session (FuzzedDataProvider& script) : data (script)
    {
        processor.inGainParam->setValueNotifyingHost (1.0f);
    }

    void run()
    {
        prepare();
        while (data.remaining_bytes() > 0 && samplesLeft > 0)
        {
            const int operation = data.ConsumeIntegralInRange (0, 7);
            if (operation == 0)
                prepare();
            else if (operation < 4)
                automate();
            else
                processBlocks();
        }
    }

private:
    void prepare()
    {
        const auto& [input, output] = kLayouts[data.ConsumeIntegralInRange<std::size_t> (0, std::size (kLayouts) - 1)];
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (input);
        layout.outputBuses.add (output);
        if (! processor.setBusesLayout (layout))
            fuzz::fail ("a layout was refused", input.size());

        numInputs = input.size();
        numOutputs = output.size();
        const double rate = data.ConsumeBool() ? (double) data.ConsumeIntegralInRange (8000, 384000)
                                               : data.ConsumeFloatingPointInRange (kMinSampleRate, kMaxSampleRate);
        fuzz::prepare (processor, rate, data.ConsumeIntegralInRange (0, kMaxBlockSize));
        limiterOnSamples = 0;
    }

    void automate()
    {
        const auto& parameters = processor.getParameters();
        const int index = data.ConsumeIntegralInRange (0, parameters.size());
        if (index == parameters.size())
            bypassed = ! bypassed;
        else
            parameters[index]->setValueNotifyingHost (normalisedValue());
    }

    float normalisedValue()
    {
        switch (data.ConsumeIntegralInRange (0, 7))
        {
            case 0: return std::numeric_limits<float>::quiet_NaN();
            case 1: return std::numeric_limits<float>::infinity();
            case 2: return -std::numeric_limits<float>::infinity();
            default: return data.ConsumeProbability<float>();
        }
    }

    float sample (Signal signal, int channel, int index, float amplitude, int period)
    {
        noiseState = noiseState * 1664525u + 1013904223u;
        const float noise = (float) (noiseState >> 8) / (float) (1u << 23) - 1.0f;
        const bool upperHalf = (index / std::max (1, period)) % 2 == 0;

        switch (signal)
        {
            case Signal::noise: return amplitude * noise;
            case Signal::fullScaleSquare: return upperHalf ? 1.0f : -1.0f;
            case Signal::dc: return amplitude * (channel % 2 == 0 ? 1.0f : -1.0f);
            case Signal::denormals: return 1.0e-40f * noise;
            case Signal::huge: return upperHalf ? 1.0e30f : -1.0e30f;
            case Signal::notANumber: return index % period == 0 ? std::numeric_limits<float>::quiet_NaN() : amplitude * noise;
            case Signal::infinities: return index % period == 0 ? (upperHalf ? 1.0f : -1.0f) * std::numeric_limits<float>::infinity()
                                                                : amplitude * noise;
            case Signal::silence: break;
        }
        return 0.0f;
    }

    // A few blocks of one signal, so that it comes through the latency.
    void processBlocks()
    {
        const int numSamples = data.ConsumeIntegralInRange (0, kMaxBlockSize);
        const int numBlocks = data.ConsumeIntegralInRange (1, kMaxBlocksPerSignal);
        const auto signal = data.ConsumeEnum<Signal>();
        const float amplitude = 1.0f - data.ConsumeProbability<float>();
        const int period = 1 + (data.ConsumeIntegralInRange (0, kMaxPeriod - 1) + kDefaultPeriod) % kMaxPeriod;

        for (int blockIndex = 0; blockIndex < numBlocks && samplesLeft > 0; ++blockIndex)
        {
            const int n = std::min (numSamples, samplesLeft);
            samplesLeft -= std::max (1, n);
            processBlock (n, signal, amplitude, period);
        }
    }

    void processBlock (int numSamples, Signal signal, float amplitude, int period)
    {
        const int numChannels = std::max (numInputs, numOutputs);
        juce::AudioBuffer<float> block (storage.getArrayOfWritePointers(), numChannels, numSamples);
        for (int ch = 0; ch < numChannels; ++ch)
            for (int i = 0; i < numSamples; ++i)
                block.setSample (ch, i, ch < numInputs ? sample (signal, ch, i, amplitude, period) : 1.0e30f);

        const float wetBefore = processor.wetMixCurrent;
        // While the bypass fades back, the delayed input is still heard.
        const bool dryHeardBefore = processor.bypassSideKnown && processor.bypassFadePos > 0;
        if (bypassed)
            processor.processBlockBypassed (block, midi);
        else
            processor.processBlock (block, midi);

        fuzz::requireFinite (processor, block, numOutputs, numSamples);
        requireCeiling (block, numSamples, wetBefore, dryHeardBefore);
    }

    void requireCeiling (const juce::AudioBuffer<float>& block, int numSamples, float wetBefore, bool dryHeardBefore)
    {
        // The limiter and the blend take a setting with the audio that came
        // with it, which leaves a whole latency later, and a blend that went
        // partial glides back to fully wet (a 30 ms time constant) before the
        // dry signal is gone: the limiter decides once both have happened,
        // while it stays on and the blend is fully wet through the block.
        if (! processor.eff.limiterEnabled || processor.wetMixTarget < 1.0f)
        {
            limiterOnSamples = 0;
            return;
        }

        constexpr double kBlendReturnSeconds = 0.3;
        const bool limiterDecides = ! bypassed && ! dryHeardBefore && wetBefore >= 1.0f && processor.wetMixCurrent >= 1.0f;
        const int takesEffect = processor.getLatencySamples() + (int) (kBlendReturnSeconds * processor.sampleRate);
        for (int ch = 0; limiterDecides && ch < std::min (2, numOutputs); ++ch)
            for (int i = std::max (0, takesEffect + 1 - limiterOnSamples); i < numSamples; ++i)
                if (std::abs (block.getSample (ch, i)) > kCeiling * (1.0f + kCeilingTolerance))
                    fuzz::fail ("sample above the limiter's ceiling", block.getSample (ch, i));

        limiterOnSamples = (int) std::min ((long) limiterOnSamples + numSamples, (long) kMaxSamplesPerInput);
    }

    FuzzedDataProvider& data;
    VocalChannelProcessor processor;
    juce::AudioBuffer<float> storage { kMaxChannels, kMaxBlockSize };
    juce::MidiBuffer midi;
    int numInputs = 2;
    int numOutputs = 2;
    bool bypassed = false;
    int limiterOnSamples = 0;
    int samplesLeft = kMaxSamplesPerInput;
    std::uint32_t noiseState = 1;
};
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    fuzz::installQuietLogger();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider script (data, size);
    Session (script).run();
    return 0;
}
