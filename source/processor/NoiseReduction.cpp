#include "VocalChannel.h"

#include <algorithm>
#include <iterator>

namespace
{
constexpr float kDefaultOffsetDb = 9.383999f;
constexpr float kDefaultOverSubtraction = 3.3669999f;
constexpr float kDefaultSmoothing = 0.234f;
constexpr float kDefaultTrackMs = 2377.628f;
constexpr float kDefaultRiderAttackMs = 40.0f;
constexpr float kDefaultRiderReleaseMs = 500.0f;
constexpr float kDefaultRiderSensitivityDb = 12.0f;

constexpr float kMaxSmoothing = 0.99f;
constexpr double kMinTrackSeconds = 0.001;
// Above three times the floor a bin's power counts as signal, and the floor
// creeps up toward it with this time constant only.
constexpr float kNoiseRiseRatio = 3.0f;
constexpr double kNoiseRiseSeconds = 2.0;
constexpr float kPowerSmoothKeep = 0.8f;

// The band edge the noise reduction fades in over: 0.85 to 1.15 times nr_bandlo.
constexpr float kBandFadeStart = 0.85f;
constexpr float kBandFadeEnd = 1.15f;

// The voice rider: a fast envelope of the delayed signal against a slow
// envelope of the fast one; the voice is present while the fast one stays
// within the sensitivity below the slow one, above a floor.
constexpr double kRiderFastAttackMs = 5.0;
constexpr double kRiderFastReleaseMs = 80.0;
constexpr double kRiderSlowAttackMs = 150.0;
constexpr double kRiderSlowReleaseMs = 4000.0;
constexpr float kMinRiderTimeMs = 0.1f;
constexpr float kRiderPresenceFloor = 1.0e-5f;

constexpr float kTwoPi = 6.2831855f;

// Weight of a one-pole step per sample for a time in milliseconds.
float riderWeight (double milliseconds, double sampleRate)
{
    return (float) (1.0 - onePoleCoefficient (milliseconds * 0.001, sampleRate));
}

// Moves an envelope toward x with the attack weight when rising, else the release weight.
void follow (float& envelope, float x, float attack, float release)
{
    envelope += (x - envelope) * (x > envelope ? attack : release);
}
} // namespace

void NoiseReductionState::NrChannel::reset()
{
    std::fill (std::begin (inRing), std::end (inRing), 0.0f);
    std::fill (std::begin (outClean), std::end (outClean), 0.0f);
    std::fill (std::begin (outDr), std::end (outDr), 0.0f);
    std::fill (std::begin (noiseFloor), std::end (noiseFloor), kInitialNoiseFloor);
    std::fill (std::begin (gainSmooth), std::end (gainSmooth), 1.0f);
    std::fill (std::begin (powerSmooth), std::end (powerSmooth), 0.0f);
}

void NoiseReductionState::prepare (double sampleRate)
{
    // The transform and its plans are made once, here, and kept for the
    // processor's life: running them on the audio thread allocates nothing.
    if (nrFft == nullptr)
        nrFft = std::make_unique<RealFft> (kFftOrder);

    for (int n = 0; n < kFrameSize; ++n)
        nrWindow[n] = 0.5f * (1.0f - std::cos (((float) n * kTwoPi) * (1.0f / (float) kFrameSize)));

    // The squared windows of the frames that overlap one sample sum to this
    // constant wherever the sample sits in the frame.
    double overlapSum = 0.0;
    for (int j = kFrameSize - kHopSize; j >= 0; j -= kHopSize)
        overlapSum += (double) nrWindow[j] * (double) nrWindow[j];
    nrWolaNorm = (float) (1.0 / std::max (overlapSum, 1.0e-9));

    for (auto& channel : nrChannels)
        channel.reset();

    // The settings that follow only the sample rate; the parameter-driven times
    // are rebuilt by the first block.
    nrRiseCoef = (float) (1.0 - onePoleCoefficient (kNoiseRiseSeconds, sampleRate / kHopSize));
    riderFastAttack = riderWeight (kRiderFastAttackMs, sampleRate);
    riderFastRelease = riderWeight (kRiderFastReleaseMs, sampleRate);
    riderSlowAttack = riderWeight (kRiderSlowAttackMs, sampleRate);
    riderSlowRelease = riderWeight (kRiderSlowReleaseMs, sampleRate);
    nrTrackBuiltMs = -1.0f;
    riderAttackBuiltMs = -1.0f;
    riderReleaseBuiltMs = -1.0f;

    pos = 0;
    neutralFrames = 0;
    std::fill (std::begin (neutralShare), std::end (neutralShare), 0.0f);
    nrBandLoBuiltHz = -1.0f;
    std::fill (std::begin (nrBandWeight), std::end (nrBandWeight), 1.0f);
    riderFastEnv = 0.0f;
    riderSlowEnv = 0.0f;
    riderState = 0.0f;
    deReverb.reset (sampleRate);
}

