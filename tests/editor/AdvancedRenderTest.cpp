/*
 * Renders the advanced page and checks where pixels change when levels, markers or segment presses
 * change. Some tests swap skin images for solid colours from solid(), so covered pixels can be
 * told apart from artwork gaps. MarkerRender blanks every image in the I/O columns except the
 * three marker lines, each in its own colour, and paints only those columns. lineRows then finds a
 * line's top row and height in the marker column. differenceBounds and changedMeterRows compare a
 * render against a reference made just before the change.
 */
#include "EditorFixture.h"

namespace
{
using editor_test::differenceBounds;
using editor_test::EditorTest;
using editor_test::render;

// Makes an opaque ARGB image of one colour; tests use it to replace skin artwork.
juce::Image solid (int width, int height, juce::Colour colour)
{
    juce::Image image (juce::Image::ARGB, width, height, true);
    image.clear (image.getBounds(), colour);
    return image;
}

class AdvancedPageRender : public EditorTest
{
protected:
    void SetUp() override { showPage (DorvalinEditor::pageAdvanced); }

    // A voice at a moderate level: both meters, peaks, reductions and markers on show.
    void showVoice()
    {
        editor.dispInLevelDb = -18.0f;
        editor.dispInPeakDb = -11.0f;
        editor.dispOutLevelDb = -13.0f;
        editor.dispOutPeakDb = -7.0f;
        editor.dispExpGainDb = -6.0f;
        editor.dispTotalGrDb = 9.0f;
        editor.dispAgcPos = 0.4f;
    }

