#include "EqBandGlide.h"

#include <algorithm>
#include <cmath>

namespace
{
double linear (double from, double to, double t)
{
    return from + (to - from) * t;
}

double proportional (double from, double to, double t)
{
    return from * std::pow (to / from, t);
}

bool movesInProportion (const EqBandDesign& design)
{
    return design.frequencyHz > 0.0f && design.q > 0.0f && design.numeratorGain > 0.0;
}
} // namespace

void EqBandGlide::jumpTo (const EqBandDesign& design) noexcept
{
    from = to = current = design;
    length = done = 0;
}

void EqBandGlide::glideTo (const EqBandDesign& target, int numSamples) noexcept
{
    if (numSamples <= 0 || ! movesInProportion (current) || ! movesInProportion (target))
    {
        jumpTo (target);
        return;
    }

    from = current;
    to = target;
    length = numSamples;
    done = 0;
}

const EqBandDesign& EqBandGlide::advance (int numSamples) noexcept
{
    if (! isMoving())
        return current;

    done = std::min (done + numSamples, length);
    if (done == length)
    {
        current = to;
        return current;
    }

    const double t = (double) done / (double) length;
    current = { (float) proportional (from.frequencyHz, to.frequencyHz, t), (float) proportional (from.q, to.q, t),
                (float) linear (from.gainDb, to.gainDb, t), proportional (from.numeratorGain, to.numeratorGain, t) };
    return current;
}
