/*
 * Checks what prepareToPlay sets up and resets. It covers the latency built from the three
 * look-aheads and the dry ring sized to match, and which meter cells a second preparation keeps or
 * clears. It also covers the starting values of the expander, wet mix, equaliser and every stage,
 * how unusable or extreme rates and block sizes are bounded, and pass-through before any
 * preparation. The final case is that the first block after preparation takes its gains at once.
 * Most tests build a chain::Chain, which prepares its processor for the given rate and block size.
 */
#include "ChainFixture.h"
#include "support/ChainChecks.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
// One expected row per sample rate: the three look-ahead lengths in samples and the total latency
// the processor reports.
struct LatencyCase
{
    double sampleRate;
    int voiceLookahead, optoLookahead, limiterLookahead, latency;
};

// In every row the latency is the three look-aheads plus 1024. At 48 kHz, 484 + 120 + 72 = 676,
// and 676 + 1024 = 1700. At 22050 Hz, 312 + 1024 = 1336.
const LatencyCase kLatencies[] = {
    { 22050.0, 222, 56, 34, 1336 },  { 32000.0, 323, 80, 48, 1475 },  { 44100.0, 445, 111, 67, 1647 },
    { 48000.0, 484, 120, 72, 1700 }, { 88200.0, 889, 221, 133, 2267 }, { 96000.0, 968, 240, 144, 2376 },
    { 192000.0, 1936, 480, 288, 3728 }, { 384000.0, 3872, 960, 576, 6432 },
    // Voice look-aheads of exactly half a sample round to the even neighbour.
    { 18000.0, 182, 45, 27, 1278 },      { 30000.0, 302, 75, 45, 1446 },
};
} // namespace

// The dry ring must be exactly the latency long on both channels, so that the dry path lines up
// with the delayed wet path.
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
    // One block of sine pushes the peak holds above the -100 dB floor, so the test can see whether
    // a second preparation keeps them.
    chain.process (chain::sine (48000.0, 1000.0, 0.5f, 4096));
    auto& p = chain.processor;
    const float inHold = p.inPeakHoldDb.load();
    const float outHold = p.outPeakHoldDb.load();
    ASSERT_GT (inHold, -100.0f);
    p.hpfShownHz = 70.5f;
    p.totalGrDb = 4.25f;
    p.expGainDb = -7.5f;

    // The second preparation keeps the rate's latency at 1700. It restarts the high-pass at 55 Hz
    // and drops the live peaks to -100, but leaves the holds and the shown values (hpfShownHz,
    // totalGrDb, expGainDb) as they were.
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
    // The expander's automatic threshold starts at the user's -40 dB. Its speech level and hold
    // start at -28 dB, and expLastMode starts at -1, a value no choice index takes.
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
    // ADVANCED mode (ui_mode 1) sets the wet mix to fully wet, whatever value it held before.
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
    // Every band, built-in ones included, gets its default frequency and Q from the tables. Only
    // the user bands have a default gain to check.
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
    // A zero, negative or NaN rate becomes 48 kHz, so latency is the 48 kHz row's 1700. A block
    // size of 0 leaves the dry buffer one sample long.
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

