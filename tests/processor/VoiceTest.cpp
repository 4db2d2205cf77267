#include "EqualiserReference.h"
#include "StageRun.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>

namespace
{
using chain::Buffer;
using chain::Chain;

constexpr int kBlock = 512;

constexpr chain::StageFunction kVoiceStage = &VocalChannelProcessor::processVoice;

// The neutral ADVANCED chain with a hard-knee voice compressor, prepared again
// so the glides start from these settings.
void setHardKneeVoice (Chain& chain, float ratio, float thresholdDb, float attackMs)
{
    chain.setNeutralAdvanced();
    chain.set ("cp_ratio", ratio);
    chain.set ("cp_thr", thresholdDb);
    chain.set ("cp_knee", 0.0f);
    chain.set ("cp_attack", attackMs);
    chain.processor.prepareToPlay (chain.sampleRate(), chain.blockSize());
}

float gainDb (float outputRms, float inputRms)
{
    return 20.0f * std::log10 (outputRms / inputRms);
}

bool isStableBiquad (const IirFilter& filter)
{
    const auto* c = filter.coefficients->getRawCoefficients();
    const float a1 = c[3], a2 = c[4];
    return std::abs (a2) < 1.0f && std::abs (a1) < 1.0f + a2;
}
} // namespace

//==============================================================================
//==============================================================================
// The detector reads peaks: an RMS detector would cut 3 dB less reduction.
TEST (Voice, PeakDetectorSetsTheReduction)
{
    Chain chain (48000.0, kBlock);
    setHardKneeVoice (chain, 4.0f, -30.0f, 1.0f);

    const float amplitude = juce::Decibels::decibelsToGain (-6.02f);
    const Buffer output = chain::runStage (chain, kVoiceStage, chain::sine (48000.0, 1000.0, amplitude, 48000));

    EXPECT_NEAR (chain.processor.voiceGrDb, 17.985f, 0.006f);
    EXPECT_NEAR (gainDb (chain::rms (output, 0, 24000, 48000), amplitude / std::sqrt (2.0f)), -17.985f, 0.02f);
}

TEST (Voice, GainFallsBeforeABurstReachesTheOutput)
{
    Chain chain (48000.0, kBlock);
    setHardKneeVoice (chain, 4.0f, -30.0f, 1.0f);
    ASSERT_EQ (chain.processor.voice.voiceLookaheadSamples, 484);

    // A quiet carrier below the threshold shows the gain at every sample; one
    // full-scale sample rides on it.
    constexpr float carrier = 0.01f;
    constexpr int impulseAt = 3000;
    Buffer input = chain::step (carrier, carrier, 0, 6000);
    for (int ch = 0; ch < 2; ++ch)
        input.setSample (ch, impulseAt, 1.0f + carrier);

    const Buffer output = chain::runStage (chain, kVoiceStage, input);
    const auto gainAt = [&] (int i) { return output.getSample (0, i) / input.getSample (0, i - 484); };

    int firstReduced = -1;
    for (int i = 484; i < 6000 && firstReduced < 0; ++i)
        if (gainAt (i) < 1.0f - 1.0e-6f)
            firstReduced = i;

    EXPECT_EQ (firstReduced, impulseAt);
    EXPECT_GT (output.getSample (0, impulseAt + 484), 5.0f * carrier);
    EXPECT_LT (output.getSample (0, impulseAt + 483), carrier);

    // The impulse leaves the window on the step it is output, so the gain is
    // deepest just before and releases from there.
    EXPECT_LT (gainAt (impulseAt + 483), gainAt (impulseAt + 482));
    EXPECT_GT (gainAt (impulseAt + 485), gainAt (impulseAt + 483));
}

struct DriveCase
{
    float driveDb;
    float makeupFraction;
    float expectedGainDb;
};

TEST (Voice, MakeupTakesBackItsFractionOfTheDrive)
{
    for (const auto& c : { DriveCase { 12.0f, 0.5f, 6.0f }, DriveCase { 12.0f, 1.0f, 0.0f }, DriveCase { 12.0f, 0.0f, 12.0f },
                           DriveCase { 6.0f, 0.25f, 4.5f } })
    {
        const Buffer input = chain::sine (48000.0, 1000.0, 0.02f, 48000);

        Chain reference;
        reference.setNeutralAdvanced();
        const Buffer neutral = reference.processAligned (input);

        Chain driven;
        driven.setNeutralAdvanced();
        driven.set ("cp_drive", c.driveDb);
        driven.set ("cp_makeup", c.makeupFraction);
        const Buffer output = driven.processAligned (input);

        EXPECT_NEAR (gainDb (chain::rms (output, 0, 24000, 48000), chain::rms (neutral, 0, 24000, 48000)),
                     c.expectedGainDb, 0.01f)
            << "drive " << c.driveDb << " makeup " << c.makeupFraction;
    }
}

