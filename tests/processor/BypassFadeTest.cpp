#include "ChainFixture.h"
#include "support/Clicks.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
constexpr double kRate = 48000.0;

// Runs the input in blocks of blockSize; a block is bypassed when `bypassedAt`
// says so for its first sample, as a host switches its bypass between blocks.
chain::Buffer runWithBypass (chain::Chain& chain, const chain::Buffer& input, const std::function<bool (int)>& bypassedAt)
{
    chain::Buffer output (input);
    juce::MidiBuffer midi;
    for (int start = 0; start < input.getNumSamples(); start += chain.blockSize())
    {
        const int n = std::min (chain.blockSize(), input.getNumSamples() - start);
        chain::Buffer block (output.getArrayOfWritePointers(), output.getNumChannels(), start, n);
        if (bypassedAt (start))
            chain.processor.processBlockBypassed (block, midi);
        else
            chain.processor.processBlock (block, midi);
    }
    return output;
}

chain::Buffer delayed (const chain::Buffer& input, int latency)
{
    chain::Buffer output (input.getNumChannels(), input.getNumSamples());
    output.clear();
    for (int ch = 0; ch < input.getNumChannels(); ++ch)
        output.copyFrom (ch, latency, input, ch, 0, input.getNumSamples() - latency);
    return output;
}
} // namespace

// Bypass on during speech at 1.12 s, off at 1.38 s, then on at 1.8 s for 5 ms
// (or the one block that holds that moment), so with short blocks the fade turns
// back halfway. From 5 ms before each switch to 20 ms after it, the largest step
// stays within 3x the largest step the processed output and the delayed input
// take there (with the fade 1.01 at most); switched hard, the same switches
// measure 24-58x on the sine and up to 5x on speech.
TEST (BypassFade, SwitchingTheHostsBypassDoesNotClick)
{
    const int length = (int) (2.0 * kRate);
    const int before = (int) (0.005 * kRate), after = (int) (0.02 * kRate);

    struct Signal
    {
        const char* name;
        chain::Buffer samples;
    };
    const Signal signals[] = { { "220 Hz sine", clicks::lowSine (kRate, length) }, { "speech", clicks::speech (kRate, length) } };

    for (const float uiMode : { 0.0f, 1.0f })
    {
        for (const auto& signal : signals)
        {
            for (const int blockSize : { 1, 64, 512, 4096 })
            {
                SCOPED_TRACE (std::string (uiMode == 0.0f ? "SIMPLE, " : "ADVANCED, ") + signal.name + ", block "
                              + std::to_string (blockSize));
                const auto bypassedAt = [blockSize] (int start) {
                    const double t = start / kRate;
                    const int shortBypass = (int) (1.8 * kRate);
                    return (t >= 1.12 && t < 1.38) || (start + blockSize > shortBypass && start < shortBypass + before);
                };
                chain::Chain switched (kRate, blockSize), reference (kRate, blockSize);
                for (auto* c : { &switched, &reference })
                {
                    c->set ("ui_mode", uiMode);
                    c->processor.prepareToPlay (kRate, blockSize);
                }

                const chain::Buffer output = runWithBypass (switched, signal.samples, bypassedAt);
                const chain::Buffer processed = runWithBypass (reference, signal.samples, [] (int) { return false; });
                const chain::Buffer dry = delayed (signal.samples, reference.latency());

                int switches = 0;
                for (int start = blockSize; start < length; start += blockSize)
                {
                    if (bypassedAt (start) == bypassedAt (start - blockSize))
                        continue;

                    ++switches;
                    const float ratio = clicks::stepRatioAgainst (output, { &processed, &dry }, start - before, start + after);
                    EXPECT_LE (ratio, 3.0f) << "switch at " << start;
                }
                EXPECT_EQ (switches, 4);
            }
        }
    }
}

// The fade takes 15 ms whatever the rate and block size: halfway the output is
// the mean of the processed signal and the delayed input, and from its last
// sample on it is the delayed input bit for bit.
TEST (BypassFade, FadeTakesTheSameTimeAtEveryRateAndBlockSize)
{
    const std::pair<double, int> cases[] = { { 44100.0, 64 }, { 48000.0, 1 }, { 96000.0, 4096 } };
    for (const auto& [rate, blockSize] : cases)
    {
        SCOPED_TRACE (std::to_string (rate) + " Hz, block " + std::to_string (blockSize));
        chain::Chain switched (rate, blockSize), reference (rate, blockSize);
        const int length = blockSize * (int) std::ceil (rate * 0.5 / blockSize);
        const int switchAt = blockSize * (int) std::ceil (rate * 0.3 / blockSize);
        const chain::Buffer input = clicks::lowSine (rate, length);

        const chain::Buffer output = runWithBypass (switched, input, [&] (int sample) { return sample >= switchAt; });
        const chain::Buffer processed = runWithBypass (reference, input, [] (int) { return false; });
        const chain::Buffer dry = delayed (input, reference.latency());

        // Each sample takes a step of the fade first: the switch's first sample
        // is one step in. The three rates give even lengths.
        const int fadeLength = (int) std::lround (0.015 * rate);
        const int halfway = switchAt + fadeLength / 2 - 1;
        const int lastOfFade = switchAt + fadeLength - 1;
        for (int ch = 0; ch < 2; ++ch)
        {
            const float p = processed.getSample (ch, halfway), d = dry.getSample (ch, halfway);
            ASSERT_GT (std::abs (p - d), 0.01f) << "processing changes the sine";
            EXPECT_NEAR (output.getSample (ch, halfway), 0.5f * (p + d), 1.0e-6f);
            EXPECT_NE (output.getSample (ch, lastOfFade - 1), dry.getSample (ch, lastOfFade - 1));
            for (int i = lastOfFade; i < length; ++i)
                ASSERT_EQ (output.getSample (ch, i), dry.getSample (ch, i)) << i;
        }
    }
}
