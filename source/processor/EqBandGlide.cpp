#include "EqBandGlide.h"

#include <cmath>

namespace
{
double proportional (double from, double to, double t)
{
    return from * std::pow (to / from, t);
}
} // namespace

EqBandDesign interpolate (const EqBandDesign& from, const EqBandDesign& to, double t) noexcept
{
    return { (float) proportional (from.frequencyHz, to.frequencyHz, t), (float) proportional (from.q, to.q, t),
             interpolate (from.gainDb, to.gainDb, t), proportional (from.numeratorGain, to.numeratorGain, t) };
}

bool canGlide (const EqBandDesign& design) noexcept
{
    return design.frequencyHz > 0.0f && design.q > 0.0f && design.numeratorGain > 0.0;
}
