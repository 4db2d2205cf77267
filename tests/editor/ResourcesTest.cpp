// The embedded resource table: every image's PNG header against the sizes and
// colour types the editor's drawing code relies on, decoding with JUCE, the
// two fonts, and the by-name lookups.
#include <BinaryData.h>

#include <juce_graphics/juce_graphics.h>

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// Holds one row per embedded file. data points at BinaryData's pointer variable, so *data is the
// file's bytes. Width and height are the pixel sizes in the PNG header, several times the sizes in
// the names, for example 1420 x 702 for the 710x351 backgrounds.
struct Resource
{
    // The generated symbol, as listed in namedResourceList and accepted by getNamedResource.
    const char* symbol;
    // The entry expected in originalFilenames. Its extension also decides whether the header
    // checks treat the file as a PNG.
    const char* fileName;
    const char* const* data;   // the exported pointer variable
    int size;                  // its byte-count constant
    int width, height;         // PNG only
    int colourType;            // PNG only: 2 RGB, 6 RGBA
    int frames;                // filmstrips only: square frames stacked from the top
};

// Index order of the generated tables.
const Resource kResources[] = {
    { "bgadvanced710x351_png", "bg-advanced-710x351.png", &BinaryData::bgadvanced710x351_png, BinaryData::bgadvanced710x351_pngSize, 1420, 702, 6, 0 },
    { "bgsimple710x351_png", "bg-simple-710x351.png", &BinaryData::bgsimple710x351_png, BinaryData::bgsimple710x351_pngSize, 1420, 702, 6, 0 },
    { "bginstant710x351_png", "bg-instant-710x351.png", &BinaryData::bginstant710x351_png, BinaryData::bginstant710x351_pngSize, 1420, 702, 2, 0 },
    { "bgadvancedsolo710x351_png", "bg-advanced-solo-710x351.png", &BinaryData::bgadvancedsolo710x351_png, BinaryData::bgadvancedsolo710x351_pngSize, 1420, 702, 2, 0 },
    { "dynbg1448x1086_png", "dyn-bg-1448x1086.png", &BinaryData::dynbg1448x1086_png, BinaryData::dynbg1448x1086_pngSize, 1448, 1086, 2, 0 },
    { "dynknobgain256_png", "dyn-knob-gain-256.png", &BinaryData::dynknobgain256_png, BinaryData::dynknobgain256_pngSize, 256, 256, 6, 0 },
    { "dynknobopto128_png", "dyn-knob-opto-128.png", &BinaryData::dynknobopto128_png, BinaryData::dynknobopto128_pngSize, 128, 128, 6, 0 },
    { "dynpresetup128x68_png", "dyn-preset-up-128x68.png", &BinaryData::dynpresetup128x68_png, BinaryData::dynpresetup128x68_pngSize, 128, 68, 6, 0 },
    { "dynpresetdown128x68_png", "dyn-preset-down-128x68.png", &BinaryData::dynpresetdown128x68_png, BinaryData::dynpresetdown128x68_pngSize, 128, 68, 6, 0 },
    { "dynrockeroff256x120_png", "dyn-rocker-off-256x120.png", &BinaryData::dynrockeroff256x120_png, BinaryData::dynrockeroff256x120_pngSize, 256, 120, 6, 0 },
    { "dynrockeron256x120_png", "dyn-rocker-on-256x120.png", &BinaryData::dynrockeron256x120_png, BinaryData::dynrockeron256x120_pngSize, 256, 120, 6, 0 },
    { "dynfaderexp96x104_png", "dyn-fader-exp-96x104.png", &BinaryData::dynfaderexp96x104_png, BinaryData::dynfaderexp96x104_pngSize, 96, 104, 6, 0 },
    { "dynfaderagcupper96x56_png", "dyn-fader-agc-upper-96x56.png", &BinaryData::dynfaderagcupper96x56_png, BinaryData::dynfaderagcupper96x56_pngSize, 96, 56, 6, 0 },
    { "dynfaderagclower96x56_png", "dyn-fader-agc-lower-96x56.png", &BinaryData::dynfaderagclower96x56_png, BinaryData::dynfaderagclower96x56_pngSize, 96, 56, 6, 0 },
    { "dynseglevelon128x40_png", "dyn-seg-level-on-128x40.png", &BinaryData::dynseglevelon128x40_png, BinaryData::dynseglevelon128x40_pngSize, 128, 40, 6, 0 },
    { "dynsegleveloff128x40_png", "dyn-seg-level-off-128x40.png", &BinaryData::dynsegleveloff128x40_png, BinaryData::dynsegleveloff128x40_pngSize, 128, 40, 6, 0 },
    { "dynsegexpon128x40_png", "dyn-seg-exp-on-128x40.png", &BinaryData::dynsegexpon128x40_png, BinaryData::dynsegexpon128x40_pngSize, 128, 40, 6, 0 },
    { "dynsegexpoff128x40_png", "dyn-seg-exp-off-128x40.png", &BinaryData::dynsegexpoff128x40_png, BinaryData::dynsegexpoff128x40_pngSize, 128, 40, 6, 0 },
    { "dynsegagcon128x40_png", "dyn-seg-agc-on-128x40.png", &BinaryData::dynsegagcon128x40_png, BinaryData::dynsegagcon128x40_pngSize, 128, 40, 6, 0 },
    { "dynsegagcoff128x40_png", "dyn-seg-agc-off-128x40.png", &BinaryData::dynsegagcoff128x40_png, BinaryData::dynsegagcoff128x40_pngSize, 128, 40, 6, 0 },
    { "dynseggron128x40_png", "dyn-seg-gr-on-128x40.png", &BinaryData::dynseggron128x40_png, BinaryData::dynseggron128x40_pngSize, 128, 40, 6, 0 },
    { "dynseggroff128x40_png", "dyn-seg-gr-off-128x40.png", &BinaryData::dynseggroff128x40_png, BinaryData::dynseggroff128x40_pngSize, 128, 40, 6, 0 },
    { "dynledovron96_png", "dyn-led-ovr-on-96.png", &BinaryData::dynledovron96_png, BinaryData::dynledovron96_pngSize, 96, 96, 6, 0 },
    { "dynledovroff96_png", "dyn-led-ovr-off-96.png", &BinaryData::dynledovroff96_png, BinaryData::dynledovroff96_pngSize, 96, 96, 6, 0 },
    { "dynledlimon96_png", "dyn-led-lim-on-96.png", &BinaryData::dynledlimon96_png, BinaryData::dynledlimon96_pngSize, 96, 96, 6, 0 },
    { "dynledlimoff96_png", "dyn-led-lim-off-96.png", &BinaryData::dynledlimoff96_png, BinaryData::dynledlimoff96_pngSize, 96, 96, 6, 0 },
    { "knob36filmstrip41_png", "knob36-filmstrip-41.png", &BinaryData::knob36filmstrip41_png, BinaryData::knob36filmstrip41_pngSize, 144, 5904, 6, 41 },
    { "amount142filmstrip42_png", "amount142-filmstrip-42.png", &BinaryData::amount142filmstrip42_png, BinaryData::amount142filmstrip42_pngSize, 284, 11928, 6, 42 },
    { "amountextremeglow262_png", "amount-extreme-glow-262.png", &BinaryData::amountextremeglow262_png, BinaryData::amountextremeglow262_pngSize, 524, 524, 6, 0 },
    { "paddletone114x28_png", "paddle-tone-114x28.png", &BinaryData::paddletone114x28_png, BinaryData::paddletone114x28_pngSize, 456, 112, 6, 0 },
    { "paddlenr47x27_png", "paddle-nr-47x27.png", &BinaryData::paddlenr47x27_png, BinaryData::paddlenr47x27_pngSize, 188, 108, 6, 0 },
    { "paddlenrmodeaggressive62x27_png", "paddle-nrmode-aggressive-62x27.png", &BinaryData::paddlenrmodeaggressive62x27_png, BinaryData::paddlenrmodeaggressive62x27_pngSize, 248, 108, 6, 0 },
    { "paddlenrmodesmart62x27_png", "paddle-nrmode-smart-62x27.png", &BinaryData::paddlenrmodesmart62x27_png, BinaryData::paddlenrmodesmart62x27_pngSize, 248, 108, 6, 0 },
    { "paddleprox54x28_png", "paddle-prox-54x28.png", &BinaryData::paddleprox54x28_png, BinaryData::paddleprox54x28_pngSize, 216, 112, 6, 0 },
    { "paddleopto54x27_png", "paddle-opto-54x27.png", &BinaryData::paddleopto54x27_png, BinaryData::paddleopto54x27_pngSize, 216, 108, 6, 0 },
    { "paddlemodesimple84x24_png", "paddle-mode-simple-84x24.png", &BinaryData::paddlemodesimple84x24_png, BinaryData::paddlemodesimple84x24_pngSize, 336, 96, 6, 0 },
    { "paddlemodeadvanced84x24_png", "paddle-mode-advanced-84x24.png", &BinaryData::paddlemodeadvanced84x24_png, BinaryData::paddlemodeadvanced84x24_pngSize, 336, 96, 6, 0 },
    { "paddlesimplenron49x23_png", "paddle-simplenr-on-49x23.png", &BinaryData::paddlesimplenron49x23_png, BinaryData::paddlesimplenron49x23_pngSize, 196, 92, 6, 0 },
    { "paddlesimplenroff49x23_png", "paddle-simplenr-off-49x23.png", &BinaryData::paddlesimplenroff49x23_png, BinaryData::paddlesimplenroff49x23_pngSize, 196, 92, 6, 0 },
    { "meterfillin12x78_png", "meter-fill-in-12x78.png", &BinaryData::meterfillin12x78_png, BinaryData::meterfillin12x78_pngSize, 48, 312, 6, 0 },
    { "meterfillout11x78_png", "meter-fill-out-11x78.png", &BinaryData::meterfillout11x78_png, BinaryData::meterfillout11x78_pngSize, 44, 312, 6, 0 },
    { "meterpeak12x2_png", "meter-peak-12x2.png", &BinaryData::meterpeak12x2_png, BinaryData::meterpeak12x2_pngSize, 48, 8, 6, 0 },
    { "indicatortrack3x78_png", "indicator-track-3x78.png", &BinaryData::indicatortrack3x78_png, BinaryData::indicatortrack3x78_pngSize, 12, 312, 6, 0 },
    { "indicatorred3x78_png", "indicator-red-3x78.png", &BinaryData::indicatorred3x78_png, BinaryData::indicatorred3x78_pngSize, 12, 312, 6, 0 },
    { "explineon24x2_png", "exp-line-on-24x2.png", &BinaryData::explineon24x2_png, BinaryData::explineon24x2_pngSize, 96, 8, 6, 0 },
    { "explineoff24x2_png", "exp-line-off-24x2.png", &BinaryData::explineoff24x2_png, BinaryData::explineoff24x2_pngSize, 96, 8, 6, 0 },
    { "meterglass22x80_png", "meter-glass-22x80.png", &BinaryData::meterglass22x80_png, BinaryData::meterglass22x80_pngSize, 88, 320, 6, 0 },
    { "lampoff11_png", "lamp-off-11.png", &BinaryData::lampoff11_png, BinaryData::lampoff11_pngSize, 44, 44, 6, 0 },
    { "lampon11_png", "lamp-on-11.png", &BinaryData::lampon11_png, BinaryData::lampon11_pngSize, 44, 44, 6, 0 },
    { "lampglow31_png", "lamp-glow-31.png", &BinaryData::lampglow31_png, BinaryData::lampglow31_pngSize, 124, 124, 6, 0 },
    { "IBMPlexMonoRegular_ttf", "IBMPlexMono-Regular.ttf", &BinaryData::IBMPlexMonoRegular_ttf, BinaryData::IBMPlexMonoRegular_ttfSize, 0, 0, 0, 0 },
    { "IBMPlexMonoSemiBold_ttf", "IBMPlexMono-SemiBold.ttf", &BinaryData::IBMPlexMonoSemiBold_ttf, BinaryData::IBMPlexMonoSemiBold_ttfSize, 0, 0, 0, 0 },
};

