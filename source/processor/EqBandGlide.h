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

// The largest step of each input that a band takes in one go without a click,
// as heard: the gain (and the broadband gain) in dB, the frequency and the Q in
// octaves. A step switches the filters at once, which shows most on a low sine
// under the broad treble bands, whose every change reaches the whole signal:
// there one band's step of this size leaves the sine's largest sample-to-sample
// step within 1.02 times what it was, and the SIMPLE amount stepping every band
// at once within 1.3 times (a click is 3 times). A move within one step is taken
// at once; a longer one glides, its coefficients moving in far finer steps.
constexpr double kClickFreeGainStepDb = 0.025;
constexpr double kClickFreeFrequencyStepOctaves = 1.0 / 32.0;
constexpr double kClickFreeQStepOctaves = 1.0 / 32.0;

// How many click-free steps the move between two designs spans: the most any
// of its inputs needs.
double clickFreeSteps (const EqBandDesign& from, const EqBandDesign& to) noexcept;

using EqBandGlide = Glide<EqBandDesign>;

// While a band glides, the filtering runs in stretches, the band designed anew
// for the end of each and its coefficients moving there in a straight line
// sample by sample: each sample takes an equal share of the move, which for a
// band's longest move (48 dB in 40 ms) is one click-free step. A stretch spans
// as many samples as the band takes for kEqStepsPerDesign click-free steps, and
// never fewer than kEqDesignSamples: between designs that close, the straight
// line stays within a hair of the designs the glide passes.
constexpr int kEqDesignSamples = 16;
constexpr double kEqStepsPerDesign = 4.0;

// How many samples apart a band gliding over glideSamples is designed, for a
// move of that many click-free steps.
int designStride (int glideSamples, double clickFreeSteps) noexcept;

// Sends a band's glide to a new design: a move within one click-free step is
// taken at once, as a host moving a knob every block asks; a longer one glides
// over glideSamples (none: it jumps). Returns how many samples apart the band
// is designed on its way (0 when it jumped).
int glideToDesign (EqBandGlide& glide, const EqBandDesign& target, int glideSamples) noexcept;
