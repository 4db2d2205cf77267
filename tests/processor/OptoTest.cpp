#include "StageRun.h"

#include <gtest/gtest.h>

namespace
{
using chain::Buffer;
using chain::Chain;

constexpr chain::StageFunction kOptoStage = &VocalChannelProcessor::processOpto;

// ADVANCED mode with a plain hard-knee opto compressor: no drive, makeup or
// saturation, so only its gain acts on the wet path.
void setPlainOpto (Chain& chain, float ratio, float thresholdDb, float mixPct)
{
    chain.setNeutralAdvanced();
    chain.set ("op_ratio", ratio);
    chain.set ("op_threshold", thresholdDb);
    chain.set ("op_mix", mixPct);
    chain.set ("op_knee", 0.0f);
    chain.set ("op_inDrive", 0.0f);
    chain.set ("op_makeup", 0.0f);
    chain.set ("op_sat", 0.0f);
    chain.processor.prepareToPlay (chain.sampleRate(), chain.blockSize());
}

// A change comes half a second in, on a block boundary at every block size
// tested, and is measured for 100 ms: its glide and the gain's answer.
constexpr int kChangeAt = 6 * 4096;
constexpr int kChangeSamples = 4800;

// A 1 kHz sine at an RMS level in dBFS.
Buffer sineAtRms (float rmsDb, int numSamples)
{
    return chain::sine (48000.0, 1000.0, std::sqrt (2.0f) * juce::Decibels::decibelsToGain (rmsDb), numSamples);
}
} // namespace

TEST (Opto, RmsDetectorSetsTheReduction)
{
    Chain chain;
    setPlainOpto (chain, 4.0f, -30.0f, 100.0f);

    const Buffer output = chain::runStage (chain, kOptoStage, sineAtRms (-10.0f, 48000));

    EXPECT_NEAR (chain::rmsDb (output, 0, 24000, 48000), -25.0f, 0.05f);
    EXPECT_NEAR (chain::rmsDb (output, 1, 24000, 48000), -25.0f, 0.05f);
    EXPECT_NEAR (chain.processor.optoGrDb, 15.0f, 0.05f);
}

// The reported reduction is what is heard through the dry/wet mix.
TEST (Opto, ReductionIsReportedThroughTheMix)
{
    Chain chain;
    setPlainOpto (chain, 4.0f, -30.0f, 50.0f);

    chain::runStage (chain, kOptoStage, sineAtRms (-10.0f, 48000));

    EXPECT_NEAR (chain.processor.optoGrDb, 4.60f, 0.01f);
}

TEST (Opto, NoMixIsAnExactDelay)
{
    for (const double rate : { 44100.0, 48000.0, 96000.0 })
    {
        Chain chain (rate, 512);
        setPlainOpto (chain, 20.0f, -60.0f, 0.0f);
        const int delay = chain.processor.opto.optoLookaheadSamples;
        ASSERT_EQ (delay, VocalChannelProcessor::optoLookahead (rate));

        const Buffer input = chain::noise (0.8f, 8000, 21);
        const Buffer output = chain::runStage (chain, kOptoStage, input);

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < input.getNumSamples(); ++i)
                ASSERT_EQ (output.getSample (ch, i), i >= delay ? input.getSample (ch, i - delay) : 0.0f)
                    << rate << " Hz, channel " << ch << ", sample " << i;

        EXPECT_EQ (chain.processor.optoGrDb, 0.0f);
    }
}

// Reading the undelayed input, the detector sees a transient as it enters the
// delay: the gain falls the whole delay before the transient is heard. Reading
// the delayed signal, it falls on the sample the transient is heard.
TEST (Opto, DetectingTheInputLowersTheGainAheadOfTheSignal)
{
    for (const bool detectInput : { false, true })
    {
        Chain chain;
        setPlainOpto (chain, 4.0f, -30.0f, 100.0f);
        chain.set ("op_rmsWin", 1.0f);
        const int delay = chain.processor.opto.optoLookaheadSamples;

        // A carrier far below the threshold shows the gain at every sample.
        constexpr int transientAt = 1000;
        const Buffer input = chain::step (0.001f, 0.5f, transientAt, 2048);
        Buffer output (input);

        auto& p = chain.processor;
        p.computeEffective();
        p.eff.optoDetectInput = detectInput;
        p.processOpto (output, output.getNumSamples());

        int firstReduced = -1;
        for (int i = delay; i < output.getNumSamples() && firstReduced < 0; ++i)
            if (output.getSample (0, i) != input.getSample (0, i - delay))
                firstReduced = i;

        EXPECT_EQ (firstReduced, detectInput ? transientAt : transientAt + delay) << "detect input " << detectInput;
    }
}

