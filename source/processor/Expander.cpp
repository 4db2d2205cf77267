#include "VocalChannel.h"

namespace
{
constexpr float kSpeechAboveThresholdDb = 12.0f;
constexpr float kDefaultThresholdDb = -29.68f;
} // namespace

void ExpanderState::reset (float thresholdDb)
{
    *this = ExpanderState();
    expSpeechHoldDb = thresholdDb + kSpeechAboveThresholdDb;
    expSpeechLevelDb = thresholdDb + kSpeechAboveThresholdDb;
    expAutoThrDb = thresholdDb;
}

void VocalChannelProcessor::prepareExpander()
{
    const float thresholdDb = readFloat (expThrParam, kDefaultThresholdDb);
    expander.reset (thresholdDb);
    expThrInUseDb.store (thresholdDb, std::memory_order_relaxed);
}

void VocalChannelProcessor::processExpander (juce::AudioBuffer<float>&, int)
{
}
