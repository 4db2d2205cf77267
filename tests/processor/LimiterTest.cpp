#include "ChainFixture.h"

#include <gtest/gtest.h>

namespace
{
constexpr float kCeiling = 0.70794576f;

// The limiter as first designed: the target is a scan of every required gain
// still in force. The processor's queue must give the same output bit for bit.
class ScanningLimiter
{
public:
    explicit ScanningLimiter (double fs)
        : lookahead (VocalChannelProcessor::limiterLookahead (fs)),
          release (1.0f - (float) std::exp (-1.0 / (0.08 * fs))),
          required ((size_t) lookahead + 1, 1.0f),
          average ((size_t) lookahead, 1.0f),
          sum (lookahead)
    {
        for (auto& d : delay)
            d.assign ((size_t) lookahead, 0.0f);
    }

    void process (chain::Buffer& buffer, bool enabled)
    {
        const float invL = 1.0f / (float) lookahead;
        for (int i = 0; i < buffer.getNumSamples(); ++i)
        {
            const float p = std::fmax (std::abs (buffer.getSample (0, i)), std::abs (buffer.getSample (1, i)));
            required[(size_t) requiredPos] = enabled && p > kCeiling ? kCeiling / p : 1.0f;
            requiredPos = (requiredPos + 1) % (lookahead + 1);

            float target = 1.0f;
            for (const float r : required)
                target = std::min (target, r);

            s = s > target ? target : std::min (s + (1.0f - s) * release, target);
            sum += (double) s - (double) average[(size_t) pos];
            average[(size_t) pos] = s;
            const float g = juce::jlimit (0.0f, 1.0f, (float) sum * invL);

            for (int ch = 0; ch < 2; ++ch)
            {
                const float out = delay[ch][(size_t) pos] * g;
                delay[ch][(size_t) pos] = buffer.getSample (ch, i);
                buffer.setSample (ch, i, out);
            }

            if (++pos == lookahead)
            {
                pos = 0;
                sum = 0.0;
                for (const float v : average)
                    sum += (double) v;
            }
        }
    }

private:
    int lookahead;
    float release;
    std::vector<float> required, average;
    std::vector<float> delay[2];
    double sum;
    float s = 1.0f;
    int requiredPos = 0, pos = 0;
};

struct PreparedLimiter
{
    explicit PreparedLimiter (double fs = 48000.0, bool enabled = true)
    {
        processor.prepareToPlay (fs, 512);
        processor.eff.limiterEnabled = enabled;
    }

    // Runs the limiter alone over the buffer in blocks of 512.
    void run (chain::Buffer& buffer)
    {
        for (int start = 0; start < buffer.getNumSamples(); start += 512)
        {
            const int n = std::min (512, buffer.getNumSamples() - start);
            chain::Buffer view (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), start, n);
            processor.processLimiter (view, n);
        }
    }

    int lookahead() const { return processor.limiter.limLookaheadSamples; }

    VocalChannelProcessor processor;
};

chain::Buffer randomBursts (int numSamples, unsigned seed)
{
    chain::Buffer buffer = chain::noise (8.0f, numSamples, seed);
    // Quiet stretches between the bursts let the gain recover in between.
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < numSamples; ++i)
            if ((i / 3000) % 3 == 2)
                buffer.setSample (ch, i, buffer.getSample (ch, i) * 0.01f);
    return buffer;
}
} // namespace

TEST (Limiter, OffIsAPureDelayOfTheLookahead)
{
    for (const double fs : { 22050.0, 32000.0, 44100.0, 48000.0, 88200.0, 96000.0, 192000.0 })
    {
        PreparedLimiter limiter (fs, false);
        const chain::Buffer input = chain::noise (4.0f, 4000, 1);
        chain::Buffer buffer (input);
        limiter.run (buffer);

        const int L = limiter.lookahead();
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < 4000; ++i)
                ASSERT_EQ (buffer.getSample (ch, i), i >= L ? input.getSample (ch, i - L) : 0.0f) << fs << " " << i;
        EXPECT_EQ (limiter.processor.limGrDb, 0.0f);
    }
}

