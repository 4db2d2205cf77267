#pragma once

#include <cmath>

// A dynamics stage's smoothed gain (in dB, a reduction at most 0) follows a
// move of the settings that set its static curve, or the drive into its
// detector, on the settings' own glide: each sample the glide moves, the gain
// moves by what that move changed the curve's gain at the detector's level
// (targetDb with the settings now, targetBeforeDb with those of the sample
// before, both at the level the detector reads now). It so arrives with the
// setting, where the attack and release, which are there for the signal's own
// moves, would lag a release's time behind it. Held settings never call it. A
// reduction it eases never turns into a boost.
inline float followSettings (float gainDb, double targetDb, double targetBeforeDb) noexcept
{
    return std::fmin (0.0f, gainDb + (float) (targetDb - targetBeforeDb));
}
