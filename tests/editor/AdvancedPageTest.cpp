/*
 * Tests the advanced page: the high-pass readout text, presses that land on no control, and
 * drawing with no artwork loaded. SetUp switches the editor to the page through the processor's UI
 * mode parameter before each test. The checks compare text, recorded parameter changes and
 * rendered pixels.
 */
#include "EditorFixture.h"

namespace
{
using editor_test::EditorTest;
using editor_test::ParameterChangeRecorder;

class AdvancedPage : public EditorTest
{
protected:
    void SetUp() override { showPage (DorvalinEditor::pageAdvanced); }
};

TEST_F (AdvancedPage, HighPassReadoutRoundsHalvesToEven)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Readouts round half to even: 72.5 shows 72, 73.5 shows 74, and 84.6 shows 85. A NaN or
    // infinite value shows 55 Hz.
    const std::pair<float, const char*> cases[] = { { 55.0f, "HPF 55 HZ" }, { 72.5f, "HPF 72 HZ" },
                                                    { 73.5f, "HPF 74 HZ" }, { 84.6f, "HPF 85 HZ" },
                                                    { nan, "HPF 55 HZ" },   { inf, "HPF 55 HZ" } };
    for (auto [hz, text] : cases)
    {
        processor.hpfShownHz = hz;
        EXPECT_EQ (editor.hpfText(), juce::String (text)) << hz;
    }
}

TEST_F (AdvancedPage, PressOnEmptyAreaChangesNothing)
{
    ParameterChangeRecorder recorder (processor);
    // This render is the baseline; after the presses, every pixel must match it.
    const auto before = editor_test::render (editor);

    // These points lie away from every control. Each gets a full press, then a 50 px upward drag,
    // then a release.
    for (auto [x, y] : { std::pair { 20.0f, 20.0f }, { 350.0f, 160.0f }, { 60.0f, 200.0f }, { 690.0f, 330.0f } })
    {
        press (x, y);
        drag (x, y - 50.0f);
        release (x, y - 50.0f);
    }

    EXPECT_TRUE (recorder.changes.empty());
    EXPECT_TRUE (editor_test::differenceBounds (before, editor_test::render (editor)).isEmpty());
}

TEST_F (AdvancedPage, MissingArtworkLeavesTheTextsDrawn)
{
    // Clearing the skin drops every image. setLayout then gives the rectangles their positions
    // again, so the readout areas used below are not empty.
    editor.skin = {};
    editor.skin.setLayout();
    auto* const toneGain = processor.eqGainParams[1];
    // A null tone-band gain is read as 0 dB, which selects index 2. The pointer is restored right
    // after the render.
    processor.eqGainParams[1] = nullptr;
    EXPECT_EQ (editor.toneIndex(), 2) << "a missing gain reads 0 dB: DARK";
    const auto image = editor_test::render (editor);
    processor.eqGainParams[1] = toneGain;

    EXPECT_EQ (image.getPixelAt (5, 5), juce::Colour (0xff0d1117)) << "the window's fill shows";

    // Some text is drawn in each readout and in the tone row.
    for (auto area : { editor.skin.inReadoutRect, editor.skin.outReadoutRect, editor.skin.hpfLabelRect,
                       juce::Rectangle<float> (184.0f, 108.0f, 343.0f, 28.0f) })
    {
        // Scans each area row by row and stops at the first pixel that differs from the window
        // fill.
        const auto bounds = area.toNearestInt();
        bool drawn = false;
        for (int y = bounds.getY(); y < bounds.getBottom() && ! drawn; ++y)
            for (int x = bounds.getX(); x < bounds.getRight() && ! drawn; ++x)
                drawn = image.getPixelAt (x, y) != juce::Colour (0xff0d1117);
        EXPECT_TRUE (drawn) << area.toString();
    }
}
} // namespace
