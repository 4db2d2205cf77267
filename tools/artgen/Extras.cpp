// The images that ship in the plug-in but that the current pages do not draw:
// two more page backgrounds and the "dyn-" parts, drawn at their stored size
// in the same style as everything else.
#include "ArtKit.h"

#include <cmath>

namespace art
{
using namespace juce;

namespace
{
    constexpr float pi = MathConstants<float>::pi;

    // Makes an ARGB image of w × h pixels and hands the callback a context scaled by scale, so it
    // draws in logical units: 128 × 68 pixels at 2 gives a 64 × 34 area.
    template <typename Draw>
    Image drawn (int w, int h, float scale, Draw&& draw)
    {
        Image img = newArgb (w, h);
        Graphics g (img);
        g.addTransform (AffineTransform::scale (scale));
        draw (g);
        return img;
    }

    Image dynBackground()
    {
        // Stored without alpha at 1448 × 1086, twice the 724 × 543 layout.
        Image img = newRgb (1448, 1086);
        {
            // The plate gradient is drawn in pixels before any transform, and this scope ends the
            // context before addGrain works on the pixels.
            Graphics g (img);
            g.setGradientFill (ColourGradient (pal::panelTop, 0.0f, 0.0f, pal::panelBottom, 0.0f, 1086.0f, false));
            g.fillAll();
        }
        // The predicate accepts every pixel, so the whole plate is grained, unlike the page
        // backgrounds, which leave their footer band out.
        addGrain (img, 2.4f, 0xd1b6u, [] (int, int) { return true; });

        Graphics g (img);
        g.addTransform (AffineTransform::scale (2.0f));   // laid out on a 724 x 543 grid
        g.setColour (Colour (0xff050403));
        g.drawRect (0.0f, 0.0f, 724.0f, 543.0f, 1.5f);
        g.setColour (pal::groove);
        // The same dark line with a lighter line under it that groove draws in the page
        // backgrounds, here from x 6 to 718.
        g.fillRect (6.0f, 58.0f, 712.0f, 1.0f);
        g.setColour (Colour (0x16ffe8c8));
        g.fillRect (6.0f, 59.0f, 712.0f, 0.7f);
        drawText (g, "DORVALIN", { 26.0f, 14.0f, 220.0f, 26.0f }, 23.0f, true, 0.16f, pal::brand, Justification::centredLeft);
        drawText (g, "DYNAMICS", { 27.5f, 39.0f, 220.0f, 9.0f }, 7.0f, false, 0.42f, pal::silk, Justification::centredLeft);
        g.setColour (pal::amber.withAlpha (0.85f));
        // The bar is fixed at x 173 rather than measured from the subtitle's width.
        g.fillRoundedRectangle (173.0f, 42.0f, 14.0f, 2.2f, 1.1f);

        const char* sections[] = { "EXPANDER", "LEVELER", "COMPRESSOR", "LIMITER" };
        for (int i = 0; i < 4; ++i)
        {
            // Four 160-wide columns, 172 apart, at x 24, 196, 368 and 540; the last ends at 700,
            // leaving the same 24-unit margin to 724.
            auto col = Rectangle<float> (24.0f + (float) i * 172.0f, 76.0f, 160.0f, 400.0f);
            g.setColour (Colour (0x40000000));
            g.drawRoundedRectangle (col, 6.0f, 1.2f);
            g.setColour (Colour (0x14ffe6c0));
            g.drawRoundedRectangle (col.translated (0.0f, 0.8f), 6.0f, 0.6f);
            drawText (g, sections[i], { col.getX() + 10.0f, col.getY() + 8.0f, 140.0f, 9.0f }, 7.5f, true, 0.28f,
                      pal::silk, Justification::centredLeft);
            // A 12 × 250 slot centred in the column, from y 116 to 366.
            drawRecess (g, { col.getCentreX() - 6.0f, col.getY() + 40.0f, 12.0f, 250.0f }, 4.0f, 1.0f);
            for (int t = 0; t <= 10; ++t)
            {
                // Eleven ticks from y 120 to 362, 24.2 apart, each 4 units inside an end of the
                // slot; t 0, 5 and 10 are longer and brighter.
                const float y = col.getY() + 44.0f + (float) t * 24.2f;
                g.setColour (pal::silk.withAlpha (t % 5 == 0 ? 0.9f : 0.5f));
                g.fillRect (col.getCentreX() + 12.0f, y, t % 5 == 0 ? 8.0f : 5.0f, 0.9f);
            }
            // The lamp socket sits 60 units above the column's bottom, at y 416.
            drawLampSocket (g, { col.getCentreX(), col.getBottom() - 60.0f }, 7.0f);
        }
        for (auto p : { Point<float> (11.0f, 11.0f), Point<float> (713.0f, 11.0f),
                        Point<float> (11.0f, 532.0f), Point<float> (713.0f, 532.0f) })
            drawScrew (g, p, 3.6f, 0.35f + 0.01f * p.x);
        return img;
    }

