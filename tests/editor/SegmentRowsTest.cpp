/*
 * Tests the advanced page's five segmented rows. It checks which segment lights at each band edge,
 * what a press on each preset segment writes to the processor, and which pixels of each row accept
 * a press. Each test sets parameters directly. It then either reads the lit index back through
 * editor accessors or clicks and watches the writes through a ParameterChangeRecorder. Values are
 * compared as the parameter's range stores them, so range snapping and skew do not cause false
 * mismatches.
 */
#include "EditorFixture.h"

#include <cstring>
#include <functional>

namespace
{
using editor_test::EditorTest;
using editor_test::ParameterChangeRecorder;

// Reinterprets a 32-bit pattern as a float through memcpy, so a case can name an exact float by
// its bits.
float floatFromBits (juce::uint32 bits)
{
    float value;
    std::memcpy (&value, &bits, sizeof (value));
    return value;
}

class SegmentRows : public EditorTest
{
protected:
    // Every test here starts on the advanced page, where the five rows are drawn and take presses.
    void SetUp() override { showPage (DorvalinEditor::pageAdvanced); }

    // The centre of segment i of each row.
    static juce::Point<float> tone (int i) { return { 184.0f + 114.33f * ((float) i + 0.5f), 122.0f }; }
    // Each centre is the row's left edge plus (i + 0.5) segment widths at the row's mid height, so
    // nrLevel(1) is at x 184 + 47 × 1.5 = 254.5.
    static juce::Point<float> nrLevel (int i) { return { 184.0f + 47.0f * ((float) i + 0.5f), 189.5f }; }
    // The NR mode row starts at 402 and has two 62.5-wide segments, so nrMode(1) is at x 402 +
    // 62.5 × 1.5 = 495.75.
    static juce::Point<float> nrMode (int i) { return { 402.0f + 62.5f * ((float) i + 0.5f), 189.5f }; }
    static juce::Point<float> prox (int i) { return { 184.0f + 54.0f * ((float) i + 0.5f), 259.0f }; }
    // opto(2) is at x 366 + 53.67 × 2.5 = 500.175.
    static juce::Point<float> opto (int i) { return { 366.0f + 53.67f * ((float) i + 0.5f), 259.5f }; }

    // A click is a press and a release at the same point, with no drag in between.
    void click (juce::Point<float> at)
    {
        press (at.x, at.y);
        release (at.x, at.y);
    }

    // The opto segment a level lights: OFF, EASY for levels 1 and 2, INTENSE.
    static int optoSegment (int level) { return level == 3 ? 2 : (level > 0 ? 1 : 0); }

    // Maps the normalised value back through the range, so the result is what the parameter
    // actually holds, snapping and skew included.
    static float stored (const juce::RangedAudioParameter* parameter)
    {
        return parameter->convertFrom0to1 (parameter->getValue());
    }

