#include "MaxWindow.h"

void MaxWindow::reset (int windowLength)
{
    window = windowLength;
    capacity = windowLength + 2;
    times.assign ((size_t) capacity, 0);
    values.assign ((size_t) capacity, 0.0f);
    head = tail = count = 0;
    now = 0;
}

void MaxWindow::push (float value) noexcept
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
