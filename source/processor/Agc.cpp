#include "VocalChannel.h"

namespace
{
// The makeup each mode settles on, so the first block starts without a glide.
constexpr float kSimpleMakeupDb = 10.0f;
constexpr float kAdvancedMakeupDb = 4.7f;
} // namespace

void AgcState::reset (float makeupDb)
{
    *this = AgcState();
    agcMakeupCurrentDb = makeupDb;
}

void VocalChannelProcessor::prepareAgc()
{
    agc.reset (isSimpleMode() ? kSimpleMakeupDb : kAdvancedMakeupDb);
    agcPos.store (0.0f, std::memory_order_relaxed);
}

void VocalChannelProcessor::processAgc (juce::AudioBuffer<float>&, int)
{
}