// Entry count of the table, checked against the generated table's own count.
constexpr int kCount = (int) (sizeof (kResources) / sizeof (kResources[0]));

// PNG and TrueType store integers with the most significant byte first. Each byte is widened to
// uint32_t before shifting, so a top byte of 0x80 or more never reaches an int's sign bit.
uint32_t bigEndian32 (const unsigned char* p)
{
    return (uint32_t) p[0] << 24 | (uint32_t) p[1] << 16 | (uint32_t) p[2] << 8 | (uint32_t) p[3];
}

// Two bytes, most significant first. Both promote to int, so the shift fits before the cast.
uint16_t bigEndian16 (const unsigned char* p)
{
    return (uint16_t) (p[0] << 8 | p[1]);
}

// Compares the last four characters of the file name. Every name in the table is longer than four
// characters, and the two fonts end in .ttf and are skipped.
bool isPng (const Resource& r)
{
    return std::strcmp (r.fileName + std::strlen (r.fileName) - 4, ".png") == 0;
}

// Searches the table linearly by symbol. A miss records a non-fatal failure and returns the first
// entry, so the caller still gets a valid reference and fails later on that entry's contents.
const Resource& find (const char* symbol)
{
    for (const auto& r : kResources)
        if (std::strcmp (r.symbol, symbol) == 0)
            return r;
    ADD_FAILURE() << "no resource " << symbol;
    return kResources[0];
}
} // namespace

