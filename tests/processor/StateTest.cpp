/*
 * Tests how the processor saves and restores its parameters as a blob of two ints, a magic value
 * and a count, followed by one float per parameter in getParameters order. The helpers build such
 * blobs by hand, snapshot every normalised value in that order, and push each parameter away from
 * where it sits, so a test can compare snapshots before and after a restore. The tests cover round
 * trips, blobs that must be rejected whole, short, truncated and overlong data, and values outside
 * 0..1 or not numbers.
 */
#include "processor/VocalChannel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace
{
std::vector<float> normalisedValues (VocalChannelProcessor& p)
{
    // Vectors compare element by element, so one EXPECT_EQ on two snapshots checks every parameter
    // at its own index.
    std::vector<float> values;
    for (auto* param : p.getParameters())
        values.push_back (param->getValue());
    return values;
}

// A blob in the saved layout: magic, count, then the given values.
juce::MemoryBlock blob (int magic, int count, const std::vector<float>& values)
{
    // The stream writes into the block in place; the second argument false makes it start from the
    // block's beginning.
    juce::MemoryBlock block;
    juce::MemoryOutputStream out (block, false);
    out.writeInt (magic);
    out.writeInt (count);
    for (auto v : values)
        out.writeFloat (v);
    // Flushed so every written byte is in the block before it is returned.
    out.flush();
    return block;
}

// Moves every parameter away from its default, so a restore is visible.
void disturbAll (VocalChannelProcessor& p)
{
    // A value above 0.5 goes to 0.25 and any other to 0.75, so each parameter lands in the other
    // half; 0.5 itself becomes 0.75.
    for (auto* param : p.getParameters())
        param->setValueNotifyingHost (param->getValue() > 0.5f ? 0.25f : 0.75f);
}
} // namespace

TEST (State, NewInstanceSavesTheDocumentedBlob)
{
    VocalChannelProcessor p;
    juce::MemoryBlock state;
    // The block starts 1000 bytes long, so the exact size check below shows the save replaces old
    // content rather than appending to it.
    state.setSize (1000, true);
    p.getStateInformation (state);

    // 8 header bytes plus 87 floats of 4 bytes: 8 + 348 = 356.
    ASSERT_EQ (state.getSize(), 356u);
    const unsigned char expected[] = { 0x4E, 0x48, 0x43, 0x56, 0x57, 0x00, 0x00, 0x00, 0x4E, 0x62, 0x10, 0x3E };
    EXPECT_EQ (std::memcmp (state.getData(), expected, sizeof (expected)), 0);
}

TEST (State, RoundTripsIntoTheSameAndAnotherInstance)
{
    VocalChannelProcessor a;
    disturbAll (a);
    juce::MemoryBlock saved;
    a.getStateInformation (saved);
    const auto expected = normalisedValues (a);

    VocalChannelProcessor b;
    b.setStateInformation (saved.getData(), (int) saved.getSize());
    EXPECT_EQ (normalisedValues (b), expected);

    // Disturbed values are 0.25 or 0.75, so resetting to 0.5 makes the restore into the same
    // instance observable.
    for (auto* param : a.getParameters())
        param->setValueNotifyingHost (0.5f);
    a.setStateInformation (saved.getData(), (int) saved.getSize());
    EXPECT_EQ (normalisedValues (a), expected);
}

TEST (State, RejectedBlobsChangeNothing)
{
    // 87 values at 0.9, so any accepted case would visibly move the defaults.
    const auto values = std::vector<float> (87, 0.9f);
    const std::pair<const char*, juce::MemoryBlock> cases[] = {
        { "magic off by one byte", blob (0x5643484F, 87, values) },
        { "count 0", blob (VocalChannelProcessor::kStateMagic, 0, values) },
        { "count -1", blob (VocalChannelProcessor::kStateMagic, -1, values) },
        { "count 88", blob (VocalChannelProcessor::kStateMagic, 88, values) },
        { "magic only", juce::MemoryBlock (blob (VocalChannelProcessor::kStateMagic, 87, {}).getData(), 4) },
        { "empty", juce::MemoryBlock() },
    };

    for (const auto& [what, data] : cases)
    {
        VocalChannelProcessor p;
        const auto before = normalisedValues (p);
        p.setStateInformation (data.getData(), (int) data.getSize());
        EXPECT_EQ (normalisedValues (p), before) << what;
    }

    VocalChannelProcessor p;
    const auto before = normalisedValues (p);
    const auto good = blob (VocalChannelProcessor::kStateMagic, 87, values);
    // Null data, a negative size and 7 bytes, fewer than the 8-byte header, must each leave every
    // value untouched.
    p.setStateInformation (nullptr, 356);
    p.setStateInformation (good.getData(), -356);
    p.setStateInformation (good.getData(), 7);
    EXPECT_EQ (normalisedValues (p), before) << "null data, negative or short size";
}

