/*
 * Draws the SIMPLE page and handles its pointer input: the amount knob, the three mode lamps with
 * their labels and the MODE paddle. The amount parameter sets both the knob's filmstrip frame,
 * through a two-slope mapping, and the halo's opacity, while the sm_mode choice index picks the
 * lit lamp. A press on the knob only records the start value and height; later drags work out the
 * amount from them and write it through parameter_write, and a double-click sets it back to 50.
 */
#include "DorvalinEditor.h"

#include "ParameterWrite.h"
#include "processor/VocalChannel.h"

namespace
{
// Used when the amount parameter is missing, and in amountFrame for a non-finite amount, giving
// frame 22.
constexpr float kAmountFallback = 50.0f;
constexpr float kAmountMax = 100.0f;
constexpr float kAmountBend = 50.0f;     // the knob's scale bends here ...
constexpr int kAmountBendFrame = 22;     // ... at this frame
constexpr int kAmountUpperFrames = 19;   // frames 22..41 cover 50..100
constexpr float kAmountPerPixel = 0.5555556f; // 180 pixels for the whole range
// A dragged amount within 1.5 of 50 snaps to 50: 48.6 becomes 50, but 48.5 stays because the test
// is strict.
constexpr float kAmountDetentHalfWidth = 1.5f;
constexpr float kAmountReset = 50.0f;
constexpr float kHaloHalfSide = 114.39436f;
constexpr int kHaloSide = 229;
constexpr float kLampHitMargin = 3.0f;
constexpr float kLabelHeight = 8.0f;
constexpr float kLabelKerning = 0.14f;
constexpr float kPaddleTextHeight = 9.0f;
constexpr float kPaddleKerning = 0.06f;
constexpr int kModeCount = 3;

// One lamp row of the mode selector: where its lamp and label sit, the colour its lit text takes
// and the lamp tint.
struct ModeRow
{
    juce::Rectangle<float> EditorSkin::*lamp;
    juce::Rectangle<float> EditorSkin::*label;
    juce::Colour EditorSkin::*litText;
    DorvalinEditor::Tint tint;
    const char* name;
};

// Indexed by the sm_mode index; drawn bottom to top NORMAL, WARM, MAX.
const ModeRow kModeRows[kModeCount] = {
    { &EditorSkin::normalLampRect, &EditorSkin::normalLabelRect, &EditorSkin::lampTextGreen, DorvalinEditor::tintGreen, "NORMAL" },
    { &EditorSkin::warmLampRect, &EditorSkin::warmLabelRect, &EditorSkin::lampTextYellow, DorvalinEditor::tintYellow, "WARM" },
    { &EditorSkin::maxLampRect, &EditorSkin::maxLabelRect, &EditorSkin::lampTextRed, DorvalinEditor::tintRed, "MAX" },
};

float readAmount (const VocalChannelProcessor& p)
{
    return VocalChannelProcessor::readFloat (p.amountParam, kAmountFallback);
}
} // namespace

// Two slopes: 0 to 50 spans 22 frames (0.44 per unit), 50 to 100 spans 19 (0.38 per unit). For
// example 25 gives frame 11, and 80 gives 30 × 19 / 50 + 22 = 33.4, rounded to 33.
int DorvalinEditor::amountFrame (float amount)
{
    const float c = std::isfinite (amount) ? juce::jlimit (0.0f, kAmountMax, amount) : kAmountFallback;

    if (c <= kAmountBend)
        return juce::roundToInt (c * (float) kAmountBendFrame / kAmountBend);

    return juce::roundToInt ((c - kAmountBend) * (float) kAmountUpperFrames / kAmountBend + (float) kAmountBendFrame);
}

void DorvalinEditor::paintSimple (juce::Graphics& g)
{
    drawBackground (g, skin.bgSimple);

    const float amount = readAmount (processorRef);
    // A missing choice parameter reads as mode 0, NORMAL.
    const int mode = VocalChannelProcessor::readChoice (processorRef.smModeParam, 0);
    const auto knob = skin.amountKnobRect;

    // The halo is invisible at 0 and fully there at 100.
    drawWhole (g, skin.amountHalo,
               { juce::roundToInt (knob.getCentreX() - kHaloHalfSide), juce::roundToInt (knob.getCentreY() - kHaloHalfSide),
                 kHaloSide, kHaloSide },
               juce::jlimit (0.0f, 1.0f, amount * 0.01f));

    drawStrip (g, skin.amountStrip, knob, amountFrame (amount));

    drawLabel (g, skin.offLabelRect, "OFF", kLabelHeight, true, kLabelKerning, skin.labelText, false,
               juce::Justification::centredLeft, false);
    drawLabel (g, skin.fullLabelRect, "100%", kLabelHeight, true, kLabelKerning, skin.labelText, false,
               juce::Justification::centredLeft, false);

    // A lamp is lit only when the mode index equals its row, so an index outside 0 to 2 leaves all
    // three dark.
    for (int i = 0; i < kModeCount; ++i)
    {
        const auto& row = kModeRows[i];
        const bool lit = mode == i;
        drawLamp (g, skin.*row.lamp, lit, row.tint);
        drawLabel (g, skin.*row.label, row.name, kLabelHeight, true, kLabelKerning,
                   lit ? skin.*row.litText : skin.lampTextOff, lit, juce::Justification::centredLeft, false);
    }

    drawWhole (g, skin.modePaddle, skin.modePaddleRect.toNearestInt());

    drawLabel (g, skin.modePaddleRect, "MODE", kPaddleTextHeight, true, kPaddleKerning,
               modeHeld ? skin.segTextOn : skin.paddleText, modeHeld, juce::Justification::centred, false);
}

void DorvalinEditor::simpleMouseDown (juce::Point<float> position)
{
    if (skin.amountKnobRect.contains (position))
    {
        // Nothing is written until the pointer moves.
        dragTarget = dragAmount;
        dragStartValue = readAmount (processorRef);
        dragStartY = position.y;
        return;
    }

    // Each lamp's hit area is grown by 3 pixels on every side, and its label counts as well; the
    // first matching mode wins.
    for (int mode = 0; mode < kModeCount; ++mode)
    {
        const auto& row = kModeRows[mode];

        if ((skin.*row.lamp).expanded (kLampHitMargin, kLampHitMargin).contains (position)
            || (skin.*row.label).contains (position))
        {
            setSmMode (mode);
            repaint();
            return;
        }
    }

    if (skin.modePaddleRect.contains (position))
    {
        // Lights the paddle text until mouseUp clears modeHeld.
        modeHeld = true;
        cycleSmMode();
        repaint();
    }
}

void DorvalinEditor::simpleMouseDrag (juce::Point<float> position)
{
    // Always from the press's value and height, so the knob follows the pointer
    // without accumulating error.
    const float travel = dragStartY - position.y;
    // Screen y grows downward, so moving up raises the amount. For example from 40, moving up 27
    // pixels gives 40 + 27 × 0.5555556 = 55.
    float amount = juce::jlimit (0.0f, kAmountMax, dragStartValue + travel * kAmountPerPixel);

    if (std::abs (amount - kAmountReset) < kAmountDetentHalfWidth)
        amount = kAmountReset;

    parameter_write::write (processorRef.amountParam, amount);
    repaint();
}

void DorvalinEditor::simpleMouseDoubleClick (juce::Point<float> position)
{
    if (skin.amountKnobRect.contains (position))
    {
        parameter_write::write (processorRef.amountParam, kAmountReset);
        repaint();
    }
}