    // Rows of the column x = 105 inside the input meter where two renders differ.
    static int changedMeterRows (const juce::Image& a, const juce::Image& b)
    {
        int rows = 0;
        for (int y = 178; y < 256; ++y)
            rows += a.getPixelAt (105, y) != b.getPixelAt (105, y) ? 1 : 0;
        return rows;
    }
};

TEST_F (AdvancedPageRender, MeterFillHeightFollowsTheLevel)
{
    showVoice();
    editor_test::saveIfAsked (render (editor), "advanced-voice");

    // A solid fill (the artwork's segments have gaps) and nothing else across the meter.
    auto& s = editor.skin;
    // A lime fill makes every covered row differ from the silent render. Clearing the marker lines
    // keeps them from adding rows of their own.
    s.meterFillIn = solid (48, 312, juce::Colours::lime);
    s.expLineOn = s.agcLineOn = s.expLineOff = {};
    // -100 dB is below the scale, so the silent render has no meter fill and no peak line.
    editor.dispInPeakDb = -100.0f;
    editor.dispInLevelDb = -100.0f;
    const auto silent = render (editor);

    // round((level + 60) / 60 x 78), halves to even.
    const std::pair<float, int> cases[] = { { -60.0f, 0 }, { -45.0f, 20 }, { -30.0f, 39 }, { -15.0f, 58 },
                                            { 0.0f, 78 }, { 6.0f, 78 } };
    // Worked numbers: -45 dB gives 15/60 x 78 = 19.5, which shows as 20 rows. -15 dB gives 58.5,
    // which shows as 58. +6 dB is limited to the full 78 rows.
    for (auto [level, rows] : cases)
    {
        editor.dispInLevelDb = level;
        const auto image = render (editor);
        EXPECT_EQ (changedMeterRows (silent, image), rows) << level;

        const auto changed = differenceBounds (silent, image);
        // Any change must stay inside the input meter's rectangle.
        EXPECT_TRUE (changed.isEmpty() || s.inMeterRect.toNearestInt().contains (changed))
            << level << ": " << changed.toString();
    }
}

TEST_F (AdvancedPageRender, PressChangesOnlyThePressedRow)
{
    const auto& s = editor.skin;
    // Each row gives its origin, segment size and segment count; a row's segments sit side by side
    // starting at x.
    struct Row { float x, y, w, h; int count; };
    const Row rows[] = {
        { s.rowX, s.toneRowY, s.toneSegW, s.toneSegH, 3 },     { s.rowX, s.nrRowY, s.nrSegW, s.nrSegH, 4 },
        { s.nrModeX, s.nrRowY, s.nrModeSegW, s.nrSegH, 2 },    { s.rowX, s.proxRowY, s.proxSegW, s.proxSegH, 3 },
        { s.optoRowX, s.optoRowY, s.optoSegW, s.optoSegH, 3 },
    };

    for (const auto& row : rows)
    {
        // The smallest integer container covers segment edges that fall on fractional pixels.
        const auto rowBounds = juce::Rectangle<float> (row.x, row.y, row.w * (float) row.count, row.h)
                                   .getSmallestIntegerContainer();
        auto centre = [&row] (int i) { return juce::Point<float> (row.x + ((float) i + 0.5f) * row.w, row.y + row.h / 2.0f); };

        for (int i = 0; i < row.count; ++i)
        {
            // Pressing the next segment first, wrapping to 0 after the last, makes sure segment i
            // is not already chosen. Pressing i must then change something.
            const auto other = centre ((i + 1) % row.count);
            press (other.x, other.y);
            release (other.x, other.y);
            const auto before = render (editor);

            press (centre (i).x, centre (i).y);
            release (centre (i).x, centre (i).y);
            const auto changed = differenceBounds (before, render (editor));

            EXPECT_FALSE (changed.isEmpty()) << rowBounds.toString() << " segment " << i;
            EXPECT_TRUE (rowBounds.contains (changed)) << rowBounds.toString() << " segment " << i << ": "
                                                       << changed.toString();
        }
    }
}

//==============================================================================
// The marker lines drawn alone, each image a solid colour of its own.
class MarkerRender : public AdvancedPageRender
{
protected:
    // Clears every image that could paint in the marker column, so that only the 24x2 red, lime
    // and blue marker lines remain.
    void SetUp() override
    {
        AdvancedPageRender::SetUp();
        auto& s = editor.skin;
        for (auto* image : { &s.meterFillIn, &s.meterFillOut, &s.meterPeak, &s.indicatorTrack, &s.indicatorRed,
                             &s.meterGlass, &s.lampOff, &s.lampOn, &s.lampGlow, &s.gainKnobStrip })
            *image = {};
        s.expLineOn = solid (24, 2, juce::Colours::red);
        s.agcLineOn = solid (24, 2, juce::Colours::lime);
        s.expLineOff = solid (24, 2, juce::Colours::blue);
    }

    // Paints only the I/O columns onto a fresh, fully transparent canvas the size of the editor.
    juce::Image paintColumns()
    {
        juce::Image canvas (juce::Image::ARGB, DorvalinEditor::kWidth, DorvalinEditor::kHeight, true);
        juce::Graphics g (canvas);
        editor.paintIoColumns (g);
        return canvas;
    }