void NoiseReductionState::updateBandWeights (float bandLoHz, double sampleRate)
{
    if (bandLoHz == nrBandLoBuiltHz)
        return;

    const float lo = kBandFadeStart * bandLoHz;
    const float hi = kBandFadeEnd * bandLoHz;
    for (int k = 0; k < kNumBins; ++k)
        nrBandWeight[k] = raisedCosineRise (binHz (k, sampleRate), lo, hi);

    nrBandLoBuiltHz = bandLoHz;
}

void NoiseReductionState::updateTimes (float trackMs, float riderAttackMs, float riderReleaseMs, double sampleRate)
{
    if (trackMs == nrTrackBuiltMs && riderAttackMs == riderAttackBuiltMs && riderReleaseMs == riderReleaseBuiltMs)
        return;

    const double trackSeconds = std::max (trackMs * 0.001, kMinTrackSeconds);
    nrTrackCoef = (float) onePoleCoefficient (trackSeconds, sampleRate / kHopSize);
    riderAttack = riderWeight (std::max (riderAttackMs, kMinRiderTimeMs), sampleRate);
    riderRelease = riderWeight (std::max (riderReleaseMs, kMinRiderTimeMs), sampleRate);

    nrTrackBuiltMs = trackMs;
    riderAttackBuiltMs = riderAttackMs;
    riderReleaseBuiltMs = riderReleaseMs;
}

void NoiseReductionState::processSamples (float* const* channels, int numChannels, int numSamples, float drAmount)
{
    for (int done = 0; done < numSamples;)
    {
        // Frames fall on multiples of the hop, so a stretch up to the next
        // frame never wraps the rings.
        const int n = std::min (numSamples - done, kHopSize - pos % kHopSize);
        ride (numChannels, n);
        const float* neutral = neutralShare + pos % kHopSize;

        for (int ch = 0; ch < numChannels; ++ch)
        {
            auto& channel = nrChannels[ch];
            float* samples = channels[ch] + done;
            for (int i = 0; i < n; ++i)
            {
                const int p = pos + i;
                const float d = channel.inRing[p];
                const float r = channel.outDr[p] + d * neutral[i];
                const float cl = channel.outClean[p];
                channel.outDr[p] = 0.0f;
                channel.outClean[p] = 0.0f;
                channel.inRing[p] = samples[i];
                // The delayed input with the de-reverberation's change to it,
                // plus the wet share of what the noise reduction changes on top.
                samples[i] = ((r - d) + d) + (cl - r) * wetFraction[i];
            }
        }

        pos = (pos + n) % kFrameSize;
        done += n;

        if (pos % kHopSize == 0)
            processFrame (numChannels, drAmount);
    }
}

// The rider reads the delayed input, so its decision lines up with the
// samples it is applied to.
void NoiseReductionState::ride (int numChannels, int n)
{
    const float channelShare = 1.0f / (float) numChannels;
    const float* first = nrChannels[0].inRing + pos;
    const float* second = nrChannels[1].inRing + pos;
    const float fastAttack = riderFastAttack, fastRelease = riderFastRelease;
    const float slowAttack = riderSlowAttack, slowRelease = riderSlowRelease;
    const float attack = riderAttack, release = riderRelease;
    const float sensRatio = riderSensRatio, amount = nrRiderAmount, mix = nrMix;
    float fastEnv = riderFastEnv, slowEnv = riderSlowEnv, state = riderState;

    // The delayed mono level of the whole stretch first, as vector code.
    for (int i = 0; i < n; ++i)
    {
        float delayed = first[i];
        if (numChannels == 2)
            delayed += second[i];
        riderLevel[i] = limitTracked (std::abs (delayed * channelShare));
    }

    for (int i = 0; i < n; ++i)
    {
        const float x = riderLevel[i];
        follow (fastEnv, x, fastAttack, fastRelease);
        follow (slowEnv, fastEnv, slowAttack, slowRelease);

        const bool voicePresent = (slowEnv > kRiderPresenceFloor) & (fastEnv > slowEnv * sensRatio);
        follow (state, voicePresent ? 1.0f : 0.0f, attack, release);

        wetFraction[i] = (1.0f - state * amount) * mix;
    }

    riderFastEnv = fastEnv;
    riderSlowEnv = slowEnv;
    riderState = state;
}

