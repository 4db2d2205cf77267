// The page backgrounds: one faceplate, drawn at twice the window size, with the
// wells, sockets, scales and unlit buttons that the editor's parts sit in.
#include "ArtKit.h"

#include <cmath>

namespace art
{
using namespace juce;

namespace
{
    // All drawing below is in the 710 × 351 window units; makeBackground scales by this factor so
    // the image is 1420 × 702 pixels, and the footer band is scaled by the same factor to find its
    // pixels.
    constexpr float bgScale = 2.0f;
    constexpr float pi = MathConstants<float>::pi;

    // The editor copies a patch of this band over the version area, so the band
    // changes only from top to bottom.
    const Rectangle<float> footerBand { 18.0f, 306.0f, 674.0f, 26.0f };

    // Angle 0 points straight up and positive angles turn clockwise, because screen y grows
    // downward: at r = 10 and angle π/2 the point is (c.x + 10, c.y).
    Point<float> polar (Point<float> c, float r, float angle)
    {
        return { c.x + r * std::sin (angle), c.y - r * std::cos (angle) };
    }

    // Every caption shares the same fourth and fifth drawText arguments (true, 0.28), so only the
    // text, box, justification, colour and height vary between captions.
    void caption (Graphics& g, const String& text, Rectangle<float> r, Justification j = Justification::centredLeft,
                  Colour colour = pal::silk, float height = 7.5f)
    {
        drawText (g, text, r, height, true, 0.28f, colour, j);
    }

    void groove (Graphics& g, float x0, float x1, float y)
    {
        // A 1-unit dark line centred on y, then a thinner line starting half a unit below it, so
        // the pair reads as a cut in the plate.
        g.setColour (pal::groove);
        g.fillRect (x0, y - 0.5f, x1 - x0, 1.0f);
        g.setColour (Colour (0x16ffe8c8));
        g.fillRect (x0, y + 0.5f, x1 - x0, 0.7f);
    }

    void drawFaceplate (Graphics& g)
    {
        // JUCE holds the end colours beyond the gradient's points, so everything above y = 60 is
        // panelTop; the header strip then covers rows 0 to 58 anyway.
        g.setGradientFill (ColourGradient (pal::panelTop, 0.0f, 60.0f, pal::panelBottom, 0.0f, 351.0f, false));
        g.fillAll();
        // Header strip: a separate, slightly darker plate.
        g.setGradientFill (ColourGradient (Colour (0xff1e1a16), 0.0f, 0.0f, Colour (0xff181512), 0.0f, 58.0f, false));
        g.fillRect (0.0f, 0.0f, 710.0f, 58.0f);
        // Broad soft light from above, falling off toward the lower corners.
        g.setGradientFill (ColourGradient (Colour (0x0cfff0d8), 355.0f, 70.0f, Colour (0x00fff0d8), 355.0f + 420.0f, 70.0f, true));
        // The radial gradient is centred at x 355, half of the 710 width, and fades to clear at
        // radius 420, so the area below the header is lightest along its top middle.
        g.fillRect (0.0f, 58.0f, 710.0f, 293.0f);
    }

    void drawFrame (Graphics& g)
    {
        // At 58.5 the groove straddles the lower edge of the 58-unit header strip, so the strip
        // ends in a cut line.
        groove (g, 6.0f, 704.0f, 58.5f);
        // Outer bevel of the unit.
        g.setColour (Colour (0xff050403));
        // Dark 1.5-unit outline around the whole plate; the next two fills add a light edge just
        // inside the top and a shadow just inside the bottom.
        g.drawRect (0.0f, 0.0f, 710.0f, 351.0f, 1.5f);
        g.setColour (Colour (0x22ffe8c8));
        g.fillRect (1.5f, 1.5f, 707.0f, 0.8f);
        g.setColour (Colour (0x66000000));
        g.fillRect (1.5f, 348.5f, 707.0f, 1.0f);

        // Screws sit 11 units in from each corner; the last drawScrew argument grows with x,
        // giving 0.46 for the left pair and 7.34 for the right, so the two sides are not drawn
        // alike.
        for (auto p : { Point<float> (11.0f, 11.0f), Point<float> (699.0f, 11.0f),
                        Point<float> (11.0f, 340.0f), Point<float> (699.0f, 340.0f) })
            drawScrew (g, p, 3.6f, 0.35f + 0.01f * p.x);
    }