// Both tables must have 52 entries in kResources' order, with a matching symbol and file name, a
// non-null data pointer and a positive size at each index. The ASSERTs stop the test before the
// loop if either count differs.
TEST (Resources, TablesListTheResourcesInOrder)
{
    ASSERT_EQ (kCount, 52);
    ASSERT_EQ (BinaryData::namedResourceListSize, 52);
    for (int i = 0; i < kCount; ++i)
    {
        SCOPED_TRACE (i);
        EXPECT_STREQ (BinaryData::namedResourceList[i], kResources[i].symbol);
        EXPECT_STREQ (BinaryData::originalFilenames[i], kResources[i].fileName);
        EXPECT_NE (*kResources[i].data, nullptr);
        EXPECT_GT (kResources[i].size, 0);
    }
}

// Checks every PNG's header fields against kResources, then checks that JUCE decodes the file to
// an image of the same size.
TEST (Resources, EveryImageHasTheStoredSizeAndPixelFormat)
{
    int images = 0;
    for (const auto& r : kResources)
    {
        if (! isPng (r))
            continue;
        ++images;
        SCOPED_TRACE (r.fileName);
        const auto* b = reinterpret_cast<const unsigned char*> (*r.data);
        // 33 bytes cover the 8-byte signature, the IHDR chunk's length and type (4 + 4), its 13
        // data bytes and its 4-byte CRC. Every read below therefore stays inside the file.
        ASSERT_GE (r.size, 33);

        static const unsigned char signature[] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
        ASSERT_EQ (std::memcmp (b, signature, 8), 0);
        // The first chunk must be IHDR with 13 data bytes. Width and height follow at offsets 16
        // and 20, then bit depth, colour type, compression, filter and interlace at offsets 24 to
        // 28.
        ASSERT_EQ (bigEndian32 (b + 8), 13u);
        ASSERT_EQ (std::memcmp (b + 12, "IHDR", 4), 0);
        EXPECT_EQ ((int) bigEndian32 (b + 16), r.width);
        EXPECT_EQ ((int) bigEndian32 (b + 20), r.height);
        EXPECT_EQ (b[24], 8) << "bit depth";
        EXPECT_EQ (b[25], r.colourType) << "colour type";
        EXPECT_EQ (b[26], 0) << "compression";
        EXPECT_EQ (b[27], 0) << "filter";
        EXPECT_EQ (b[28], 0) << "interlace";
        // Filmstrips stack square frames, so height is frames times width: 41 × 144 = 5904 and 42
        // × 284 = 11928.
        if (r.frames > 0)
        {
            EXPECT_EQ (r.height, r.frames * r.width);
        }

        const auto image = juce::ImageFileFormat::loadFrom (*r.data, (size_t) r.size);
        ASSERT_TRUE (image.isValid());
        EXPECT_EQ (image.getWidth(), r.width);
        EXPECT_EQ (image.getHeight(), r.height);
    }
    // That is the 52 entries less the two fonts.
    EXPECT_EQ (images, 50);
}

