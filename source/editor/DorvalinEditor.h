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

    // The exp_mode indices; the editor itself never selects the manual mode.
    enum ExpMode
    {
        expManual = 0,
        expAuto = 1,
        expOff = 2
    };

    // What a drag started by a press writes.
    enum DragTarget
    {
        dragNone = 0,
        dragInGain = 1,
        dragOutGain = 2,
        dragAmount = 3
    };

    // The ADVANCED page's two gain columns.
    enum IoColumn
    {
        inputColumn = 0,
        outputColumn = 1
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
    void paintIoColumns (juce::Graphics&);
    void paintSegmentRows (juce::Graphics&);

    // ADVANCED page texts: the high-pass readout and a column's GAIN or PEAK readout.
    juce::String hpfText() const;
    juce::String readoutText (IoColumn) const;

    // ADVANCED page geometry, shared by painting and the mouse; window pixels.
    float shownExpThrDb() const;
    float expLineY() const;
    float agcLineY() const;
    juce::Rectangle<float> expLabelRect() const;
    juce::Rectangle<float> agcLabelRect() const;
    juce::Rectangle<float> expLabelGuard() const;

    // The lit segment of each preset row, from the parameters.
    int toneIndex() const;
    int nrLevelIndex() const;
    bool nrModeSmart() const;
    int proxIndex() const;
    int optoIndex() const; // opto level 0..3; levels 1 and 2 light EASY

    // The amount knob's filmstrip frame for an amount of 0..100 (bent at 50).
    static int amountFrame (float amount);
    // A gain knob's filmstrip frame for a gain of -24..+24 dB.
    static int gainKnobFrame (float gainDb);

    // The SIMPLE page's share of the mouse: press on the knob, lamps, labels and
    // paddle; the amount drag; the amount reset.
    void simpleMouseDown (juce::Point<float> position);
    void simpleMouseDrag (juce::Point<float> position);
    void simpleMouseDoubleClick (juce::Point<float> position);

    // The ADVANCED page's share: gain knobs and marker labels (true when the press
    // was theirs), the preset rows, the gain drag and the gain reset.
    bool ioColumnsMouseDown (const juce::MouseEvent&);
    void segmentRowsMouseDown (juce::Point<float> position);
    void ioColumnsMouseDrag (juce::Point<float> position);
    void ioColumnsMouseDoubleClick (juce::Point<float> position);

    // Parameter actions.
    void setUiMode (int page);
    void setSmMode (int mode);
    void cycleSmMode();
    void applyTone (int segment);
    void applyNrLevel (int segment);
    void applyNrMode (bool smart);
    void applyProx (int segment);
    void applyOpto (int level);
    void toggleExpMode();
    void toggleAgc();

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