    Image presetButton (bool up)
    {
        // 64 × 34 logical units at 2×; the chevron spans x 25 to 39, centred on 32, half the
        // width.
        return drawn (128, 68, 2.0f, [up] (Graphics& g)
        {
            drawUnlitButton (g, { 0.0f, 0.0f, 64.0f, 34.0f });
            Path chevron;
            // The middle point uses y1: for up it is 14, above ends at 20, so the chevron points
            // upward; down swaps the two values.
            const float y0 = up ? 20.0f : 14.0f, y1 = up ? 14.0f : 20.0f;
            chevron.startNewSubPath (25.0f, y0);
            chevron.lineTo (32.0f, y1);
            chevron.lineTo (39.0f, y0);
            g.setColour (pal::silk);
            g.strokePath (chevron, PathStrokeType (2.0f, PathStrokeType::curved, PathStrokeType::rounded));
        });
    }

    Image rocker (bool on)
    {
        return drawn (256, 120, 2.0f, [on] (Graphics& g)
        {
            // The recess is inset 3 and the body 8, giving a 112 × 44 body split into two 56-wide
            // halves.
            const Rectangle<float> r (0.0f, 0.0f, 128.0f, 60.0f);
            drawRecess (g, r.reduced (3.0f), 7.0f, 1.0f);
            auto body = r.reduced (8.0f);
            auto left = body.withWidth (body.getWidth() * 0.5f), right = left.withX (left.getRight());
            // When on, the right half (I) is pressed and the left (O) raised; when off, the
            // reverse, and the two halves' gradients run in opposite directions.
            auto pressed = on ? right : left, raised = on ? left : right;
            g.setGradientFill (ColourGradient (Colour (0xff3d3631), 0.0f, body.getY(), Colour (0xff211d1a), 0.0f, body.getBottom(), false));
            g.fillRoundedRectangle (raised, 5.0f);
            g.setGradientFill (ColourGradient (Colour (0xff1a1714), 0.0f, body.getY(), Colour (0xff27221e), 0.0f, body.getBottom(), false));
            g.fillRoundedRectangle (pressed, 5.0f);
            g.setColour (Colour (0xff0a0807));
            g.drawRoundedRectangle (body, 5.0f, 1.0f);
            g.drawLine (left.getRight(), body.getY(), left.getRight(), body.getBottom(), 1.0f);
            drawText (g, "O", left, 12.0f, true, 0.0f, on ? pal::silkDim : pal::silk, Justification::centred);
            drawText (g, "I", right, 12.0f, true, 0.0f, on ? pal::amber : pal::silkDim, Justification::centred);
        });
    }

    Image faderCap (float h, int pointer)   // pointer: 0 none, 1 down, -1 up
    {
        // The drawing area is 48 × h units; for h 52 the image is 104 pixels high and the cap is
        // 20 units high, from y 3 to 23.
        return drawn (96, (int) (h * 2.0f), 2.0f, [h, pointer] (Graphics& g)
        {
            auto cap = Rectangle<float> (4.0f, 3.0f, 40.0f, h * 0.5f - 6.0f);
            radialShade (g, cap.getCentre().translated (0.0f, 2.0f), 26.0f, Colours::black.withAlpha (0.5f), Colours::transparentBlack);
            g.setGradientFill (ColourGradient (Colour (0xff4d4640), 0.0f, cap.getY(), Colour (0xff1f1b18), 0.0f, cap.getBottom(), false));
            g.fillRoundedRectangle (cap, 3.0f);
            for (int k = -2; k <= 2; ++k)
            {
                const float y = cap.getCentreY() + (float) k * 3.0f;
                g.setColour (Colour (0x40000000));
                g.fillRect (cap.getX() + 5.0f, y, cap.getWidth() - 10.0f, 1.0f);
                g.setColour (Colour (0x18ffe8c8));
                g.fillRect (cap.getX() + 5.0f, y + 1.0f, cap.getWidth() - 10.0f, 0.6f);
            }
            // An amber line across the cap's centre, inset 2 units at each side.
            g.setColour (pal::amber);
            g.fillRect (cap.getX() + 2.0f, cap.getCentreY() - 0.6f, cap.getWidth() - 4.0f, 1.2f);
            if (pointer != 0)
            {
                Path tri;
                // pointer 1 puts the tip 0.5 below the cap with its base 5 inside; -1 mirrors it
                // to the top.
                const float tipY = pointer > 0 ? cap.getBottom() + 0.5f : cap.getY() - 0.5f;
                const float baseY = pointer > 0 ? cap.getBottom() - 5.0f : cap.getY() + 5.0f;
                tri.addTriangle (cap.getCentreX() - 4.0f, baseY, cap.getCentreX() + 4.0f, baseY, cap.getCentreX(), tipY);
                g.setColour (pal::amber.withAlpha (0.8f));
                g.fillPath (tri);
            }
            // The outline comes last, so it lies over the grips, the centre line and the pointer.
            g.setColour (Colour (0xff0a0807));
            g.drawRoundedRectangle (cap, 3.0f, 0.8f);
        });
    }

