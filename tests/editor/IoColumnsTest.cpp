/*
 * Tests the input and output columns of the advanced page: where the expander threshold and AGC
 * marker lines sit, which label a press toggles, how drags and double-clicks set the two gain
 * parameters, when a readout shows gain rather than peak, and which knob frame a gain picks. Most
 * tests set processor parameters or editor display fields directly. They then drive the editor
 * through the fixture's press, drag, release and doubleClick calls and read back parameters or
 * editor values. ParameterChangeRecorder lets a test count the parameter writes an action made.
 */
#include "EditorFixture.h"

namespace
{
using editor_test::EditorTest;
using editor_test::ParameterChangeRecorder;

class IoColumns : public EditorTest
{
protected:
    // Every test here needs the advanced page, because the columns' hit areas and marker lines
    // belong to it.
    void SetUp() override { showPage (DorvalinEditor::pageAdvanced); }

    // Puts the EXP line at y (AUTO mode, tracked threshold) and the AGC line at its position.
    void placeLines (float expThresholdDb, float agcPosition)
    {
        *processor.expModeParam = (int) DorvalinEditor::expAuto;
        // In AUTO mode the EXP line follows expThrInUseDb rather than the manual threshold. AUTO
        // is also the state the press test compares against, so any other mode afterwards means
        // the EXP label took the press.
        processor.expThrInUseDb = expThresholdDb;
        editor.dispAgcPos = agcPosition;
    }

    float inGain() const { return processor.inGainParam->get(); }
    float outGain() const { return processor.outGainParam->get(); }
};

// The EXP line puts 0 dB at y 178 and -60 dB at y 256, which is 1.3 px per dB, clamped at both
// ends. For example, -30 dB gives 178 + 39 = 217, -80 and -91.5 dB stay at 256, and +3 dB stays at
// 178. OFF and MANUAL use the manual threshold and AUTO uses the tracked one. A NaN tracked value
// lands at 236.5, the same line as the -45 dB manual threshold here.
TEST_F (IoColumns, MarkerLinesFollowTheShownThresholdAndTheAgcPosition)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case { int mode; float manualDb, trackedDb; float expY; };
    const Case cases[] = {
        { DorvalinEditor::expManual, -30.0f, -70.0f, 217.0f }, { DorvalinEditor::expOff, -45.0f, -70.0f, 236.5f },
        { DorvalinEditor::expManual, 0.0f, -70.0f, 178.0f },   { DorvalinEditor::expManual, -80.0f, 0.0f, 256.0f },
        { DorvalinEditor::expAuto, -45.0f, -30.0f, 217.0f },   { DorvalinEditor::expAuto, -45.0f, 3.0f, 178.0f },
        { DorvalinEditor::expAuto, -45.0f, -91.5f, 256.0f },   { DorvalinEditor::expAuto, -45.0f, nan, 236.5f },
    };

    for (const auto& c : cases)
    {
        *processor.expModeParam = c.mode;
        *processor.expThrParam = c.manualDb;
        processor.expThrInUseDb = c.trackedDb;
        EXPECT_FLOAT_EQ (editor.expLineY(), c.expY) << c.mode << " " << c.manualDb << " " << c.trackedDb;
    }

    *processor.expModeParam = (int) DorvalinEditor::expManual;
    *processor.expThrParam = -30.0f;
    // The label is 12 px tall and centred on the line at 217. The guard box is half a pixel taller
    // on each side.
    EXPECT_EQ (editor.expLabelRect(), juce::Rectangle<float> (124.0f, 211.0f, 52.0f, 12.0f));
    EXPECT_EQ (editor.expLabelGuard(), juce::Rectangle<float> (124.0f, 210.5f, 52.0f, 13.0f));

    // AGC positions from -1 to 1 map linearly onto y 216 up to 179, with 0 at 197.5. NaN reads as
    // the centre.
    const std::pair<float, float> agcCases[] = { { 0.0f, 197.5f }, { 1.0f, 179.0f }, { -1.0f, 216.0f }, { nan, 197.5f } };
    for (auto [position, y] : agcCases)
    {
        editor.dispAgcPos = position;
        EXPECT_FLOAT_EQ (editor.agcLineY(), y) << position;
        EXPECT_FLOAT_EQ (editor.agcLabelRect().getCentreY(), y) << position;
    }
}

