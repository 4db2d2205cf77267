/*
 * Draws and handles both gain columns of the ADVANCED page from one table. Each Column row holds
 * member pointers into the skin, the editor's display fields and the processor, so the paint and
 * mouse loops run the same code for input and output. Painting only reads; the mouse handlers
 * write gain, expander mode and AGC parameters. They also set a column's readout ticks, so that
 * GAIN shows instead of PEAK while the count is above zero. The marker line positions come from
 * expLineY and agcLineY, which painting and hit-testing share, so the clickable label boxes follow
 * the lines.
 */
#include "DorvalinEditor.h"

#include "MeterCells.h"
#include "ParameterWrite.h"
#include "processor/VocalChannel.h"

#include <iomanip>
#include <sstream>

// The ADVANCED page's input and output columns: meters, reduction bars, the
// expander and AGC markers with their labels, clip lamps, gain knobs and
// readouts, and the mouse on the knobs and labels.

namespace
{
// One column's bindings, reached as skin.*field, this->*field or processorRef.*field.
struct Column
{
    juce::Rectangle<float> EditorSkin::*meter;
    juce::Image EditorSkin::*fill;
    float DorvalinEditor::*levelDb;
    float DorvalinEditor::*peakDb;
    juce::Rectangle<float> EditorSkin::*glass;
    juce::Rectangle<float> EditorSkin::*clipLamp;
    int DorvalinEditor::*clipHold;
    juce::Rectangle<float> EditorSkin::*knob;
    // Points at the processor member that holds this column's gain parameter pointer.
    juce::AudioParameterFloat* VocalChannelProcessor::*gain;
    juce::Rectangle<float> EditorSkin::*readout;
    int DorvalinEditor::*gainReadoutTicks;
    // The dragTarget that a press on this column's knob sets and that ioColumnsMouseDrag matches.
    DorvalinEditor::DragTarget drag;
};

// Indexed by DorvalinEditor::IoColumn.
const Column kColumns[] = {
    { &EditorSkin::inMeterRect, &EditorSkin::meterFillIn, &DorvalinEditor::dispInLevelDb,
      &DorvalinEditor::dispInPeakDb, &EditorSkin::inGlassRect, &EditorSkin::inClipLampRect,
      &DorvalinEditor::inClipHold, &EditorSkin::inKnobRect, &VocalChannelProcessor::inGainParam,
      &EditorSkin::inReadoutRect, &DorvalinEditor::inGainReadoutTicks, DorvalinEditor::dragInGain },
    { &EditorSkin::outMeterRect, &EditorSkin::meterFillOut, &DorvalinEditor::dispOutLevelDb,
      &DorvalinEditor::dispOutPeakDb, &EditorSkin::outGlassRect, &EditorSkin::outClipLampRect,
      &DorvalinEditor::outClipHold, &EditorSkin::outKnobRect, &VocalChannelProcessor::outGainParam,
      &EditorSkin::outReadoutRect, &DorvalinEditor::outGainReadoutTicks, DorvalinEditor::dragOutGain },
};

constexpr float kGainFallbackDb = 0.0f;
constexpr float kGainMinDb = -24.0f;
constexpr float kGainMaxDb = 24.0f;
// 48 dB / 180 = 0.2667 dB per pixel, so a 90-pixel upward drag from 0 dB reaches +24 dB.
constexpr float kGainDbPerPixel = 0.26666668f; // 180 pixels for the whole range
constexpr float kGainResetDb = 0.0f;
// The count set by any knob press, drag or reset; readoutText shows GAIN while it is above zero.
constexpr int kGainReadoutTicks = 36;
// Gains map onto frames 0..40 of the knob strip.
constexpr int kGainKnobLastFrame = 40;
constexpr float kReadoutFloorDb = -60.0f;
constexpr float kReadoutTextHeight = 12.0f;
constexpr float kReadoutKerning = 0.02f;

// The threshold shown when expThrParam can't be read.
constexpr float kExpThrFallbackDb = -30.0f;
constexpr float kMarkerScaleDb = 60.0f; // the markers share the meter's -60..0 dB scale
constexpr int kMarkerLineHeight = 2;
constexpr float kOffLineOpacity = 0.5f;
constexpr float kLabelTextHeight = 8.0f;
constexpr float kLabelKerning = 0.04f;
// Hit boxes reach 2 pixels beyond a label's sides and 3 pixels above and below it.
constexpr float kLabelHitMarginX = 2.0f;
constexpr float kLabelHitMarginY = 3.0f;
constexpr float kLabelGuardMarginY = 0.5f;

struct ExpLabel
{
    const char* text;
    juce::Colour EditorSkin::*colour;
    bool glow;
};

// Indexed by DorvalinEditor::ExpMode.
const ExpLabel kExpLabels[] = {
    { "EXP", &EditorSkin::labelText, false },
    { "AUTO EXP", &EditorSkin::segTextOn, true },
    { "EXP OFF", &EditorSkin::segTextOff, false },
};

// "+" only for numbers that print without a minus, so a value rounding to zero
// from below reads "-0.0" rather than "+-0.0".
juce::String signedOneDecimal (float value)
{
    std::ostringstream stream;
    // Fixed notation with one decimal: 3.14 prints "3.1", which returns "+3.1".
    stream << std::fixed << std::setprecision (1) << value;
    const auto text = stream.str();
    return juce::String (text.front() == '-' ? "" : "+") + text;
}
} // namespace

