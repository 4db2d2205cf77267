#include "ChainFixture.h"
#include "support/Clicks.h"

#include <gtest/gtest.h>

namespace
{
// Copies input samples [start, start + n) delayed by `delay` (zeros before the start).
float delayedSample (const chain::Buffer& input, int ch, int index, int delay)
{
    return index >= delay ? input.getSample (ch, index - delay) : 0.0f;
}
} // namespace

// A changed gain glides in equal steps of dB over the glide time, sample by
// sample whatever the block size, lands exactly on its setting and holds there.
TEST (BlockLoop, ChangedGainsGlideInDecibelsOverTheGlideTimeAtEveryBlockSize)
{
    using Processor = VocalChannelProcessor;
    struct Gain
    {
        const char* name;
        GainGlide Processor::*glide;
        void (*set) (chain::Chain&, float db);
        void (*apply) (Processor&, chain::Buffer&, int);
    };
    const Gain gains[] = {
        { "input", &Processor::inGain, [] (chain::Chain& c, float db) { c.set ("in_gain", db); },
          [] (Processor& p, chain::Buffer& b, int n) { p.applyInputGain (b, n); } },
        { "output", &Processor::outGain, [] (chain::Chain& c, float db) { c.processor.eff.outGainDb = db; },
          [] (Processor& p, chain::Buffer& b, int n) { p.applyOutputGain (b, n); } },
    };
    constexpr float fromDb = -24.0f, toDb = 6.0f;
    const int glide = glideLength (48000.0);

    for (const auto& gain : gains)
    {
        for (const int blockSize : { 1, 64, 512 })
        {
            chain::Chain chain (48000.0, blockSize);
            auto& p = chain.processor;
            // After the first block a gain that moves glides.
            chain.process (chain::silence (blockSize));
            (p.*gain.glide).setTarget (fromDb, 0, false);

            gain.set (chain, toDb);
            const int length = glide + 2 * blockSize;
            chain::Buffer ones = chain::step (1.0f, 1.0f, 0, length);
            for (int start = 0; start < length; start += blockSize)
            {
                chain::Buffer block (ones.getArrayOfWritePointers(), 2, start, std::min (blockSize, length - start));
                gain.apply (p, block, block.getNumSamples());
            }

            for (int k = 0; k < glide - 1; ++k)
            {
                const float expectedDb = fromDb + (toDb - fromDb) * (float) (k + 1) / (float) glide;
                ASSERT_NEAR (juce::Decibels::gainToDecibels (ones.getSample (0, k)), expectedDb, 1.0e-3f)
                    << gain.name << " " << blockSize << " " << k;
            }
            for (int k = glide - 1; k < length; ++k)
                ASSERT_EQ (ones.getSample (0, k), dbToGain (toDb)) << gain.name << " " << blockSize << " " << k;
            EXPECT_EQ (ones.getSample (1, glide / 2), ones.getSample (0, glide / 2)) << gain.name;
        }
    }
}

// At rest a gain is one multiply, and none at unity.
TEST (BlockLoop, HeldGainIsOneMultiplyAndUnityLeavesSamplesBitForBit)
{
    const chain::Buffer input = chain::noise (1.0f, 512, 3);
    for (const float db : { 0.0f, -7.5f })
    {
        chain::Chain chain;
        chain.set ("in_gain", db);
        chain.processor.prepareToPlay (48000.0, 512);
        chain::Buffer buffer (input);
        chain.processor.applyInputGain (buffer, 512);
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < 512; ++i)
                ASSERT_EQ (buffer.getSample (ch, i), db == 0.0f ? input.getSample (ch, i) : input.getSample (ch, i) * dbToGain (db));
    }
}

// A block without samples moves no gain: the next block glides from where the
// gain stood.
TEST (BlockLoop, ZeroSampleBlockLeavesTheGlideToTheNextBlock)
{
    chain::Chain chain;
    auto& p = chain.processor;
    chain.process (chain::silence (512));
    chain.set ("in_gain", -6.0f);
    chain::Buffer empty (2, 0);
    p.applyInputGain (empty, 0);
    EXPECT_EQ (p.inGain.gain(), 1.0f);

    chain::Buffer next = chain::silence (512);
    p.applyInputGain (next, 512);
    EXPECT_LT (p.inGain.gain(), 1.0f);
    EXPECT_GT (p.inGain.gain(), dbToGain (-6.0f));
}

