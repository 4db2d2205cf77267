#include "VocalChannel.h"

namespace
{
// A host that announces no usable rate or block size gets these instead.
constexpr double kFallbackSampleRate = 48000.0;
// A rate outside these is taken as the nearer one. The top bounds what the
// look-ahead lines and rings can ask for and keeps every sample count far inside
// an int; it lies far above any audio interface (768 kHz) and the conformance
// tools (1.23 MHz). Below the bottom the filter designs' frequencies underflow.
constexpr double kMinSampleRate = 1.0;
constexpr double kMaxSampleRate = 3072000.0;
// The dry buffer is made ready for blocks up to this size at most; a host that
// announces more still gets longer blocks processed, the buffer growing then.
constexpr int kMaxPreparedBlockSize = 1 << 20;

constexpr double kVoiceLookaheadAt48k = 484.0;
constexpr double kReferenceRate = 48000.0;
constexpr double kOptoLookaheadSeconds = 0.0025;
constexpr double kLimiterLookaheadSeconds = 0.0015;

// Long enough that toggling the host's bypass does not click, short enough to
// compare with the bypass at once.
constexpr double kBypassFadeSeconds = 0.015;

constexpr float kDefaultGainDb = 0.0f;

int lookaheadSamples (double seconds, double fs)
{
    return std::max (1, (int) std::ceil (seconds * fs));
}

// Like the other look-aheads at least one sample: an empty detector window
// would hold no peak at all.
int voiceLookahead (double fs)
{
    return std::max (1, juce::roundToInt (VocalChannelProcessor::voiceDelayFor (fs)));
}
} // namespace

double VocalChannelProcessor::voiceDelayFor (double fs)
{
    return fs / kReferenceRate * kVoiceLookaheadAt48k;
}

int VocalChannelProcessor::optoLookahead (double fs)
{
    return lookaheadSamples (kOptoLookaheadSeconds, fs);
}

int VocalChannelProcessor::limiterLookahead (double fs)
{
    return lookaheadSamples (kLimiterLookaheadSeconds, fs);
}

int VocalChannelProcessor::latencyFor (double fs)
{
    return optoLookahead (fs) + voiceLookahead (fs) + NoiseReductionState::kFrameSize
           + limiterLookahead (fs);
}

void VocalChannelProcessor::prepareToPlay (double newSampleRate, int maximumExpectedSamplesPerBlock)
{
    sampleRate = (newSampleRate > 0.0 && std::isfinite (newSampleRate))
                     ? juce::jlimit (kMinSampleRate, kMaxSampleRate, newSampleRate)
                     : kFallbackSampleRate;
    const int maximumBlockSize = juce::jlimit (1, kMaxPreparedBlockSize, maximumExpectedSamplesPerBlock);

    voice.voiceDelaySamples = voiceDelayFor (sampleRate);
    voice.voiceLookaheadSamples = voiceLookahead (sampleRate);

    nrPrepare();
    limiter.reset (sampleRate);
    opto.optoLookaheadSamples = optoLookahead (sampleRate);
    setLatencySamples (latencyFor (sampleRate));
    settingsTimeline.prepare (latencyFor (sampleRate));
    samplesTaken = 0;
    timelineStarted = false;

    prepareDryPath (maximumBlockSize);
    // The blend starts where the mode's first block aims, so it starts without a glide.
    wetMixCurrent = isSimpleMode() ? simpleWetMix (simpleAmount()) : 1.0f;

    prepareEqualiserFields();
    prepareVoice (maximumBlockSize);

    prepareHighPass();

    prepareAntiBoom();
    prepareDeEsser();
    prepareLowComp();
    prepareExpander();
    prepareAgc();
    prepareOpto();

    // The gains start at their parameters; the first block takes its own
    // settings at once (in SIMPLE mode the macro's output gain).
    inGain.setTarget (readFloat (inGainParam, kDefaultGainDb), 0, false);
    outGain.setTarget (readFloat (outGainParam, kDefaultGainDb), 0, false);
    gainsGlideOnChange = false;
    inPeakDb.store (-100.0f, std::memory_order_relaxed);
    outPeakDb.store (-100.0f, std::memory_order_relaxed);

    prepared = true;
}

// One ring per input channel of the layout, and always the first two: a mono
// input is spread onto both sides before it enters the ring.
void VocalChannelProcessor::prepareDryPath (int maximumBlockSize)
{
    const int numChannels = std::max (2, getTotalNumInputChannels());
    dryRingLen = getLatencySamples();
    dryRing.resize ((size_t) numChannels);
    for (auto& ring : dryRing)
        ring.assign ((size_t) std::max (1, dryRingLen), 0.0f);
    dryRingPos = 0;

    bypassFadeLength = std::max (1, juce::roundToInt (kBypassFadeSeconds * sampleRate));
    bypassFadePos = 0;
    bypassSideKnown = false;

    // Keeps its memory when it is already large enough.
    dryBuffer.setSize (numChannels, maximumBlockSize, false, false, true);
    dryBuffer.clear();
}

// The equaliser is built before any block has filled the effective settings:
// the first preparation would otherwise design its bands at 0 Hz with Q 0.
void VocalChannelProcessor::prepareEqualiserFields()
{
    for (int band = 0; band < kNumEqBands; ++band)
    {
        eff.eqFreqHz[band] = readFloat (eqFreqParams[band], (float) kEqFreqDef[band]);
        eff.eqQ[band] = readFloat (eqQParams[band], (float) kEqQDef[band]);
    }

    for (int band = 0; band < kNumUserEqBands; ++band)
        eff.eqGainDb[band] = readFloat (eqGainParams[band], (float) kEqGainDef[band]);
}
