#pragma once

// The voice equaliser rebuilt from the framework's own filters, one freshly
// designed coefficient object per band, for tests that hold the processor's
// in-place designs and stereo cascade against it bit for bit.
#include "ChainFixture.h"

#include <algorithm>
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

// Channel 0 of the input delaySamples ago, for the block [start, start + n).
inline Buffer delayed (const Buffer& input, int start, int n, int delaySamples)
{
    Buffer block (1, n);
    for (int i = 0; i < n; ++i)
    {
        const int from = start + i - delaySamples;
        block.setSample (0, i, from >= 0 ? input.getSample (0, from) : 0.0f);
    }
    return block;
}

// What the voice stage's channel 0 gives for the block [start, start + n) when
// it only delays by delaySamples and equalises: the input that long ago,
// through every band in turn.
inline Buffer delayedAndEqualised (Equaliser& equaliser, const Buffer& input, int start, int n, int delaySamples)
{
    Buffer expected = delayed (input, start, n, delaySamples);
    juce::dsp::AudioBlock<float> block (expected);
    for (auto& band : equaliser)
        band.process (juce::dsp::ProcessContextReplacing<float> (block));
    return expected;
}

// The samples through the filter while its coefficients glide in place from
// the design it holds to the target (five coefficients as the framework holds
// them): each moves in a straight line, an equal step before every sample (at
// sample i where it started plus i + 1 steps), and the filter then holds the
// target exactly, its tiny states flushed as IirFilter::process leaves them.
inline void glideThrough (IirFilter& filter, const float* target, float* samples, int n)
{
    constexpr size_t kNumCoefficients = 5;
    float* coefficients = filter.coefficients->getRawCoefficients();
    float starts[kNumCoefficients], steps[kNumCoefficients];
    for (size_t c = 0; c < kNumCoefficients; ++c)
    {
        starts[c] = coefficients[c];
        steps[c] = (target[c] - coefficients[c]) / (float) n;
    }

    for (int i = 0; i < n; ++i)
    {
        for (size_t c = 0; c < kNumCoefficients; ++c)
            coefficients[c] = starts[c] + (float) (i + 1) * steps[c];
        samples[i] = filter.processSample (samples[i]);
    }

    std::copy_n (target, kNumCoefficients, coefficients);
    filter.snapToZero();
}

// delayedAndEqualised over a block through which every band glides from the
// design it holds to the one `next` holds for it.
inline Buffer delayedAndGlided (Equaliser& equaliser, const Equaliser& next, const Buffer& input, int start, int n,
                                int delaySamples)
{
    Buffer expected = delayed (input, start, n, delaySamples);
    for (size_t band = 0; band < equaliser.size(); ++band)
        glideThrough (equaliser[band], next[band].coefficients->getRawCoefficients(), expected.getWritePointer (0), n);
    return expected;
}
} // namespace eq_reference
