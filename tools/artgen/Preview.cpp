// The preview: both pages at 1x, composed from the written PNGs the way the
// editor composes them (scaled parts, derived lamp colours, halo, text), so the
// artwork can be judged as a whole before it is committed.
#include "ArtKit.h"

#include <cmath>

namespace art
{
using namespace juce;

namespace
{
    // A missing or unreadable file gives an invalid Image, which image() skips when drawing.
    Image load (const File& dir, const char* name)
    {
        return ImageFileFormat::loadFrom (dir.getChildFile (name));
    }

    // Rounds to the nearest whole pixel, with ties going to even under the default rounding mode:
    // 2.5 gives 2 and 3.5 gives 4.
    int rnd (float v) { return (int) std::nearbyint (v); }

    // The text is fitted on one line in the area with no horizontal squeeze. When glow is set, a
    // drop shadow of the glyph outlines is drawn first, in the text colour at 0.7 alpha with
    // radius 6 and no offset, so the text lies over its own halo.
    void label (Graphics& g, Rectangle<float> area, const String& text, float height, bool semi, float kern,
                Colour colour, bool glow, Justification just)
    {
        GlyphArrangement ga;
        ga.addFittedText (mono (height, semi, kern), text, area.getX(), area.getY(), area.getWidth(), area.getHeight(), just, 1, 1.0f);
        if (glow)
        {
            Path p;
            ga.createPath (p);
            DropShadow (colour.withAlpha (0.7f), 6, {}).drawForPath (g, p);
        }
        g.setColour (colour);
        ga.draw (g);
    }

    // The whole image is scaled into the rounded rectangle. Opacity is put back to 1 afterwards,
    // so later draws are not faded.
    void image (Graphics& g, const Image& img, Rectangle<float> r, float opacity = 1.0f)
    {
        if (! img.isValid())
            return;
        g.setOpacity (opacity);
        g.drawImage (img, rnd (r.getX()), rnd (r.getY()), rnd (r.getWidth()), rnd (r.getHeight()),
                     0, 0, img.getWidth(), img.getHeight(), false);
        g.setOpacity (1.0f);
    }

    // Frames are square, w by w, and stacked downward, so the frame count is height / w, at least
    // 1. The knob strip of 144 x 5904 gives 41 frames, and the frame number is clamped into that
    // range. Frame 32 is drawn half a pixel lower and frames 33 and up a whole pixel lower. The
    // frame is scaled separately in x and y to fill the rounded area.
    void strip (Graphics& g, const Image& s, Rectangle<float> area, int frame)
    {
        const int w = s.getWidth();
        const int count = jmax (1, s.getHeight() / w);
        frame = jlimit (0, count - 1, frame);
        const float nudge = frame >= 33 ? 1.0f : frame == 32 ? 0.5f : 0.0f;
        const float x = (float) rnd (area.getX()), y = (float) rnd (area.getY());
        const float fw = (float) rnd (area.getWidth()), fh = (float) rnd (area.getHeight());
        g.drawImageTransformed (s.getClippedImage ({ 0, frame * w, w, w }),
                                AffineTransform::scale (fw / (float) w, fh / (float) w).translated (x, y + nudge));
    }

    // When lit, the face is drawn under a warm, semi, glowing label. When unlit, there is no face
    // and the label is dim and without glow.
    void seg (Graphics& g, Rectangle<float> area, const Image& face, const char* text, bool lit, float th, float kern)
    {
        if (lit)
            image (g, face, area);
        label (g, area, text, th, lit, kern, lit ? Colour (0xffffc76a) : Colour (0xff7a6d5a), lit, Justification::centred);
    }

