/*
 * Tests how each timer tick turns the level, hold and gain cells the processor publishes into the
 * editor's displayed values. Each test writes processor cells or parameters, calls timerCallback
 * one or more times, and reads the editor's display fields, clip hold counts and readout counts.
 * Levels and gain reduction rise at once and fall by a fraction of the remaining distance per
 * tick. Peak holds are taken out of their cells and then fall at a fixed rate, and non-finite
 * cells read as resting values.
 */
#include "EditorFixture.h"

#include <limits>

namespace
{
using editor_test::EditorTest;

class MeterBallistics : public EditorTest
{
protected:
    // One timer tick after a block that published these input levels.
    void tickWithInput (float peakDb, float holdDb)
    {
        processor.inPeakDb = peakDb;
        processor.inPeakHoldDb = holdDb;
        editor.timerCallback();
    }
};

// Each falling tick moves a quarter of the way to the new value. From -20 toward -100 that gives
// -40, then -55, then -55 - 45 / 4 = -66.25; a louder block jumps straight up.
TEST_F (MeterBallistics, LevelRisesAtOnceAndFallsByAQuarterOfTheDistance)
{
    struct Step { float inputDb; float expectedDisplayDb; };
    const Step steps[] = { { -20.0f, -20.0f }, { -100.0f, -40.0f }, { -100.0f, -55.0f }, { -100.0f, -66.25f },
                           { -10.0f, -10.0f } };

    for (const auto& step : steps)
    {
        processor.inPeakDb = step.inputDb;
        processor.outPeakDb = step.inputDb;
        editor.timerCallback();
        EXPECT_FLOAT_EQ (editor.dispInLevelDb, step.expectedDisplayDb) << step.inputDb;
        EXPECT_FLOAT_EQ (editor.dispOutLevelDb, step.expectedDisplayDb) << step.inputDb;
    }
}

TEST_F (MeterBallistics, PeakHoldsTheTakenPeakAndFallsHalfADecibelPerTick)
{
    tickWithInput (-6.0f, -6.0f);
    EXPECT_FLOAT_EQ (editor.dispInPeakDb, -6.0f);
    EXPECT_EQ (processor.inPeakHoldDb.load(), -100.0f) << "the tick takes the hold cell";

    for (int tick = 1; tick <= 4; ++tick)
    {
        editor.timerCallback();
        EXPECT_FLOAT_EQ (editor.dispInPeakDb, -6.0f - 0.5f * (float) tick);
    }

    processor.outPeakHoldDb = -3.0f;
    editor.timerCallback();
    EXPECT_FLOAT_EQ (editor.dispOutPeakDb, -3.0f);
    EXPECT_EQ (processor.outPeakHoldDb.load(), -100.0f);
}

// -0.51 dB stays dark and -0.5 dB lights the lamp for 15 ticks. The count then drops by one per
// tick, reaching 1 after 14 more ticks and 0 on the 15th.
TEST_F (MeterBallistics, ClipLampLightsFromMinusHalfADecibelAndHoldsFifteenTicks)
{
    tickWithInput (-0.51f, -0.51f);
    EXPECT_EQ (editor.inClipHold, 0);

    tickWithInput (-0.5f, -0.5f);
    EXPECT_EQ (editor.inClipHold, 15);

    for (int tick = 0; tick < 14; ++tick)
        editor.timerCallback();
    EXPECT_EQ (editor.inClipHold, 1);
    editor.timerCallback();
    EXPECT_EQ (editor.inClipHold, 0);
}

// The lamp reads the hold cell, since only the hold is set here. The input lamp still lights while
// the limiter is on.
TEST_F (MeterBallistics, OutputClipLampStaysDarkWhileTheLimiterIsOn)
{
    *processor.limiterParam = true;
    processor.outPeakHoldDb = 0.0f;
    processor.inPeakHoldDb = 0.0f;
    editor.timerCallback();
    EXPECT_EQ (editor.outClipHold, 0);
    EXPECT_EQ (editor.inClipHold, 15);

    *processor.limiterParam = false;
    processor.outPeakHoldDb = 0.0f;
    editor.timerCallback();
    EXPECT_EQ (editor.outClipHold, 15);

    // A missing limiter parameter counts as the limiter off.
    *processor.limiterParam = true;
    auto* const limiter = processor.limiterParam;
    processor.limiterParam = nullptr;
    // Cleared so that the 15 below can only come from a fresh lighting, not from a leftover count.
    editor.outClipHold = 0;
    processor.outPeakHoldDb = 0.0f;
    editor.timerCallback();
    processor.limiterParam = limiter;
    EXPECT_EQ (editor.outClipHold, 15);
}

TEST_F (MeterBallistics, GainReductionRisesAtOnceAndFallsWhenNoAudioArrives)
{
    processor.totalGrDb = 6.0f;
    tickWithInput (-20.0f, -20.0f);
    EXPECT_FLOAT_EQ (editor.dispTotalGrDb, 6.0f);

    // The cell keeps the last block's value, but no block raised the hold since.
    editor.timerCallback();
    // Each tick falls a quarter of the way to zero: 6 × 0.75 = 4.5, then 4.5 × 0.75 = 3.375.
    EXPECT_FLOAT_EQ (editor.dispTotalGrDb, 4.5f);
    editor.timerCallback();
    EXPECT_FLOAT_EQ (editor.dispTotalGrDb, 3.375f);
}

// A deeper cut shows at once. A return toward 0 dB covers three tenths of the distance per tick,
// so -10 + 3 = -7.
TEST_F (MeterBallistics, ExpanderShowsDeeperGainAtOnceAndReturnsByThreeTenths)
{
    processor.expGainDb = -10.0f;
    editor.timerCallback();
    EXPECT_FLOAT_EQ (editor.dispExpGainDb, -10.0f);

    processor.expGainDb = 0.0f;
    editor.timerCallback();
    EXPECT_FLOAT_EQ (editor.dispExpGainDb, -7.0f);
}

// Both directions move a quarter of the way per tick: 0 goes to 0.25, then 0.25 + (-1 - 0.25) / 4
// = -0.0625.
TEST_F (MeterBallistics, AgcPositionIsSmoothedBothWays)
{
    processor.agcPos = 1.0f;
    editor.timerCallback();
    EXPECT_FLOAT_EQ (editor.dispAgcPos, 0.25f);
    processor.agcPos = -1.0f;
    editor.timerCallback();
    EXPECT_FLOAT_EQ (editor.dispAgcPos, -0.0625f);
}

// Only the knob named by dragTarget keeps its count while the other counts down. Changing
// dragTarget changes which one holds.
TEST_F (MeterBallistics, ReadoutOfTheDraggedKnobDoesNotCountDown)
{
    editor.inGainReadoutTicks = 36;
    editor.outGainReadoutTicks = 36;
    editor.dragTarget = DorvalinEditor::dragInGain;
    editor.timerCallback();
    EXPECT_EQ (editor.inGainReadoutTicks, 36);
    EXPECT_EQ (editor.outGainReadoutTicks, 35);

    editor.dragTarget = DorvalinEditor::dragOutGain;
    editor.timerCallback();
    EXPECT_EQ (editor.inGainReadoutTicks, 35);
    EXPECT_EQ (editor.outGainReadoutTicks, 35);
}

// Level cells read as -100 dB, and the expander, gain reduction and AGC cells read as 0. An
// infinite hold neither lights a clip lamp nor lifts the peak above -100.
TEST_F (MeterBallistics, NonFiniteCellsReadAsTheirRestingValues)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();

