/*
 * Renders the simple page and checks with differenceBounds that each change repaints only its own
 * area. The amount must stay within the halo square, the character mode within the lamp area, and
 * the held mode paddle near the paddle. A last test clears three artwork images and checks that
 * the window fill and the knob are still drawn.
 */
#include "EditorFixture.h"

namespace
{
using editor_test::differenceBounds;
using editor_test::EditorTest;

class SimplePageRender : public EditorTest
{
protected:
    void SetUp() override { showPage (DorvalinEditor::pageSimple); }

    // Sets the amount and mode, renders, and hands the image to saveIfAsked under a name built
    // from the rounded amount and the mode.
    juce::Image renderWith (float amount, int mode)
    {
        *processor.amountParam = amount;
        *processor.smModeParam = mode;
        auto image = editor_test::render (editor);
        editor_test::saveIfAsked (image, "simple-amount" + juce::String (juce::roundToInt (amount)) + "-mode"
                                             + juce::String (mode));
        return image;
    }

    // Lamps with their glows and labels with theirs.
    const juce::Rectangle<int> modeArea { 540, 149, 150, 70 };
    // The halo's square, which holds the knob.
    const juce::Rectangle<int> haloArea { 241, 48, 229, 229 };
};

// Both 70 and 100 change some pixels. All of them lie inside the halo square, and some lie on the
// knob itself.
TEST_F (SimplePageRender, AmountChangesOnlyTheKnobAndItsHalo)
{
    const auto off = renderWith (0.0f, 0);
    const auto typical = renderWith (70.0f, 0);
    const auto full = renderWith (100.0f, 0);

    for (const auto* other : { &typical, &full })
    {
        const auto changed = differenceBounds (off, *other);
        EXPECT_FALSE (changed.isEmpty());
        EXPECT_TRUE (haloArea.contains (changed)) << changed.toString();
        EXPECT_TRUE (changed.intersects (editor.skin.amountKnobRect.toNearestInt()));
    }
}

// The three pairs step through the modes and back to the start. Each change must stay in the lamp
// area and touch the lamp lit in the second image.
TEST_F (SimplePageRender, CharacterChangesOnlyTheLampsAndTheirLabels)
{
    const auto normal = renderWith (70.0f, 0);
    const auto warm = renderWith (70.0f, 1);
    const auto max = renderWith (70.0f, 2);

    const struct { const juce::Image* a; const juce::Image* b; juce::Rectangle<float> litLamp; } cases[] = {
        { &normal, &warm, editor.skin.warmLampRect },
        { &warm, &max, editor.skin.maxLampRect },
        { &max, &normal, editor.skin.normalLampRect },
    };

    for (const auto& c : cases)
    {
        const auto changed = differenceBounds (*c.a, *c.b);
        EXPECT_TRUE (modeArea.contains (changed)) << changed.toString();
        EXPECT_TRUE (changed.intersects (c.litLamp.toNearestInt())) << changed.toString();
    }
}

// Only modeHeld differs between the two renders, and the difference must fit inside the paddle
// rectangle grown by 8 px.
TEST_F (SimplePageRender, HeldPaddleChangesOnlyTheModeText)
{
    const auto idle = renderWith (70.0f, 0);
    editor.modeHeld = true;
    const auto held = editor_test::render (editor);

    const auto changed = differenceBounds (idle, held);
    EXPECT_FALSE (changed.isEmpty());
    EXPECT_TRUE (editor.skin.modePaddleRect.toNearestInt().expanded (8).contains (changed)) << changed.toString();
}

TEST_F (SimplePageRender, MissingArtworkLeavesTheRestDrawn)
{
    editor.skin.amountHalo = {};
    editor.skin.bgSimple = {};
    editor.skin.modePaddle = {};
    *processor.amountParam = 100.0f;
    const auto image = editor_test::render (editor);

    EXPECT_EQ (image.getPixelAt (5, 5), juce::Colour (0xff0d1117)) << "the window's fill shows";
    EXPECT_NE (image.getPixelAt (355, 162), juce::Colour (0xff0d1117)) << "the knob is still drawn";
}
} // namespace
