/*
 * Sets up the editor: loads the two embedded typefaces, builds the skin, fixes the window size and
 * starts a 30 Hz timer. Painting picks the page from the ui_mode parameter, which falls back to
 * ADVANCED, and draws the SIMPLE/ADVANCED switch last so it sits over either page.
 */
#include "DorvalinEditor.h"

#include "BinaryData.h"
#include "processor/VocalChannel.h"

namespace
{
constexpr juce::uint32 kWindowFill = 0xff0d1117;
constexpr int kFramesPerSecond = 30;
constexpr float kSwitchTextHeight = 9.0f;
constexpr float kSwitchKerning = 0.06f;
} // namespace

DorvalinEditor::DorvalinEditor (VocalChannelProcessor& p)
    : juce::AudioProcessorEditor (p), processorRef (p)
{
    // Slot 0 holds regular and slot 1 semibold; a null slot makes monoFont fall back to the
    // platform's monospaced font.
    typefaces[0] = juce::Typeface::createSystemTypefaceFor (BinaryData::IBMPlexMonoRegular_ttf,
                                                            (size_t) BinaryData::IBMPlexMonoRegular_ttfSize);
    typefaces[1] = juce::Typeface::createSystemTypefaceFor (BinaryData::IBMPlexMonoSemiBold_ttf,
                                                            (size_t) BinaryData::IBMPlexMonoSemiBold_ttfSize);
    skin = makeSkin();

    setOpaque (true);
    setSize (kWidth, kHeight);
    startTimerHz (kFramesPerSecond);
}

DorvalinEditor::~DorvalinEditor()
{
    // No tick may see a half-destroyed editor.
    stopTimer();
}

int DorvalinEditor::uiMode() const
{
    return VocalChannelProcessor::readChoice (processorRef.uiModeParam, pageAdvanced);
}

void DorvalinEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (kWindowFill));

    // Read once, so the page that is painted and the lit switch segment always agree within one
    // paint.
    const int page = uiMode();

    // Any value other than pageSimple paints ADVANCED.
    if (page == pageSimple)
        paintSimple (g);
    else
        paintAdvanced (g);

    // The page switch sits over both pages.
    drawSeg (g, skin.simpleSegRect, skin.segSimple, "SIMPLE", page == pageSimple, kSwitchTextHeight, kSwitchKerning);
    drawSeg (g, skin.advancedSegRect, skin.segAdvanced, "ADVANCED", page == pageAdvanced, kSwitchTextHeight,
             kSwitchKerning);
}

// The window has a fixed size: nothing to lay out.
void DorvalinEditor::resized() {}
