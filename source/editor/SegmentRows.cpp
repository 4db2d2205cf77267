/*
 * Two constant tables drive both painting and hit testing. kRowLayouts gives each row's origin and
 * segment size as pointers into the skin, and kSegments lists every segment with its row and
 * position index, so a segment's rectangle is the row origin plus index times segment width.
 * Painting works out one lit index per row from the current parameter values through the band
 * edges below. A press walks the same table, applies the hit segment's value through the editor's
 * apply methods and repaints.
 */
#include "DorvalinEditor.h"

#include "processor/VocalChannel.h"

// The ADVANCED page's five preset rows: which segment each parameter state
// lights, how the rows are drawn and what a press on a segment applies.

namespace
{
// The order must match kRowLayouts and the lit array in paintSegmentRows, since both are indexed
// by Row.
enum Row
{
    toneRow,
    nrLevelRow,
    nrModeRow,
    proximityRow,
    optoRow
};

// Pointers to skin members rather than values, so the table can stay constant while the numbers
// come from the skin the editor built.
struct RowLayout
{
    float EditorSkin::*x;
    float EditorSkin::*y;
    float EditorSkin::*segmentWidth;
    float EditorSkin::*segmentHeight;
    float textHeight;
};

// Indexed by Row.
const RowLayout kRowLayouts[] = {
    { &EditorSkin::rowX, &EditorSkin::toneRowY, &EditorSkin::toneSegW, &EditorSkin::toneSegH, 10.0f },
    { &EditorSkin::rowX, &EditorSkin::nrRowY, &EditorSkin::nrSegW, &EditorSkin::nrSegH, 10.0f },
    { &EditorSkin::nrModeX, &EditorSkin::nrRowY, &EditorSkin::nrModeSegW, &EditorSkin::nrSegH, 8.0f },
    { &EditorSkin::rowX, &EditorSkin::proxRowY, &EditorSkin::proxSegW, &EditorSkin::proxSegH, 10.0f },
    { &EditorSkin::optoRowX, &EditorSkin::optoRowY, &EditorSkin::optoSegW, &EditorSkin::optoSegH, 10.0f },
};

// index is both the segment's position in its row and the value its press applies, except on the
// opto row where kOptoSegmentLevel maps it.
struct Segment
{
    Row row;
    int index;
    const char* text;
    juce::Image EditorSkin::*face;
    float kerning;
};

// In the order a press tests them.
const Segment kSegments[] = {
    { toneRow, 0, "BRIGHT", &EditorSkin::segTone, 0.08f },
    { toneRow, 1, "NEUTRAL", &EditorSkin::segTone, 0.08f },
    { toneRow, 2, "DARK", &EditorSkin::segTone, 0.08f },
    { nrLevelRow, 0, "OFF", &EditorSkin::segNr, 0.06f },
    { nrLevelRow, 1, "LOW", &EditorSkin::segNr, 0.06f },
    { nrLevelRow, 2, "MID", &EditorSkin::segNr, 0.06f },
    { nrLevelRow, 3, "HIGH", &EditorSkin::segNr, 0.06f },
    { nrModeRow, 0, "AGGRESSIVE", &EditorSkin::segNrAggressive, 0.04f },
    { nrModeRow, 1, "SMART", &EditorSkin::segNrSmart, 0.06f },
    { proximityRow, 0, "OFF", &EditorSkin::segProx, 0.04f },
    { proximityRow, 1, "EASY", &EditorSkin::segProx, 0.04f },
    { proximityRow, 2, "INTENSE", &EditorSkin::segProx, 0.04f },
    { optoRow, 0, "OFF", &EditorSkin::segOpto, 0.04f },
    { optoRow, 1, "EASY", &EditorSkin::segOpto, 0.04f },
    { optoRow, 2, "INTENSE", &EditorSkin::segOpto, 0.04f },
};

// The opto row's segments apply levels 0, 1 and 3; level 2 (set only from the
// host) lights EASY.
constexpr int kOptoSegmentLevel[] = { 0, 1, 3 };
constexpr int kOptoLevelSegment[] = { 0, 1, 1, 2 };

// Band edges of the lit segments.
constexpr float kBrightFromDb = 11.0f;
// Tone bands on the second EQ gain: 11 dB and up lights BRIGHT, 5 to below 11 NEUTRAL, anything
// lower DARK; for example 7 dB lights NEUTRAL.
constexpr float kNeutralFromDb = 5.0f;
constexpr float kNrOffUpToMixPct = 0.5f;
constexpr float kNrMidFromDb = 5.0f;
constexpr float kNrHighFromDb = 10.0f;
constexpr float kNrSmartAboveRider = 35.0f;
constexpr float kProxEasyFromDb = 8.0f;
constexpr float kProxIntenseFromDb = 15.0f;
constexpr float kOptoOnFromMixPct = 8.0f;
constexpr float kOptoLevel2FromRatio = 2.5f;
constexpr float kOptoLevel3FromRatio = 3.6f;

// For example MID on the NR row, index 2: x = rowX + 2 × nrSegW = 184 + 94 = 278, y = 176, 47 by
// 27 with the skin's layout.
juce::Rectangle<float> segmentRect (const EditorSkin& skin, const Segment& segment)
{
    const auto& row = kRowLayouts[segment.row];
    const float width = skin.*row.segmentWidth;
    return { skin.*row.x + (float) segment.index * width, skin.*row.y, width, skin.*row.segmentHeight };
}

float read (const juce::AudioParameterFloat* parameter)
{
    return VocalChannelProcessor::readFloat (parameter, 0.0f);
}
} // namespace