TEST (Resources, FontsAreIbmPlexMonoRegularAndSemiBold)
{
    const std::pair<const char*, int> fonts[] = { { "IBMPlexMonoRegular_ttf", 400 }, { "IBMPlexMonoSemiBold_ttf", 600 } };
    for (const auto& [symbol, weight] : fonts)
    {
        SCOPED_TRACE (symbol);
        const auto& r = find (symbol);
        const auto* b = reinterpret_cast<const unsigned char*> (*r.data);
        ASSERT_EQ (bigEndian32 (b), 0x00010000u) << "TrueType outlines";

        // Table directory: OS/2 gives the weight class, post the fixed-pitch flag.
        int os2 = -1, post = -1;
        // numTables is the 16-bit count at offset 4. The table records start at offset 12, 16
        // bytes each, with the tag first and the table's offset at byte 8 of the record.
        for (int t = 0; t < bigEndian16 (b + 4); ++t)
        {
            const auto* entry = b + 12 + 16 * t;
            if (std::memcmp (entry, "OS/2", 4) == 0) os2 = (int) bigEndian32 (entry + 8);
            if (std::memcmp (entry, "post", 4) == 0) post = (int) bigEndian32 (entry + 8);
        }
        ASSERT_GT (os2, 0);
        ASSERT_GT (post, 0);
        // The post table's fixed-pitch field is the 4 bytes at offset 12, so post + 16 must lie
        // inside the data.
        ASSERT_LT (post + 16, r.size);
        // usWeightClass sits at offset 4 of the OS/2 table: 400 for the regular font and 600 for
        // the semi-bold.
        EXPECT_EQ (bigEndian16 (b + os2 + 4), weight);
        EXPECT_NE (bigEndian32 (b + post + 12), 0u) << "monospaced";

        // JUCE must also accept the data as a typeface and report the family name.
        auto typeface = juce::Typeface::createSystemTypefaceFor (*r.data, (size_t) r.size);
        ASSERT_NE (typeface, nullptr);
        EXPECT_TRUE (typeface->getName().startsWith ("IBM Plex Mono"));
    }
}

