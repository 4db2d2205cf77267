#include "SplitStageRun.h"
#include "processor/SplitStage.h"
#include "support/AllocationCounter.h"
#include "support/Clicks.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

// The life cycle the anti-boom, de-esser and low-band compressor share: dormant
// (bit for bit), switched on (fresh state, making its way in over 210 ms),
// running, switched off (running on while it makes its way out), dormant
// again. The way takes a step before each sample, so its first sample already
// moves and its last one lands, at any block size.

namespace
{
using split_stage::Buffer;

constexpr int kBlock = 512;
// The block sizes the fades are checked at: one sample, a chunk, many chunks.
constexpr int kBlockSizes[] = { 1, 64, kBlock };

struct Stage
{
    const char* name;
    chain::StageFunction process;
    void (*switchTo) (VocalChannelProcessor&, bool on);
    SplitFade& (*fade) (VocalChannelProcessor&);
    float onWet;
    SplitWay way;
};

// How many samples at 48 kHz a stage's way takes.
int waySamples (const SplitWay& way)
{
    return (int) std::lround (SplitFade (way).seconds * 48000.0);
}

const Stage kStages[] = {
    { "anti-boom", &VocalChannelProcessor::processAntiBoom,
      [] (VocalChannelProcessor& p, bool on) { p.antiBoomDepthDb = on ? 10.0f : 0.0f; },
      [] (VocalChannelProcessor& p) -> SplitFade& { return p.antiBoom.fade; }, 1.0f, kLowSplitWay },
    { "de-esser", &VocalChannelProcessor::processDeEsser,
      [] (VocalChannelProcessor& p, bool on) { p.eff.deEssAmount = on ? 1.0f : 0.0f; },
      [] (VocalChannelProcessor& p) -> SplitFade& { return p.deEsser.fade; }, 1.0f, kDeEsserWay },
    { "low-band compressor", &VocalChannelProcessor::processLowComp,
      [] (VocalChannelProcessor& p, bool on)
      {
          p.eff.lowCompEnabled = on;
          p.eff.lowCompMix = 0.6f;
          p.eff.lowCompMakeupDb = 5.5f;
      },
      [] (VocalChannelProcessor& p) -> SplitFade& { return p.lowComp.fade; }, 0.6f, kLowSplitWay },
};

// Bass, sibilance and a little noise: every stage has something to act on.
Buffer voiceLike (int numSamples, int numChannels = 2)
{
    Buffer buffer = split_stage::tones ({ { 70.0, 0.3f }, { 8000.0, 0.25f } }, numSamples, numChannels);
    const Buffer hiss = chain::noise (0.05f, numSamples, 7, numChannels);
    for (int ch = 0; ch < numChannels; ++ch)
        buffer.addFrom (ch, 0, hiss, ch, 0, numSamples);
    return buffer;
}

// Runs the stage with its switch set per block by `on`.
Buffer runSwitched (chain::Chain& chain, const Stage& stage, const Buffer& input, const std::function<bool (int)>& on)
{
    return split_stage::runBlocks (chain, stage.process, input,
                                   [&] (int b) { stage.switchTo (chain.processor, on (b)); });
}

// A setting of one stage changed while it runs, on a tone at -10 dBFS after
// 0.1 s of silence.
struct SettingChange
{
    const char* name;
    chain::StageFunction process;
    double hz;
    void (*set) (VocalChannelProcessor&, bool changed);
};

Buffer toneAfterSilence (double hz, int numSamples)
{
    return split_stage::after (4800, split_stage::tones ({ { hz, split_stage::dbfs (-10.0f) } }, numSamples));
}

void setLowComp (VocalChannelProcessor& p, bool on, float mix, float makeupDb)
{
    p.eff.lowCompEnabled = on;
    p.eff.lowCompMix = mix;
    p.eff.lowCompMakeupDb = makeupDb;
}
} // namespace

