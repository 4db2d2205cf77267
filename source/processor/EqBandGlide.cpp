/*
 * Moves an equaliser band's design from one setting to another. Frequency, Q and numerator gain
 * move in equal ratios, and the gain in dB goes through interpolate. clickFreeSteps measures how
 * many click-free steps a change spans. glideToDesign uses that count to either jump or glide, and
 * returns how many samples apart the band is redesigned.
 */
#include "EqBandGlide.h"

#include <algorithm>
#include <cmath>

namespace
{
// An input that holds still skips the power (from times 1 is from): host
// automation moves one input of a band and leaves the rest.
double proportional (double from, double to, double t)
{
    return from == to ? from : from * std::pow (to / from, t);
}

double octaves (double from, double to)
{
    // Direction does not count: 1000 to 2000 Hz and 2000 to 1000 Hz are both 1 octave.
    return from == to ? 0.0 : std::abs (std::log2 (to / from));
}

double decibels (double fromGain, double toGain)
{
    return fromGain == toGain ? 0.0 : std::abs (20.0 * std::log10 (toGain / fromGain));
}
} // namespace

EqBandDesign interpolate (const EqBandDesign& from, const EqBandDesign& to, double t) noexcept
{
    return { (float) proportional (from.frequencyHz, to.frequencyHz, t), (float) proportional (from.q, to.q, t),
             interpolate (from.gainDb, to.gainDb, t), proportional (from.numeratorGain, to.numeratorGain, t) };
}

bool canGlide (const EqBandDesign& design) noexcept
{
    // The ratios in proportional and octaves need positive values on both ends.
    return design.frequencyHz > 0.0f && design.q > 0.0f && design.numeratorGain > 0.0;
}

double clickFreeSteps (const EqBandDesign& from, const EqBandDesign& to) noexcept
{
    return std::max ({ std::abs ((double) to.gainDb - (double) from.gainDb) / kClickFreeGainStepDb,
                       decibels (from.numeratorGain, to.numeratorGain) / kClickFreeGainStepDb,
                       octaves (from.frequencyHz, to.frequencyHz) / kClickFreeFrequencyStepOctaves,
                       octaves (from.q, to.q) / kClickFreeQStepOctaves });
}

int designStride (int glideSamples, double clickFreeSteps) noexcept
{
    // More steps give a shorter stride, so each redesign stays within a click-free step, but never
    // shorter than kEqDesignSamples.
    return std::max (kEqDesignSamples, (int) (glideSamples * kEqStepsPerDesign / clickFreeSteps));
}

int glideToDesign (EqBandGlide& glide, const EqBandDesign& target, int glideSamples) noexcept
{
    const double steps = clickFreeSteps (glide.applied(), target);
    // A change that fits in one click-free step is taken at once, with no glide.
    glide.glideTo (target, steps > 1.0 ? glideSamples : 0);
    return glide.isMoving() ? designStride (glideSamples, steps) : 0;
}