void NoiseReductionState::processFrame (int numChannels, float drAmount)
{
    for (int ch = 0; ch < numChannels; ++ch)
    {
        float* spectrum = nrSpectrum[ch];
        windowFrame (nrChannels[ch].inRing, spectrum);
        std::fill (spectrum + kFrameSize, spectrum + kSpectrumSize, 0.0f);
        nrFft->forward (spectrum);
    }

    const bool deReverbActs = deReverb.computeGain (nrSpectrum, numChannels, drAmount);
    noteNeutralFrame (! deReverbActs);

    if (deReverbActs)
    {
        for (int ch = 0; ch < numChannels; ++ch)
        {
            float* spectrum = nrSpectrum[ch];
            for (int k = 0; k < kNumBins; ++k)
            {
                spectrum[2 * k] *= deReverb.drGain[k];
                spectrum[2 * k + 1] *= deReverb.drGain[k];
            }

            std::copy (spectrum, spectrum + kHalfSpectrumSize, drBuf);
            nrFft->inverse (drBuf);
            overlapAdd (nrChannels[ch].outDr, drBuf);
        }
    }

    for (int ch = 0; ch < numChannels; ++ch)
        cleanChannel (ch);
}

// Shifts the frame into neutralFrames and rebuilds neutralShare when the
// pattern of skipped resyntheses changes (only around a change of depth).
void NoiseReductionState::noteNeutralFrame (bool neutral)
{
    constexpr int coveringFrames = kFrameSize / kHopSize;
    constexpr std::uint32_t allCovering = (1u << coveringFrames) - 1u;
    const std::uint32_t frames = ((neutralFrames << 1) | (neutral ? 1u : 0u)) & allCovering;
    if (frames == neutralFrames)
        return;

    neutralFrames = frames;
    for (int s = 0; s < kHopSize; ++s)
    {
        float share = 0.0f;
        for (int m = 0; m < coveringFrames; ++m)
        {
            if ((frames >> m) & 1u)
            {
                const float w = nrWindow[m * kHopSize + s];
                share += (w * w) * nrWolaNorm;
            }
        }
        // With every covering frame skipped the resynthesis is the input itself.
        neutralShare[s] = frames == allCovering ? 1.0f : share;
    }
}