// Rates from 1 Hz to 3.072 MHz (the highest interfaces run at 768 kHz,
// conformance tools go to 1.23 MHz) are taken as they come; a higher one is
// taken as 3.072 MHz, so no rate makes the buffers and look-ahead lines ask for
// more than they need there (at 1e11 Hz they asked for about 23 GB) or
// overflows a sample count (above 1e13 Hz). A lower one is taken as 1 Hz, where
// the filter designs still hold (at the smallest double they underflowed).
TEST (Preparation, ExtremeRatesAreBoundedAndRunCleanly)
{
    constexpr double kMinRate = 1.0, kMaxRate = 3072000.0;
    // The latency at the top rate is the ceiling for every ring and look-ahead line below, and it
    // stays under 50000 samples.
    const int maxLatency = VocalChannelProcessor::latencyFor (kMaxRate);
    ASSERT_LT (maxLatency, 50000);

    for (const double rate : { 4.9e-324, 1.0e-3, 1.0, 768000.0, 1.23e6, 1.0e11, 1.0e13, 1.0e300,
                               std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity() })
    {
        SCOPED_TRACE (rate);
        // Finite rates are clamped to 1 Hz to 3.072 MHz. For example, the smallest subnormal
        // becomes 1 Hz and 1e300 becomes 3.072 MHz, while infinity falls back to 48 kHz.
        const double expected = std::isfinite (rate) ? juce::jlimit (kMinRate, kMaxRate, rate) : 48000.0;
        chain::Chain chain (rate, 512);
        auto& p = chain.processor;
        EXPECT_EQ (p.sampleRate, expected);
        EXPECT_EQ (chain.latency(), VocalChannelProcessor::latencyFor (expected));
        // Every ring and look-ahead line is sized from these.
        for (const int size : { p.dryRingLen, p.voice.voiceLookaheadSamples, p.opto.optoLookaheadSamples,
                                p.limiter.limLookaheadSamples, p.voice.voiceDelayLines[0].getMaximumDelayInSamples() })
            EXPECT_LE (size, maxLatency);

        // Eight blocks of 512 samples are enough to take each stage past its first block at the
        // bounded rate.
        const chain::Buffer input = chain::noise (0.5f, 512 * 8, 3);
        // The same prepared processor runs the processed pass first and then the bypassed pass, so
        // the bypass path starts from the state the processed run left.
        for (const bool bypassed : { false, true })
        {
            chain::Buffer block (input);
            juce::MidiBuffer midi;
            for (int start = 0; start < input.getNumSamples(); start += 512)
            {
                // The view points into the block's own channel data from the start offset, so each
                // 512-sample slice is processed in place.
                chain::Buffer view (block.getArrayOfWritePointers(), 2, start, 512);
                if (bypassed)
                    p.processBlockBypassed (view, midi);
                else
                    p.processBlock (view, midi);
                // Output samples and meter cells are checked after every block, so the first block
                // that goes non-finite is reported with its offset.
                ASSERT_EQ (chain_checks::firstNonFiniteSample (view, 2, 512), -1) << start;
                ASSERT_TRUE (chain_checks::meterCellsAreFinite (p)) << start;
            }
        }
    }
}

// Preparing for an absurd block size makes the dry buffer ready for blocks up
// to about a million samples, not the 17 GB that INT_MAX stereo samples need;
// a longer block still runs (the buffer grows for it).
TEST (Preparation, AbsurdBlockSizeIsBounded)
{
    VocalChannelProcessor p;
    // An INT_MAX block size is capped at 1 << 20 = 1,048,576 samples for the dry buffer.
    p.prepareToPlay (48000.0, std::numeric_limits<int>::max());
    EXPECT_EQ (p.dryBuffer.getNumSamples(), 1 << 20);
}

TEST (Preparation, BlocksBeforeAnyPreparationPassThroughUnchanged)
{
    // An unprepared processor has nothing sized yet. Both the processed and the bypassed call must
    // leave every sample exactly as it came in.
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
    // Each amount maps to a wet-mix target. Preparation starts the mix right on that target: 10
    // gives 0.24, and by 29.4 the mix is already fully wet.
    const std::pair<float, float> cases[] = { { 0.0f, 0.0f }, { 10.0f, 0.24f }, { 29.4f, 1.0f }, { 70.0f, 1.0f } };
    for (const auto& [amount, wet] : cases)
    {
        chain::Chain chain;
        chain.set ("amount", amount);
        chain.processor.prepareToPlay (48000.0, 512);
        EXPECT_FLOAT_EQ (chain.processor.wetMixCurrent, wet) << amount;

        // After one block the target still equals the current value, which shows preparation left
        // no glide for the mix to make.
        chain.process (chain::silence (512));
        EXPECT_EQ (chain.processor.wetMixTarget, chain.processor.wetMixCurrent) << amount;
    }
}

