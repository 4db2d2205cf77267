/*
 * Builds the editor's skin. setLayout fills every rectangle, row measure and text colour with
 * fixed window-pixel values, and makeSkin decodes the embedded PNG artwork through
 * juce::ImageCache, then makes the tinted and processed images from it. A derived image needs its
 * source already loaded, which the order in makeSkin keeps: expLineOn before agcLineOn, lampOn and
 * lampGlow before their green and yellow versions, amountGlow before the halo. An image that fails
 * to decode stays null, and the skin_images helpers pass a null source on as a null result.
 */
#include "DorvalinEditor.h"

#include "BinaryData.h"
#include "SkinImages.h"

namespace
{
// The lamps' stored red and the hues of the derived lamp and marker colours.
constexpr float kLampHue = 0.02f;
// Hues on JUCE's 0 to 1 scale; recolour turns by the difference, so the lamp red becomes green by
// turning 0.36 − 0.02 = 0.34.
constexpr float kGreenHue = 0.36f;
constexpr float kYellowHue = 0.145f;
constexpr float kExpLineHue = 0.095f;
constexpr float kAgcLineHue = 0.055f;

// ImageCache may hand back the same image for the same data, so every change to artwork goes
// through a skin_images helper that works on a copy.
juce::Image load (const char* data, int size)
{
    return juce::ImageCache::getFromMemory (data, size);
}
} // namespace

void EditorSkin::setLayout()
{
    // The two page switches sit side by side: SIMPLE ends at 564 where ADVANCED starts, and
    // because the right edge is excluded a press at x = 564 selects ADVANCED.
    simpleSegRect = { 480.0f, 22.0f, 84.0f, 24.0f };
    advancedSegRect = { 564.0f, 22.0f, 84.0f, 24.0f };
    inKnobRect = { 89.0f, 117.0f, 36.0f, 36.0f };
    outKnobRect = { 587.0f, 117.0f, 36.0f, 36.0f };
    inClipLampRect = { 103.5f, 161.0f, 11.0f, 11.0f };
    outClipLampRect = { 597.0f, 161.0f, 11.0f, 11.0f };
    inMeterRect = { 101.0f, 178.0f, 12.0f, 78.0f };
    outMeterRect = { 597.0f, 178.0f, 11.0f, 78.0f };
    inGlassRect = { 98.0f, 177.0f, 22.0f, 80.0f };
    outGlassRect = { 590.0f, 177.0f, 22.0f, 80.0f };
    inGrBarRect = { 116.0f, 178.0f, 3.0f, 78.0f };
    outGrBarRect = { 592.0f, 178.0f, 3.0f, 78.0f };
    inReadoutRect = { 45.0f, 266.0f, 123.0f, 16.0f };
    outReadoutRect = { 545.0f, 266.0f, 121.0f, 16.0f };
    amountKnobRect = { 293.0f, 100.0f, 124.0f, 124.0f };
    offLabelRect = { 265.0f, 214.0f, 40.0f, 10.0f };
    fullLabelRect = { 425.0f, 214.0f, 40.0f, 10.0f };
    // The mode lamps stand 18 pixels apart, NORMAL lowest at 196, WARM at 178 and MAX at 160,
    // matching the bottom-to-top drawing order of kModeRows.
    maxLampRect = { 551.0f, 160.0f, 11.0f, 11.0f };
    maxLabelRect = { 568.0f, 160.0f, 110.0f, 11.0f };
    normalLampRect = { 551.0f, 196.0f, 11.0f, 11.0f };
    normalLabelRect = { 568.0f, 196.0f, 110.0f, 11.0f };
    warmLampRect = { 551.0f, 178.0f, 11.0f, 11.0f };
    warmLabelRect = { 568.0f, 178.0f, 110.0f, 11.0f };
    modePaddleRect = { 306.0f, 255.0f, 98.0f, 23.0f };
    hpfLabelRect = { 55.0f, 313.5f, 150.0f, 11.0f };
    versionTextRect = { 611.0f, 313.5f, 40.0f, 11.0f };
    versionPatchRect = { 626.0f, 313.0f, 30.0f, 12.0f };

    // Row origins and segment sizes read by the segment rows through member pointers; for example
    // three tone segments of 114.33 run from 184 to about 527.
    markerLabelX = 124.0f;
    markerLabelW = 52.0f;
    markerLabelH = 12.0f;
    markerLineX = 97.0f;
    markerLineW = 24.0f;
    rowX = 184.0f;
    toneRowY = 108.0f;
    toneSegW = 114.33f;
    toneSegH = 28.0f;
    nrRowY = 176.0f;
    nrSegW = 47.0f;
    nrSegH = 27.0f;
    nrModeX = 402.0f;
    nrModeSegW = 62.5f;
    proxRowY = 245.0f;
    proxSegW = 54.0f;
    proxSegH = 28.0f;
    optoRowX = 366.0f;
    optoRowY = 246.0f;
    optoSegW = 53.67f;
    optoSegH = 27.0f;

    // Colours are ARGB literals whose top byte is full alpha, so all text is drawn opaque.
    segTextOff = juce::Colour (0xff7a6d5a);
    segTextOn = juce::Colour (0xffffc76a);
    paddleText = juce::Colour (0xffe6e0d6);
    labelText = juce::Colour (0xffb8a78c);
    readoutText = juce::Colour (0xffe9dcc6);
    lampTextRed = juce::Colour (0xffff6b5a);
    lampTextOff = juce::Colour (0xff7a6d5a);
    agcText = juce::Colour (0xffff9d5c);
    lampTextGreen = juce::Colour (0xff7be08a);
    lampTextYellow = juce::Colour (0xfff4de5e);
    versionText = juce::Colour (0xffaa8a69);
}

