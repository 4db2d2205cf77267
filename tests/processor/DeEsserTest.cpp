#include "SplitStageRun.h"

#include <gtest/gtest.h>

// The automatic gain control is held by hand here: its gain state
// (agc.agcCurrentDb) is what the de-esser reads, and the stage runs on its own.
// The stage's switch-on and switch-off fades are tested with the other
// band-split stages (SplitStageTest).

namespace
{
using split_stage::Buffer;
using split_stage::dbfs;

constexpr chain::StageFunction kDeEsserStage = &VocalChannelProcessor::processDeEsser;
constexpr double kCrossoverHz = 5500.0;
constexpr int kSecond = 48000;

// Sibilance: a loud 8 kHz tone over a little noise.
Buffer sibilance (int numSamples)
{
    Buffer buffer = split_stage::tones ({ { 8000.0, dbfs (-10.0f) } }, numSamples);
    const Buffer hiss = chain::noise (0.01f, numSamples, 5);
    for (int ch = 0; ch < 2; ++ch)
        buffer.addFrom (ch, 0, hiss, ch, 0, numSamples);
    return buffer;
}

// ADVANCED mode (no de-essing of its own) with the automatic gain control's
// gain held at a fraction of its downward span (1 is its full cut).
void holdAgcCut (chain::Chain& chain, float fractionOfSpan)
{
    auto& p = chain.processor;
    p.agc.agcCurrentDb = -fractionOfSpan * p.eff.agcSpanDownDb;
}
} // namespace

// Until the automatic gain control cuts more than half its downward span the
// coupling adds nothing, and in ADVANCED mode nothing else drives the stage.
TEST (DeEsser, AdvancedModeStaysOutUntilTheAgcCutsHalfItsSpan)
{
    for (const float fraction : { -1.0f, 0.0f, 0.25f, 0.5f })
    {
        chain::Chain chain;
        split_stage::prepareNeutral (chain);
        holdAgcCut (chain, fraction);
        const Buffer input = sibilance (kSecond);

        const Buffer output = chain::runStage (chain, kDeEsserStage, input);

        for (int ch = 0; ch < 2; ++ch)
            EXPECT_TRUE (split_stage::bitForBit (output, input, ch, 0, input.getNumSamples())) << fraction;
        EXPECT_EQ (chain.processor.deEsser.deEssAgcAmount, 0.0f) << fraction;
        EXPECT_FALSE (chain.processor.deEsser.fade.awake) << fraction;
    }
}

// At the full cut the strength approaches 0.5 (ratio 4.5, largest cut 6 dB,
// trigger distance 10 dB). An 8 kHz tone has its high band within 1.5 dB of the
// full band and takes the largest cut: 4.77 dB of level at 48 kHz (4.55 dB for
// the split's analogue prototype, which the sampled split approaches at higher
// rates). A 1 kHz tone has no high band to speak of and keeps its level.
TEST (DeEsser, AgcAtFullCutCutsSibilanceOnly)
{
    const std::pair<double, double> toneAndHighCutDb[] = { { 8000.0, 6.0 }, { 1000.0, 0.0 } };

    for (const auto& [hz, highCutDb] : toneAndHighCutDb)
    {
        chain::Chain chain;
        split_stage::prepareNeutral (chain);
        holdAgcCut (chain, 1.0f);
        const Buffer input = split_stage::tones ({ { hz, dbfs (-10.0f) } }, 3 * kSecond);

        const Buffer output = chain::runStage (chain, kDeEsserStage, input);

        const auto expectedDb = (float) split_stage::splitToneGainDb (hz, kCrossoverHz, 0.0, -highCutDb);
        for (int ch = 0; ch < 2; ++ch)
            EXPECT_NEAR (split_stage::gainDb (input, output, ch, 2 * kSecond, 3 * kSecond), expectedDb, 0.02f) << hz;
        EXPECT_NEAR (chain.processor.deEsser.deEssAgcAmount, 0.5f, 0.001f) << hz;
    }
}

