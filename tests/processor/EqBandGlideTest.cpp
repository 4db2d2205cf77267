#include "processor/EqBandGlide.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr int kLength = 1920;

// 0.3 times (0.9 / 0.3) is not 0.9 in double: the landing must be set, not computed.
const EqBandDesign kDark { 100.0f, 0.2f, -2.0f, 0.3 };
const EqBandDesign kBright { 6400.0f, 3.2f, 4.0f, 0.9 };

EqBandGlide restingAt (const EqBandDesign& design)
{
    EqBandGlide glide;
    glide.jumpTo (design);
    return glide;
}
} // namespace

// Halfway through, every value stands halfway as heard: the gain at the middle
// in dB, the frequency, the Q and the broadband gain at the geometric mean
// (100 Hz to 6400 Hz passes 800 Hz, not 3250 Hz).
TEST (EqBandGlide, MovesTheGainInDecibelsAndTheRestInProportion)
{
    auto glide = restingAt (kDark);
    glide.glideTo (kBright, kLength);
    const auto halfway = glide.advance (kLength / 2);

    EXPECT_FLOAT_EQ (halfway.gainDb, 1.0f);
    EXPECT_FLOAT_EQ (halfway.frequencyHz, 800.0f);
    EXPECT_FLOAT_EQ (halfway.q, 0.8f);
    EXPECT_DOUBLE_EQ (halfway.numeratorGain, std::sqrt (0.3 * 0.9));
    EXPECT_TRUE (glide.isMoving());
}

// Each stretch is designed from where the glide stands at its end, so the first
// one already moves; whatever the stretches, the last one lands on the target
// exactly, and the glide then rests there.
TEST (EqBandGlide, LandsExactlyOnTheTarget)
{
    for (const int stretch : { 1, 7, 16, 100, kLength, 4096 })
    {
        auto glide = restingAt (kDark);
        glide.glideTo (kBright, kLength);
        EXPECT_GT (glide.advance (stretch).gainDb, kDark.gainDb) << stretch;

        int glided = stretch;
        while (glide.isMoving())
        {
            glide.advance (stretch);
            glided += stretch;
        }

        EXPECT_LT (glided - stretch, kLength) << stretch;
        EXPECT_GE (glided, kLength) << stretch;
        EXPECT_TRUE (glide.applied() == kBright) << stretch;
        EXPECT_TRUE (glide.advance (stretch) == kBright) << stretch;
    }
}

// A new target mid-way starts from where the band stands, not from where the
// last glide began or was heading: the next step is a step, not a jump.
TEST (EqBandGlide, ANewTargetMidWayStartsFromWhereTheBandIs)
{
    auto glide = restingAt (kDark);
    glide.glideTo (kBright, kLength);
    const auto midway = glide.advance (kLength / 4);

    glide.glideTo (kDark, kLength);
    const auto next = glide.advance (1);

    EXPECT_NEAR (next.gainDb, midway.gainDb, 0.01f);
    EXPECT_LT (next.gainDb, midway.gainDb);
    EXPECT_NEAR (std::log (next.frequencyHz / midway.frequencyHz), 0.0, 0.01);
    EXPECT_TRUE (glide.target() == kDark);
}

struct JumpCase
{
    const char* name;
    EqBandDesign from;
    EqBandDesign to;
    int length;
};

// A glide of no samples, and a value that cannot move in proportion at either
// end, take the target at once instead of gliding through nonsense.
TEST (EqBandGlide, JumpsWhereItCannotGlide)
{
    for (const auto& c : { JumpCase { "no samples", kDark, kBright, 0 },
                           JumpCase { "from a zero frequency", { 0.0f, 0.2f, -2.0f, 0.3 }, kBright, kLength },
                           JumpCase { "to a zero Q", kDark, { 6400.0f, 0.0f, 4.0f, 0.9 }, kLength },
                           JumpCase { "to a negative broadband gain", kDark, { 6400.0f, 3.2f, 4.0f, -0.9 }, kLength } })
    {
        auto glide = restingAt (c.from);
        glide.glideTo (c.to, c.length);
        EXPECT_FALSE (glide.isMoving()) << c.name;
        EXPECT_TRUE (glide.applied() == c.to) << c.name;
    }
}