// Hosts send blocks without samples to deliver parameter changes. Such a block
// changes nothing: the change ramps in the next block with audio exactly as if
// it had come with that block (it used to jump there, the output gain step by
// 37x the sine's normal step, the input gain step by 87x).
TEST (BlockLoop, EmptyBlocksLeaveEveryRampToTheNextBlockWithAudio)
{
    struct Case
    {
        float uiMode;
        const char* id;
        float from, to;
    };
    const Case cases[] = { { 1.0f, "out_gain", 0.0f, 12.0f }, { 0.0f, "in_gain", -24.0f, 24.0f }, { 0.0f, "amount", 100.0f, 50.0f } };
    constexpr int blockSize = 512, numBlocks = 40, changeBlock = 30;
    const chain::Buffer input = clicks::lowSine (48000.0, blockSize * numBlocks);

    for (const auto& c : cases)
    {
        chain::Chain withEmptyBlocks (48000.0, blockSize), reference (48000.0, blockSize);
        for (auto* chain : { &withEmptyBlocks, &reference })
        {
            chain->set ("ui_mode", c.uiMode);
            chain->set (c.id, c.from);
            chain->processor.prepareToPlay (48000.0, blockSize);
        }

        juce::MidiBuffer midi;
        for (int blockIndex = 0; blockIndex < numBlocks; ++blockIndex)
        {
            if (blockIndex == changeBlock)
            {
                withEmptyBlocks.set (c.id, c.to);
                reference.set (c.id, c.to);
                chain::Buffer empty (2, 0);
                withEmptyBlocks.processor.processBlock (empty, midi);
                withEmptyBlocks.processor.processBlockBypassed (empty, midi);
            }

            chain::Buffer a = chain::slice (input, blockIndex * blockSize, blockSize);
            chain::Buffer b = chain::slice (input, blockIndex * blockSize, blockSize);
            withEmptyBlocks.processor.processBlock (a, midi);
            reference.processor.processBlock (b, midi);
            for (int ch = 0; ch < 2; ++ch)
                for (int k = 0; k < blockSize; ++k)
                    ASSERT_EQ (a.getSample (ch, k), b.getSample (ch, k)) << c.id << " " << blockIndex << " " << k;
        }
    }
}

// The dry signal is the host's input before the input gain, delayed by exactly
// the reported latency.
TEST (BlockLoop, DryBufferIsTheUngainedInputDelayedByTheLatency)
{
    chain::Chain chain (48000.0, 256);
    chain.set ("in_gain", 12.0f);
    const chain::Buffer input = chain::noise (0.5f, 256 * 12, 11);
    auto& p = chain.processor;
    juce::MidiBuffer midi;

    for (int start = 0; start < input.getNumSamples(); start += 256)
    {
        chain::Buffer block = chain::slice (input, start, 256);
        p.processBlock (block, midi);

        for (int ch = 0; ch < 2; ++ch)
            for (int k = 0; k < 256; ++k)
                ASSERT_EQ (p.dryBuffer.getSample (ch, k), delayedSample (input, ch, start + k, 1700)) << start + k;
    }
}

TEST (BlockLoop, DryBufferGrowsForALongerBlockAndNeverShrinks)
{
    chain::Chain chain (48000.0, 512);
    juce::MidiBuffer midi;
    for (const int n : { 512, 1000, 512 })
    {
        chain::Buffer block = chain::noise (0.1f, n, 5);
        chain.processor.processBlock (block, midi);
    }
    EXPECT_EQ (chain.processor.dryBuffer.getNumSamples(), 1000);
}

TEST (BlockLoop, DryWetGlidesLinearlyWithinABlockAndSnapsToItsTarget)
{
    chain::Chain chain (48000.0, 512);
    auto& p = chain.processor;
    p.wetMixTarget = 0.24f;
    p.wetMixCurrent = 1.0f;
    p.dryBuffer.clear();

    // Processed signal 1, dry signal 0: each output sample is the mix itself.
    chain::Buffer block = chain::step (1.0f, 1.0f, 0, 512);
    p.blendDry (block, 0, 512);
    const float a = glideFactor (512, 0.03, 48000.0);
    const float expectedEnd = 1.0f + (0.24f - 1.0f) * a;
    EXPECT_FLOAT_EQ (p.wetMixCurrent, expectedEnd);
    const float step = (expectedEnd - 1.0f) / 512.0f;
    for (const int k : { 0, 100, 511 })
        EXPECT_NEAR (block.getSample (0, k), 1.0f + (float) (k + 1) * step, 5.0e-5f) << k;
    EXPECT_NEAR (block.getSample (0, 511), expectedEnd, 5.0e-5f);

    for (int i = 0; i < 200 && p.wetMixCurrent != 0.24f; ++i)
    {
        block = chain::step (1.0f, 1.0f, 0, 512);
        p.blendDry (block, 0, 512);
    }
    EXPECT_EQ (p.wetMixCurrent, 0.24f);
}

