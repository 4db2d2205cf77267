/*
 * Sizes the sliding-window maximum's rings and empties it, restarting its sample clock at zero.
 */
#include "MaxWindow.h"

void MaxWindow::reset (int windowLength)
{
    window = windowLength;
    // A push holds up to window + 1 entries before it drops the stale ones, so the rings need at
    // least that many slots.
    capacity = windowLength + 2;
    times.assign ((size_t) capacity, 0);
    values.assign ((size_t) capacity, 0.0f);
    head = tail = count = 0;
    now = 0;
}
