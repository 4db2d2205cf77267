#pragma once

#include "Filters.h"
#include "Glide.h"

// A soft-knee compressor's curve as set. A step in any of its settings steps the
// target gain, which a fast attack follows at once, so the curve glides as one.
struct CompressorShape
{
    float thresholdDb = 0.0f;
    float ratio = 1.0f;
    float kneeDb = 0.0f;

    CompressorCurve curve() const noexcept { return { thresholdDb, ratio, kneeDb }; }

    bool operator== (const CompressorShape& other) const noexcept
    {
        return thresholdDb == other.thresholdDb && ratio == other.ratio && kneeDb == other.kneeDb;
    }
};

// Where the curve's glide stands: the threshold and the knee in equal steps,
// the ratio through its reciprocal, so that the slope above the knee
// (1 / ratio - 1) moves in equal steps instead of almost all at the low end.
inline CompressorShape interpolate (const CompressorShape& from, const CompressorShape& to, double t) noexcept
{
    const auto slopeOf = [] (float ratio) { return 1.0f / std::fmax (ratio, 1.0f); };
    return { interpolate (from.thresholdDb, to.thresholdDb, t), 1.0f / interpolate (slopeOf (from.ratio), slopeOf (to.ratio), t),
             interpolate (from.kneeDb, to.kneeDb, t) };
}

// No ratio reaches zero, so every curve glides.
inline bool canGlide (const CompressorShape&) noexcept
{
    return true;
}