// The glide factor is the exponential rounded to float and then taken from 1
// in float; rounding 1 - exp as a whole lands one step off in the last bit.
TEST (BlockLoop, DryWetGlideFactorTakesTheRoundedExponentialFromOne)
{
    const std::pair<double, int> cases[] = { { 48000.0, 512 }, { 44100.0, 256 }, { 96000.0, 32 }, { 48000.0, 0 } };
    for (const auto& [fs, n] : cases)
    {
        chain::Chain chain (fs, 512);
        auto& p = chain.processor;
        p.wetMixTarget = 1.0f;
        p.wetMixCurrent = 0.0f;
        chain::Buffer block = chain::silence (n);
        p.blendDry (block, 0, n);
        EXPECT_EQ (p.wetMixCurrent, 1.0f - (float) std::exp (-(double) n / (0.03 * fs))) << fs << " " << n;
    }
}

TEST (BlockLoop, FullyWetOutputIgnoresTheDryBuffer)
{
    chain::Chain chain;
    auto& p = chain.processor;
    p.wetMixTarget = 1.0f;
    p.wetMixCurrent = 1.0f;
    for (int ch = 0; ch < 2; ++ch)
        juce::FloatVectorOperations::fill (p.dryBuffer.getWritePointer (ch), std::nanf (""), 512);

    const chain::Buffer input = chain::noise (0.5f, 512, 9);
    chain::Buffer block (input);
    p.blendDry (block, 0, 512);
    for (int i = 0; i < 512; ++i)
        ASSERT_EQ (block.getSample (0, i), input.getSample (0, i));
}

TEST (BlockLoop, MonoBufferDelaysAndMetersChannelZero)
{
    chain::Chain chain (48000.0, 512);
    const chain::Buffer input = chain::noise (0.25f, 512 * 6, 21, 1);
    auto& p = chain.processor;
    juce::MidiBuffer midi;

    for (int start = 0; start < input.getNumSamples(); start += 512)
    {
        chain::Buffer block (1, 512);
        block.copyFrom (0, 0, input, 0, start, 512);
        const float inputLevel = levelDb (block.getMagnitude (0, 0, 512));
        p.processBlock (block, midi);

        EXPECT_FLOAT_EQ (p.inPeakDb.load(), inputLevel);
        EXPECT_FLOAT_EQ (p.outPeakDb.load(), levelDb (block.getMagnitude (0, 0, 512)));
        for (int k = 0; k < 512; ++k)
            ASSERT_EQ (p.dryBuffer.getSample (0, k), delayedSample (input, 0, start + k, 1700));
    }
}

TEST (BlockLoop, FourChannelBufferIsGainedAndMeteredOnEveryChannel)
{
    chain::Chain chain (48000.0, 512);
    chain.set ("in_gain", 6.0f);
    chain.setLayout (juce::AudioChannelSet::discreteChannels (4), juce::AudioChannelSet::discreteChannels (4));

    chain::Buffer block = chain::silence (512, 4);
    block.setSample (3, 100, 0.25f);
    juce::MidiBuffer midi;
    chain.processor.processBlock (block, midi);
    EXPECT_NEAR (chain.processor.inPeakDb.load(), levelDb (0.25f) + 6.0f, 1.0e-3f);
    EXPECT_EQ (chain.processor.inPeakHoldDb.load(), chain.processor.inPeakDb.load());
}

// A hold cell only rises: a quieter block leaves it, and once the editor has
// taken it (leaving -100) the next block raises it again.
TEST (BlockLoop, HoldCellsRiseToTheLoudestBlockUntilTaken)
{
    chain::Chain chain (48000.0, 512);
    chain.setNeutralAdvanced();
    auto& p = chain.processor;
    chain.process (chain::step (0.5f, 0.5f, 0, 512));
    chain.process (chain::silence (4096));
    const float loudIn = p.inPeakHoldDb.load();
    const float loudOut = p.outPeakHoldDb.load();
    EXPECT_NEAR (loudIn, levelDb (0.5f), 1.0e-4f);
    EXPECT_GT (loudOut, -100.0f);

    chain.process (chain::step (0.1f, 0.1f, 0, 512));
    EXPECT_EQ (p.inPeakHoldDb.load(), loudIn);
    EXPECT_EQ (p.outPeakHoldDb.load(), loudOut);

    p.inPeakHoldDb.exchange (-100.0f);
    p.outPeakHoldDb.exchange (-100.0f);
    chain.process (chain::step (0.1f, 0.1f, 0, 512));
    EXPECT_EQ (p.inPeakHoldDb.load(), p.inPeakDb.load());
    EXPECT_EQ (p.outPeakHoldDb.load(), p.outPeakDb.load());
    EXPECT_NEAR (p.inPeakHoldDb.load(), levelDb (0.1f), 1.0e-4f);
}

