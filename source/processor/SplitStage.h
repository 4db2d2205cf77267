#pragma once

#include "Filters.h"
#include "Glide.h"

// What the band-split stages (anti-boom, de-esser, low-band compressor) share.
//
// Their life cycle keeps them out of the signal path while they are off:
// dormant, a stage leaves the audio bit for bit, keeping only what it needs to
// wake where it would stand had it been running; switched on, it makes its way
// in from there; running,
// its wet amount glides to each new target; switched off, it runs on while it
// makes its way out, and is dormant again once it has landed.

// How a band-split stage switches. Near its crossover a split's bands sum to an
// all-pass half a turn out of phase with the dry signal, so a blend of the two
// would cancel there half-way through; the stage therefore never blends the
// dry signal in or out at its crossover. Its way from off to on has three legs:
//   1. with the crossover at its far frequency, where the bands sum to within
//      a few degrees of the dry signal, the dry signal crossfades into the
//      bands (left at unity gain);
//   2. the crossover moves to its place, the bands still at unity gain, so
//      they sum to an all-pass of unit gain all the way;
//   3. the stage's processing fades in inside its bands, and a partial mix
//      lets the dry signal back in.
// Switched off it goes the same way back and is dormant once it lands; a
// switch part-way turns back from where it stands. A stage whose mix is so
// light that the dry signal outweighs its bands even at the crossover cannot
// cancel there, while its all-pass would: it blends its wet amount in or out
// with its crossover in place over the whole way instead. Each route holds
// only for its own mixes, so a way in whose mix moves across that line goes
// back out by its route and comes in again by the other.

// How long each leg of a stage's way takes.
struct SplitWay
{
    double blendSeconds;
    double sweepSeconds;
    double processSeconds;
};

// The low splits' crossfade is short, since their bands sum so close to the dry
// signal there; their crossover moves slowly, since it turns the phase of every
// low tone it passes (half a turn at its place), and a fast turn shifts a
// tone's pitch for a moment, which the low-band compressor's partial mix of the
// dry signal with its bands further down the chain hears as a hole.
constexpr SplitWay kLowSplitWay { 0.02, 0.16, 0.03 };

// The de-esser's crossover turns only the voice's highs, which nothing further
// down the chain splits again; it moves fast, so that a tone half a turn from
// the dry signal of a partial dry/wet blend passes that point at once.
constexpr SplitWay kDeEsserWay { 0.02, 0.04, 0.03 };

// Where a band-split stage stands on its way between off and on.
struct SplitFade
{
    explicit SplitFade (const SplitWay& way) noexcept
        : seconds (way.blendSeconds + way.sweepSeconds + way.processSeconds),
          blendEnds ((float) (way.blendSeconds / seconds)),
          sweepEnds ((float) ((way.blendSeconds + way.sweepSeconds) / seconds))
    {
    }

    // How long the whole way takes.
    double seconds;
    // Where its first two legs end, as shares of the way.
    float blendEnds;
    float sweepEnds;

    // The share of the way the stage stands at: 0 off, 1 on.
    Glide<float> position;
    // The wet amount while on.
    Glide<float> mix;
    // Running: on, or off and still on its way out.
    bool awake = false;
    // Off from preparation until the first block with audio, which takes its
    // settings at once.
    bool glidesOnChange = false;
    // The way under way blends at the crossover's place.
    bool blendsAtPlace = false;

    // How a stage standing at `at` blends its bands with the dry signal (with
    // the wet amount `wet` while on, exactly that at the end of the way).
    float wetAt (float at, float wet) const noexcept
    {
        if (blendsAtPlace)
            return wet * at;
        return at <= blendEnds ? at / blendEnds : std::min (wet + (1.0f - wet) * std::min ((1.0f - at) / (1.0f - sweepEnds), 1.0f), 1.0f);
    }

    // How much of its processing it applies: 0 leaves its bands at unity gain,
    // 1 (exactly, at the end of the way) all of it.
    float processingAt (float at) const noexcept
    {
        return blendsAtPlace ? 1.0f : std::clamp ((at - sweepEnds) / (1.0f - sweepEnds), 0.0f, 1.0f);
    }

    // Where its crossover stands: 0 at its place, 1 at the far frequency.
    float awayAt (float at) const noexcept
    {
        return blendsAtPlace ? 0.0f : std::clamp ((sweepEnds - at) / (sweepEnds - blendEnds), 0.0f, 1.0f);
    }

    // Sets off toward `end` (0 or 1) from where the stage stands, at the way's
    // one speed.
    void headTo (float end, double sampleRate) noexcept
    {
        position.glideTo (end, (int) std::lround (std::abs (end - position.applied()) * seconds * sampleRate));
    }