// Spectral subtraction on the de-reverberated spectrum: each bin's gain comes
// from its tracked noise floor against its power in this frame, then is
// smoothed across neighbouring bins and over time and weighted by the band.
// The choices are bit-mask selects, so both loops run as vector code.
void NoiseReductionState::cleanChannel (int channelIndex)
{
    using fastmath::select;

    auto& channel = nrChannels[channelIndex];
    const float* spectrum = nrSpectrum[channelIndex];

    const float floorPowerGain = nrFloorGain * nrFloorGain;
    const float offsetPowerGain = nrOffsetGain * nrOffsetGain;
    const float riseCoef = nrRiseCoef;
    const float trackCoef = nrTrackCoef;
    const float overSub = nrOverSub;

    for (int k = 0; k < kNumBins; ++k)
    {
        const float power = binPower (spectrum, k);
        const float smoothed = channel.powerSmooth[k] * kPowerSmoothKeep + power * (1.0f - kPowerSmoothKeep);
        channel.powerSmooth[k] = smoothed;

        const float floor = channel.noiseFloor[k];
        const float rising = floor + (smoothed - floor) * riseCoef;
        const float tracking = floor * trackCoef + smoothed * (1.0f - trackCoef);
        const float newFloor = select (smoothed > kNoiseRiseRatio * floor, rising, tracking);
        channel.noiseFloor[k] = newFloor;

        float powerGain = 1.0f - ((newFloor * offsetPowerGain) / select (power < kMinPower, kMinPower, power)) * overSub;
        powerGain = select (powerGain < floorPowerGain, floorPowerGain, select (1.0f < powerGain, 1.0f, powerGain));
        nrGain[k] = fastSqrt (powerGain);
    }

    const float smoothing = nrSmooth;
    auto applyGain = [&] (int k, float below, float above)
    {
        const float acrossBins = (0.25f * below + 0.5f * nrGain[k]) + 0.25f * above;

        float& smoothed = channel.gainSmooth[k];
        smoothed = smoothing * smoothed + (1.0f - smoothing) * acrossBins;

        const float gain = 1.0f - (1.0f - smoothed) * nrBandWeight[k];
        nrCleanBuf[2 * k] = spectrum[2 * k] * gain;
        nrCleanBuf[2 * k + 1] = spectrum[2 * k + 1] * gain;
    };

    // The edge bins stand in for their missing neighbours.
    constexpr int last = kNumBins - 1;
    applyGain (0, nrGain[0], nrGain[1]);
    for (int k = 1; k < last; ++k)
        applyGain (k, nrGain[k - 1], nrGain[k + 1]);
    applyGain (last, nrGain[last - 1], nrGain[last]);

    nrFft->inverse (nrCleanBuf);
    overlapAdd (channel.outClean, nrCleanBuf);
}

// The channel's last frame of input, oldest first, times the window.
void NoiseReductionState::windowFrame (const float* ring, float* frame) const
{
    const int firstRun = kFrameSize - pos;
    for (int j = 0; j < firstRun; ++j)
        frame[j] = ring[pos + j] * nrWindow[j];
    for (int j = firstRun; j < kFrameSize; ++j)
        frame[j] = ring[j - firstRun] * nrWindow[j];
}

// Adds a resynthesised frame, windowed and normalised, at the ring's position:
// each sample comes out one frame after it went in.
void NoiseReductionState::overlapAdd (float* accumulator, const float* frame) const
{
    const int firstRun = kFrameSize - pos;
    for (int j = 0; j < firstRun; ++j)
        accumulator[pos + j] += (frame[j] * nrWindow[j]) * nrWolaNorm;
    for (int j = firstRun; j < kFrameSize; ++j)
        accumulator[j - firstRun] += (frame[j] * nrWindow[j]) * nrWolaNorm;
}

void VocalChannelProcessor::nrPrepare()
{
    nr.prepare (sampleRate);
}

void VocalChannelProcessor::processNoiseReduction (juce::AudioBuffer<float>& buffer, int numSamples)
{
    const int numChannels = std::min (buffer.getNumChannels(), 2);
    if (numChannels == 0)
        return;

    nr.nrFloorGain = nr.floorGainFromDb (-eff.nrReductDb);
    nr.nrOffsetGain = nr.offsetGainFromDb (readFloat (nrOffsetParam, kDefaultOffsetDb));
    nr.nrOverSub = readFloat (nrOversubParam, kDefaultOverSubtraction);
    nr.nrSmooth = juce::jlimit (0.0f, kMaxSmoothing, readFloat (nrSmoothParam, kDefaultSmoothing));
    nr.nrMix = eff.nrMixPct * 0.01f;
    nr.updateBandWeights (eff.nrBandLoHz, sampleRate);
    nr.updateTimes (readFloat (nrTrackParam, kDefaultTrackMs), readFloat (nrRideAtkParam, kDefaultRiderAttackMs),
                    readFloat (nrRideRelParam, kDefaultRiderReleaseMs), sampleRate);

    nr.nrRiderAmount = juce::jlimit (0.0f, 1.0f, eff.nrRiderPct * 0.01f);
    nr.riderSensRatio = nr.sensRatioFromDb (-readFloat (nrRideSnsParam, kDefaultRiderSensitivityDb));

    if (numSamples > 0)
        nr.processSamples (buffer.getArrayOfWritePointers(), numChannels, numSamples, drAmount);
}