// A NaN or infinite input sample acts exactly like a zero and leaves no trace in
// the state that follows.
TEST (BlockLoop, NonFiniteInputSamplesActAsSilence)
{
    chain::Chain poisoned (48000.0, 256);
    chain::Chain clean (48000.0, 256);
    for (auto* c : { &poisoned, &clean })
        c->set ("limiter", 1.0f);

    chain::Buffer input = chain::noise (0.8f, 256 * 20, 13);
    chain::Buffer zeroed (input);
    const std::pair<int, int> holes[] = { { 0, 100 }, { 1, 300 }, { 0, 301 }, { 1, 2000 } };
    const float bad[] = { std::nanf (""), INFINITY, -INFINITY, std::nanf ("") };
    for (size_t i = 0; i < std::size (holes); ++i)
    {
        input.setSample (holes[i].first, holes[i].second, bad[i]);
        zeroed.setSample (holes[i].first, holes[i].second, 0.0f);
    }

    const chain::Buffer a = poisoned.process (input);
    const chain::Buffer b = clean.process (zeroed);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < input.getNumSamples(); ++i)
        {
            ASSERT_TRUE (std::isfinite (a.getSample (ch, i))) << i;
            ASSERT_EQ (a.getSample (ch, i), b.getSample (ch, i)) << i;
        }
}

// A finite sample that the raised input gain pushes past the float range acts
// as silence too, instead of leaving the high-pass stuck on infinity.
TEST (BlockLoop, SampleThatOverflowsUnderTheInputGainActsAsSilence)
{
    chain::Chain chain (48000.0, 256);
    chain.set ("in_gain", 24.0f);
    chain::Buffer input = chain::sine (48000.0, 1000.0, 0.01f, 48000);
    input.setSample (0, 1000, 3.0e38f);
    const chain::Buffer output = chain.process (input);

    for (int i = 0; i < output.getNumSamples(); ++i)
        ASSERT_TRUE (std::isfinite (output.getSample (0, i))) << i;
    EXPECT_GT (chain::rms (output, 0, 40000, 48000), 0.01f);
}

// The high-pass follows the low shelf whose gain moves it: the first block
// after preparation takes its frequency at once, and a new shelf gain moves
// both over the same glide, the shown frequency passing every block from one
// end to the other, the high-pass landing exactly on its target. Each moves
// on the same stretch of audio: the shelf, in the voice's equaliser, takes the
// change when the audio the high-pass took it on reaches it. At any rate and
// block size.
TEST (BlockLoop, HighPassGlidesWithTheShelfThatMovesIt)
{
    constexpr float kLiftedShelfDb = 17.615997f; // the proximity row's INTENSE: 65 Hz
    constexpr float kFlatShelfDb = 5.6f;         // its OFF: 55 Hz
    struct Case
    {
        double rate;
        int blockSize;
    };
    for (const Case c : { Case { 44100.0, 1 }, Case { 48000.0, 64 }, Case { 48000.0, 512 }, Case { 8000.0, 64 },
                          Case { 384000.0, 4096 } })
    {
        chain::Chain chain (c.rate, c.blockSize);
        auto& p = chain.processor;
        chain.set ("ui_mode", 1.0f);
        chain.set ("cp_eq3Gain", kLiftedShelfDb);
        p.prepareToPlay (c.rate, c.blockSize);
        chain.process (chain::silence (c.blockSize));
        EXPECT_EQ (p.hpfShownHz.load(), 65.0f) << c.rate << ", block " << c.blockSize;

        chain.set ("cp_eq3Gain", kFlatShelfDb);
        const auto& shelf = p.voice.eqBands[EffectiveSettings::kEqLowShelf];
        const int glide = glideLength (c.rate);
        const int toShelf = NoiseReductionState::kFrameSize + p.voice.voiceLookaheadSamples;
        float shownBefore = p.hpfShownHz.load();
        for (int done = c.blockSize; done < toShelf + glide + c.blockSize; done += c.blockSize)
        {
            chain.process (chain::silence (c.blockSize));
            const auto where = std::to_string (c.rate) + ", block " + std::to_string (c.blockSize) + ", " + std::to_string (done);
            const float shown = p.hpfShownHz.load();
            if (done - c.blockSize < glide)
            {
                ASSERT_LT (shown, shownBefore) << where;
            }
            ASSERT_EQ (p.hpfGlide.isMoving(), done < glide) << where;
            ASSERT_EQ (shelf.isMoving(), done > toShelf && done - toShelf < glide) << where;
            shownBefore = shown;
        }
        EXPECT_EQ (p.hpfCurrentHz, p.eff.hpfTargetHz) << c.rate << ", block " << c.blockSize;
        EXPECT_EQ (p.hpfShownHz.load(), 55.0f) << c.rate << ", block " << c.blockSize;
    }
}