TEST_F (IoColumns, LabelPressesGoToTheLabelUnderThePointer)
{
    constexpr int none = 0, exp = 1, agc = 2;
    // -60 + 60 × 40 / 78 is about -29.23 dB, which the 1.3 px/dB scale puts 38 px below y 178.
    const float linesTogether = -60.0f + 60.0f * 40.0f / 78.0f; // EXP line at 216, over the AGC line at full cut
    struct Case { float thresholdDb, agcPosition, x, y; int toggled; };
    const Case cases[] = {
        // EXP line at 217 (box 122..178 x 208..226), AGC line at 197.5 (box y 188.5..206.5).
        { -30.0f, 0.0f, 121.9f, 217.0f, none }, { -30.0f, 0.0f, 122.0f, 217.0f, exp },
        { -30.0f, 0.0f, 177.9f, 217.0f, exp },  { -30.0f, 0.0f, 178.0f, 217.0f, none },
        { -30.0f, 0.0f, 150.0f, 208.0f, exp },  { -30.0f, 0.0f, 150.0f, 226.0f, none },
        { -30.0f, 0.0f, 150.0f, 188.5f, agc },  { -30.0f, 0.0f, 150.0f, 188.4f, none },
        { -30.0f, 0.0f, 150.0f, 206.4f, agc },  { -30.0f, 0.0f, 150.0f, 207.0f, none },
        // Both lines at 216: the guard box sends the press to EXP, so does a tie outside it.
        { linesTogether, -1.0f, 150.0f, 216.0f, exp }, { linesTogether, -1.0f, 123.0f, 210.0f, exp },
        // EXP at 230, AGC at 216: outside the guard (which starts at 223.5) the nearer line wins.
        { -40.0f, -1.0f, 150.0f, 222.0f, agc }, { -40.0f, -1.0f, 150.0f, 223.5f, exp },
        { -40.0f, -1.0f, 123.0f, 223.0f, exp }, { -40.0f, -1.0f, 123.0f, 222.9f, agc },
    };

    for (const auto& c : cases)
    {
        placeLines (c.thresholdDb, c.agcPosition);
        *processor.agcOnParam = true;

        press (c.x, c.y);
        release (c.x, c.y);

        // A hit on the EXP label takes the expander out of AUTO, and a hit on the AGC label turns
        // the AGC off. These two reads therefore tell which label took the press.
        const bool expToggled = processor.expModeParam->getIndex() != DorvalinEditor::expAuto;
        const bool agcToggled = ! processor.agcOnParam->get();
        EXPECT_EQ (expToggled ? exp : (agcToggled ? agc : none), c.toggled) << c.x << "," << c.y;
    }
}

// Each 15 px upward adds 4 dB, and the result is clamped to ±24 dB. So 90 and 100 px up both end
// at +24, 200 px down ends at -24, and -6 dB dragged 3 px down gives -6.8 dB.
TEST_F (IoColumns, GainDragsMoveFourFifteenthsOfADecibelPerPixelWithinTheRange)
{
    struct Case { float startDb, pixelsUp, expectedDb; };
    const Case cases[] = { { 0.0f, 15.0f, 4.0f },      { 0.0f, 90.0f, 24.0f },    { 0.0f, 100.0f, 24.0f },
                           { 24.0f, -180.0f, -24.0f }, { -6.0f, -3.0f, -6.8f },   { 0.0f, -200.0f, -24.0f } };

    for (const auto& c : cases)
    {
        for (auto [knobX, parameter] : { std::pair { 107.0f, processor.inGainParam }, { 605.0f, processor.outGainParam } })
        {
            *parameter = c.startDb;
            press (knobX, 135.0f);
            drag (knobX + 40.0f, 135.0f - c.pixelsUp); // sideways motion is ignored
            EXPECT_NEAR (parameter->get(), c.expectedDb, 1e-5f) << parameter->paramID << " " << c.pixelsUp;
            release (knobX + 40.0f, 135.0f - c.pixelsUp);
            EXPECT_EQ (editor.dragTarget, DorvalinEditor::dragNone);
        }
    }
}