// getNamedResource must return each symbol's exact pointer and byte count, and
// getNamedResourceOriginalFilename must return its file name.
TEST (Resources, EverySymbolFindsItsOwnResource)
{
    for (const auto& r : kResources)
    {
        SCOPED_TRACE (r.symbol);
        int size = -1;
        EXPECT_EQ (BinaryData::getNamedResource (r.symbol, size), *r.data);
        EXPECT_EQ (size, r.size);
        EXPECT_STREQ (BinaryData::getNamedResourceOriginalFilename (r.symbol), r.fileName);
    }

    // Two lit faces of the same size are still two resources.
    const auto& aggressive = find ("paddlenrmodeaggressive62x27_png");
    const auto& smart = find ("paddlenrmodesmart62x27_png");
    int sizeA = 0, sizeS = 0;
    const char* a = BinaryData::getNamedResource (aggressive.symbol, sizeA);
    const char* s = BinaryData::getNamedResource (smart.symbol, sizeS);
    EXPECT_NE (a, s);
    // Equal sizes alone do not prove two files are the same, so the bytes are compared whenever
    // the sizes match.
    EXPECT_TRUE (sizeA != sizeS || std::memcmp (a, s, (size_t) sizeA) != 0);
}

// A file name in place of a symbol, a wrong letter case, a trailing space, an empty string and a
// null pointer must all find nothing. getNamedResource must also overwrite the 12345 placed in
// size with 0. The original file name lookup is not called with null.
TEST (Resources, NamesThatAreNoSymbolFindNothing)
{
    const char* misses[] = { "bg-advanced-710x351.png", "IBMPLEXMONOREGULAR_TTF", "ibmplexmonoregular_ttf",
                             "lampglow31_png ", "", nullptr };
    for (const char* name : misses)
    {
        SCOPED_TRACE (name == nullptr ? "(null)" : name);
        int size = 12345;
        EXPECT_EQ (BinaryData::getNamedResource (name, size), nullptr);
        EXPECT_EQ (size, 0);
        if (name != nullptr)
        {
            EXPECT_EQ (BinaryData::getNamedResourceOriginalFilename (name), nullptr);
        }
    }
    // Original file names do not work as keys for their own lookup either.
    EXPECT_EQ (BinaryData::getNamedResourceOriginalFilename ("lamp-on-11.png"), nullptr);
    EXPECT_EQ (BinaryData::getNamedResourceOriginalFilename ("IBMPlexMono-SemiBold.ttf"), nullptr);
}

