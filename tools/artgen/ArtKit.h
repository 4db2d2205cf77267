// Shared drawing kit of the artwork generator: palette, fonts, deterministic
// grain, and the few shapes (buttons, knobs, lamps, screws) that the
// backgrounds and the separate parts must draw identically.
#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <vector>

namespace art
{
using juce::Colour;
using juce::Graphics;
using juce::Image;
using juce::Point;
using juce::Rectangle;

//==============================================================================
// Window geometry (710 x 351 window pixels). The editor draws its parts into
// these rectangles, so the backgrounds put wells, sockets and buttons exactly here.
namespace layout
{
    inline const Rectangle<float> simpleSeg   { 480.0f, 22.0f, 84.0f, 24.0f };
    inline const Rectangle<float> advancedSeg { 564.0f, 22.0f, 84.0f, 24.0f };

    inline const Rectangle<float> inKnob  { 89.0f, 117.0f, 36.0f, 36.0f };
    inline const Rectangle<float> outKnob { 587.0f, 117.0f, 36.0f, 36.0f };
    inline const Rectangle<float> inClipLamp  { 103.5f, 161.0f, 11.0f, 11.0f };
    inline const Rectangle<float> outClipLamp { 597.0f, 161.0f, 11.0f, 11.0f };
    inline const Rectangle<float> inMeter  { 101.0f, 178.0f, 12.0f, 78.0f };
    inline const Rectangle<float> outMeter { 597.0f, 178.0f, 11.0f, 78.0f };
    inline const Rectangle<float> inGlass  { 98.0f, 177.0f, 22.0f, 80.0f };
    inline const Rectangle<float> outGlass { 590.0f, 177.0f, 22.0f, 80.0f };
    inline const Rectangle<float> inGrBar  { 116.0f, 178.0f, 3.0f, 78.0f };
    inline const Rectangle<float> outGrBar { 592.0f, 178.0f, 3.0f, 78.0f };
    inline const Rectangle<float> inReadout  { 45.0f, 266.0f, 123.0f, 16.0f };
    inline const Rectangle<float> outReadout { 545.0f, 266.0f, 121.0f, 16.0f };
    inline const Rectangle<float> hpfLabel   { 55.0f, 313.5f, 150.0f, 11.0f };
    inline const Rectangle<float> versionText  { 611.0f, 313.5f, 40.0f, 11.0f };
    inline const Rectangle<float> versionPatch { 626.0f, 313.0f, 30.0f, 12.0f };
    constexpr float markerLabelX = 124.0f, markerLabelW = 52.0f;
    constexpr float markerLineX = 97.0f, markerLineW = 24.0f;

    inline const Rectangle<float> amountKnob { 293.0f, 100.0f, 124.0f, 124.0f };
    inline const Rectangle<float> offLabel   { 265.0f, 214.0f, 40.0f, 10.0f };
    inline const Rectangle<float> fullLabel  { 425.0f, 214.0f, 40.0f, 10.0f };
    inline const Rectangle<float> maxLamp    { 551.0f, 160.0f, 11.0f, 11.0f };
    inline const Rectangle<float> warmLamp   { 551.0f, 178.0f, 11.0f, 11.0f };
    inline const Rectangle<float> normalLamp { 551.0f, 196.0f, 11.0f, 11.0f };
    inline const Rectangle<float> maxLabel    { 568.0f, 160.0f, 110.0f, 11.0f };
    inline const Rectangle<float> warmLabel   { 568.0f, 178.0f, 110.0f, 11.0f };
    inline const Rectangle<float> normalLabel { 568.0f, 196.0f, 110.0f, 11.0f };
    inline const Rectangle<float> modePaddle { 306.0f, 255.0f, 98.0f, 23.0f };
    constexpr float haloSide = 229.0f;

