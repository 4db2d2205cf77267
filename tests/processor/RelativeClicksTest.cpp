// Every single host step of every continuous parameter, on both pages, and
// every press reach their new sound without a click at any block size, on a
// 100 Hz sine (a low voice) as on a 220 Hz one. Each sample-to-sample step is
// taken as a share of the signal's level within 2 ms of it: from the change
// through the latency and 100 ms more, the largest such share stays within 3x
// of the largest the same run took in the 100 ms before the change and of the
// largest a run held at the new settings takes over the same stretch.
//
// With DORVALIN_PRINT_RATIOS set, every row also prints its ratio as a line
// "ratio<TAB>row<TAB>block<TAB>sine Hz<TAB>ratio"; the worst first:
//   export DORVALIN_PRINT_RATIOS=1
//   build/tests/DorvalinTests --gtest_filter='*RelativeClicks*' | grep '^ratio' | cut -f2- | sort -t$'\t' -k4,4gr
#include "Transitions.h"
#include "support/Clicks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <vector>

namespace
{
using namespace transitions;

// Long enough for the detectors to settle, and a block boundary at every block
// size tested.
constexpr int kChangeAt = 3 * 4096;
// The steady stretch before the change, and how long the stages take to answer
// it once it has come through the latency.
constexpr int kBefore = 4800;
constexpr int kAnswer = 4800;
// How far either side of a step the signal's level is taken from (2 ms).
constexpr int kReach = 96;

constexpr double kSinesHz[] = { 100.0, 220.0 };
constexpr int kHostStepBlockSizes[] = { 1, 64 };
constexpr int kPressBlockSizes[] = { 1, 16, 64, 512, 4096 };

const char* const kPageNames[] = { "SIMPLE", "ADVANCED" };

// Transitions measured together: those that land on the same settings share
// the run held there.
struct Table
{
    std::string name;
    std::vector<Transition> transitions;
    int blockSize;
};

void PrintTo (const Table& table, std::ostream* os)
{
    *os << table.name << ", block " << table.blockSize;
}

std::string tableName (const testing::TestParamInfo<Table>& info)
{
    return testName (info.param.name + " block " + std::to_string (info.param.blockSize));
}

int latency()
{
    static const int samples = chain::Chain (kRate).latency();
    return samples;
}

int throughSamples()
{
    return latency() + kAnswer;
}

// The settings a transition lands on, as the processor saves them.
std::string settingsAfter (const Transition& t)
{
    VocalChannelProcessor processor;
    Scene scene (processor);
    t.before (scene);
    t.change (scene);
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    return state.toBase64Encoding().toStdString();
}

void expectClickFree (const Table& table)
{
    static const bool printRatios = std::getenv ("DORVALIN_PRINT_RATIOS") != nullptr;
    // Runs held at the settings the transitions land on, by settings and sine.
    std::map<std::string, Buffer> held;
    for (const auto& t : table.transitions)
    {
        const auto settings = settingsAfter (t);
        for (const double sineHz : kSinesHz)
        {
            const Buffer input = clicks::lowSine (kRate, kChangeAt + throughSamples(), sineHz);
            const Buffer changed = run (t, table.blockSize, input, kChangeAt);
            const auto key = settings + " " + std::to_string (sineHz);
            auto heldNew = held.find (key);
            if (heldNew == held.end())
                heldNew = held.emplace (key, run (t, table.blockSize, input, 0)).first;
            const float ratio = clicks::relativeStepRatio (changed, heldNew->second, kChangeAt, kBefore, throughSamples(), kReach);
            EXPECT_LT (ratio, clicks::kMostStepRatio) << t.name << ", block " << table.blockSize << ", " << sineHz << " Hz sine";
            if (printRatios)
                std::cout << "ratio\t" << t.name << '\t' << table.blockSize << '\t' << sineHz << '\t' << ratio << std::endl;
        }
    }
}

//==============================================================================
// Every continuous parameter on each page: from its default to each end of its
// range and from end to end. A parameter that a page overrides must not click
// there either.
std::vector<Table> hostSteps()
{
    std::vector<Table> tables;
    VocalChannelProcessor processor;
    for (auto* parameter : processor.getParameters())
    {
        const auto* continuous = dynamic_cast<juce::AudioParameterFloat*> (parameter);
        if (continuous == nullptr)
            continue;

        const auto& id = continuous->paramID;
        const float low = continuous->range.start, high = continuous->range.end;
        const float byDefault = continuous->convertFrom0to1 (parameter->getDefaultValue());
        for (const int uiPage : { DorvalinEditor::pageSimple, DorvalinEditor::pageAdvanced })
        {
            const std::string name = id.toStdString() + " on " + kPageNames[uiPage];
            const auto onPage = page (uiPage);
            std::vector<Transition> transitions;
            for (const auto& [endName, end] : { std::pair { "low", low }, std::pair { "high", high } })
                if (byDefault != end)
                    transitions.push_back ({ name + ", default to " + endName, onPage, hostSets (id, end) });
            transitions.push_back ({ name + ", low to high", both (onPage, hostSets (id, low)), hostSets (id, high) });
            transitions.push_back ({ name + ", high to low", both (onPage, hostSets (id, high)), hostSets (id, low) });

            for (const int blockSize : kHostStepBlockSizes)
                tables.push_back ({ name, transitions, blockSize });
        }
    }
    return tables;
}

// Every press of both pages, and the character and page switches at half and
// full amount as well as at the default amount.
std::vector<Table> pressTables()
{
    auto transitions = presses();
    for (auto& t : characterSwitches (50.0f, " at amount 50"))
        transitions.push_back (std::move (t));
    for (const auto& [amount, suffix] : { std::pair { 50.0f, " at amount 50" }, std::pair { 100.0f, " at amount 100" } })
        for (auto& t : pageSwitches (hostSets ("amount", amount), suffix))
            transitions.push_back (std::move (t));

    std::vector<Table> tables;
    for (const auto& t : transitions)
        for (const int blockSize : kPressBlockSizes)
            tables.push_back ({ t.name, { t }, blockSize });
    return tables;
}

class RelativeClicks : public testing::TestWithParam<Table>
{
};
} // namespace

TEST_P (RelativeClicks, StayWithinThreeTimesTheSteadyRelativeStep)
{
    expectClickFree (GetParam());
}

INSTANTIATE_TEST_SUITE_P (EveryHostStep, RelativeClicks, testing::ValuesIn (hostSteps()), tableName);
INSTANTIATE_TEST_SUITE_P (EveryPress, RelativeClicks, testing::ValuesIn (pressTables()), tableName);
