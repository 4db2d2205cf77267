#pragma once

// What the click tables share: a transition is a scene set up before the chain
// is prepared and a change made to it later, both through the editor as a user
// or a host makes them; a run plays an input through the chain with the change
// at a chosen block boundary.
#include "ChainFixture.h"
#include "editor/DorvalinEditor.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace transitions
{
using chain::Buffer;

constexpr double kRate = 48000.0;

// What a transition acts on: the processor, as a host does, and an editor made
// the first time a press needs one (making one draws the whole skin, which
// costs more than a run of the chain).
class Scene
{
public:
    explicit Scene (VocalChannelProcessor& processorToUse) : processor (processorToUse) {}

    DorvalinEditor& editor()
    {
        if (made == nullptr)
            made = std::make_unique<DorvalinEditor> (processor);
        return *made;
    }

    VocalChannelProcessor& processor;

private:
    std::unique_ptr<DorvalinEditor> made;
};

using Action = std::function<void (Scene&)>;

struct Transition
{
    std::string name;
    Action before;
    Action change;
};

// gtest names a failing case by this.
inline void PrintTo (const Transition& t, std::ostream* os)
{
    *os << t.name;
}

inline Action both (Action first, Action second)
{
    return [first, second] (Scene& scene)
    {
        first (scene);
        second (scene);
    };
}

inline Action hostSets (const juce::String& id, float value)
{
    return [id, value] (Scene& scene) { chain::setParameter (scene.processor, id, value); };
}

// The page switch writes the page parameter, as the editor's tabs do.
inline Action page (int uiPage)
{
    return hostSets ("ui_mode", (float) uiPage);
}

inline Action pressing (std::function<void (DorvalinEditor&)> press)
{
    return [press] (Scene& scene) { press (scene.editor()); };
}

// The SIMPLE page in a character at an amount.
inline Action simpleAt (int character, float amount)
{
    return both (both (page (DorvalinEditor::pageSimple), hostSets ("sm_mode", (float) character)), hostSets ("amount", amount));
}

// The SIMPLE amount, in whole steps, at which a stage first switches on in a
// character, found the way the processor finds it; negative when it is on
// from the start.
inline float amountSwitchingOn (int character, bool (*isOn) (VocalChannelProcessor&))
{
    chain::Chain chain;
    chain.set ("ui_mode", (float) DorvalinEditor::pageSimple);
    chain.set ("sm_mode", (float) character);
    for (float amount = 0.0f; amount <= 100.0f; amount += 1.0f)
    {
        chain.set ("amount", amount);
        chain.processor.computeEffective();
        if (isOn (chain.processor))
            return amount > 0.0f ? amount : -1.0f;
    }
    ADD_FAILURE() << "nothing switches on in character " << character;
    return -1.0f;
}

// A change made before the block that starts at or after a sample.
struct Timed
{
    int at;
    Action change;
};

// A run of the chain on the input at a rate: `before` sets the scene before
// preparation, each change comes before the first block that starts at or
// after its sample (before preparation at 0).
inline Buffer run (const Action& before, const std::vector<Timed>& changes, double rate, int blockSize, const Buffer& input)
{
    chain::Chain chain (rate, blockSize);
    Scene scene (chain.processor);
    before (scene);
    size_t next = 0;
    for (; next < changes.size() && changes[next].at == 0; ++next)
        changes[next].change (scene);
    chain.processor.prepareToPlay (rate, blockSize);

    Buffer output (input);
    juce::MidiBuffer midi;
    for (int start = 0; start < output.getNumSamples(); start += blockSize)
    {
        for (; next < changes.size() && changes[next].at <= start; ++next)
            changes[next].change (scene);
        Buffer block (output.getArrayOfWritePointers(), 2, start, std::min (blockSize, output.getNumSamples() - start));
        chain.processor.processBlock (block, midi);
    }
    return output;
}

// A run at 48 kHz with the transition's change before the block that starts at
// changeAt (before preparation when changeAt is 0, never when it is negative).
inline Buffer run (const Transition& t, int blockSize, const Buffer& input, int changeAt)
{
    std::vector<Timed> changes;
    if (changeAt >= 0)
        changes.push_back ({ changeAt, t.change });
    return run (t.before, changes, kRate, blockSize, input);
}

// A name gtest accepts: letters, digits and underscores.
inline std::string testName (const std::string& name)
{
    std::string safe;
    for (const char c : name)
        safe += std::isalnum ((unsigned char) c) ? c : '_';
    return safe;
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

// Every switch between two SIMPLE characters with the amount knob at `amount`.
inline std::vector<Transition> characterSwitches (float amount, const std::string& suffix)
{
    const char* characters[] = { "NORMAL", "WARM", "MAX" };
    const auto atAmount = both (page (DorvalinEditor::pageSimple), hostSets ("amount", amount));
    std::vector<Transition> transitions;
    for (int from = 0; from < 3; ++from)
        for (int to = 0; to < 3; ++to)
            if (from != to)
                transitions.push_back ({ std::string ("character ") + characters[from] + " to " + characters[to] + suffix,
                                         both (atAmount, pressing ([from] (DorvalinEditor& e) { e.setSmMode (from); })),
                                         pressing ([to] (DorvalinEditor& e) { e.setSmMode (to); }) });
    return transitions;
}

// Both page switches, from a scene that `scene` sets first.
inline std::vector<Transition> pageSwitches (const Action& scene, const std::string& suffix)
{
    const auto simple = page (DorvalinEditor::pageSimple);
    const auto advanced = page (DorvalinEditor::pageAdvanced);
    const auto pressTab = [] (int uiPage) { return pressing ([uiPage] (DorvalinEditor& e) { e.setUiMode (uiPage); }); };
    return { { "page SIMPLE to ADVANCED" + suffix, both (scene, simple), pressTab (DorvalinEditor::pageAdvanced) },
             { "page ADVANCED to SIMPLE" + suffix, both (scene, advanced), pressTab (DorvalinEditor::pageSimple) } };
}

// Every move between two segments of each ADVANCED row, and the expander and
// automatic gain control switches.
inline std::vector<Transition> advancedPresses()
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
                                             both (page (DorvalinEditor::pageAdvanced), pressing ([row, from] (DorvalinEditor& e) { row.press (e, from); })),
                                             pressing ([row, to] (DorvalinEditor& e) { row.press (e, to); }) });

    const auto advanced = page (DorvalinEditor::pageAdvanced);
    const auto toggleExp = pressing ([] (DorvalinEditor& e) { e.toggleExpMode(); });
    const auto toggleAgc = pressing ([] (DorvalinEditor& e) { e.toggleAgc(); });
    transitions.push_back ({ "EXP to AUTO", both (advanced, hostSets ("exp_mode", 0.0f)), toggleExp });
    transitions.push_back ({ "EXP AUTO to OFF", advanced, toggleExp });
    transitions.push_back ({ "EXP OFF to AUTO", both (advanced, toggleExp), toggleExp });
    transitions.push_back ({ "AGC on to off", advanced, toggleAgc });
    transitions.push_back ({ "AGC off to on", both (advanced, toggleAgc), toggleAgc });
    return transitions;
}

inline std::vector<Transition> presses()
{
    auto transitions = advancedPresses();
    for (auto& t : characterSwitches (100.0f, ""))
        transitions.push_back (std::move (t));
    for (auto& t : pageSwitches ([] (Scene&) {}, ""))
        transitions.push_back (std::move (t));

    // The knob's reset and its detent land on 50 from anywhere.
    for (const float amount : { 0.0f, 25.0f, 100.0f })
        transitions.push_back ({ "amount " + std::to_string ((int) amount) + " to 50",
                                 both (page (DorvalinEditor::pageSimple), hostSets ("amount", amount)), hostSets ("amount", 50.0f) });
    return transitions;
}
} // namespace transitions
