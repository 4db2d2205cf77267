// A change is heard with the audio that was at the input when it came: a gain
// set at the input and one set after the look-aheads both first touch the
// output a whole latency after the change, at every block size, also where the
// change reaches a stage inside a block. Before that the output is the run held
// at the old settings: exactly, for the gain after the look-aheads; to within
// the noise reduction's rounding for the one at the input, whose frames
// overlap the change before they hand on the audio that came with it.
#include "ChainFixture.h"
#include "processor/SettingsTimeline.h"

#include <gtest/gtest.h>

namespace
{
using chain::Buffer;

Buffer runWithChange (int blockSize, const Buffer& input, const char* id, float fromDb, float toDb, int changeAt)
{
    chain::Chain chain (48000.0, blockSize);
    chain.setNeutralAdvanced();
    chain.set (id, fromDb);
    chain.processor.prepareToPlay (48000.0, blockSize);

    Buffer output (input);
    juce::MidiBuffer midi;
    for (int start = 0; start < input.getNumSamples(); start += blockSize)
    {
        if (start == changeAt)
            chain.set (id, toDb);
        const int n = std::min (blockSize, input.getNumSamples() - start);
        Buffer view (output.getArrayOfWritePointers(), output.getNumChannels(), start, n);
        chain.processor.processBlock (view, midi);
    }
    return output;
}

// The first sample where two runs differ by more than `tolerance`.
int firstDifference (const Buffer& a, const Buffer& b, float tolerance)
{
    for (int i = 0; i < a.getNumSamples(); ++i)
        for (int ch = 0; ch < a.getNumChannels(); ++ch)
            if (std::abs (a.getSample (ch, i) - b.getSample (ch, i)) > tolerance)
                return i;
    return a.getNumSamples();
}
} // namespace

TEST (SettingsTimeline, AChangeIsHeardAWholeLatencyAfterItCame)
{
    constexpr int kChangeAt = 4096;
    const int latency = chain::Chain().latency();
    constexpr float kAmplitude = 0.1f;
    const Buffer input = chain::sine (48000.0, 220.0, kAmplitude, kChangeAt + 2 * latency);

    const std::pair<const char*, float> gains[] = { { "in_gain", 1.0e-4f * kAmplitude }, { "out_gain", 0.0f } };
    for (const auto& [id, tolerance] : gains)
        for (const int blockSize : { 1, 64, 512, 4096 })
        {
            const Buffer held = runWithChange (blockSize, input, id, -9.7f, -9.7f, kChangeAt);
            const Buffer changed = runWithChange (blockSize, input, id, -9.7f, -3.7f, kChangeAt);
            EXPECT_EQ (firstDifference (held, changed, tolerance), kChangeAt + latency) << id << ", block " << blockSize;
        }
}

// The stretches a window of input samples splits into: each entry holds from
// the sample it came with, the oldest for all time before it, the newest from
// then on; a window before every entry reads the oldest.
TEST (SettingsTimeline, SplitsAWindowWhereEntriesBegin)
{
    SettingsTimeline timeline;
    timeline.prepare (100);
    ChainSettings settings;
    timeline.restart (settings);
    for (const int at : { 10, 20 })
    {
        settings.wetMixTarget = (float) at;
        timeline.record (at, settings);
    }
    // Equal settings add nothing.
    timeline.record (30, settings);

    std::vector<std::tuple<float, int, int>> spans;
    timeline.forEachSpan (5, 30, [&] (const ChainSettings& s, int start, int length) { spans.emplace_back (s.wetMixTarget, start, length); });
    const std::vector<std::tuple<float, int, int>> expected { { 1.0f, 0, 5 }, { 10.0f, 5, 10 }, { 20.0f, 15, 15 } };
    EXPECT_EQ (spans, expected);

    // Once the newest has held for the longest delay, it stands alone.
    EXPECT_FALSE (timeline.holdsOne());
    timeline.record (120, settings);
    EXPECT_TRUE (timeline.holdsOne());
}
