#include "SplitStageRun.h"

#include <gtest/gtest.h>

// The stage's switch-on and switch-off fades and its dormant bit-exactness are
// tested with the other band-split stages (SplitStageTest).

namespace
{
using split_stage::Buffer;
using split_stage::dbfs;

constexpr chain::StageFunction kAntiBoomStage = &VocalChannelProcessor::processAntiBoom;
constexpr double kCrossoverHz = 80.0;
constexpr int kSecond = 48000;

// ADVANCED mode, every other stage neutral, the depth set through the low shelf
// (8 dB and up: 10 dB; 15 dB and up: 16 dB).
void prepareWithShelf (chain::Chain& chain, float shelfGainDb)
{
    split_stage::prepareNeutral (chain);
    chain.set ("cp_eq3Gain", shelfGainDb);
}

// Runs the stage with its depth held at depthDb from block `fromBlock` on and 0 before.
Buffer runWithDepth (chain::Chain& chain, const Buffer& input, float depthDb, int fromBlock = 0)
{
    return split_stage::runBlocks (chain, kAntiBoomStage, input,
                                   [&] (int b) { chain.processor.antiBoomDepthDb = b >= fromBlock ? depthDb : 0.0f; });
}
} // namespace

// A 70 Hz burst at -10 dBFS after silence: the band below 80 Hz is cut by the
// depth the shelf selects (about 4.9 dB of level at a depth of 10 dB); below a
// shelf gain of 8 dB the stage stays out of the signal.
TEST (AntiBoom, ShelfGainSetsHowDeepABurstIsCut)
{
    const std::pair<float, float> shelfAndDepth[] = { { 7.99f, 0.0f }, { 8.0f, 10.0f }, { 15.0f, 16.0f } };

    for (const auto& [shelfDb, depthDb] : shelfAndDepth)
    {
        chain::Chain chain;
        prepareWithShelf (chain, shelfDb);
        const Buffer input = split_stage::after (kSecond / 2, split_stage::tones ({ { 70.0, dbfs (-10.0f) } }, 2 * kSecond));

        const Buffer output = chain::runStage (chain, kAntiBoomStage, input);

        if (depthDb == 0.0f)
        {
            EXPECT_TRUE (split_stage::bitForBit (output, input, 0, 0, input.getNumSamples())) << shelfDb;
            continue;
        }

        const auto expectedDb = (float) split_stage::splitToneGainDb (70.0, kCrossoverHz, -depthDb, 0.0);
        for (int ch = 0; ch < 2; ++ch)
            EXPECT_NEAR (split_stage::gainDb (input, output, ch, kSecond, 2 * kSecond), expectedDb, 0.05f) << shelfDb;
        EXPECT_NEAR (chain.processor.antiBoom.antiBoomCutDb, depthDb, 0.01f) << shelfDb;
    }

    EXPECT_NEAR (split_stage::splitToneGainDb (70.0, kCrossoverHz, -10.0, 0.0), -4.9, 0.05);
}

// Far above the detector's 100 Hz low-pass a loud tone is no burst: it comes
// out of the recombined split at its level.
TEST (AntiBoom, ToneAboveTheSplitKeepsItsLevel)
{
    chain::Chain chain;
    split_stage::prepareNeutral (chain);
    const Buffer input = split_stage::after (kSecond / 2, split_stage::tones ({ { 1000.0, dbfs (-10.0f) } }, 2 * kSecond));

    const Buffer output = runWithDepth (chain, input, 10.0f);

    for (int ch = 0; ch < 2; ++ch)
        EXPECT_NEAR (split_stage::gainDb (input, output, ch, kSecond / 2 + 4800, 2 * kSecond), 0.0f, 0.01f);
    EXPECT_EQ (chain.processor.antiBoom.antiBoomCutDb, 0.0f);
}