    processor.inPeakDb = nan;
    processor.outPeakDb = inf;
    processor.inPeakHoldDb = inf;
    processor.outPeakHoldDb = nan;
    processor.expGainDb = -inf;
    processor.totalGrDb = inf;
    processor.agcPos = nan;

    for (int tick = 0; tick < 3; ++tick)
        editor.timerCallback();

    EXPECT_EQ (editor.dispInLevelDb, -100.0f);
    EXPECT_EQ (editor.dispOutLevelDb, -100.0f);
    // Fallen from -100, retaken at -100, fallen again.
    EXPECT_FLOAT_EQ (editor.dispInPeakDb, -100.5f);
    EXPECT_FLOAT_EQ (editor.dispOutPeakDb, -100.5f);
    EXPECT_EQ (editor.inClipHold, 0);
    EXPECT_EQ (editor.outClipHold, 0);
    EXPECT_EQ (editor.dispExpGainDb, 0.0f);
    EXPECT_EQ (editor.dispTotalGrDb, 0.0f);
    EXPECT_EQ (editor.dispAgcPos, 0.0f);

    // Good values afterwards move the displays as usual.
    processor.inPeakDb = -12.0f;
    processor.agcPos = 1.0f;
    editor.timerCallback();
    EXPECT_EQ (editor.dispInLevelDb, -12.0f);
    EXPECT_FLOAT_EQ (editor.dispAgcPos, 0.25f);
}

// The first editor has already taken the hold and moved its displays. A second editor on the same
// processor still starts at -100 dB, with dark lamps, no gain reduction, no held paddle and no
// drag.
TEST_F (MeterBallistics, NewEditorStartsFromRest)
{
    processor.inPeakHoldDb = -3.0f;
    processor.inPeakDb = -3.0f;
    editor.timerCallback();

    DorvalinEditor second (processor);
    EXPECT_EQ (second.dispInLevelDb, -100.0f);
    EXPECT_EQ (second.dispInPeakDb, -100.0f);
    EXPECT_EQ (second.inClipHold, 0);
    EXPECT_EQ (second.dispTotalGrDb, 0.0f);
    EXPECT_FALSE (second.modeHeld);
    EXPECT_EQ (second.dragTarget, DorvalinEditor::dragNone);
}
} // namespace
