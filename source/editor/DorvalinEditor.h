#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "Skin.h"

class VocalChannelProcessor;

// The plug-in's fixed 710 x 351 window. Everything is painted from the skin's
// artwork; there are no child components, so the mouse handlers below answer
// every click. The editor reaches the processor only through processorRef:
// it reads parameters and meter cells and writes parameters.
class DorvalinEditor : public juce::AudioProcessorEditor,
                       public juce::Timer
{
public:
    static constexpr int kWidth = 710;
    static constexpr int kHeight = 351;

    using Skin = EditorSkin;

    // The colour of a lit lamp; any other value draws like tintRed. The fixed
    // int type makes every such value a valid Tint.
    enum Tint : int
    {
        tintRed = 0,
        tintGreen = 1,
        tintYellow = 2
    };

    // The ui_mode indices.
    enum Page
    {
        pageSimple = 0,
        pageAdvanced = 1
    };

    // What a drag started by a press writes.
    enum DragTarget
    {
        dragNone = 0,
        dragInGain = 1,
        dragOutGain = 2,
        dragAmount = 3
    };

    explicit DorvalinEditor (VocalChannelProcessor&);
    ~DorvalinEditor() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback() override;

    // The ui_mode index: 0 SIMPLE, 1 ADVANCED (also when the parameter is missing).
    int uiMode() const;

    static Skin makeSkin();

    // Drawing helpers: window coordinates, skin images; a null image is skipped.
    juce::Font monoFont (float height, bool semiBold, float extraKerning) const;
    void drawLabel (juce::Graphics&, juce::Rectangle<float> area, const juce::String& text, float height,
                    bool semiBold, float extraKerning, juce::Colour colour, bool glow,
                    juce::Justification justification, bool shadow) const;
    void drawSeg (juce::Graphics&, juce::Rectangle<float> area, const juce::Image& face, const char* text,
                  bool lit, float textHeight, float extraKerning) const;
    void drawStrip (juce::Graphics&, const juce::Image& strip, juce::Rectangle<float> area, int frame) const;
    void drawLamp (juce::Graphics&, juce::Rectangle<float> area, bool on, Tint tint) const;
    void drawMeter (juce::Graphics&, juce::Rectangle<float> area, const juce::Image& fill, float levelDb,
                    float peakDb) const;
    void drawIndicator (juce::Graphics&, juce::Rectangle<float> area, float reductionDb) const;
    void drawVersion (juce::Graphics&, const juce::Image& background) const;
    // A page's background over the whole window, then its version patch and text.
    void drawBackground (juce::Graphics&, const juce::Image& background) const;
    // The whole image scaled into dest at the given opacity; the context is left at opacity 1.
    static void drawWhole (juce::Graphics&, const juce::Image& image, juce::Rectangle<int> dest,
                           float opacity = 1.0f);

    // Pages.
    void paintSimple (juce::Graphics&);
    void paintAdvanced (juce::Graphics&);

    // The amount knob's filmstrip frame for an amount of 0..100 (bent at 50).
    static int amountFrame (float amount);

    // The SIMPLE page's share of the mouse: press on the knob, lamps, labels and
    // paddle; the amount drag; the amount reset.
    void simpleMouseDown (juce::Point<float> position);
    void simpleMouseDrag (juce::Point<float> position);
    void simpleMouseDoubleClick (juce::Point<float> position);

    // Parameter actions.
    void setUiMode (int page);
    void setSmMode (int mode);
    void cycleSmMode();

    //==============================================================================
    bool modeHeld = false;
    VocalChannelProcessor& processorRef;
    Skin skin;
    juce::Typeface::Ptr typefaces[2]; // [0] regular, [1] semibold: indexed by monoFont's semiBold flag

    float dispInLevelDb = -100.0f;
    float dispOutLevelDb = -100.0f;
    float dispInPeakDb = -100.0f;
    float dispOutPeakDb = -100.0f;
    int inClipHold = 0;
    int outClipHold = 0;
    float dispExpGainDb = 0.0f;
    float dispTotalGrDb = 0.0f;
    float dispAgcPos = 0.0f;
    int inGainReadoutTicks = 0;
    int outGainReadoutTicks = 0;
    int dragTarget = dragNone;
    float dragStartValue = 0.0f;
    float dragStartY = 0.0f;

private:
    void advanceMeters();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DorvalinEditor)
};
