/*
 * Paints the ADVANCED page in layers: the background with its version text, the high-pass readout,
 * then the gain columns and the preset rows on top.
 */
#include "DorvalinEditor.h"

#include "MeterCells.h"
#include "processor/VocalChannel.h"

namespace
{
constexpr float kHpfFallbackHz = 55.0f;
constexpr float kHpfTextHeight = 8.0f;
constexpr float kHpfKerning = 0.2f;
} // namespace

juce::String DorvalinEditor::hpfText() const
{
    // A frequency that is not a number shows the filter's resting frequency.
    const float hz = meter_cells::load (processorRef.hpfShownHz, kHpfFallbackHz);
    // For example, 54.6 Hz reads "HPF 55 HZ".
    return "HPF " + juce::String (juce::roundToInt (hz)) + " HZ";
}

void DorvalinEditor::paintAdvanced (juce::Graphics& g)
{
    drawBackground (g, skin.bgAdvanced);
    drawLabel (g, skin.hpfLabelRect, hpfText(), kHpfTextHeight, false, kHpfKerning, skin.versionText, false,
               juce::Justification::centredLeft, false);
    paintIoColumns (g);
    paintSegmentRows (g);
}
