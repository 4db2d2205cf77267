// Every press of both pages and every single host step of a gain, mix or drive
// parameter reaches its new sound without a click: around the change, the
// largest sample-to-sample step stays within 3x of the largest step that runs
// held at the old and at the new settings take over the same stretch.
#include "ChainFixture.h"
#include "editor/DorvalinEditor.h"
#include "support/Clicks.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
using chain::Buffer;

constexpr double kRate = 48000.0;

// The change lands on a block boundary at every block size tested, at a few
// phases of the signal, once the chain has run for half a second.
constexpr int kChangeAt = 6 * 4096;
constexpr int kNumPhases = 2;
// The glides, the stages' answers to the new level and the chain's latency.
constexpr int kChangeSamples = 4800;

constexpr int kBlockSizes[] = { 64, 512, 4096 };

using Action = std::function<void (DorvalinEditor&)>;

struct Transition
{
    std::string name;
    Action before;
    Action change;
};

// gtest names a failing case by this.
void PrintTo (const Transition& t, std::ostream* os)
{
    *os << t.name;
}

Action both (Action first, Action second)
{
    return [first, second] (DorvalinEditor& editor)
    {
        first (editor);
        second (editor);
    };
}

Action page (int uiPage)
{
    return [uiPage] (DorvalinEditor& editor) { editor.setUiMode (uiPage); };
}

Action hostSets (const char* id, float value)
{
    return [id, value] (DorvalinEditor& editor) { chain::setParameter (editor.processorRef, id, value); };
}

// A run of the chain on the input: `before` sets the scene before preparation,
// `change` comes before the block that starts at changeAt (before preparation
// when changeAt is 0, never when it is negative).
Buffer run (const Transition& t, int blockSize, const Buffer& input, int changeAt)
{
    chain::Chain chain (kRate, blockSize);
    DorvalinEditor editor (chain.processor);
    t.before (editor);
    if (changeAt == 0)
        t.change (editor);
    chain.processor.prepareToPlay (kRate, blockSize);

    Buffer output (input);
    juce::MidiBuffer midi;
    for (int start = 0; start < output.getNumSamples(); start += blockSize)
    {
        if (start == changeAt && changeAt > 0)
            t.change (editor);
        Buffer block (output.getArrayOfWritePointers(), 2, start, std::min (blockSize, output.getNumSamples() - start));
        chain.processor.processBlock (block, midi);
    }
    return output;
}

void expectClickFree (const Transition& t)
{
    for (const int blockSize : kBlockSizes)
    {
        const int length = kChangeAt + kNumPhases * blockSize + kChangeSamples;
        for (const auto& [signalName, input] : { std::pair { "sine", clicks::lowSine (kRate, length) },
                                                 std::pair { "speech", clicks::speech (kRate, length) } })
        {
            const Buffer heldOld = run (t, blockSize, input, -1);
            const Buffer heldNew = run (t, blockSize, input, 0);

            for (int phase = 0; phase < kNumPhases; ++phase)
            {
                const int changeAt = kChangeAt + phase * blockSize;
                const Buffer changed = run (t, blockSize, input, changeAt);
                EXPECT_LT (clicks::stepRatioAgainst (changed, { &heldOld, &heldNew }, changeAt, changeAt + kChangeSamples),
                           clicks::kMostStepRatio)
                    << t.name << ", " << signalName << ", block " << blockSize << ", phase " << phase;
            }
        }
    }
}

std::string testName (const testing::TestParamInfo<Transition>& info)
{
    std::string name;
    for (const char c : info.param.name)
        name += std::isalnum ((unsigned char) c) ? c : '_';
    return name;
}

//==============================================================================
// Presses: every move between two segments of each ADVANCED row, the expander
// and automatic gain control switches, the SIMPLE characters at full amount,
// the page switch and the amount knob's jumps.
struct Row
{
    const char* name;
    std::vector<const char*> segments;
    std::function<void (DorvalinEditor&, int)> press;
};

