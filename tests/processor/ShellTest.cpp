/*
 * Checks how VocalChannelProcessor answers the plugin framework's fixed questions, including its
 * name, tail, MIDI, programs, precision and buses. It also checks that it accepts mono, stereo,
 * mixed and 5.1 layouts, and that a new instance has zero latency and its meter cells at their
 * reset values. Two instances must not share parameters or meter cells, and creating and
 * destroying the editor must leave the saved state byte for byte unchanged.
 */
#include "processor/VocalChannel.h"

#include <gtest/gtest.h>

TEST (Shell, AnswersTheFrameworksQuestions)
{
    VocalChannelProcessor p;
    EXPECT_EQ (p.getName(), "DORVALIN 4.1");
    EXPECT_EQ (p.getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (p.acceptsMidi());
    EXPECT_FALSE (p.producesMidi());
    EXPECT_TRUE (p.hasEditor());
    EXPECT_EQ (p.getNumPrograms(), 1);
    EXPECT_EQ (p.getCurrentProgram(), 0);
    // There is only one program, so selecting another index leaves the current program at 0.
    p.setCurrentProgram (3);
    EXPECT_EQ (p.getCurrentProgram(), 0);
    // An out-of-range index still yields an empty name rather than failing.
    EXPECT_EQ (p.getProgramName (7), "");
    EXPECT_FALSE (p.supportsDoublePrecisionProcessing());
    EXPECT_EQ (p.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (p.getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (p.getMainBusNumInputChannels(), 2);
    EXPECT_EQ (p.getMainBusNumOutputChannels(), 2);
}

TEST (Shell, AcceptsEveryBusLayout)
{
    VocalChannelProcessor p;
    using Set = juce::AudioChannelSet;
    const std::pair<Set, Set> layouts[] = {
        { Set::mono(), Set::mono() },
        { Set::stereo(), Set::stereo() },
        { Set::mono(), Set::stereo() },
        { Set::create5point1(), Set::create5point1() },
    };

    for (const auto& [in, out] : layouts)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (in);
        layout.outputBuses.add (out);
        EXPECT_TRUE (p.checkBusesLayoutSupported (layout)) << in.getDescription() << " -> " << out.getDescription();
    }
}

TEST (Shell, NewInstanceHasResetCellsAndNoLatency)
{
    VocalChannelProcessor p;
    EXPECT_EQ (p.getLatencySamples(), 0);
    // -100 dB is the floor the peak meters reset to.
    EXPECT_EQ (p.inPeakDb.load(), -100.0f);
    EXPECT_EQ (p.outPeakDb.load(), -100.0f);
    EXPECT_EQ (p.inPeakHoldDb.load(), -100.0f);
    EXPECT_EQ (p.outPeakHoldDb.load(), -100.0f);
    EXPECT_EQ (p.expGainDb.load(), 0.0f);
    EXPECT_EQ (p.totalGrDb.load(), 0.0f);
    EXPECT_EQ (p.agcPos.load(), 0.0f);
    EXPECT_EQ (p.hpfShownHz.load(), 55.0f);
    EXPECT_EQ (p.expThrInUseDb.load(), -30.0f);
    EXPECT_TRUE (p.inPeakDb.is_lock_free());
}

TEST (Shell, InstancesShareNoState)
{
    VocalChannelProcessor a, b;
    // setValueNotifyingHost takes a normalised 0..1 value. The other instance's amount must stay
    // at its default of 70.
    a.amountParam->setValueNotifyingHost (0.2f);
    a.inPeakHoldDb = -3.0f;
    EXPECT_FLOAT_EQ (b.amountParam->get(), 70.0f);
    EXPECT_EQ (b.inPeakHoldDb.load(), -100.0f);
}

TEST (Shell, EditorComesAndGoesWithoutTouchingParameters)
{
    VocalChannelProcessor p;
    juce::MemoryBlock before, after;
    p.getStateInformation (before);

    // The editor is created and destroyed three times, and it must keep the same fixed size each
    // time.
    for (int i = 0; i < 3; ++i)
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (p.createEditor());
        ASSERT_NE (editor, nullptr);
        EXPECT_EQ (editor->getWidth(), 710);
        EXPECT_EQ (editor->getHeight(), 351);
    }

    p.getStateInformation (after);
    // The state is compared as raw bytes, so even a parameter rewritten to the same value with
    // different formatting would fail.
    EXPECT_EQ (before, after);
}
