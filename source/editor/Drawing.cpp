/*
 * Painting helpers shared by both pages: whole images scaled into window rectangles, text set in
 * the embedded typefaces, filmstrip knobs, lamps with glows, level meters and gain-reduction bars.
 * The image helpers round float rectangles to whole pixels and skip an invalid image instead of
 * drawing it. Any opacity they change is reset to 1 before they return, so the next helper never
 * draws faded. Meters and bars map dB through scaleFraction, which clamps to 0..1 and turns a
 * non-finite value into an empty bar.
 */
#include "DorvalinEditor.h"

namespace
{
constexpr float kGlowAlpha = 0.7f;
constexpr int kGlowRadius = 6;
// Meters show -60..0 dB from bottom to top.
constexpr float kMeterFloorDb = -60.0f;
constexpr float kMeterRangeDb = 60.0f;
// A peak at or below -59.5 dB draws no line.
constexpr float kPeakLineFloorDb = -59.5f;
constexpr int kPeakLineHeight = 2;
constexpr float kMeterFillOpacity = 0.75f;
constexpr float kIndicatorRangeDb = 60.0f;
// The glow image is drawn 31 pixels square, centred on the lamp, so its half side is 15.5.
constexpr int kLampGlowSide = 31;
constexpr float kLampGlowHalf = 15.5f;
// Frame 32 is drawn half a pixel lower, and frames 33 and up one pixel lower.
constexpr int kFirstHalfNudgedFrame = 32;
constexpr int kFirstFullNudgedFrame = 33;
// The clean background is copied from 64 window pixels left of the version patch.
constexpr float kVersionPatchOffsetX = 64.0f;
constexpr float kVersionTextHeight = 8.0f;
constexpr float kVersionKerning = 0.14f;

// A fraction of a linear scale; a value that is not a number shows as the scale's bottom.
float scaleFraction (float value, float bottom, float range)
{
    // With bottom -60 and range 60, -30 gives 0.5, -70 gives 0, +3 gives 1 and NaN gives 0.
    return std::isfinite (value) ? juce::jlimit (0.0f, 1.0f, (value - bottom) / range) : 0.0f;
}
} // namespace

void DorvalinEditor::drawWhole (juce::Graphics& g, const juce::Image& image, juce::Rectangle<int> dest,
                                float opacity)
{
    if (! image.isValid())
        return;

    // drawImage uses the context's opacity, so it is set first and restored afterwards.
    g.setOpacity (opacity);
    g.drawImage (image, dest.getX(), dest.getY(), dest.getWidth(), dest.getHeight(), 0, 0, image.getWidth(),
                 image.getHeight(), false);
    g.setOpacity (1.0f);
}

juce::Font DorvalinEditor::monoFont (float height, bool semiBold, float extraKerning) const
{
    const auto& typeface = typefaces[semiBold ? 1 : 0];
    // If an embedded typeface is missing, the default monospaced font is used, bold standing in
    // for semibold.
    juce::Font font = typeface != nullptr
                          ? juce::Font (typeface)
                          : juce::Font (juce::Font::getDefaultMonospacedFontName(), height,
                                        semiBold ? juce::Font::bold : juce::Font::plain);
    // The typeface constructor sets no height, so height and kerning are applied after either
    // branch.
    font.setHeight (height);
    font.setExtraKerningFactor (extraKerning);
    return font;
}