// Whatever a run left in the stages, preparation puts every stage back to its
// starting values; the gains start from the parameters.
TEST (Preparation, EveryStageRestartsFromItsStartingValues)
{
    // Preparation sets the AGC makeup from the UI mode: 10 dB in SIMPLE (0) and 4.7 dB in ADVANCED
    // (1).
    const std::pair<float, float> modeMakeups[] = { { 0.0f, 10.0f }, { 1.0f, 4.7f } };
    for (const auto& [uiMode, makeupDb] : modeMakeups)
    {
        chain::Chain chain;
        chain.set ("ui_mode", uiMode);
        chain.set ("in_gain", 6.0f);
        chain.set ("out_gain", -3.0f);
        chain.set ("cp_drive", 6.0f);
        chain.set ("cp_makeup", 0.5f);
        chain.set ("op_inDrive", 3.0f);
        chain.process (chain::noise (0.5f, 4096, 31));

        auto& p = chain.processor;
        // Every field written below holds a value its reset differs from, so a field that
        // preparation does not reset shows up in the checks that follow.
        p.antiBoom.antiBoomBandEnv = p.antiBoom.antiBoomFullEnv = 1.0f;
        p.antiBoom.antiBoomAvgDb = 3.0f;
        p.antiBoom.antiBoomCutDb = 4.0f;
        p.antiBoom.fade.position.jumpTo (0.5f);
        p.antiBoom.fade.awake = true;
        p.deEsser.deEssAgcAmount = p.deEsser.deEssCutDb = 0.5f;
        p.deEsser.fade.position.jumpTo (0.5f);
        p.deEsser.deEssFullEnv[1] = p.deEsser.deEssHighEnv[0] = 1.0f;
        p.deEsser.fade.awake = true;
        p.lowComp.lowCompEnv[0] = p.lowComp.lowCompEnv[1] = 0.5f;
        p.lowComp.fade.position.jumpTo (0.5f);
        p.lowComp.fade.awake = true;
        p.agc.agcCurrentDb = 5.0f;
        p.agc.agcMakeupCurrentDb = 0.0f;
        p.agc.agcMeanSquare = 1.0;
        p.opto.optoHeat[1] = 2.0f;
        p.opto.optoGainStateDb[0] = -4.0f;
        p.opto.optoMeanSquare[1] = 1.0;
        p.voice.voiceGainStateDb[1] = -3.0f;
        p.nr.nrChannels[1].noiseFloor[5] = 0.0f;
        p.nr.nrChannels[1].gainSmooth[5] = 0.0f;
        p.nr.nrBandWeight[5] = 0.0f;
        p.nr.riderState = 0.7f;
        p.nr.deReverb.drGain[5] = 0.5f;
        p.nr.deReverb.drBandReady = 1.0f;
        p.agcPos = 0.5f;

        // The preparation under test, run after the state has been scribbled.
        p.prepareToPlay (48000.0, 512);

        EXPECT_EQ (p.antiBoom.antiBoomAvgDb, -60.0f);
        EXPECT_EQ (p.antiBoom.antiBoomBandEnv + p.antiBoom.antiBoomFullEnv + p.antiBoom.antiBoomCutDb + p.antiBoom.fade.wetAmount(), 0.0f);
        EXPECT_FALSE (p.antiBoom.fade.awake);
        EXPECT_EQ (p.deEsser.deEssAgcAmount + p.deEsser.fade.wetAmount() + p.deEsser.deEssCutDb, 0.0f);
        EXPECT_EQ (p.deEsser.deEssFullEnv[1] + p.deEsser.deEssHighEnv[0], 0.0f);
        EXPECT_FALSE (p.deEsser.fade.awake);
        EXPECT_EQ (p.lowComp.lowCompEnv[0] + p.lowComp.lowCompEnv[1] + p.lowComp.fade.wetAmount(), 0.0f);
        EXPECT_FALSE (p.lowComp.fade.awake);
        EXPECT_EQ (p.agc.agcCurrentDb, 0.0f);
        EXPECT_EQ (p.agc.agcMeanSquare, 0.0);
        EXPECT_FLOAT_EQ (p.agc.agcMakeupCurrentDb, makeupDb) << uiMode;
        EXPECT_EQ (p.agcPos.load(), 0.0f);
        EXPECT_EQ (p.opto.optoHeat[1] + p.opto.optoGainStateDb[0], 0.0f);
        EXPECT_EQ (p.opto.optoMeanSquare[1], 0.0);
        EXPECT_EQ (p.opto.optoDelayPos, 0);
        EXPECT_EQ (p.voice.voiceGainStateDb[1], 0.0f);
        // The noise reduction restarts with each noise floor at 1e9 and its smoothed gain, band
        // weight and de-reverb gain at unity. drBandReady restarts at -1.
        EXPECT_EQ (p.nr.nrChannels[1].noiseFloor[5], 1.0e9f);
        EXPECT_EQ (p.nr.nrChannels[1].gainSmooth[5], 1.0f);
        EXPECT_EQ (p.nr.nrBandWeight[5], 1.0f);
        EXPECT_EQ (p.nr.riderState, 0.0f);
        EXPECT_EQ (p.nr.deReverb.drGain[5], 1.0f);
        EXPECT_EQ (p.nr.deReverb.drBandReady, -1.0f);

        // The gain stages restart on their parameters, not on the values left by the run. For
        // example, the voice makeup is dbToGain(-6 * 0.5) = dbToGain(-3 dB).
        EXPECT_EQ (p.inGain.gain(), dbToGain (p.inGainParam->get()));
        EXPECT_EQ (p.outGain.gain(), dbToGain (p.outGainParam->get()));
        EXPECT_EQ (p.voice.driveGain.gain(), dbToGain (p.cpDriveParam->get()));
        EXPECT_EQ (p.voice.makeupGain.gain(), dbToGain (-p.cpDriveParam->get() * p.cpMakeupParam->get()));
        EXPECT_EQ (p.opto.lastOptoDriveGain, dbToGain (p.opInDriveParam->get()));
    }
}

