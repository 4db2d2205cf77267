/*
 * Checks a sliding-window maximum against a brute-force scan of a std::deque holding the last
 * `window` pushed values. After reset(window) each push() adds one value and maximum() must equal
 * the largest of the most recent `window` pushes. Equal values are meant to collapse, so count
 * stays within the window, and a steady level keeps a single entry. The limiter's minimum comes
 * from pushing negated values. pushRepeated must leave the window's internal state exactly as the
 * same number of single pushes would.
 */
#include "processor/MaxWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>

TEST (MaxWindow, GivesTheMaximumOfTheLastWindowValues)
{
    for (const int window : { 1, 2, 7, 484 })
    {
        MaxWindow peaks;
        peaks.reset (window);
        ASSERT_EQ (peaks.capacity, window + 2);

        // Few distinct levels, so equal values meet often.
        std::mt19937 generator (42);
        std::uniform_int_distribution<int> level (0, 5);
        std::deque<float> recent;

        for (int i = 0; i < 5000; ++i)
        {
            // Six levels, 0 to 1.25 in steps of 0.25, so ties are frequent.
            const auto value = (float) level (generator) * 0.25f;
            peaks.push (value);
            recent.push_back (value);
            if ((int) recent.size() > window)
                recent.pop_front();

            // Exact equality holds because maximum() returns a stored pushed value, never a
            // computed one.
            ASSERT_EQ (peaks.maximum(), *std::max_element (recent.begin(), recent.end())) << "window " << window;
            ASSERT_LE (peaks.count, window);
        }
    }
}

TEST (MaxWindow, ConstantLevelKeepsOneEntry)
{
    MaxWindow peaks;
    peaks.reset (484);
    for (int i = 0; i < 2000; ++i)
        peaks.push (0.5f);

    // 2000 equal pushes collapse into one entry, so count is 1.
    EXPECT_EQ (peaks.count, 1);
    EXPECT_EQ (peaks.maximum(), 0.5f);
}

// The limiter keeps its smallest required gain as the largest negation: the
// window selects exactly the value a scan of the last `window` pushes finds.
TEST (MaxWindow, NegatedGivesTheMinimumOfAScan)
{
    std::mt19937 generator (42);
    std::uniform_real_distribution<float> uniform (0.0f, 1.0f);
    std::uniform_int_distribution<int> pick (0, 3);

    for (const int window : { 1, 2, 73, 145 })
    {
        MaxWindow queue;
        queue.reset (window);
        std::deque<float> recent;

        for (int i = 0; i < 5000; ++i)
        {
            // Plenty of repeats and plateaus as well as random values.
            const float value = pick (generator) == 0 ? 1.0f : (pick (generator) == 0 ? 0.5f : uniform (generator));
            recent.push_back (value);
            if ((int) recent.size() > window)
                recent.pop_front();

            // Negating makes the largest entry the smallest gain: pushing -0.5, -1.0 and -0.2
            // gives a maximum of -0.2, so the minimum is 0.2.
            queue.push (-value);
            ASSERT_EQ (-queue.maximum(), *std::min_element (recent.begin(), recent.end())) << window << " " << i;
        }
    }
}

TEST (MaxWindow, ResetForgetsEverything)
{
    MaxWindow queue;
    queue.reset (4);
    queue.push (0.9f);
    // The second reset drops 0.9, so only 0.1 is left.
    queue.reset (4);
    queue.push (0.1f);
    EXPECT_EQ (queue.maximum(), 0.1f);
}

// A repeated push leaves the window exactly as that many single pushes do.
TEST (MaxWindow, RepeatedPushIsManyPushes)
{
    for (const int window : { 1, 5, 73 })
    {
        MaxWindow repeated, single;
        repeated.reset (window);
        single.reset (window);

        std::mt19937 generator (9);
        std::uniform_int_distribution<int> level (0, 4);
        std::uniform_int_distribution<int> repeats (0, 2 * window);

        for (int step = 0; step < 400; ++step)
        {
            const auto value = -0.25f * (float) level (generator);
            // On every third step the count runs from 0, which must change nothing, up to twice
            // the window, which overflows it.
            const int times = step % 3 == 0 ? repeats (generator) : 1;

            repeated.pushRepeated (value, times);
            for (int i = 0; i < times; ++i)
                single.push (value);

            ASSERT_EQ (repeated.maximum(), single.maximum()) << window << " " << step;
            // Comparing the internal fields, and not only maximum(), shows the two windows are in
            // the same state.
            ASSERT_EQ (repeated.now, single.now);
            ASSERT_EQ (repeated.head, single.head);
            ASSERT_EQ (repeated.tail, single.tail);
            ASSERT_EQ (repeated.count, single.count);
            ASSERT_EQ (repeated.times, single.times);
            ASSERT_EQ (repeated.values, single.values);
        }
    }
}
