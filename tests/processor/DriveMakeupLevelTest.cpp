// A dynamics stage's gain follows a move of the settings that set it on their
// own glide, not through its attack and release, so a move of one keeps the
// output's level between what runs held at either end give, from the change
// through the latency and 250 ms more, and stays free of clicks, at every block
// size and at both common rates.
//
// The voice's makeup takes back a fraction of its drive after the compressor;
// the drive acts before the look-ahead and the makeup after it, so the makeup
// must move when the drive's move comes out of the delay. The drive moves from
// end to end: with the compressor at ratio 1, where the two gains alone set the
// level, and with its own settings, at both makeup fractions. The voice
// compressor's and the opto compressor's threshold, ratio and knee each jump
// between two settings, both ways.
//
// With DORVALIN_PRINT_LEVELS set, every row also prints its figures as a line
// "level<TAB>row<TAB>dip dB<TAB>swell dB<TAB>relative step ratio".
#include "Transitions.h"
#include "support/Clicks.h"
#include "support/Levels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <vector>

namespace
{
using namespace transitions;

// A setting moved from one value to another on the ADVANCED page, with the
// other settings the scene gives.
struct Move
{
    std::string name;
    Action scene;
    juce::String id;
    float from;
    float to;
};

struct Case
{
    Move move;
    double sineHz;
    double rate;
    int blockSize;
};

std::string caseName (const testing::TestParamInfo<Case>& info)
{
    const auto& c = info.param;
    return testName (c.move.name + " sine " + std::to_string ((int) c.sineHz) + " Hz rate " + std::to_string ((int) c.rate)
                     + " block " + std::to_string (c.blockSize));
}

void PrintTo (const Case& c, std::ostream* os)
{
    *os << caseName ({ c, 0 });
}

// Every move at every tone, rate and block size of the tables.
std::vector<Case> grid (const std::vector<Move>& moves)
{
    std::vector<Case> all;
    for (const auto& move : moves)
        for (const double sineHz : { 100.0, 220.0 })
            for (const double rate : { 44100.0, 48000.0 })
                for (const int blockSize : { 1, 64, 512 })
                    all.push_back ({ move, sineHz, rate, blockSize });
    return all;
}

// A move from each end to the other.
void addBothWays (std::vector<Move>& moves, const std::string& name, const Action& scene, const juce::String& id, float first,
                  float second)
{
    moves.push_back ({ name + " up", scene, id, first, second });
    moves.push_back ({ name + " down", scene, id, second, first });
}

constexpr float kDriveEndsDb[] = { 0.0f, 24.0f };

std::vector<Case> driveCases()
{
    // At ratio 1 the two gains alone set the level; with the compressor's own
    // settings its gain follows the drive's move as well.
    const std::pair<bool, float> settings[] = { { true, 0.383f }, { true, 1.0f }, { false, 0.383f }, { false, 1.0f } };
    std::vector<Move> moves;
    for (const auto& [plainGains, makeupFraction] : settings)
    {
        Action scene = hostSets ("cp_makeup", makeupFraction);
        if (plainGains)
            scene = both (scene, hostSets ("cp_ratio", 1.0f));
        addBothWays (moves,
                     std::string (plainGains ? "ratio 1 " : "") + "makeup "
                         + std::to_string ((int) std::lround (makeupFraction * 1000.0f)) + "permille drive",
                     scene, "cp_drive", kDriveEndsDb[0], kDriveEndsDb[1]);
    }
    return grid (moves);
}

// The sine reaches the voice compressor about 20 dB above its default
// threshold and the opto compressor about 10 dB above its own. Each threshold
// jumps to where its stage hardly acts, each ratio to a heavy one, and each
// knee across its range with the threshold moved to where the knee's width
// decides the reduction.
std::vector<Case> curveCases()
{
    const Action none = [] (Scene&) {};
    const Action noOpto = hostSets ("op_mix", 0.0f);
    std::vector<Move> moves;
    addBothWays (moves, "voice threshold", noOpto, "cp_thr", -32.34f, -10.0f);
    addBothWays (moves, "voice ratio", noOpto, "cp_ratio", 2.675971f, 12.0f);
    addBothWays (moves, "voice knee", both (noOpto, hostSets ("cp_thr", -16.0f)), "cp_knee", 0.0f, 24.0f);
    addBothWays (moves, "opto threshold", none, "op_threshold", -36.0f, -16.0f);
    addBothWays (moves, "opto ratio", none, "op_ratio", 2.0f, 12.0f);
    addBothWays (moves, "opto knee", hostSets ("op_threshold", -26.0f), "op_knee", 0.0f, 24.0f);
    addBothWays (moves, "opto drive", none, "op_inDrive", -6.143999f, 12.0f);
    return grid (moves);
}

// The compressor and the detectors downstream settle within this long, and
// the change meets a block boundary at every block size.
constexpr int kChangeAt = 2 * 4096;
// How long after the latency the level is measured.
constexpr double kAnswerSeconds = 0.25;
// How far the level may stray outside the held runs.
constexpr double kMostExcursionDb = 3.0;
// The click measure's steady stretch before the change, and how far either
// side of a step it takes the signal's level from.
constexpr double kSteadySeconds = 0.085;
constexpr double kReachSeconds = 0.002;

class DynamicsSettingLevel : public testing::TestWithParam<Case>
{
};
} // namespace

TEST_P (DynamicsSettingLevel, StaysBetweenTheHeldRunsWithoutAClick)
{
    const auto& c = GetParam();
    const auto& m = c.move;
    const Transition t { caseName ({ c, 0 }), both (both (page (DorvalinEditor::pageAdvanced), m.scene), hostSets (m.id, m.from)),
                         hostSets (m.id, m.to) };

    const auto samples = [&c] (double seconds) { return (int) std::lround (seconds * c.rate); };
    const int through = chain::Chain (c.rate).latency() + samples (kAnswerSeconds);
    const Buffer input = clicks::lowSine (c.rate, kChangeAt + through, c.sineHz);
    const Buffer changed = run (t.before, { { kChangeAt, t.change } }, c.rate, c.blockSize, input);
    const Buffer heldOld = run (t.before, {}, c.rate, c.blockSize, input);
    const Buffer heldNew = run (t.before, { { 0, t.change } }, c.rate, c.blockSize, input);

    const auto level = levels::excursion (changed, { &heldOld, &heldNew }, kChangeAt, kChangeAt + through,
                                          levels::windowFor (c.sineHz, c.rate));
    const float stepRatio = clicks::relativeStepRatio (changed, heldNew, kChangeAt, samples (kSteadySeconds), through,
                                                        samples (kReachSeconds));
    EXPECT_LT (level.dipDb, kMostExcursionDb);
    EXPECT_LT (level.swellDb, kMostExcursionDb);
    EXPECT_LT (stepRatio, clicks::kMostStepRatio);

    if (std::getenv ("DORVALIN_PRINT_LEVELS") != nullptr)
        std::cout << "level\t" << t.name << '\t' << level.dipDb << '\t' << level.swellDb << '\t' << stepRatio << std::endl;
}

INSTANTIATE_TEST_SUITE_P (DriveMoves, DynamicsSettingLevel, testing::ValuesIn (driveCases()), caseName);
INSTANTIATE_TEST_SUITE_P (CurveJumps, DynamicsSettingLevel, testing::ValuesIn (curveCases()), caseName);
