#include "StageRun.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
using chain::Buffer;
using chain::Chain;

constexpr chain::StageFunction kExpanderStage = &VocalChannelProcessor::processExpander;
constexpr double kRate = 48000.0;

constexpr int kModeExp = 0;
constexpr int kModeAuto = 1;
constexpr int kModeOff = 2;

void setExpander (Chain& chain, int mode, float thresholdDb)
{
    chain.setNeutralAdvanced();
    chain.set ("exp_mode", (float) mode);
    chain.set ("exp_thr", thresholdDb);
    chain.processor.prepareToPlay (chain.sampleRate(), chain.blockSize());
}

float gainOf (float db)
{
    return juce::Decibels::decibelsToGain (db);
}

// A tone at half the sample rate: every sample flips sign. The detector's mean
// square is its amplitude squared, and the tracker's 100 Hz high-pass leaves its
// envelope within 0.06 dB of the amplitude, so both levels are known exactly.
Buffer alternating (float amplitudeDb, int numSamples, int numChannels = 2)
{
    Buffer buffer (numChannels, numSamples);
    for (int ch = 0; ch < numChannels; ++ch)
        for (int i = 0; i < numSamples; ++i)
            buffer.setSample (ch, i, (i % 2 == 0 ? 1.0f : -1.0f) * gainOf (amplitudeDb));
    return buffer;
}

int seconds (double s)
{
    return (int) (s * kRate);
}

// A change comes half a second in, on a block boundary at every block size
// tested, and is measured for 100 ms: its glide and the gain's answer.
constexpr int kChangeAt = 6 * 4096;
constexpr int kChangeSamples = 4800;

float thresholdInUse (const Chain& chain)
{
    return chain.processor.expThrInUseDb.load();
}
} // namespace

// Off, once its gain has glided back to unity, the audio passes bit for bit and
// nothing moves: the detector and the gain resume from where EXP mode left them.
TEST (Expander, OffPassesTheAudioAndKeepsItsState)
{
    Chain chain;
    setExpander (chain, kModeExp, -30.0f);
    chain::runStage (chain, kExpanderStage, chain::noise (0.001f, seconds (0.2), 3));

    chain.set ("exp_mode", (float) kModeOff);
    chain.set ("exp_thr", -41.0f);
    chain::runStage (chain, kExpanderStage, chain::noise (0.001f, seconds (kGlideSeconds), 4));
    const ExpanderState before = chain.processor.expander;
    ASSERT_LT (before.expGainStateDb, -10.0f);

    const Buffer input = chain::noise (0.5f, seconds (0.2), 5);
    const Buffer output = chain::runStage (chain, kExpanderStage, input);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < input.getNumSamples(); ++i)
            ASSERT_EQ (output.getSample (ch, i), input.getSample (ch, i)) << "channel " << ch << ", sample " << i;

    const auto& after = chain.processor.expander;
    EXPECT_EQ (after.expGainStateDb, before.expGainStateDb);
    EXPECT_EQ (after.expMeanSquare[0], before.expMeanSquare[0]);
    EXPECT_EQ (after.expMeanSquare[1], before.expMeanSquare[1]);
    EXPECT_EQ (after.expLastMode, kModeOff);
    EXPECT_EQ (chain.processor.expGainDb.load(), 0.0f);
    EXPECT_FLOAT_EQ (thresholdInUse (chain), -41.0f);
}

