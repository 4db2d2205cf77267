#include "VocalChannel.h"

namespace
{
constexpr double kWetMixGlideSeconds = 0.03;
constexpr float kWetMixSnap = 0.0001f;
constexpr float kDefaultGainDb = 0.0f;
constexpr float kSilenceDb = -100.0f;

// The stages work on the first two channels.
constexpr int kNumProcessedChannels = 2;

int numProcessedChannels (const juce::AudioBuffer<float>& buffer)
{
    return std::min (buffer.getNumChannels(), kNumProcessedChannels);
}

// Publishes a block level and raises its hold cell; the editor takes the hold
// cell with an exchange, and a raise lost to that race is never above what the
// editor just took.
void publishLevel (const juce::AudioBuffer<float>& buffer, int numSamples, std::atomic<float>& level,
                   std::atomic<float>& hold)
{
    const float db = buffer.getNumChannels() > 0 ? levelDb (buffer.getMagnitude (0, numSamples)) : kSilenceDb;
    level.store (db, std::memory_order_relaxed);
    if (db > hold.load (std::memory_order_relaxed))
        hold.store (db, std::memory_order_relaxed);
}

// A NaN or infinite sample from upstream would stay in the filter and detector
// state for good; it becomes silence before anything sees it.
void replaceNonFiniteInput (juce::AudioBuffer<float>& buffer, int numSamples)
{
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
    {
        const float* read = buffer.getReadPointer (ch);
        for (int i = 0; i < numSamples; ++i)
        {
            if (! std::isfinite (read[i]))
                buffer.getWritePointer (ch)[i] = 0.0f;
        }
    }
}
} // namespace

void VocalChannelProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    processWithBypass (buffer, false);
}

// Bypassed, the input leaves through the dry ring: delayed by the reported
// latency like the processed signal, so toggling bypass does not jump in time.
// The chain keeps running underneath, so on the way back its look-ahead lines
// and detectors hold the current signal instead of audio from before the bypass.
void VocalChannelProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    processWithBypass (buffer, true);
}

// The meters show what is heard: the output cells measure the output after the
// bypass fade, the reductions count as far as the processed signal is heard,
// while the input cells keep measuring the input.
void VocalChannelProcessor::processWithBypass (juce::AudioBuffer<float>& buffer, bool bypassed)
{
    const int numSamples = buffer.getNumSamples();
    fillChannelsWithoutInput (buffer, numSamples);
    // A block without samples (a host flushing parameter changes) leaves every
    // ramp and glide where it is, so the next block with audio still ramps.
    if (! prepared || numSamples == 0)
        return;

    juce::ScopedNoDenormals noDenormals;
    runChain (buffer, numSamples);
    publishReductions (fadeBypass (buffer, numSamples, bypassed));
    publishLevel (buffer, numSamples, outPeakDb, outPeakHoldDb);
}

// The host's wrapper hands over output channels that have no input with
// whatever its scratch memory held. A mono input is spread onto the second
// channel, so a mono voice leaves centred; any other such channel is silenced.
void VocalChannelProcessor::fillChannelsWithoutInput (juce::AudioBuffer<float>& buffer, int numSamples) const
{
    const int numInputs = std::min (getTotalNumInputChannels(), buffer.getNumChannels());
    for (int ch = numInputs; ch < buffer.getNumChannels(); ++ch)
    {
        if (ch == 1 && numInputs == 1)
            buffer.copyFrom (1, 0, buffer, 0, 0, numSamples);
        else
            buffer.clear (ch, 0, numSamples);
    }
}

