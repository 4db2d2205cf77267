/*
 * Tests switching between the simple and advanced pages: the segment hit areas, the writes made by
 * setUiMode, the drawn page following the mode parameter, the fallback when that parameter is
 * null, and the amount controls staying inert on the advanced page. Renders are compared pixel by
 * pixel with differsIn.
 */
#include "EditorFixture.h"

namespace
{
using editor_test::EditorTest;
using editor_test::ParameterChangeRecorder;
using editor_test::render;

class PageSwitch : public EditorTest
{
protected:
    // Reads the page from the parameter itself, not from what the editor shows.
    int page() const { return processor.uiModeParam->getIndex(); }

    // True when any pixel of the area differs between the two renders.
    static bool differsIn (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
    {
        // Stops at the first differing pixel. The area must lie inside both images.
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                    return true;
        return false;
    }
};

// The simple segment spans x 480 up to, but not including, 564, and the advanced one spans 564 up
// to 648, both for y 22 up to 46. Presses outside these leave the start page as it was.
TEST_F (PageSwitch, SegmentsSelectThePageWithHalfOpenEdges)
{
    struct Case { float x, y; int startPage; int expectedPage; };
    const Case cases[] = {
        { 480.0f, 22.0f, 1, 0 },  { 563.9f, 45.9f, 1, 0 }, { 564.0f, 22.0f, 0, 1 }, { 647.9f, 30.0f, 0, 1 },
        { 479.9f, 30.0f, 1, 1 },  { 648.0f, 30.0f, 0, 0 }, { 500.0f, 46.0f, 1, 1 }, { 500.0f, 21.9f, 1, 1 },
    };

    for (const auto& c : cases)
    {
        showPage (c.startPage);
        press (c.x, c.y);
        release (c.x, c.y);
        EXPECT_EQ (page(), c.expectedPage) << c.x << "," << c.y;
    }
}

// While the simple page shows, both the press and setUiMode (0) write nothing. setUiMode (5) lands
// on the advanced page with one write.
TEST_F (PageSwitch, SelectingTheShownPageSendsNothing)
{
    showPage (DorvalinEditor::pageSimple);
    ParameterChangeRecorder recorder (processor);
    press (500.0f, 30.0f);
    editor.setUiMode (0);
    EXPECT_TRUE (recorder.changes.empty());

    editor.setUiMode (5);
    EXPECT_EQ (page(), DorvalinEditor::pageAdvanced);
    EXPECT_EQ (recorder.changes.size(), 1u);
}

// Switching repaints the amount knob and both segments, and switching back reproduces the first
// image exactly.
TEST_F (PageSwitch, ShownPageFollowsHostAutomation)
{
    showPage (DorvalinEditor::pageSimple);
    EXPECT_EQ (editor.uiMode(), DorvalinEditor::pageSimple);
    const auto simple = render (editor);

    showPage (DorvalinEditor::pageAdvanced);
    editor.timerCallback();
    EXPECT_EQ (editor.uiMode(), DorvalinEditor::pageAdvanced);
    const auto advanced = render (editor);

    showPage (DorvalinEditor::pageSimple);
    editor.timerCallback();
    const auto simpleAgain = render (editor);

    const auto& skin = editor.skin;
    EXPECT_TRUE (differsIn (simple, advanced, skin.amountKnobRect.toNearestInt()));
    EXPECT_TRUE (differsIn (simple, advanced, skin.simpleSegRect.toNearestInt()));
    EXPECT_TRUE (differsIn (simple, advanced, skin.advancedSegRect.toNearestInt()));
    EXPECT_FALSE (differsIn (simple, simpleAgain, simple.getBounds()));
}

// With the parameter null, the editor reports and draws the advanced page, and a press on the
// simple segment writes nothing. The pointer is restored before the page is read back.
TEST_F (PageSwitch, MissingModeParameterShowsTheAdvancedPageWithItsSegmentLit)
{
    showPage (DorvalinEditor::pageAdvanced);
    const auto advanced = render (editor);

    auto* const uiMode = processor.uiModeParam;
    processor.uiModeParam = nullptr;
    EXPECT_EQ (editor.uiMode(), DorvalinEditor::pageAdvanced);
    const auto missing = render (editor);
    press (500.0f, 30.0f);
    release (500.0f, 30.0f);
    processor.uiModeParam = uiMode;

    EXPECT_FALSE (differsIn (advanced, missing, advanced.getBounds()));
    EXPECT_EQ (page(), DorvalinEditor::pageAdvanced) << "nothing is written without the parameter";
}

TEST_F (PageSwitch, AmountGesturesDoNothingOnTheAdvancedPage)
{
    showPage (DorvalinEditor::pageAdvanced);
    ParameterChangeRecorder recorder (processor);

    press (355.0f, 160.0f);
    drag (355.0f, 100.0f);
    release (355.0f, 100.0f);
    doubleClick (355.0f, 160.0f);
    press (350.0f, 265.0f);
    release (350.0f, 265.0f);

    EXPECT_TRUE (recorder.changes.empty());
    EXPECT_FALSE (editor.modeHeld);
}
} // namespace
