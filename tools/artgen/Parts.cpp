// The editor's separate parts: knob filmstrips, glow, lit segment faces, the
// MODE paddle, meter pieces, marker lines, glass and lamps. Each is drawn in
// window units and stored at four times its drawn size (the amount knob and its
// glow at about 2.3 and 2.3 times).
#include "ArtKit.h"

#include <cmath>

namespace art
{
using namespace juce;

namespace
{
    constexpr float pi = MathConstants<float>::pi;

    // Draws `frames` square frames of `unit` window units each, stacked from the top.
    template <typename DrawFrame>
    Image filmstrip (int side, int frames, float unit, DrawFrame&& drawFrame)
    {
        Image img = newArgb (side, side * frames);
        Graphics g (img);
        for (int i = 0; i < frames; ++i)
        {
            Graphics::ScopedSaveState state (g);
            g.reduceClipRegion (0, i * side, side, side);
            g.addTransform (AffineTransform::scale ((float) side / unit).translated (0.0f, (float) (i * side)));
            drawFrame (g, i);
        }
        return img;
    }

    template <typename Draw>
    Image drawn (int w, int h, float sx, float sy, Draw&& draw)
    {
        Image img = newArgb (w, h);
        Graphics g (img);
        g.addTransform (AffineTransform::scale (sx, sy));
        draw (g);
        return img;
    }

    // Per-pixel radial image: colour and alpha as functions of the distance from
    // the centre, in units of the image's half side.
    template <typename AlphaOf>
    Image radial (int side, Colour colour, AlphaOf&& alphaOf)
    {
        Image img = newArgb (side, side);
        Image::BitmapData data (img, Image::BitmapData::writeOnly);
        const float half = (float) side * 0.5f;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
            {
                const float d = std::hypot ((float) x + 0.5f - half, (float) y + 0.5f - half) / half;
                data.setPixelColour (x, y, colour.withAlpha (jlimit (0.0f, 1.0f, alphaOf (d))));
            }
        return img;
    }

    float smoothstep (float e0, float e1, float x)
    {
        const float t = jlimit (0.0f, 1.0f, (x - e0) / (e1 - e0));
        return t * t * (3.0f - 2.0f * t);
    }

    //==============================================================================
    Image gainKnobStrip()
    {
        return filmstrip (144, 41, 36.0f, [] (Graphics& g, int i)
        {
            drawGainKnob (g, { 0.0f, 0.0f, 36.0f, 36.0f }, (-135.0f + 270.0f * (float) i / 40.0f) * pi / 180.0f);
        });
    }

    // The amount scale bends at its centre: frames 0..22 turn through the left
    // half of the travel, frames 22..41 through the right half.
    float amountAngleDegrees (int frame)
    {
        return frame <= 22 ? -135.0f + 135.0f * (float) frame / 22.0f
                           : 135.0f * (float) (frame - 22) / 19.0f;
    }

    Image amountStrip()
    {
        return filmstrip (284, 42, 124.0f, [] (Graphics& g, int i)
        {
            const float deg = amountAngleDegrees (i);
            // Dots light up to the pointer; none at the very bottom of the travel.
            const int lit = i == 0 ? 0 : 1 + (int) std::floor ((deg + 135.0f) / 270.0f * (float) (amountDots - 1) + 1.0e-3f);
            drawAmountKnob (g, { 0.0f, 0.0f, 124.0f, 124.0f }, deg * pi / 180.0f, lit);
        });
    }

    Image amountGlow()
    {
        // White, with alpha forming a ring that peaks just outside the knob's
        // edge and fades out before the image border.
        const float knobEdge = 62.0f / (layout::haloSide * 0.5f);
        return radial (524, Colours::white, [knobEdge] (float d)
        {
            const float inner = 0.3f + 0.4f * smoothstep (0.0f, knobEdge, d);
            const float outer = 0.7f * std::exp (-std::pow ((d - knobEdge) / 0.09f, 2.0f))
                              + 0.25f * std::exp (-std::pow ((d - knobEdge) / 0.3f, 2.0f));
            const float a = d < knobEdge ? inner : outer / 0.95f * 0.7f;
            return a * (1.0f - smoothstep (0.9f, 0.995f, d));
        });
    }

    Image litFace (float w, float h, float warmth)
    {
        return drawn ((int) (w * 4), (int) (h * 4), 4.0f, 4.0f, [=] (Graphics& g)
        {
            drawLitFace (g, { 0.0f, 0.0f, w, h }, warmth);
        });
    }