void DorvalinEditor::drawLabel (juce::Graphics& g, juce::Rectangle<float> area, const juce::String& text,
                                float height, bool semiBold, float extraKerning, juce::Colour colour, bool glow,
                                juce::Justification justification, bool shadow) const
{
    juce::GlyphArrangement glyphs;
    // The text is laid out on one line and never squeezed horizontally; the glyphs are reused for
    // glow, shadow and fill.
    glyphs.addFittedText (monoFont (height, semiBold, extraKerning), text, area.getX(), area.getY(),
                          area.getWidth(), area.getHeight(), justification, 1, 1.0f);

    if (glow)
    {
        juce::Path outline;
        glyphs.createPath (outline);
        // The glow is a zero-offset blur of the glyph outlines, drawn first so the text sits on
        // top of it.
        juce::DropShadow (colour.withAlpha (kGlowAlpha), kGlowRadius, {}).drawForPath (g, outline);
    }

    if (shadow)
    {
        g.setColour (juce::Colours::black);
        // The shadow is the same glyphs in black, one pixel lower, drawn before the coloured text.
        glyphs.draw (g, juce::AffineTransform::translation (0.0f, 1.0f));
    }

    g.setColour (colour);
    glyphs.draw (g);
}

void DorvalinEditor::drawSeg (juce::Graphics& g, juce::Rectangle<float> area, const juce::Image& face,
                              const char* text, bool lit, float textHeight, float extraKerning) const
{
    // An unlit segment shows only its text over whatever is beneath it; lit also selects semibold
    // and glow.
    if (lit)
        drawWhole (g, face, area.toNearestInt());

    drawLabel (g, area, text, textHeight, lit, extraKerning, lit ? skin.segTextOn : skin.segTextOff, lit,
               juce::Justification::centred, false);
}

void DorvalinEditor::drawStrip (juce::Graphics& g, const juce::Image& strip, juce::Rectangle<float> area,
                                int frame) const
{
    if (! strip.isValid())
        return;

    const int side = strip.getWidth();
    // Frames are square and stacked vertically: a 64-wide strip 2624 tall holds 41 frames, and
    // jmax keeps at least one frame for a shorter image.
    const int frameCount = juce::jmax (1, strip.getHeight() / side);
    const int shown = juce::jlimit (0, frameCount - 1, frame);
    const auto dest = area.toNearestInt();

    // The high settings' frames sit a little lower in the artwork's travel.
    const float nudge = shown >= kFirstFullNudgedFrame ? 1.0f : (shown >= kFirstHalfNudgedFrame ? 0.5f : 0.0f);

    const auto frameImage = strip.getClippedImage ({ 0, shown * side, side, side });
    // The frame is scaled from its own size to the destination size, then moved to the
    // destination's corner plus the nudge.
    g.drawImageTransformed (frameImage,
                            juce::AffineTransform::scale ((float) dest.getWidth() / (float) side,
                                                          (float) dest.getHeight() / (float) side)
                                .translated ((float) dest.getX(), (float) dest.getY() + nudge));
}

void DorvalinEditor::drawLamp (juce::Graphics& g, juce::Rectangle<float> area, bool on, Tint tint) const
{
    // An off lamp has no glow, so glow stays null unless on is set.
    const juce::Image* lamp = &skin.lampOff;
    const juce::Image* glow = nullptr;

    if (on)
    {
        switch (tint)
        {
            case tintGreen:  lamp = &skin.lampOnGreen;  glow = &skin.lampGlowGreen;  break;
            case tintYellow: lamp = &skin.lampOnYellow; glow = &skin.lampGlowYellow; break;
            case tintRed:
            default:         lamp = &skin.lampOn;       glow = &skin.lampGlow;       break;
        }
    }

    if (glow != nullptr)
    {
        // For example, x 100 and width 13 give 100 + 6.5 - 15.5 = 91.
        const int glowX = juce::roundToInt (area.getX() + area.getWidth() / 2.0f - kLampGlowHalf);
        const int glowY = juce::roundToInt (area.getY() + area.getHeight() / 2.0f - kLampGlowHalf);
        drawWhole (g, *glow, { glowX, glowY, kLampGlowSide, kLampGlowSide });
    }

    // Drawn after the glow so the lamp sits on top of it.
    drawWhole (g, *lamp, area.toNearestInt());
}