// Fully linked, a silent channel follows the loud one's gain; unlinked, it
// keeps its own (none).
TEST (Opto, LinkLetsTheLouderChannelSetBothGains)
{
    for (const float link : { 0.0f, 1.0f })
    {
        Chain chain;
        setPlainOpto (chain, 4.0f, -30.0f, 100.0f);
        chain.set ("op_link", link);

        Buffer input = sineAtRms (-10.0f, 24000);
        input.clear (1, 0, input.getNumSamples());
        chain::runStage (chain, kOptoStage, input);

        const auto* gainDb = chain.processor.opto.optoGainStateDb;
        EXPECT_NEAR (gainDb[0], -15.0f, 0.1f) << "link " << link;
        EXPECT_NEAR (gainDb[1], link * gainDb[0], 0.01f) << "link " << link;
    }
}

// A mono buffer runs channel 0 on its own: the link has nothing to join, so the
// output is that of an unlinked stereo channel 0, whatever the other channel held.
TEST (Opto, MonoBufferIsNotLinkedToAnything)
{
    const Buffer quiet = chain::noise (0.01f, 4096, 23, 1);
    Buffer stereo = chain::noise (0.9f, 4096, 29);
    stereo.copyFrom (0, 0, quiet, 0, 0, quiet.getNumSamples());

    Chain mono;
    setPlainOpto (mono, 4.0f, -30.0f, 100.0f);
    mono.set ("op_link", 1.0f);
    const Buffer monoOutput = chain::runStage (mono, kOptoStage, quiet);

    Chain unlinked;
    setPlainOpto (unlinked, 4.0f, -30.0f, 100.0f);
    unlinked.set ("op_link", 0.0f);
    const Buffer stereoOutput = chain::runStage (unlinked, kOptoStage, stereo);

    for (int i = 0; i < quiet.getNumSamples(); ++i)
        ASSERT_EQ (monoOutput.getSample (0, i), stereoOutput.getSample (0, i)) << "sample " << i;

    EXPECT_EQ (mono.processor.optoGrDb, 0.0f);
    EXPECT_GT (unlinked.processor.optoGrDb, 10.0f);
}

struct ThermalCase
{
    const char* name;
    int burstMs;
    float thermalDepth;
    bool recoversFast;
};

// After a short burst the cold stage releases fast; a long burst with 12 dB or
// more of reduction heats it and the release slows down, as far as the thermal
// depth allows.
TEST (Opto, ThermalMemorySlowsTheReleaseAfterLongReduction)
{
    for (const auto& c : { ThermalCase { "50 ms burst", 50, 1.0f, true }, ThermalCase { "5 s burst", 5000, 1.0f, false },
                           ThermalCase { "5 s burst, no thermal depth", 5000, 0.0f, true } })
    {
        Chain chain;
        setPlainOpto (chain, 20.0f, -40.0f, 100.0f);
        chain.set ("op_thermal", c.thermalDepth);
        chain.set ("op_rmsWin", 1.0f);
        chain.set ("op_attack", 0.1f);
        chain.set ("op_relFast", 10.0f);
        chain.set ("op_relSlow", 2000.0f);

        const int burst = 48 * c.burstMs;
        const int recovery = 48 * 100;
        Buffer input (2, burst + recovery);
        input.clear();
        const Buffer tone = sineAtRms (-6.0f, burst);
        for (int ch = 0; ch < 2; ++ch)
            input.copyFrom (ch, 0, tone, ch, 0, burst);

        chain::runStage (chain, kOptoStage, input);

        // 34 dB over the threshold at ratio 20: about 32 dB of static reduction.
        const float gainAfterRecoveryDb = chain.processor.opto.optoGainStateDb[0];
        if (c.recoversFast)
            EXPECT_GT (gainAfterRecoveryDb, -1.0f) << c.name;
        else
            EXPECT_LT (gainAfterRecoveryDb, -20.0f) << c.name;
    }
}

TEST (Opto, ChannelsBeyondTheSecondComeOutSilent)
{
    Chain chain;
    setPlainOpto (chain, 4.0f, -30.0f, 100.0f);
    const Buffer output = chain::runStage (chain, kOptoStage, chain::noise (0.5f, 2048, 13, 4));

    EXPECT_GT (chain::peak (output, 1, 0, 2048), 0.0f);
    EXPECT_EQ (chain::peak (output, 2, 0, 2048), 0.0f);
    EXPECT_EQ (chain::peak (output, 3, 0, 2048), 0.0f);
}

struct CurveChange
{
    const char* id;
    float from, to;
};

