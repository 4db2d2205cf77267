/*
 * Tests the simple page: the amount knob's frame choice and halo drawing, vertical drag with a
 * detent at 50, double-click reset, and selection through the mode lamps and the MODE paddle.
 * Input goes through the fixture's press, drag, release and doubleClick. Results are read from the
 * processor's parameters, editor.dragTarget and editor.modeHeld, and parameter traffic is checked
 * with ParameterChangeRecorder.
 */
#include "EditorFixture.h"

namespace
{
using editor_test::EditorTest;
using editor_test::ParameterChangeRecorder;

class SimplePage : public EditorTest
{
protected:
    // Every test here starts on the simple page, where the knob and mode controls take presses.
    void SetUp() override { showPage (DorvalinEditor::pageSimple); }

    float amount() const { return processor.amountParam->get(); }
    int smMode() const { return processor.smModeParam->getIndex(); }

    // Sets the amount to 70, presses the knob, and drags straight down by pixelsDown before
    // releasing there; negative values drag up.
    void dragAmountFrom70 (float pixelsDown)
    {
        *processor.amountParam = 70.0f;
        press (355.0f, 160.0f);
        drag (355.0f, 160.0f + pixelsDown);
        release (355.0f, 160.0f + pixelsDown);
    }
};

TEST_F (SimplePage, KnobFrameBendsAtFifty)
{
    // Amounts 0 to 50 span frames 0 to 22 and 50 to 100 span frames 22 to 41, so 25 gives 11 and
    // 75 gives 32. Values out of range clamp to the end frames, and NaN gives the middle frame,
    // 22.
    const std::pair<float, int> cases[] = { { 0.0f, 0 }, { 25.0f, 11 }, { 50.0f, 22 }, { 70.0f, 30 },
                                            { 75.0f, 32 }, { 100.0f, 41 }, { -5.0f, 0 }, { 130.0f, 41 },
                                            { std::numeric_limits<float>::quiet_NaN(), 22 } };
    for (auto [value, frame] : cases)
        EXPECT_EQ (DorvalinEditor::amountFrame (value), frame) << value;
}

TEST_F (SimplePage, HaloIsCentredOnTheKnobUnderItWithOpacityFromTheAmount)
{
    auto solid = [] (int width, int height, juce::Colour colour)
    {
        juce::Image image (juce::Image::ARGB, width, height, true);
        image.clear (image.getBounds(), colour);
        return image;
    };

    auto& skin = editor.skin;
    // Clearing the background and paddle leaves only the red halo and the blue knob strip. The
    // strip holds 42 frames of 8 × 8, for frames 0 to 41.
    skin.bgSimple = {};
    skin.modePaddle = {};
    skin.amountHalo = solid (458, 458, juce::Colours::red);
    skin.amountStrip = solid (8, 8 * 42, juce::Colours::blue);

    // The halo's alpha follows the amount, clamped to 0 to 100, so 50 gives 128 of 255.
    const std::pair<float, int> cases[] = { { 0.0f, 0 }, { 50.0f, 128 }, { 100.0f, 255 }, { -20.0f, 0 }, { 130.0f, 255 } };

    for (auto [value, alpha] : cases)
    {
        *processor.amountParam = value;
        juce::Image canvas (juce::Image::ARGB, DorvalinEditor::kWidth, DorvalinEditor::kHeight, true);
        juce::Graphics g (canvas);
        editor.paintSimple (g);

        // The 229-pixel square starts at (241, 48).
        for (auto [x, y] : { std::pair { 241, 48 }, { 469, 276 }, { 241, 276 }, { 469, 48 } })
            EXPECT_NEAR (canvas.getPixelAt (x, y).getAlpha(), alpha, 2) << value << " at " << x << "," << y;
        // One pixel outside each corner of the square must stay fully transparent.
        for (auto [x, y] : { std::pair { 240, 48 }, { 241, 47 }, { 470, 276 }, { 469, 277 } })
            EXPECT_EQ (canvas.getPixelAt (x, y).getAlpha(), 0) << value << " at " << x << "," << y;

        // The pixel at (355, 162) lies on the knob, so reading blue there shows the knob is
        // painted after the halo.
        EXPECT_EQ (canvas.getPixelAt (355, 162), juce::Colours::blue) << "the knob is drawn over the halo";
    }
}

TEST_F (SimplePage, DragMovesFiveNinthsPerPixelWithADetentAtFifty)
{
    // Each pixel down subtracts 5/9 from 70, so 33 px gives 70 − 18.33 = 51.67 and 39 px gives
    // 48.33. Drags of 34 to 38 px hold at 50, and large drags clamp to 100 and 0.
    const std::pair<float, float> cases[] = { { 33.0f, 51.666664f }, { 34.0f, 50.0f }, { 36.0f, 50.0f },
                                              { 38.0f, 50.0f }, { 39.0f, 48.333332f }, { -200.0f, 100.0f },
                                              { 300.0f, 0.0f } };
    for (auto [pixelsDown, expected] : cases)
    {
        dragAmountFrom70 (pixelsDown);
        EXPECT_FLOAT_EQ (amount(), expected) << pixelsDown;
        // The release must end the drag.
        EXPECT_EQ (editor.dragTarget, DorvalinEditor::dragNone);
    }
}

// The second step is measured from the press, not from the previous step: 9 px up from 160 gives
// 20 + 5 = 25, not 30 + 5.
TEST_F (SimplePage, EveryDragStepCountsFromThePress)
{
    *processor.amountParam = 20.0f;
    press (355.0f, 160.0f);
    drag (355.0f, 142.0f);
    drag (400.0f, 151.0f); // sideways motion is ignored
    EXPECT_FLOAT_EQ (amount(), 25.0f);
    release (400.0f, 151.0f);
}

TEST_F (SimplePage, PressAndReleaseWithoutMovementSendsNothing)
{
    ParameterChangeRecorder recorder (processor);
    press (355.0f, 160.0f);
    EXPECT_EQ (editor.dragTarget, DorvalinEditor::dragAmount);
    drag (355.0f, 160.0f);
    release (355.0f, 160.0f);

    EXPECT_TRUE (recorder.changes.empty());
    EXPECT_FLOAT_EQ (amount(), 70.0f);
}

TEST_F (SimplePage, DoubleClickOnTheKnobSetsFifty)
{
    *processor.amountParam = 88.0f;
    // (300, 110) lies on the knob, and (100, 110) lies off it.
    doubleClick (300.0f, 110.0f);
    EXPECT_FLOAT_EQ (amount(), 50.0f);

    *processor.amountParam = 88.0f;
    doubleClick (100.0f, 110.0f);
    EXPECT_FLOAT_EQ (amount(), 88.0f) << "a double-click elsewhere does nothing";
}

TEST_F (SimplePage, PressPointsSelectTheModes)
{
    // These are sentinels: nothing means the mode stays, and cycle means the next mode wrapping
    // from 2 to 0.
    constexpr int nothing = -1;
    constexpr int cycle = 3;
    struct Case { float x, y; int result; };
    const Case cases[] = {
        // NORMAL: the lamp's box grown by 3 is (548, 193, 17, 17), the label (568, 196, 110, 11).
        { 548.0f, 193.0f, 0 }, { 564.9f, 209.9f, 0 }, { 568.0f, 196.0f, 0 }, { 677.9f, 206.9f, 0 },
        { 547.9f, 200.0f, nothing }, { 565.0f, 200.0f, nothing }, { 567.9f, 200.0f, nothing },
        { 678.0f, 200.0f, nothing }, { 556.0f, 210.0f, nothing },
        // WARM: (548, 175, 17, 17) and (568, 178, 110, 11).
        { 556.0f, 175.0f, 1 }, { 556.0f, 191.9f, 1 }, { 600.0f, 178.0f, 1 }, { 600.0f, 188.9f, 1 },
        { 556.0f, 192.5f, nothing }, { 600.0f, 189.0f, nothing }, { 566.0f, 180.0f, nothing },
        // MAX: (548, 157, 17, 17) and (568, 160, 110, 11).
        { 548.0f, 157.0f, 2 }, { 564.0f, 173.9f, 2 }, { 600.0f, 160.0f, 2 }, { 677.0f, 170.9f, 2 },
        { 556.0f, 156.9f, nothing }, { 600.0f, 171.0f, nothing }, { 600.0f, 159.9f, nothing },
        // The MODE paddle (306, 255, 98, 23) steps to the next mode.
        { 306.0f, 255.0f, cycle }, { 403.9f, 277.9f, cycle }, { 404.0f, 260.0f, nothing },
        { 350.0f, 278.0f, nothing },
        // Empty page.
        { 50.0f, 300.0f, nothing }, { 200.0f, 100.0f, nothing },
    };

    for (const auto& c : cases)
    {
        // Each point is tried from all three modes. The normalised value start / 2 gives 0, 0.5
        // and 1 for indices 0, 1 and 2.
        for (int start = 0; start < 3; ++start)
        {
            processor.smModeParam->setValueNotifyingHost ((float) start / 2.0f);
            ParameterChangeRecorder recorder (processor);

            press (c.x, c.y);
            const int expected = c.result == nothing ? start : (c.result == cycle ? (start + 1) % 3 : c.result);
            EXPECT_EQ (smMode(), expected) << c.x << "," << c.y << " from " << start;
            // Exactly one change must be recorded when the mode moves, and none when it stays.
            EXPECT_EQ (recorder.changes.size(), expected == start ? 0u : 1u) << c.x << "," << c.y << " from " << start;
            // Mode presses act on the press and never start a drag.
            EXPECT_EQ (editor.dragTarget, DorvalinEditor::dragNone) << c.x << "," << c.y;
            release (c.x, c.y);
        }
    }
}

TEST_F (SimplePage, PaddleCyclesAndGlowsUntilTheButtonIsReleased)
{
    // Normalised 1.0 is the last mode, MAX, at index 2.
    processor.smModeParam->setValueNotifyingHost (1.0f);
    ASSERT_EQ (smMode(), 2);

    press (350.0f, 265.0f);
    EXPECT_EQ (smMode(), 0) << "MAX steps to NORMAL";
    EXPECT_TRUE (editor.modeHeld);

    // Dragging off the paddle keeps it held; only the release clears modeHeld.
    drag (100.0f, 20.0f);
    EXPECT_TRUE (editor.modeHeld) << "leaving the paddle keeps it held";
    release (100.0f, 20.0f);
    EXPECT_FALSE (editor.modeHeld);

    press (350.0f, 265.0f);
    release (350.0f, 265.0f);
    EXPECT_EQ (smMode(), 1);
}

TEST_F (SimplePage, SelectingTheCurrentModeSendsNothing)
{
    // (600, 180) is on the WARM label, so both the press and the repeated setSmMode (1) find the
    // mode already set.
    editor.setSmMode (1);
    ParameterChangeRecorder recorder (processor);

    press (600.0f, 180.0f);
    release (600.0f, 180.0f);
    editor.setSmMode (1);

    EXPECT_TRUE (recorder.changes.empty());
    EXPECT_EQ (smMode(), 1);
}

TEST_F (SimplePage, ModeActionsLimitTheirArgument)
{
    // Out-of-range arguments clamp to 0 to 2, and cycling from 0 moves to 1.
    editor.setSmMode (7);
    EXPECT_EQ (smMode(), 2);
    editor.setSmMode (-2);
    EXPECT_EQ (smMode(), 0);
    editor.cycleSmMode();
    EXPECT_EQ (smMode(), 1);
}

// The drag survives a page switch: 18 px up from 70 gives 80.
TEST_F (SimplePage, AmountDragGoesOnWhenTheHostSwitchesThePage)
{
    *processor.amountParam = 70.0f;
    press (355.0f, 160.0f);
    showPage (DorvalinEditor::pageAdvanced);
    drag (355.0f, 142.0f);
    EXPECT_FLOAT_EQ (amount(), 80.0f);
    release (355.0f, 142.0f);
}
} // namespace