// A press alone selects the knob and shows its readout without writing, and each drag that moves
// the value writes once. The 36-tick count stays full while dragging and only runs down after
// release. After 35 ticks the gain still shows; the 36th tick switches the readout to the peak,
// which prints -60.0 at rest.
TEST_F (IoColumns, GainReadoutShowsDuringTheDragAndThirtySixTicksAfter)
{
    ParameterChangeRecorder recorder (processor);
    press (107.0f, 135.0f);
    EXPECT_TRUE (recorder.changes.empty()) << "the press writes nothing";
    EXPECT_EQ (editor.dragTarget, DorvalinEditor::dragInGain);
    EXPECT_EQ (editor.readoutText (DorvalinEditor::inputColumn), "GAIN +0.0");

    drag (107.0f, 120.0f);
    drag (107.0f, 135.0f); // back at the press height: 0 dB again
    EXPECT_EQ (recorder.changes.size(), 2u);
    EXPECT_EQ (recorder.gestures, 0);

    for (int tick = 0; tick < 50; ++tick)
        editor.timerCallback();
    EXPECT_EQ (editor.inGainReadoutTicks, 36) << "no count-down while dragging";

    release (107.0f, 135.0f);
    for (int tick = 0; tick < 35; ++tick)
        editor.timerCallback();
    EXPECT_EQ (editor.readoutText (DorvalinEditor::inputColumn), "GAIN +0.0");
    editor.timerCallback();
    EXPECT_EQ (editor.readoutText (DorvalinEditor::inputColumn), "PEAK -60.0");
}

// The two plain press-and-release pairs change nothing, so the recorder sees only the reset, and
// the reset restarts the output readout at 36 ticks. A double-click away from both knobs resets
// neither.
TEST_F (IoColumns, DoubleClickResetsTheKnobItHits)
{
    *processor.inGainParam = -7.0f;
    *processor.outGainParam = 9.0f;
    ParameterChangeRecorder recorder (processor);

    // The framework delivers both clicks before the double-click.
    for (int click = 0; click < 2; ++click)
    {
        press (605.0f, 135.0f);
        release (605.0f, 135.0f);
    }
    doubleClick (605.0f, 135.0f);

    EXPECT_EQ (outGain(), 0.0f);
    EXPECT_EQ (inGain(), -7.0f);
    EXPECT_EQ (recorder.changes, std::vector<int> { processor.outGainParam->getParameterIndex() });
    EXPECT_EQ (editor.outGainReadoutTicks, 36);
    EXPECT_EQ (editor.readoutText (DorvalinEditor::outputColumn), "GAIN +0.0");

    doubleClick (300.0f, 300.0f);
    doubleClick (124.9f, 152.9f);
    EXPECT_EQ (inGain(), 0.0f) << "the knob's far corner still belongs to it";
}

TEST_F (IoColumns, ReadoutsPrintOneDecimalWithTheSignOfTheText)
{
    struct Case { int column; int ticks; float gainDb, peakDb; const char* text; };
    const Case cases[] = {
        { DorvalinEditor::inputColumn, 5, -6.5f, -3.0f, "GAIN -6.5" },
        { DorvalinEditor::inputColumn, 5, 0.0f, -3.0f, "GAIN +0.0" },
        { DorvalinEditor::outputColumn, 1, 12.25f, -3.0f, "GAIN +12.2" },
        { DorvalinEditor::inputColumn, 0, 6.0f, -100.0f, "PEAK -60.0" },
        { DorvalinEditor::outputColumn, 0, 6.0f, -0.04f, "PEAK -0.0" },
        { DorvalinEditor::outputColumn, 0, 6.0f, -0.0f, "PEAK -0.0" },
        { DorvalinEditor::inputColumn, 0, 6.0f, 0.3f, "PEAK +0.3" },
        { DorvalinEditor::inputColumn, 0, 6.0f, 0.0f, "PEAK +0.0" },
    };

    for (const auto& c : cases)
    {
        const bool output = c.column == DorvalinEditor::outputColumn;
        *(output ? processor.outGainParam : processor.inGainParam) = c.gainDb;
        (output ? editor.outGainReadoutTicks : editor.inGainReadoutTicks) = c.ticks;
        (output ? editor.dispOutPeakDb : editor.dispInPeakDb) = c.peakDb;
        EXPECT_EQ (editor.readoutText ((DorvalinEditor::IoColumn) c.column), juce::String (c.text));
    }
}

// The 41 frames span -24 to +24 dB at 1.2 dB per frame, rounded to the nearest frame. For +1 dB,
// 25 / 1.2 ≈ 20.8 gives frame 21; -22.8 dB is exactly frame 1, and -23.5 dB rounds to 0. Gains
// outside the range clamp to the end frames.
TEST_F (IoColumns, KnobFramesCoverTheGainRange)
{
    const std::pair<float, int> cases[] = { { -24.0f, 0 }, { 0.0f, 20 }, { 1.0f, 21 },  { 24.0f, 40 },
                                            { -30.0f, 0 }, { 30.0f, 40 }, { -23.5f, 0 }, { -22.8f, 1 } };
    for (auto [gain, frame] : cases)
        EXPECT_EQ (DorvalinEditor::gainKnobFrame (gain), frame) << gain;
}
} // namespace