int DorvalinEditor::toneIndex() const
{
    const float gain = read (processorRef.eqGainParams[1]);
    return gain >= kBrightFromDb ? 0 : (gain >= kNeutralFromDb ? 1 : 2);
}

// A mix at or below 0.5 % lights OFF whatever the reduction; otherwise a reduction of 4 dB lights
// LOW, 7 dB MID and 10 dB or more HIGH.
int DorvalinEditor::nrLevelIndex() const
{
    if (read (processorRef.nrMixParam) <= kNrOffUpToMixPct)
        return 0;

    const float reduction = read (processorRef.nrReductParam);
    return reduction < kNrMidFromDb ? 1 : (reduction < kNrHighFromDb ? 2 : 3);
}

// A rider value above 35 lights SMART (segment 1); 35 itself still lights AGGRESSIVE.
bool DorvalinEditor::nrModeSmart() const
{
    return read (processorRef.nrRiderParam) > kNrSmartAboveRider;
}

int DorvalinEditor::proxIndex() const
{
    const float gain = read (processorRef.eqGainParams[2]);
    return gain < kProxEasyFromDb ? 0 : (gain < kProxIntenseFromDb ? 1 : 2);
}

// Returns a level 0 to 3, not a segment. A missing mix parameter or a mix under 8 % gives 0; with
// the mix on but no ratio parameter the level is 1; a ratio of 3.0 gives level 2, which
// kOptoLevelSegment then shows as EASY.
int DorvalinEditor::optoIndex() const
{
    const auto& p = processorRef;

    if (p.opMixParam == nullptr || read (p.opMixParam) < kOptoOnFromMixPct)
        return 0;

    if (p.opRatioParam == nullptr)
        return 1;

    const float ratio = read (p.opRatioParam);
    return ratio < kOptoLevel2FromRatio ? 1 : (ratio < kOptoLevel3FromRatio ? 2 : 3);
}

void DorvalinEditor::paintSegmentRows (juce::Graphics& g)
{
    // One lit segment per row, in Row order; the NR mode row's SMART is segment 1.
    const int lit[] = { toneIndex(), nrLevelIndex(), nrModeSmart() ? 1 : 0, proxIndex(),
                        kOptoLevelSegment[optoIndex()] };

    for (const auto& segment : kSegments)
        drawSeg (g, segmentRect (skin, segment), skin.*segment.face, segment.text, lit[segment.row] == segment.index,
                 kRowLayouts[segment.row].textHeight, segment.kerning);
}

void DorvalinEditor::segmentRowsMouseDown (juce::Point<float> position)
{
    // Adjacent segments share an edge, and since contains excludes the right edge, a press on that
    // edge belongs to the segment to its right.
    for (const auto& segment : kSegments)
    {
        if (! segmentRect (skin, segment).contains (position))
            continue;

        const int i = segment.index;

        switch (segment.row)
        {
            case toneRow:      applyTone (i); break;
            case nrLevelRow:   applyNrLevel (i); break;
            case nrModeRow:    applyNrMode (i == 1); break;
            case proximityRow: applyProx (i); break;
            // Segment 2 (INTENSE) applies level 3, so level 2 is never set from here.
            case optoRow:      applyOpto (kOptoSegmentLevel[i]); break;
        }

        repaint();
        // Stops at the first hit so a press applies at most one segment.
        return;
    }
}