    void drawHeader (Graphics& g, Page page)
    {
        drawText (g, "DORVALIN", { 26.0f, 14.0f, 220.0f, 26.0f }, 23.0f, true, 0.16f, pal::brand, Justification::centredLeft);
        drawText (g, "VOCAL CHANNEL STRIP", { 27.5f, 39.0f, 220.0f, 9.0f }, 7.0f, false, 0.42f, pal::silk, Justification::centredLeft);

        // Amber index closing the subtitle: the product's one accent colour.
        const float subtitleEnd = 27.5f + mono (7.0f, false, 0.42f).getStringWidthFloat ("VOCAL CHANNEL STRIP");
        // The bar's x comes from measuring the subtitle with the same mono settings (7.0, false,
        // 0.42) used to draw it at x 27.5; if either call changes alone, the bar drifts off the
        // end of the text.
        g.setColour (pal::amber.withAlpha (0.85f));
        // A corner radius of 1.1 is half the 2.2 height, so the bar has fully rounded ends.
        g.fillRoundedRectangle (subtitleEnd + 5.0f, 42.4f, 12.0f, 2.2f, 1.1f);

        caption (g, "HALVRIK", { 360.0f, 27.0f, 104.0f, 10.0f }, Justification::centredRight, pal::silkDim, 8.0f);

        // One recess holds both page buttons: the union of the two segments, grown 4 units on
        // every side.
        auto housing = layout::simpleSeg.getUnion (layout::advancedSeg).expanded (4.0f, 4.0f);
        drawRecess (g, housing, 5.0f, 1.0f);
        drawUnlitButton (g, layout::simpleSeg);
        drawUnlitButton (g, layout::advancedSeg);

        // Only the instant and advanced-solo pages get this label; simple and advanced leave the
        // space plain.
        if (page == Page::instant || page == Page::advancedSolo)
            caption (g, page == Page::instant ? "INSTANT" : "SOLO", { 252.0f, 27.0f, 90.0f, 10.0f },
                     Justification::centredLeft, pal::amber.withAlpha (0.7f), 8.0f);
    }

    void drawFooter (Graphics& g)
    {
        auto band = footerBand;
        // Both fills are gradients running from the band's top to its bottom with no change along
        // x.
        g.setGradientFill (ColourGradient (Colour (0xff0f0d0b), 0.0f, band.getY(), Colour (0xff171411), 0.0f, band.getBottom(), false));
        g.fillRoundedRectangle (band, 4.0f);
        // A shadow over the band's top 5 units, fading to clear, makes the band read as sunk into
        // the plate.
        g.setGradientFill (ColourGradient (Colour (0x70000000), 0.0f, band.getY(), Colour (0x00000000), 0.0f, band.getY() + 5.0f, false));
        g.fillRoundedRectangle (band, 4.0f);
        g.setColour (Colour (0xff070605));
        g.drawRoundedRectangle (band, 4.0f, 0.8f);
        g.setColour (Colour (0x1cffe6c0));
        // Highlight 0.4 below the band's bottom edge, inset 4 units at each side so it stays clear
        // of the rounded corners.
        g.fillRect (band.getX() + 4.0f, band.getBottom() + 0.4f, band.getWidth() - 8.0f, 0.7f);
        // The 200-unit box starts at x 255, so its middle is x 355, the plate's horizontal centre.
        caption (g, "HALVRIK  DORVALIN", { 255.0f, band.getY(), 200.0f, band.getHeight() }, Justification::centred, Colour (0xff4a4237), 6.5f);
    }