// Resting, the stage listens as it does while on: bass that rose from silence
// while it rested is a burst to it, as to a stage that was on all along, and
// since the average stands still while a burst lasts, it stays cut for as long
// as it plays.
TEST (AntiBoom, BassAlreadyPresentAtWakeUpStaysCut)
{
    chain::Chain chain;
    split_stage::prepareNeutral (chain);
    const Buffer input = split_stage::tones ({ { 70.0, dbfs (-10.0f) } }, 5 * kSecond);
    const int wakeBlock = kSecond / chain.blockSize();

    const Buffer output = runWithDepth (chain, input, 10.0f, wakeBlock);

    EXPECT_TRUE (split_stage::bitForBit (output, input, 0, 0, wakeBlock * chain.blockSize()));
    const auto expectedDb = (float) split_stage::splitToneGainDb (70.0, kCrossoverHz, -10.0, 0.0);
    for (int ch = 0; ch < 2; ++ch)
        EXPECT_NEAR (split_stage::gainDb (input, output, ch, 4 * kSecond, 5 * kSecond), expectedDb, 0.05f);
}

struct BurstCase
{
    const char* name;
    float bassBeforeDbfs; // settles the learned average (silence when -inf)
    float bassDbfs;
    float toneAt1kDbfs; // full-band content beside the bass (none when -inf)
    float depthDb;
    float expectedCutDb;
};

// A burst is low-band content above -40 dBFS, more than 8 dB above its learned
// average and within 6 dB of the full band; the cut follows the excess over
// those 8 dB up to the depth.
TEST (AntiBoom, OnlyALoudDominantRiseCountsAsABurst)
{
    constexpr float none = -std::numeric_limits<float>::infinity();
    const BurstCase cases[] = {
        { "rise from silence, cut to the depth", none, -10.0f, none, 10.0f, 10.0f },
        { "below -40 dBFS", none, -45.0f, none, 16.0f, 0.0f },
        { "dominated by the full band", none, -20.0f, -6.0f, 16.0f, 0.0f },
        { "20 dB above a learned average: 12 dB of excess", -52.0f, -32.0f, none, 16.0f, 12.0f },
        { "the same excess, limited by the depth", -52.0f, -32.0f, none, 10.0f, 10.0f },
    };

    for (const auto& c : cases)
    {
        chain::Chain chain;
        split_stage::prepareNeutral (chain);
        const int rise = 3 * kSecond;
        Buffer input = split_stage::tones ({ { 70.0, dbfs (c.bassDbfs) }, { 1000.0, dbfs (c.toneAt1kDbfs) } }, 4 * kSecond);
        for (int ch = 0; ch < 2; ++ch)
            input.applyGain (ch, 0, rise, dbfs (c.bassBeforeDbfs) / dbfs (c.bassDbfs));

        runWithDepth (chain, input, c.depthDb);

        EXPECT_NEAR (chain.processor.antiBoom.antiBoomCutDb, c.expectedCutDb, 1.0f) << c.name;
    }
}

// A depth that falls takes a burst's cut down on its 40 ms glide, as a rising
// one takes it up, rather than leaving it to the cut's 100 ms release: 50 ms
// after the depth falls from 16 to 10 dB the cut stands at 10 dB.
TEST (AntiBoom, AFallingDepthTakesTheCutDownOnItsGlide)
{
    constexpr int kFallAt = kSecond;
    for (const int blockSize : { 1, 64 })
    {
        chain::Chain chain (48000.0, blockSize);
        split_stage::prepareNeutral (chain);
        const Buffer input = split_stage::tones ({ { 70.0, dbfs (-10.0f) } }, kFallAt + kSecond / 20);

        split_stage::runBlocks (chain, kAntiBoomStage, input,
                                [&] (int b) { chain.processor.antiBoomDepthDb = b * blockSize >= kFallAt ? 10.0f : 16.0f; });

        EXPECT_NEAR (chain.processor.antiBoom.antiBoomCutDb, 10.0f, 0.01f) << "block " << blockSize;
    }
}
