#include "VocalChannel.h"

void AntiBoomState::reset()
{
    *this = AntiBoomState();
}

void VocalChannelProcessor::prepareAntiBoom()
{
    buildAntiBoom();
    antiBoomSplit.reset();
    antiBoomDetectLp.reset();
    antiBoom.reset();
}

void VocalChannelProcessor::processAntiBoom (juce::AudioBuffer<float>&, int)
{
}