    // One row of push segments: segment i is (x + i * w, y, w, h).
    struct Row
    {
        float x, y, w, h;
        int count;
        // The editor rounds a segment's rectangle before drawing its lit face,
        // so the unlit button in the background sits on the same whole pixels.
        Rectangle<float> segment (int i) const;
    };
    inline const Row toneRow   { 184.0f, 108.0f, 114.33f, 28.0f, 3 };
    inline const Row nrRow     { 184.0f, 176.0f, 47.0f, 27.0f, 4 };
    inline const Row nrModeRow { 402.0f, 176.0f, 62.5f, 27.0f, 2 };
    inline const Row proxRow   { 184.0f, 245.0f, 54.0f, 28.0f, 3 };
    inline const Row optoRow   { 366.0f, 246.0f, 53.67f, 27.0f, 3 };

    // The meters' scale: 0 dBFS at the top of the meter, -60 dBFS at its bottom.
    float meterY (float db);
}

//==============================================================================
namespace pal
{
    inline const Colour panelTop    { 0xff26211c };
    inline const Colour panelBottom { 0xff1b1714 };
    inline const Colour plate       { 0xff221d19 };
    inline const Colour recess      { 0xff100d0b };
    inline const Colour groove      { 0xff0b0907 };
    inline const Colour bevelLight  { 0xff3a322b };
    inline const Colour silk        { 0xffa8977c };   // printed captions
    inline const Colour silkDim     { 0xff6f6453 };
    inline const Colour brand       { 0xffe8dabf };
    inline const Colour amber       { 0xffffb347 };
    inline const Colour lampRed     { 0xffff3a1e };   // hue about 0.02
    inline const Colour cream       { 0xfff1e6cf };
}

//==============================================================================
// Fonts: the two embedded IBM Plex Mono weights, loaded once from resources/.
bool loadFonts (const juce::File& resourceDir);
void releaseFonts();
juce::Font mono (float height, bool semiBold, float extraKerning = 0.0f);

void drawText (Graphics& g, const juce::String& text, Rectangle<float> area, float height, bool semiBold,
               float kerning, Colour colour, juce::Justification just, bool printedShadow = true);

//==============================================================================
// Deterministic noise; the same inputs give the same value on every run.
float hashNoise (int x, int y, juce::uint32 seed);

// Adds fine horizontal brushing to every pixel for which `where` is true.
void addGrain (Image& img, float amplitude, juce::uint32 seed, const std::function<bool (int, int)>& where);

Image newArgb (int w, int h);
Image newRgb (int w, int h);

//==============================================================================
// Shapes shared between the backgrounds and the parts.
juce::Path buttonOutline (Rectangle<float> segment);
void drawUnlitButton (Graphics& g, Rectangle<float> segment);
void drawLitFace (Graphics& g, Rectangle<float> segment, float warmth);
void drawScrew (Graphics& g, Point<float> centre, float radius, float slotAngle);
void drawRecess (Graphics& g, Rectangle<float> r, float corner, float depth);
void drawLampSocket (Graphics& g, Point<float> centre, float radius);
void fillRing (Graphics& g, Point<float> c, float r0, float r1, Colour colour);
void radialShade (Graphics& g, Point<float> c, float radius, Colour inner, Colour outer);

// The knobs, in window units inside `area`; angles in radians, 0 = straight up.
void drawGainKnob (Graphics& g, Rectangle<float> area, float angle);
void drawAmountKnob (Graphics& g, Rectangle<float> area, float angle, int litDots);
constexpr int amountDots = 28;

void drawLamp (Graphics& g, Rectangle<float> area, bool on);

//==============================================================================
// The images, each built by one function.
enum class Page { simple, advanced, instant, advancedSolo };
Image makeBackground (Page page);

struct Resource
{
    juce::String fileName;
    int width, height;
    bool rgb;
    std::function<Image()> build;
};

std::vector<Resource> editorParts();
std::vector<Resource> extraImages();

// Derived images the editor makes at load time; the preview uses them to show
// the parts as they will appear.
Image recolour (const Image& src, float hueFrom, float hueTo, float minSaturation);
Image haloFrom (const Image& glow);
Image preparedAmountStrip (const Image& strip);

Image makePreview (const juce::File& resourceDir);
} // namespace art