    // The MODE paddle is drawn into a 98 x 23 rectangle from a 196 x 92 image,
    // so it is designed in that rectangle and stored squeezed 2:4.
    Image modePaddle (bool on)
    {
        return drawn (196, 92, 2.0f, 4.0f, [on] (Graphics& g)
        {
            const Rectangle<float> r (0.0f, 0.0f, 98.0f, 23.0f);
            auto body = r.reduced (1.0f);
            Path shape;
            shape.addRoundedRectangle (body, 5.0f);

            g.setGradientFill (ColourGradient (on ? Colour (0xff4a423b) : Colour (0xff2e2925), 0.0f, body.getY(),
                                               on ? Colour (0xff26211d) : Colour (0xff191614), 0.0f, body.getBottom(), false));
            g.fillPath (shape);

            Graphics::ScopedSaveState state (g);
            g.reduceClipRegion (shape);
            // A shallow concave centre where the legend sits.
            g.setGradientFill (ColourGradient (Colour (0x28000000), 0.0f, body.getY() + 4.0f, Colour (0x00000000), 0.0f, body.getBottom() - 3.0f, false));
            g.fillRoundedRectangle (body.reduced (16.0f, 3.0f), 4.0f);
            // Grip ridges at both ends.
            for (int side = 0; side < 2; ++side)
                for (int k = 0; k < 3; ++k)
                {
                    const float x = side == 0 ? 6.0f + (float) k * 3.0f : body.getRight() - 7.5f - (float) k * 3.0f;
                    g.setColour (Colour (0x50000000));
                    g.fillRoundedRectangle (x, 6.0f, 1.2f, 11.0f, 0.6f);
                    g.setColour (Colour (0x22ffe8c8));
                    g.fillRoundedRectangle (x + 1.2f, 6.0f, 0.8f, 11.0f, 0.4f);
                }
            g.setColour (Colour (0x30fff0dc));
            g.drawLine (body.getX() + 5.0f, body.getY() + 0.9f, body.getRight() - 5.0f, body.getY() + 0.9f, 0.8f);
            g.setColour (Colour (0xff0b0908));
            g.strokePath (shape, PathStrokeType (1.0f));
        });
    }

    //==============================================================================
    // The meter ladder: 20 cells of 3 dB; red above -6 dB, amber above -18 dB.
    Colour ladderColour (int cell)
    {
        return cell < 2 ? Colour (0xffff4a36) : cell < 6 ? Colour (0xffffb13b) : Colour (0xff6fdc78);
    }

    Image meterFill (float w)
    {
        return drawn ((int) (w * 4), 312, 4.0f, 4.0f, [w] (Graphics& g)
        {
            const float cell = 78.0f / 20.0f;
            for (int i = 0; i < 20; ++i)
            {
                auto r = Rectangle<float> (0.5f, (float) i * cell + 0.5f, w - 1.0f, cell - 1.0f);
                const auto c = ladderColour (i);
                ColourGradient cg (c.darker (0.35f), r.getX(), 0.0f, c.darker (0.35f), r.getRight(), 0.0f, false);
                cg.addColour (0.5, c.brighter (0.15f));
                g.setGradientFill (cg);
                g.fillRect (r);
                g.setColour (Colour (0x30ffffff));
                g.fillRect (r.withHeight (0.8f));
            }
        });
    }

    Image meterPeak()
    {
        Image img = newArgb (48, 8);
        Graphics g (img);
        g.setGradientFill (ColourGradient (Colour (0xfffff6e4), 0.0f, 0.0f, Colour (0xffd9c8a8), 0.0f, 8.0f, false));
        g.fillAll();
        return img;
    }

    Image indicatorTrack()
    {
        Image img = newArgb (12, 312);
        Graphics g (img);
        ColourGradient cg (Colour (0xff050404), 0.0f, 0.0f, Colour (0xff050404), 12.0f, 0.0f, false);
        cg.addColour (0.5, Colour (0xff1a1714));
        g.setGradientFill (cg);
        g.fillAll();
        return img;
    }

    Image indicatorRed()
    {
        // Uniform from top to bottom: the editor reveals it from the top.
        Image img = newArgb (12, 312);
        Graphics g (img);
        ColourGradient cg (Colour (0xff7e170c), 0.0f, 0.0f, Colour (0xff7e170c), 12.0f, 0.0f, false);
        cg.addColour (0.45, Colour (0xfff0543a));
        g.setGradientFill (cg);
        g.fillAll();
        return img;
    }

    Image markerLine (Colour core)
    {
        return drawn (96, 8, 4.0f, 4.0f, [core] (Graphics& g)
        {
            g.setColour (core.darker (0.6f).withAlpha (0.7f));
            g.fillRoundedRectangle (0.0f, 0.0f, 24.0f, 2.0f, 1.0f);
            g.setColour (core);
            g.fillRoundedRectangle (0.25f, 0.25f, 23.5f, 1.5f, 0.75f);
            g.setColour (core.brighter (0.4f));
            g.fillRect (1.0f, 0.5f, 22.0f, 0.5f);
        });
    }

    // The output column draws the glass mirrored, so make it exactly symmetric:
    // each pixel becomes the mean of itself and its mirror image.
    Image symmetrised (Image img)
    {
        Image::BitmapData data (img, Image::BitmapData::readWrite);
        const int w = img.getWidth();
        for (int y = 0; y < img.getHeight(); ++y)
            for (int x = 0; x < w / 2; ++x)
            {
                auto* a = reinterpret_cast<PixelARGB*> (data.getPixelPointer (x, y));
                auto* b = reinterpret_cast<PixelARGB*> (data.getPixelPointer (w - 1 - x, y));
                auto mean = [] (uint8 p, uint8 q) { return (uint8) ((p + q + 1) / 2); };
                PixelARGB m;
                m.setARGB (mean (a->getAlpha(), b->getAlpha()), mean (a->getRed(), b->getRed()),
                           mean (a->getGreen(), b->getGreen()), mean (a->getBlue(), b->getBlue()));
                *a = m;
                *b = m;
            }
        return img;
    }