int DorvalinEditor::gainKnobFrame (float gainDb)
{
    // 0 dB gives v = 0.5 and frame 20; -30 dB gives frame 0; +30 dB is capped at frame 40.
    const float v = (gainDb - kGainMinDb) / (kGainMaxDb - kGainMinDb);
    return v < 0.0f ? 0 : juce::roundToInt (juce::jmin (v, 1.0f) * (float) kGainKnobLastFrame);
}

float DorvalinEditor::shownExpThrDb() const
{
    const auto& p = processorRef;
    // The manual threshold is read in every mode, since it is also the fallback for AUTO.
    const float manual = VocalChannelProcessor::readFloat (p.expThrParam, kExpThrFallbackDb);

    if (VocalChannelProcessor::readChoice (p.expModeParam, expManual) != expAuto)
        return manual;

    // A tracked threshold that is not a number shows the manual one.
    return meter_cells::load (p.expThrInUseDb, manual);
}

float DorvalinEditor::expLineY() const
{
    const auto meter = skin.inMeterRect;
    // -30 dB gives v = 0.5, so the line sits halfway down; below -60 dB it sits at the bottom,
    // above 0 dB at the top.
    const float v = (shownExpThrDb() + kMarkerScaleDb) / kMarkerScaleDb;
    const float k = v < 0.0f ? 1.0f : 1.0f - juce::jmin (v, 1.0f);
    return meter.getY() + meter.getHeight() * k;
}

float DorvalinEditor::agcLineY() const
{
    // Around the meter's upper quarter, one pixel short of reaching its top at full boost.
    const auto meter = skin.inMeterRect;
    const float quarter = meter.getHeight() / 4.0f;
    return meter.getY() + quarter - (quarter - 1.0f) * meter_cells::finiteOr (dispAgcPos, 0.0f);
}

juce::Rectangle<float> DorvalinEditor::expLabelRect() const
{
    // Vertically centred on the marker line, at the skin's fixed x and size.
    return { skin.markerLabelX, expLineY() - skin.markerLabelH / 2.0f, skin.markerLabelW, skin.markerLabelH };
}

juce::Rectangle<float> DorvalinEditor::agcLabelRect() const
{
    return { skin.markerLabelX, agcLineY() - skin.markerLabelH / 2.0f, skin.markerLabelW, skin.markerLabelH };
}

juce::Rectangle<float> DorvalinEditor::expLabelGuard() const
{
    // Half a pixel taller above and below, used to clip the AGC label and to give the EXP label
    // priority in hit tests.
    return expLabelRect().expanded (0.0f, kLabelGuardMarginY);
}

juce::String DorvalinEditor::readoutText (IoColumn column) const
{
    const auto& c = kColumns[column];

    // While the ticks run, show the gain parameter; otherwise show the displayed peak floored at
    // -60, so -100 dB reads "PEAK -60.0".
    if (this->*c.gainReadoutTicks > 0)
        return "GAIN " + signedOneDecimal (VocalChannelProcessor::readFloat (processorRef.*c.gain, kGainFallbackDb));

    return "PEAK " + signedOneDecimal (juce::jmax (this->*c.peakDb, kReadoutFloorDb));
}

