#include "DorvalinEditor.h"

#include "processor/VocalChannel.h"

DorvalinEditor::DorvalinEditor (VocalChannelProcessor& p)
    : juce::AudioProcessorEditor (p), processorRef (p)
{
    setSize (kWidth, kHeight);
}

void DorvalinEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff1c1a18));
}
