#include "SplitStageRun.h"

#include <gtest/gtest.h>

// The stage's switch-on glide (0 to SIMPLE mode's wet amount), its glide out
// and its dormant bit-exactness are tested with the other band-split stages
// (SplitStageTest).

namespace
{
using split_stage::Buffer;
using split_stage::dbfs;

constexpr chain::StageFunction kLowCompStage = &VocalChannelProcessor::processLowComp;
constexpr int kSecond = 48000;

// SIMPLE mode runs the stage above amount 40.
constexpr float kAmount = 70.0f;

// Constant levels on the two channels: the low band is then the level itself
// and the high band nothing, so the envelope settles exactly on it.
Buffer levels (float left, float right, int numSamples)
{
    Buffer buffer (2, numSamples);
    for (int i = 0; i < numSamples; ++i)
    {
        buffer.setSample (0, i, left);
        buffer.setSample (1, i, right);
    }
    return buffer;
}

// The single-precision 130 Hz low-pass passes a constant level within about
// 1e-4 of unity, so output-to-input ratios are compared to 1e-3.
constexpr float kRatioTolerance = 1.0e-3f;

// What a settled low-band gain does to a constant level through SIMPLE mode's
// wet amount and makeup.
float expectedRatio (const VocalChannelProcessor& p, float gainDb)
{
    const float lowBandGain = dbToGain (gainDb) * dbToGain (p.eff.lowCompMakeupDb);
    return 1.0f + (lowBandGain - 1.0f) * p.eff.lowCompMix;
}
} // namespace

// -20 dBFS threshold, ratio 3, 8 dB knee: -20 dBFS sits in the knee (-0.667 dB),
// -10 dBFS above it (-6.667 dB), -24 dBFS at its foot (none).
TEST (LowComp, GainFollowsTheEnvelopeThroughTheKnee)
{
    const std::pair<float, float> levelAndGain[] = {
        { -20.0f, -2.0f / 3.0f }, { -10.0f, -20.0f / 3.0f }, { -24.0f, 0.0f }, { -40.0f, 0.0f }
    };

    for (const auto& [levelDbfs, gainDb] : levelAndGain)
    {
        chain::Chain chain;
        split_stage::prepareSimple (chain, kAmount);
        const float x = dbfs (levelDbfs);

        const Buffer output = chain::runStage (chain, kLowCompStage, levels (x, x, 2 * kSecond));

        const auto& p = chain.processor;
        EXPECT_NEAR (p.lowCompGrDb, -gainDb, 0.001f) << levelDbfs;
        for (int ch = 0; ch < 2; ++ch)
            EXPECT_NEAR (output.getSample (ch, 2 * kSecond - 1) / x, expectedRatio (p, gainDb), kRatioTolerance) << levelDbfs;
    }
}

// One envelope for both channels: bass in the left channel sets the right
// channel's gain as well.
TEST (LowComp, BassInOneChannelGivesBothChannelsTheSameGain)
{
    chain::Chain chain;
    split_stage::prepareSimple (chain, kAmount);
    const float left = dbfs (-10.0f);
    const float right = dbfs (-40.0f);

    const Buffer output = chain::runStage (chain, kLowCompStage, levels (left, right, 2 * kSecond));

    const auto& p = chain.processor;
    const float expected = expectedRatio (p, -20.0f / 3.0f);
    EXPECT_NEAR (output.getSample (0, 2 * kSecond - 1) / left, expected, kRatioTolerance);
    EXPECT_NEAR (output.getSample (1, 2 * kSecond - 1) / right, expected, kRatioTolerance);
}

// Leaving SIMPLE mode switches the stage off: it makes its way out, reporting
// no reduction although it still compresses while its processing fades (the
// bands of this steady level then sum to it), then the audio passes bit for
// bit.
TEST (LowComp, SwitchedOffItReportsNoReductionAndThenStandsAside)
{
    chain::Chain chain;
    split_stage::prepareSimple (chain, kAmount);
    auto& p = chain.processor;
    const float x = dbfs (-10.0f);
    chain::runStage (chain, kLowCompStage, levels (x, x, kSecond));
    EXPECT_NEAR (p.lowCompGrDb, 20.0f / 3.0f, 0.001f);

    chain.set ("ui_mode", 1.0f);
    const int processing = (int) std::lround (kLowSplitWay.processSeconds * 48000.0);
    const int landed = (int) std::lround (p.lowComp.fade.seconds * 48000.0) - 1;
    const Buffer input = levels (x, x, landed + 2 * chain.blockSize());
    const Buffer output = chain::runStage (chain, kLowCompStage, input);

    EXPECT_EQ (p.lowCompGrDb, 0.0f);
    EXPECT_FALSE (p.lowComp.fade.awake);
    EXPECT_EQ (p.lowComp.fade.wetAmount(), 0.0f);
    EXPECT_NE (output.getSample (0, 0), x);
    EXPECT_NE (output.getSample (0, processing - 2), x);
    for (int ch = 0; ch < 2; ++ch)
        EXPECT_TRUE (split_stage::bitForBit (output, input, ch, landed, input.getNumSamples()));
}

// The reported reduction stays finite when the level runs off the scale: a low
// band 100 dB down is silent already, and deeper reductions report as 100 dB.
TEST (LowComp, ReportedReductionStaysFinite)
{
    const std::pair<float, float> levelAndSettledReport[] = {
        { dbfs (20.0f), 80.0f / 3.0f }, { 1.0e30f, 100.0f }, { std::numeric_limits<float>::infinity(), -1.0f }
    };

    for (const auto& levelAndReport : levelAndSettledReport)
    {
        const float level = levelAndReport.first;
        const float settledDb = levelAndReport.second;
        chain::Chain chain;
        split_stage::prepareSimple (chain, kAmount);
        const auto& p = chain.processor;

        float largestDb = 0.0f;
        split_stage::runBlocks (chain, kLowCompStage, levels (level, level, kSecond),
                                [&] (int b)
                                {
                                    if (b > 0)
                                    {
                                        ASSERT_TRUE (std::isfinite (p.lowCompGrDb)) << level << ", block " << b;
                                        largestDb = std::max (largestDb, p.lowCompGrDb);
                                    }
                                });

        EXPECT_LE (largestDb, 100.0f) << level;
        if (settledDb >= 0.0f)
        {
            EXPECT_NEAR (p.lowCompGrDb, settledDb, 0.01f) << level;
        }
    }
}
