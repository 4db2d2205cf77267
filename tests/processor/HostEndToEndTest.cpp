// Loads the built bundle in the headless host, as a DAW would, and compares what
// the host sees with the processor's own answers.
#include "processor/VocalChannel.h"

#include <gtest/gtest.h>

#if defined(DORVALIN_HOST_PATH) && defined(DORVALIN_BUNDLE_PATH)

namespace
{
juce::String runHost (const juce::StringArray& args)
{
    juce::StringArray command { DORVALIN_HOST_PATH };
    command.addArray (args);
    juce::ChildProcess process;

    if (! process.start (command))
        return {};

    auto output = process.readAllProcessOutput();
    process.waitForProcessToFinish (60000);
    return output;
}

juce::String field (const juce::StringArray& lines, const juce::String& key)
{
    for (const auto& line : lines)
        if (line.startsWith (key + ": "))
            return line.fromFirstOccurrenceOf (": ", false, false);
    return "<missing>";
}
} // namespace

TEST (HostEndToEnd, BundleReportsItsIdentityAndParameters)
{
    const auto lines = juce::StringArray::fromLines (runHost ({ "info", DORVALIN_BUNDLE_PATH }));
    EXPECT_EQ (field (lines, "name"), "DORVALIN 4.1");
    EXPECT_EQ (field (lines, "vendor"), "Halvrik");
    EXPECT_EQ (field (lines, "version"), "3.0.0");
    EXPECT_EQ (field (lines, "category"), "Fx");
    EXPECT_EQ (field (lines, "inputs"), "2");
    EXPECT_EQ (field (lines, "outputs"), "2");
    EXPECT_EQ (field (lines, "input bus"), "Input");
    EXPECT_EQ (field (lines, "output bus"), "Output");
    EXPECT_EQ (field (lines, "latency before prepare"), "0");

    VocalChannelProcessor own;
    const auto& params = own.getParameters();
    ASSERT_EQ (field (lines, "parameters"), "88");

    for (int i = 0; i < params.size(); ++i)
        EXPECT_EQ (field (lines, "param " + juce::String (i)), params[i]->getName (1024)) << i;

    EXPECT_EQ (field (lines, "param 87"), "Bypass");
}

TEST (HostEndToEnd, StateRoundTripsBetweenInstances)
{
    const auto lines = juce::StringArray::fromLines (runHost ({ "roundtrip", DORVALIN_BUNDLE_PATH,
                                                                "--set", "Amount=33", "--set", "Mode=WARM",
                                                                "--set", "Brickwall Limiter=1", "--set", "Voice Body Q=3.3" }));
    EXPECT_EQ (field (lines, "differences"), "0");
}

#endif