DorvalinEditor::Skin DorvalinEditor::makeSkin()
{
    using namespace BinaryData;
    using skin_images::recolour;

    Skin s;
    // Layout first, so the returned skin has every rectangle and colour set even if an image fails
    // to load.
    s.setLayout();

    s.bgAdvanced = load (bgadvanced710x351_png, bgadvanced710x351_pngSize);
    s.bgSimple = load (bgsimple710x351_png, bgsimple710x351_pngSize);
    s.gainKnobStrip = load (knob36filmstrip41_png, knob36filmstrip41_pngSize);
    // The loaded strip is replaced by its processed form, edges faded and last frame recoloured;
    // the undecorated strip is not kept.
    s.amountStrip = skin_images::makeAmountStrip (load (amount142filmstrip42_png, amount142filmstrip42_pngSize));

    s.amountGlow = load (amountextremeglow262_png, amountextremeglow262_pngSize);
    s.meterFillIn = load (meterfillin12x78_png, meterfillin12x78_pngSize);
    s.meterFillOut = load (meterfillout11x78_png, meterfillout11x78_pngSize);
    s.meterPeak = load (meterpeak12x2_png, meterpeak12x2_pngSize);
    s.indicatorTrack = load (indicatortrack3x78_png, indicatortrack3x78_pngSize);
    s.indicatorRed = load (indicatorred3x78_png, indicatorred3x78_pngSize);
    s.expLineOn = load (explineon24x2_png, explineon24x2_pngSize);
    s.expLineOff = load (explineoff24x2_png, explineoff24x2_pngSize);
    // The AGC marker is the expander line turned from hue 0.095 to 0.055; a minimum saturation of
    // 0 means every visible pixel turns.
    s.agcLineOn = recolour (s.expLineOn, kExpLineHue, kAgcLineHue, 0.0f);
    s.meterGlass = load (meterglass22x80_png, meterglass22x80_pngSize);
    s.lampOff = load (lampoff11_png, lampoff11_pngSize);
    s.lampOn = load (lampon11_png, lampon11_pngSize);
    s.lampGlow = load (lampglow31_png, lampglow31_pngSize);

    s.lampOnGreen = recolour (s.lampOn, kLampHue, kGreenHue, 0.0f);
    s.lampGlowGreen = recolour (s.lampGlow, kLampHue, kGreenHue, 0.0f);
    s.lampOnYellow = recolour (s.lampOn, kLampHue, kYellowHue, 0.0f);
    s.lampGlowYellow = recolour (s.lampGlow, kLampHue, kYellowHue, 0.0f);
    // Made from amountGlow, which must already be loaded.
    s.amountHalo = skin_images::makeHalo (s.amountGlow);

    s.segTone = load (paddletone114x28_png, paddletone114x28_pngSize);
    s.segNr = load (paddlenr47x27_png, paddlenr47x27_pngSize);
    s.segNrAggressive = load (paddlenrmodeaggressive62x27_png, paddlenrmodeaggressive62x27_pngSize);
    s.segNrSmart = load (paddlenrmodesmart62x27_png, paddlenrmodesmart62x27_pngSize);
    s.segProx = load (paddleprox54x28_png, paddleprox54x28_pngSize);
    s.segOpto = load (paddleopto54x27_png, paddleopto54x27_pngSize);
    s.segSimple = load (paddlemodesimple84x24_png, paddlemodesimple84x24_pngSize);
    s.segAdvanced = load (paddlemodeadvanced84x24_png, paddlemodeadvanced84x24_pngSize);
    s.modePaddle = load (paddlesimplenron49x23_png, paddlesimplenron49x23_pngSize);

    return s;
}
