#pragma once

#include "Filters.h"
#include "Glide.h"

// What the band-split stages (anti-boom, de-esser, low-band compressor) share.
//
// Their life cycle keeps them out of the signal path while they are off:
// dormant, a stage runs no filter and leaves the audio bit for bit; switched on,
// it starts from cleared filters and detectors and its wet amount glides in;
// running, its wet amount glides to each new target; switched off, it runs on
// while the wet amount glides out, and is dormant again once it has landed.
// Switched on again before it lands, it glides back in from where it stands,
// its filters and detectors running on.
//
// Near its crossover a split's bands sum to a signal close to opposite in phase
// to the dry one, so a plain blend between the two would cancel half-way
// through a fade. A stage fading out therefore moves its crossover with the
// wet amount out to a far frequency, where the bands sum close to in phase with
// the voice; switched on again before it lands, it moves it back in. (A stage
// that wakes fades in with its crossover in place, from cleared filters.)

// A band-split stage's wet amount and where it stands in its life cycle.
struct SplitFade
{
    Glide<float> wet;
    // How far the crossover stands from its place toward the far frequency:
    // 0 while on, 1 while off.
    Glide<float> crossoverAway;
    // Running: on, or off with the wet amount still gliding out.
    bool awake = false;
    // Off from preparation until the first block with audio, which takes its
    // wet amount at once.
    bool glidesOnChange = false;
};

enum class SplitBlock
{
    untouched, // dormant, or a block without audio: leave audio and state alone
    restart,   // switching on: clear the filters and detectors, then process
    process
};

// Sets the wet amount's target (onWet while on, nothing while off) and decides
// what this block does.
inline SplitBlock startSplitBlock (SplitFade& fade, bool on, float onWet, bool hasAudio, double sampleRate)
{
    if (! hasAudio)
        return SplitBlock::untouched;

    fade.wet.setTarget (on ? onWet : 0.0f, glideLength (sampleRate), fade.glidesOnChange);
    fade.crossoverAway.setTarget (on ? 0.0f : 1.0f, glideLength (sampleRate), fade.glidesOnChange);
    fade.glidesOnChange = true;

    if (! on && ! fade.wet.isMoving())
    {
        fade.awake = false;
        return SplitBlock::untouched;
    }

    const bool wakes = ! fade.awake;
    fade.awake = true;
    if (wakes)
        fade.crossoverAway.jumpTo (0.0f);
    return wakes ? SplitBlock::restart : SplitBlock::process;
}

// A dry sample moved `amount` of the way to its wet one.
inline float blendWet (float dry, float wet, float amount) noexcept
{
    return dry + (wet - dry) * amount;
}

// The stages work their blocks in chunks of this many samples: the split runs
// over a whole chunk first, its bands, levels and gains waiting on the stack.
// Nothing the stages compute feeds back into the split's input, so each sample
// still sees the same bands.
constexpr int kSplitChunk = 64;

// Both bands of a chunk, per channel.
struct SplitChunk
{
    float low[2][kSplitChunk];
    float high[2][kSplitChunk];

    // The chunk of `length` samples at `start` through the split, its
    // crossover moving on with the fade; one channel when the second is null.
    void split (BandSplit& bandSplit, SplitFade& fade, float* const channels[2], int start, int length) noexcept
    {
        float* const lows[2] = { low[0], low[1] };
        float* const highs[2] = { high[0], high[1] };
        const float* right = channels[1] != nullptr ? channels[1] + start : nullptr;
        if (fade.crossoverAway.isMoving())
            bandSplit.splitMovingCrossover (channels[0] + start, right, lows, highs, length, fade.crossoverAway.advance (length));
        else
            bandSplit.split (channels[0] + start, right, lows, highs, length);
    }
};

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

// fastDbToGain of a chunk of gains in dB, in place. A gain within 1e-7 dB of
// 0 dB rounds to exactly 1, so a chunk whose gains all stay that close (a cut
// at rest, or all but gone after its release) is set to 1 without converting.
inline void cutGainsInPlace (float* gainsDb, int count) noexcept
{
    constexpr float unityWithinDb = 1.0e-7f;

    bool unity = true;
    for (int i = 0; i < count; ++i)
        unity = unity && std::abs (gainsDb[i]) < unityWithinDb;

    if (unity)
        std::fill_n (gainsDb, count, 1.0f);
    else
        dbToGainInPlace (gainsDb, count);
}

// Four envelopes side by side in one vector.
using EnvelopeLanes = float __attribute__ ((vector_size (16)));

// smoothToward in every lane.
inline void smoothToward (EnvelopeLanes& state, EnvelopeLanes target, float risingCoefficient, float fallingCoefficient) noexcept
{
    using Mask = decltype (state < target);
    const Mask rising = state < target;
    const auto c = (EnvelopeLanes) ((rising & (Mask) (EnvelopeLanes {} + risingCoefficient))
                                    | (~rising & (Mask) (EnvelopeLanes {} + fallingCoefficient)));
    state = c * state + (1.0f - c) * target;
}

// A detector's level in dB, never below -120 (silence and NaN included), for
// one magnitude or two at a time.
template <typename Value>
Value detectorLevelDb (Value magnitude) noexcept
{
    constexpr double floorDb = -120.0;
    const Value db = 20.0 * fastmath::log10 (magnitude);
    return fastmath::select ((magnitude > 0.0) & (db > floorDb), db, Value {} + floorDb);
}

inline float detectorDb (float magnitude) noexcept
{
    return (float) detectorLevelDb ((double) magnitude);
}

// detectorDb of every value, in place, two at a time.
inline void detectorDbInPlace (float* values, int count) noexcept
{
    convertInPlace (values, count, [] (auto magnitude) { return detectorLevelDb (magnitude); });
}
