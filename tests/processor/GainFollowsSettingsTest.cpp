// A dynamics stage's gain arrives with a move of the settings that set it: a
// glide's length after the move, and the stage's look-ahead, a steady tone
// comes out of the stage at the level a run held at the new settings gives,
// where the stage's release would still be on its way there.
//
// With DORVALIN_PRINT_LEVELS set, every row also prints a line per block size
// "arrival<TAB>row<TAB>block<TAB>dB off the new held run<TAB>dB the old one is off it".
#include "StageRun.h"
#include "Transitions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace
{
using chain::Buffer;
using chain::StageFunction;

struct Move
{
    std::string name;
    StageFunction stage;
    // The tone's peak, where the stage acts at both ends of the move.
    float amplitudeDb;
    std::vector<std::pair<const char*, float>> scene;
    const char* id;
    float from;
    float to;
};

std::string moveName (const testing::TestParamInfo<Move>& info)
{
    return transitions::testName (info.param.name);
}

void PrintTo (const Move& m, std::ostream* os)
{
    *os << m.name;
}

// The stages and moves: each of the settings that set a stage's static curve,
// or the drive into its detector, from one setting to another where its gain
// differs by some dB, both ways.
std::vector<Move> moves()
{
    const auto voice = &VocalChannelProcessor::processVoice;
    const auto opto = &VocalChannelProcessor::processOpto;
    const auto expander = &VocalChannelProcessor::processExpander;
    const std::pair<const char*, float> fullOpto { "op_mix", 100.0f }, fixedExpander { "exp_mode", 0.0f };
    const Move settings[] = {
        { "voice drive", voice, -18.0f, { { "cp_makeup", 0.0f } }, "cp_drive", 0.0f, 24.0f },
        { "voice threshold", voice, -18.0f, {}, "cp_thr", -32.34f, -10.0f },
        { "voice ratio", voice, -18.0f, {}, "cp_ratio", 2.675971f, 12.0f },
        { "voice knee", voice, -18.0f, { { "cp_thr", -16.0f }, { "cp_ratio", 20.0f } }, "cp_knee", 0.0f, 24.0f },
        { "opto drive", opto, -18.0f, { fullOpto }, "op_inDrive", -6.143999f, 12.0f },
        { "opto threshold", opto, -18.0f, { fullOpto }, "op_threshold", -36.0f, -16.0f },
        { "opto ratio", opto, -18.0f, { fullOpto }, "op_ratio", 2.0f, 12.0f },
        { "opto knee", opto, -18.0f, { fullOpto, { "op_threshold", -26.0f } }, "op_knee", 0.0f, 24.0f },
        { "expander threshold", expander, -40.0f, { fixedExpander }, "exp_thr", -50.0f, -29.68f },
        { "expander ratio", expander, -40.0f, { fixedExpander }, "exp_ratio", 1.5f, 10.0f },
        { "expander knee", expander, -40.0f, { fixedExpander, { "exp_thr", -36.0f } }, "exp_knee", 0.0f, 24.0f },
        { "expander range", expander, -40.0f, { fixedExpander }, "exp_range", 6.0f, 28.0f },
    };

    std::vector<Move> all;
    for (const auto& setting : settings)
    {
        Move up = setting, down = setting;
        up.name += " up";
        down.name += " down";
        std::swap (down.from, down.to);
        all.push_back (up);
        all.push_back (down);
    }
    return all;
}

constexpr double kRate = 48000.0;
constexpr double kToneHz = 220.0;
// The stages settle on the tone well within this long; a whole number of the
// largest block.
constexpr int kChangeAt = 94 * 512;
// The longest look-ahead of the three stages (the voice compressor's), and
// how long the level is measured over, from a glide and that look-ahead after
// the move.
constexpr double kLookaheadSeconds = 0.0101;
constexpr double kWindowSeconds = 0.02;
// How far the level may be from the held run's there.
constexpr double kMostOffDb = 0.5;

class GainFollowsSettings : public testing::TestWithParam<Move>
{
};
} // namespace

TEST_P (GainFollowsSettings, ArrivesWithTheSettingsGlide)
{
    const auto& m = GetParam();
    const int arriveAt = kChangeAt + (int) std::lround ((kGlideSeconds + kLookaheadSeconds) * kRate);
    const int window = (int) std::lround (kWindowSeconds * kRate);
    const Buffer input = chain::sine (kRate, kToneHz, juce::Decibels::decibelsToGain (m.amplitudeDb), arriveAt + window);

    const auto setUp = [&m] (chain::Chain& c)
    {
        c.set ("ui_mode", 1.0f);
        for (const auto& [id, value] : m.scene)
            c.set (id, value);
        c.set (m.id, m.from);
    };
    const auto change = [&m] (chain::Chain& c) { c.set (m.id, m.to); };

    for (const int blockSize : { 1, 512 })
    {
        const Buffer changed = chain::runStageChanging (m.stage, blockSize, input, kChangeAt, setUp, change);
        const Buffer heldOld = chain::runStageChanging (m.stage, blockSize, input, -1, setUp, change);
        const Buffer heldNew = chain::runStageChanging (m.stage, blockSize, input, 0, setUp, change);

        const float changedDb = chain::rmsDb (changed, 0, arriveAt, arriveAt + window);
        const float newDb = chain::rmsDb (heldNew, 0, arriveAt, arriveAt + window);
        const float oldDb = chain::rmsDb (heldOld, 0, arriveAt, arriveAt + window);
        EXPECT_NEAR (changedDb, newDb, kMostOffDb) << "block " << blockSize << ", held at the old settings " << oldDb << " dB";

        if (std::getenv ("DORVALIN_PRINT_LEVELS") != nullptr)
            std::cout << "arrival\t" << m.name << "\tblock " << blockSize << '\t' << changedDb - newDb << '\t' << oldDb - newDb
                      << std::endl;
    }
}

INSTANTIATE_TEST_SUITE_P (Stages, GainFollowsSettings, testing::ValuesIn (moves()), moveName);