    // Levels from -60 to 0 dB map to 0 to 1 of the height, from the bottom. With h = 78 and -14
    // dB, fillH = rnd(46/60 × 78) = 60. srcY = rnd(18 × 312 / 78) = 72, so only the bottom rows of
    // the ladder are shown and each cell keeps its place. The 2 px peak bar sits one pixel above
    // the peak position. Both are drawn at 0.75 opacity.
    void meter (Graphics& g, Rectangle<float> area, const Image& fill, const Image& peak, float levelDb, float peakDb)
    {
        const int x = rnd (area.getX()), y = rnd (area.getY()), w = rnd (area.getWidth()), h = rnd (area.getHeight());
        const int fillH = rnd (jlimit (0.0f, 1.0f, (levelDb + 60.0f) / 60.0f) * (float) h);
        if (fillH > 0)
        {
            const int srcY = rnd ((float) (h - fillH) * ((float) fill.getHeight() / (float) h));
            g.setOpacity (0.75f);
            g.drawImage (fill, x, y + h - fillH, w, fillH, 0, srcY, fill.getWidth(), fill.getHeight() - srcY);
            g.setOpacity (1.0f);
        }
        const float p = jlimit (0.0f, 1.0f, (peakDb + 60.0f) / 60.0f);
        g.setOpacity (0.75f);
        g.drawImage (peak, x, rnd ((1.0f - p) * (float) h + (float) y - 1.0f), w, 2, 0, 0, peak.getWidth(), peak.getHeight());
        g.setOpacity (1.0f);
    }

    // The bar grows from the top over db/60 of the height. With h = 78 and 9 dB, barH = rnd(0.15 ×
    // 78) = 12. The top 312 × 12 / 78 = 48 rows of the red image are stretched onto it.
    void indicator (Graphics& g, Rectangle<float> area, const Image& track, const Image& red, float db)
    {
        const int x = rnd (area.getX()), y = rnd (area.getY()), w = rnd (area.getWidth()), h = rnd (area.getHeight());
        g.drawImage (track, x, y, w, h, 0, 0, track.getWidth(), track.getHeight());
        const int barH = rnd (jlimit (0.0f, 1.0f, db / 60.0f) * (float) h);
        if (barH > 0)
            g.drawImage (red, x, y, w, barH, 0, 0, red.getWidth(), rnd ((float) red.getHeight() * (float) barH / (float) h));
    }

    // The 31 x 31 glow is centred on the lamp and drawn first, so the lamp lies on top. An empty
    // Image skips the glow.
    void lamp (Graphics& g, Rectangle<float> area, const Image& lampImg, const Image& glow)
    {
        if (glow.isValid())
            g.drawImage (glow, rnd (area.getX() + area.getWidth() / 2 - 15.5f), rnd (area.getY() + area.getHeight() / 2 - 15.5f), 31, 31,
                         0, 0, glow.getWidth(), glow.getHeight());
        image (g, lampImg, area);
    }

