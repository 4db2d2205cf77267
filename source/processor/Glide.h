#pragma once

#include <algorithm>
#include <cmath>

// Settings that would click if they switched between two blocks glide to a new
// value over this time, at every rate: long enough that no step clicks, short
// enough to follow a press at once.
constexpr double kGlideSeconds = 0.04;

inline int glideLength (double sampleRate) noexcept
{
    return (int) std::lround (kGlideSeconds * sampleRate);
}

// A plain number glides in equal steps (declared first: a template finds
// functions for a built-in type only where it is defined).
inline float interpolate (float from, float to, double t) noexcept
{
    return (float) ((double) from + ((double) to - (double) from) * t);
}

inline bool canGlide (float) noexcept
{
    return true;
}

// A setting on its way to a target over a fixed number of samples, so that a
// setting that moves in one step does not switch the sound in one step (which
// clicks). Where it stands between its ends is interpolate (from, to, t) for
// t in (0, 1), found next to the value's type; canGlide (value) says whether a
// value can be an end. The last step lands exactly on the target, so a setting
// at rest is used exactly as it is.
template <typename Value>
class Glide
{
public:
    // The setting takes the value at once; nothing moves.
    void jumpTo (const Value& value) noexcept
    {
        from = to = current = value;
        length = done = 0;
    }

    // Starts a move from where the setting stands now (mid-way through a glide
    // too) to the target over numSamples. A glide of no samples, or one with
    // an end that cannot glide, jumps.
    void glideTo (const Value& target, int numSamples) noexcept
    {
        if (numSamples <= 0 || ! canGlide (current) || ! canGlide (target))
        {
            jumpTo (target);
            return;
        }

        from = current;
        to = target;
        length = numSamples;
        done = 0;
    }

    // Sets the target: the setting glides there over numSamples, or jumps where
    // nothing was heard with the old value yet (glides false); a target that
    // holds still leaves a glide under way alone.
    void setTarget (const Value& value, int numSamples, bool glides) noexcept
    {
        if (! glides)
            jumpTo (value);
        else if (! (value == to))
            glideTo (value, numSamples);
    }

    // Moves on by numSamples and returns the value for them: where the glide
    // stands at their end, so the first stretch already moves and the last one
    // is the target.
    const Value& advance (int numSamples) noexcept
    {
        if (! isMoving())
            return current;

        done = std::min (done + numSamples, length);
        current = done == length ? to : interpolate (from, to, (double) done / (double) length);
        return current;
    }

    // Moves on by numSamples, writing the setting at each of them to values:
    // the steps advance (1) takes, without a division per sample.
    void advanceEach (Value* values, int numSamples) noexcept
    {
        int i = 0;
        if (isMoving() && numSamples > 0)
        {
            const int moving = std::min (numSamples, length - done);
            const double perSample = 1.0 / (double) length;
            for (; i < moving; ++i)
                values[i] = interpolate (from, to, (double) (done + i + 1) * perSample);

            done += moving;
            if (done == length)
                values[moving - 1] = to;
            current = values[moving - 1];
        }

        std::fill (values + i, values + numSamples, current);
    }

    bool isMoving() const noexcept { return done < length; }
    // How many samples the glide still takes to land.
    int remaining() const noexcept { return length - done; }
    const Value& applied() const noexcept { return current; }
    const Value& target() const noexcept { return to; }

private:
    Value from {}, to {}, current {};
    int length = 0;
    int done = 0;
};