TEST (SplitStages, DormantStagePassesAudioBitForBit)
{
    for (const auto& stage : kStages)
    {
        chain::Chain chain (48000.0, kBlock);
        split_stage::prepareNeutral (chain);
        const Buffer input = voiceLike (8 * kBlock);

        const Buffer output = runSwitched (chain, stage, input, [] (int) { return false; });

        for (int ch = 0; ch < 2; ++ch)
            EXPECT_TRUE (split_stage::bitForBit (output, input, ch, 0, input.getNumSamples())) << stage.name;
        EXPECT_FALSE (stage.fade (chain.processor).awake) << stage.name;
    }
}

// Switched on again after it went dormant, the stage starts from cleared
// filters and detectors and makes its way in: from its
// first sample it moves, and once it is in it gives what a freshly prepared
// stage on from its first block gives (which takes its settings at once). The
// signal is 20 dB quieter when the stage comes back than when it last ran, so
// stale envelopes would show.
TEST (SplitStages, SwitchingOnStartsFreshAndMakesItsWayIn)
{
    constexpr int kOnAt = 6 * kBlock;
    const int way = waySamples (kLowSplitWay);
    // Long enough after the way for the detectors' releases to forget it.
    constexpr int kSettle = 9600;
    const int length = kOnAt + way + kSettle + kBlock;

    for (const auto& stage : kStages)
    {
        for (const int blockSize : kBlockSizes)
        {
            Buffer input = voiceLike (length);
            for (int ch = 0; ch < 2; ++ch)
                input.applyGain (ch, kOnAt, length - kOnAt, 0.1f);

            // On, off (on its way out, dormant), then on again.
            chain::Chain switching (48000.0, blockSize);
            split_stage::prepareNeutral (switching);
            const Buffer output = split_stage::runBlocks (switching, stage.process, input,
                                                          [&] (int b)
                                                          {
                                                              const int at = b * blockSize;
                                                              stage.switchTo (switching.processor, at < kBlock || at >= kOnAt);
                                                          });
            EXPECT_EQ (stage.fade (switching.processor).wetAmount(), stage.onWet) << stage.name;

            chain::Chain fresh (48000.0, blockSize);
            split_stage::prepareNeutral (fresh);
            const Buffer tail = chain::slice (input, kOnAt, length - kOnAt);
            float wetAfterFirstBlock = -1.0f;
            const Buffer fullyOn = runSwitched (fresh, stage, tail,
                                                [&] (int b)
                                                {
                                                    if (b == 1)
                                                        wetAfterFirstBlock = stage.fade (fresh.processor).wetAmount();
                                                    return true;
                                                });
            EXPECT_EQ (wetAfterFirstBlock, stage.onWet) << stage.name << ", block " << blockSize;
            const Buffer out = chain::slice (output, kOnAt, length - kOnAt);

            float largestError = 0.0f;
            for (int ch = 0; ch < 2; ++ch)
                for (int i = way + kSettle; i < tail.getNumSamples(); ++i)
                    largestError = std::max (largestError, std::abs (out.getSample (ch, i) - fullyOn.getSample (ch, i)));

            EXPECT_LT (largestError, 1.0e-4f) << stage.name << ", block " << blockSize;
            EXPECT_NE (out.getSample (0, 0), tail.getSample (0, 0)) << stage.name << ": the first sample moves";
        }
    }
}

