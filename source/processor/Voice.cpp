#include "VocalChannel.h"

namespace
{
constexpr float kDefaultDriveDb = 2.832f;
constexpr float kDefaultMakeupFraction = 0.383f;
constexpr float kDefaultTrimSamples = -0.54f;

// The delay lines hold at least this much, so a trim never reaches their end.
constexpr int kMinDelayCapacity = 2040;
constexpr int kDelayCapacityMargin = 8;
} // namespace

void MaxWindow::reset (int windowLength)
{
    window = windowLength;
    capacity = windowLength + 2;
    times.assign ((size_t) capacity, 0);
    values.assign ((size_t) capacity, 0.0f);
    head = tail = count = 0;
    now = 0;
}

void VocalChannelProcessor::prepareVoice (int maximumBlockSize)
{
    for (auto* equaliser : { &voice.eqL, &voice.eqR })
        for (auto& band : *equaliser)
            band.reset();

    // The ramps start from the parameters, not the effective drive, so in
    // SIMPLE mode the first block glides to the macro's values.
    const float driveDb = readFloat (cpDriveParam, kDefaultDriveDb);
    const float makeupFraction = readFloat (cpMakeupParam, kDefaultMakeupFraction);
    voice.lastDriveGain = dbToGain (driveDb);
    voice.lastMakeupGain = dbToGain (-driveDb * makeupFraction);

    for (int ch = 0; ch < 2; ++ch)
    {
        voice.voiceGainStateDb[ch] = 0.0f;
        voice.voiceMaxWindows[(size_t) ch].reset (voice.voiceLookaheadSamples);

        auto& line = voice.voiceDelayLines[(size_t) ch];
        line.prepare ({ sampleRate, (juce::uint32) maximumBlockSize, 1 });
        line.setMaximumDelayInSamples (std::max (voice.voiceLookaheadSamples, kMinDelayCapacity) + kDelayCapacityMargin);
        line.setDelay ((float) (voice.voiceDelaySamples + readFloat (cpTrimParam, kDefaultTrimSamples)));
        line.reset();
    }
}

void VocalChannelProcessor::processVoice (juce::AudioBuffer<float>&, int)
{
}