    Image meterGlass()
    {
        return symmetrised (drawn (88, 320, 4.0f, 4.0f, [] (Graphics& g)
        {
            const Rectangle<float> r (0.0f, 0.0f, 22.0f, 80.0f);
            // Nearly clear pane: a faint sheen at the top and a touch at the bottom.
            ColourGradient sheen (Colour (0x1cffffff), 0.0f, 0.0f, Colour (0x06ffffff), 0.0f, 80.0f, false);
            sheen.addColour (0.35, Colour (0x00ffffff));
            g.setGradientFill (sheen);
            g.fillRoundedRectangle (r.reduced (0.5f), 1.5f);
            // Symmetric side highlights, so the output column can mirror it.
            for (float x : { 2.2f, 22.0f - 2.2f - 0.8f })
            {
                g.setGradientFill (ColourGradient (Colour (0x14ffffff), 0.0f, 2.0f, Colour (0x00ffffff), 0.0f, 60.0f, false));
                g.fillRect (x, 1.5f, 0.8f, 77.0f);
            }
            // Bevel: dark outer edge, lit inner edge.
            g.setColour (Colour (0xe0080706));
            g.drawRoundedRectangle (r.reduced (0.4f), 1.6f, 0.8f);
            g.setGradientFill (ColourGradient (Colour (0x50fff2dc), 0.0f, 0.0f, Colour (0x18fff2dc), 0.0f, 80.0f, false));
            g.drawRoundedRectangle (r.reduced (0.95f), 1.2f, 0.35f);
        }));
    }

    Image lamp (bool on)
    {
        return drawn (44, 44, 4.0f, 4.0f, [on] (Graphics& g) { drawLamp (g, { 0.0f, 0.0f, 11.0f, 11.0f }, on); });
    }

    Image lampGlow()
    {
        return radial (124, pal::lampRed, [] (float d)
        {
            return 0.75f * std::pow (1.0f - smoothstep (0.0f, 1.0f, d), 1.6f);
        });
    }
}

std::vector<Resource> editorParts()
{
    return {
        { "knob36-filmstrip-41.png", 144, 5904, false, gainKnobStrip },
        { "amount142-filmstrip-42.png", 284, 11928, false, amountStrip },
        { "amount-extreme-glow-262.png", 524, 524, false, amountGlow },
        { "paddle-tone-114x28.png", 456, 112, false, [] { return litFace (114.0f, 28.0f, 0.0f); } },
        { "paddle-nr-47x27.png", 188, 108, false, [] { return litFace (47.0f, 27.0f, 0.1f); } },
        { "paddle-nrmode-aggressive-62x27.png", 248, 108, false, [] { return litFace (62.0f, 27.0f, 0.6f); } },
        { "paddle-nrmode-smart-62x27.png", 248, 108, false, [] { return litFace (62.0f, 27.0f, 0.2f); } },
        { "paddle-prox-54x28.png", 216, 112, false, [] { return litFace (54.0f, 28.0f, 0.3f); } },
        { "paddle-opto-54x27.png", 216, 108, false, [] { return litFace (54.0f, 27.0f, 0.4f); } },
        { "paddle-mode-simple-84x24.png", 336, 96, false, [] { return litFace (84.0f, 24.0f, 0.0f); } },
        { "paddle-mode-advanced-84x24.png", 336, 96, false, [] { return litFace (84.0f, 24.0f, 0.15f); } },
        { "paddle-simplenr-on-49x23.png", 196, 92, false, [] { return modePaddle (true); } },
        { "paddle-simplenr-off-49x23.png", 196, 92, false, [] { return modePaddle (false); } },
        { "meter-fill-in-12x78.png", 48, 312, false, [] { return meterFill (12.0f); } },
        { "meter-fill-out-11x78.png", 44, 312, false, [] { return meterFill (11.0f); } },
        { "meter-peak-12x2.png", 48, 8, false, meterPeak },
        { "indicator-track-3x78.png", 12, 312, false, indicatorTrack },
        { "indicator-red-3x78.png", 12, 312, false, indicatorRed },
        // Amber of hue about 0.095; the editor turns it to orange for the AGC line.
        { "exp-line-on-24x2.png", 96, 8, false, [] { return markerLine (Colour (0xffffa52d)); } },
        { "exp-line-off-24x2.png", 96, 8, false, [] { return markerLine (Colour (0xff8c8c8c)); } },
        { "meter-glass-22x80.png", 88, 320, false, meterGlass },
        { "lamp-off-11.png", 44, 44, false, [] { return lamp (false); } },
        { "lamp-on-11.png", 44, 44, false, [] { return lamp (true); } },
        { "lamp-glow-31.png", 124, 124, false, lampGlow },
    };
}
} // namespace art