void DorvalinEditor::drawMeter (juce::Graphics& g, juce::Rectangle<float> area, const juce::Image& fill,
                                float levelDb, float peakDb) const
{
    const auto dest = area.toNearestInt();
    const int x = dest.getX(), y = dest.getY(), w = dest.getWidth(), h = dest.getHeight();

    // For example, h 200 at -15 dB gives 0.75 * 200 = 150 pixels of fill.
    const int fillH = juce::roundToInt (scaleFraction (levelDb, kMeterFloorDb, kMeterRangeDb) * (float) h);

    if (fillH > 0 && fill.isValid())
    {
        // The bar shows the bottom part of the fill art at the whole image's scale.
        const int srcY = juce::roundToInt ((float) (h - fillH) * ((float) fill.getHeight() / (float) h));
        g.setOpacity (kMeterFillOpacity);
        g.drawImage (fill, x, y + h - fillH, w, fillH, 0, srcY, fill.getWidth(), fill.getHeight() - srcY, false);
        g.setOpacity (1.0f);
    }

    if (std::isfinite (peakDb) && peakDb > kPeakLineFloorDb)
    {
        const float peak = scaleFraction (peakDb, kMeterFloorDb, kMeterRangeDb);
        // For example, -30 dB on a meter 200 tall at y 20 gives 0.5 * 200 + 20 - 1 = 119, so the
        // 2-pixel line straddles the level's height.
        const int lineY = juce::roundToInt ((1.0f - peak) * (float) h + (float) y - 1.0f);
        drawWhole (g, skin.meterPeak, { x, lineY, w, kPeakLineHeight }, kMeterFillOpacity);
    }
}

void DorvalinEditor::drawIndicator (juce::Graphics& g, juce::Rectangle<float> area, float reductionDb) const
{
    const auto dest = area.toNearestInt();

    // The track is always drawn, even when there is no reduction.
    drawWhole (g, skin.indicatorTrack, dest);

    // Grows down from the top: 15 dB of reduction on a bar 120 tall gives 30 pixels.
    const int barH = juce::roundToInt (scaleFraction (reductionDb, 0.0f, kIndicatorRangeDb) * (float) dest.getHeight());
    const auto& red = skin.indicatorRed;

    if (barH > 0 && red.isValid())
    {
        // The red art is revealed from its top at the whole image's scale.
        const int srcH = juce::roundToInt ((float) red.getHeight() * (float) barH / (float) dest.getHeight());
        g.drawImage (red, dest.getX(), dest.getY(), dest.getWidth(), barH, 0, 0, red.getWidth(), srcH, false);
    }
}

void DorvalinEditor::drawBackground (juce::Graphics& g, const juce::Image& background) const
{
    drawWhole (g, background, getLocalBounds());
    drawVersion (g, background);
}

void DorvalinEditor::drawVersion (juce::Graphics& g, const juce::Image& background) const
{
    if (! background.isValid())
        return;

    // The artwork's own version area is covered with the plain background from
    // further left before the current version is printed.
    const auto patch = skin.versionPatchRect.toNearestInt();
    // Scale from window pixels to artwork pixels, for example 2 for art 1420 wide.
    const float sx = (float) background.getWidth() / (float) kWidth;
    const float sy = (float) background.getHeight() / (float) kHeight;
    // Source and destination have the same size in window pixels, so the copied strip exactly
    // covers the patch.
    g.drawImage (background, patch.getX(), patch.getY(), patch.getWidth(), patch.getHeight(),
                 juce::roundToInt (((float) patch.getX() - kVersionPatchOffsetX) * sx),
                 juce::roundToInt ((float) patch.getY() * sy), juce::roundToInt ((float) patch.getWidth() * sx),
                 juce::roundToInt ((float) patch.getHeight() * sy), false);

    drawLabel (g, skin.versionTextRect, "v4.1", kVersionTextHeight, false, kVersionKerning, skin.versionText, false,
               juce::Justification::centredRight, false);
}