// Everything up to the output meters; the stages work on the first two
// channels, and any further channel leaves as its delayed input. Each stage
// takes the settings that stood when the audio reaching it entered: those
// behind the noise reduction's frame and the look-aheads take a change that
// much later, and the dry/wet blend takes it at the full latency, with the
// dry signal that entered with it.
void VocalChannelProcessor::runChain (juce::AudioBuffer<float>& buffer, int numSamples)
{
    replaceNonFiniteInput (buffer, numSamples);
    pushDryRing (buffer, numSamples);
    applyInputGain (buffer, numSamples);
    // A finite sample near the top of the float range overflows under a raised
    // input gain; that infinity would silence the high-pass until the next
    // preparation.
    replaceNonFiniteInput (buffer, numSamples);
    publishLevel (buffer, numSamples, inPeakDb, inPeakHoldDb);

    computeEffective();
    recordSettings();
    agcGrDb = voiceGrDb = lowCompGrDb = optoGrDb = limGrDb = 0.0f;

    glideHighPass (buffer, numSamples);
    processAntiBoom (buffer, numSamples);
    processNoiseReduction (buffer, numSamples);

    const int afterFrame = NoiseReductionState::kFrameSize;
    withSettingsAt (afterFrame, buffer, numSamples,
                    [this] (juce::AudioBuffer<float>& audio, int length)
                    {
                        processExpander (audio, length);
                        processAgc (audio, length);
                        compressVoice (audio, length);
                    });

    const int afterVoice = afterFrame + voice.voiceLookaheadSamples;
    withSettingsAt (afterVoice, buffer, numSamples,
                    [this] (juce::AudioBuffer<float>& audio, int length)
                    {
                        colourVoice (audio, length);
                        processDeEsser (audio, length);
                        processLowComp (audio, length);
                        processOpto (audio, length);
                    });

    const int afterOpto = afterVoice + opto.optoLookaheadSamples;
    withSettingsAt (afterOpto, buffer, numSamples,
                    [this] (juce::AudioBuffer<float>& audio, int length)
                    {
                        applyOutputGain (audio, length);
                        processLimiter (audio, length);
                    });

    const int afterLimiter = afterOpto + limiter.limLookaheadSamples;
    if (settingsTimeline.holdsOne())
    {
        blendDry (buffer, 0, numSamples);
    }
    else
    {
        settingsTimeline.forEachSpan (samplesTaken - afterLimiter, numSamples,
                                      [this, &buffer] (const ChainSettings& settings, int start, int length)
                                      {
                                          useSettings (settings);
                                          blendDry (buffer, start, length);
                                      });
        useSettings (settingsTimeline.latest());
    }
    copyDelayedInput (buffer, numSamples, kNumProcessedChannels);
    samplesTaken += numSamples;
}

void VocalChannelProcessor::recordSettings()
{
    const ChainSettings settings { eff, wetMixTarget, antiBoomDepthDb, drAmount };
    if (timelineStarted)
        settingsTimeline.record (samplesTaken, settings);
    else
        settingsTimeline.restart (settings);
    timelineStarted = true;
}

void VocalChannelProcessor::useSettings (const ChainSettings& settings)
{
    eff = settings.eff;
    wetMixTarget = settings.wetMixTarget;
    antiBoomDepthDb = settings.antiBoomDepthDb;
    drAmount = settings.drAmount;
}

// A stretch that is not the whole block runs on a view of its samples, which
// refers to the block's channels without allocating. While the time line holds
// one setting, the block's own settings are the ones every delay reads.
template <typename Step>
void VocalChannelProcessor::withSettingsAt (int delay, juce::AudioBuffer<float>& buffer, int numSamples, Step&& step)
{
    if (settingsTimeline.holdsOne())
    {
        step (buffer, numSamples);
        return;
    }
    settingsTimeline.forEachSpan (samplesTaken - delay, numSamples,
                                  [&] (const ChainSettings& settings, int start, int length)
                                  {
                                      useSettings (settings);
                                      if (length == numSamples)
                                      {
                                          step (buffer, numSamples);
                                          return;
                                      }
                                      juce::AudioBuffer<float> view (buffer.getArrayOfWritePointers(), buffer.getNumChannels(),
                                                                     start, length);
                                      step (view, length);
                                  });
}

void VocalChannelProcessor::pushDryRing (const juce::AudioBuffer<float>& buffer, int numSamples)
{
    if (dryRingLen <= 0)
        return;

    if (dryBuffer.getNumSamples() < numSamples)
        dryBuffer.setSize (dryBuffer.getNumChannels(), numSamples, false, false, true);

    const int numChannels = std::min (buffer.getNumChannels(), dryBuffer.getNumChannels());
    for (int ch = 0; ch < numChannels; ++ch)
    {
        const float* input = buffer.getReadPointer (ch);
        float* dry = dryBuffer.getWritePointer (ch);
        auto& ring = dryRing[(size_t) ch];
        int pos = dryRingPos;

        for (int i = 0; i < numSamples; ++i)
        {
            dry[i] = ring[(size_t) pos];
            ring[(size_t) pos] = input[i];
            if (++pos == dryRingLen)
                pos = 0;
        }
    }

    dryRingPos = (dryRingPos + numSamples) % dryRingLen;
}

// Channels from firstChannel on become the block's delayed input; a channel
// the prepared layout has no ring for is silenced (nothing is allocated here).
void VocalChannelProcessor::copyDelayedInput (juce::AudioBuffer<float>& buffer, int numSamples, int firstChannel) const
{
    for (int ch = firstChannel; ch < buffer.getNumChannels(); ++ch)
    {
        if (ch < dryBuffer.getNumChannels())
            buffer.copyFrom (ch, 0, dryBuffer, ch, 0, numSamples);
        else
            buffer.clear (ch, 0, numSamples);
    }
}

