// Loads the built bundle in the headless host, as a DAW would, and compares what
// the host sees with the processor's own answers.
#include "processor/VocalChannel.h"

#include <gtest/gtest.h>

#if defined(DORVALIN_HOST_PATH) && defined(DORVALIN_BUNDLE_PATH)

namespace
{
// Runs the host with the given arguments and returns everything it printed, or an empty string if
// it could not be started. The wait of up to 60 s comes after all output has been read.
juce::String runHost (const juce::StringArray& args)
{
    // The host executable comes first and the caller's arguments follow, as in { host, "info",
    // bundle }.
    juce::StringArray command { DORVALIN_HOST_PATH };
    command.addArray (args);
    juce::ChildProcess process;

    if (! process.start (command))
        return {};

    auto output = process.readAllProcessOutput();
    process.waitForProcessToFinish (60000);
    return output;
}

// Matches "key: " with the separator included, so "param 1" never picks up "param 10: …" and
// "latency" never picks up "latency at 48000 Hz: …".
juce::String field (const juce::StringArray& lines, const juce::String& key)
{
    for (const auto& line : lines)
        if (line.startsWith (key + ": "))
            return line.fromFirstOccurrenceOf (": ", false, false);
    // A distinct sentinel makes a missing line show up plainly in a failed comparison.
    return "<missing>";
}

// Writes a 32-bit float stereo WAV file for the host to render.
bool writeWav (const juce::File& file, const juce::AudioBuffer<float>& audio, double sampleRate)
{
    // FileOutputStream writes after any existing content, so the old file is removed first.
    file.deleteFile();
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatWriter> writer (
        wav.createWriterFor (new juce::FileOutputStream (file), sampleRate, (unsigned int) audio.getNumChannels(), 32, {}, 0));
    return writer != nullptr && writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
}

// Returns an empty buffer (no channels, no samples) when the file can't be read, which the
// callers' sample-count checks then catch.
juce::AudioBuffer<float> readWav (const juce::File& file)
{
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatReader> reader (wav.createReaderFor (file.createInputStream().release(), true));
    juce::AudioBuffer<float> audio;
    if (reader != nullptr)
    {
        audio.setSize ((int) reader->numChannels, (int) reader->lengthInSamples);
        reader->read (&audio, 0, audio.getNumSamples(), 0, true, true);
    }
    return audio;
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
    // Checked as a fatal assertion before the loop, so a count mismatch stops the test instead of
    // producing dozens of name failures.
    ASSERT_EQ (field (lines, "parameters"), "88");

    // Each host-reported name must equal this processor's own parameter name at the same index.
    for (int i = 0; i < params.size(); ++i)
        EXPECT_EQ (field (lines, "param " + juce::String (i)), params[i]->getName (1024)) << i;

    EXPECT_EQ (field (lines, "param 87"), "Bypass");
}

TEST (HostEndToEnd, BundleReportsItsLatencyOncePrepared)
{
    // Expected latency in samples for each rate; the values don't scale with the rate (2376 at 96
    // kHz is not twice 1700).
    const std::pair<const char*, const char*> cases[] = { { "48000", "1700" }, { "44100", "1647" }, { "96000", "2376" } };

    for (const auto& [rate, latency] : cases)
    {
        const auto lines = juce::StringArray::fromLines (runHost ({ "info", DORVALIN_BUNDLE_PATH, "--rate", rate }));
        EXPECT_EQ (field (lines, juce::String ("latency at ") + rate + " Hz"), latency);
    }
}

TEST (HostEndToEnd, StateRoundTripsBetweenInstances)
{
    // Mixes a numeric, a choice, an on/off and a fractional value; the host reports how many
    // parameters differ after the state is moved to a second instance.
    const auto lines = juce::StringArray::fromLines (runHost ({ "roundtrip", DORVALIN_BUNDLE_PATH,
                                                                "--set", "Amount=33", "--set", "Mode=WARM",
                                                                "--set", "Brickwall Limiter=1", "--set", "Voice Body Q=3.3" }));
    EXPECT_EQ (field (lines, "differences"), "0");
}

// Full-scale noise bursts pushed 24 dB further by the output gain: the rendered
// file stays at or below the limiter's -3 dBFS ceiling.
TEST (HostEndToEnd, RenderWithTheLimiterStaysBelowMinus3dBFS)
{
    const juce::TemporaryFile input (".wav"), output (".wav");
    // 96000 samples at 48 kHz is 2 s.
    juce::AudioBuffer<float> audio (2, 96000);
    juce::Random random (5);
    // i / 4800 toggles every 4800 samples (100 ms): even blocks get full-scale noise from a fixed
    // seed, odd blocks silence, giving ten bursts.
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < audio.getNumSamples(); ++i)
            audio.setSample (ch, i, (i / 4800) % 2 == 0 ? random.nextFloat() * 2.0f - 1.0f : 0.0f);
    ASSERT_TRUE (writeWav (input.getFile(), audio, 48000.0));

