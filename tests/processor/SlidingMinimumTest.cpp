#include "processor/SlidingMinimum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>

// The queue selects exactly the value a scan of the last `window` pushes finds.
TEST (SlidingMinimum, MatchesAScanOfTheWindow)
{
    std::mt19937 generator (42);
    std::uniform_real_distribution<float> uniform (0.0f, 1.0f);
    std::uniform_int_distribution<int> pick (0, 3);

    for (const int window : { 1, 2, 73, 145 })
    {
        SlidingMinimum queue;
        queue.reset (window);
        std::deque<float> recent;

        for (int i = 0; i < 5000; ++i)
        {
            // Plenty of repeats and plateaus as well as random values.
            const float value = pick (generator) == 0 ? 1.0f : (pick (generator) == 0 ? 0.5f : uniform (generator));
            recent.push_back (value);
            if ((int) recent.size() > window)
                recent.pop_front();

            ASSERT_EQ (queue.push (value), *std::min_element (recent.begin(), recent.end())) << window << " " << i;
        }
    }
}

TEST (SlidingMinimum, ResetForgetsEverything)
{
    SlidingMinimum queue;
    queue.reset (4);
    queue.push (0.1f);
    queue.reset (4);
    EXPECT_EQ (queue.push (0.9f), 0.9f);
}
