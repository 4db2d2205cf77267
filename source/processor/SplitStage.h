#pragma once

#include "Filters.h"

// What the band-split stages (anti-boom, de-esser, low-band compressor) share.
//
// Their life cycle keeps them out of the signal path while they are off:
// dormant, a stage runs no filter and leaves the audio bit for bit; switched on,
// it starts from cleared filters and detectors and fades its wet amount in across
// that block; running, it follows its wet target block by block; switched off,
// it fades out across one more block and is dormant again. Each stage keeps the
// cycle in two members of its own: the wet amount reached at the end of its last
// processed block, and whether it was on in that block.

enum class SplitBlock
{
    untouched, // dormant, or a block without audio: leave audio and state alone
    restart,   // switching on: clear the filters and detectors, then process
    process
};

// Decides what this block does and records whether the stage is on.
inline SplitBlock startSplitBlock (bool on, bool hasAudio, float wetAmount, bool& wasOn)
{
    if (! on && wetAmount <= 0.0f)
    {
        wasOn = false;
        return SplitBlock::untouched;
    }

    if (! hasAudio)
        return SplitBlock::untouched;

    const bool switchingOn = on && ! wasOn;
    wasOn = on;
    return switchingOn ? SplitBlock::restart : SplitBlock::process;
}

// The wet amount's glide across one block: a step is taken before each sample,
// so the first sample already moves and the last one reaches the target. (The
// drive-style ramps keep the old gain on the first sample instead.)
struct WetGlide
{
    float from;
    float target;
    float step;

    WetGlide (float fromAmount, float targetAmount, int numSamples) noexcept
        : from (fromAmount), target (targetAmount), step ((targetAmount - fromAmount) / (float) numSamples)
    {
    }

    // Computed from the start rather than accumulated, so long blocks do not drift.
    float at (int sample) const noexcept { return from + (float) (sample + 1) * step; }

    static float blend (float dry, float wet, float amount) noexcept { return dry + (wet - dry) * amount; }
};

struct SplitBands
{
    float low;
    float high;
};

// One sample of one channel through both halves of a Linkwitz-Riley split.
inline SplitBands splitSample (BandSplit& split, int channel, float x) noexcept
{
    return { split.lp[channel][1].processSample (split.lp[channel][0].processSample (x)),
             split.hp[channel][1].processSample (split.hp[channel][0].processSample (x)) };
}

// One-pole coefficient in single precision for the per-sample loops.
inline float smoothingCoefficient (double seconds, double sampleRate)
{
    return (float) onePoleCoefficient (seconds, sampleRate);
}

// One-pole step toward a target, with one coefficient while the state is below
// the target and another while it is at or above it.
inline void smoothToward (float& state, float target, float risingCoefficient, float fallingCoefficient) noexcept
{
    const float c = state < target ? risingCoefficient : fallingCoefficient;
    state = c * state + (1.0f - c) * target;
}

// A detector's level in dB, never below -120 (silence included).
inline float detectorDb (float magnitude) noexcept
{
    constexpr float floorDb = -120.0f;
    return magnitude > 0.0f ? std::fmax (20.0f * std::log10 (magnitude), floorDb) : floorDb;
}

