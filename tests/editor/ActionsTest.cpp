/*
 * Tests the editor's actions: the expander mode toggle, the AGC toggle and the preset rows. Each
 * test sets parameters or the processor's tracked values directly, then calls one editor action.
 * It then checks both the parameter values and the order of changes reported to the host, which a
 * ParameterChangeRecorder collects. A recorder is created only after setup, so it sees only the
 * action's own writes.
 */
#include "EditorFixture.h"

namespace
{
using editor_test::EditorTest;
using editor_test::ParameterChangeRecorder;

// Adds two readers to the fixture: the expander mode as a choice index and the expander threshold
// in dB.
class Actions : public EditorTest
{
protected:
    int expMode() const { return processor.expModeParam->getIndex(); }
    float expThr() const { return processor.expThrParam->get(); }
};

TEST_F (Actions, LeavingAutoKeepsTheTrackedThresholdWithinRange)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();

    // A tracked threshold that is not finite leaves exp_thr alone.
    const std::pair<float, float> cases[] = { { -91.5f, -80.0f }, { 2.0f, 0.0f }, { -37.25f, -37.25f },
                                              { nan, -12.0f },   { -inf, -12.0f }, { inf, -12.0f } };

    // For the finite cases, the tracked value is copied into exp_thr and limited to -80..0 dB:
    // -91.5 becomes -80, 2.0 becomes 0, and -37.25 is kept as it is.
    for (auto [tracked, expected] : cases)
    {
        *processor.expThrParam = -12.0f;
        *processor.expModeParam = (int) DorvalinEditor::expAuto;
        // This is set after the mode so that the toggle out of AUTO reads this value and not one
        // left by the previous case.
        processor.expThrInUseDb = tracked;

        ParameterChangeRecorder recorder (processor);
        editor.toggleExpMode();

        EXPECT_FLOAT_EQ (expThr(), expected) << tracked;
        EXPECT_EQ (expMode(), DorvalinEditor::expOff) << tracked;
        // The threshold has to be written before the mode, so the mode is the last index the
        // recorder holds.
        EXPECT_EQ (recorder.changes.back(), processor.expModeParam->getParameterIndex()) << "the mode comes last";

        // Back to AUTO; the threshold stays where it was left.
        processor.expThrInUseDb = -50.0f;
        // OFF goes back to AUTO; the -50 dB tracked value set just above must not be copied this
        // time.
        editor.toggleExpMode();
        EXPECT_EQ (expMode(), DorvalinEditor::expAuto);
        EXPECT_FLOAT_EQ (expThr(), expected);
    }
}

// A MANUAL mode goes to AUTO in one step, and the threshold is neither copied nor written: the
// only change reported is the mode.
TEST_F (Actions, ManualExpanderModeSetByTheHostGoesToAuto)
{
    *processor.expModeParam = (int) DorvalinEditor::expManual;
    *processor.expThrParam = -22.0f;
    processor.expThrInUseDb = -70.0f;

    ParameterChangeRecorder recorder (processor);
    editor.toggleExpMode();

    EXPECT_EQ (expMode(), DorvalinEditor::expAuto);
    EXPECT_FLOAT_EQ (expThr(), -22.0f);
    EXPECT_EQ (recorder.changes, std::vector<int> { processor.expModeParam->getParameterIndex() });
}

// AGC starts on here, so the first toggle turns it off; each toggle reports exactly one change.
TEST_F (Actions, AgcToggles)
{
    ParameterChangeRecorder recorder (processor);
    editor.toggleAgc();
    EXPECT_FALSE (processor.agcOnParam->get());
    editor.toggleAgc();
    EXPECT_TRUE (processor.agcOnParam->get());
    EXPECT_EQ (recorder.changes.size(), 2u);
}

TEST_F (Actions, PresetArgumentsOutsideTheRows)
{
    // Tone 7 reads back as index 2; proximity is limited at both ends, so 9 gives 2 and -4 gives
    // 0.
    editor.applyTone (7);
    EXPECT_EQ (editor.toneIndex(), 2) << "any other tone is DARK";
    editor.applyProx (9);
    EXPECT_EQ (editor.proxIndex(), 2) << "proximity is limited to INTENSE";
    editor.applyProx (-4);
    EXPECT_EQ (editor.proxIndex(), 0);

    ParameterChangeRecorder recorder (processor);
    editor.applyNrLevel (4);
    editor.applyNrLevel (-1);
    editor.applyOpto (2);
    editor.applyOpto (-1);
    EXPECT_TRUE (recorder.changes.empty()) << "no NR level or opto level of that number exists";
}

// With the ratio pointer null, applyOpto(3) still writes mix 100, makeup 12 dB and limiter on. The
// pointer is put back before the checks, so the ratio can be read and is seen still at 2.0.
TEST_F (Actions, MissingParametersAreSkippedAndTheRestWritten)
{
    auto* const ratio = processor.opRatioParam;
    processor.opRatioParam = nullptr;
    editor.applyOpto (3);
    processor.opRatioParam = ratio;

    EXPECT_FLOAT_EQ (processor.opMixParam->get(), 100.0f);
    EXPECT_FLOAT_EQ (processor.opMakeupParam->get(), 12.0f);
    EXPECT_TRUE (processor.limiterParam->get());
    EXPECT_FLOAT_EQ (ratio->get(), 2.0f) << "left alone";
}
} // namespace