// Switched off, the stage runs on while it makes its way out:
// its mark on the audio shrinks all the way, and once it has landed the
// audio passes bit for bit and the stage is dormant.
TEST (SplitStages, SwitchingOffMakesItsWayOutThenPassesBitForBit)
{
    constexpr int kOffAt = 4 * kBlock;
    const int length = kOffAt + waySamples (kLowSplitWay) + 2 * kBlock;
    constexpr int kStretch = 192;

    for (const auto& stage : kStages)
    {
        const int landed = kOffAt + waySamples (stage.way) - 1;
        for (const int blockSize : kBlockSizes)
        {
            const Buffer input = voiceLike (length);
            chain::Chain chain (48000.0, blockSize);
            split_stage::prepareNeutral (chain);
            const Buffer output = split_stage::runBlocks (chain, stage.process, input,
                                                          [&] (int b) { stage.switchTo (chain.processor, b * blockSize < kOffAt); });

            Buffer difference (output);
            for (int ch = 0; ch < 2; ++ch)
                difference.addFrom (ch, 0, input, ch, 0, length, -1.0f);

            for (int ch = 0; ch < 2; ++ch)
            {
                EXPECT_LT (chain::rms (difference, ch, landed - kStretch, landed),
                           0.15f * chain::rms (difference, ch, kOffAt, kOffAt + kStretch))
                    << stage.name << ", block " << blockSize;
                EXPECT_FALSE (split_stage::bitForBit (output, input, ch, landed - 64, landed)) << stage.name << ", block " << blockSize;
                EXPECT_TRUE (split_stage::bitForBit (output, input, ch, landed, length)) << stage.name << ", block " << blockSize;
            }

            EXPECT_EQ (stage.fade (chain.processor).wetAmount(), 0.0f) << stage.name;
            EXPECT_FALSE (stage.fade (chain.processor).awake) << stage.name;
        }
    }
}

// Near a split's crossover its bands sum close to opposite in phase to the
// input, so a plain blend of the two would cancel half-way through a fade-out.
// On a quiet tone at each stage's crossover (nothing to cut or compress), the
// level through the fade never falls much below the lower of the levels on and
// off, at any block size.
TEST (SplitStages, FadingOutAtTheCrossoverKeepsTheLevel)
{
    constexpr int kOffAt = 4 * kBlock;
    const int way = waySamples (kLowSplitWay);
    // One period of the lowest tone, stepped through the way out and a period on.
    constexpr int kWindow = 600;
    constexpr int kWindowStep = 100;
    const int length = kOffAt + way + 2 * kBlock;
    const double crossoverHz[] = { 80.0, 5500.0, 130.0 };

    for (size_t s = 0; s < std::size (kStages); ++s)
    {
        const auto& stage = kStages[s];
        const Buffer input = split_stage::tones ({ { crossoverHz[s], split_stage::dbfs (-40.0f) } }, length);

        for (const int blockSize : kBlockSizes)
        {
            chain::Chain chain (48000.0, blockSize);
            split_stage::prepareNeutral (chain);
            const Buffer output = runSwitched (chain, stage, input, [&] (int b) { return b * blockSize < kOffAt; });

            const float on = chain::peak (output, 0, kOffAt - kWindow, kOffAt);
            const float off = chain::peak (output, 0, length - kWindow, length);
            float lowest = std::numeric_limits<float>::max();
            for (int start = kOffAt; start + kWindow <= kOffAt + way + kWindow; start += kWindowStep)
                lowest = std::min (lowest, chain::peak (output, 0, start, start + kWindow));

            EXPECT_GT (lowest, 0.85f * std::min (on, off)) << stage.name << ", block " << blockSize;
        }
    }
}

