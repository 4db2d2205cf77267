#pragma once

#include "Glide.h"

// What one equaliser band is designed from, and how a band glides from the
// design it has to a new one.

// The inputs of one band's design; the broadband gain rides on band 0's
// numerator and is 1 on every other band.
struct EqBandDesign
{
    float frequencyHz = 0.0f;
    float q = 0.0f;
    float gainDb = 0.0f;
    double numeratorGain = 0.0;

    bool operator== (const EqBandDesign& other) const noexcept
    {
        return frequencyHz == other.frequencyHz && q == other.q && gainDb == other.gainDb
               && numeratorGain == other.numeratorGain;
    }
};

// Where a band's glide stands between two designs: the gain in dB in equal
// steps, the frequency, the Q and the broadband gain in proportion
// (geometrically), in equal steps of what is heard.
EqBandDesign interpolate (const EqBandDesign& from, const EqBandDesign& to, double t) noexcept;

// A design moves in proportion only between positive values; no parameter
// range reaches zero or below, but such a design would jump.
bool canGlide (const EqBandDesign& design) noexcept;

using EqBandGlide = Glide<EqBandDesign>;
