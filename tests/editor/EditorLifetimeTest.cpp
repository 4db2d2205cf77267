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

    for (int i = 0; i < 100; ++i)
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
        auto& dorvalin = dynamic_cast<DorvalinEditor&> (*editor);
        dorvalin.timerCallback();
        editor_test::render (dorvalin);
    }

    running = false;
    audio.join();

    EXPECT_GT (blocks.load(), 0);
    EXPECT_EQ (stateOf (processor), before);
}
} // namespace
