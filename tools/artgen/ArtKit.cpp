/*
 * Draws every shared piece of the generator's artwork: fixed window geometry, embedded fonts and
 * text, deterministic brushed-metal grain, and the buttons, knobs, lamps, screws and recesses that
 * backgrounds and separate parts must render identically. Drawing functions take a Graphics and
 * window-unit rectangles or centres, and the knob and lamp routines scale from the width of their
 * area against the size they were designed at. Fonts live in two file-scope typefaces that
 * loadFonts fills and releaseFonts clears, and mono and drawText read them, so loadFonts must run
 * first. The last three functions build derived images the way the editor does at load time: a
 * hue-shifted copy, a cream halo from a glow image, and a knob strip whose frames are faded at
 * their round edge.
 */
#include "ArtKit.h"

#include <cmath>

namespace art
{
using namespace juce;

//==============================================================================
Rectangle<float> layout::Row::segment (int i) const
{
    // Position and size are rounded separately: toneRow segment 2 starts at 184 + 228.66 = 412.66,
    // giving x 413 and width 114.33 rounded to 114.
    auto r = [] (float v) { return (float) std::nearbyint (v); };   // halves to even
    return { r (x + (float) i * w), r (y), r (w), r (h) };
}

float layout::meterY (float db)
{
    // Linear from 0 dB at the top to -60 dB at the bottom, clamped at both ends: -30 dB gives 178
    // + 78 * 0.5 = 217, and positive levels stay on the top edge. inMeter and outMeter share y 178
    // and height 78, so the result holds for either.
    return inMeter.getY() + inMeter.getHeight() * jlimit (0.0f, 1.0f, -db / 60.0f);
}

//==============================================================================
namespace
{
    // Shared by mono and every drawText call; both stay null until loadFonts succeeds.
    Typeface::Ptr regularFace, semiBoldFace;
}

bool loadFonts (const File& resourceDir)
{
    MemoryBlock regular, semi;
    // If either file fails to read, this returns before touching the faces, leaving any previously
    // loaded pair in place.
    if (! resourceDir.getChildFile ("IBMPlexMono-Regular.ttf").loadFileAsData (regular)
        || ! resourceDir.getChildFile ("IBMPlexMono-SemiBold.ttf").loadFileAsData (semi))
        return false;

    regularFace = Typeface::createSystemTypefaceFor (regular.getData(), regular.getSize());
    semiBoldFace = Typeface::createSystemTypefaceFor (semi.getData(), semi.getSize());
    // True only when both typefaces were created from the file data.
    return regularFace != nullptr && semiBoldFace != nullptr;
}

void releaseFonts()
{
    // Resetting the pointers drops this file's references to the typefaces.
    regularFace = nullptr;
    semiBoldFace = nullptr;
}

Font mono (float height, bool semiBold, float extraKerning)
{
    Font f (semiBold ? semiBoldFace : regularFace);
    f.setHeight (height);
    f.setExtraKerningFactor (extraKerning);
    return f;
}

void drawText (Graphics& g, const String& text, Rectangle<float> area, float height, bool semiBold,
               float kerning, Colour colour, Justification just, bool printedShadow)
{
    GlyphArrangement ga;
    // One line at a minimum horizontal scale of 1.0, so the text is fitted into the area without
    // being squeezed narrower.
    ga.addFittedText (mono (height, semiBold, kerning), text, area.getX(), area.getY(),
                      area.getWidth(), area.getHeight(), just, 1, 1.0f);
    if (printedShadow)
    {
        // Screen print sits on the metal: a faint dark edge under each stroke.
        g.setColour (Colours::black.withAlpha (0.55f));
        // The shadow copy is drawn first, 0.6 px lower, so the coloured text then covers all of it
        // except a thin lower edge.
        ga.draw (g, AffineTransform::translation (0.0f, 0.6f));
    }
    g.setColour (colour);
    ga.draw (g);
}

//==============================================================================
float hashNoise (int x, int y, uint32 seed)
{
    // The same x, y and seed always give the same value. The seed, x and y are mixed by
    // multiplication and xor, then bit-mixed with shifts and multiplies.
    uint32 h = seed * 0x9e3779b9u ^ ((uint32) x * 0x85ebca6bu) ^ ((uint32) y * 0xc2b2ae35u);
    h ^= h >> 16; h *= 0x7feb352du;
    h ^= h >> 15; h *= 0x846ca68bu;
    h ^= h >> 16;
    // The low 24 bits divided by half their range, minus one, give a value from -1 to just over 1.
    return (float) (h & 0xffffff) / (float) 0x7fffff - 1.0f;
}

void addGrain (Image& img, float amplitude, uint32 seed, const std::function<bool (int, int)>& where)
{
    const int w = img.getWidth(), h = img.getHeight();
    Image::BitmapData data (img, Image::BitmapData::readWrite);
    // Noise for the whole row is computed even where `where` is false, because the running average
    // needs its neighbours.
    std::vector<float> row ((size_t) w), smooth ((size_t) w);
    // The box average spans 2 * span + 1 = 13 pixels.
    constexpr int span = 6;

    for (int y = 0; y < h; ++y)
    {
        // A per-row offset from a different seed, at most 0.35, so whole rows read lighter or
        // darker like brushed strokes.
        const float rowTone = 0.35f * hashNoise (0, y, seed + 7);
        for (int x = 0; x < w; ++x)
            row[(size_t) x] = hashNoise (x, y, seed);

        // A short horizontal average turns white noise into brushing.
        float acc = 0.0f;
        for (int x = -span; x <= span; ++x)
            acc += row[(size_t) jlimit (0, w - 1, x)];
        for (int x = 0; x < w; ++x)
        {
            smooth[(size_t) x] = acc / (float) (2 * span + 1);
            // Sliding the window one pixel adds the sample entering at x + 7 and drops the one
            // leaving at x - 6, both clamped to the row, so each pixel costs two additions instead
            // of thirteen.
            acc += row[(size_t) jmin (w - 1, x + span + 1)] - row[(size_t) jmax (0, x - span)];
        }

        for (int x = 0; x < w; ++x)
        {
            if (! where (x, y))
                continue;
            // The brushing dominates (weight 1.6), with the row tone and a little raw noise mixed
            // in; the shift can reach about 2.2 * amplitude levels either way.
            const float n = amplitude * (1.6f * smooth[(size_t) x] + rowTone + 0.25f * row[(size_t) x]);
            auto* p = data.getPixelPointer (x, y);
            // Adds the shift to one channel, rounding and clamping to 0..255 so bright or dark
            // pixels saturate instead of wrapping.
            auto shift = [n] (uint8& c) { c = (uint8) jlimit (0, 255, (int) std::lround ((float) c + n)); };
            if (img.getFormat() == Image::RGB)
            {
                auto* px = reinterpret_cast<PixelRGB*> (p);
                uint8 r = px->getRed(), gg = px->getGreen(), b = px->getBlue();
                shift (r); shift (gg); shift (b);
                px->setARGB (255, r, gg, b);
            }
            else
            {
                auto* px = reinterpret_cast<PixelARGB*> (p);
                // Pixels that are not fully opaque are left alone: their premultiplied channels
                // could otherwise be pushed above their alpha.
                if (px->getAlpha() != 255)
                    continue;
                uint8 r = px->getRed(), gg = px->getGreen(), b = px->getBlue();
                shift (r); shift (gg); shift (b);
                px->setARGB (255, r, gg, b);
            }
        }
    }
}

// Both start cleared, which for ARGB means fully transparent, and use software images so
// BitmapData edits go straight to memory.
Image newArgb (int w, int h) { return Image (Image::ARGB, w, h, true, SoftwareImageType()); }
Image newRgb (int w, int h) { return Image (Image::RGB, w, h, true, SoftwareImageType()); }

//==============================================================================
void fillRing (Graphics& g, Point<float> c, float r0, float r1, Colour colour)
{
    Path p;
    p.addEllipse (c.x - r1, c.y - r1, 2 * r1, 2 * r1);
    p.addEllipse (c.x - r0, c.y - r0, 2 * r0, 2 * r0);
    // Even-odd filling makes the inner circle cut a hole in the outer one, so the ring is the band
    // between r0 and r1 whichever radius is larger.
    p.setUsingNonZeroWinding (false);
    g.setColour (colour);
    g.fillPath (p);
}

void radialShade (Graphics& g, Point<float> c, float radius, Colour inner, Colour outer)
{
    // Radial gradient from `inner` at the centre to `outer` at `radius`, then filled over exactly
    // that circle.
    g.setGradientFill (ColourGradient (inner, c, outer, c.translated (radius, 0.0f), true));
    g.fillEllipse (c.x - radius, c.y - radius, 2 * radius, 2 * radius);
}

juce::Path buttonOutline (Rectangle<float> segment)
{
    Path p;
    // Inset by 1 px on every side with 3 px corners; both button styles fill and stroke this same
    // shape.
    p.addRoundedRectangle (segment.reduced (1.0f), 3.0f);
    return p;
}

void drawUnlitButton (Graphics& g, Rectangle<float> seg)
{
    auto shape = buttonOutline (seg);
    auto body = seg.reduced (1.0f);
    g.setGradientFill (ColourGradient (Colour (0xff2c2622), body.getX(), body.getY(),
                                       Colour (0xff1d1916), body.getX(), body.getBottom(), false));
    g.fillPath (shape);

    // Upper lip catches the light; lower edge falls into shadow.
    g.saveState();
    // The highlight band and lip are clipped to the button shape; restoreState removes the clip
    // before the outline is stroked, so the stroke is not cut in half at the edge.
    g.reduceClipRegion (shape);
    g.setColour (Colour (0x12ffffff));
    // The light band covers the top 45 % of the body.
    g.fillRect (body.withHeight (body.getHeight() * 0.45f));
    g.setColour (Colour (0x2effe2b8));
    g.drawRoundedRectangle (body.translated (0.0f, 0.75f).reduced (0.5f), 2.6f, 0.6f);
    g.restoreState();

    g.setColour (Colour (0xff0a0807));
    g.strokePath (shape, PathStrokeType (0.9f));
}

void drawLitFace (Graphics& g, Rectangle<float> seg, float warmth)
{
    auto shape = buttonOutline (seg);
    auto body = seg.reduced (1.0f);
    // warmth rotates the hue of every warm colour on the face: at warmth 1 the gradient turns by
    // -0.01 and the bloom by -0.012.
    const Colour top = Colour (0xff4b3016).withRotatedHue (-0.01f * warmth);
    const Colour bottom = Colour (0xff2a190b).withRotatedHue (-0.01f * warmth);
    g.setGradientFill (ColourGradient (top, body.getX(), body.getY(), bottom, body.getX(), body.getBottom(), false));
    g.fillPath (shape);

    g.saveState();
    g.reduceClipRegion (shape);
    // Backlight: a warm bloom behind the legend.
    auto c = body.getCentre();
    ColourGradient bloom (Colour (0x66ff9d2e).withRotatedHue (-0.012f * warmth), c,
                          Colour (0x00ff9d2e), c.translated (body.getWidth() * 0.55f, 0.0f), true);
    g.setGradientFill (bloom);
    // The bloom ellipse is larger than the body (1.1 wide, 1.4 tall) and clipped to the shape, so
    // its fade reaches the edges.
    g.fillEllipse (body.withSizeKeepingCentre (body.getWidth() * 1.1f, body.getHeight() * 1.4f));
    g.setColour (Colour (0x10ffe0b0));
    g.fillRect (body.withHeight (body.getHeight() * 0.45f));
    g.setColour (Colour (0x70ffc76a));
    g.drawRoundedRectangle (body.reduced (0.6f), 2.5f, 0.7f);
    g.restoreState();

    g.setColour (Colour (0xff0d0804));
    g.strokePath (shape, PathStrokeType (0.9f));
}

void drawRecess (Graphics& g, Rectangle<float> r, float corner, float depth)
{
    g.setColour (Colour (0xff0d0b09));
    g.fillRoundedRectangle (r, corner);
    // The shadow fades out within 6 px of the top, or half the height if that is less; depth
    // scales its opacity.
    g.setGradientFill (ColourGradient (Colours::black.withAlpha (0.55f * depth), r.getX(), r.getY(),
                                       Colours::transparentBlack, r.getX(), r.getY() + jmin (6.0f, r.getHeight() * 0.5f), false));
    g.fillRoundedRectangle (r, corner);
    // A lit lower lip where the plate turns back up.
    g.setColour (Colour (0x22ffe6c0));
    // Drawn 0.4 px below the bottom edge and inset by the corner radius at each end so it does not
    // cross the rounded corners.
    g.drawLine (r.getX() + corner, r.getBottom() + 0.4f, r.getRight() - corner, r.getBottom() + 0.4f, 0.7f);
    g.setColour (Colour (0xff070605));
    g.drawRoundedRectangle (r, corner, 0.8f);
}

void drawScrew (Graphics& g, Point<float> c, float r, float slot)
{
    // A soft shadow 0.6 px below and 1.2 px wider than the head.
    radialShade (g, c.translated (0.0f, 0.6f), r + 1.2f, Colours::black.withAlpha (0.6f), Colours::transparentBlack);
    g.setGradientFill (ColourGradient (Colour (0xff6a625a), c.x - r, c.y - r, Colour (0xff24201d), c.x + r, c.y + r, false));
    g.fillEllipse (c.x - r, c.y - r, 2 * r, 2 * r);
    g.setColour (Colour (0xff0e0c0a));
    g.drawEllipse (c.x - r, c.y - r, 2 * r, 2 * r, 0.6f);
    // Here the slot angle is measured from the x axis (cos, sin), unlike the knobs' up-is-zero
    // convention.
    const auto d = Point<float> (std::cos (slot), std::sin (slot)) * (r * 0.8f);
    g.setColour (Colour (0xff15120f));
    g.drawLine ({ c - d, c + d }, r * 0.38f);
    g.setColour (Colour (0x30ffffff));
    g.drawLine ({ c - d + Point<float> (0.0f, 0.5f), c + d + Point<float> (0.0f, 0.5f) }, 0.4f);
}

void drawLampSocket (Graphics& g, Point<float> c, float r)
{
    // The shadow reaches 2.5 px past the rim; the rim itself runs dark at the top to lighter at
    // the bottom, and a dark hole inset 1.2 px fills the middle.
    radialShade (g, c, r + 2.5f, Colours::black.withAlpha (0.7f), Colours::transparentBlack);
    g.setGradientFill (ColourGradient (Colour (0xff121110), c.x, c.y - r, Colour (0xff3a3633), c.x, c.y + r, false));
    g.fillEllipse (c.x - r, c.y - r, 2 * r, 2 * r);
    g.setColour (Colour (0xff050404));
    g.fillEllipse (c.x - r + 1.2f, c.y - r + 1.2f, 2 * r - 2.4f, 2 * r - 2.4f);
}

//==============================================================================
namespace
{
    Point<float> polar (Point<float> c, float r, float angle)
    {
        // Angle 0 points straight up and increases clockwise on screen, since y grows downward: pi
        // / 2 gives a point to the right of c.
        return { c.x + r * std::sin (angle), c.y - r * std::cos (angle) };
    }

