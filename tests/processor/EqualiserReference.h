#pragma once

// The voice equaliser rebuilt from the framework's own filters, one freshly
// designed coefficient object per band, for tests that hold the processor's
// in-place designs and stereo cascade against it bit for bit.
#include "ChainFixture.h"

#include <array>

namespace eq_reference
{
using chain::Buffer;
using Equaliser = std::array<IirFilter, VocalChannelProcessor::kNumEqBands>;

// The design the effective settings ask of a band (the broadband gain rides on
// band 0's numerator).
inline EqBandDesign settingsDesign (const EffectiveSettings& eff, int band, float broadbandGainDb)
{
    return { eff.eqFreqHz[band], eff.eqQ[band], eff.eqGainDb[band], band == 0 ? std::pow (10.0, broadbandGainDb / 20.0) : 1.0 };
}

// Gives the band a new coefficient object with the design; its state is kept.
inline void design (Equaliser& equaliser, int band, const EqBandDesign& design, double sampleRate)
{
    double b0, b1, b2, a1, a2;
    VocalChannelProcessor::rbjBiquad (VocalChannelProcessor::kEqType[band], design.frequencyHz, design.q, design.gainDb,
                                      sampleRate, b0, b1, b2, a1, a2);
    const double g = design.numeratorGain;
    equaliser[(size_t) band].coefficients = new IirCoefficients ((float) (b0 * g), (float) (b1 * g), (float) (b2 * g), 1.0f,
                                                                 (float) a1, (float) a2);
}

// What the voice stage's channel 0 gives for the block [start, start + n) when
// it only delays by delaySamples and equalises: the input that long ago,
// through every band in turn.
inline Buffer delayedAndEqualised (Equaliser& equaliser, const Buffer& input, int start, int n, int delaySamples)
{
    Buffer expected (1, n);
    for (int i = 0; i < n; ++i)
    {
        const int delayed = start + i - delaySamples;
        expected.setSample (0, i, delayed >= 0 ? input.getSample (0, delayed) : 0.0f);
    }

    juce::dsp::AudioBlock<float> block (expected);
    for (auto& band : equaliser)
        band.process (juce::dsp::ProcessContextReplacing<float> (block));
    return expected;
}
} // namespace eq_reference