void DorvalinEditor::paintIoColumns (juce::Graphics& g)
{
    const auto& p = processorRef;
    // Clamped so the mode can safely index kExpLabels.
    const int expMode = juce::jlimit ((int) expManual, (int) expOff,
                                      VocalChannelProcessor::readChoice (p.expModeParam, expManual));
    const bool agcOn = VocalChannelProcessor::readBool (p.agcOnParam, true);

    for (const auto& c : kColumns)
        drawMeter (g, skin.*c.meter, skin.*c.fill, this->*c.levelDb, this->*c.peakDb);

    // The expander gain is negated, so a gain of -12 dB draws a 12 dB bar.
    drawIndicator (g, skin.inGrBarRect, -dispExpGainDb);
    drawIndicator (g, skin.outGrBarRect, dispTotalGrDb);

    auto lineRect = [this] (float lineY)
    {
        // 2 pixels high, starting one pixel above lineY, so the line straddles the marker's
        // position.
        return juce::Rectangle<int> (juce::roundToInt (skin.markerLineX), juce::roundToInt (lineY - 1.0f),
                                     juce::roundToInt (skin.markerLineW), kMarkerLineHeight);
    };

    // The expander's line lies over the AGC's.
    drawWhole (g, agcOn ? skin.agcLineOn : skin.expLineOff, lineRect (agcLineY()), agcOn ? 1.0f : kOffLineOpacity);
    const bool expOn = expMode != expOff;
    // Both MANUAL and AUTO count as on; only OFF dims the line.
    drawWhole (g, expOn ? skin.expLineOn : skin.expLineOff, lineRect (expLineY()), expOn ? 1.0f : kOffLineOpacity);

    for (const auto& c : kColumns)
        drawWhole (g, skin.meterGlass, (skin.*c.glass).toNearestInt());

    for (const auto& c : kColumns)
        drawLamp (g, skin.*c.clipLamp, this->*c.clipHold > 0, tintRed);

    for (const auto& c : kColumns)
        drawStrip (g, skin.gainKnobStrip, skin.*c.knob,
                   gainKnobFrame (VocalChannelProcessor::readFloat (p.*c.gain, kGainFallbackDb)));

    const auto& expLabel = kExpLabels[expMode];
    drawLabel (g, expLabelRect(), expLabel.text, kLabelTextHeight, true, kLabelKerning, skin.*expLabel.colour,
               expLabel.glow, juce::Justification::centredLeft, false);

    {
        // Where the labels overlap, the EXP label stays whole.
        juce::Graphics::ScopedSaveState unclipped (g);
        // ScopedSaveState puts the clip back after the AGC label, so later drawing is not clipped.
        g.excludeClipRegion (expLabelGuard().getSmallestIntegerContainer());
        drawLabel (g, agcLabelRect(), agcOn ? "AGC" : "AGC OFF", kLabelTextHeight, true, kLabelKerning,
                   agcOn ? skin.agcText : skin.segTextOff, agcOn, juce::Justification::centredLeft, false);
    }

    for (const auto column : { inputColumn, outputColumn })
        drawLabel (g, skin.*kColumns[column].readout, readoutText (column), kReadoutTextHeight, true,
                   kReadoutKerning, skin.readoutText, false, juce::Justification::centred, false);
}

bool DorvalinEditor::ioColumnsMouseDown (const juce::MouseEvent& event)
{
    const auto position = event.position;

    for (const auto& c : kColumns)
    {
        // Knobs are tested before labels, so a press on a knob never toggles a mode.
        if ((skin.*c.knob).contains (position))
        {
            // Nothing is written until the pointer moves.
            dragTarget = c.drag;
            dragStartValue = VocalChannelProcessor::readFloat (processorRef.*c.gain, kGainFallbackDb);
            dragStartY = position.y;
            this->*c.gainReadoutTicks = kGainReadoutTicks;
            repaint();
            return true;
        }
    }

    // The label boxes reach a little beyond the labels; where they overlap the
    // EXP label's own box wins, then the nearer line (EXP on a tie).
    const bool inExpBox = expLabelRect().expanded (kLabelHitMarginX, kLabelHitMarginY).contains (position);
    const bool inAgcBox = agcLabelRect().expanded (kLabelHitMarginX, kLabelHitMarginY).contains (position);

    if (! inExpBox && ! inAgcBox)
        return false;

    // For example, a press inside both boxes but outside the guard, 3 pixels from the EXP line and
    // 2 from the AGC line, toggles AGC.
    const bool toExpander = inExpBox
                         && (! inAgcBox || expLabelGuard().contains (position)
                             || std::abs (position.y - expLineY()) <= std::abs (position.y - agcLineY()));

    if (toExpander)
        toggleExpMode();
    else
        toggleAgc();

    repaint();
    return true;
}

void DorvalinEditor::ioColumnsMouseDrag (juce::Point<float> position)
{
    for (const auto& c : kColumns)
    {
        // Only the column named by dragTarget is written; dragNone and dragAmount write nothing
        // here.
        if (dragTarget != c.drag)
            continue;

        // Always from the press's value and height; sideways motion is ignored.
        const float travel = dragStartY - position.y;
        parameter_write::write (processorRef.*c.gain,
                                juce::jlimit (kGainMinDb, kGainMaxDb, dragStartValue + travel * kGainDbPerPixel));
        this->*c.gainReadoutTicks = kGainReadoutTicks;
        repaint();
    }
}

void DorvalinEditor::ioColumnsMouseDoubleClick (juce::Point<float> position)
{
    for (const auto& c : kColumns)
    {
        if ((skin.*c.knob).contains (position))
        {
            // Writes 0 dB and shows the GAIN readout, without starting a drag.
            parameter_write::write (processorRef.*c.gain, kGainResetDb);
            this->*c.gainReadoutTicks = kGainReadoutTicks;
            repaint();
        }
    }
}
