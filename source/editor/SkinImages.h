#pragma once

#include <juce_graphics/juce_graphics.h>

// Image derivations the skin makes once when the editor opens. Each returns a
// new image and leaves its source alone (the sources may be shared through
// juce::ImageCache); a null source gives a null result.
namespace skin_images
{
// Turns the hue of every visible pixel by (hueTo - hueFrom), keeping saturation,
// brightness and alpha; pixels less saturated than minSaturation keep their colour.
juce::Image recolour (const juce::Image& src, float hueFrom, float hueTo, float minSaturation);

// Fades the outer rim of every square frame of a vertical filmstrip to nothing
// (a smoothstep over 8/284 of the frame's width) so the corners become transparent.
juce::Image fadeFrameEdges (const juce::Image& strip);

// Turns the hue of the filmstrip's last square frame (only its coloured pixels);
// the other frames are copied unchanged. The frame count comes from the strip's size.
juce::Image recolourLastFrame (const juce::Image& strip, float hueFrom, float hueTo, float minSaturation);

// The amount knob's filmstrip as drawn: edges faded, last frame turned from red to amber.
juce::Image makeAmountStrip (const juce::Image& loaded);

// A single warm white whose opacity follows the glow art's alpha and brightness.
juce::Image makeHalo (const juce::Image& glow);
} // namespace skin_images
