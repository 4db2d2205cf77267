#include "StageRun.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
using chain::Buffer;
using chain::Chain;

constexpr chain::StageFunction kAgcStage = &VocalChannelProcessor::processAgc;
constexpr double kRate = 48000.0;

// Half of the default span of 9.492001 dB.
constexpr float kSpanDb = 4.746f;

// The neutral ADVANCED chain with the automatic gain control on at its
// defaults: target -20 dB, span 4.746 dB each way, speed 3000 ms, floor -42 dB.
// The fixture's output gain cancels the fixed 4.7 dB makeup, so the chain's
// gain is the leveller's own. Only the first block ramps, its output gain from
// out_gain to the effective gain (a step before each sample, the last one at
// the new gain); every measurement below comes later, so neither ramp form
// plays a part in them.
void setNeutralWithAgc (Chain& chain)
{
    chain.setNeutralAdvanced();
    chain.set ("agc_on", 1.0f);
    chain.processor.prepareToPlay (chain.sampleRate(), chain.blockSize());
}

int seconds (double s)
{
    return (int) (s * kRate);
}

// A 1 kHz sine at an RMS level. Lengths are whole periods (48 samples), so
// tones of one level fed one after another join without a break.
Buffer tone (float rmsDb, int numSamples, int numChannels = 2)
{
    return chain::sine (kRate, 1000.0, std::sqrt (2.0f) * juce::Decibels::decibelsToGain (rmsDb), numSamples, numChannels);
}

float lastHalfSecondDb (const Buffer& output)
{
    return chain::rmsDb (output, 0, output.getNumSamples() - seconds (0.5), output.getNumSamples());
}

float gainDb (const Chain& chain)
{
    return (float) chain.processor.agc.agcCurrentDb;
}
} // namespace

struct SteadyCase
{
    const char* name;
    float inputDb;
    float settledGainDb;
    double timeConstantSeconds;
    float position;
    float totalReductionDb;
};

// A steady voice 10 dB from the target gets the whole span: up with the speed's
// 3 s, down with 35 % of it.
TEST (Agc, SteadyToneSettlesAtTheSpanWithItsTimeConstant)
{
    const SteadyCase cases[] = {
        { "quiet voice", -30.0f, kSpanDb, 3.0, 1.0f, 0.0f },
        { "loud voice", -10.0f, -kSpanDb, 1.05, -1.0f, kSpanDb },
    };

    for (const auto& c : cases)
    {
        Chain chain;
        setNeutralWithAgc (chain);

        // After one second the detector has settled and the wanted gain stays at
        // the span, so the distance to it shrinks by e in one time constant.
        chain.process (tone (c.inputDb, seconds (1.0)));
        const float before = gainDb (chain);
        chain.process (tone (c.inputDb, seconds (c.timeConstantSeconds)));
        const float after = gainDb (chain);
        EXPECT_NEAR ((c.settledGainDb - after) / (c.settledGainDb - before), std::exp (-1.0f), 0.002f) << c.name;
        EXPECT_FLOAT_EQ (chain.processor.agcPos.load(), after / kSpanDb) << c.name;

        const Buffer output = chain.process (tone (c.inputDb, seconds (24.0)));
        EXPECT_NEAR (gainDb (chain), c.settledGainDb, 0.002f) << c.name;
        EXPECT_NEAR (chain.processor.agcPos.load(), c.position, 0.001f) << c.name;
        EXPECT_NEAR (chain.processor.totalGrDb.load(), c.totalReductionDb, 0.002f) << c.name;
        EXPECT_NEAR (lastHalfSecondDb (output), c.inputDb + c.settledGainDb, 0.02f) << c.name;
    }
}

// Below the -42 dB floor (a pause, a breath) the gain stays exactly where the
// voice left it, and keeps lifting what comes through.
TEST (Agc, GainHoldsBelowTheFloor)
{
    Chain chain;
    setNeutralWithAgc (chain);
    chain.process (tone (-30.0f, seconds (3.0)));

    // The detector needs about a second to fall from -30 to -42 dB.
    chain.process (tone (-50.0f, seconds (2.0)));
    const float held = gainDb (chain);
    ASSERT_GT (held, 2.0f);

    const Buffer output = chain.process (tone (-50.0f, seconds (5.0)));
    EXPECT_EQ (gainDb (chain), held);
    EXPECT_NEAR (lastHalfSecondDb (output), -50.0f + held, 0.02f);
}

