// The voice's makeup takes back a fraction of its drive after the compressor;
// the drive acts before the look-ahead and the makeup after it, so the makeup
// must move when the drive's move comes out of the delay. A drive moved from
// end to end must keep the output's level between what runs held at either
// drive give, from the change through the latency and 250 ms more, and stay
// free of clicks, at every block size and at both common rates: with the
// compressor at ratio 1, where the two gains alone set the level, at both
// makeup fractions; with the compressor's own settings, at full makeup.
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

struct Case
{
    bool plainGains; // the compressor at ratio 1
    float makeupFraction;
    bool driveRises;
    double sineHz;
    double rate;
    int blockSize;
};

std::string caseName (const testing::TestParamInfo<Case>& info)
{
    const auto& c = info.param;
    return testName (std::string (c.plainGains ? "ratio 1 " : "") + "makeup "
                     + std::to_string ((int) std::lround (c.makeupFraction * 1000.0f)) + "permille drive "
                     + (c.driveRises ? "up" : "down") + " sine " + std::to_string ((int) c.sineHz) + " Hz rate "
                     + std::to_string ((int) c.rate) + " block " + std::to_string (c.blockSize));
}

void PrintTo (const Case& c, std::ostream* os)
{
    *os << caseName ({ c, 0 });
}

std::vector<Case> cases()
{
    // At ratio 1 the two gains alone set the level, at either makeup. With the
    // compressor's own settings its look-ahead window and its release move the
    // level on their own under a 24 dB move of the drive, as under the same move
    // of the input (3 dB up and 10 dB down at makeup 0.383, where the held runs
    // lie close together), so there the rows take full makeup.
    const std::pair<bool, float> settings[] = { { true, 0.383f }, { true, 1.0f }, { false, 1.0f } };
    std::vector<Case> all;
    for (const auto& [plainGains, makeupFraction] : settings)
        for (const bool driveRises : { true, false })
            for (const double sineHz : { 100.0, 220.0 })
                for (const double rate : { 44100.0, 48000.0 })
                    for (const int blockSize : { 1, 64, 512 })
                        all.push_back ({ plainGains, makeupFraction, driveRises, sineHz, rate, blockSize });
    return all;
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
constexpr float kDriveEndsDb[] = { 0.0f, 24.0f };

class DriveMakeupLevel : public testing::TestWithParam<Case>
{
};
} // namespace

TEST_P (DriveMakeupLevel, StaysBetweenTheHeldRunsWithoutAClick)
{
    const auto& c = GetParam();
    const float fromDb = kDriveEndsDb[c.driveRises ? 0 : 1], toDb = kDriveEndsDb[c.driveRises ? 1 : 0];
    Action scene = both (page (DorvalinEditor::pageAdvanced),
                         both (hostSets ("cp_makeup", c.makeupFraction), hostSets ("cp_drive", fromDb)));
    if (c.plainGains)
        scene = both (scene, hostSets ("cp_ratio", 1.0f));
    const Transition t { caseName ({ c, 0 }), scene, hostSets ("cp_drive", toDb) };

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

INSTANTIATE_TEST_SUITE_P (EndToEnd, DriveMakeupLevel, testing::ValuesIn (cases()), caseName);
