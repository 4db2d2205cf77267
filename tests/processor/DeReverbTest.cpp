#include "StageRun.h"

#include <gtest/gtest.h>

namespace
{
using chain::Buffer;
using chain::Chain;

constexpr chain::StageFunction kNoiseReductionStage = &VocalChannelProcessor::processNoiseReduction;
constexpr int kFrame = NoiseReductionState::kFrameSize;
constexpr double kRate = 48000.0;
constexpr int kNumBins = NoiseReductionState::kNumBins;

// Bin 21 (984 Hz at 48 kHz): inside the de-reverberation band and below the
// noise reduction's band in SIMPLE mode, so only the de-reverberation acts on it.
constexpr int kToneBin = 21;
const double kToneHz = kToneBin * kRate / kFrame;

// SIMPLE mode, whose de-reverberation depth is the amount as a fraction.
Chain& setDepth (Chain& chain, float depth)
{
    chain.set ("ui_mode", 0.0f);
    chain.set ("sm_mode", 0.0f);
    chain.set ("amount", depth * 100.0f);
    return chain;
}

// A steady tone, then from `decayStart` on a decay of 60 dB in 0.1 s: much
// faster than the reverberation the estimate assumes.
Buffer decayingTone (int decayStart, int numSamples)
{
    Buffer tone = chain::sine (kRate, kToneHz, 0.5f, numSamples);
    for (int i = decayStart; i < numSamples; ++i)
        for (int ch = 0; ch < 2; ++ch)
            tone.setSample (ch, i, tone.getSample (ch, i) * std::pow (10.0f, -3.0f * (float) (i - decayStart) / (0.1f * (float) kRate)));
    return tone;
}

// Output over input level of samples [start, end), the output taken one frame later.
float delayedGain (const Buffer& input, const Buffer& output, int start, int end)
{
    return chain::rms (output, 0, start + kFrame, end + kFrame) / chain::rms (input, 0, start, end);
}
} // namespace

// The late estimate of a steady sine converges to the decayed power of 8 frames
// back, so its bins settle at sqrt(1 - 1.4 x decay) = 0.81 (-1.8 dB).
TEST (DeReverb, SteadySineSettlesAtTheSteadyGain)
{
    Chain chain;
    setDepth (chain, 1.0f);
    const Buffer tone = chain::sine (kRate, kToneHz, 0.5f, 72000);
    const Buffer output = chain::runStage (chain, kNoiseReductionStage, tone);

    const float decay = std::exp (-32.894073f * (float) (256.0 / kRate * 8.0));
    const float steadyGain = std::sqrt (1.0f - 1.4f * decay);
    EXPECT_NEAR (steadyGain, 0.81f, 0.001f);
    EXPECT_NEAR (chain.processor.nr.deReverb.drGain[kToneBin], steadyGain, 1.0e-4f);
    EXPECT_NEAR (delayedGain (tone, output, 48000, 72000 - kFrame), steadyGain, 0.002f);
}

// A tail that dies faster than the assumed reverberation falls to the lowest
// gain, 10^-0.7 (-14 dB) at full depth; at half depth the smoothing on the
// weighted gain settles at (1 - 0.5 + 0.25 x 10^-0.7) / 0.75, not at 0.6.
TEST (DeReverb, FastTailSettlesAtTheLowestGainForTheDepth)
{
    const float lowest = std::pow (10.0f, -0.7f);
    const std::pair<float, float> depthGains[] = { { 1.0f, lowest }, { 0.5f, (0.5f + 0.25f * lowest) / 0.75f } };

    const int decayStart = 24000;
    const int end = decayStart + 6000;
    const Buffer tone = decayingTone (decayStart, end);

    for (const auto& [depth, settled] : depthGains)
    {
        Chain chain;
        const Buffer output = chain::runStage (setDepth (chain, depth), kNoiseReductionStage, tone);

        EXPECT_NEAR (chain.processor.nr.deReverb.drGain[kToneBin], settled, 0.002f) << depth;
        if (depth == 1.0f)
        {
            EXPECT_NEAR (juce::Decibels::gainToDecibels (delayedGain (tone, output, end - 2 * kFrame, end - kFrame)), -14.0f, 1.0f);
        }
    }
}

