#pragma once

#include <atomic>
#include <cmath>

// Reads of the cells the audio thread publishes. A value that is not finite is
// read as the cell's resting value, so one bad block can neither stick in a
// smoothed display nor reach the pixel arithmetic.
namespace meter_cells
{
constexpr float kSilentDb = -100.0f;

inline float finiteOr (float value, float restingValue) noexcept
{
    return std::isfinite (value) ? value : restingValue;
}

inline float load (const std::atomic<float>& cell, float restingValue) noexcept
{
    return finiteOr (cell.load (std::memory_order_relaxed), restingValue);
}

// Takes a peak-hold cell and leaves it at silence for the next block to raise.
inline float take (std::atomic<float>& holdCell) noexcept
{
    return finiteOr (holdCell.exchange (kSilentDb), kSilentDb);
}
} // namespace meter_cells
