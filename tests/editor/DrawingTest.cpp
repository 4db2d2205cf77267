/*
 * Tests the editor's low-level drawing helpers one at a time: image strips, meters, the reduction
 * indicator, lamps, segment faces, the version patch, labels and fonts. Each fixture draws onto a
 * transparent canvas the size of the editor through a Graphics bound to it. Test images are single
 * colours or two-tone, so a read pixel shows which part of the source art was drawn. canvas is
 * declared before g, so the Graphics is built on an image that already exists.
 */
#include "EditorFixture.h"

namespace
{
using editor_test::EditorTest;

juce::Image filled (int width, int height, juce::Colour colour)
{
    juce::Image image (juce::Image::ARGB, width, height, true);
    image.clear (image.getBounds(), colour);
    return image;
}

// Top half one colour, bottom half another: shows which part of an image was drawn.
juce::Image twoTone (int width, int height, juce::Colour top, juce::Colour bottom)
{
    auto image = filled (width, height, top);
    // The bottom part starts at height / 2 and takes height - height / 2 rows, so an odd height
    // gives the extra row to the bottom colour.
    image.clear ({ 0, height / 2, width, height - height / 2 }, bottom);
    return image;
}

class Drawing : public EditorTest
{
protected:
    juce::Image canvas { juce::Image::ARGB, DorvalinEditor::kWidth, DorvalinEditor::kHeight, true };
    juce::Graphics g { canvas };

    // Reads canvas pixels; a pixel with alpha 0 counts as not drawn.
    juce::Colour at (int x, int y) const { return canvas.getPixelAt (x, y); }
    bool isTransparent (int x, int y) const { return at (x, y).getAlpha() == 0; }
};

//==============================================================================
class StripDrawing : public Drawing
{
protected:
    // Frames are 8x8, drawn into a 16x16 area, so each source pixel covers 2x2 on the canvas.
    static constexpr int kSide = 8;

    // Frame i of the test strip has a red level of 6 x i.
    static juce::Image numberedStrip (int frames)
    {
        juce::Image strip (juce::Image::ARGB, kSide, kSide * frames, true);
        for (int i = 0; i < frames; ++i)
            strip.clear ({ 0, i * kSide, kSide, kSide }, juce::Colour ((juce::uint8) (6 * i), 0, 200, 1.0f));
        return strip;
    }

    const juce::Rectangle<float> area { 10.0f, 10.0f, 16.0f, 16.0f };

    // Clears the canvas and draws one frame. It reads the centre pixel (18, 18) and divides its
    // red level by 6 to recover the frame index.
    int drawnFrame (const juce::Image& strip, int frame)
    {
        canvas.clear (canvas.getBounds());
        editor.drawStrip (g, strip, area, frame);
        return juce::roundToInt (at (18, 18).getRed() / 6.0f);
    }
};

TEST_F (StripDrawing, FrameIndexIsLimitedToTheFramesTheStripHas)
{
    // With 41 frames, -3 is raised to frame 0 and 99 is lowered to frame 40, the last one.
    const auto strip = numberedStrip (41);
    EXPECT_EQ (drawnFrame (strip, -3), 0);
    EXPECT_EQ (drawnFrame (strip, 17), 17);
    EXPECT_EQ (drawnFrame (strip, 40), 40);
    EXPECT_EQ (drawnFrame (strip, 99), 40);
    EXPECT_EQ (drawnFrame (numberedStrip (42), 99), 41);
}

TEST_F (StripDrawing, HighFramesAreNudgedDownByHalfAPixelThenAPixel)
{
    const auto strip = numberedStrip (42);
    struct Case { int frame; int topRowAlphaMin, topRowAlphaMax, rowBelowAlphaMin, rowBelowAlphaMax; };
    // The area covers rows 10..25. Frame 31 fills row 10 and leaves row 26 clear. Frame 32 is
    // shifted half a pixel, so both rows are partly covered. From frame 33 on, and for 99 limited
    // to 41, the frame is one pixel lower, so row 10 is clear and row 26 is covered.
    const Case cases[] = {
        { 31, 250, 255, 0, 5 },
        { 32, 90, 170, 90, 170 },
        { 33, 0, 5, 250, 255 },
        { 99, 0, 5, 250, 255 },
    };

    for (const auto& c : cases)
    {
        drawnFrame (strip, c.frame);
        const int top = at (18, 10).getAlpha();
        const int below = at (18, 26).getAlpha();
        EXPECT_GE (top, c.topRowAlphaMin) << c.frame;
        EXPECT_LE (top, c.topRowAlphaMax) << c.frame;
        EXPECT_GE (below, c.rowBelowAlphaMin) << c.frame;
        EXPECT_LE (below, c.rowBelowAlphaMax) << c.frame;
    }
}

TEST_F (StripDrawing, NullStripDrawsNothing)
{
    editor.drawStrip (g, {}, area, 3);
    EXPECT_TRUE (isTransparent (18, 18));
}

//==============================================================================
class MeterDrawing : public Drawing
{
protected:
    void SetUp() override
    {
        // Blue 48x8 peak art, so rows covered by the peak line can be told from the red and lime
        // fill.
        editor.skin.meterPeak = filled (48, 8, juce::Colours::blue);
    }