    const auto lines = juce::StringArray::fromLines (runHost ({ "render", DORVALIN_BUNDLE_PATH,
                                                                input.getFile().getFullPathName(),
                                                                output.getFile().getFullPathName(),
                                                                "--set", "GUI Mode=ADVANCED",
                                                                "--set", "Brickwall Limiter=1",
                                                                "--set", "Output Gain=24" }));

    const auto rendered = readWav (output.getFile());
    ASSERT_EQ (rendered.getNumSamples(), audio.getNumSamples());
    // 10^(-3/20) ≈ 0.708.
    const float ceiling = std::pow (10.0f, -3.0f / 20.0f);
    EXPECT_LE (rendered.getMagnitude (0, rendered.getNumSamples()), ceiling * (1.0f + 1.0e-6f));
    // The lower bound of about 0.354 shows the output actually reached near the ceiling rather
    // than passing by being quiet.
    EXPECT_GT (rendered.getMagnitude (0, rendered.getNumSamples()), 0.5f * ceiling);
}

// Through the host's layouts and the VST3 wrapper: at amount 0 each output
// channel is its input delayed by the reported latency (a mono input on both
// sides), bypassed too; at the default amount every output channel that has an
// input carries signal and stays finite, and a mono voice leaves centred.
TEST (HostEndToEnd, EveryLayoutGivesSoundOutput)
{
    struct Layout
    {
        const char* name;
        int numInputs;
        int numOutputs;
    };
    const Layout layouts[] = { { "mono:mono", 1, 1 }, { "mono:stereo", 1, 2 }, { "stereo:stereo", 2, 2 }, { "5.1:5.1", 6, 6 } };

    for (const auto& layout : layouts)
    {
        SCOPED_TRACE (layout.name);
        const juce::TemporaryFile inputFile (".wav");
        // 24000 samples at 48 kHz is 0.5 s of noise at ±0.5, enough to hold the 1700-sample
        // latency.
        juce::AudioBuffer<float> input (layout.numInputs, 24000);
        juce::Random random (7);
        for (int ch = 0; ch < input.getNumChannels(); ++ch)
            for (int i = 0; i < input.getNumSamples(); ++i)
                input.setSample (ch, i, 0.5f * (random.nextFloat() * 2.0f - 1.0f));
        ASSERT_TRUE (writeWav (inputFile.getFile(), input, 48000.0));

        // The output file is destroyed when the lambda returns, so it must be read inside the
        // lambda. A missing "latency" line parses as 0.
        const auto render = [&] (const juce::StringArray& settings, int& latency)
        {
            const juce::TemporaryFile outputFile (".wav");
            juce::StringArray args { "render", DORVALIN_BUNDLE_PATH, inputFile.getFile().getFullPathName(),
                                     outputFile.getFile().getFullPathName(), "--layout", layout.name };
            args.addArray (settings);
            latency = field (juce::StringArray::fromLines (runHost (args)), "latency").getIntValue();
            return readWav (outputFile.getFile());
        };

        // Two routes to a dry signal, each labelled in failures by its setting, e.g. "Amount=0".
        for (const auto& dry : { juce::StringArray { "--set", "Amount=0" }, juce::StringArray { "--set", "Bypass=1" } })
        {
            SCOPED_TRACE (dry[1]);
            int latency = 0;
            const auto output = render (dry, latency);
            // Latency is fixed at 48 kHz, matching the earlier latency test.
            ASSERT_EQ (latency, 1700);
            ASSERT_EQ (output.getNumChannels(), layout.numOutputs);
            ASSERT_EQ (output.getNumSamples(), input.getNumSamples());

            for (int ch = 0; ch < layout.numOutputs; ++ch)
            {
                // Output channels beyond the input count reuse the last input. For mono:stereo,
                // channel 1 compares against input channel 0.
                const int source = std::min (ch, layout.numInputs - 1);
                // Exact equality holds because 32-bit float WAV stores the samples without loss.
                // The first `latency` samples must be silent, and each later sample equals the
                // input at i - latency.
                for (int i = 0; i < output.getNumSamples(); ++i)
                    ASSERT_EQ (output.getSample (ch, i), i < latency ? 0.0f : input.getSample (source, i - latency))
                        << "channel " << ch << " sample " << i;
            }
        }

        int latency = 0;
        const auto output = render ({}, latency);
        ASSERT_EQ (output.getNumChannels(), layout.numOutputs);
        for (int ch = 0; ch < layout.numOutputs; ++ch)
        {
            for (int i = 0; i < output.getNumSamples(); ++i)
                ASSERT_TRUE (std::isfinite (output.getSample (ch, i))) << "channel " << ch << " sample " << i;
            // RMS is measured only after the latency, over 24000 - 1700 = 22300 samples.
            EXPECT_GT (output.getRMSLevel (ch, latency, output.getNumSamples() - latency), 0.01f) << "channel " << ch;
        }

        // For a mono voice spread to stereo, both sides must match sample for sample.
        if (layout.numInputs == 1 && layout.numOutputs == 2)
        {
            for (int i = 0; i < output.getNumSamples(); ++i)
                ASSERT_EQ (output.getSample (1, i), output.getSample (0, i)) << i;
        }
    }
}

#endif