// Switched off, a cut relaxes to 0 dB with 200 ms and is no longer reported;
// the makeup stays.
TEST (Agc, SwitchedOffRelaxesToZeroAndKeepsTheMakeup)
{
    constexpr int kBlock = 480; // 200 ms is 20 blocks
    Chain chain (kRate, kBlock);
    setNeutralWithAgc (chain);
    chain.process (tone (-10.0f, seconds (4.0)));
    const float cut = gainDb (chain);
    ASSERT_LT (cut, -4.0f);
    ASSERT_GT (chain.processor.totalGrDb.load(), 4.0f);

    chain.set ("agc_on", 0.0f);
    // The switch reaches the control with the audio that came with it, once
    // that has left the noise reduction's frame.
    chain.process (tone (-10.0f, NoiseReductionState::kFrameSize));
    chain.process (tone (-10.0f, kBlock));
    EXPECT_EQ (chain.processor.totalGrDb.load(), 0.0f);

    chain.process (tone (-10.0f, seconds (0.2) - kBlock));
    EXPECT_NEAR (gainDb (chain) / cut, std::exp (-1.0f), 0.001f);
    EXPECT_EQ (chain.processor.totalGrDb.load(), 0.0f);

    const Buffer output = chain.process (tone (-10.0f, seconds (3.0)));
    EXPECT_NEAR (gainDb (chain), 0.0f, 1.0e-4f);
    EXPECT_NEAR (chain.processor.agcPos.load(), 0.0f, 1.0e-4f);
    EXPECT_NEAR (lastHalfSecondDb (output), -10.0f, 0.02f);
}

struct MakeupCase
{
    float fromUiMode;
    float toUiMode;
    float fromDb;
    float toDb;
};

// Preparation starts the makeup at the mode's value; a later change of mode
// glides it there with 200 ms, as a per-sample one-pole rather than either
// linear ramp across a block.
TEST (Agc, MakeupGlidesToTheModesValue)
{
    for (const auto& c : { MakeupCase { 0.0f, 1.0f, 10.0f, 4.7f }, MakeupCase { 1.0f, 0.0f, 4.7f, 10.0f } })
    {
        Chain chain;
        chain.set ("ui_mode", c.fromUiMode);
        chain.processor.prepareToPlay (kRate, chain.blockSize());
        ASSERT_EQ (chain.processor.agc.agcMakeupCurrentDb, c.fromDb);

        // Far below both modes' floors, so the leveller itself holds at 0 dB.
        const float input = juce::Decibels::decibelsToGain (-60.0f);
        chain.set ("ui_mode", c.toUiMode);
        chain::runStage (chain, kAgcStage, chain::step (input, input, 0, seconds (0.2)));
        EXPECT_NEAR (chain.processor.agc.agcMakeupCurrentDb, c.toDb + (c.fromDb - c.toDb) * std::exp (-1.0f), 0.005f) << c.toUiMode;

        // The glide runs in float and comes to rest within 0.01 dB of the value.
        const Buffer output = chain::runStage (chain, kAgcStage, chain::step (input, input, 0, seconds (2.0)));
        EXPECT_NEAR (chain.processor.agc.agcMakeupCurrentDb, c.toDb, 0.02f) << c.toUiMode;
        EXPECT_NEAR (juce::Decibels::gainToDecibels (output.getSample (0, seconds (2.0) - 1) / input), c.toDb, 0.02f);
        EXPECT_EQ (gainDb (chain), 0.0f);
    }
}

// SIMPLE mode at amount 25 or less has no span: the leveller stays at 0 dB,
// sits in the middle of the marker, and only the 10 dB makeup acts.
TEST (Agc, SimpleModeWithoutSpanOnlyAppliesTheMakeup)
{
    Chain chain;
    chain.set ("ui_mode", 0.0f);
    chain.set ("amount", 20.0f);
    chain.processor.prepareToPlay (kRate, chain.blockSize());

    const Buffer input = tone (-30.0f, seconds (3.0));
    const Buffer output = chain::runStage (chain, kAgcStage, input);

    EXPECT_EQ (gainDb (chain), 0.0f);
    EXPECT_EQ (chain.processor.agcPos.load(), 0.0f);
    EXPECT_NEAR (lastHalfSecondDb (output) - lastHalfSecondDb (input), 10.0f, 0.01f);
}

