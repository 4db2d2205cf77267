/*
 * Tests for the skin_images helpers, which build derived images from a source without modifying
 * it. `recolour` moves pixel hues from one hue to another and leaves transparent pixels and pixels
 * under a saturation threshold as they are. `fadeFrameEdges` fades the rim of each square frame in
 * a vertical strip. `recolourLastFrame` and `makeAmountStrip` act frame by frame on such a strip.
 * `makeHalo` turns a glow image into a warm-white light. Every helper returns a null image for a
 * null source.
 */
#include "editor/SkinImages.h"

#include <gtest/gtest.h>

namespace
{
using namespace skin_images;

// Saturation 0.9 and brightness 0.9 leave a recoloured pixel clearly coloured, so its hue,
// saturation and brightness can each be checked.
const juce::Colour kStoredRed = juce::Colour::fromHSV (0.02f, 0.9f, 0.9f, 1.0f);
const juce::Colour kGrey = juce::Colour::greyLevel (0.5f);

// `clear` replaces every pixel rather than blending onto it, so each pixel holds exactly the given
// colour.
juce::Image filled (int width, int height, juce::Colour colour)
{
    juce::Image image (juce::Image::ARGB, width, height, true);
    image.clear (image.getBounds(), colour);
    return image;
}

float hueDistance (float a, float b)
{
    const float d = std::abs (a - b);
    return std::min (d, 1.0f - d);
}

TEST (SkinImages, RecolourTurnsVisiblePixelsAndLeavesTransparentOnesAndTheSourceAlone)
{
    juce::Image src (juce::Image::ARGB, 4, 1, true);
    src.setPixelAt (1, 0, kStoredRed);
    src.setPixelAt (2, 0, kStoredRed.withAlpha (0.5f));
    src.setPixelAt (3, 0, kGrey);

    // Arguments are the source hue, the target hue and a saturation threshold, here 0 so that
    // every coloured pixel is turned.
    const auto out = recolour (src, 0.02f, 0.36f, 0.0f);

    ASSERT_TRUE (out.isValid());
    EXPECT_EQ (out.getFormat(), juce::Image::ARGB);
    // Pixel 0 was never set and must stay fully transparent, all four channels zero.
    EXPECT_EQ (out.getPixelAt (0, 0).getARGB(), 0u);
    for (int x : { 1, 2 })
    {
        const auto turned = out.getPixelAt (x, 0);
        EXPECT_LT (hueDistance (turned.getHue(), 0.36f), 0.01f) << x;
        EXPECT_NEAR (turned.getSaturation(), kStoredRed.getSaturation(), 0.02f) << x;
        EXPECT_NEAR (turned.getBrightness(), kStoredRed.getBrightness(), 0.02f) << x;
        // The half-transparent pixel must keep its alpha of about 128.
        EXPECT_EQ (turned.getAlpha(), src.getPixelAt (x, 0).getAlpha()) << x;
    }
    EXPECT_EQ (src.getPixelAt (1, 0), kStoredRed) << "the source is never modified";
}

TEST (SkinImages, RecolourThresholdLeavesGreyPixels)
{
    juce::Image src (juce::Image::ARGB, 2, 1, true);
    src.setPixelAt (0, 0, kGrey.withSaturation (0.1f));
    src.setPixelAt (1, 0, kStoredRed);

    // The grey pixel has saturation 0.1, below the 0.25 threshold, so it must come back
    // bit-identical while the red pixel is still turned.
    const auto out = recolour (src, 0.02f, 0.095f, 0.25f);

    EXPECT_EQ (out.getPixelAt (0, 0), src.getPixelAt (0, 0));
    EXPECT_LT (hueDistance (out.getPixelAt (1, 0).getHue(), 0.095f), 0.01f);
}

TEST (SkinImages, NullSourcesGiveNullImages)
{
    EXPECT_FALSE (recolour ({}, 0.0f, 0.5f, 0.0f).isValid());
    EXPECT_FALSE (fadeFrameEdges ({}).isValid());
    EXPECT_FALSE (recolourLastFrame ({}, 0.0f, 0.5f, 0.0f).isValid());
    EXPECT_FALSE (makeAmountStrip ({}).isValid());
    EXPECT_FALSE (makeHalo ({}).isValid()) << "a null glow gives no halo";
}

TEST (SkinImages, EdgeFadeKeepsFrameCentresAndClearsCorners)
{
    constexpr int side = 284;
    // Frames are square and stacked vertically, so a height of 2 * side holds two frames, and each
    // check below runs once per frame top.
    const auto strip = filled (side, 2 * side, juce::Colours::white);
    const auto faded = fadeFrameEdges (strip);

    for (int frameTop : { 0, side })
    {
        EXPECT_EQ (faded.getPixelAt (side / 2, frameTop + side / 2).getAlpha(), 255) << frameTop;
        EXPECT_EQ (faded.getPixelAt (0, frameTop).getAlpha(), 0) << frameTop;
        EXPECT_EQ (faded.getPixelAt (side - 1, frameTop + side - 1).getAlpha(), 0) << frameTop;

        // 3.5 pixels inside the rim of the 8-pixel band: partly faded.
        const auto rim = faded.getPixelAt (3, frameTop + side / 2).getAlpha();
        EXPECT_GT (rim, 60) << frameTop;
        EXPECT_LT (rim, 160) << frameTop;
    }
    EXPECT_EQ (strip.getPixelAt (0, 0).getAlpha(), 255) << "the source is never modified";
}

TEST (SkinImages, OnlyTheLastFrameIsRecolouredWhateverTheFrameCount)
{
    constexpr int side = 8;
    // Three whole frames and a partial one that does not count as a frame.
    const auto strip = filled (side, 3 * side + 5, kStoredRed);
    const auto out = recolourLastFrame (strip, 0.02f, 0.095f, 0.15f);

    for (int y = 0; y < out.getHeight(); ++y)
    {
        // With side 8, the last whole frame covers rows 16 to 23; the five leftover rows 24 to 28
        // must keep the source hue.
        const bool inLastFrame = y >= 2 * side && y < 3 * side;
        const float expectedHue = inLastFrame ? 0.095f : 0.02f;
        EXPECT_LT (hueDistance (out.getPixelAt (4, y).getHue(), expectedHue), 0.01f) << "row " << y;
    }
}

TEST (SkinImages, AmountStripFadesEveryFrameAndTurnsTheLastOneToAmber)
{
    constexpr int side = 284;
    // The middle frame's centre keeps hue 0.02 and the last frame's centre turns to 0.095. The
    // last frame's corner is transparent, which shows the edge fade also applies to the recoloured
    // frame.
    const auto strip = filled (side, 3 * side, kStoredRed);
    const auto out = makeAmountStrip (strip);

    EXPECT_LT (hueDistance (out.getPixelAt (side / 2, side + side / 2).getHue(), 0.02f), 0.01f);
    EXPECT_LT (hueDistance (out.getPixelAt (side / 2, 2 * side + side / 2).getHue(), 0.095f), 0.01f);
    EXPECT_EQ (out.getPixelAt (0, 2 * side).getAlpha(), 0);
}

TEST (SkinImages, HaloIsWarmWhiteWithOpacityFromAlphaAndBrightness)
{
    juce::Image glow (juce::Image::ARGB, 3, 1, true);
    glow.setPixelAt (0, 0, juce::Colours::white);
    glow.setPixelAt (1, 0, juce::Colours::black);

    const auto halo = makeHalo (glow);
    // A white glow pixel is the brightest case, so it sets the halo's greatest opacity.
    const auto bright = halo.getPixelAt (0, 0);

    EXPECT_NEAR (bright.getFloatAlpha(), 0.55f, 0.01f);
    EXPECT_NEAR (bright.getRed(), 0xf4, 2);
    EXPECT_NEAR (bright.getGreen(), 0xec, 2);
    EXPECT_NEAR (bright.getBlue(), 0xdd, 2);
    EXPECT_EQ (halo.getPixelAt (1, 0).getAlpha(), 0) << "a black glow pixel gives no light";
    // A pixel left transparent in the glow gives a fully zero halo pixel.
    EXPECT_EQ (halo.getPixelAt (2, 0).getARGB(), 0u);
}
} // namespace
