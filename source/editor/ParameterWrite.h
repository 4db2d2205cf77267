#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// The one way the editor changes a parameter: through the parameter object's
// assignment, which notifies the host, and only when the value that would be
// stored differs from the current one. Floats are compared after the
// parameter's own normalised round trip, so a value the range cannot hold
// exactly (5.6 dB, 1400 ms) is not sent again on a second press. A missing
// object is skipped.
namespace parameter_write
{
void write (juce::AudioParameterFloat* parameter, float value);
void write (juce::AudioParameterChoice* parameter, int index);
void write (juce::AudioParameterBool* parameter, bool state);
} // namespace parameter_write