    // sx and sy turn window units into background pixels. The patch of background 64 units to the
    // left of versionPatch is copied over versionPatch, and the version text is drawn on it.
    void version (Graphics& g, const Image& bg)
    {
        const float sx = (float) bg.getWidth() / 710.0f, sy = (float) bg.getHeight() / 351.0f;
        const auto p = layout::versionPatch;
        g.drawImage (bg, rnd (p.getX()), rnd (p.getY()), rnd (p.getWidth()), rnd (p.getHeight()),
                     rnd ((p.getX() - 64.0f) * sx), rnd (p.getY() * sy), rnd (p.getWidth() * sx), rnd (p.getHeight() * sy));
        label (g, layout::versionText, "v4.1", 8.0f, false, 0.14f, Colour (0xffaa8a69), false, Justification::centredRight);
    }
}

// The output is two 710 x 351 pages with a 6 px gap between them. Only the two backgrounds are
// required. Without either one, an empty Image is returned.
Image makePreview (const File& dir)
{
    const auto bgSimple = load (dir, "bg-simple-710x351.png");
    const auto bgAdvanced = load (dir, "bg-advanced-710x351.png");
    const auto knob = load (dir, "knob36-filmstrip-41.png");
    const auto amount = preparedAmountStrip (load (dir, "amount142-filmstrip-42.png"));
    const auto halo = haloFrom (load (dir, "amount-extreme-glow-262.png"));
    const auto lampOff = load (dir, "lamp-off-11.png"), lampOn = load (dir, "lamp-on-11.png"), lampGlow = load (dir, "lamp-glow-31.png");
    const auto lampOnGreen = recolour (lampOn, 0.02f, 0.36f, 0.0f), lampGlowGreen = recolour (lampGlow, 0.02f, 0.36f, 0.0f);
    const auto expOn = load (dir, "exp-line-on-24x2.png"), expOff = load (dir, "exp-line-off-24x2.png");
    // Derives the orange AGC line from the amber expander line, as the editor does.
    const auto agcOn = recolour (expOn, 0.095f, 0.055f, 0.0f);
    const auto glass = load (dir, "meter-glass-22x80.png");
    const auto peak = load (dir, "meter-peak-12x2.png");
    const auto track = load (dir, "indicator-track-3x78.png"), red = load (dir, "indicator-red-3x78.png");
    const auto segSimple = load (dir, "paddle-mode-simple-84x24.png"), segAdvanced = load (dir, "paddle-mode-advanced-84x24.png");
    if (! bgSimple.isValid() || ! bgAdvanced.isValid())
        return {};

    // The opaque fill shows in the 6 px gap between the pages.
    Image out = newRgb (710, 351 * 2 + 6);
    Graphics g (out);
    g.fillAll (Colour (0xff0d1117));

    // SIMPLE page: amount 70 (frame 30), NORMAL lit, MODE paddle idle.
    {
        image (g, bgSimple, { 0.0f, 0.0f, 710.0f, 351.0f });
        version (g, bgSimple);
        const auto k = layout::amountKnob;
        // The halo is drawn at 0.7 opacity before the knob, so the knob covers its centre.
        image (g, halo, { (float) rnd (k.getCentreX() - 114.39436f), (float) rnd (k.getCentreY() - 114.39436f), 229.0f, 229.0f }, 0.7f);
        // Frame 30 lies past the bend at frame 22. It turns 135 × 8 / 19 ≈ 56.8 degrees.
        strip (g, amount, k, 30);
        label (g, layout::offLabel, "OFF", 8.0f, true, 0.14f, Colour (0xffb8a78c), false, Justification::centredLeft);
        label (g, layout::fullLabel, "100%", 8.0f, true, 0.14f, Colour (0xffb8a78c), false, Justification::centredLeft);
        lamp (g, layout::normalLamp, lampOnGreen, lampGlowGreen);
        label (g, layout::normalLabel, "NORMAL", 8.0f, true, 0.14f, Colour (0xff7be08a), true, Justification::centredLeft);
        lamp (g, layout::warmLamp, lampOff, {});
        label (g, layout::warmLabel, "WARM", 8.0f, true, 0.14f, Colour (0xff7a6d5a), false, Justification::centredLeft);
        lamp (g, layout::maxLamp, lampOff, {});
        label (g, layout::maxLabel, "MAX", 8.0f, true, 0.14f, Colour (0xff7a6d5a), false, Justification::centredLeft);
        image (g, load (dir, "paddle-simplenr-on-49x23.png"), layout::modePaddle);
        label (g, layout::modePaddle, "MODE", 9.0f, true, 0.06f, Colour (0xffe6e0d6), false, Justification::centred);
        seg (g, layout::simpleSeg, segSimple, "SIMPLE", true, 9.0f, 0.06f);
        seg (g, layout::advancedSeg, segAdvanced, "ADVANCED", false, 9.0f, 0.06f);
    }

    // ADVANCED page, with signal on the meters and one segment lit per row.
    {
        // The saved state keeps the origin shift and clip limited to this page.
        Graphics::ScopedSaveState state (g);
        // Offset 357 = 351 + 6 places the page below the gap.
        g.setOrigin (0, 357);
        // The clip keeps any overspill out of the gap and the top page.
        g.reduceClipRegion (0, 0, 710, 351);
        image (g, bgAdvanced, { 0.0f, 0.0f, 710.0f, 351.0f });
        version (g, bgAdvanced);
        label (g, layout::hpfLabel, "HPF 72 HZ", 8.0f, false, 0.2f, Colour (0xffaa8a69), false, Justification::centredLeft);

        meter (g, layout::inMeter, load (dir, "meter-fill-in-12x78.png"), peak, -14.0f, -7.5f);
        meter (g, layout::outMeter, load (dir, "meter-fill-out-11x78.png"), peak, -5.0f, -2.0f);
        indicator (g, layout::inGrBar, track, red, 9.0f);
        indicator (g, layout::outGrBar, track, red, 14.0f);
        // agcY = 197.5 - 6.475 = 191.025 and expY = 178 + 52 = 230. Each 2 px marker is centred on
        // its y, at rows 190 and 229.
        const float agcY = 197.5f - 18.5f * 0.35f;
        const float expY = 178.0f + 78.0f * (40.0f / 60.0f);
        image (g, agcOn, { layout::markerLineX, (float) rnd (agcY - 1.0f), layout::markerLineW, 2.0f });
        image (g, expOn, { layout::markerLineX, (float) rnd (expY - 1.0f), layout::markerLineW, 2.0f });
        // The glass goes over the meters, bars and markers.
        image (g, glass, layout::inGlass);
        image (g, glass, layout::outGlass);
        lamp (g, layout::inClipLamp, lampOff, {});
        lamp (g, layout::outClipLamp, lampOn, lampGlow);
        // By the gain strip's -135 + 270 × i / 40 degrees, frame 20 is 0 degrees and frame 25 is
        // 33.75 degrees.
        strip (g, knob, layout::inKnob, 25);
        strip (g, knob, layout::outKnob, 20);
        // The labels' 12-unit boxes are centred on the same y values as their marker lines.
        label (g, { layout::markerLabelX, expY - 6.0f, layout::markerLabelW, 12.0f }, "AUTO EXP", 8.0f, true, 0.04f,
               Colour (0xffffc76a), true, Justification::centredLeft);
        label (g, { layout::markerLabelX, agcY - 6.0f, layout::markerLabelW, 12.0f }, "AGC", 8.0f, true, 0.04f,
               Colour (0xffff9d5c), true, Justification::centredLeft);
        label (g, layout::inReadout, "PEAK -7.5", 12.0f, true, 0.02f, Colour (0xffe9dcc6), false, Justification::centred);
        label (g, layout::outReadout, "GAIN +0.0", 12.0f, true, 0.02f, Colour (0xffe9dcc6), false, Justification::centred);
        (void) expOff;

        // lit is the index of the one lit segment. texts needs at least row->count entries,
        // because it is indexed by segment.
        struct RowText { const layout::Row* row; const char* face; std::vector<const char*> texts; float th, kern; int lit; };
        const RowText rows[] = {
            { &layout::toneRow, "paddle-tone-114x28.png", { "BRIGHT", "NEUTRAL", "DARK" }, 10.0f, 0.08f, 1 },
            { &layout::nrRow, "paddle-nr-47x27.png", { "OFF", "LOW", "MID", "HIGH" }, 10.0f, 0.06f, 2 },
            { &layout::proxRow, "paddle-prox-54x28.png", { "OFF", "EASY", "INTENSE" }, 10.0f, 0.04f, 1 },
            { &layout::optoRow, "paddle-opto-54x27.png", { "OFF", "EASY", "INTENSE" }, 10.0f, 0.04f, 2 },
        };
        for (const auto& r : rows)
        {
            const auto face = load (dir, r.face);
            // Segments sit side by side, each at x + i × w and all of the row's width.
            for (int i = 0; i < r.row->count; ++i)
                seg (g, { r.row->x + (float) i * r.row->w, r.row->y, r.row->w, r.row->h }, face, r.texts[(size_t) i], i == r.lit, r.th, r.kern);
        }
        const auto& m = layout::nrModeRow;
        // The two NR mode segments share the row size, with SMART just to the right of AGGRESSIVE.
        seg (g, { m.x, m.y, m.w, m.h }, load (dir, "paddle-nrmode-aggressive-62x27.png"), "AGGRESSIVE", false, 8.0f, 0.04f);
        seg (g, { m.x + m.w, m.y, m.w, m.h }, load (dir, "paddle-nrmode-smart-62x27.png"), "SMART", true, 8.0f, 0.06f);

        // These are the same segments as on the SIMPLE page, with the lit one swapped.
        seg (g, layout::simpleSeg, segSimple, "SIMPLE", false, 9.0f, 0.06f);
        seg (g, layout::advancedSeg, segAdvanced, "ADVANCED", true, 9.0f, 0.06f);
    }
    return out;
}
} // namespace art