// Nothing was heard with the settings preparation starts from, so the first
// block takes its own at once: in SIMPLE mode the macro's drive and output gain.
TEST (Preparation, FirstBlockTakesItsGainsAndCurveAtOnce)
{
    chain::Chain chain;
    chain.set ("ui_mode", 0.0f);
    chain.set ("amount", 100.0f);
    chain.set ("cp_trim", 1.5f);
    auto& p = chain.processor;
    // A single silent sample is enough to show whether any gain started a glide rather than
    // jumping to its target.
    p.prepareToPlay (48000.0, 512);
    chain.process (chain::silence (1));

    // These asserts make sure the macro really moved the drive and output gain away from their
    // parameters. Otherwise the checks below could not tell an instant jump from no change.
    ASSERT_NE (p.eff.voiceDriveDb, p.cpDriveParam->get());
    ASSERT_NE (p.eff.outGainDb, p.outGainParam->get());
    for (const auto* gain : { &p.inGain, &p.outGain, &p.voice.driveGain })
        EXPECT_FALSE (gain->isMoving());
    EXPECT_FALSE (p.voice.makeupGain.isMoving());
    EXPECT_EQ (p.outGain.gain(), dbToGain (p.eff.outGainDb));
    EXPECT_EQ (p.voice.driveGain.gain(), dbToGain (p.eff.voiceDriveDb));
    EXPECT_FALSE (p.voice.compressorCurve.isMoving());
    // The compressor curve must already stand at the effective threshold, with nothing left to
    // glide.
    EXPECT_EQ (p.voice.compressorCurve.applied().thresholdDb, p.eff.voiceThrDb);
    EXPECT_FALSE (p.voice.alignmentTrim.isMoving());
}