// A setting that scales the audio glides to a new value, and a stage switched
// off fades out: neither adds a click at any block size, on a low sine the
// low-band stages act on (100 Hz under the compressor's 130 Hz split; 70 Hz
// bass from silence, a burst the anti-boom keeps cut). (Switching on needs no
// row: the split's bands, started from cleared filters, add up to the input
// at once.)
TEST (SplitStages, SettingsChangeWithoutAClick)
{
    const SettingChange changes[] = {
        { "low-band compressor's makeup and mix down", &VocalChannelProcessor::processLowComp, 100.0,
          [] (VocalChannelProcessor& p, bool changed) { setLowComp (p, true, changed ? 1.0f : 0.6f, changed ? 1.5f : 5.5f); } },
        { "low-band compressor's makeup and mix up", &VocalChannelProcessor::processLowComp, 100.0,
          [] (VocalChannelProcessor& p, bool changed) { setLowComp (p, true, changed ? 0.6f : 1.0f, changed ? 5.5f : 1.5f); } },
        { "low-band compressor off", &VocalChannelProcessor::processLowComp, 100.0,
          [] (VocalChannelProcessor& p, bool changed) { setLowComp (p, ! changed, 0.6f, 5.5f); } },
        { "anti-boom off", &VocalChannelProcessor::processAntiBoom, 70.0,
          [] (VocalChannelProcessor& p, bool changed) { p.antiBoomDepthDb = changed ? 0.0f : 10.0f; } },
    };

    // On a block boundary at every block size, near a peak of either sine.
    constexpr int kChangeAt = 94 * kBlock;
    constexpr int kBefore = 4800;
    constexpr int kThrough = 4800;
    constexpr int kReach = 96;

    for (const auto& change : changes)
    {
        const Buffer input = toneAfterSilence (change.hz, kChangeAt + kThrough);
        for (const int blockSize : kBlockSizes)
        {
            const auto run = [&] (int changeAt)
            {
                chain::Chain chain (48000.0, blockSize);
                split_stage::prepareNeutral (chain);
                return split_stage::runBlocks (chain, change.process, input,
                                               [&] (int b) { change.set (chain.processor, b * blockSize >= changeAt); });
            };

            // From the sample before the change, so that a step into its first sample counts.
            const float ratio = clicks::relativeStepRatio (run (kChangeAt), run (0), kChangeAt - 1, kBefore, kThrough, kReach);
            EXPECT_LT (ratio, clicks::kMostStepRatio) << change.name << ", block " << blockSize;
        }
    }
}

// The largest cuts glide too: the anti-boom's depth and the de-esser's
// strength. A cut follows a step in them within a millisecond; gliding, it
// takes the glide's time to reach the new one. The anti-boom holds 70 Hz bass
// from silence cut to its depth; the de-esser cuts a tone at its crossover by
// 3.10 dB at strength 0.5 and by 6.92 dB at 1.5.
TEST (SplitStages, LargestCutsGlideOver40ms)
{
    struct CutChange
    {
        SettingChange change;
        float (*cutDb) (const VocalChannelProcessor&);
        float fromDb, toDb;
    };

    const CutChange cutChanges[] = {
        { { "anti-boom's depth", &VocalChannelProcessor::processAntiBoom, 70.0,
            [] (VocalChannelProcessor& p, bool changed) { p.antiBoomDepthDb = changed ? 16.0f : 10.0f; } },
          [] (const VocalChannelProcessor& p) { return p.antiBoom.antiBoomCutDb; }, 10.0f, 16.0f },
        { { "de-esser's strength", &VocalChannelProcessor::processDeEsser, 5500.0,
            [] (VocalChannelProcessor& p, bool changed) { p.eff.deEssAmount = changed ? 1.5f : 0.5f; } },
          [] (const VocalChannelProcessor& p) { return p.deEsser.deEssCutDb; }, 3.10f, 6.92f },
    };

    constexpr int kChangeAt = 48000;

    for (const auto& cutChange : cutChanges)
    {
        const auto& change = cutChange.change;
        for (const int blockSize : { 1, 64 })
        {
            chain::Chain chain (48000.0, blockSize);
            split_stage::prepareNeutral (chain);
            auto& p = chain.processor;
            const Buffer input = toneAfterSilence (change.hz, kChangeAt + 4800);

            std::map<int, float> cutAfter;
            split_stage::runBlocks (chain, change.process, input,
                                    [&] (int b)
                                    {
                                        const int at = b * blockSize;
                                        change.set (p, at >= kChangeAt);
                                        if (at >= kChangeAt)
                                            cutAfter[at - kChangeAt] = cutChange.cutDb (p);
                                    });

            const float quarterWayDb = cutChange.fromDb + 0.25f * (cutChange.toDb - cutChange.fromDb);
            EXPECT_NEAR (cutAfter[0], cutChange.fromDb, 0.1f) << change.name << ", block " << blockSize;
            EXPECT_LT (cutAfter[256], quarterWayDb) << change.name << ", block " << blockSize;
            EXPECT_GT (cutAfter[1024], quarterWayDb) << change.name << ", block " << blockSize;
            EXPECT_NEAR (cutChange.cutDb (p), cutChange.toDb, 0.1f) << change.name << ", block " << blockSize;
        }
    }
}