// 20 dB under a hard-knee threshold at ratio 3.4 asks for -48 dB; the range stops
// it at -28, reached with the release time constant.
TEST (Expander, FixedThresholdSettlesOnTheRange)
{
    Chain chain;
    setExpander (chain, kModeExp, -30.0f);
    chain.set ("exp_ratio", 3.4f);
    chain.set ("exp_knee", 0.0f);
    chain.set ("exp_range", 28.0f);
    chain.set ("exp_release", 67.34889f);

    const auto amplitude = std::sqrt (2.0f) * gainOf (-50.0f);
    const int releaseSamples = 3233; // 67.35 ms
    chain::runStage (chain, kExpanderStage, chain::sine (kRate, 1000.0, amplitude, releaseSamples));
    EXPECT_NEAR (chain.processor.expander.expGainStateDb, -28.0 * (1.0 - std::exp (-releaseSamples / 3232.747)), 0.01);

    const Buffer input = chain::sine (kRate, 1000.0, amplitude, seconds (1.0));
    const Buffer output = chain::runStage (chain, kExpanderStage, input);
    EXPECT_NEAR (chain::rmsDb (output, 0, seconds (0.5), seconds (1.0)) - chain::rmsDb (input, 0, seconds (0.5), seconds (1.0)),
                 -28.0f, 0.01f);
    EXPECT_NEAR (chain::rmsDb (output, 1, seconds (0.5), seconds (1.0)) - chain::rmsDb (input, 1, seconds (0.5), seconds (1.0)),
                 -28.0f, 0.01f);
    EXPECT_NEAR (chain.processor.expGainDb.load(), -28.0f, 0.01f);
    EXPECT_FLOAT_EQ (thresholdInUse (chain), -30.0f);
}

struct CurveCase
{
    float kneeDb;
    float rangeDb;
    float levelAboveThresholdDb;
    float expectedGainDb;
};

// A steady level settles on the static curve: the soft knee reaches both below
// and above the threshold, a hard knee is a straight slope, the range floors both.
TEST (Expander, SteadyLevelsSettleOnTheCurve)
{
    const CurveCase cases[] = {
        { 33.072f, 28.0f, -10.0f, -25.550f }, // -2.4 (-10 - 16.536)^2 / 66.144
        { 33.072f, 28.0f, 10.0f, -1.550f },
        { 33.072f, 28.0f, 17.0f, 0.0f },
        { 0.0f, 28.0f, -10.0f, -24.0f },
        { 0.0f, 28.0f, -20.0f, -28.0f },
        { 33.072f, 0.0f, -40.0f, 0.0f },
    };

    for (const auto& c : cases)
    {
        Chain chain;
        setExpander (chain, kModeExp, -30.0f);
        chain.set ("exp_ratio", 3.4f);
        chain.set ("exp_knee", c.kneeDb);
        chain.set ("exp_range", c.rangeDb);

        // A constant input has no ripple in the detector.
        const float input = gainOf (-30.0f + c.levelAboveThresholdDb);
        const Buffer output = chain::runStage (chain, kExpanderStage, chain::step (input, input, 0, seconds (1.0)));

        const int last = output.getNumSamples() - 1;
        EXPECT_NEAR (chain.processor.expGainDb.load(), c.expectedGainDb, 0.01f) << c.kneeDb << " dB knee at " << c.levelAboveThresholdDb;
        EXPECT_NEAR (juce::Decibels::gainToDecibels (output.getSample (0, last) / input), c.expectedGainDb, 0.01f);
    }
}

struct TrackerCase
{
    const char* name;
    float envelopeDb;
    float thresholdDb;
};

// AUTO sets the threshold 12 dB under the speech envelope, between -70 and
// -6 dBFS. The tracker learns nothing below -55 dB, so its lowest threshold is
// about -67 dBFS and a voice quieter than -55 dB leaves it where it started.
TEST (Expander, AutoThresholdFollowsTheSpeechEnvelope)
{
    const TrackerCase cases[] = {
        { "speech at -20 dB", -20.0f, -32.0f },
        { "very loud voice", 12.0f, -6.0f },
        { "quiet voice", -50.0f, -62.0f },
        { "voice below the learning floor", -60.0f, -29.68f },
    };

    for (const auto& c : cases)
    {
        Chain chain;
        setExpander (chain, kModeAuto, -29.68f);
        chain::runStage (chain, kExpanderStage, alternating (c.envelopeDb, seconds (12.0)));

        EXPECT_NEAR (thresholdInUse (chain), c.thresholdDb, 0.2f) << c.name;
        EXPECT_EQ (thresholdInUse (chain), chain.processor.expander.expAutoThrDb) << c.name;
    }
}

