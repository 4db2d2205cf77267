#include "EditorFixture.h"

#include <atomic>
#include <thread>

namespace
{
juce::MemoryBlock stateOf (VocalChannelProcessor& p)
{
    juce::MemoryBlock state;
    p.getStateInformation (state);
    return state;
}

// Each editor ticks and paints once before it goes.
void openTickPaintAndClose (VocalChannelProcessor& processor, int times)
{
    for (int i = 0; i < times; ++i)
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
        auto& dorvalin = dynamic_cast<DorvalinEditor&> (*editor);
        dorvalin.timerCallback();
        editor_test::render (dorvalin);
    }
}

// Opens and closes the editor repeatedly while another thread plays audio
// through the processor, as a host does; each editor ticks and paints before
// it goes. Leaks show up in the leak detector or a sanitizer build.
TEST (EditorLifetime, OpeningAndClosingWhileAudioRunsChangesNoParameter)
{
    constexpr int kBlockSize = 256;
    VocalChannelProcessor processor;
    processor.prepareToPlay (48000.0, kBlockSize);
    const auto before = stateOf (processor);

    std::atomic<bool> running { true };
    std::atomic<int> blocks { 0 };
    std::thread audio ([&]
    {
        juce::AudioBuffer<float> buffer (2, kBlockSize);
        juce::MidiBuffer midi;
        float phase = 0.0f;

        while (running)
        {
            for (int i = 0; i < kBlockSize; ++i, phase += 0.06f)
                for (int ch = 0; ch < 2; ++ch)
                    buffer.setSample (ch, i, 0.5f * std::sin (phase));

            processor.processBlock (buffer, midi);
            ++blocks;
        }
    });

    openTickPaintAndClose (processor, 100);

    running = false;
    audio.join();

    EXPECT_GT (blocks.load(), 0);
    EXPECT_EQ (stateOf (processor), before);
}

// The three threads of a host at once: the message thread opens, ticks, paints
// and closes editors while the audio thread plays and a third thread automates
// every parameter, the page and the amount included. Built with the thread
// sanitizer, this is where a data race between them shows.
TEST (EditorLifetime, OpeningAndClosingWhileAudioRunsAndTheHostAutomates)
{
    constexpr int kBlockSize = 256;
    VocalChannelProcessor processor;
    processor.prepareToPlay (48000.0, kBlockSize);

    std::atomic<bool> running { true };
    std::atomic<int> blocks { 0 };
    std::atomic<int> changes { 0 };

    std::thread audio ([&]
    {
        juce::AudioBuffer<float> buffer (2, kBlockSize);
        juce::MidiBuffer midi;
        juce::Random random (3);

        while (running)
        {
            for (int i = 0; i < kBlockSize; ++i)
                for (int ch = 0; ch < 2; ++ch)
                    buffer.setSample (ch, i, random.nextFloat() - 0.5f);

            if (blocks % 16 < 2)
                processor.processBlockBypassed (buffer, midi);
            else
                processor.processBlock (buffer, midi);
            ++blocks;
        }
    });

    std::thread automation ([&]
    {
        const auto& parameters = processor.getParameters();
        juce::Random random (5);

        while (running)
        {
            parameters[random.nextInt (parameters.size())]->setValueNotifyingHost (random.nextFloat());
            ++changes;
            // About the rate of a host's automation, and room for the other threads.
            std::this_thread::sleep_for (std::chrono::milliseconds (1));
        }
    });

    openTickPaintAndClose (processor, 20);

    running = false;
    audio.join();
    automation.join();

    EXPECT_GT (blocks.load(), 0);
    EXPECT_GT (changes.load(), 0);
    for (auto* parameter : processor.getParameters())
    {
        EXPECT_GE (parameter->getValue(), 0.0f);
        EXPECT_LE (parameter->getValue(), 1.0f);
    }
    EXPECT_TRUE (std::isfinite (processor.outPeakDb.load()));
}
} // namespace
