// Every press of both pages and every single host step of a gain, mix or drive
// parameter reaches its new sound without a click: around the change, the
// largest sample-to-sample step stays within 3x of the largest step that runs
// held at the old and at the new settings take over the same stretch.
#include "Transitions.h"
#include "support/Clicks.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using namespace transitions;

// The change lands on a block boundary at every block size tested, at a few
// phases of the signal, once the chain has run for half a second.
constexpr int kChangeAt = 6 * 4096;
constexpr int kNumPhases = 2;
// The glides, the stages' answers to the new level and the chain's latency.
constexpr int kChangeSamples = 4800;

constexpr int kBlockSizes[] = { 64, 512, 4096 };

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

std::string caseName (const testing::TestParamInfo<Transition>& info)
{
    return testName (info.param.name);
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

INSTANTIATE_TEST_SUITE_P (EveryPress, PressClicks, testing::ValuesIn (presses()), caseName);
INSTANTIATE_TEST_SUITE_P (EveryGainMixOrDrive, HostStepClicks, testing::ValuesIn (hostSteps()), caseName);
