/*
 * Pixel-level helpers behind the skin: each checks its source, works on a fresh ARGB copy through
 * juce::Image::BitmapData and returns the copy. recolourPixels is the shared hue turn used by
 * recolour and recolourLastFrame, and makeAmountStrip chains fadeFrameEdges into
 * recolourLastFrame. A filmstrip is read as square frames stacked vertically, each as tall as the
 * strip is wide.
 */
#include "SkinImages.h"

namespace skin_images
{
namespace
{
// The fade band is specified as 8 pixels of a 284-pixel frame and scaled to the strip's real
// width.
constexpr int kStoredAmountFrameSide = 284;
constexpr float kStoredAmountFadeBand = 8.0f;
constexpr float kAmountLastFrameHueFrom = 0.02f;
constexpr float kAmountLastFrameHueTo = 0.095f;
constexpr float kAmountLastFrameMinSaturation = 0.15f;
constexpr juce::uint32 kHaloColour = 0xfff4ecdd;
constexpr float kHaloOpacity = 0.55f;

// Drawing onto a cleared ARGB image gives a separate buffer with an alpha channel, whatever the
// source's format.
juce::Image transparentCopyOf (const juce::Image& src)
{
    juce::Image copy (juce::Image::ARGB, src.getWidth(), src.getHeight(), true);
    juce::Graphics g (copy);
    g.drawImageAt (src, 0, 0);
    return copy;
}

void recolourPixels (juce::Image::BitmapData& pixels, float hueShift, float minSaturation)
{
    for (int y = 0; y < pixels.height; ++y)
    {
        for (int x = 0; x < pixels.width; ++x)
        {
            const auto colour = pixels.getPixelColour (x, y);

            // Skips fully transparent pixels and any less saturated than minSaturation; with
            // minSaturation 0 no visible pixel is skipped.
            if (colour.getAlpha() == 0 || minSaturation > colour.getSaturation())
                continue;

            pixels.setPixelColour (x, y, colour.withRotatedHue (hueShift));
        }
    }
}
} // namespace

juce::Image recolour (const juce::Image& src, float hueFrom, float hueTo, float minSaturation)
{
    if (! src.isValid())
        return {};

    auto out = transparentCopyOf (src);
    juce::Image::BitmapData pixels (out, juce::Image::BitmapData::readWrite);
    recolourPixels (pixels, hueTo - hueFrom, minSaturation);
    return out;
}

juce::Image fadeFrameEdges (const juce::Image& strip)
{
    if (! strip.isValid())
        return {};

    auto out = strip.getFormat() == juce::Image::ARGB ? strip.createCopy()
                                                      : strip.convertedToFormat (juce::Image::ARGB);
    const int side = out.getWidth();
    const float radius = (float) side / 2.0f;
    // For a 284-wide strip: radius 142, band 8, inner 134, so only pixels more than 134 from a
    // frame's centre fade.
    const float band = kStoredAmountFadeBand * (float) side / (float) kStoredAmountFrameSide;
    const float inner = radius - band;

    juce::Image::BitmapData pixels (out, juce::Image::BitmapData::readWrite);

    for (int y = 0; y < pixels.height; ++y)
    {
        // y modulo side restarts the distance at each frame, so every frame fades around its own
        // centre.
        const float dy = (float) (y % side) + 0.5f - radius;

        for (int x = 0; x < pixels.width; ++x)
        {
            const float dx = (float) x + 0.5f - radius;
            const float distance = std::sqrt (dx * dx + dy * dy);

            if (distance <= inner)
                continue;

            // Smoothstep from 1 at the inner edge to 0 at the radius; for example halfway through
            // the band t = 0.5 and smooth = 0.5 × 0.5 × 2 = 0.5. Corner pixels beyond the radius
            // get 0.
            const float t = juce::jlimit (0.0f, 1.0f, (radius - distance) / band);
            const float smooth = t * t * (3.0f - 2.0f * t);
            reinterpret_cast<juce::PixelARGB*> (pixels.getPixelPointer (x, y))->multiplyAlpha (smooth);
        }
    }

    return out;
}

juce::Image recolourLastFrame (const juce::Image& strip, float hueFrom, float hueTo, float minSaturation)
{
    if (! strip.isValid())
        return {};

    auto out = transparentCopyOf (strip);
    const int side = out.getWidth();
    // Integer division: rows that do not fill a whole frame are ignored, and with no whole frame
    // the copy comes back unchanged.
    const int frameCount = side > 0 ? out.getHeight() / side : 0;

    if (frameCount > 0)
    {
        // A sub-region over the last frame only, so the earlier frames keep their pixels.
        juce::Image::BitmapData lastFrame (out, 0, (frameCount - 1) * side, side, side,
                                           juce::Image::BitmapData::readWrite);
        recolourPixels (lastFrame, hueTo - hueFrom, minSaturation);
    }

    return out;
}

juce::Image makeAmountStrip (const juce::Image& loaded)
{
    return recolourLastFrame (fadeFrameEdges (loaded), kAmountLastFrameHueFrom, kAmountLastFrameHueTo,
                              kAmountLastFrameMinSaturation);
}

juce::Image makeHalo (const juce::Image& glow)
{
    if (! glow.isValid())
        return {};

    auto out = transparentCopyOf (glow);
    juce::Image::BitmapData pixels (out, juce::Image::BitmapData::readWrite);
    const juce::Colour haloColour (kHaloColour);

    for (int y = 0; y < pixels.height; ++y)
    {
        for (int x = 0; x < pixels.width; ++x)
        {
            const auto colour = pixels.getPixelColour (x, y);

            if (colour.getAlpha() == 0)
                continue;

            // Alpha is source alpha × brightness × 0.55; for example an opaque pixel of brightness
            // 0.8 gives 0.44.
            const float brightness = juce::jlimit (0.0f, 1.0f, colour.getBrightness());
            pixels.setPixelColour (x, y, haloColour.withAlpha (colour.getFloatAlpha() * brightness * kHaloOpacity));
        }
    }

    return out;
}
} // namespace skin_images