TEST (Resources, LookupGoesByTheNamesHashAlone)
{
    // The hash is h = 31 h + c over the name's bytes taken as signed chars, so
    // these other names land on a symbol's hash and return its resource.
    struct Case { const char* name; const char* symbol; };
    const Case cases[] = {
        { "mBmpglow31_png", "lampglow31_png" },           // 'l','a' -> 'm','a' - 31
        { "p\xe5mpon11_png", "lampon11_png" },            // 'l','a' -> 'p', (char) 0xe5 = 'a' - 4 x 31
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.symbol);
        int size = 0;
        // The colliding names return the symbol's data and size. Yet the original file name lookup
        // returns nothing for them, so that lookup does not go by the hash alone.
        EXPECT_EQ (BinaryData::getNamedResource (c.name, size), *find (c.symbol).data);
        EXPECT_EQ (size, find (c.symbol).size);
        EXPECT_EQ (BinaryData::getNamedResourceOriginalFilename (c.name), nullptr);
    }
}

namespace
{
// Decodes a resource by its symbol. An unknown symbol fails the test and decodes the first entry
// instead.
juce::Image decode (const char* symbol)
{
    const auto& r = find (symbol);
    return juce::ImageFileFormat::loadFrom (*r.data, (size_t) r.size);
}

// Compares area ra of a, full ARGB pixel by pixel, with an area of the same size in b starting at
// rb's origin; rb's own size is never read. With mirrored set, b's columns are read from rb's
// right edge leftwards, so comparing an image with itself checks left-right symmetry.
bool sameArea (const juce::Image& a, juce::Rectangle<int> ra, const juce::Image& b, juce::Rectangle<int> rb, bool mirrored = false)
{
    for (int y = 0; y < ra.getHeight(); ++y)
        for (int x = 0; x < ra.getWidth(); ++x)
        {
            const int bx = mirrored ? rb.getRight() - 1 - x : rb.getX() + x;
            if (a.getPixelAt (ra.getX() + x, ra.getY() + y).getARGB() != b.getPixelAt (bx, rb.getY() + y).getARGB())
                return false;
        }
    return true;
}
} // namespace

TEST (Resources, ArtworkKeepsWhatTheEditorsDrawingAssumes)
{
    // The version patch is copied from the plain band 64 window pixels to its
    // left (twice that in the 2x backgrounds), so both areas must match.
    for (const char* bg : { "bgadvanced710x351_png", "bgsimple710x351_png" })
    {
        SCOPED_TRACE (bg);
        const auto image = decode (bg);
        ASSERT_TRUE (image.isValid());
        // In the 2x image the 64 px distance is 128 px, so the 60 x 24 block at x 1124 must equal
        // the one at x 1252.
        EXPECT_TRUE (sameArea (image, { 1124, 626, 60, 24 }, image, { 1252, 626, 60, 24 }));
        // The top-left, bottom-right and centre pixels must all be fully opaque.
        for (auto corner : { juce::Point<int> (0, 0), juce::Point<int> (1419, 701), juce::Point<int> (710, 351) })
            EXPECT_EQ (image.getPixelAt (corner.x, corner.y).getAlpha(), 255);
    }

    // The output column draws the glass mirrored.
    const auto glass = decode ("meterglass22x80_png");
    ASSERT_TRUE (glass.isValid());
    // The glass compared with its own mirror image must match pixel for pixel.
    EXPECT_TRUE (sameArea (glass, glass.getBounds(), glass, glass.getBounds(), true));

    // The red indicator is revealed from its top, so every row is the same.
    const auto red = decode ("indicatorred3x78_png");
    ASSERT_TRUE (red.isValid());
    // Every row is compared with row 0.
    for (int y = 1; y < red.getHeight(); ++y)
        ASSERT_TRUE (sameArea (red, { 0, 0, red.getWidth(), 1 }, red, { 0, y, red.getWidth(), 1 })) << "row " << y;

    // The peak line is drawn at reduced opacity over the fill and must cover it.
    const auto peak = decode ("meterpeak12x2_png");
    ASSERT_TRUE (peak.isValid());
    for (int y = 0; y < peak.getHeight(); ++y)
        for (int x = 0; x < peak.getWidth(); ++x)
            ASSERT_EQ (peak.getPixelAt (x, y).getAlpha(), 255);
}