    // Fixed light from the upper left: how brightly a surface facing `angle` is lit.
    float lightAt (float angle)
    {
        // Brightest (1) at -pi / 4, the upper left in polar's convention, and darkest (0) at 3 pi
        // / 4, the lower right.
        return 0.5f + 0.5f * std::cos (angle + MathConstants<float>::pi * 0.25f);
    }

    void knurl (Graphics& g, Point<float> c, float r0, float r1, int teeth, float turn, Colour base, float contrast)
    {
        const float step = MathConstants<float>::twoPi / (float) teeth;
        for (int i = 0; i < teeth; ++i)
        {
            // `turn` moves the teeth while lightAt reads the absolute angle, so shading stays
            // fixed to the light as the knob turns.
            const float a = turn + (float) i * step;
            const float lit = lightAt (a);
            Path tooth;
            // Each tooth is a trapezoid, wider at r0 (±0.32 step) than at r1 (±0.26 step), leaving
            // dark gaps of skirt between teeth.
            tooth.startNewSubPath (polar (c, r0, a - step * 0.32f));
            tooth.lineTo (polar (c, r1, a - step * 0.26f));
            tooth.lineTo (polar (c, r1, a + step * 0.26f));
            tooth.lineTo (polar (c, r0, a + step * 0.32f));
            tooth.closeSubPath();
            g.setColour (base.brighter (contrast * lit).withMultipliedAlpha (0.9f));
            g.fillPath (tooth);
        }
    }
}

void drawGainKnob (Graphics& g, Rectangle<float> area, float angle)
{
    const auto c = area.getCentre();
    // layout::inKnob and outKnob are 36 wide, so s is 1 there.
    const float s = area.getWidth() / 36.0f;   // designed on a 36-unit knob

    radialShade (g, c.translated (0.0f, 1.6f * s), 17.8f * s, Colours::black.withAlpha (0.75f), Colours::transparentBlack);

    // Skirt with knurling that turns with the knob.
    const float skirt = 16.2f * s;
    g.setColour (Colour (0xff141210));
    g.fillEllipse (c.x - skirt, c.y - skirt, 2 * skirt, 2 * skirt);
    // 30 teeth in the band 12.6 to 15.8 units, inside the 16.2-unit skirt.
    knurl (g, c, 12.6f * s, 15.8f * s, 30, angle, Colour (0xff2b2724), 0.9f);
    g.setColour (Colour (0xff0a0908));
    g.drawEllipse (c.x - skirt, c.y - skirt, 2 * skirt, 2 * skirt, 0.6f * s);

    // Cap: a machined face, lit from the upper left; lighting does not turn.
    const float cap = 12.2f * s;
    g.setGradientFill (ColourGradient (Colour (0xff5d544c), c.x - cap, c.y - cap, Colour (0xff1f1b18), c.x + cap * 0.7f, c.y + cap, false));
    g.fillEllipse (c.x - cap, c.y - cap, 2 * cap, 2 * cap);
    for (int i = 1; i <= 5; ++i)
    {
        const float rr = cap * (float) i / 6.0f;
        // Five faint rings at sixths of the cap radius, alternately light (odd i) and dark (even
        // i).
        g.setColour (Colour (i % 2 ? 0x0cffffff : 0x10000000));
        g.drawEllipse (c.x - rr, c.y - rr, 2 * rr, 2 * rr, 0.5f * s);
    }
    g.setGradientFill (ColourGradient (Colour (0x40fff3dd), c.x - cap, c.y - cap, Colour (0x00fff3dd), c.x, c.y, false));
    g.drawEllipse (c.x - cap + 0.4f * s, c.y - cap + 0.4f * s, 2 * cap - 0.8f * s, 2 * cap - 0.8f * s, 0.8f * s);

    // Pointer: a cream line with a thin shadow, and an amber tip on the skirt.
    const auto p0 = polar (c, 3.5f * s, angle), p1 = polar (c, 11.0f * s, angle);
    g.setColour (Colours::black.withAlpha (0.5f));
    g.drawLine ({ p0.translated (0.0f, 0.5f * s), p1.translated (0.0f, 0.5f * s) }, 2.2f * s);
    g.setColour (pal::cream);
    g.drawLine ({ p0, p1 }, 1.7f * s);
    const auto tip = polar (c, 14.2f * s, angle);
    g.setColour (pal::amber);
    g.fillEllipse (tip.x - 1.1f * s, tip.y - 1.1f * s, 2.2f * s, 2.2f * s);
}

void drawAmountKnob (Graphics& g, Rectangle<float> area, float angle, int litDots)
{
    const auto c = area.getCentre();
    // layout::amountKnob is 124 wide, so s is 1 there.
    const float s = area.getWidth() / 124.0f;   // designed on a 124-unit knob
    const float pi = MathConstants<float>::pi;

    // LED ring in a dark groove around the knob; dots light from the left end.
    fillRing (g, c, 49.5f * s, 57.5f * s, Colour (0xff141414));
    fillRing (g, c, 57.0f * s, 57.8f * s, Colour (0x18ffffff));
    for (int i = 0; i < amountDots; ++i)
    {
        // amountDots = 28 dots sweep 1.5 pi from -0.75 pi (lower left) to +0.75 pi (lower right),
        // 10 degrees apart; litDots of 0 or less lights none, 28 or more lights all.
        const float a = -0.75f * pi + 1.5f * pi * (float) i / (float) (amountDots - 1);
        const auto d = polar (c, 53.5f * s, a);
        const float r = 1.5f * s;
        if (i < litDots)
        {
            radialShade (g, d, 4.2f * s, pal::lampRed.withAlpha (0.55f), pal::lampRed.withAlpha (0.0f));
            g.setColour (pal::lampRed);
            g.fillEllipse (d.x - r, d.y - r, 2 * r, 2 * r);
            g.setColour (Colour (0xffffb09a));
            g.fillEllipse (d.x - r * 0.45f, d.y - r * 0.45f, r * 0.9f, r * 0.9f);
        }
        else
        {
            g.setColour (Colour (0xff2a2a2a));
            g.fillEllipse (d.x - r, d.y - r, 2 * r, 2 * r);
            g.setColour (Colour (0xff090909));
            g.drawEllipse (d.x - r, d.y - r, 2 * r, 2 * r, 0.4f * s);
        }
    }

    // The knob's shadow is drawn after the ring, so it darkens the ring's inner edge.
    radialShade (g, c.translated (0.0f, 3.0f * s), 50.0f * s, Colours::black.withAlpha (0.85f), Colours::transparentBlack);

    // Skirt: neutral metal with turning knurls.
    const float skirt = 46.5f * s;
    g.setColour (Colour (0xff161616));
    g.fillEllipse (c.x - skirt, c.y - skirt, 2 * skirt, 2 * skirt);
    knurl (g, c, 38.0f * s, 46.0f * s, 72, angle, Colour (0xff262626), 0.45f);
    g.setColour (Colour (0xff080808));
    g.drawEllipse (c.x - skirt, c.y - skirt, 2 * skirt, 2 * skirt, 0.8f * s);

    // Cap: brushed concentric face with a fixed sheen.
    const float cap = 37.0f * s;
    g.setGradientFill (ColourGradient (Colour (0xff5e5e5c), c.x - cap * 0.6f, c.y - cap, Colour (0xff1c1c1c), c.x + cap * 0.5f, c.y + cap, false));
    g.fillEllipse (c.x - cap, c.y - cap, 2 * cap, 2 * cap);
    for (int i = 1; i < 18; ++i)
    {
        const float rr = cap * (float) i / 18.0f;
        g.setColour (Colour (i % 2 ? 0x09ffffff : 0x0c000000));
        g.drawEllipse (c.x - rr, c.y - rr, 2 * rr, 2 * rr, 0.7f * s);
    }
    // Two fixed sheen wedges at upper left and lower right; they use `sheen`, not `angle`, so they
    // stay put while the knob turns.
    for (float sheen : { -0.25f * pi, 0.75f * pi })
    {
        Path wedge;
        // addPieSegment measures angles clockwise from twelve o'clock, matching polar, so each
        // wedge is centred on polar (c, cap, sheen).
        wedge.addPieSegment (c.x - cap, c.y - cap, 2 * cap, 2 * cap, sheen - 0.22f, sheen + 0.22f, 0.0f);
        g.setGradientFill (ColourGradient (Colour (0x22ffffff), c, Colour (0x00ffffff), polar (c, cap, sheen), false));
        g.fillPath (wedge);
    }
    g.setColour (Colour (0xff0c0c0c));
    g.drawEllipse (c.x - cap, c.y - cap, 2 * cap, 2 * cap, 1.0f * s);
    g.setGradientFill (ColourGradient (Colour (0x50ffffff), c.x - cap, c.y - cap, Colour (0x00ffffff), c.x, c.y + cap * 0.2f, false));
    g.drawEllipse (c.x - cap + 1.0f * s, c.y - cap + 1.0f * s, 2 * cap - 2.0f * s, 2 * cap - 2.0f * s, 1.1f * s);

    // Centre dimple.
    radialShade (g, c, 6.0f * s, Colour (0xff1a1a1a), Colour (0x00303030));

    // Red pointer bar, lit like the ring.
    const auto p0 = polar (c, 16.0f * s, angle), p1 = polar (c, 33.0f * s, angle);
    Path bar;
    bar.addLineSegment ({ p0, p1 }, 4.0f * s);
    g.setColour (Colours::black.withAlpha (0.6f));
    // The bar's shadow is the same path shifted 1.2 units down.
    g.fillPath (bar, AffineTransform::translation (0.0f, 1.2f * s));
    g.setColour (Colour (0xffb3200f));
    g.fillPath (bar);
    Path core;
    core.addLineSegment ({ polar (c, 17.5f * s, angle), polar (c, 31.5f * s, angle) }, 1.8f * s);
    g.setColour (pal::lampRed);
    g.fillPath (core);
    g.setColour (Colour (0xccff9c88));
    g.drawLine ({ polar (c, 19.0f * s, angle), polar (c, 30.0f * s, angle) }, 0.8f * s);
}

void drawLamp (Graphics& g, Rectangle<float> area, bool on)
{
    const auto c = area.getCentre();
    // The lamp rectangles in layout are 11 wide, so s is 1 there.
    const float s = area.getWidth() / 11.0f;

    // Neutral bezel (R = G = B) so that recolouring leaves it alone.
    g.setGradientFill (ColourGradient (Colour (0xff8a8a8a), c.x, c.y - 5.5f * s, Colour (0xff2a2a2a), c.x, c.y + 5.5f * s, false));
    g.fillEllipse (area.reduced (0.1f * s));
    g.setColour (Colour (0xff0c0c0c));
    g.fillEllipse (area.reduced (1.1f * s));

    const auto lens = area.reduced (1.5f * s);
    // Both states share the bezel and lens shape; only the lens gradient and the size of its
    // reflection differ.
    if (on)
    {
        g.setGradientFill (ColourGradient (Colour (0xffff5a3c), c.translated (-0.8f * s, -0.9f * s),
                                           Colour (0xff8c1306), c.translated (4.0f * s, 0.0f), true));
        g.fillEllipse (lens);
        radialShade (g, c.translated (-1.0f * s, -1.2f * s), 2.3f * s, Colour (0xfffff0ea), Colour (0x00ff8a70));
    }
    else
    {
        g.setGradientFill (ColourGradient (Colour (0xff343231), c.translated (-0.8f * s, -0.9f * s),
                                           Colour (0xff0f0e0e), c.translated (4.0f * s, 0.0f), true));
        g.fillEllipse (lens);
        radialShade (g, c.translated (-1.0f * s, -1.3f * s), 1.6f * s, Colour (0x50ffffff), Colour (0x00ffffff));
    }
    g.setColour (Colour (0x60000000));
    g.drawEllipse (lens, 0.35f * s);
}

//==============================================================================
Image recolour (const Image& src, float hueFrom, float hueTo, float minSaturation)
{
    // An invalid source gives an invalid image; haloFrom and preparedAmountStrip do the same.
    if (! src.isValid())
        return {};
    // Drawing into a fresh ARGB image converts any source format and leaves the source untouched.
    Image out = newArgb (src.getWidth(), src.getHeight());
    {
        Graphics g (out);
        g.drawImageAt (src, 0, 0);
    }
    Image::BitmapData data (out, Image::BitmapData::readWrite);
    for (int y = 0; y < out.getHeight(); ++y)
        for (int x = 0; x < out.getWidth(); ++x)
        {
            auto col = data.getPixelColour (x, y);
            // Transparent pixels and those below minSaturation keep their colour, so greys such as
            // the lamp bezel pass through unchanged.
            if (col.getAlpha() == 0 || minSaturation > col.getSaturation())
                continue;
            // Every other pixel is rotated by the same hue difference: 0.02 to 0.095 turns by
            // 0.075.
            data.setPixelColour (x, y, col.withRotatedHue (hueTo - hueFrom));
        }
    return out;
}

Image haloFrom (const Image& glow)
{
    if (! glow.isValid())
        return {};
    Image out = newArgb (glow.getWidth(), glow.getHeight());
    {
        Graphics g (out);
        g.drawImageAt (glow, 0, 0);
    }
    Image::BitmapData data (out, Image::BitmapData::readWrite);
    for (int y = 0; y < out.getHeight(); ++y)
        for (int x = 0; x < out.getWidth(); ++x)
        {
            auto col = data.getPixelColour (x, y);
            if (col.getAlpha() == 0)
                continue;
            const float b = jlimit (0.0f, 1.0f, col.getBrightness());
            // Each visible pixel becomes cream with alpha scaled by its brightness and 0.55: an
            // opaque pixel of brightness 0.8 gives alpha 0.44, and black pixels vanish.
            data.setPixelColour (x, y, Colour (0xfff4ecdd).withAlpha (col.getFloatAlpha() * b * 0.55f));
        }
    return out;
}

Image preparedAmountStrip (const Image& strip)
{
    if (! strip.isValid())
        return {};
    // createCopy gives the fade its own pixels; an image already in ARGB would otherwise come back
    // sharing the caller's data.
    Image faded = strip.convertedToFormat (Image::ARGB).createCopy();
    const int w = faded.getWidth();
    // The strip is a column of square frames w wide. For w = 284, r is 142, the fade band is 8 px
    // and it starts at radius 134.
    const float r = (float) w * 0.5f, band = 8.0f * (float) w / 284.0f, inner = r - band;
    {
        Image::BitmapData data (faded, Image::BitmapData::readWrite);
        for (int y = 0; y < faded.getHeight(); ++y)
            for (int x = 0; x < w; ++x)
            {
                // y % w gives the row within the current frame, so every frame is faded about its
                // own centre.
                const float d = std::hypot ((float) x + 0.5f - r, (float) (y % w) + 0.5f - r);
                if (d <= inner)
                    continue;
                const float t = jlimit (0.0f, 1.0f, (r - d) / band);
                // Alpha is scaled by a smoothstep of the distance into the band: at d = 138 (w =
                // 284), t = 0.5 gives a factor of 0.5, and from d = r outward the pixel becomes
                // transparent.
                reinterpret_cast<PixelARGB*> (data.getPixelPointer (x, y))->multiplyAlpha (t * t * (3.0f - 2.0f * t));
            }
    }
    Image out = newArgb (w, faded.getHeight());
    Graphics g (out);
    // The first 41 frames are copied as faded.
    g.drawImage (faded, 0, 0, w, 41 * w, 0, 0, w, 41 * w);
    // Only frame 41, the 42nd, is hue-shifted, with greys below saturation 0.15 left as they are.
    auto last = recolour (faded.getClippedImage ({ 0, 41 * w, w, w }).createCopy(), 0.02f, 0.095f, 0.15f);
    g.drawImageAt (last, 0, 41 * w);
    return out;
}
} // namespace art
