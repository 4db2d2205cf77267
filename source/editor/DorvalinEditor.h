#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class VocalChannelProcessor;

class DorvalinEditor : public juce::AudioProcessorEditor
{
public:
    static constexpr int kWidth = 710;
    static constexpr int kHeight = 351;

    explicit DorvalinEditor (VocalChannelProcessor&);

    void paint (juce::Graphics&) override;

    VocalChannelProcessor& processorRef;
};
