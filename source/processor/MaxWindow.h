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

    // Adds the next value; of two equal values the newer one survives.
    void push (float value) noexcept;

    // The largest of the last `window` values pushed.
    float maximum() const noexcept { return values[(size_t) head]; }
};
