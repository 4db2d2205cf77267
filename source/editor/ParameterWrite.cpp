/*
 * Each writer returns without touching a parameter that is null or already holds what would be
 * stored, so only real changes reach the assignment and the host.
 */
#include "ParameterWrite.h"

#include <limits>

namespace parameter_write
{
namespace
{
// Equal when the gap is within float epsilon of the larger magnitude; the absolute test covers
// zero and values near it.
bool sameStoredValue (float a, float b)
{
    const float difference = std::abs (a - b);
    return difference <= std::numeric_limits<float>::min()
        || difference <= std::numeric_limits<float>::epsilon() * std::max (std::abs (a), std::abs (b));
}
} // namespace

void write (juce::AudioParameterFloat* parameter, float value)
{
    if (parameter == nullptr || ! std::isfinite (value))
        return;

    const float wouldStore = parameter->convertFrom0to1 (parameter->convertTo0to1 (value));

    if (! sameStoredValue (wouldStore, parameter->get()))
        *parameter = value;
}

void write (juce::AudioParameterChoice* parameter, int index)
{
    if (parameter != nullptr && parameter->getIndex() != index)
        *parameter = index;
}

void write (juce::AudioParameterBool* parameter, bool state)
{
    if (parameter != nullptr && parameter->get() != state)
        *parameter = state;
}
} // namespace parameter_write

