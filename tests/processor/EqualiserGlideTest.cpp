// A press that moves the equaliser in one step glides there instead of
// switching the filters between two blocks, which clicks; a setting that holds
// still runs exactly the filters designed from it at once.
#include "EqualiserReference.h"
#include "StageRun.h"
#include "editor/DorvalinEditor.h"
#include "support/Clicks.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using chain::Buffer;
using chain::Chain;

constexpr double kRate = 48000.0;

// Presses land on block boundaries at every block size tested, at several
// phases of the sine, after the chain has settled from its start (the
// high-pass and gain glides after preparation).
constexpr int kFirstPressAt = 12 * 4096;
constexpr int kNumPressPhases = 4;
constexpr int kStartSamples = 24000;
// The glide and the stages' answers to the new level; each side of it is
// left alone for as long again before the steady stretches start.
constexpr int kChangeSamples = 4800;
constexpr int kAfterSamples = 24000;

constexpr float kLeastLevelChangeDb = 1.0f;

enum Tone
{
    kBright = 0,
    kDark = 2
};

enum Proximity
{
    kProximityOff = 0,
    kProximityIntense = 2
};

using Action = std::function<void (DorvalinEditor&)>;

struct PressCase
{
    const char* name;
    Action before;
    Action press;
};

Action tone (int segment)
{
    return [segment] (DorvalinEditor& editor) { editor.applyTone (segment); };
}

// The proximity press also sets the saturator's warmth, which glides with the
// bands (switched at the block boundary on its own it measured up to 3.3x).
Action proximity (int segment)
{
    return [segment] (DorvalinEditor& editor) { editor.applyProx (segment); };
}

struct PressResult
{
    float stepRatio;
    float levelChangeDb;
};

// The ADVANCED chain at its defaults, prepared after `before`, on the low
// sine; `press` comes before the block that starts at pressAt.
PressResult runPress (const PressCase& c, int blockSize, int pressAt)
{
    Chain chain (kRate, blockSize);
    DorvalinEditor editor (chain.processor);
    editor.setUiMode (DorvalinEditor::pageAdvanced);
    c.before (editor);
    chain.processor.prepareToPlay (kRate, blockSize);

    Buffer output = clicks::lowSine (kRate, pressAt + kAfterSamples);
    juce::MidiBuffer midi;
    for (int start = 0; start < output.getNumSamples(); start += blockSize)
    {
        if (start == pressAt)
            c.press (editor);
        Buffer block (output.getArrayOfWritePointers(), 2, start, std::min (blockSize, output.getNumSamples() - start));
        chain.processor.processBlock (block, midi);
    }

    const Buffer settled = chain::slice (output, kStartSamples, output.getNumSamples() - kStartSamples);
    const int change = pressAt - kStartSamples;
    const int end = settled.getNumSamples();
    return { clicks::stepRatio (settled, change, change + kChangeSamples, kChangeSamples),
             chain::rmsDb (settled, 0, end - kChangeSamples, end) - chain::rmsDb (settled, 0, 0, kChangeSamples) };
}
} // namespace

// The ADVANCED page's TONE and proximity rows move several bands by up to 13 dB
// in one press; switched between two blocks, that threw the sine to over 100
// times its steady step.
TEST (EqualiserGlide, PresetPressesStayWithinThreeTimesTheSteadyStep)
{
    const PressCase cases[] = {
        { "TONE DARK to BRIGHT", tone (kDark), tone (kBright) },
        { "TONE BRIGHT to DARK", tone (kBright), tone (kDark) },
        { "proximity OFF to INTENSE", proximity (kProximityOff), proximity (kProximityIntense) },
        { "proximity INTENSE to OFF", proximity (kProximityIntense), proximity (kProximityOff) },
    };

    for (const auto& c : cases)
    {
        for (const int blockSize : { 64, 512, 4096 })
        {
            for (int phase = 0; phase < kNumPressPhases; ++phase)
            {
                const auto result = runPress (c, blockSize, kFirstPressAt + phase * blockSize);
                EXPECT_LT (result.stepRatio, clicks::kMostStepRatio) << c.name << ", block " << blockSize << ", phase " << phase;
                EXPECT_GT (std::abs (result.levelChangeDb), kLeastLevelChangeDb) << c.name << ": the press changes the sound";
            }
        }
    }
}

