#pragma once

#include <cstdint>
#include <vector>

// Smallest of the last `window` pushed values in amortised constant time: a
// monotonic deque (increasing values from oldest to newest) in two fixed rings.
// Gives exactly the value a scan of the window would, since it only selects.
class SlidingMinimum
{
public:
    // Sizes the rings; the only call that allocates.
    void reset (int windowLength);

    // Pushes a value and returns the minimum of the window that now ends with it.
    float push (float value) noexcept;

private:
    std::vector<std::int64_t> times;
    std::vector<float> values;
    std::int64_t window = 1;
    int capacity = 1;
    int head = 0;
    int count = 0;
    std::int64_t now = 0;
};