    // What the parameter holds after being given the value.
    static float storable (const juce::RangedAudioParameter* parameter, float value)
    {
        // Round-trips the value through the normalised form. A write's expectation then matches
        // what the range can represent rather than the literal.
        return parameter->convertFrom0to1 (parameter->convertTo0to1 (value));
    }
};

// Values straddle each band boundary, and the lit segment must change exactly at the edge. For
// example, cp_eq2Gain 4.99 lights DARK (2) while 5.0 lights NEUTRAL (1).
TEST_F (SegmentRows, LitSegmentAtTheBandEdges)
{
    auto& p = processor;
    // These are named std::function objects because Case holds a reference to one. They must
    // outlive the cases array.
    const std::function<int()> toneLit = [this] { return editor.toneIndex(); };
    const std::function<int()> nrLevelLit = [this] { return editor.nrLevelIndex(); };
    const std::function<int()> nrModeLit = [this] { return editor.nrModeSmart() ? 1 : 0; };
    const std::function<int()> proxLit = [this] { return editor.proxIndex(); };
    // optoLevel reads the raw level 0 to 3, and optoLit reads the segment that level lights. Cases
    // can then check both the level thresholds and the folding of levels 1 and 2 onto EASY.
    const std::function<int()> optoLevel = [this] { return editor.optoIndex(); };
    const std::function<int()> optoLit = [this] { return optoSegment (editor.optoIndex()); };

    struct Case
    {
        juce::AudioParameterFloat* first;
        float firstValue;
        // Null when the row depends on one parameter only; secondValue is then ignored.
        juce::AudioParameterFloat* second;
        float secondValue;
        const std::function<int()>& lit;
        int expected;
    };
    const Case cases[] = {
        // Tone from cp_eq2Gain: DARK 2, NEUTRAL 1, BRIGHT 0.
        { p.eqGainParams[1], 4.99f, nullptr, 0.0f, toneLit, 2 },
        { p.eqGainParams[1], 5.0f, nullptr, 0.0f, toneLit, 1 },
        { p.eqGainParams[1], 10.99f, nullptr, 0.0f, toneLit, 1 },
        { p.eqGainParams[1], 11.0f, nullptr, 0.0f, toneLit, 0 },
        // NR level from nr_mix, then nr_reduct: OFF 0, LOW 1, MID 2, HIGH 3.
        { p.nrMixParam, 0.5f, p.nrReductParam, 30.0f, nrLevelLit, 0 },
        { p.nrMixParam, 0.6f, p.nrReductParam, 4.99f, nrLevelLit, 1 },
        { p.nrMixParam, 0.6f, p.nrReductParam, 5.0f, nrLevelLit, 2 },
        { p.nrMixParam, 0.6f, p.nrReductParam, 9.99f, nrLevelLit, 2 },
        { p.nrMixParam, 0.6f, p.nrReductParam, 10.0f, nrLevelLit, 3 },
        // NR mode from nr_rider: AGGRESSIVE 0, SMART 1.
        { p.nrRiderParam, 35.0f, nullptr, 0.0f, nrModeLit, 0 },
        { p.nrRiderParam, 35.01f, nullptr, 0.0f, nrModeLit, 1 },
        // Proximity from cp_eq3Gain: OFF 0, EASY 1, INTENSE 2.
        { p.eqGainParams[2], 7.99f, nullptr, 0.0f, proxLit, 0 },
        { p.eqGainParams[2], 8.0f, nullptr, 0.0f, proxLit, 1 },
        { p.eqGainParams[2], 14.99f, nullptr, 0.0f, proxLit, 1 },
        { p.eqGainParams[2], 15.0f, nullptr, 0.0f, proxLit, 2 },
        // Opto level from op_mix, then op_ratio; levels 1 and 2 both light EASY. The
        // ratio's skewed range stores 2.5 as 2.4999998, which is level 1.
        { p.opMixParam, 7.99f, p.opRatioParam, 4.2f, optoLevel, 0 },
        { p.opMixParam, 8.0f, p.opRatioParam, 2.49f, optoLevel, 1 },
        { p.opMixParam, 90.0f, p.opRatioParam, 2.5f, optoLit, 1 },
        { p.opMixParam, 90.0f, p.opRatioParam, 2.51f, optoLevel, 2 },
        { p.opMixParam, 90.0f, p.opRatioParam, 3.59f, optoLevel, 2 },
        { p.opMixParam, 90.0f, p.opRatioParam, 3.6f, optoLevel, 3 },
        { p.opMixParam, 90.0f, p.opRatioParam, 3.6f, optoLit, 2 },
    };

    // Nothing is reset between cases. Parameters a case does not write keep the previous case's
    // values, so each pair writes both parameters the row reads.
    for (const auto& c : cases)
    {
        *c.first = c.firstValue;
        if (c.second != nullptr)
            *c.second = c.secondValue;

        // The message includes the stored values, so a failure shows what the range made of the
        // requested value.
        EXPECT_EQ (c.lit(), c.expected) << c.first->paramID << " " << c.firstValue << ", "
                                         << (c.second != nullptr ? c.second->paramID : "") << " " << c.secondValue
                                         << " (stored " << c.first->get() << ", "
                                         << (c.second != nullptr ? c.second->get() : 0.0f) << ")";
    }
}

// Level 2 is mix 90 with ratio 3.0, and level 1 is ratio 2.0. The two renders must match pixel for
// pixel, proving level 2 is drawn as EASY.
TEST_F (SegmentRows, LevelTwoLightsEasy)
{
    // Only the host can set level 2 (no segment writes it); it shares EASY's segment.
    *processor.opMixParam = 90.0f;
    *processor.opRatioParam = 3.0f;
    const auto levelTwo = editor_test::render (editor);

    *processor.opRatioParam = 2.0f;
    EXPECT_EQ (editor.optoIndex(), 1);
    // An empty difference rectangle means the two images are identical.
    EXPECT_TRUE (editor_test::differenceBounds (levelTwo, editor_test::render (editor)).isEmpty());
}

// For each preset segment, a click must write exactly its listed parameters in list order, each
// once, with no gestures. It must also light the pressed segment, leave every other parameter
// alone, and write nothing when clicked again.
TEST_F (SegmentRows, PresetsWriteTheirValuesInOrderOnceAndLightThePressedSegment)
{
    auto& p = processor;
    // The gain array is zero-based, so eqGainParams[1] is the cp_eq2Gain band used for tone.
    auto* const eq2 = p.eqGainParams[1];
    auto* const eq3 = p.eqGainParams[2];
    auto* const eq4 = p.eqGainParams[3];
    auto* const eq6 = p.eqGainParams[5];
    auto* const eq7 = p.eqGainParams[6];
    auto* const eq8 = p.eqGainParams[7];

    // A state that no preset writes, so every write of a preset is a change the host hears of.
    const std::pair<juce::AudioParameterFloat*, float> scrambled[] = {
        { eq2, 12.5f },          { eq4, 1.0f },           { eq6, 1.0f },           { p.nrReductParam, 11.0f },
        { p.nrMixParam, 50.0f }, { p.nrRiderParam, 50.0f }, { p.nrBandloParam, 5000.0f }, { eq3, 9.0f },
        { p.cpSatWarmParam, 0.5f }, { eq7, 1.0f },        { eq8, -1.0f },          { p.opMixParam, 50.0f },
        { p.opRatioParam, 3.0f }, { p.opThresholdParam, -20.0f }, { p.opRelSlowParam, 3000.0f },
        { p.opMakeupParam, 3.0f },
    };

    using Writes = std::vector<std::pair<juce::RangedAudioParameter*, float>>;
    // limiterBefore is the limiter value set before the click. It is chosen opposite to what the
    // preset writes, so that the limiter write is a real change the recorder sees.
    struct Case
    {
        const char* name;
        juce::Point<float> at;
        Writes writes;
        std::function<int()> lit;
        int segment;
        bool limiterBefore;
    };

    // Plain lambdas suffice here because Case stores its std::function by value.
    auto toneLit = [this] { return editor.toneIndex(); };
    auto nrLevelLit = [this] { return editor.nrLevelIndex(); };
    auto nrModeLit = [this] { return editor.nrModeSmart() ? 1 : 0; };
    auto proxLit = [this] { return editor.proxIndex(); };
    auto optoLit = [this] { return optoSegment (editor.optoIndex()); };

    const Case cases[] = {
        { "BRIGHT", tone (0), { { eq2, 16.0f }, { eq4, 4.0f }, { eq6, 8.5f } }, toneLit, 0, false },
        { "NEUTRAL", tone (1), { { eq2, 9.0f }, { eq4, 2.0f }, { eq6, 6.0f } }, toneLit, 1, false },
        { "DARK", tone (2), { { eq2, 3.0f }, { eq4, -2.0f }, { eq6, 2.0f } }, toneLit, 2, false },
        { "NR OFF", nrLevel (0), { { p.nrMixParam, 0.0f } }, nrLevelLit, 0, false },
        { "NR LOW", nrLevel (1), { { p.nrReductParam, 4.0f }, { p.nrMixParam, 100.0f } }, nrLevelLit, 1, false },
        { "NR MID", nrLevel (2), { { p.nrReductParam, 6.768f }, { p.nrMixParam, 86.2f } }, nrLevelLit, 2, false },
        { "NR HIGH", nrLevel (3), { { p.nrReductParam, 18.0f }, { p.nrMixParam, 100.0f } }, nrLevelLit, 3, false },
        { "AGGRESSIVE", nrMode (0), { { p.nrRiderParam, 0.0f }, { p.nrBandloParam, 1000.0f } }, nrModeLit, 0, false },
        { "SMART", nrMode (1), { { p.nrRiderParam, 70.0f }, { p.nrBandloParam, 3000.0f } }, nrModeLit, 1, false },
        { "PROX OFF", prox (0), { { eq3, 5.6f }, { p.cpSatWarmParam, 0.0f }, { eq7, 0.0f }, { eq8, 0.0f } }, proxLit, 0, false },
        { "PROX EASY", prox (1), { { eq3, 12.0f }, { p.cpSatWarmParam, 0.15f }, { eq7, -2.5f }, { eq8, 1.5f } }, proxLit, 1, false },
        { "PROX INTENSE", prox (2),
          { { eq3, floatFromBits (0x418CED90u) }, { p.cpSatWarmParam, 0.3f }, { eq7, -5.0f }, { eq8, 3.0f } },
          proxLit, 2, false },
        { "OPTO OFF", opto (0), { { p.opMixParam, 0.0f }, { p.limiterParam, 0.0f } }, optoLit, 0, true },
        { "OPTO EASY", opto (1),
          { { p.opMixParam, 85.0f }, { p.opRatioParam, 2.0f }, { p.opThresholdParam, -36.0f },
            { p.opRelSlowParam, 1400.0f }, { p.opMakeupParam, 7.512f }, { p.limiterParam, 0.0f } },
          optoLit, 1, true },
        { "OPTO INTENSE", opto (2),
          { { p.opMixParam, 100.0f }, { p.opRatioParam, 4.2f }, { p.opThresholdParam, -47.0f },
            { p.opRelSlowParam, 450.0f }, { p.opMakeupParam, 12.0f }, { p.limiterParam, 1.0f } },
          optoLit, 2, false },
    };

    for (const auto& c : cases)
    {
        // Restores the scrambled state before each case, so every value the preset writes differs
        // from what is there.
        for (auto [parameter, value] : scrambled)
            *parameter = value;
        *p.limiterParam = c.limiterBefore;

        // Snapshots every normalised value in getParameters order. The later lookup by parameter
        // index relies on the index equalling the position in that list.
        std::vector<float> before;
        for (auto* parameter : p.getParameters())
            before.push_back (parameter->getValue());

        // The recorder is created after scrambling, so it logs only the click's changes.
        ParameterChangeRecorder recorder (p);
        click (c.at);

        std::vector<int> expectedOrder;
        // The expected order is each write's parameter index in list order, and each write must
        // land on its storable value.
        for (auto [parameter, value] : c.writes)
        {
            expectedOrder.push_back (parameter->getParameterIndex());
            EXPECT_FLOAT_EQ (stored (parameter), storable (parameter, value)) << c.name << " " << parameter->paramID;
        }
        EXPECT_EQ (recorder.changes, expectedOrder) << c.name;
        // A preset writes its values without any begin or end gesture.
        EXPECT_EQ (recorder.gestures, 0) << c.name;
        EXPECT_EQ (c.lit(), c.segment) << c.name;

        // Nothing else moved.
        for (auto* parameter : p.getParameters())
            if (std::find (expectedOrder.begin(), expectedOrder.end(), parameter->getParameterIndex()) == expectedOrder.end())
            {
                // Normalised values are compared exactly; any drift in a parameter the preset does
                // not list fails here.
                EXPECT_EQ (parameter->getValue(), before[(size_t) parameter->getParameterIndex()])
                    << c.name << " changed " << parameter->getName (40);
            }

        // Clicking the same segment again, from the state the preset just wrote, must send no
        // change at all.
        recorder.changes.clear();
        click (c.at);
        EXPECT_TRUE (recorder.changes.empty()) << c.name << " pressed again";
    }
}

// Each row's hit area is half-open: the left and top edges hit, while the right and bottom edges
// and anything 0.1 outside miss. Each row entry is left x, top y, segment width, height and
// segment count.
TEST_F (SegmentRows, SegmentsIncludeTheirLeftAndTopEdgesOnly)
{
    struct Row { float x, y, w, h; int count; };
    const Row rows[] = { { 184.0f, 108.0f, 114.33f, 28.0f, 3 }, { 184.0f, 176.0f, 47.0f, 27.0f, 4 },
                         { 402.0f, 176.0f, 62.5f, 27.0f, 2 },   { 184.0f, 245.0f, 54.0f, 28.0f, 3 },
                         { 366.0f, 246.0f, 53.67f, 27.0f, 3 } };

    auto& p = processor;
    using State = std::vector<std::pair<juce::AudioParameterFloat*, float>>;
    // firstLit puts every row on its first segment. For example, eq2Gain 16 lies at or above 11,
    // which is BRIGHT (0). lastLit puts every row on its last segment, such as opto level 3
    // lighting INTENSE (2).
    const State firstLit { { p.eqGainParams[1], 16.0f }, { p.nrMixParam, 0.0f },     { p.nrRiderParam, 0.0f },
                           { p.eqGainParams[2], 5.6f },  { p.opMixParam, 0.0f } };
    const State lastLit { { p.eqGainParams[1], 3.0f },  { p.nrMixParam, 100.0f },   { p.nrReductParam, 18.0f },
                          { p.nrRiderParam, 70.0f },     { p.eqGainParams[2], 17.0f }, { p.opMixParam, 100.0f },
                          { p.opRatioParam, 4.2f } };

    for (const auto& row : rows)
    {
        // The row's right edge is x + w × count, so the tone row ends at 184 + 114.33 × 3 =
        // 526.99.
        const float right = row.x + row.w * (float) row.count;
        const float bottom = row.y + row.h;
        for (auto [x, y, hits] : { std::tuple { row.x, row.y, true }, { row.x - 0.1f, row.y, false },
                                   { row.x, row.y - 0.1f, false }, { right - 0.01f, bottom - 0.01f, true },
                                   { right, row.y, false }, { row.x, bottom, false } })
        {
            SCOPED_TRACE (juce::String (x) + "," + juce::String (y));
            // Pressed once with every row's first segment lit and once with its last,
            // a hit changes something at least once.
            bool changed = false;
            // Pressing the segment that is already lit writes nothing. Trying both lit states
            // means a point inside any segment produces a change at least once.
            for (auto lit : { firstLit, lastLit })
            {
                for (auto [parameter, value] : lit)
                    *parameter = value;

                ParameterChangeRecorder recorder (processor);
                click ({ x, y });
                changed = changed || ! recorder.changes.empty();
            }
            EXPECT_EQ (changed, hits);
        }
    }
}
} // namespace
