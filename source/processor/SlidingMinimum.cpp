#include "SlidingMinimum.h"

#include <algorithm>

void SlidingMinimum::reset (int windowLength)
{
    window = std::max (1, windowLength);
    // At most `window` entries survive a push, one more exists during it.
    capacity = (int) window + 1;
    times.assign ((size_t) capacity, 0);
    values.assign ((size_t) capacity, 0.0f);
    head = 0;
    count = 0;
    now = 0;
}

float SlidingMinimum::push (float value) noexcept
{
    // Entries at least as large as the new value can never be the minimum again.
    while (count > 0)
    {
        const int newest = (head + count - 1) % capacity;
        if (values[(size_t) newest] < value)
            break;
        --count;
    }

    const int slot = (head + count) % capacity;
    times[(size_t) slot] = now;
    values[(size_t) slot] = value;
    ++count;

    if (times[(size_t) head] <= now - window)
    {
        head = (head + 1) % capacity;
        --count;
    }

    ++now;
    return values[(size_t) head];
}
