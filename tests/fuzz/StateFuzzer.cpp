// Fuzz target for the saved state: arbitrary bytes go to setStateInformation;
// every parameter must stay inside its range, the state saved afterwards must be
// well formed and restore the same values, and a prepared chain must process
// loud audio with those settings into finite output.
#include "FuzzSupport.h"

namespace
{
constexpr double kSampleRate = 48000.0;
constexpr int kBlockSize = 1024;
// Enough blocks that the processed signal has come through the latency.
constexpr int kNumBlocks = 4;
constexpr int kHeaderBytes = 8;
constexpr int kValueBytes = 4;
constexpr float kRoundTripTolerance = 1.0e-6f;

void requireParametersInRange (juce::AudioProcessor& processor)
{
    for (auto* parameter : processor.getParameters())
    {
        const float value = parameter->getValue();
        if (! (value >= 0.0f && value <= 1.0f))
            fuzz::fail ("normalised parameter value outside 0..1", value);

        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
        {
            const auto& range = ranged->getNormalisableRange();
            const float plain = ranged->convertFrom0to1 (value);
            if (! (plain >= range.start && plain <= range.end))
                fuzz::fail ("parameter outside its range", plain);
        }
    }
}

void requireWellFormedState (const juce::MemoryBlock& state, int numParameters)
{
    if ((int) state.getSize() != kHeaderBytes + kValueBytes * numParameters)
        fuzz::fail ("saved state has the wrong size", (double) state.getSize());

    juce::MemoryInputStream in (state, false);
    if (in.readInt() != VocalChannelProcessor::kStateMagic || in.readInt() != numParameters)
        fuzz::fail ("saved state has a wrong header", 0.0);

    for (int i = 0; i < numParameters; ++i)
    {
        const float value = in.readFloat();
        if (! (value >= 0.0f && value <= 1.0f))
            fuzz::fail ("saved value outside 0..1", value);
    }
}

// A skewed range turns a value to its plain form and back with a rounding of
// its own, so a restored value may differ in the last bits.
void requireSameValues (juce::AudioProcessor& a, juce::AudioProcessor& b)
{
    const auto& first = a.getParameters();
    const auto& second = b.getParameters();
    for (int i = 0; i < first.size(); ++i)
        if (std::abs (first[i]->getValue() - second[i]->getValue()) > kRoundTripTolerance)
            fuzz::fail ("restoring the saved state changed parameter", i);
}

// A loud voice-like test signal: a gliding tone with noise, near full scale.
void fillTestSignal (juce::AudioBuffer<float>& buffer, int blockIndex)
{
    juce::Random random (blockIndex);
    for (int i = 0; i < buffer.getNumSamples(); ++i)
    {
        const double t = (blockIndex * buffer.getNumSamples() + i) / kSampleRate;
        const float tone = 0.8f * (float) std::sin (juce::MathConstants<double>::twoPi * (150.0 + 2000.0 * t) * t);
        for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
            buffer.setSample (ch, i, tone + 0.15f * (random.nextFloat() - 0.5f));
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    fuzz::installQuietLogger();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    VocalChannelProcessor processor;
    processor.setStateInformation (data, (int) std::min (size, (std::size_t) std::numeric_limits<int>::max()));
    requireParametersInRange (processor);

    juce::MemoryBlock state;
    processor.getStateInformation (state);
    requireWellFormedState (state, processor.getParameters().size());

    VocalChannelProcessor restored;
    restored.setStateInformation (state.getData(), (int) state.getSize());
    requireSameValues (processor, restored);

    fuzz::prepare (processor, kSampleRate, kBlockSize);
    juce::AudioBuffer<float> buffer (2, kBlockSize);
    juce::MidiBuffer midi;
    for (int blockIndex = 0; blockIndex < kNumBlocks; ++blockIndex)
    {
        fillTestSignal (buffer, blockIndex);
        processor.processBlock (buffer, midi);
        fuzz::requireFinite (processor, buffer, 2, kBlockSize);
    }
    return 0;
}