// A mono buffer is channel 0 of a stereo one whose channels agree; channels
// beyond the second pass untouched.
TEST (SplitStages, MonoRunsChannelZeroAndFurtherChannelsPassUntouched)
{
    for (const auto& stage : kStages)
    {
        const Buffer mono = voiceLike (4 * kBlock, 1);
        Buffer stereo (2, mono.getNumSamples());
        Buffer three (3, mono.getNumSamples());
        for (int ch = 0; ch < 3; ++ch)
        {
            if (ch < 2)
                stereo.copyFrom (ch, 0, mono, 0, 0, mono.getNumSamples());
            three.copyFrom (ch, 0, mono, 0, 0, mono.getNumSamples());
        }

        Buffer outputs[3];
        const Buffer* inputs[3] = { &mono, &stereo, &three };
        for (int k = 0; k < 3; ++k)
        {
            chain::Chain chain (48000.0, kBlock);
            split_stage::prepareNeutral (chain);
            outputs[k] = runSwitched (chain, stage, *inputs[k], [] (int) { return true; });
        }

        EXPECT_FALSE (split_stage::bitForBit (outputs[0], mono, 0, 0, mono.getNumSamples())) << stage.name;
        EXPECT_TRUE (split_stage::bitForBit (outputs[0], outputs[1], 0, 0, mono.getNumSamples())) << stage.name;
        EXPECT_TRUE (split_stage::bitForBit (outputs[1], outputs[2], 1, 0, mono.getNumSamples())) << stage.name;
        EXPECT_TRUE (split_stage::bitForBit (outputs[2], three, 2, 0, mono.getNumSamples())) << stage.name;
    }
}

// A block without samples switches nothing on: the next block with audio is
// the one that starts fresh.
TEST (SplitStages, EmptyBlockChangesNothing)
{
    for (const auto& stage : kStages)
    {
        chain::Chain chain (48000.0, kBlock);
        split_stage::prepareNeutral (chain);
        auto& p = chain.processor;
        stage.switchTo (p, true);

        Buffer empty (2, 0);
        (p.*stage.process) (empty, 0);
        EXPECT_FALSE (stage.fade (p).awake) << stage.name;
        EXPECT_EQ (stage.fade (p).wetAmount(), 0.0f) << stage.name;

        Buffer noChannels (0, kBlock);
        (p.*stage.process) (noChannels, kBlock);
        EXPECT_FALSE (stage.fade (p).awake) << stage.name;
    }
}