// Noise far below the speech peak, and below -55 dB once the peak has faded,
// teaches the tracker nothing: the threshold stays where the speech put it and
// the expander keeps the noise down by its range.
TEST (Expander, QuietNoiseFreezesTheAutoThreshold)
{
    Chain chain;
    setExpander (chain, kModeAuto, -29.68f);
    chain::runStage (chain, kExpanderStage, alternating (-20.0f, seconds (10.0)));
    ASSERT_NEAR (thresholdInUse (chain), -32.0f, 0.2f);

    // The fading tail of the last phrase still teaches the tracker for a moment
    // (here it pulls the level down by 3.5 dB).
    chain::runStage (chain, kExpanderStage, chain::noise (0.0005f, seconds (1.0), 7));
    const float speechLevelDb = chain.processor.expander.expSpeechLevelDb;

    chain::runStage (chain, kExpanderStage, chain::noise (0.0005f, seconds (9.0), 8));
    EXPECT_EQ (chain.processor.expander.expSpeechLevelDb, speechLevelDb);
    EXPECT_NEAR (thresholdInUse (chain), speechLevelDb - 12.0f, 0.2f);
    EXPECT_NEAR (chain.processor.expGainDb.load(), -28.0f, 0.05f);
}

// Whatever the tracker learnt is dropped when AUTO is left: coming back, the
// threshold starts again from the user's.
TEST (Expander, ReturningToAutoRestartsFromTheUserThreshold)
{
    for (const int otherMode : { kModeExp, kModeOff })
    {
        Chain chain;
        setExpander (chain, kModeAuto, -29.68f);
        chain::runStage (chain, kExpanderStage, alternating (-40.0f, seconds (10.0)));
        ASSERT_NEAR (thresholdInUse (chain), -52.0f, 0.2f);

        chain.set ("exp_mode", (float) otherMode);
        chain::runStage (chain, kExpanderStage, alternating (-40.0f, chain.blockSize()));
        EXPECT_FLOAT_EQ (thresholdInUse (chain), -29.68f) << otherMode;

        // One block of AUTO moves the threshold by 1.5 % of the way to -52.
        chain.set ("exp_mode", (float) kModeAuto);
        chain::runStage (chain, kExpanderStage, alternating (-40.0f, chain.blockSize()));
        EXPECT_NEAR (thresholdInUse (chain), -29.68f, 0.4f) << otherMode;
    }
}

// A mono buffer runs exactly as a stereo pair of equal channels; channels beyond
// the second are left as they are.
TEST (Expander, MonoBufferIsAPairOfEqualChannels)
{
    const Buffer voice = chain::burst (kRate, 300.0, 0.3f, seconds (0.3), seconds (0.3), seconds (3.0), 1);
    const Buffer quad = chain::burst (kRate, 300.0, 0.3f, seconds (0.3), seconds (0.3), seconds (3.0), 4);

    Chain mono, stereo;
    setExpander (mono, kModeAuto, -29.68f);
    setExpander (stereo, kModeAuto, -29.68f);
    const Buffer monoOutput = chain::runStage (mono, kExpanderStage, voice);
    const Buffer quadOutput = chain::runStage (stereo, kExpanderStage, quad);

    for (int i = 0; i < voice.getNumSamples(); ++i)
    {
        ASSERT_EQ (monoOutput.getSample (0, i), quadOutput.getSample (0, i)) << "sample " << i;
        ASSERT_EQ (quadOutput.getSample (1, i), quadOutput.getSample (0, i)) << "sample " << i;
        ASSERT_EQ (quadOutput.getSample (2, i), voice.getSample (0, i)) << "sample " << i;
        ASSERT_EQ (quadOutput.getSample (3, i), voice.getSample (0, i)) << "sample " << i;
    }

    EXPECT_LT (mono.processor.expGainDb.load(), -20.0f);
    EXPECT_EQ (thresholdInUse (mono), thresholdInUse (stereo));
}