// The curve's settings move from one end of their range to the other without a
// click on a loud low voice, at a block of one sample as at 64: the attack
// follows the curve within a millisecond, so the curve glides, and sample by
// sample (a curve that stepped each 64-sample chunk zipped).
TEST (Opto, CurveChangesGlideWithoutAClick)
{
    const CurveChange changes[] = {
        { "op_ratio", 1.0f, 20.0f },
        { "op_threshold", 0.0f, -60.0f },
        { "op_knee", 0.0f, 24.0f },
    };

    const Buffer voice = chain::sine (48000.0, 100.0, 1.0f, kChangeAt + kChangeSamples);
    for (const auto& c : changes)
    {
        for (const int blockSize : { 1, 64 })
        {
            const float ratio = chain::stageClickRatio (
                kOptoStage, blockSize, voice, kChangeAt, kChangeSamples,
                [&c] (Chain& chain)
                {
                    setPlainOpto (chain, 4.0f, -60.0f, 100.0f);
                    chain.set (c.id, c.from);
                },
                [&c] (Chain& chain) { chain.set (c.id, c.to); });
            EXPECT_LT (ratio, clicks::kMostStepRatio) << c.id << " " << c.from << " to " << c.to << ", block " << blockSize;
        }
    }
}

// The saturation glides from a clean wet signal to a shaped one and back: no
// sample-to-sample step beyond what the clean or the shaped signal takes.
TEST (Opto, SaturationGlidesWithoutAStep)
{
    const Buffer voice = chain::sine (48000.0, 100.0, 1.0f, kChangeAt + kChangeSamples);
    for (const auto& [from, to] : { std::pair { 0.0f, 1.0f }, std::pair { 1.0f, 0.0f } })
    {
        const auto run = [from = from, to = to, &voice] (int changeAt)
        {
            return chain::runStageChanging (
                kOptoStage, 64, voice, changeAt,
                [from] (Chain& chain)
                {
                    setPlainOpto (chain, 1.0f, 0.0f, 100.0f);
                    chain.set ("op_sat", from);
                },
                [to] (Chain& chain) { chain.set ("op_sat", to); });
        };

        const Buffer heldOld = run (-1);
        const Buffer heldNew = run (0);
        // From the step into the first sample with the new setting.
        EXPECT_LT (clicks::stepRatioAgainst (run (kChangeAt), { &heldOld, &heldNew }, kChangeAt - 1, kChangeAt + kChangeSamples),
                   clicks::kMostStepRatio)
            << from << " to " << to;
    }
}

// Preparation starts afresh: the first block after it takes the curve, the
// saturation and the makeup at once, not from where they stood before it.
TEST (Opto, FirstBlockAfterPreparationTakesItsSettingsAtOnce)
{
    const auto setSettings = [] (Chain& chain)
    {
        chain.set ("op_ratio", 20.0f);
        chain.set ("op_threshold", -50.0f);
        chain.set ("op_knee", 24.0f);
        chain.set ("op_sat", 1.0f);
        chain.set ("op_makeup", 24.0f);
        chain.processor.prepareToPlay (chain.sampleRate(), chain.blockSize());
    };
    const Buffer voice = chain::sine (48000.0, 100.0, 0.5f, 4800);

    Chain fresh, played;
    setPlainOpto (fresh, 4.0f, -30.0f, 100.0f);
    setSettings (fresh);
    setPlainOpto (played, 4.0f, -30.0f, 100.0f);
    played.set ("op_knee", 6.0f);
    played.set ("op_sat", 0.3f);
    chain::runStage (played, kOptoStage, voice);
    setSettings (played);

    const Buffer expected = chain::runStage (fresh, kOptoStage, voice);
    const Buffer output = chain::runStage (played, kOptoStage, voice);
    for (int i = 0; i < voice.getNumSamples(); ++i)
        ASSERT_EQ (output.getSample (0, i), expected.getSample (0, i)) << "sample " << i;
}

// In MAX the macro sets the opto's drive, and preparation can only stand in for
// it with the parameter: the first block takes the macro's drive at once, so
// the stage answers the same whether that block is long or short.
TEST (Opto, FirstBlockTakesTheMacrosDriveAtOnce)
{
    const auto run = [] (int blockSize)
    {
        Chain chain (48000.0, blockSize);
        chain.set ("ui_mode", 0.0f);
        chain.set ("sm_mode", 2.0f);
        chain.set ("amount", 100.0f);
        chain.set ("op_inDrive", -24.0f);
        chain.processor.prepareToPlay (48000.0, blockSize);
        const Buffer output = chain::runStage (chain, kOptoStage, chain::sine (48000.0, 100.0, 0.5f, 4096));
        EXPECT_NE (chain.processor.eff.optoInDriveDb, -24.0f);
        return output;
    };

    const Buffer oneBlock = run (4096);
    const Buffer shortBlocks = run (64);
    for (int i = 0; i < oneBlock.getNumSamples(); ++i)
        ASSERT_EQ (oneBlock.getSample (0, i), shortBlocks.getSample (0, i)) << "sample " << i;
}