    const juce::Rectangle<float> area { 20.0f, 20.0f, 12.0f, 78.0f };
    // Red on top and lime below; a lime pixel shows that the fill used the bottom of the art.
    const juce::Image fill = twoTone (48, 312, juce::Colours::red, juce::Colours::lime);

    // Rows of the meter's column that are covered, top to bottom.
    std::vector<int> coveredRows() const
    {
        // Column 26 lies inside the area, which covers x 20..31 and rows 20..97.
        std::vector<int> rows;
        for (int y = 0; y < canvas.getHeight(); ++y)
            if (! isTransparent (26, y))
                rows.push_back (y);
        return rows;
    }
};

TEST_F (MeterDrawing, FillGrowsFromTheBottomShowingTheBottomOfTheArt)
{
    editor.drawMeter (g, area, fill, -30.0f, -100.0f);

    // -30 dB is half of the 60 dB scale, so 39 of 78 rows, 59..97. They map to the lower half of
    // the 312-row art, which is all lime. Alpha near 191 means the fill is drawn at about three
    // quarters opacity.
    const auto rows = coveredRows();
    ASSERT_EQ (rows.size(), 39u);
    EXPECT_EQ (rows.front(), 59);
    EXPECT_EQ (rows.back(), 97);
    for (int y : rows)
    {
        EXPECT_EQ (at (26, y).getRed(), 0) << "only the art's bottom half is shown, row " << y;
        EXPECT_NEAR (at (26, y).getAlpha(), 191, 2) << y;
    }
}

TEST_F (MeterDrawing, LevelsOutsideTheScaleAreLimited)
{
    // -60 dB draws nothing, as does a NaN level with a NaN peak. +12 dB is limited to all 78 rows.
    editor.drawMeter (g, area, fill, -60.0f, -100.0f);
    EXPECT_TRUE (coveredRows().empty());

    editor.drawMeter (g, area, fill, std::numeric_limits<float>::quiet_NaN(),
                      std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE (coveredRows().empty());

    editor.drawMeter (g, area, fill, 12.0f, -100.0f);
    EXPECT_EQ (coveredRows().size(), 78u);
}

TEST_F (MeterDrawing, PeakLineIsTwoRowsWithItsTopAPixelAboveTheLevel)
{
    struct Case { float peakDb; int firstRow; };
    // At -30 dB the level edge is 39 rows up, at row 59, so the two-row line starts at 58. At 0 dB
    // it starts at 19, one row above the area. -59.4 dB still draws a line at 96.
    const Case cases[] = { { 0.0f, 19 }, { -59.4f, 96 }, { -30.0f, 58 } };

    for (const auto& c : cases)
    {
        canvas.clear (canvas.getBounds());
        editor.drawMeter (g, area, fill, -100.0f, c.peakDb);
        EXPECT_EQ (coveredRows(), (std::vector<int> { c.firstRow, c.firstRow + 1 })) << c.peakDb;
        EXPECT_EQ (at (26, c.firstRow).getBlue(), 255) << c.peakDb;
    }

    canvas.clear (canvas.getBounds());
    // A peak of -59.5 dB draws no line.
    editor.drawMeter (g, area, fill, -100.0f, -59.5f);
    EXPECT_TRUE (coveredRows().empty());
}

//==============================================================================
class IndicatorDrawing : public Drawing
{
protected:
    void SetUp() override
    {
        // Grey 12x312 track with red-over-yellow art, so the rows revealed and the part of the art
        // used can both be read from colours.
        editor.skin.indicatorTrack = filled (12, 312, juce::Colours::grey);
        editor.skin.indicatorRed = twoTone (12, 312, juce::Colours::red, juce::Colours::yellow);
    }

    const juce::Rectangle<float> area { 40.0f, 20.0f, 3.0f, 78.0f };

    // Counts red pixels in column 41 over the area's rows 20..97.
    int redRows() const
    {
        int count = 0;
        for (int y = 20; y < 98; ++y)
            count += at (41, y) == juce::Colours::red ? 1 : 0;
        return count;
    }
};

TEST_F (IndicatorDrawing, BarGrowsDownFromTheTopOverTheTrack)
{
    editor.drawIndicator (g, area, 0.0f);
    EXPECT_EQ (redRows(), 0);
    EXPECT_EQ (at (41, 20), juce::Colours::grey);

    // 30 dB of reduction fills 39 of 78 rows, which puts 60 dB at full scale. The bar covers
    // 20..58 from the top, and the track still shows at 59.
    editor.drawIndicator (g, area, 30.0f);
    EXPECT_EQ (redRows(), 39);
    EXPECT_EQ (at (41, 20), juce::Colours::red);
    EXPECT_EQ (at (41, 58), juce::Colours::red);
    EXPECT_EQ (at (41, 59), juce::Colours::grey);

    // The canvas is cleared first; otherwise the red from the 30 dB bar would still count.
    canvas.clear (canvas.getBounds());
    editor.drawIndicator (g, area, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ (redRows(), 0) << "a reduction that is not a number shows none";

    // The red art is revealed from its top, at the whole image's scale.
    editor.drawIndicator (g, area, 90.0f);
    EXPECT_EQ (at (41, 97), juce::Colours::yellow);
}

//==============================================================================
class LampDrawing : public Drawing
{
protected:
    void SetUp() override
    {
        auto& s = editor.skin;
        // Each tint has its own 44x44 lamp and 124x124 glow in a distinct colour, so the pixel
        // colours show which pair was chosen.
        s.lampOff = filled (44, 44, juce::Colours::grey);
        s.lampOn = filled (44, 44, juce::Colours::red);
        s.lampGlow = filled (124, 124, juce::Colours::darkred);
        s.lampOnGreen = filled (44, 44, juce::Colours::lime);
        s.lampGlowGreen = filled (124, 124, juce::Colours::darkgreen);
        s.lampOnYellow = filled (44, 44, juce::Colours::yellow);
        s.lampGlowYellow = filled (124, 124, juce::Colours::olive);
    }

    void draw (bool on, int tint)
    {
        canvas.clear (canvas.getBounds());
        // The 11x11 lamp at (100, 100), with the glow ten pixels out on each side, spans 90..120.
        editor.drawLamp (g, { 100.0f, 100.0f, 11.0f, 11.0f }, on, (DorvalinEditor::Tint) tint);
    }
};

TEST_F (LampDrawing, LitLampSitsOnAGlowTenPixelsWiderOnEverySide)
{
    draw (true, DorvalinEditor::tintYellow);

    EXPECT_EQ (at (105, 105), juce::Colours::yellow);
    // The glow covers corners and edges out to 90 and 120, and stops at 89 and 121.
    for (auto [x, y] : { std::pair { 90, 90 }, { 120, 120 }, { 90, 120 }, { 105, 92 } })
        EXPECT_EQ (at (x, y), juce::Colours::olive) << x << "," << y;
    for (auto [x, y] : { std::pair { 89, 105 }, { 121, 105 }, { 105, 89 }, { 105, 121 } })
        EXPECT_TRUE (isTransparent (x, y)) << x << "," << y;
}

TEST_F (LampDrawing, TintChoosesTheImagesAndUnlitLampsHaveNoGlow)
{
    struct Case { bool on; int tint; juce::Colour lamp; juce::Colour glow; };
    const Case cases[] = {
        { true, DorvalinEditor::tintRed, juce::Colours::red, juce::Colours::darkred },
        { true, DorvalinEditor::tintGreen, juce::Colours::lime, juce::Colours::darkgreen },
        { true, 7, juce::Colours::red, juce::Colours::darkred },
        { false, DorvalinEditor::tintYellow, juce::Colours::grey, juce::Colours::transparentBlack },
        { false, DorvalinEditor::tintGreen, juce::Colours::grey, juce::Colours::transparentBlack },
    };

    for (const auto& c : cases)
    {
        draw (c.on, c.tint);
        EXPECT_EQ (at (105, 105), c.lamp) << c.on << " " << c.tint;
        EXPECT_EQ (at (92, 92).getARGB(), c.glow.getARGB()) << c.on << " " << c.tint;
    }
}

//==============================================================================
TEST_F (Drawing, SegmentFaceIsDrawnOnlyWhenLit)
{
    // The magenta face is 336x96, four times the 84x24 area. (481, 23) lies inside the area, where
    // the face shows only when lit.
    editor.skin.segSimple = filled (336, 96, juce::Colours::magenta);
    const juce::Rectangle<float> area { 480.0f, 22.0f, 84.0f, 24.0f };

    auto textPixels = [this]
    {
        int count = 0;
        for (int y = 22; y < 46; ++y)
            for (int x = 480; x < 564; ++x)
                count += isTransparent (x, y) ? 0 : 1;
        return count;
    };

    editor.drawSeg (g, area, editor.skin.segSimple, "SIMPLE", false, 9.0f, 0.06f);
    EXPECT_NE (at (481, 23), juce::Colours::magenta);
    EXPECT_GT (textPixels(), 0) << "an unlit segment still shows its text";

    editor.drawSeg (g, area, editor.skin.segSimple, "SIMPLE", true, 9.0f, 0.06f);
    EXPECT_EQ (at (481, 23), juce::Colours::magenta);
}

TEST_F (Drawing, VersionPatchCopiesTheBackgroundFromTheLeftAndNeedsABackground)
{
    // With an empty background image, nothing is drawn in the patch region.
    editor.drawVersion (g, {});
    for (int y = 300; y < 330; ++y)
        for (int x = 600; x < 660; ++x)
            ASSERT_TRUE (isTransparent (x, y)) << "nothing without a background";

    // Only the source columns of the patch (1124..1183 at double size) are green.
    auto background = filled (1420, 702, juce::Colours::red);
    // Source columns 1124..1183 at double size are x 562..591 at editor scale. They land at
    // 626..655, 64 px to the right, and 625 and 656 stay empty.
    background.clear ({ 1124, 0, 60, 702 }, juce::Colours::lime);
    editor.drawVersion (g, background);

    EXPECT_EQ (at (626, 313), juce::Colours::lime);
    EXPECT_EQ (at (655, 313), juce::Colours::lime);
    EXPECT_EQ (at (655, 324), juce::Colours::lime);
    EXPECT_TRUE (isTransparent (625, 318));
    EXPECT_TRUE (isTransparent (656, 318));
}

TEST_F (Drawing, LabelShadowFallsBelowTheTextAndGlowSpreadsBeyondIt)
{
    const juce::Rectangle<float> area { 100.0f, 100.0f, 60.0f, 12.0f };
    // Draws "MODE" at 9 pt, centred in the area, with the chosen glow and shadow, and returns a
    // copy so the three variants can be compared.
    auto drawn = [&] (bool glow, bool shadow)
    {
        canvas.clear (canvas.getBounds());
        editor.drawLabel (g, area, "MODE", 9.0f, true, 0.06f, juce::Colours::white, glow,
                          juce::Justification::centred, shadow);
        return canvas.createCopy();
    };

    const auto plain = drawn (false, false);
    const auto shadowed = drawn (false, true);
    const auto glowing = drawn (true, false);

    bool darkBelowText = false, glowOutsideArea = false, plainOutsideArea = false;
    for (int y = 85; y < 130; ++y)
        for (int x = 85; x < 175; ++x)
        {
            const bool outside = ! area.contains ((float) x, (float) y);
            // A shadow pixel has to be empty in the plain render, dark in the shadowed one, and
            // directly below a text pixel of the plain render.
            darkBelowText |= plain.getPixelAt (x, y).getAlpha() == 0 && shadowed.getPixelAt (x, y).getAlpha() > 0
                             && shadowed.getPixelAt (x, y).getBrightness() < 0.2f && plain.getPixelAt (x, y - 1).getAlpha() > 0;
            glowOutsideArea |= outside && glowing.getPixelAt (x, y).getAlpha() > 0;
            plainOutsideArea |= outside && plain.getPixelAt (x, y).getAlpha() > 0;
        }

    EXPECT_TRUE (darkBelowText);
    EXPECT_TRUE (glowOutsideArea);
    EXPECT_FALSE (plainOutsideArea);
    // The check bites only where the plain text is fully opaque; there the glowing render must
    // show pure white text.
    EXPECT_EQ (glowing.getPixelAt (130, 106), plain.getPixelAt (130, 106).getAlpha() == 255 ? juce::Colours::white : glowing.getPixelAt (130, 106))
        << "the text is drawn over its glow";
}

TEST_F (Drawing, FontComesFromTheEmbeddedTypefaces)
{
    EXPECT_EQ (editor.monoFont (8.0f, false, 0.14f).getTypefaceName(), "IBM Plex Mono");
    // Bold and regular at the same size must use different typefaces, and the height and kerning
    // given must be kept.
    const auto semiBold = editor.monoFont (9.0f, true, 0.06f);
    EXPECT_FLOAT_EQ (semiBold.getHeight(), 9.0f);
    EXPECT_FLOAT_EQ (semiBold.getExtraKerningFactor(), 0.06f);
    EXPECT_NE (semiBold.getTypefacePtr(), editor.monoFont (9.0f, false, 0.06f).getTypefacePtr());
}
} // namespace