// Infinite, NaN and the largest float samples leave the published cells finite.
// Once the signal is sound again after a sample that is not a number or
// infinite, the stage works as before: the detector opens for a loud voice and
// the tracker learns its level. (The largest float is heard as a peak of some
// 760 dB, which the tracker takes its time to forget.)
TEST (Expander, NonFiniteInputLeavesFiniteCellsAndNoLastingHarm)
{
    constexpr float kInf = std::numeric_limits<float>::infinity();

    for (const int mode : { kModeExp, kModeAuto })
    {
        for (const float bad : { std::numeric_limits<float>::quiet_NaN(), kInf, -kInf, std::numeric_limits<float>::max() })
        {
            Chain chain;
            setExpander (chain, mode, -40.0f);
            chain.set ("exp_knee", 0.0f);
            chain::runStage (chain, kExpanderStage, alternating (-20.0f, seconds (1.0)));

            Buffer input = alternating (-20.0f, chain.blockSize());
            input.setSample (0, 10, bad);
            input.setSample (1, 11, -bad);
            chain::runStage (chain, kExpanderStage, input);
            EXPECT_TRUE (std::isfinite (chain.processor.expGainDb.load())) << bad;
            EXPECT_TRUE (std::isfinite (thresholdInUse (chain))) << bad;

            if (std::isfinite (bad))
                continue;

            chain::runStage (chain, kExpanderStage, alternating (-20.0f, seconds (12.0)));
            EXPECT_NEAR (chain.processor.expGainDb.load(), 0.0f, 0.01f) << "mode " << mode << ", sample " << bad;
            EXPECT_NEAR (thresholdInUse (chain), mode == kModeAuto ? -32.0f : -40.0f, 0.2f) << "mode " << mode << ", sample " << bad;
        }
    }
}

struct ShapeChange
{
    const char* id;
    float from, to;
    int mode;
};

// Every setting of the curve's shape opens the expander from one end of its
// range to the other without a click on a low voice, at a block of one sample as
// at 64: the fast attack follows the curve, so the curve has to glide. (Closing
// follows the release, which is slow enough on its own.) In AUTO mode the
// tracker sets the threshold; there the user's only seeds it.
TEST (Expander, ShapeChangesGlideWithoutAClick)
{
    const ShapeChange changes[] = {
        { "exp_ratio", 20.0f, 1.0f, kModeExp }, { "exp_ratio", 20.0f, 1.0f, kModeAuto },
        { "exp_knee", 48.0f, 0.0f, kModeExp },  { "exp_knee", 48.0f, 0.0f, kModeAuto },
        { "exp_range", 60.0f, 0.0f, kModeExp }, { "exp_range", 60.0f, 0.0f, kModeAuto },
        { "exp_thr", 0.0f, -80.0f, kModeExp },
    };

    // 1 dB under the threshold.
    const Buffer voice = chain::sine (kRate, 100.0, gainOf (-18.0f), kChangeAt + kChangeSamples);
    for (const auto& c : changes)
    {
        for (const int blockSize : { 1, 64 })
        {
            const float ratio = chain::stageClickRatio (
                kExpanderStage, blockSize, voice, kChangeAt, kChangeSamples,
                [&c] (Chain& chain)
                {
                    setExpander (chain, c.mode, -20.0f);
                    chain.set (c.id, c.from);
                },
                [&c] (Chain& chain) { chain.set (c.id, c.to); });
            EXPECT_LT (ratio, clicks::kMostStepRatio)
                << c.id << " " << c.from << " to " << c.to << ", mode " << c.mode << ", block " << blockSize;
        }
    }
}