// Outside about 108 Hz .. 11.25 kHz the gains stay exactly 1 whatever the
// depth; the band follows the sample rate of the latest preparation.
TEST (DeReverb, BinsOutsideTheVoiceBandAreUntouched)
{
    Chain chain;
    setDepth (chain, 1.0f);
    const auto& dr = chain.processor.nr.deReverb;

    chain::runStage (chain, kNoiseReductionStage, decayingTone (24000, 30000));
    for (int k = 0; k < kNumBins; ++k)
    {
        if (k <= 2 || k >= 240)
        {
            EXPECT_EQ (dr.drGain[k], 1.0f) << k;
        }
    }
    EXPECT_LT (dr.drGain[kToneBin], 0.5f);

    // Bin 1 exactly: the tone lies in bins 0..2 alone and passes unchanged.
    const Buffer low = chain::sine (kRate, kRate / kFrame, 0.5f, 24000);
    const Buffer output = chain::runStage (chain, kNoiseReductionStage, low);
    EXPECT_NEAR (delayedGain (low, output, 12000, 24000 - kFrame), 1.0f, 1.0e-4f);

    EXPECT_EQ (dr.drBand[2], 0.0f);
    chain.processor.prepareToPlay (96000.0, 512);
    chain::runStage (chain, kNoiseReductionStage, chain::silence (kFrame));
    EXPECT_EQ (dr.drBand[2], 1.0f) << "187.5 Hz at 96 kHz";
}

// Without depth the gains are 1 and the estimate stays frozen, but the history
// keeps filling, so the depth comes back on a current history.
TEST (DeReverb, WithoutDepthTheHistoryStillMoves)
{
    Chain chain;
    setDepth (chain, 1.0f);
    const int numFrames = 96;
    const Buffer tone = chain::sine (kRate, kToneHz, 0.5f, numFrames * NoiseReductionState::kHopSize);
    chain::runStage (chain, kNoiseReductionStage, tone);

    const auto& dr = chain.processor.nr.deReverb;
    auto lastRow = [&dr] { return dr.drHistory[(dr.drHistPos + DeReverbState::kHistoryFrames - 1) % DeReverbState::kHistoryFrames]; };
    const float late = dr.drLate[kToneBin];
    const float loudPower = lastRow()[kToneBin];
    const int historyPos = dr.drHistPos;

    chain.set ("ui_mode", 1.0f);
    Buffer quieter (tone);
    quieter.applyGain (0.1f);
    chain::runStage (chain, kNoiseReductionStage, quieter);

    EXPECT_EQ (dr.drLate[kToneBin], late);
    EXPECT_TRUE (std::all_of (std::begin (dr.drGain), std::end (dr.drGain), [] (float g) { return g == 1.0f; }));
    EXPECT_EQ (dr.drHistPos, (historyPos + numFrames) % DeReverbState::kHistoryFrames);
    EXPECT_NEAR (lastRow()[kToneBin], 0.01f * loudPower, 1.0e-4f * loudPower);
}

// A frame without depth skips the de-reverberated resynthesis, which would give
// back its windowed input: across a switch of the depth off and back on the
// frames that skipped it and the frames that did not still add up, so a steady
// tone's level only moves between the settled gain (0.81) and 1, with no gap or
// bump where the two kinds of frames overlap.
TEST (DeReverb, SwitchingTheDepthOffAndOnLeavesTheToneWhole)
{
    Chain chain;
    setDepth (chain, 1.0f);
    const float amplitude = 0.5f;
    const int phase = 24000;
    const Buffer tone = chain::sine (kRate, kToneHz, amplitude, 4 * phase);

    Buffer output (tone);
    const float uiModes[] = { 0.0f, 0.0f, 1.0f, 0.0f };
    for (int p = 0; p < 4; ++p)
    {
        chain.set ("ui_mode", uiModes[p]);
        Buffer part (output.getArrayOfWritePointers(), 2, p * phase, phase);
        const Buffer processed = chain::runStage (chain, kNoiseReductionStage, part);
        for (int ch = 0; ch < 2; ++ch)
            output.copyFrom (ch, p * phase, processed, ch, 0, phase);
    }

    // Peaks over windows longer than the tone's period, around both switches.
    const int window = 64;
    for (const int switchAt : { 2 * phase, 3 * phase })
    {
        for (int start = switchAt - 4096; start < switchAt + 4096; start += window)
        {
            for (int ch = 0; ch < 2; ++ch)
            {
                const float level = chain::peak (output, ch, start + kFrame, start + kFrame + window) / amplitude;
                ASSERT_GT (level, 0.805f) << "switch at " << switchAt << ", window at " << start;
                ASSERT_LT (level, 1.005f) << "switch at " << switchAt << ", window at " << start;
            }
        }
    }
}
