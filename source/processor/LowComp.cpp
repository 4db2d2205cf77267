#include "VocalChannel.h"

void LowCompState::reset()
{
    *this = LowCompState();
}

void VocalChannelProcessor::prepareLowComp()
{
    buildLowComp();
    lowCompSplit.reset();
    lowComp.reset();
}

void VocalChannelProcessor::processLowComp (juce::AudioBuffer<float>&, int)
{
}