TEST (Limiter, FullScaleSettlesAtTheCeiling)
{
    PreparedLimiter limiter;
    EXPECT_EQ (limiter.processor.limiter.limCeilingLin, kCeiling);
    chain::Buffer buffer = chain::step (1.0f, 1.0f, 0, 2048);
    limiter.run (buffer);
    EXPECT_FLOAT_EQ (buffer.getSample (0, 2047), kCeiling);
    EXPECT_EQ (buffer.getSample (1, 2047), buffer.getSample (0, 2047));
    EXPECT_FLOAT_EQ (limiter.processor.limGrDb, 3.0000002f);
}

// The gain has already fallen to ceiling / peak when the peak leaves the delay.
TEST (Limiter, SinglePeakLeavesAtTheCeiling)
{
    PreparedLimiter limiter;
    const int L = limiter.lookahead();
    chain::Buffer buffer = chain::silence (4096);
    buffer.setSample (0, 1000, 2.0f);
    buffer.setSample (0, 1000 + L - 10, 1.0e-3f); // a probe that leaves while the gain falls
    limiter.run (buffer);

    EXPECT_FLOAT_EQ (std::abs (buffer.getSample (0, 1000 + L)), kCeiling);
    EXPECT_LT (std::abs (buffer.getSample (0, 1000 + 2 * L - 10)), 1.0e-3f);
}

TEST (Limiter, MatchesTheScanningLimiterBitForBit)
{
    PreparedLimiter limiter;
    ScanningLimiter reference (48000.0);
    const chain::Buffer input = randomBursts (48000, 3);
    chain::Buffer expected (input);
    chain::Buffer actual (input);

    // Switch it off and on again halfway to cover the release back to unity.
    for (int start = 0; start < 48000; start += 512)
    {
        const int n = std::min (512, 48000 - start);
        const bool enabled = start < 20000 || start > 30000;
        limiter.processor.eff.limiterEnabled = enabled;
        chain::Buffer a (actual.getArrayOfWritePointers(), 2, start, n);
        chain::Buffer e (expected.getArrayOfWritePointers(), 2, start, n);
        limiter.processor.processLimiter (a, n);
        reference.process (e, enabled);
    }

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 48000; ++i)
            ASSERT_EQ (actual.getSample (ch, i), expected.getSample (ch, i)) << i;
}

TEST (Limiter, RandomBurstsNeverPassTheCeilingThroughTheChain)
{
    chain::Chain chain (48000.0, 480);
    chain.set ("ui_mode", 1.0f);
    chain.set ("limiter", 1.0f);
    chain.set ("out_gain", 12.0f);
    const chain::Buffer output = chain.process (randomBursts (48000 * 3, 8));
    for (int ch = 0; ch < 2; ++ch)
        EXPECT_LE (chain::peak (output, ch, 0, output.getNumSamples()), kCeiling * (1.0f + 1.0e-6f)) << ch;
    EXPECT_GT (chain.processor.totalGrDb.load(), 0.0f);
}

// Linked gain: a channel that is an exact multiple of the other stays so,
// whichever channel holds the peaks.
TEST (Limiter, BothChannelsGetTheSameGain)
{
    for (const int loud : { 0, 1 })
    {
        PreparedLimiter limiter;
        chain::Buffer buffer = randomBursts (20000, 5);
        buffer.copyFrom (1 - loud, 0, buffer, loud, 0, 20000);
        buffer.applyGain (1 - loud, 0, 20000, 0.5f);
        limiter.run (buffer);
        for (int i = 0; i < 20000; ++i)
            ASSERT_EQ (buffer.getSample (1 - loud, i), 0.5f * buffer.getSample (loud, i)) << i;
    }
}

TEST (Limiter, MonoLimitsChannelZeroAndFurtherChannelsPassUntouched)
{
    PreparedLimiter limiter;
    const int L = limiter.lookahead();
    chain::Buffer mono = chain::step (2.0f, 2.0f, 0, 2048, 1);
    limiter.run (mono);
    EXPECT_FLOAT_EQ (mono.getSample (0, 2047), kCeiling);

    PreparedLimiter wide;
    const chain::Buffer input = chain::noise (4.0f, 2048, 2, 3);
    chain::Buffer three (input);
    wide.run (three);
    for (int i = 0; i < 2048; ++i)
        ASSERT_EQ (three.getSample (2, i), input.getSample (2, i));
    EXPECT_EQ (three.getSample (0, L - 1), 0.0f);
}