    // A ±135° scale around a knob centre: ticks from r0 outward.
    void drawScale (Graphics& g, Point<float> c, float r0, float minorLen, float majorLen, int majors, int minorsPer, Colour colour)
    {
        // Example: 11 majors with 2 per major gives 20 steps, so ticks fall every 13.5° from -135°
        // to +135° and every even i is major; majors must be at least 2 and minorsPer at least 1,
        // since steps and minorsPer are divisors.
        const int steps = (majors - 1) * minorsPer;
        for (int i = 0; i <= steps; ++i)
        {
            const float a = -0.75f * pi + 1.5f * pi * (float) i / (float) steps;
            const bool major = i % minorsPer == 0;
            // Minor ticks use the same colour at 60 % alpha and a thinner 0.7 line.
            g.setColour (major ? colour : colour.withMultipliedAlpha (0.6f));
            g.drawLine ({ polar (c, r0, a), polar (c, r0 + (major ? majorLen : minorLen), a) }, major ? 1.1f : 0.7f);
        }
    }

    void drawDetentMark (Graphics& g, Point<float> c, float r)
    {
        Path tri;
        // Tip at distance r straight above the centre, base 3.6 further out and 4.4 wide, so the
        // mark points inward at the middle of the ±135° scale.
        tri.addTriangle (c.x - 2.2f, c.y - r - 3.6f, c.x + 2.2f, c.y - r - 3.6f, c.x, c.y - r);
        g.setColour (pal::amber.withAlpha (0.85f));
        g.fillPath (tri);
    }

    //==============================================================================
    void drawSimpleBody (Graphics& g)
    {
        const auto c = layout::amountKnob.getCentre();

        // Darken the plate out to the halo's reach so the halo reads as light.
        radialShade (g, c, layout::haloSide * 0.5f + 8.0f, Colours::black.withAlpha (0.5f), Colours::black.withAlpha (0.0f));

        // Dish: a shallow turned recess around the knob.
        const float dish = 86.0f;
        // Dark at the top and lighter at the bottom, so the dish looks concave under light from
        // above.
        g.setGradientFill (ColourGradient (Colour (0xff0f0d0b), c.x, c.y - dish, Colour (0xff1c1814), c.x, c.y + dish, false));
        g.fillEllipse (c.x - dish, c.y - dish, 2 * dish, 2 * dish);
        // Nine faint rings at radii 64 to 84.8 (64 + 8 × 2.6), alternating light and dark, all
        // inside the dish's 86 radius.
        for (int i = 0; i < 9; ++i)
        {
            const float rr = 64.0f + (float) i * 2.6f;
            g.setColour (Colour (i % 2 ? 0x07ffffff : 0x09000000));
            g.drawEllipse (c.x - rr, c.y - rr, 2 * rr, 2 * rr, 0.6f);
        }
        // The rim stroke runs dark to light from top to bottom, matching the concave fill beneath
        // it.
        g.setGradientFill (ColourGradient (Colour (0xcc000000), c.x, c.y - dish, Colour (0x40ffe6c0), c.x, c.y + dish, false));
        g.drawEllipse (c.x - dish, c.y - dish, 2 * dish, 2 * dish, 1.4f);

        // Ticks start at radius 66 and reach 70 or 74; 11 majors with 2 per major gives 21 ticks.
        drawScale (g, c, 66.0f, 4.0f, 8.0f, 11, 2, pal::silk);
        // At 77.5 the mark's tip sits just beyond the 74 reach of the major ticks.
        drawDetentMark (g, c, 77.5f);
        caption (g, "AMOUNT", { c.x - 40.0f, 232.0f, 80.0f, 9.0f }, Justification::centred, pal::silk, 7.0f);

        // Recess for the MODE paddle.
        drawRecess (g, layout::modePaddle.expanded (4.0f, 4.0f), 6.0f, 1.0f);

        // Character selector: three lamp sockets with their label areas left plain.
        auto box = Rectangle<float> (538.0f, 130.0f, 150.0f, 92.0f);
        g.setColour (Colour (0x40000000));
        g.drawRoundedRectangle (box, 6.0f, 1.2f);
        g.setColour (Colour (0x14ffe6c0));
        g.drawRoundedRectangle (box.translated (0.0f, 0.8f), 6.0f, 0.6f);
        caption (g, "CHARACTER", { box.getX() + 10.0f, box.getY() + 8.0f, 120.0f, 9.0f });
        // The lamps themselves are not drawn here; each socket is centred on its lamp's layout
        // rectangle.
        for (auto r : { layout::normalLamp, layout::warmLamp, layout::maxLamp })
            drawLampSocket (g, r.getCentre(), 7.0f);

        // Signal-path legend on the left, balancing the selector.
        auto legend = Rectangle<float> (22.0f, 130.0f, 150.0f, 92.0f);
        // The legend spans x 22 to 172 and the selector 538 to 688, so each sits 22 units in from
        // its side of the 710-wide plate.
        g.setColour (Colour (0x40000000));
        g.drawRoundedRectangle (legend, 6.0f, 1.2f);
        g.setColour (Colour (0x14ffe6c0));
        g.drawRoundedRectangle (legend.translated (0.0f, 0.8f), 6.0f, 0.6f);
        caption (g, "SIGNAL PATH", { legend.getX() + 10.0f, legend.getY() + 8.0f, 130.0f, 9.0f });
        const char* lines[] = { "HPF  DENOISE", "EXPANDER  LEVELER", "COMP  EQ  DE-ESS", "OPTO  LIMITER" };
        // Lines are 14 units apart, starting 26 below the box top: y 156, 170, 184 and 198.
        for (int i = 0; i < 4; ++i)
            drawText (g, lines[i], { legend.getX() + 10.0f, legend.getY() + 26.0f + (float) i * 14.0f, 132.0f, 9.0f },
                      7.0f, false, 0.12f, Colour (0xff8c7f69), Justification::centredLeft);
    }