// At the crossover both bands sit 6 dB below the full band, so the cut is
// (trigger distance - 6 dB) x (1 - 1 / ratio): at strength 0.5 (ADVANCED, full
// cut) 3.10 dB; at 0.9704 (SIMPLE "NORMAL" at amount 70) 4.87 dB; at the limit
// of 1.5 (SIMPLE at 100, 1.25, plus the coupling) 6.92 dB.
TEST (DeEsser, CutFollowsTheHighBandsDistanceFromTheFullBand)
{
    struct Case
    {
        const char* name;
        float amount; // SIMPLE mode's amount; below 0 ADVANCED mode
        float agcCutFraction;
        float strength;
        float expectedCutDb;
    };

    const Case cases[] = {
        { "ADVANCED, full AGC cut", -1.0f, 1.0f, 0.5f, 3.10f },
        { "SIMPLE at 70", 70.0f, 0.0f, 0.9704f, 4.87f },
        { "SIMPLE at 100, full AGC cut", 100.0f, 1.0f, 1.5f, 6.92f },
    };

    for (const auto& c : cases)
    {
        chain::Chain chain;
        if (c.amount < 0.0f)
            split_stage::prepareNeutral (chain);
        else
            split_stage::prepareSimple (chain, c.amount);
        holdAgcCut (chain, c.agcCutFraction);

        chain::runStage (chain, kDeEsserStage, split_stage::tones ({ { kCrossoverHz, dbfs (-10.0f) } }, 2 * kSecond));

        const auto& de = chain.processor.deEsser;
        EXPECT_NEAR (std::min (de.deEssAgcAmount + chain.processor.eff.deEssAmount, 1.5f), c.strength, 0.001f) << c.name;
        EXPECT_NEAR (de.deEssCutDb, c.expectedCutDb, 0.1f) << c.name;
    }
}

// Below -60 dBFS in the full band nothing is de-essed, however strong the high
// band; just above it the cut starts.
TEST (DeEsser, QuietFullBandIsNeverCut)
{
    const std::pair<float, bool> levelAndCut[] = { { -65.0f, false }, { -55.0f, true } };

    for (const auto& [levelDbfs, cuts] : levelAndCut)
    {
        chain::Chain chain;
        split_stage::prepareSimple (chain, 100.0f);
        holdAgcCut (chain, 1.0f);
        const Buffer input = split_stage::tones ({ { 8000.0, dbfs (levelDbfs) } }, 2 * kSecond);

        float largestCutDb = 0.0f;
        const Buffer output = split_stage::runBlocks (chain, kDeEsserStage, input,
                                                      [&] (int)
                                                      {
                                                          largestCutDb = std::max (largestCutDb, chain.processor.deEsser.deEssCutDb);
                                                      });

        if (cuts)
        {
            EXPECT_GT (largestCutDb, 1.0f) << levelDbfs;
            continue;
        }

        EXPECT_EQ (largestCutDb, 0.0f) << levelDbfs;
        EXPECT_EQ (chain.processor.deEsser.deEssCutDb, 0.0f) << levelDbfs;
        for (int ch = 0; ch < 2; ++ch)
            EXPECT_NEAR (split_stage::gainDb (input, output, ch, kSecond, 2 * kSecond), 0.0f, 0.01f) << levelDbfs;
    }
}

// The coupling glides with 300 ms at block rate, the same distance whatever the
// block size; a block without samples does not move it.
TEST (DeEsser, CouplingGlidesAtBlockRateWhateverTheBlockSize)
{
    for (const int blockSize : { 64, 512 })
    {
        chain::Chain chain (48000.0, blockSize);
        split_stage::prepareNeutral (chain);
        holdAgcCut (chain, 1.0f);

        chain::runStage (chain, kDeEsserStage, chain::silence (kSecond * 3 / 10));
        auto& p = chain.processor;
        EXPECT_NEAR (p.deEsser.deEssAgcAmount, 0.5f * (1.0f - std::exp (-1.0f)), 1.0e-4f) << blockSize;

        const float before = p.deEsser.deEssAgcAmount;
        Buffer empty (2, 0);
        p.processDeEsser (empty, 0);
        EXPECT_EQ (p.deEsser.deEssAgcAmount, before) << blockSize;
    }
}

// Between half and all of the span the coupling target rises as a smoothstep:
// 0.25 at three quarters of the span.
TEST (DeEsser, CouplingRisesSmoothlyFromHalfToFullSpan)
{
    const std::pair<float, float> fractionAndTarget[] = { { 0.5f, 0.0f }, { 0.75f, 0.25f }, { 1.0f, 0.5f }, { 2.0f, 0.5f } };

    for (const auto& [fraction, target] : fractionAndTarget)
    {
        chain::Chain chain;
        split_stage::prepareNeutral (chain);
        holdAgcCut (chain, fraction);

        chain::runStage (chain, kDeEsserStage, chain::silence (5 * kSecond));

        EXPECT_NEAR (chain.processor.deEsser.deEssAgcAmount, target, 1.0e-4f) << fraction;
    }
}