// The reported reduction is the block's deepest gain in dB: none while the gain
// stays at 0.999 or above, capped at 100 dB when the gain reaches 0.
TEST (Limiter, ReportsTheBlocksDeepestGain)
{
    const std::pair<float, float> cases[] = {
        { kCeiling * 1.0005f, 0.0f }, { kCeiling * 1.002f, 0.0173f }, { kCeiling * 2.0f, 6.0206f }, { INFINITY, 100.0f }
    };
    for (const auto& [peak, reductionDb] : cases)
    {
        PreparedLimiter limiter;
        chain::Buffer buffer = chain::silence (2048);
        buffer.setSample (0, 100, peak);
        limiter.processor.processLimiter (buffer, 2048);
        EXPECT_NEAR (limiter.processor.limGrDb, reductionDb, 1.0e-3f) << peak;
    }
}

// An infinite sample needs a gain of 0; it leaves as silence, not 0 x inf.
TEST (Limiter, InfiniteSampleLeavesAsSilence)
{
    PreparedLimiter limiter;
    const int L = limiter.lookahead();
    chain::Buffer buffer = chain::noise (0.5f, 4096, 4);
    buffer.setSample (1, 1000, INFINITY);
    limiter.run (buffer);

    EXPECT_EQ (buffer.getSample (1, 1000 + L), 0.0f);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 4096; ++i)
            ASSERT_TRUE (std::isfinite (buffer.getSample (ch, i))) << i;
}

// Quiet stretches run the limiter as a plain delay; the output stays bit for bit
// the scanning limiter's, also at a look-ahead whose average of ones is not
// exactly 1 (41 samples at 27 kHz), over blocks that end anywhere in the average
// ring, into and out of reduction and with the limiter switched off in between.
TEST (Limiter, QuietStretchesMatchTheScanningLimiterBitForBit)
{
    for (const double fs : { 44100.0, 27000.0, 96000.0 })
    {
        for (const int blockSize : { 37, 64, 512 })
        {
            PreparedLimiter limiter (fs);
            ScanningLimiter reference (fs);
            chain::Buffer input = chain::noise (0.5f, 30000, 5);
            for (int i = 12000; i < 13000; ++i)
                input.setSample (i % 2, i, 3.0f * input.getSample (i % 2, i));
            chain::Buffer expected (input);
            chain::Buffer actual (input);

            for (int start = 0; start < input.getNumSamples(); start += blockSize)
            {
                const int n = std::min (blockSize, input.getNumSamples() - start);
                const bool enabled = start < 20000 || start > 25000;
                limiter.processor.eff.limiterEnabled = enabled;
                chain::Buffer a (actual.getArrayOfWritePointers(), 2, start, n);
                chain::Buffer e (expected.getArrayOfWritePointers(), 2, start, n);
                limiter.processor.processLimiter (a, n);
                reference.process (e, enabled);
            }

            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < input.getNumSamples(); ++i)
                    ASSERT_EQ (actual.getSample (ch, i), expected.getSample (ch, i)) << fs << " Hz, blocks of " << blockSize << ", " << i;
        }
    }
}

// A burst far beyond full scale, as a hostile host may send, needs gains near
// 1e-30: the average of the gains must not keep the rounding left by the ones
// before it (a gain still releasing after a loud stretch), which alone would let
// the burst out far above the ceiling. The burst comes at every place of the
// average ring in turn.
TEST (Limiter, AHugeBurstWhileReleasingStaysAtTheCeiling)
{
    constexpr int kLoud = 2000;
    for (const double rate : { 48000.0, 166632.0 })
        for (const float huge : { 1.0e15f, 1.0e30f })
        {
            const int lookahead = PreparedLimiter (rate).lookahead();
            for (int releasing = 1; releasing <= 2 * lookahead; ++releasing)
            {
                PreparedLimiter limiter (rate);
                chain::Buffer buffer (2, kLoud + releasing + 4 * lookahead);
                for (int ch = 0; ch < 2; ++ch)
                    for (int i = 0; i < buffer.getNumSamples(); ++i)
                        buffer.setSample (ch, i, (i / 7 % 2 == 0 ? 1.0f : -1.0f) * (i < kLoud ? 2.0f : i < kLoud + releasing ? 0.5f : huge));
                limiter.run (buffer);
                for (int ch = 0; ch < 2; ++ch)
                    ASSERT_LE (chain::peak (buffer, ch, 0, buffer.getNumSamples()), kCeiling * (1.0f + 1.0e-5f))
                        << rate << " Hz, " << huge << ", releasing " << releasing;
            }
        }
}
