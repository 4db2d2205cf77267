#include "VocalChannel.h"

namespace
{
constexpr int kHeaderBytes = 8;
constexpr int kValueBytes = 4;
} // namespace

void VocalChannelProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    const auto& params = getParameters();

    juce::MemoryOutputStream out (destData, false);
    out.writeInt (kStateMagic);
    out.writeInt (params.size());

    for (auto* p : params)
        out.writeFloat (p->getValue());
}

// Values are matched to parameters by position. Only values that are present
// whole are applied, so a blob cut off in transit leaves the later parameters as
// they are instead of resetting them to the bottom of their ranges; a NaN value
// is skipped for the same reason. Any other value is held to 0..1 first: a bool
// parameter stores what it is given, and the host would read it back outside
// the normalised range.
void VocalChannelProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes < kHeaderBytes)
        return;

    juce::MemoryInputStream in (data, (size_t) sizeInBytes, false);

    if (in.readInt() != kStateMagic)
        return;

    const auto& params = getParameters();
    const auto count = in.readInt();

    if (count < 1 || count > params.size())
        return;

    const auto valuesPresent = (sizeInBytes - kHeaderBytes) / kValueBytes;

    for (int i = 0; i < juce::jmin (count, valuesPresent); ++i)
    {
        const auto value = in.readFloat();

        if (! std::isnan (value))
            params[i]->setValueNotifyingHost (juce::jlimit (0.0f, 1.0f, value));
    }
}