    // The first row of the line column in which the colour shows, and how many rows it covers.
    std::pair<int, int> lineRows (juce::Colour colour)
    {
        const auto canvas = paintColumns();
        auto shows = [&] (int y) { return canvas.getPixelAt (109, y) == colour; };

        int top = 0;
        while (top < canvas.getHeight() && ! shows (top))
            ++top;

        int rows = 0;
        while (top + rows < canvas.getHeight() && shows (top + rows))
            ++rows;

        return { top, rows };
    }
};

TEST_F (MarkerRender, LinesSitAtTheirPositionsTwoPixelsHigh)
{
    *processor.expModeParam = (int) DorvalinEditor::expManual;
    // The scale is 78 rows for 60 dB, 1.3 rows per dB, with 0 dB at row 177. -30 dB gives 177 + 39
    // = 216, and -45 dB gives 235.5, shown as 236. -80 dB is below the scale and stops at 255.
    const std::pair<float, int> expCases[] = { { -30.0f, 216 }, { -45.0f, 236 }, { 0.0f, 177 }, { -80.0f, 255 } };
    for (auto [threshold, top] : expCases)
    {
        *processor.expThrParam = threshold;
        EXPECT_EQ (lineRows (juce::Colours::red), std::pair (top, 2)) << threshold;
    }

    *processor.expThrParam = -80.0f; // out of the AGC line's way
    // Position 1 puts the AGC line top at 178, 0 at 196, and -1 at 215.
    const std::pair<float, int> agcCases[] = { { 0.0f, 196 }, { 1.0f, 178 }, { -1.0f, 215 } };
    for (auto [position, top] : agcCases)
    {
        editor.dispAgcPos = position;
        EXPECT_EQ (lineRows (juce::Colours::lime), std::pair (top, 2)) << position;
    }
}

TEST_F (MarkerRender, StagesSwitchedOffShowTheDimLineAtHalfOpacity)
{
    *processor.expModeParam = (int) DorvalinEditor::expOff;
    *processor.expThrParam = -30.0f;
    *processor.agcOnParam = false;
    editor.dispAgcPos = 1.0f;

    const auto canvas = paintColumns();

    // Row 178 holds the AGC line at position 1 and row 216 the expander line at -30 dB. Both lines
    // use the blue off image at about half alpha.
    for (int y : { 178, 216 })
    {
        EXPECT_EQ (canvas.getPixelAt (109, y).getBlue(), 255) << y;
        EXPECT_NEAR (canvas.getPixelAt (109, y).getAlpha(), 128, 1) << y;
    }
}

TEST_F (MarkerRender, NotANumberPositionsFallBackToTheThresholdAndTheMiddle)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    *processor.expModeParam = (int) DorvalinEditor::expAuto;
    *processor.expThrParam = -45.0f;
    // A NaN tracked threshold in AUTO draws the line at exp_thr, -45 dB, whose top is at 236.
    processor.expThrInUseDb = nan;
    editor.dispAgcPos = nan;

    EXPECT_EQ (lineRows (juce::Colours::red).first, 236) << "AUTO falls back to exp_thr";
    *processor.expThrParam = -80.0f;
    EXPECT_EQ (lineRows (juce::Colours::lime).first, 196) << "the AGC line falls back to position 0";
}

TEST_F (AdvancedPageRender, OverlappingAgcLabelIsCutAwayAroundTheExpanderLabel)
{
    // The EXP line at 216 (about -29.2 dB in AUTO) under the AGC line at full cut.
    *processor.expModeParam = (int) DorvalinEditor::expAuto;
    // (t + 60) / 60 x 78 = 40 rows up the scale, so expLineY is exactly 216. That is the same y as
    // the AGC line at position -1.
    processor.expThrInUseDb = -60.0f + 60.0f * 40.0f / 78.0f;
    editor.dispAgcPos = -1.0f;
    ASSERT_NEAR (editor.expLineY(), 216.0f, 1e-3f);
    ASSERT_EQ (editor.agcLineY(), 216.0f);
    const auto overlapping = render (editor);

    editor.dispAgcPos = 1.0f; // the AGC label far above
    const auto apart = render (editor);

    const auto guard = editor.expLabelGuard().getSmallestIntegerContainer();
    EXPECT_EQ (guard, juce::Rectangle<int> (124, 209, 52, 14));
    // Inside the guard rectangle, the render with the AGC label on top of the EXP label must match
    // the render with the AGC label far away.
    const auto inside = differenceBounds (overlapping.getClippedImage (guard), apart.getClippedImage (guard));
    EXPECT_TRUE (inside.isEmpty()) << "the AGC text is cut away inside the EXP label: " << inside.toString();

    // Six pixels around the guard, the two renders must still differ.
    const auto around = guard.expanded (6);
    EXPECT_FALSE (differenceBounds (overlapping.getClippedImage (around), apart.getClippedImage (around)).isEmpty())
        << "the AGC label's glow still shows around it";
}
} // namespace