namespace
{
// A band's whole travel in one host step, heard through the chain on a page.
struct Travel
{
    const char* id;
    float from;
    float to;
    int page;
};

constexpr int kTravelAt = 6 * 4096;
// The relative measure's stretches: before the step, and from it through the
// chain's latency and the glide's answer; each step against the largest sample
// within 2 ms either side.
constexpr int kBeforeTravelSamples = 4800;
constexpr int kAfterTravelSamples = 4800;
constexpr int kLocalLevelReach = 96;

// The chain on the page with the band at `from`, prepared, then fed the sine;
// the step to `to` comes before the block at changeAt (before preparation when
// changeAt is 0).
Buffer runTravel (const Travel& t, int blockSize, const Buffer& input, int changeAt)
{
    Chain chain (kRate, blockSize);
    DorvalinEditor editor (chain.processor);
    editor.setUiMode (t.page);
    chain.set (t.id, changeAt == 0 ? t.to : t.from);
    chain.processor.prepareToPlay (kRate, blockSize);

    Buffer output (input);
    juce::MidiBuffer midi;
    for (int start = 0; start < output.getNumSamples(); start += blockSize)
    {
        if (start == changeAt)
            chain.set (t.id, t.to);
        Buffer block (output.getArrayOfWritePointers(), 2, start, std::min (blockSize, output.getNumSamples() - start));
        chain.processor.processBlock (block, midi);
    }
    return output;
}
} // namespace

// A band's gain, frequency or Q stepped from one end of its range to the other
// glides without a zipper: the coefficients move sample by sample, so however
// far the band travels no sample steps further than a hair of a click-free
// step. Designed anew every 16 samples and switched there, a 48 dB move went
// in 0.4 dB steps and read up to 12 times the steady step at blocks of 64; a
// frequency's whole travel up to 19 times on the 100 Hz sine. Each step is
// measured against the signal's level around it, on a low voice's sine and a
// higher one, at a block of one sample and of 64.
TEST (EqualiserGlide, AWholeTravelInOneStepHasNoZipper)
{
    constexpr int kAdvanced = DorvalinEditor::pageAdvanced;
    constexpr int kSimple = DorvalinEditor::pageSimple;
    const Travel travels[] = {
        { "cp_eq2Gain", -24.0f, 24.0f, kAdvanced },     { "cp_eq4Gain", 24.0f, -24.0f, kAdvanced },
        { "cp_eq5Gain", -24.0f, 24.0f, kAdvanced },     { "cp_eq1Freq", 20.0f, 20000.0f, kAdvanced },
        { "cp_eq3Freq", 20.0f, 20000.0f, kSimple },     { "cp_eq3Freq", 20000.0f, 20.0f, kSimple },
        { "cp_eq5Freq", 20000.0f, 20.0f, kAdvanced },   { "cp_eq3Q", 10.0f, 0.1f, kAdvanced },
        { "cp_eq5Q", 0.1f, 10.0f, kAdvanced },
    };

    for (const auto& t : travels)
    {
        for (const int blockSize : { 1, 64 })
        {
            for (const double hz : { 100.0, 220.0 })
            {
                Chain chain (kRate, blockSize);
                const int through = chain.latency() + kAfterTravelSamples;
                const Buffer input = chain::sine (kRate, hz, std::pow (10.0f, -18.0f / 20.0f), kTravelAt + through + kLocalLevelReach);
                const Buffer heldNew = runTravel (t, blockSize, input, 0);
                const Buffer changed = runTravel (t, blockSize, input, kTravelAt);
                EXPECT_LT (clicks::relativeStepRatio (changed, heldNew, kTravelAt, kBeforeTravelSamples, through, kLocalLevelReach),
                           clicks::kMostStepRatio)
                    << t.id << " " << t.from << " to " << t.to << ", page " << t.page << ", block " << blockSize << ", " << hz << " Hz";
            }
        }
    }
}

