#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Sliding-window maximum (the voice compressor's peak detector; the limiter
// runs it on negated gains for their minimum): a monotonic deque held in two
// parallel rings. Entries run from the oldest at
// `head` with strictly increasing times and strictly decreasing values, so the
// maximum is always at `head`.
struct MaxWindow
{
    std::vector<std::int64_t> times;
    std::vector<float> values;
    std::int32_t window = 0;
    std::int32_t capacity = 0;
    std::int32_t head = 0;
    std::int32_t tail = 0;
    std::int32_t count = 0;
    std::int64_t now = 0;

    // Sizes the rings for a window of windowLength samples (the caller keeps it
    // at least 1) and empties it; the only call that allocates.
    void reset (int windowLength);

    // Adds the next value; of two equal values the newer one survives. Inline,
    // since the detectors call it for every sample.
    void push (float value) noexcept
    {
        while (count > 0)
        {
            const auto newest = tail == 0 ? capacity - 1 : tail - 1;

            if (value < values[(size_t) newest])
                break;

            tail = newest;
            --count;
        }

        times[(size_t) tail] = now;
        values[(size_t) tail] = value;
        tail = tail + 1 == capacity ? 0 : tail + 1;
        ++count;

        while (count > 0 && times[(size_t) head] <= now - window)
        {
            head = head + 1 == capacity ? 0 : head + 1;
            --count;
        }

        ++now;
    }

    // The same as pushing the value `repeats` times: of the equal values only
    // the newest would survive.
    void pushRepeated (float value, int repeats) noexcept
    {
        if (repeats <= 0)
            return;

        now += repeats - 1;
        push (value);
    }

    // The largest of the last `window` values pushed.
    float maximum() const noexcept { return values[(size_t) head]; }

    // How many pushes ago the largest one came in: 0 for the newest.
    int maximumAge() const noexcept { return (int) (now - 1 - times[(size_t) head]); }
};