std::vector<Transition> presses()
{
    const Row rows[] = {
        { "TONE", { "BRIGHT", "NEUTRAL", "DARK" }, [] (DorvalinEditor& e, int i) { e.applyTone (i); } },
        { "NR", { "OFF", "LOW", "MID", "HIGH" }, [] (DorvalinEditor& e, int i) { e.applyNrLevel (i); } },
        { "NR mode", { "AGGRESSIVE", "SMART" }, [] (DorvalinEditor& e, int i) { e.applyNrMode (i == 1); } },
        { "PROX", { "OFF", "MED", "INTENSE" }, [] (DorvalinEditor& e, int i) { e.applyProx (i); } },
        { "OPTO", { "OFF", "EASY", "", "INTENSE" }, [] (DorvalinEditor& e, int i) { e.applyOpto (i); } },
    };

    std::vector<Transition> transitions;
    for (const auto& row : rows)
        for (int from = 0; from < (int) row.segments.size(); ++from)
            for (int to = 0; to < (int) row.segments.size(); ++to)
                if (from != to && *row.segments[(size_t) from] != 0 && *row.segments[(size_t) to] != 0)
                    transitions.push_back ({ std::string (row.name) + " " + row.segments[(size_t) from] + " to " + row.segments[(size_t) to],
                                             both (page (DorvalinEditor::pageAdvanced), [row, from] (DorvalinEditor& e) { row.press (e, from); }),
                                             [row, to] (DorvalinEditor& e) { row.press (e, to); } });

    const auto advanced = page (DorvalinEditor::pageAdvanced);
    const auto toggleExp = [] (DorvalinEditor& e) { e.toggleExpMode(); };
    const auto toggleAgc = [] (DorvalinEditor& e) { e.toggleAgc(); };
    transitions.push_back ({ "EXP to AUTO", both (advanced, hostSets ("exp_mode", 0.0f)), toggleExp });
    transitions.push_back ({ "EXP AUTO to OFF", advanced, toggleExp });
    transitions.push_back ({ "EXP OFF to AUTO", both (advanced, toggleExp), toggleExp });
    transitions.push_back ({ "AGC on to off", advanced, toggleAgc });
    transitions.push_back ({ "AGC off to on", both (advanced, toggleAgc), toggleAgc });

    const char* characters[] = { "NORMAL", "WARM", "MAX" };
    const auto fullAmount = both (page (DorvalinEditor::pageSimple), hostSets ("amount", 100.0f));
    for (int from = 0; from < 3; ++from)
        for (int to = 0; to < 3; ++to)
            if (from != to)
                transitions.push_back ({ std::string ("character ") + characters[from] + " to " + characters[to],
                                         both (fullAmount, [from] (DorvalinEditor& e) { e.setSmMode (from); }),
                                         [to] (DorvalinEditor& e) { e.setSmMode (to); } });

    transitions.push_back ({ "page SIMPLE to ADVANCED", page (DorvalinEditor::pageSimple), advanced });
    transitions.push_back ({ "page ADVANCED to SIMPLE", advanced, page (DorvalinEditor::pageSimple) });

    // The knob's reset and its detent land on 50 from anywhere.
    for (const float amount : { 0.0f, 25.0f, 100.0f })
        transitions.push_back ({ "amount " + std::to_string ((int) amount) + " to 50",
                                 both (page (DorvalinEditor::pageSimple), hostSets ("amount", amount)), hostSets ("amount", 50.0f) });
    return transitions;
}

//==============================================================================
// Single host steps of each gain, mix or drive parameter, in ADVANCED mode where
// each of them acts: from its default to each end of its range, and from end
// to end.
std::vector<Transition> hostSteps()
{
    struct Step
    {
        const char* id;
        float low, high;
    };

    const Step steps[] = {
        { "in_gain", -24.0f, 24.0f },     { "out_gain", -24.0f, 24.0f },  { "cp_drive", 0.0f, 24.0f },
        { "cp_makeup", 0.0f, 1.0f },      { "cp_bbGain", -24.0f, 12.0f }, { "cp_satDrive", 0.0f, 24.0f },
        { "cp_satAmt", 0.0f, 1.0f },      { "cp_satWarm", 0.0f, 1.0f },   { "op_inDrive", -24.0f, 24.0f },
        { "op_makeup", -12.0f, 24.0f },   { "op_mix", 0.0f, 100.0f },     { "op_sat", 0.0f, 1.0f },
        { "nr_mix", 0.0f, 100.0f },       { "cp_eq1Gain", -24.0f, 24.0f },
    };

    const auto advanced = page (DorvalinEditor::pageAdvanced);
    std::vector<Transition> transitions;
    for (const auto& step : steps)
    {
        const std::string id = step.id;
        const auto low = hostSets (step.id, step.low);
        const auto high = hostSets (step.id, step.high);
        transitions.push_back ({ id + " default to low", advanced, low });
        transitions.push_back ({ id + " default to high", advanced, high });
        transitions.push_back ({ id + " low to high", both (advanced, low), high });
        transitions.push_back ({ id + " high to low", both (advanced, high), low });
    }
    return transitions;
}

class PressClicks : public testing::TestWithParam<Transition>
{
};

class HostStepClicks : public testing::TestWithParam<Transition>
{
};
} // namespace

TEST_P (PressClicks, StayWithinThreeTimesTheSteadyStep)
{
    expectClickFree (GetParam());
}

TEST_P (HostStepClicks, StayWithinThreeTimesTheSteadyStep)
{
    expectClickFree (GetParam());
}

INSTANTIATE_TEST_SUITE_P (EveryPress, PressClicks, testing::ValuesIn (presses()), testName);
INSTANTIATE_TEST_SUITE_P (EveryGainMixOrDrive, HostStepClicks, testing::ValuesIn (hostSteps()), testName);