// A setting held still runs exactly the filters designed from it at once, at
// any block size, also right after a preparation whose stand-in design is not
// what the first block asks for: here the bands SIMPLE mode had moved, at
// another rate, come back flat. The noise stops half-way, so the filters'
// states decay through the range that is flushed to zero at the end of each
// pass: the passes must be the blocks, as before.
TEST (EqualiserGlide, HeldSettingsRunTheInstantDesignsBitForBit)
{
    constexpr double kEarlierRate = 44100.0;
    constexpr int kVoiceDelay = 484;
    constexpr int kNoiseSamples = 3 * 4096;
    constexpr int kNumSamples = 2 * kNoiseSamples;

    Buffer input = chain::silence (kNumSamples);
    input.copyFrom (0, 0, chain::noise (0.3f, kNoiseSamples, 7, 1), 0, 0, kNoiseSamples);

    for (const int blockSize : { 64, 100, 512, 4096 })
    {
        Chain chain (kEarlierRate, blockSize);
        chain.process (chain::noise (0.3f, 4 * blockSize, 3));

        chain.set ("ui_mode", 1.0f);
        chain.set ("cp_ratio", 1.0f);
        chain.set ("cp_drive", 0.0f);
        chain.set ("cp_satAmt", 0.0f);
        chain.set ("cp_trim", 0.0f);
        chain.processor.prepareToPlay (kRate, blockSize);

        const Buffer output = chain::runStage (chain, &VocalChannelProcessor::processVoice, input);

        auto& p = chain.processor;
        eq_reference::Equaliser reference;
        for (int band = 0; band < VocalChannelProcessor::kNumEqBands; ++band)
            eq_reference::design (reference, band, eq_reference::settingsDesign (p.eff, band, p.cpBbGainParam->get()), kRate);

        for (int start = 0; start < kNumSamples; start += blockSize)
        {
            const int n = std::min (blockSize, kNumSamples - start);
            const Buffer expected = eq_reference::delayedAndEqualised (reference, input, start, n, kVoiceDelay);
            for (int i = 0; i < n; ++i)
                ASSERT_EQ (output.getSample (0, start + i), expected.getSample (0, i)) << "block " << blockSize << ", sample " << start + i;
        }
    }
}

// The glide's length is a time: at every rate it ends the same number of
// milliseconds after the change, to within one design stretch.
TEST (EqualiserGlide, TakesTheSameTimeAtEveryRate)
{
    constexpr int kStep = kEqDesignSamples;

    for (const double rate : { 44100.0, 48000.0, 96000.0 })
    {
        Chain chain (rate, kStep);
        chain.set ("ui_mode", 1.0f);
        chain.processor.prepareToPlay (rate, kStep);
        chain.process (chain::silence (kStep));

        const auto& airBand = chain.processor.voice.eqBands[EffectiveSettings::kEqAirPeak];
        chain.set ("cp_eq2Gain", 0.0f);
        // The change reaches the equaliser with the audio that came with it,
        // once that has left the noise reduction's frame and the voice's look-ahead.
        chain.process (chain::silence (NoiseReductionState::kFrameSize + chain.processor.voice.voiceLookaheadSamples));
        int glided = 0;
        do
        {
            chain.process (chain::silence (kStep));
            glided += kStep;
        } while (airBand.isMoving() && glided < (int) rate);

        EXPECT_NEAR (glided, kGlideSeconds * rate, kStep) << rate;
    }
}