// A setting that scales the voice glides there sample by sample: on a steady
// level the gain moves in equal steps of dB over the glide time, from the old
// setting's gain to the new one's, the same at a block of one sample as at 512.
// The ratio glides through its reciprocal: in a straight line from 1 its first
// sample would take a twentieth of the whole move.
TEST (Voice, DriveMakeupAndCurveGlideInEqualStepsAtEveryBlockSize)
{
    struct Setting
    {
        const char* id;
        float from, to;
    };
    struct GlideCase
    {
        Setting moves;
        std::vector<Setting> scene;
    };
    const GlideCase cases[] = {
        { { "cp_drive", 0.0f, 24.0f }, { { "cp_makeup", 0.0f, 0.0f } } },
        { { "cp_makeup", 0.0f, 1.0f }, { { "cp_drive", 12.0f, 12.0f } } },
        { { "cp_thr", -12.0f, -40.0f }, { { "cp_ratio", 4.0f, 4.0f } } },
        { { "cp_ratio", 1.0f, 20.0f }, { { "cp_thr", -40.0f, -40.0f } } },
        { { "cp_knee", 0.0f, 24.0f }, { { "cp_thr", -12.0f, -12.0f }, { "cp_ratio", 4.0f, 4.0f } } },
    };
    constexpr float level = 0.25f;
    constexpr int settle = 4096, lookahead = 484;
    const int glide = glideLength (48000.0);
    const int length = settle + lookahead + 2 * glide;

    for (const auto& c : cases)
    {
        const auto gainsDb = [&] (int blockSize, bool held)
        {
            Chain chain (48000.0, blockSize);
            chain.setNeutralAdvanced();
            chain.set ("cp_knee", 0.0f);
            for (const auto& setting : c.scene)
                chain.set (setting.id, setting.from);
            chain.set (c.moves.id, held ? c.moves.to : c.moves.from);
            chain.processor.prepareToPlay (48000.0, blockSize);

            Buffer output = chain::runStage (chain, kVoiceStage, chain::step (level, level, 0, settle));
            chain.set (c.moves.id, c.moves.to);
            output.setSize (2, length, true);
            const Buffer rest = chain::runStage (chain, kVoiceStage, chain::step (level, level, 0, length - settle));
            for (int ch = 0; ch < 2; ++ch)
                output.copyFrom (ch, settle, rest, ch, 0, length - settle);

            std::vector<float> db ((size_t) length);
            for (int i = 0; i < length; ++i)
                db[(size_t) i] = 20.0f * std::log10 (output.getSample (0, i) / level);
            return db;
        };

        const auto perSample = gainsDb (1, false);
        const auto perBlock = gainsDb (512, false);
        const auto heldNew = gainsDb (512, true);
        const float startDb = perSample[(size_t) settle - 1], endDb = heldNew.back();
        ASSERT_GT (std::abs (endDb - startDb), 2.0f) << c.moves.id;

        float largestStep = 0.0f;
        for (int i = settle; i < length; ++i)
        {
            largestStep = std::max (largestStep, std::abs (perSample[(size_t) i] - perSample[(size_t) i - 1]));
            ASSERT_NEAR (perBlock[(size_t) i], perSample[(size_t) i], 1.0e-3f) << c.moves.id << " sample " << i;
        }
        EXPECT_LT (largestStep, 1.2f * std::abs (endDb - startDb) / (float) glide) << c.moves.id;
        EXPECT_NEAR (perSample.back(), endDb, 1.0e-4f) << c.moves.id;
    }
}