    Image segment (const String& text, bool on)
    {
        return drawn (128, 40, 2.0f, [text, on] (Graphics& g)
        {
            // 64 × 20 logical units at 2×; on draws a lit face and off an unlit button, then the
            // label is drawn in a colour chosen by the same flag.
            const Rectangle<float> r (0.0f, 0.0f, 64.0f, 20.0f);
            if (on)
                drawLitFace (g, r, 0.0f);
            else
                drawUnlitButton (g, r);
            drawText (g, text, r, 8.0f, on, 0.08f, on ? Colour (0xffffc76a) : Colour (0xff7a6d5a), Justification::centred, ! on);
        });
    }

    Image led (const String& text, bool on, float hueTo)
    {
        // Only text and on are captured; hueTo acts on the finished image through recolour.
        auto img = drawn (96, 96, 2.0f, [text, on] (Graphics& g)
        {
            // The 22-unit lamp area is centred at (24, 17), and 24 is half of the 48-unit width.
            const auto lampArea = Rectangle<float> (13.0f, 6.0f, 22.0f, 22.0f);
            drawLampSocket (g, lampArea.getCentre(), 13.0f);
            if (on)
                radialShade (g, lampArea.getCentre(), 20.0f, pal::lampRed.withAlpha (0.45f), pal::lampRed.withAlpha (0.0f));
            drawLamp (g, lampArea, on);
            drawText (g, text, { 0.0f, 34.0f, 48.0f, 10.0f }, 8.0f, true, 0.2f, pal::silk, Justification::centred);
        });
        // Every label's lamp is drawn the same way; any difference between the OVR and LIM images
        // comes from the hueTo passed here.
        return recolour (img, 0.02f, hueTo, 0.0f);
    }

    Image singleKnob (int side, float angleDeg)
    {
        // The scale is side / 36 so the 36-unit knob fills the image: about 7.11 for 256 and 3.56
        // for 128.
        return drawn (side, side, (float) side / 36.0f, [angleDeg] (Graphics& g)
        {
            // Degrees are converted to radians: -60 becomes -π/3.
            drawGainKnob (g, { 0.0f, 0.0f, 36.0f, 36.0f }, angleDeg * pi / 180.0f);
        });
    }
}

std::vector<Resource> extraImages()
{
    // Each entry gives a file, its pixel size, whether it is stored without alpha, and a builder
    // that draws only when called; the writer checks these sizes against both the table and the
    // drawn image, e.g. faderCap (52) must return 96 × 104 and faderCap (28) 96 × 56.
    return {
        { "bg-instant-710x351.png", 1420, 702, true, [] { return makeBackground (Page::instant); } },
        { "bg-advanced-solo-710x351.png", 1420, 702, true, [] { return makeBackground (Page::advancedSolo); } },
        { "dyn-bg-1448x1086.png", 1448, 1086, true, dynBackground },
        { "dyn-knob-gain-256.png", 256, 256, false, [] { return singleKnob (256, 0.0f); } },
        { "dyn-knob-opto-128.png", 128, 128, false, [] { return singleKnob (128, -60.0f); } },
        { "dyn-preset-up-128x68.png", 128, 68, false, [] { return presetButton (true); } },
        { "dyn-preset-down-128x68.png", 128, 68, false, [] { return presetButton (false); } },
        { "dyn-rocker-off-256x120.png", 256, 120, false, [] { return rocker (false); } },
        { "dyn-rocker-on-256x120.png", 256, 120, false, [] { return rocker (true); } },
        { "dyn-fader-exp-96x104.png", 96, 104, false, [] { return faderCap (52.0f, 0); } },
        { "dyn-fader-agc-upper-96x56.png", 96, 56, false, [] { return faderCap (28.0f, 1); } },
        { "dyn-fader-agc-lower-96x56.png", 96, 56, false, [] { return faderCap (28.0f, -1); } },
        { "dyn-seg-level-on-128x40.png", 128, 40, false, [] { return segment ("LEVEL", true); } },
        { "dyn-seg-level-off-128x40.png", 128, 40, false, [] { return segment ("LEVEL", false); } },
        { "dyn-seg-exp-on-128x40.png", 128, 40, false, [] { return segment ("EXP", true); } },
        { "dyn-seg-exp-off-128x40.png", 128, 40, false, [] { return segment ("EXP", false); } },
        { "dyn-seg-agc-on-128x40.png", 128, 40, false, [] { return segment ("AGC", true); } },
        { "dyn-seg-agc-off-128x40.png", 128, 40, false, [] { return segment ("AGC", false); } },
        { "dyn-seg-gr-on-128x40.png", 128, 40, false, [] { return segment ("GR", true); } },
        { "dyn-seg-gr-off-128x40.png", 128, 40, false, [] { return segment ("GR", false); } },
        { "dyn-led-ovr-on-96.png", 96, 96, false, [] { return led ("OVR", true, 0.02f); } },
        { "dyn-led-ovr-off-96.png", 96, 96, false, [] { return led ("OVR", false, 0.02f); } },
        { "dyn-led-lim-on-96.png", 96, 96, false, [] { return led ("LIM", true, 0.1f); } },
        { "dyn-led-lim-off-96.png", 96, 96, false, [] { return led ("LIM", false, 0.1f); } },
    };
}
} // namespace art
