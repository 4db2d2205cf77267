// DorvalinArtgen: draws the plug-in's PNG artwork into resources/.
//
//   DorvalinArtgen [--out DIR] [--fonts DIR] [--only FILE[,FILE...]] [--no-resources]
//                  [--preview [FILE]]
//
// --out      folder the PNGs are written to (default: the repository's resources/)
// --fonts    folder holding the two IBM Plex Mono TTFs (default: the same resources/)
// --only     write just these files (for quick iteration on one part)
// --no-resources  write no PNGs, e.g. together with --preview
// --preview  compose both pages from the PNGs in --out, with text as the editor
//            draws it, into FILE (default tools/artgen/preview.png)
//
// Every run draws the same pixels and encodes them the same way, so running it
// again reproduces the committed files byte for byte.
#include "ArtKit.h"

#include <iostream>
#include <map>

namespace
{
using namespace juce;

// The 50 images in the order of the plug-in's resource table.
struct Entry
{
    // The name written to the output folder and looked up among the builders.
    const char* file;
    // Both the builder's declared size and the drawn image must match this pixel size.
    int width, height;
    // True for images stored without alpha: here only the instant, advanced-solo and dyn
    // backgrounds.
    bool rgb;
};

// Files are written in this order, and a run stops at the first failing entry. Pixel sizes are
// multiples of the sizes in the names: paddle-tone-114x28 is 456 × 112, and knob36-filmstrip-41 is
// 144 wide and 5904 = 41 × 144 high.
const Entry kTable[] = {
    { "bg-advanced-710x351.png", 1420, 702, false },
    { "bg-simple-710x351.png", 1420, 702, false },
    { "bg-instant-710x351.png", 1420, 702, true },
    { "bg-advanced-solo-710x351.png", 1420, 702, true },
    { "dyn-bg-1448x1086.png", 1448, 1086, true },
    { "dyn-knob-gain-256.png", 256, 256, false },
    { "dyn-knob-opto-128.png", 128, 128, false },
    { "dyn-preset-up-128x68.png", 128, 68, false },
    { "dyn-preset-down-128x68.png", 128, 68, false },
    { "dyn-rocker-off-256x120.png", 256, 120, false },
    { "dyn-rocker-on-256x120.png", 256, 120, false },
    { "dyn-fader-exp-96x104.png", 96, 104, false },
    { "dyn-fader-agc-upper-96x56.png", 96, 56, false },
    { "dyn-fader-agc-lower-96x56.png", 96, 56, false },
    { "dyn-seg-level-on-128x40.png", 128, 40, false },
    { "dyn-seg-level-off-128x40.png", 128, 40, false },
    { "dyn-seg-exp-on-128x40.png", 128, 40, false },
    { "dyn-seg-exp-off-128x40.png", 128, 40, false },
    { "dyn-seg-agc-on-128x40.png", 128, 40, false },
    { "dyn-seg-agc-off-128x40.png", 128, 40, false },
    { "dyn-seg-gr-on-128x40.png", 128, 40, false },
    { "dyn-seg-gr-off-128x40.png", 128, 40, false },
    { "dyn-led-ovr-on-96.png", 96, 96, false },
    { "dyn-led-ovr-off-96.png", 96, 96, false },
    { "dyn-led-lim-on-96.png", 96, 96, false },
    { "dyn-led-lim-off-96.png", 96, 96, false },
    { "knob36-filmstrip-41.png", 144, 5904, false },
    { "amount142-filmstrip-42.png", 284, 11928, false },
    { "amount-extreme-glow-262.png", 524, 524, false },
    { "paddle-tone-114x28.png", 456, 112, false },
    { "paddle-nr-47x27.png", 188, 108, false },
    { "paddle-nrmode-aggressive-62x27.png", 248, 108, false },
    { "paddle-nrmode-smart-62x27.png", 248, 108, false },
    { "paddle-prox-54x28.png", 216, 112, false },
    { "paddle-opto-54x27.png", 216, 108, false },
    { "paddle-mode-simple-84x24.png", 336, 96, false },
    { "paddle-mode-advanced-84x24.png", 336, 96, false },
    { "paddle-simplenr-on-49x23.png", 196, 92, false },
    { "paddle-simplenr-off-49x23.png", 196, 92, false },
    { "meter-fill-in-12x78.png", 48, 312, false },
    { "meter-fill-out-11x78.png", 44, 312, false },
    { "meter-peak-12x2.png", 48, 8, false },
    { "indicator-track-3x78.png", 12, 312, false },
    { "indicator-red-3x78.png", 12, 312, false },
    { "exp-line-on-24x2.png", 96, 8, false },
    { "exp-line-off-24x2.png", 96, 8, false },
    { "meter-glass-22x80.png", 88, 320, false },
    { "lamp-off-11.png", 44, 44, false },
    { "lamp-on-11.png", 44, 44, false },
    { "lamp-glow-31.png", 124, 124, false },
};

// PNG bytes of an image; the IHDR must say 8 bits, the intended colour type
// and no interlace, or the image is refused.
bool encode (const Image& img, bool rgb, MemoryBlock& out, String& error)
{
    // Passing false makes the stream overwrite the block rather than append to it.
    MemoryOutputStream stream (out, false);
    PNGImageFormat png;
    if (! png.writeImageToStream (img, stream))
    {
        error = "PNG encoder failed";
        return false;
    }
    // Flush so the block holds every byte before the header is read.
    stream.flush();
    const auto* b = static_cast<const uint8*> (out.getData());
    // In a PNG, IHDR data starts at byte 16, after the 8-byte signature and the chunk's length and
    // type; byte 24 is the bit depth, 25 the colour type (2 RGB, 6 RGBA) and 28 the interlace
    // method, and 33 bytes cover the signature and the whole IHDR chunk.
    if (out.getSize() < 33 || b[24] != 8 || b[25] != (rgb ? 2 : 6) || b[28] != 0)
    {
        error = "unexpected PNG header (bit depth " + String (b[24]) + ", colour type " + String (b[25]) + ")";
        return false;
    }
    return true;
}

bool writeIfChanged (const File& file, const MemoryBlock& data)
{
    MemoryBlock old;
    // Identical contents are left untouched and count as success, so a rerun changes no file's
    // modification time.
    if (file.existsAsFile() && file.loadFileAsData (old) && old == data)
        return true;
    // Otherwise the whole file is replaced with the new bytes.
    return file.replaceWithData (data.getData(), data.getSize());
}
int run (int argc, char* argv[])
{
    ArgumentList args (argc, argv);
    // The default folder comes from a build-time definition and is resolved through any link.
    const File repoResources = File (DORVALIN_ARTGEN_RESOURCES).getLinkedTarget();

    File outDir = repoResources, fontDir = repoResources;
    File previewFile;
    bool preview = false, writeResources = true;
    StringArray only;

    for (int i = 0; i < args.size(); ++i)
    {
        const auto& a = args[i];
        // Consumes the next argument by advancing the loop index, or returns an empty string when
        // the option is the last argument.
        auto next = [&] () -> String { return i + 1 < args.size() ? args[++i].text : String(); };
        if (a == "--out")
            outDir = File::getCurrentWorkingDirectory().getChildFile (next());
        else if (a == "--fonts")
            fontDir = File::getCurrentWorkingDirectory().getChildFile (next());
        else if (a == "--only")
            only.addTokens (next(), ",", {});
        else if (a == "--no-resources")
            writeResources = false;
        else if (a == "--preview")
        {
            preview = true;
            // The file name is optional: the next argument is taken only if it is not itself an
            // option, so "--preview --out DIR" still parses --out.
            if (i + 1 < args.size() && ! args[i + 1].isOption())
                previewFile = File::getCurrentWorkingDirectory().getChildFile (next());
        }
        else
        {
            // An unrecognised argument ends the run with exit code 2 before anything is drawn.
            std::cerr << "unknown argument: " << a.text << "\n";
            return 2;
        }
    }
    // previewFile is still a default File only when --preview came without a name.
    if (previewFile == File())
        previewFile = File (DORVALIN_ARTGEN_DIR).getChildFile ("preview.png");

    // Fonts are loaded before any builder runs, because the drawing code renders text.
    if (! art::loadFonts (fontDir))
    {
        std::cerr << "cannot load IBMPlexMono-Regular.ttf and IBMPlexMono-SemiBold.ttf from "
                  << fontDir.getFullPathName() << "\n";
        return 1;
    }

    std::map<String, art::Resource> builders;
    // The two editor backgrounds are registered first; std::map::emplace keeps the first entry for
    // a name, so the lists below cannot replace them, and editorParts wins over extraImages on a
    // shared name.
    builders.emplace ("bg-advanced-710x351.png", art::Resource { "bg-advanced-710x351.png", 1420, 702, false,
                                                                 [] { return art::makeBackground (art::Page::advanced); } });
    builders.emplace ("bg-simple-710x351.png", art::Resource { "bg-simple-710x351.png", 1420, 702, false,
                                                               [] { return art::makeBackground (art::Page::simple); } });
    for (auto& list : { art::editorParts(), art::extraImages() })
        for (auto& r : list)
            builders.emplace (r.fileName, r);

    if (writeResources)
    {
        outDir.createDirectory();
        for (const auto& e : kTable)
        {
            // --only filters this table, so names given to --only that are not in the table are
            // ignored.
            if (! only.isEmpty() && ! only.contains (e.file))
                continue;
            auto it = builders.find (e.file);
            // The builder's declared size and alpha flag must match the table exactly, not just
            // its name.
            if (it == builders.end() || it->second.width != e.width || it->second.height != e.height || it->second.rgb != e.rgb)
            {
                std::cerr << e.file << ": no matching builder\n";
                return 1;
            }
            const Image img = it->second.build();
            const auto wantFormat = e.rgb ? Image::RGB : Image::ARGB;
            // Checked again after drawing, since the declared size does not bind what build
            // returns.
            if (img.getWidth() != e.width || img.getHeight() != e.height || img.getFormat() != wantFormat)
            {
                std::cerr << e.file << ": drawn as " << img.getWidth() << " x " << img.getHeight() << " in the wrong format\n";
                return 1;
            }
            MemoryBlock png;
            String error;
            if (! encode (img, e.rgb, png, error))
            {
                std::cerr << e.file << ": " << error << "\n";
                return 1;
            }
            // A file is written only after it has been drawn, checked and encoded.
            if (! writeIfChanged (outDir.getChildFile (e.file), png))
            {
                std::cerr << e.file << ": cannot write\n";
                return 1;
            }
            std::cout << e.file << "  " << e.width << " x " << e.height << "  " << png.getSize() << " bytes\n";
        }
    }

    if (preview)
    {
        // The preview reads the PNGs from outDir, so with --no-resources it uses whatever files
        // are already there.
        const Image img = art::makePreview (outDir);
        MemoryBlock png;
        String error;
        // The preview is encoded with rgb set, so encode refuses it unless its header reports
        // colour type 2.
        if (! img.isValid() || ! encode (img, true, png, error) || ! writeIfChanged (previewFile, png))
        {
            std::cerr << "preview failed " << error << "\n";
            return 1;
        }
        std::cout << "preview  " << previewFile.getFullPathName() << "\n";
    }
    return 0;
}
} // namespace

int main (int argc, char* argv[])
{
    // run returns 2 for a bad argument, 1 for any other failure and 0 on success; the cleanup
    // below runs in every case.
    const int result = run (argc, argv);
    // Typefaces and JUCE's caches go before exit, so nothing is reported leaked.
    art::releaseFonts();
    DeletedAtShutdown::deleteAll();
    return result;
}