// The alignment trim glides the delay: on a straight line, which the
// interpolation follows exactly, the delay read back from the output moves in
// equal steps to the new trim and lands there, where a step would jump.
TEST (Voice, AlignmentTrimGlidesTheDelay)
{
    constexpr float slope = 1.0e-4f, fromTrim = 2.0f, toTrim = -2.0f;
    constexpr int settle = 2048;
    const int glide = glideLength (48000.0);
    const int length = settle + 2 * glide;
    Buffer line (2, length);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < length; ++i)
            line.setSample (ch, i, slope * (float) i);

    for (const int blockSize : { 1, 64 })
    {
        Chain chain (48000.0, blockSize);
        chain.setNeutralAdvanced();
        chain.set ("cp_trim", fromTrim);
        chain.processor.prepareToPlay (48000.0, blockSize);

        Buffer output = chain::runStage (chain, kVoiceStage, chain::slice (line, 0, settle));
        chain.set ("cp_trim", toTrim);
        const Buffer rest = chain::runStage (chain, kVoiceStage, chain::slice (line, settle, length - settle));
        output.setSize (2, length, true);
        for (int ch = 0; ch < 2; ++ch)
            output.copyFrom (ch, settle, rest, ch, 0, length - settle);

        const double lookahead = chain.processor.voice.voiceDelaySamples;
        const auto delayAt = [&] (int i) { return (double) i - (double) output.getSample (0, i) / slope; };
        EXPECT_NEAR (delayAt (settle - 1), lookahead + fromTrim, 0.01) << blockSize;
        for (int k = 0; k < glide; ++k)
            ASSERT_NEAR (delayAt (settle + k), lookahead + fromTrim + (double) (toTrim - fromTrim) * (k + 1) / glide, 0.01)
                << blockSize << " " << k;
        EXPECT_NEAR (delayAt (length - 1), lookahead + toTrim, 0.01) << blockSize;
    }
}

struct BandCase
{
    int band;
    float cornerHz;
    float toneHz;
};

// A +6 dB band: a peak at its centre, a low shelf well below its corner, a
// high shelf well above.
TEST (Voice, EqualiserBandsGiveTheirGain)
{
    for (const auto& c : { BandCase { 1, 1000.0f, 1000.0f }, BandCase { 3, 1000.0f, 150.0f }, BandCase { 4, 1000.0f, 8000.0f } })
    {
        const Buffer input = chain::sine (48000.0, c.toneHz, 0.05f, 48000);

        Chain reference;
        reference.setNeutralAdvanced();
        const Buffer neutral = reference.processAligned (input);

        Chain boosted;
        boosted.setNeutralAdvanced();
        const auto prefix = "cp_eq" + juce::String (c.band);
        boosted.set (prefix + "Freq", c.cornerHz);
        boosted.set (prefix + "Q", 0.7071f);
        boosted.set (prefix + "Gain", 6.0f);
        const Buffer output = boosted.processAligned (input);

        const float tolerance = c.band == 1 ? 0.05f : 0.25f;
        EXPECT_NEAR (gainDb (chain::rms (output, 0, 24000, 48000), chain::rms (neutral, 0, 24000, 48000)), 6.0f, tolerance)
            << "band " << c.band;
    }
}

// The in-place coefficient writes give exactly what freshly built filters give,
// also when a band changes between blocks (the filter state carries over) and
// when a band that started flat comes into use and goes flat again. A changed
// band glides, so the blocks are one design apart: over each, every band's
// coefficients move in a straight line from the design it held to the one it
// holds after it.
TEST (Voice, EqualiserMatchesFreshlyBuiltFiltersBitForBit)
{
    constexpr int kStep = kEqDesignSamples;
    constexpr int kBlocksPerChange = kBlock / kStep;
    constexpr int kVoiceDelay = 484;

    Chain chain (48000.0, kStep);
    chain.set ("ui_mode", 1.0f);
    chain.set ("cp_ratio", 1.0f);
    chain.set ("cp_drive", 0.0f);
    chain.set ("cp_satAmt", 0.0f);
    chain.set ("cp_trim", 0.0f);
    chain.set ("cp_eq5Gain", 0.0f);
    chain.processor.prepareToPlay (48000.0, kStep);

    // The second change comes while the first one still glides.
    const int numBlocks = 8 * kBlocksPerChange;
    const Buffer input = chain::noise (0.3f, numBlocks * kStep, 7);
    Buffer output (input);
    eq_reference::Equaliser reference;
    auto& p = chain.processor;

    for (int block = 0; block < numBlocks; ++block)
    {
        if (block == kBlocksPerChange || block == 2 * kBlocksPerChange)
            chain.set ("cp_eq5Gain", block == kBlocksPerChange ? -9.0f : 0.0f);

        p.computeEffective();
        Buffer view (output.getArrayOfWritePointers(), 2, block * kStep, kStep);
        p.processVoice (view, kStep);

        // The first block takes its designs at once.
        eq_reference::Equaliser next;
        for (int band = 0; band < VocalChannelProcessor::kNumEqBands; ++band)
        {
            eq_reference::design (next, band, p.voice.eqBands[(size_t) band].applied(), 48000.0);
            if (block == 0)
                eq_reference::design (reference, band, p.voice.eqBands[(size_t) band].applied(), 48000.0);
        }

        const Buffer expected = eq_reference::delayedAndGlided (reference, next, input, block * kStep, kStep, kVoiceDelay);
        for (int i = 0; i < kStep; ++i)
            ASSERT_EQ (output.getSample (0, block * kStep + i), expected.getSample (0, i)) << "block " << block << " sample " << i;
    }

    // Once the glides are over every band holds exactly the design its settings ask for.
    for (int band = 0; band < VocalChannelProcessor::kNumEqBands; ++band)
        EXPECT_TRUE (p.voice.eqBands[(size_t) band].applied() == eq_reference::settingsDesign (p.eff, band, p.cpBbGainParam->get()))
            << "band " << band;
}