    //==============================================================================
    void drawKnobWell (Graphics& g, Rectangle<float> knob)
    {
        const auto c = knob.getCentre();
        // A soft shadow of radius 24, shifted 1 down, under the 20-radius well.
        radialShade (g, c.translated (0.0f, 1.0f), 24.0f, Colours::black.withAlpha (0.6f), Colours::transparentBlack);
        g.setGradientFill (ColourGradient (Colour (0xff0e0c0a), c.x, c.y - 20.0f, Colour (0xff1e1a16), c.x, c.y + 20.0f, false));
        g.fillEllipse (c.x - 20.0f, c.y - 20.0f, 40.0f, 40.0f);
        g.setGradientFill (ColourGradient (Colour (0xaa000000), c.x, c.y - 20.0f, Colour (0x30ffe6c0), c.x, c.y + 20.0f, false));
        g.drawEllipse (c.x - 20.0f, c.y - 20.0f, 40.0f, 40.0f, 0.9f);
        // The scale starts at 21.5, just outside the well's 20 radius; 5 majors with 2 per major
        // gives 8 steps of 33.75°.
        drawScale (g, c, 21.5f, 2.5f, 4.0f, 5, 2, pal::silk);
        drawDetentMark (g, c, 27.0f);
    }

    void drawMeterWell (Graphics& g, Rectangle<float> glass, Rectangle<float> meter, Rectangle<float> grBar)
    {
        g.setColour (Colour (0xff070605));
        // The glass gets a dark backing 1 unit larger than itself, then a faint outline 1.5 larger
        // and 0.5 lower.
        g.fillRoundedRectangle (glass.expanded (1.0f), 2.0f);
        g.setColour (Colour (0x22ffe6c0));
        g.drawRoundedRectangle (glass.expanded (1.5f).translated (0.0f, 0.5f), 2.5f, 0.6f);

        // Dark LED ladder: the lit fill is drawn over these same cells.
        const float cell = meter.getHeight() / 20.0f;
        // Cell i covers 3 dB from -3i: i 0 and 1 (0, -3) take the first tint, i 2 to 5 (-6 to -15)
        // the second, and i 6 to 19 the third.
        for (int i = 0; i < 20; ++i)
        {
            const float topDb = -3.0f * (float) i;
            const Colour tint = topDb > -6.0f ? Colour (0xff2a0d09) : topDb > -18.0f ? Colour (0xff2a1c08) : Colour (0xff0f1f10);
            g.setColour (tint);
            // Each cell is inset half a unit on every side, so neighbouring cells are parted by a
            // 1-unit gap.
            g.fillRect (meter.getX() + 0.5f, meter.getY() + (float) i * cell + 0.5f, meter.getWidth() - 1.0f, cell - 1.0f);
        }
        g.setColour (Colour (0xff0c0b0a));
        g.fillRect (grBar);
    }