    float wetAmount() const noexcept { return wetAt (position.applied(), mix.applied()); }
    float crossoverAway() const noexcept { return awayAt (position.applied()); }
};

enum class SplitBlock
{
    untouched, // dormant, or a block without audio: leave audio and state alone
    restart,   // waking, or setting out again by the other route: start the
               // filters and detectors, then process
    process
};

// A stage on its way in whose mix now wants the other route: the two routes
// meet only at the ends, so it goes back out by the route it is on, holding
// its mix, and once out sets out again by the other, from cleared filters as
// a waking stage does.
inline SplitBlock changeSplitRoute (SplitFade& fade, float onMix, double sampleRate)
{
    if (fade.position.isMoving() || fade.position.applied() != 0.0f)
    {
        if (fade.position.target() != 0.0f)
            fade.headTo (0.0f, sampleRate);
        return SplitBlock::process;
    }

    fade.blendsAtPlace = ! fade.blendsAtPlace;
    fade.mix.jumpTo (onMix);
    fade.headTo (1.0f, sampleRate);
    return SplitBlock::restart;
}

// Sets where the stage is headed (and its mix while on) and decides what this
// block does. A way that starts from either end blends at the crossover's
// place where isLight says the mix the stage stands at or heads for is light,
// and a way in chooses again whenever its mix changes. (A mix that moves while
// the stage is on and at rest glides in place, through the same sounds as the
// mixes between, as a wet amount does.) The way goes at one speed, so a switch
// that turns back part-way takes as long to return as it took to get there.
template <typename IsLight>
SplitBlock startSplitBlock (SplitFade& fade, bool on, float onMix, bool hasAudio, double sampleRate, IsLight isLight)
{
    if (! hasAudio)
        return SplitBlock::untouched;

    const bool glides = fade.glidesOnChange;
    fade.glidesOnChange = true;
    const bool underWay = fade.position.isMoving() || fade.position.applied() != 1.0f;
    if (on && glides && fade.awake && underWay && isLight (onMix) != fade.blendsAtPlace)
        return changeSplitRoute (fade, onMix, sampleRate);

    if (on)
        fade.mix.setTarget (onMix, glideLength (sampleRate), glides && fade.awake);

    const float target = on ? 1.0f : 0.0f;
    if (! glides)
    {
        fade.position.jumpTo (target);
        fade.blendsAtPlace = isLight (fade.mix.target());
    }
    else if (fade.position.target() != target)
    {
        if (! fade.position.isMoving())
            fade.blendsAtPlace = isLight (fade.mix.target());
        fade.headTo (target, sampleRate);
    }

    if (! on && ! fade.position.isMoving() && fade.position.applied() == 0.0f)
    {
        fade.awake = false;
        return SplitBlock::untouched;
    }

    const bool wakes = ! fade.awake;
    fade.awake = true;
    return wakes ? SplitBlock::restart : SplitBlock::process;
}

// startSplitBlock for a stage whose mix is always full.
inline SplitBlock startSplitBlock (SplitFade& fade, bool on, bool hasAudio, double sampleRate)
{
    return startSplitBlock (fade, on, 1.0f, hasAudio, sampleRate, [] (float) { return false; });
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

// Both bands of a chunk, per channel, and where each of its samples stands on
// the stage's way.
struct SplitChunk
{
    float low[2][kSplitChunk];
    float high[2][kSplitChunk];
    float wets[kSplitChunk];
    float processing[kSplitChunk];
    // On and at rest: every wet amount is the mix and all processing applies.
    bool settled = false;

    // The chunk of `length` samples at `start` through the split, the stage
    // moving on along its way; one channel when the second is null.
    void split (BandSplit& bandSplit, SplitFade& fade, float* const channels[2], int start, int length) noexcept
    {
        settled = ! fade.position.isMoving() && fade.position.applied() == 1.0f;
        fade.mix.advanceEach (wets, length);
        if (settled)
        {
            std::fill_n (processing, length, 1.0f);
        }
        else
        {
            fade.position.advanceEach (processing, length);
            for (int i = 0; i < length; ++i)
            {
                wets[i] = fade.wetAt (processing[i], wets[i]);
                processing[i] = fade.processingAt (processing[i]);
            }
        }

        float* const lows[2] = { low[0], low[1] };
        float* const highs[2] = { high[0], high[1] };
        const float* right = channels[1] != nullptr ? channels[1] + start : nullptr;
        bandSplit.splitMovingCrossover (channels[0] + start, right, lows, highs, length, fade.crossoverAway());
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