// With no amount the saturator's drive and warmth make no difference at all.
TEST (Voice, ZeroSaturationAmountIsBitExact)
{
    const Buffer input = chain::noise (0.4f, 20000, 3);
    const auto render = [&] (float amount, float satDrive, float warmth)
    {
        Chain chain;
        chain.setNeutralAdvanced();
        chain.set ("cp_satAmt", amount);
        chain.set ("cp_satDrive", satDrive);
        chain.set ("cp_satWarm", warmth);
        return chain.process (input);
    };

    const Buffer plain = render (0.0f, 0.0f, 0.0f);
    const Buffer shaped = render (0.0f, 24.0f, 1.0f);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < input.getNumSamples(); ++i)
            ASSERT_EQ (plain.getSample (ch, i), shaped.getSample (ch, i));

    const Buffer saturated = render (1.0f, 24.0f, 1.0f);
    EXPECT_GT (std::abs (chain::rms (saturated, 0, 10000, 20000) - chain::rms (plain, 0, 10000, 20000)), 1.0e-3f);
}

TEST (Voice, ChannelsBeyondTheSecondComeOutSilent)
{
    Chain chain;
    const Buffer output = chain::runStage (chain, kVoiceStage, chain::noise (0.5f, 4 * kBlock, 11, 4));

    EXPECT_GT (chain::peak (output, 1, 0, 4 * kBlock), 0.0f);
    EXPECT_EQ (chain::peak (output, 2, 0, 4 * kBlock), 0.0f);
    EXPECT_EQ (chain::peak (output, 3, 0, 4 * kBlock), 0.0f);
}

// A mono buffer runs channel 0 on its own: the same output as channel 0 of a
// stereo buffer, and the reduction that channel alone causes.
TEST (Voice, MonoBufferRunsChannelZeroAlone)
{
    const Buffer quiet = chain::noise (0.05f, 4 * kBlock, 17, 1);
    Buffer stereo = chain::noise (0.9f, 4 * kBlock, 19);
    stereo.copyFrom (0, 0, quiet, 0, 0, quiet.getNumSamples());

    Chain mono;
    setHardKneeVoice (mono, 4.0f, -20.0f, 1.0f);
    const Buffer monoOutput = chain::runStage (mono, kVoiceStage, quiet);

    Chain both;
    setHardKneeVoice (both, 4.0f, -20.0f, 1.0f);
    const Buffer stereoOutput = chain::runStage (both, kVoiceStage, stereo);

    EXPECT_GT (chain::peak (monoOutput, 0, 0, 4 * kBlock), 0.0f);
    for (int i = 0; i < quiet.getNumSamples(); ++i)
        ASSERT_EQ (monoOutput.getSample (0, i), stereoOutput.getSample (0, i)) << "sample " << i;

    EXPECT_EQ (mono.processor.voiceGrDb, 0.0f);
    EXPECT_GT (both.processor.voiceGrDb, 10.0f);
}