// The host's bypass outputs every channel as its input delayed by the reported
// latency, also when it alternates with processing: at once on the channels the
// stages leave alone, on the first two once the fade from the processed signal
// has ended.
TEST (BlockLoop, BypassKeepsTheReportedLatency)
{
    chain::Chain chain (48000.0, 256);
    chain.setLayout (juce::AudioChannelSet::createLCR(), juce::AudioChannelSet::createLCR());
    const chain::Buffer input = chain::noise (0.5f, 256 * 24, 17, 3);
    const int fadeLength = chain.processor.bypassFadeLength;
    juce::MidiBuffer midi;
    int bypassStart = 0;

    for (int blockIndex = 0; blockIndex < 24; ++blockIndex)
    {
        const int start = blockIndex * 256;
        chain::Buffer block = chain::slice (input, start, 256);

        if (blockIndex % 8 < 4)
        {
            chain.processor.processBlock (block, midi);
            bypassStart = start + 256;
            continue;
        }

        chain.processor.processBlockBypassed (block, midi);
        for (int k = 0; k < 256; ++k)
            for (int ch = 0; ch < 3; ++ch)
            {
                if (ch == 2 || start + k >= bypassStart + fadeLength)
                {
                    ASSERT_EQ (block.getSample (ch, k), delayedSample (input, ch, start + k, chain.latency())) << start + k;
                }
            }
    }
}

// The chain keeps running while bypassed: once bypass ends and the fade back to
// the processed signal is over, the output is what it would have been had
// bypass never been on, with no stale look-ahead audio.
TEST (BlockLoop, ProcessingResumesAfterBypassAsIfItHadNeverStopped)
{
    constexpr int blockSize = 256, numBlocks = 40;
    const chain::Buffer input = chain::noise (0.5f, blockSize * numBlocks, 29);
    chain::Chain bypassed (48000.0, blockSize), reference (48000.0, blockSize);
    const int fadeEnd = 20 * blockSize + bypassed.processor.bypassFadeLength;
    juce::MidiBuffer midi;

    for (int blockIndex = 0; blockIndex < numBlocks; ++blockIndex)
    {
        chain::Buffer a = chain::slice (input, blockIndex * blockSize, blockSize);
        chain::Buffer b = chain::slice (input, blockIndex * blockSize, blockSize);

        if (blockIndex >= 10 && blockIndex < 20)
            bypassed.processor.processBlockBypassed (a, midi);
        else
            bypassed.processor.processBlock (a, midi);
        reference.processor.processBlock (b, midi);

        if (blockIndex < 20)
            continue;

        for (int ch = 0; ch < 2; ++ch)
            for (int k = std::max (0, fadeEnd - blockIndex * blockSize); k < blockSize; ++k)
                ASSERT_EQ (a.getSample (ch, k), b.getSample (ch, k)) << blockIndex << " " << k;
    }
}

