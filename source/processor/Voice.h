#pragma once

#include "EffectiveSettings.h"
#include "Filters.h"

#include <array>
#include <cstdint>
#include <vector>

// Sliding-window maximum of the voice compressor's look-ahead detector: a
// monotonic deque held in two parallel rings.
struct MaxWindow
{
    std::vector<std::int64_t> times;
    std::vector<float> values;
    std::int32_t window = 0;
    std::int32_t capacity = 0;
    std::int32_t head = 0;
    std::int32_t tail = 0;
    std::int32_t count = 0;
    std::int64_t now = 0;

    void reset (int windowLength);
};

// Voice compressor with look-ahead, the 21-band equaliser and the saturator.
struct VoiceState
{
    using VoiceDelayLine = juce::dsp::DelayLine<float, juce::dsp::DelayLineInterpolationTypes::Lagrange3rd>;

    float lastDriveGain = 1.0f;
    float lastMakeupGain = 1.0f;
    std::array<IirFilter, EffectiveSettings::kNumEqBands> eqL;
    std::array<IirFilter, EffectiveSettings::kNumEqBands> eqR;
    int voiceLookaheadSamples = 0;
    double voiceDelaySamples = 0.0;
    float voiceGainStateDb[2] = {};
    std::array<MaxWindow, 2> voiceMaxWindows;
    std::array<VoiceDelayLine, 2> voiceDelayLines;
};
