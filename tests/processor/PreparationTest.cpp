#include "ChainFixture.h"

#include <gtest/gtest.h>

namespace
{
struct LatencyCase
{
    double sampleRate;
    int voiceLookahead, optoLookahead, limiterLookahead, latency;
};

const LatencyCase kLatencies[] = {
    { 22050.0, 222, 56, 34, 1336 },  { 32000.0, 323, 80, 48, 1475 },  { 44100.0, 445, 111, 67, 1647 },
    { 48000.0, 484, 120, 72, 1700 }, { 88200.0, 889, 221, 133, 2267 }, { 96000.0, 968, 240, 144, 2376 },
    { 192000.0, 1936, 480, 288, 3728 },
};
} // namespace

TEST (Preparation, ReportsTheLatencyOfEveryLookaheadAndSizesTheDryRingToIt)
{
    for (const auto& c : kLatencies)
    {
        chain::Chain chain (c.sampleRate, 512);
        const auto& p = chain.processor;
        EXPECT_EQ (p.voice.voiceLookaheadSamples, c.voiceLookahead) << c.sampleRate;
        EXPECT_EQ (p.opto.optoLookaheadSamples, c.optoLookahead) << c.sampleRate;
        EXPECT_EQ (p.limiter.limLookaheadSamples, c.limiterLookahead) << c.sampleRate;
        EXPECT_EQ (chain.latency(), c.latency) << c.sampleRate;
        EXPECT_EQ (p.dryRingLen, c.latency) << c.sampleRate;
        EXPECT_EQ ((int) p.dryRing[0].size(), c.latency) << c.sampleRate;
        EXPECT_EQ ((int) p.dryRing[1].size(), c.latency) << c.sampleRate;
    }
}

TEST (Preparation, SecondPreparationResetsLevelsAndKeepsHoldCells)
{
    chain::Chain chain;
    chain.process (chain::sine (48000.0, 1000.0, 0.5f, 4096));
    auto& p = chain.processor;
    const float inHold = p.inPeakHoldDb.load();
    const float outHold = p.outPeakHoldDb.load();
    ASSERT_GT (inHold, -100.0f);
    p.hpfShownHz = 70.5f;
    p.totalGrDb = 4.25f;
    p.expGainDb = -7.5f;

    p.prepareToPlay (48000.0, 512);
    EXPECT_EQ (chain.latency(), 1700);
    EXPECT_EQ (p.hpfCurrentHz, 55.0f);
    EXPECT_EQ (p.inPeakDb.load(), -100.0f);
    EXPECT_EQ (p.outPeakDb.load(), -100.0f);
    EXPECT_EQ (p.inPeakHoldDb.load(), inHold);
    EXPECT_EQ (p.outPeakHoldDb.load(), outHold);
    EXPECT_EQ (p.hpfShownHz.load(), 70.5f);
    EXPECT_EQ (p.totalGrDb.load(), 4.25f);
    EXPECT_EQ (p.expGainDb.load(), -7.5f);
    EXPECT_EQ (p.agcPos.load(), 0.0f);
    EXPECT_FLOAT_EQ (p.expThrInUseDb.load(), -29.68f);
}

TEST (Preparation, ExpanderStartsFromTheUserThreshold)
{
    chain::Chain chain;
    chain.set ("exp_thr", -40.0f);
    chain.processor.prepareToPlay (48000.0, 512);
    const auto& e = chain.processor.expander;
    EXPECT_FLOAT_EQ (e.expAutoThrDb, -40.0f);
    EXPECT_FLOAT_EQ (e.expSpeechLevelDb, -28.0f);
    EXPECT_FLOAT_EQ (e.expSpeechHoldDb, -28.0f);
    EXPECT_EQ (e.expLastMode, -1);
}

TEST (Preparation, AdvancedModeStartsFullyWet)
{
    chain::Chain chain;
    chain.set ("ui_mode", 1.0f);
    chain.processor.wetMixCurrent = 0.0f;
    chain.processor.prepareToPlay (48000.0, 512);
    EXPECT_EQ (chain.processor.wetMixCurrent, 1.0f);
}

// The equaliser is designed before any block has filled the effective
// settings; its fields must already hold real frequencies and Qs then.
TEST (Preparation, FirstPreparationDesignsTheEqualiserFromRealFrequencies)
{
    VocalChannelProcessor p;
    p.prepareToPlay (48000.0, 512);
    for (int band = 0; band < VocalChannelProcessor::kNumEqBands; ++band)
    {
        EXPECT_FLOAT_EQ (p.eff.eqFreqHz[band], (float) VocalChannelProcessor::kEqFreqDef[band]) << band;
        EXPECT_FLOAT_EQ (p.eff.eqQ[band], (float) VocalChannelProcessor::kEqQDef[band]) << band;
    }
    for (int band = 0; band < VocalChannelProcessor::kNumUserEqBands; ++band)
        EXPECT_FLOAT_EQ (p.eff.eqGainDb[band], (float) VocalChannelProcessor::kEqGainDef[band]) << band;
}

TEST (Preparation, UnusableRateAndBlockSizeFallBackToWorkingValues)
{
    for (const double badRate : { 0.0, -44100.0, std::nan ("") })
    {
        VocalChannelProcessor p;
        p.prepareToPlay (badRate, 0);
        EXPECT_EQ (p.sampleRate, 48000.0) << badRate;
        EXPECT_EQ (p.getLatencySamples(), 1700) << badRate;
        EXPECT_EQ (p.dryBuffer.getNumSamples(), 1) << badRate;

        // The delay lines were prepared for one-sample blocks: a block of one runs cleanly.
        chain::Buffer one = chain::sine (48000.0, 100.0, 0.5f, 1);
        juce::MidiBuffer midi;
        p.processBlock (one, midi);
        EXPECT_TRUE (std::isfinite (one.getSample (0, 0)));
    }
}

TEST (Preparation, BlocksBeforeAnyPreparationPassThroughUnchanged)
{
    VocalChannelProcessor p;
    const chain::Buffer input = chain::noise (0.5f, 256, 7);
    chain::Buffer buffer (input);
    juce::MidiBuffer midi;
    p.processBlock (buffer, midi);
    p.processBlockBypassed (buffer, midi);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ (buffer.getSample (ch, i), input.getSample (ch, i));
}

TEST (Preparation, SimpleModeStartsTheDryWetAtTheAmountsTarget)
{
    const std::pair<float, float> cases[] = { { 0.0f, 0.0f }, { 10.0f, 0.24f }, { 29.4f, 1.0f }, { 70.0f, 1.0f } };
    for (const auto& [amount, wet] : cases)
    {
        chain::Chain chain;
        chain.set ("amount", amount);
        chain.processor.prepareToPlay (48000.0, 512);
        EXPECT_FLOAT_EQ (chain.processor.wetMixCurrent, wet) << amount;

        chain.process (chain::silence (512));
        EXPECT_EQ (chain.processor.wetMixTarget, chain.processor.wetMixCurrent) << amount;
    }
}
