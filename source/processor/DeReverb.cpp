#include "DeReverb.h"

#include "Filters.h"

#include <algorithm>
#include <iterator>

namespace
{
// The band the gains act in: fading in from 0.6 x 180 Hz to 180 Hz, out from
// 9 kHz to 11.25 kHz.
constexpr float kBandLowFullHz = 180.0f;
constexpr float kBandLowStartHz = 0.6f * kBandLowFullHz;
constexpr float kBandHighFullHz = 9000.0f;
constexpr float kBandHighEndHz = 11250.0f;

// The late reverberation of a bin is estimated from its power this many frames
// earlier, decayed as a room with this 60 dB decay time would decay it.
constexpr int kLateLagFrames = 8;
constexpr double kReverbTimeSeconds = 0.42;
constexpr double kReverbRangeDecades = 6.0;
constexpr double kLn10 = 2.302585092994046;

constexpr float kLateKeep = 0.55f;
constexpr float kLateNew = 0.45f;
constexpr float kLateOverEstimate = 1.4f;
constexpr float kGainSmoothing = 0.5f;
// Lowest amplitude gain, 10^-0.7 (about -14 dB).
constexpr float kMinGainLog10 = -0.7f;
} // namespace

float SpectralFrame::raisedCosineRise (float hz, float lo, float hi)
{
    if (hz <= lo)
        return 0.0f;
    if (hz >= hi)
        return 1.0f;
    return std::cos (((hz - lo) / (hi - lo)) * juce::MathConstants<float>::pi) * -0.5f + 0.5f;
}

void DeReverbState::reset (double sampleRate)
{
    for (auto& row : drHistory)
        std::fill (std::begin (row), std::end (row), 0.0f);

    drHistPos = 0;
    std::fill (std::begin (drGain), std::end (drGain), 1.0f);
    std::fill (std::begin (drLate), std::end (drLate), 0.0f);
    drBandReady = -1.0f;
    drSampleRate = sampleRate;

    const auto lagSeconds = (float) ((double) kHopSize / std::max (sampleRate, 1.0) * kLateLagFrames);
    const auto logDecayPerSecond = (float) (-kReverbRangeDecades * kLn10 / kReverbTimeSeconds);
    drDecay = std::exp (lagSeconds * logDecayPerSecond);
}

void DeReverbState::buildBand()
{
    drBandFirst = kNumBins;
    drBandEnd = 0;
    for (int k = 0; k < kNumBins; ++k)
    {
        const float hz = binHz (k, drSampleRate);
        drBand[k] = (1.0f - raisedCosineRise (hz, kBandHighFullHz, kBandHighEndHz))
                    * raisedCosineRise (hz, kBandLowStartHz, kBandLowFullHz);
        if (drBand[k] > 0.0f)
        {
            drBandFirst = std::min (drBandFirst, k);
            drBandEnd = k + 1;
        }
    }

    drBandReady = 1.0f;
}

bool DeReverbState::computeGain (const float (*spectra)[kSpectrumSize], int numChannels, float depth)
{
    if (drBandReady < 0.0f)
        buildBand();

    const float channelShare = 1.0f / (float) std::max (numChannels, 1);
    float* current = drHistory[drHistPos];
    const float* lagged = drHistory[(drHistPos + kHistoryFrames - kLateLagFrames) % kHistoryFrames];

    // The second channel's power added to the first's: the order of a running
    // sum over the channels from 0.
    if (numChannels == 2)
    {
        for (int k = 0; k < kNumBins; ++k)
            current[k] = (binPower (spectra[1], k) + binPower (spectra[0], k)) * channelShare;
    }
    else
    {
        for (int k = 0; k < kNumBins; ++k)
            current[k] = binPower (spectra[0], k) * channelShare;
    }

    drHistPos = (drHistPos + 1) % kHistoryFrames;

    if (! (depth > 0.0f))
    {
        std::fill (std::begin (drGain), std::end (drGain), 1.0f);
        return false;
    }

    const float minGain = std::pow (10.0f, kMinGainLog10);
    const float minPowerGain = minGain * minGain;

    // A bin without band weight keeps a gain of exactly 1 whatever its estimate,
    // which it never needs: only the band's bins are worked out.
    for (int k = drBandFirst; k < drBandEnd; ++k)
    {
        drLate[k] = drLate[k] * kLateKeep + (lagged[k] * drDecay) * kLateNew;

        float powerGain = (drLate[k] / fastmath::select (current[k] < kMinPower, kMinPower, current[k])) * -kLateOverEstimate + 1.0f;
        powerGain = fastmath::select (powerGain < minPowerGain, minPowerGain, fastmath::select (1.0f < powerGain, 1.0f, powerGain));

        const float smoothed = drGain[k] * kGainSmoothing + fastSqrt (powerGain) * kGainSmoothing;
        drGain[k] = (drBand[k] * -depth) * (1.0f - smoothed) + 1.0f;
    }
    return true;
}
