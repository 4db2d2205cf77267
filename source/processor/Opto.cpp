#include "VocalChannel.h"

namespace
{
constexpr float kDefaultInDriveDb = -6.143999f;
} // namespace

void VocalChannelProcessor::prepareOpto()
{
    for (int ch = 0; ch < 2; ++ch)
    {
        opto.optoDelayRing[(size_t) ch].assign ((size_t) opto.optoLookaheadSamples, 0.0f);
        opto.optoMeanSquare[ch] = 0.0;
        opto.optoGainStateDb[ch] = 0.0f;
        opto.optoHeat[ch] = 0.0f;
    }

    opto.optoDelayPos = 0;
    opto.lastOptoDriveGain = dbToGain (readFloat (opInDriveParam, kDefaultInDriveDb));
}

void VocalChannelProcessor::processOpto (juce::AudioBuffer<float>&, int)
{
}