TEST (State, ShortCountRestoresOnlyItsValues)
{
    VocalChannelProcessor p;
    const auto before = normalisedValues (p);
    // A valid header whose count is 10 carries just 10 floats.
    const auto data = blob (VocalChannelProcessor::kStateMagic, 10, std::vector<float> (10, 0.25f));
    p.setStateInformation (data.getData(), (int) data.getSize());

    const auto after = normalisedValues (p);
    // Near rather than equal, allowing the stored value to differ slightly from the written 0.25.
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR (after[(size_t) i], 0.25f, 1.0e-6f) << i;
    for (int i = 10; i < 87; ++i)
        EXPECT_EQ (after[(size_t) i], before[(size_t) i]) << i;
}

// A truncated blob applies the values it holds whole and leaves the rest alone,
// rather than resetting them to the bottom of their ranges.
TEST (State, TruncatedBlobLeavesMissingValuesUnchanged)
{
    VocalChannelProcessor p;
    disturbAll (p);
    const auto before = normalisedValues (p);

    // The header claims 87 but 20 floats follow; 0.5 differs from every disturbed value of 0.25 or
    // 0.75, so the EXPECT_NE below detects each applied value.
    auto data = blob (VocalChannelProcessor::kStateMagic, 87, std::vector<float> (20, 0.5f));
    data.append ("\x01\x02", 2); // half a value
    p.setStateInformation (data.getData(), (int) data.getSize());

    const auto after = normalisedValues (p);
    for (int i = 0; i < 20; ++i)
        EXPECT_NE (after[(size_t) i], before[(size_t) i]) << i;
    for (int i = 20; i < 87; ++i)
        EXPECT_EQ (after[(size_t) i], before[(size_t) i]) << i;
}

TEST (State, ExtraValuesAreIgnored)
{
    VocalChannelProcessor p;
    // 100 zeros behind a count of 87: the 13 beyond the count must not be read, while the first 87
    // take every parameter to the bottom.
    const auto data = blob (VocalChannelProcessor::kStateMagic, 87, std::vector<float> (100, 0.0f));
    p.setStateInformation (data.getData(), (int) data.getSize());
    EXPECT_EQ (p.amountParam->get(), 0.0f);
    EXPECT_EQ (p.expModeParam->getIndex(), 0);
    EXPECT_FALSE (p.agcOnParam->get());
}

TEST (State, OutOfRangeAndNotANumberValues)
{
    VocalChannelProcessor p;
    auto values = normalisedValues (p);
    values[0] = 1.7f;                                        // nr_reduct: clamps to the top
    values[70] = std::numeric_limits<float>::quiet_NaN();    // amount: left alone
    values[72] = 0.7f;                                       // limiter: kept as given, reads on
    values[66] = -std::numeric_limits<float>::infinity();   // in_gain: clamps to the bottom
    const auto data = blob (VocalChannelProcessor::kStateMagic, 87, values);
    // Amount is set to 0.4 first, so a NaN that is skipped leaves 0.4, which amountParam reports
    // as 40.
    p.amountParam->setValueNotifyingHost (0.4f);
    p.setStateInformation (data.getData(), (int) data.getSize());

    EXPECT_EQ (p.nrReductParam->get(), 48.0f);
    EXPECT_FLOAT_EQ (p.amountParam->get(), 40.0f);
    EXPECT_TRUE (p.limiterParam->get());
    EXPECT_EQ (p.inGainParam->get(), -24.0f);

    juce::MemoryBlock saved;
    p.getStateInformation (saved);
    float limiterSaved;
    // The header takes 8 bytes and each earlier float 4, so parameter 72 starts 8 + 288 = 296
    // bytes in.
    std::memcpy (&limiterSaved, static_cast<const char*> (saved.getData()) + 8 + 4 * 72, 4);
    EXPECT_EQ (limiterSaved, 0.7f);
}

// A bool parameter stores whatever it is given; the restore holds it to 0..1 so
// the host never reads a normalised value outside that range.
TEST (State, BoolValuesOutsideTheRangeAreHeldToIt)
{
    VocalChannelProcessor p;
    auto values = normalisedValues (p);
    // Indices come from the parameters themselves, so the test follows them if the order changes.
    values[(size_t) p.lfHardParam->getParameterIndex()] = 1.0e30f;
    values[(size_t) p.limHardParam->getParameterIndex()] = -4.8e-9f;
    values[(size_t) p.hfHardParam->getParameterIndex()] = std::numeric_limits<float>::infinity();
    const auto data = blob (VocalChannelProcessor::kStateMagic, 87, values);
    p.setStateInformation (data.getData(), (int) data.getSize());

    const auto& parameters = p.getParameters();
    EXPECT_EQ (parameters[p.lfHardParam->getParameterIndex()]->getValue(), 1.0f);
    EXPECT_EQ (parameters[p.limHardParam->getParameterIndex()]->getValue(), 0.0f);
    EXPECT_EQ (parameters[p.hfHardParam->getParameterIndex()]->getValue(), 1.0f);
}