//==============================================================================
// No design reaches Nyquist: every band at 20 kHz stays a stable filter at the
// low rates too (a cookbook band at or above Nyquist is unstable).
TEST (Voice, EveryBandStaysBelowNyquist)
{
    for (const double rate : { 22050.0, 32000.0, 44100.0, 48000.0, 96000.0, 192000.0 })
    {
        Chain chain (rate, kBlock);
        auto& p = chain.processor;
        p.computeEffective();
        for (auto& hz : p.eff.eqFreqHz)
            hz = 20000.0f;
        p.voice.buildBiquads (p.eff, 0.0f, rate);

        for (int band = 0; band < VocalChannelProcessor::kNumEqBands; ++band)
        {
            EXPECT_TRUE (isStableBiquad (p.voice.eqL[(size_t) band])) << rate << " Hz, band " << band;
            EXPECT_TRUE (isStableBiquad (p.voice.eqR[(size_t) band])) << rate << " Hz, band " << band;
        }
    }
}

struct StabilityCase
{
    const char* name;
    float uiMode;
    bool userBandsAt20k;
};

TEST (Voice, ChainStaysFiniteAtEveryRate)
{
    for (const double rate : { 22050.0, 32000.0, 44100.0, 48000.0, 96000.0, 192000.0 })
    {
        for (const auto& c : { StabilityCase { "SIMPLE", 0.0f, false }, StabilityCase { "ADVANCED", 1.0f, false },
                               StabilityCase { "bands at 20 kHz", 1.0f, true } })
        {
            Chain chain (rate, kBlock);
            chain.set ("ui_mode", c.uiMode);
            for (int band = 1; c.userBandsAt20k && band <= VocalChannelProcessor::kNumUserEqBands; ++band)
                chain.set ("cp_eq" + juce::String (band) + "Freq", 20000.0f);

            Buffer input = chain::noise (0.5f, (int) rate, 5);
            const Buffer tone = chain::sine (rate, 0.45 * rate, 0.4f, (int) rate);
            for (int ch = 0; ch < 2; ++ch)
                input.addFrom (ch, 0, tone, ch, 0, tone.getNumSamples());

            const Buffer output = chain.process (input);
            bool finite = true;
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < output.getNumSamples(); ++i)
                    finite = finite && std::isfinite (output.getSample (ch, i));

            EXPECT_TRUE (finite) << c.name << " at " << rate;
            EXPECT_LT (chain::peak (output, 0, 0, output.getNumSamples()), 16.0f) << c.name << " at " << rate;
        }
    }
}

// A rate so low that the look-ahead rounds to nothing still gets a one-sample
// detector window that sees the peak.
TEST (Voice, LookaheadIsAtLeastOneSample)
{
    Chain chain (40.0, 8);
    setHardKneeVoice (chain, 4.0f, -30.0f, 1.0f);

    EXPECT_EQ (chain.processor.voice.voiceLookaheadSamples, 1);
    EXPECT_EQ (chain.latency(), VocalChannelProcessor::optoLookahead (40.0) + 1 + NoiseReductionState::kFrameSize
                                    + VocalChannelProcessor::limiterLookahead (40.0));

    chain::runStage (chain, kVoiceStage, chain::step (0.5f, 0.5f, 0, 64));
    EXPECT_GT (chain.processor.voiceGrDb, 10.0f);
}

//==============================================================================
// Both stages active, the equaliser moving every block: the audio thread still
// allocates nothing, and every band keeps its own coefficient object.
TEST (Voice, BothStagesAllocateNothingWhileTheEqualiserMoves)
{
    for (const float uiMode : { 0.0f, 1.0f })
    {
        Chain chain;
        chain.set ("ui_mode", uiMode);
        chain.set ("op_mix", 100.0f);
        chain.set ("cp_ratio", 4.0f);
        chain.processor.prepareToPlay (48000.0, kBlock);
        const auto* firstBand = chain.processor.voice.eqL[0].coefficients.get();

        Buffer buffer = chain::noise (0.5f, kBlock, 9);
        juce::MidiBuffer midi;
        for (int block = 0; block < 8; ++block)
            chain.processor.processBlock (buffer, midi);

        long allocations = 0;
        for (int block = 0; block < 32; ++block)
        {
            chain.set ("cp_eq1Gain", (float) (block % 12));
            chain.set ("cp_eq5Freq", 1000.0f + 100.0f * (float) block);
            buffer = chain::noise (0.5f, kBlock, (unsigned) block);

            allocation_counter::Scope scope;
            chain.processor.processBlock (buffer, midi);
            allocations += scope.count();
        }

        EXPECT_EQ (allocations, 0) << (uiMode == 0.0f ? "SIMPLE" : "ADVANCED");
        EXPECT_EQ (chain.processor.voice.eqL[0].coefficients.get(), firstBand);
    }
}
