#pragma once

#include <juce_graphics/juce_graphics.h>

// Everything the editor draws: the window layout in window pixels, the text
// colours and the decoded or derived artwork. Built once when the editor opens
// and only read afterwards.
struct EditorSkin
{
    using Rect = juce::Rectangle<float>;

    // Layout. Positions start at 0 and the row segment sizes at their fixed values;
    // the editor's makeSkin sets every one of them.
    Rect simpleSegRect, advancedSegRect;
    Rect inKnobRect, outKnobRect;
    Rect inClipLampRect, outClipLampRect;
    Rect inMeterRect, outMeterRect;
    Rect inGlassRect, outGlassRect;
    Rect inGrBarRect, outGrBarRect;
    Rect inReadoutRect, outReadoutRect;
    Rect amountKnobRect;
    Rect offLabelRect, fullLabelRect;
    Rect maxLampRect, maxLabelRect;
    Rect normalLampRect, normalLabelRect;
    Rect warmLampRect, warmLabelRect;
    Rect modePaddleRect;
    Rect hpfLabelRect;
    Rect versionTextRect, versionPatchRect;

    float markerLabelX = 0.0f, markerLabelW = 0.0f, markerLabelH = 0.0f;
    float markerLineX = 0.0f, markerLineW = 24.0f;
    float rowX = 0.0f;
    float toneRowY = 0.0f, toneSegW = 114.33f, toneSegH = 28.0f;
    float nrRowY = 0.0f, nrSegW = 47.0f, nrSegH = 27.0f;
    float nrModeX = 0.0f, nrModeSegW = 62.5f;
    float proxRowY = 0.0f, proxSegW = 54.0f, proxSegH = 28.0f;
    float optoRowX = 0.0f, optoRowY = 0.0f, optoSegW = 53.67f, optoSegH = 27.0f;

    juce::Colour segTextOff, segTextOn, paddleText, labelText, readoutText;
    juce::Colour lampTextRed, lampTextOff, agcText, lampTextGreen, lampTextYellow;
    juce::Colour versionText;

    juce::Image bgAdvanced, bgSimple;
    juce::Image gainKnobStrip, amountStrip;
    juce::Image amountGlow, amountHalo;
    juce::Image lampOnGreen, lampGlowGreen, lampOnYellow, lampGlowYellow;
    juce::Image meterFillIn, meterFillOut, meterPeak;
    juce::Image indicatorTrack, indicatorRed;
    juce::Image expLineOn, expLineOff, agcLineOn;
    juce::Image meterGlass;
    juce::Image lampOff, lampOn, lampGlow;
    juce::Image segTone, segNr, segNrAggressive, segNrSmart, segProx, segOpto;
    juce::Image segSimple, segAdvanced;
    juce::Image modePaddle;

    // Sets every rectangle, row measure and colour to the window's layout.
    void setLayout();
};
