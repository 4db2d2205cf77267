#include "VocalChannel.h"

void DeEsserState::reset()
{
    *this = DeEsserState();
}

void VocalChannelProcessor::prepareDeEsser()
{
    buildDeEsser();
    deEssSplit.reset();
    deEsser.reset();
}

void VocalChannelProcessor::processDeEsser (juce::AudioBuffer<float>&, int)
{
}