// SIMPLE mode at amount 70 runs all three stages; ADVANCED mode runs the
// anti-boom at its default depth and the de-esser through the automatic gain
// control held at its full cut (the low-band compressor is off there). Halfway
// the stages are switched off, and later on again.
TEST (SplitStages, ProcessBlockAllocatesNothingWhileTheyRunAndSwitch)
{
    struct Case
    {
        const char* name;
        float uiMode;
        std::function<void (chain::Chain&, bool)> switchTo;
    };

    const Case cases[] = {
        { "SIMPLE", 0.0f, [] (chain::Chain& c, bool on) { c.set ("amount", on ? 70.0f : 30.0f); } },
        { "ADVANCED", 1.0f, [] (chain::Chain& c, bool on) { c.set ("cp_eq3Gain", on ? 12.0f : 0.0f); } },
    };

    for (const auto& c : cases)
    {
        for (const int blockSize : { 64, 512 })
        {
            chain::Chain chain (48000.0, blockSize);
            chain.set ("ui_mode", c.uiMode);
            chain.set ("amount", 70.0f);
            chain.processor.prepareToPlay (48000.0, blockSize);
            auto& p = chain.processor;

            const Buffer input = chain::noise (0.5f, blockSize * 300, 3);
            Buffer buffer (2, blockSize);
            juce::MidiBuffer midi;
            long allocations = 0;
            bool allRan = false;

            for (int b = 0; b < 300; ++b)
            {
                if (b == 100 || b == 200)
                    c.switchTo (chain, b == 200);

                for (int ch = 0; ch < 2; ++ch)
                    buffer.copyFrom (ch, 0, input, ch, b * blockSize, blockSize);
                if (c.uiMode == 1.0f)
                    p.agc.agcCurrentDb = -p.eff.agcSpanDownDb;

                allocation_counter::Scope scope;
                p.processBlock (buffer, midi);
                allocations += scope.count();

                allRan = allRan
                         || (p.antiBoom.fade.awake && p.deEsser.fade.awake
                             && (p.lowComp.fade.awake || c.uiMode == 1.0f));
            }

            EXPECT_EQ (allocations, 0) << c.name << " " << blockSize;
            EXPECT_TRUE (allRan) << c.name << " " << blockSize;
        }
    }
}

// The detectors' levels stay within a millionth of 20 log10 of the magnitude,
// floored at -120 dB, with silence, negative values and NaN on the floor; two
// at a time they are the same as one at a time.
TEST (SplitStages, DetectorLevelsStayWithinAMillionthOfTheExactRule)
{
    std::vector<float> magnitudes;
    for (double m = 1.0e-7; m < 1.0e3; m *= 1.0013)
        magnitudes.push_back ((float) m);

    for (const float m : magnitudes)
    {
        const double exact = std::fmax (20.0 * std::log10 ((double) m), -120.0);
        ASSERT_NEAR (detectorDb (m), exact, 1.0e-6 * std::abs (exact)) << m;
    }

    for (const float floored : { 0.0f, -1.0f, 1.0e-7f, std::numeric_limits<float>::denorm_min(), std::nanf ("") })
        EXPECT_EQ (detectorDb (floored), -120.0f) << floored;

    auto levels = magnitudes;
    detectorDbInPlace (levels.data(), (int) levels.size());
    for (size_t i = 0; i < levels.size(); ++i)
        ASSERT_EQ (levels[i], detectorDb (magnitudes[i])) << magnitudes[i];
}

// A chunk of cut gains that all stay within 1e-7 dB of 0 dB is set to 1
// without converting: exactly what converting gives. One gain further out
// converts the whole chunk.
TEST (SplitStages, CutGainsAtRestAreWhatConvertingGives)
{
    const std::vector<std::vector<float>> chunks = {
        { 0.0f, -0.0f, -9.9e-8f, -1.0e-12f, 9.9e-8f },
        { 0.0f, -2.0e-7f, -1.0e-7f, -5.0e-7f },
        { -3.0f, 0.0f, -1.0e-9f },
        { 0.0f, std::nanf (""), 0.0f },
    };

    for (const auto& chunk : chunks)
    {
        auto gains = chunk;
        auto converted = chunk;
        cutGainsInPlace (gains.data(), (int) gains.size());
        dbToGainInPlace (converted.data(), (int) converted.size());

        for (size_t i = 0; i < chunk.size(); ++i)
        {
            if (std::isnan (converted[i]))
                EXPECT_TRUE (std::isnan (gains[i])) << chunk[i];
            else
                EXPECT_EQ (gains[i], converted[i]) << chunk[i];
        }
    }
}