    void drawDbScale (Graphics& g, float tickX, bool numbersLeft)
    {
        for (int db : { 0, 6, 12, 18, 24, 30, 40, 50, 60 })
        {
            // Labels are unsigned but placed by the negative value: "6" sits at meterY (-6).
            const float y = layout::meterY ((float) -db);
            // The 6 and 18 ticks get their own colours; every other tick uses silk.
            const Colour tick = db == 6 ? Colour (0xffd0604a) : db == 18 ? Colour (0xffc8913e) : pal::silk;
            g.setColour (tick);
            g.fillRect (tickX, y - 0.45f, 4.0f, 0.9f);
            // Numbers on the left end 2 units before the tick; numbers on the right start 2 units
            // after the 4-wide tick ends.
            auto box = numbersLeft ? Rectangle<float> (tickX - 19.0f, y - 3.5f, 17.0f, 7.0f)
                                   : Rectangle<float> (tickX + 6.0f, y - 3.5f, 17.0f, 7.0f);
            drawText (g, String (db), box, 6.2f, false, 0.0f, pal::silk,
                      numbersLeft ? Justification::centredRight : Justification::centredLeft);
        }
    }

    void drawReadoutWindow (Graphics& g, Rectangle<float> r)
    {
        drawRecess (g, r.expanded (1.5f), 3.0f, 1.0f);
        g.setGradientFill (ColourGradient (Colour (0xff0b0907), 0.0f, r.getY(), Colour (0xff16110c), 0.0f, r.getBottom(), false));
        g.fillRoundedRectangle (r, 2.0f);
        g.setColour (Colour (0x0cffb347));
        g.fillRoundedRectangle (r.reduced (2.0f, 3.0f), 2.0f);
        g.setColour (Colour (0x0affffff));
        // A faint highlight over the top 42 % of the window, shifted 1 down and inset 1 unit at
        // each side.
        g.fillRect (r.reduced (1.0f, 0.0f).withHeight (r.getHeight() * 0.42f).translated (0.0f, 1.0f));
    }

    void drawIoColumn (Graphics& g, bool input)
    {
        // Each layout item has an in and an out version; the output column mirrors the input, with
        // its side-dependent text placed on the opposite side.
        const auto knob = input ? layout::inKnob : layout::outKnob;
        const auto lamp = input ? layout::inClipLamp : layout::outClipLamp;
        const auto kc = knob.getCentre();

        caption (g, input ? "INPUT" : "OUTPUT", { kc.x - 40.0f, 80.0f, 80.0f, 9.0f }, Justification::centred, pal::silk, 8.0f);
        drawKnobWell (g, knob);
        drawText (g, "-24", { kc.x - 38.0f, 150.0f, 16.0f, 7.0f }, 6.2f, false, 0.0f, pal::silkDim, Justification::centredRight);
        drawText (g, "+24", { kc.x + 22.0f, 150.0f, 16.0f, 7.0f }, 6.2f, false, 0.0f, pal::silkDim, Justification::centredLeft);

        drawLampSocket (g, lamp.getCentre(), 7.0f);
        // CLIP sits 5 units right of the input lamp and 5 units left of the output lamp.
        caption (g, "CLIP", input ? Rectangle<float> (lamp.getRight() + 5.0f, lamp.getY() + 1.5f, 30.0f, 8.0f)
                                  : Rectangle<float> (lamp.getX() - 35.0f, lamp.getY() + 1.5f, 30.0f, 8.0f),
                 input ? Justification::centredLeft : Justification::centredRight, pal::silkDim, 6.5f);

        drawMeterWell (g, input ? layout::inGlass : layout::outGlass, input ? layout::inMeter : layout::outMeter,
                       input ? layout::inGrBar : layout::outGrBar);
        // Input ticks end 2 units before the glass, with numbers further left; output ticks start
        // 2 units after the glass, with numbers to their right.
        if (input)
            drawDbScale (g, layout::inGlass.getX() - 6.0f, true);
        else
            drawDbScale (g, layout::outGlass.getRight() + 2.0f, false);

        const auto glass = input ? layout::inGlass : layout::outGlass;
        drawText (g, "dB", { input ? glass.getX() - 25.0f : glass.getRight() + 8.0f, 167.0f, 17.0f, 7.0f }, 6.2f, false, 0.0f,
                  pal::silkDim, input ? Justification::centredRight : Justification::centredLeft);
        drawText (g, "GR", { input ? layout::inGrBar.getX() - 6.0f : layout::outGrBar.getX() - 6.0f, 258.5f, 15.0f, 6.0f },
                  5.5f, false, 0.0f, pal::silkDim, Justification::centred);

        drawReadoutWindow (g, input ? layout::inReadout : layout::outReadout);
    }