// A mono buffer is measured as it stands, not as half of a silent pair: it
// gets the gain of a stereo pair of equal channels. Channels beyond the second
// are left as they are.
TEST (Agc, MonoBufferGetsTheGainOfAPairOfEqualChannels)
{
    Chain mono, quad;
    setNeutralWithAgc (mono);
    setNeutralWithAgc (quad);
    chain::runStage (mono, kAgcStage, tone (-30.0f, seconds (2.0), 1));
    const Buffer input = tone (-30.0f, seconds (2.0), 4);
    const Buffer output = chain::runStage (quad, kAgcStage, input);

    EXPECT_GT (gainDb (mono), 1.0f);
    EXPECT_EQ (gainDb (mono), gainDb (quad));
    EXPECT_EQ (chain::rms (output, 2, 0, input.getNumSamples()), chain::rms (input, 2, 0, input.getNumSamples()));
    EXPECT_EQ (chain::rms (output, 3, 0, input.getNumSamples()), chain::rms (input, 3, 0, input.getNumSamples()));
}

// Infinite, NaN and the largest float samples leave the gain and its cells
// finite. Once the signal is sound again after a sample that is not a number or
// infinite, a quiet voice is lifted as before.
TEST (Agc, NonFiniteInputLeavesFiniteCellsAndNoLastingHarm)
{
    constexpr float kInf = std::numeric_limits<float>::infinity();

    for (const float bad : { std::numeric_limits<float>::quiet_NaN(), kInf, -kInf, std::numeric_limits<float>::max() })
    {
        Chain chain;
        setNeutralWithAgc (chain);
        chain::runStage (chain, kAgcStage, tone (-30.0f, seconds (1.0)));

        Buffer input = tone (-30.0f, chain.blockSize());
        input.setSample (0, 10, bad);
        input.setSample (1, 11, -bad);
        chain::runStage (chain, kAgcStage, input);
        EXPECT_TRUE (std::isfinite (gainDb (chain))) << bad;
        EXPECT_TRUE (std::isfinite (chain.processor.agcPos.load())) << bad;
        EXPECT_TRUE (std::isfinite (chain.processor.agcGrDb)) << bad;

        if (std::isfinite (bad))
            continue;

        const float before = gainDb (chain);
        chain::runStage (chain, kAgcStage, tone (-30.0f, seconds (2.0)));
        EXPECT_GT (gainDb (chain), before + 1.0f) << bad;
    }
}

// Whatever reaches the chain, the expander's and the leveller's cells for the
// ADVANCED page stay numbers (the leveller's share of the total reduction among
// them): here the input gain turns the largest float into infinity before any
// stage, and the high-pass turns that into NaN for good.
TEST (Agc, AdvancedPageCellsStayFiniteWhateverTheInput)
{
    Chain chain;
    chain.set ("ui_mode", 1.0f);
    chain.set ("in_gain", 24.0f);
    chain.processor.prepareToPlay (kRate, chain.blockSize());

    Buffer input = chain::noise (0.5f, seconds (1.0), 9);
    for (int i = 0; i < input.getNumSamples(); i += 1000)
        input.setSample (i % 2, i, std::numeric_limits<float>::max());

    for (int start = 0; start + chain.blockSize() <= input.getNumSamples(); start += chain.blockSize())
    {
        Buffer block (2, chain.blockSize());
        for (int ch = 0; ch < 2; ++ch)
            block.copyFrom (ch, 0, input, ch, start, chain.blockSize());
        chain.process (block);

        const auto& p = chain.processor;
        ASSERT_TRUE (std::isfinite (p.expThrInUseDb.load())) << start;
        ASSERT_TRUE (std::isfinite (p.expGainDb.load())) << start;
        ASSERT_TRUE (std::isfinite (p.agcPos.load())) << start;
        ASSERT_TRUE (std::isfinite (p.agcGrDb)) << start;
    }
}
