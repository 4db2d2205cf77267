#include "processor/Glide.h"

#include <gtest/gtest.h>

#include <vector>

// Sample by sample in runs of any length, a glide takes the steps it takes one
// sample at a time, lands exactly on its target and then holds it.
TEST (Glide, AdvanceEachFollowsTheSingleStepsAndLandsExactly)
{
    constexpr int kLength = 100;
    constexpr float kFrom = 0.3f;
    constexpr float kTo = 1.7f;

    for (const int run : { 1, 7, 64, 150 })
    {
        Glide<float> inRuns, singly;
        for (auto* glide : { &inRuns, &singly })
        {
            glide->jumpTo (kFrom);
            glide->glideTo (kTo, kLength);
        }

        std::vector<float> values ((size_t) run);
        for (int start = 0; start < kLength + run; start += run)
        {
            inRuns.advanceEach (values.data(), run);
            for (int i = 0; i < run; ++i)
            {
                const float expected = singly.advance (1);
                if (start + i + 1 >= kLength)
                    EXPECT_EQ (values[(size_t) i], kTo) << "run " << run << ", sample " << start + i;
                else
                    EXPECT_NEAR (values[(size_t) i], expected, 1.0e-6f) << "run " << run << ", sample " << start + i;
            }
        }
        EXPECT_FALSE (inRuns.isMoving());
        EXPECT_EQ (inRuns.applied(), kTo);
    }
}

// A run of no samples in the middle of a glide writes nothing and moves
// nothing, as a host's empty block asks.
TEST (Glide, AnEmptyRunLeavesAGlideWhereItIs)
{
    Glide<float> glide;
    glide.jumpTo (0.0f);
    glide.glideTo (1.0f, 10);
    float values[4] {};
    glide.advanceEach (values, 2);
    const float before = glide.applied();

    float untouched = -1.0f;
    glide.advanceEach (&untouched, 0);

    EXPECT_EQ (untouched, -1.0f);
    EXPECT_EQ (glide.applied(), before);
    EXPECT_EQ (glide.remaining(), 8);
}