    void drawRow (Graphics& g, const layout::Row& row, const String& title)
    {
        // Needs row.count of at least 1; the tray spans the first to the last segment grown by 2
        // units, and the title sits 12 units above it.
        auto first = row.segment (0), last = row.segment (row.count - 1);
        auto tray = first.getUnion (last).expanded (2.0f, 2.0f);
        caption (g, title, { tray.getX() + 2.0f, tray.getY() - 12.0f, 200.0f, 9.0f });
        drawRecess (g, tray, 4.0f, 1.0f);
        for (int i = 0; i < row.count; ++i)
            drawUnlitButton (g, row.segment (i));
    }

    void drawAdvancedBody (Graphics& g, bool withOutput)
    {
        // The input column is always drawn; the output column only when withOutput is set.
        drawIoColumn (g, true);
        if (withOutput)
            drawIoColumn (g, false);

        drawRow (g, layout::toneRow, "TONE");
        drawRow (g, layout::nrRow, "NOISE REDUCTION");
        drawRow (g, layout::nrModeRow, "NR MODE");
        drawRow (g, layout::proxRow, "PROXIMITY");
        drawRow (g, layout::optoRow, "OPTO");

        // Thin rules that tie the centre section together.
        groove (g, 184.0f, 527.0f, 74.0f);
        // The caption box matches the groove's span, 184 to 527, and ends 3 units above it.
        caption (g, "VOICE PROCESSING", { 184.0f, 62.0f, 343.0f, 9.0f }, Justification::centred, pal::silkDim, 7.0f);
    }
}

Image makeBackground (Page page)
{
    // The instant and advanced-solo backgrounds are stored without alpha and the other two keep an
    // alpha channel, matching the rgb flags in the resource table.
    const bool rgb = page == Page::instant || page == Page::advancedSolo;
    Image img = rgb ? newRgb (1420, 702) : newArgb (1420, 702);
    const auto scale = AffineTransform::scale (bgScale);
    {
        // A scoped context, so the faceplate is finished before addGrain works on the image pixels
        // directly.
        Graphics g (img);
        g.addTransform (scale);
        drawFaceplate (g);
    }

    // Brushing only on the bare metal, never in the footer band.
    const auto band = footerBand.transformedBy (scale).expanded (2.0f);
    // In pixels the band (18, 306, 674, 26) × 2 becomes (36, 612, 1348, 52), grown by 2 to (34,
    // 610, 1352, 56); the predicate skips those pixels, and the page's enum value is added to the
    // third argument so each page passes a different one.
    addGrain (img, 2.4f, 0x51a7u + (uint32) page, [band] (int x, int y) { return ! band.contains ((float) x, (float) y); });

    // A new context after the grain, so the frame, header, footer and body are drawn over the
    // brushed metal and are not grained themselves.
    Graphics g (img);
    g.addTransform (scale);
    drawFrame (g);
    drawHeader (g, page);
    drawFooter (g);
    // Simple and instant share the simple body; every other page gets the advanced body, with the
    // output column only on Page::advanced.
    if (page == Page::simple || page == Page::instant)
        drawSimpleBody (g);
    else
        drawAdvancedBody (g, page == Page::advanced);
    return img;
}
} // namespace art