// At amount 0 SIMPLE mode is fully dry: the output is the input delayed by the
// latency, bit for bit, whatever the input gain, and switching the host's
// bypass on and off in between changes nothing.
TEST (BlockLoop, SimpleAmountZeroIsTheDelayedInputWhateverTheInputGain)
{
    for (const float inGainDb : { -24.0f, 0.0f, 7.5f, 24.0f })
    {
        chain::Chain chain (44100.0, 256);
        chain.set ("ui_mode", 0.0f);
        chain.set ("amount", 0.0f);
        chain.set ("in_gain", inGainDb);
        chain.processor.prepareToPlay (44100.0, 256);
        ASSERT_EQ (chain.processor.wetMixCurrent, 0.0f);

        const chain::Buffer input = chain::noise (0.9f, 256 * 30, 23);
        juce::MidiBuffer midi;
        for (int blockIndex = 0; blockIndex < 30; ++blockIndex)
        {
            const int start = blockIndex * 256;
            chain::Buffer block = chain::slice (input, start, 256);

            if (blockIndex % 7 == 6)
                chain.processor.processBlockBypassed (block, midi);
            else
                chain.processor.processBlock (block, midi);

            for (int ch = 0; ch < 2; ++ch)
                for (int k = 0; k < 256; ++k)
                    ASSERT_EQ (block.getSample (ch, k), delayedSample (input, ch, start + k, 1647)) << inGainDb << " " << start + k;
        }
    }
}

// While bypassed the meters show what is heard: the output cells measure the
// delayed input (the hold cell too, so the hidden processed level never raises
// it) and no reduction shows; the input cells keep measuring the input. During
// the fades the output cells measure the blend and the reduction shows as far
// as the processed signal is still heard. Once the fade back is over, every cell
// is what it would have been had bypass never been on.
TEST (BlockLoop, BypassMetersShowTheDelayedInputAndNoReduction)
{
    constexpr int blockSize = 256, numBlocks = 40;
    chain::Chain bypassed (48000.0, blockSize), reference (48000.0, blockSize);
    for (auto* c : { &bypassed, &reference })
    {
        c->set ("ui_mode", 1.0f);
        c->set ("limiter", 1.0f);
        c->set ("out_gain", 24.0f);
        c->processor.prepareToPlay (48000.0, blockSize);
    }

    // Quiet enough that the delayed input stays well below the limited output.
    const chain::Buffer input = chain::noise (0.1f, blockSize * numBlocks, 37);
    auto& p = bypassed.processor;
    // The blocks that end inside a fade; the next one ends on the other side.
    const int fadeBlocks = p.bypassFadeLength / blockSize;
    juce::MidiBuffer midi;

    for (int blockIndex = 0; blockIndex < numBlocks; ++blockIndex)
    {
        chain::Buffer a = chain::slice (input, blockIndex * blockSize, blockSize);
        chain::Buffer b = chain::slice (input, blockIndex * blockSize, blockSize);

        const bool inBypass = blockIndex >= 20 && blockIndex < 30;
        const bool fading = (blockIndex >= 20 && blockIndex < 20 + fadeBlocks) || (blockIndex >= 30 && blockIndex < 30 + fadeBlocks);
        const bool fullyBypassed = inBypass && blockIndex > 20 + fadeBlocks;
        if (blockIndex == 20 + fadeBlocks + 1)
            p.outPeakHoldDb.exchange (-100.0f);

        if (inBypass)
            p.processBlockBypassed (a, midi);
        else
            p.processBlock (a, midi);
        reference.processor.processBlock (b, midi);

        const auto& r = reference.processor;
        EXPECT_EQ (p.inPeakDb.load(), r.inPeakDb.load()) << blockIndex;
        EXPECT_EQ (p.outPeakDb.load(), levelDb (a.getMagnitude (0, blockSize))) << blockIndex;
        if (blockIndex < 20)
            continue;

        if (fading)
        {
            EXPECT_GT (p.totalGrDb.load(), 0.0f) << blockIndex;
            EXPECT_LT (p.totalGrDb.load(), r.totalGrDb.load()) << blockIndex;
        }
        else if (fullyBypassed)
        {
            ASSERT_GT (r.totalGrDb.load(), 6.0f) << "the hidden chain compresses hard";
            EXPECT_LE (p.outPeakDb.load(), levelDb (0.1f)) << blockIndex;
            EXPECT_LE (p.outPeakHoldDb.load(), levelDb (0.1f)) << blockIndex;
            EXPECT_EQ (p.totalGrDb.load(), 0.0f) << blockIndex;
            EXPECT_EQ (p.expGainDb.load(), 0.0f) << blockIndex;
        }
        else if (blockIndex > 30 + fadeBlocks)
        {
            EXPECT_EQ (p.outPeakDb.load(), r.outPeakDb.load()) << blockIndex;
            EXPECT_EQ (p.totalGrDb.load(), r.totalGrDb.load()) << blockIndex;
            EXPECT_EQ (p.expGainDb.load(), r.expGainDb.load()) << blockIndex;
        }
    }
}