void VocalChannelProcessor::applyInputGain (juce::AudioBuffer<float>& buffer, int numSamples)
{
    inGain.setTarget (readFloat (inGainParam, kDefaultGainDb), glideLength (sampleRate), gainsGlideOnChange);
    inGain.apply (buffer, numSamples);
}

// The last gain of the block: from the next block on, a gain that moves glides.
void VocalChannelProcessor::applyOutputGain (juce::AudioBuffer<float>& buffer, int numSamples)
{
    outGain.setTarget (eff.outGainDb, glideLength (sampleRate), gainsGlideOnChange);
    outGain.apply (buffer, numSamples);
    gainsGlideOnChange = true;
}

void VocalChannelProcessor::blendDry (juce::AudioBuffer<float>& buffer, int firstSample, int numSamples)
{
    const float target = wetMixTarget;
    const float current = wetMixCurrent;
    if (target >= 1.0f && current >= 1.0f)
        return;

    float next = current + (target - current) * glideFactor (numSamples, kWetMixGlideSeconds, sampleRate);
    if (std::abs (next - target) < kWetMixSnap)
        next = target;

    if (numSamples > 0)
    {
        const float step = (next - current) / (float) std::max (1, numSamples);
        for (int ch = 0; ch < numProcessedChannels (buffer); ++ch)
        {
            float* samples = buffer.getWritePointer (ch, firstSample);
            const float* dry = dryBuffer.getReadPointer (ch, firstSample);
            float mix = current;
            for (int i = 0; i < numSamples; ++i)
            {
                mix += step;
                samples[i] = samples[i] * mix + (1.0f - mix) * dry[i];
            }
        }
    }

    wetMixCurrent = next;
}

// An equal-gain raised-cosine fade: the processed and the delayed input run in
// time with each other and mostly in phase, so their weights sum to one to keep
// the level, and the curve starts and ends flat so the fade has no corner.
float VocalChannelProcessor::bypassDryShare (int fadePosition) const
{
    constexpr double kPi = 3.141592653589793;
    return (float) (0.5 - 0.5 * std::cos (kPi * fadePosition / bypassFadeLength));
}

// Moves the fade one step per sample toward the side the host asks for and
// blends the first two channels (further channels are the delayed input on both
// sides). Returns the processed share at the end of the block.
float VocalChannelProcessor::fadeBypass (juce::AudioBuffer<float>& buffer, int numSamples, bool bypassed)
{
    const int target = bypassed ? bypassFadeLength : 0;
    // Nothing was heard before the first block after a preparation: it takes
    // its side at once.
    if (! bypassSideKnown)
    {
        bypassFadePos = target;
        bypassSideKnown = true;
    }

    if (bypassFadePos == target)
    {
        if (bypassed)
            copyDelayedInput (buffer, numSamples, 0);
        return bypassed ? 0.0f : 1.0f;
    }

    const int step = bypassed ? 1 : -1;
    const int numChannels = numProcessedChannels (buffer);
    float* const* samples = buffer.getArrayOfWritePointers();
    const float* const* dry = dryBuffer.getArrayOfReadPointers();
    int position = bypassFadePos;
    for (int i = 0; i < numSamples; ++i)
    {
        if (position != target)
            position += step;
        // Back on the processed side: the rest of the block is left as it is.
        if (position == 0)
            break;

        const float dryShare = bypassDryShare (position);
        for (int ch = 0; ch < numChannels; ++ch)
        {
            const float processed = samples[ch][i];
            samples[ch][i] = position == bypassFadeLength ? dry[ch][i] : processed + (dry[ch][i] - processed) * dryShare;
        }
    }
    bypassFadePos = position;
    return 1.0f - bypassDryShare (position);
}

// The reduction cells count as far as the processed signal is heard, so the
// display follows a bypass fade and shows none while bypassed.
void VocalChannelProcessor::publishReductions (float processedShare)
{
    if (processedShare < 1.0f)
    {
        for (float* cell : { &agcGrDb, &voiceGrDb, &lowCompGrDb, &optoGrDb, &limGrDb })
            *cell *= processedShare;
        const float expanderDb = expGainDb.load (std::memory_order_relaxed);
        expGainDb.store (processedShare > 0.0f ? expanderDb * processedShare : 0.0f, std::memory_order_relaxed);
    }

    totalGrDb.store (agcGrDb + voiceGrDb + lowCompGrDb + optoGrDb + limGrDb, std::memory_order_relaxed);
}
