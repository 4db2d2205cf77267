// A jump of the whole sound passes only through sounds between its two ends:
// the SIMPLE amount clicked from one place to another (every pair of amounts
// that takes in 0, 100 and either side of each point where a stage switches, in
// each character), a character switched, a page switched either way, and every
// ADVANCED press. On sines from 40 Hz to 11 kHz every window of whole periods
// (at least 10 ms), and on speech every 20 ms window of each of three bands
// within 30 dB of the band's loudest, stays within 3 dB of the runs held at
// either end over the same window, from the change until 600 ms after it has
// come through the latency. Blocks of 1, 64 and 512 at 44.1 and 48 kHz, and of
// 64 at 8 and 96 kHz.
//
// The Debug suite runs a share of the table: every character, the amount jumps
// either side of each switching point and from end to end, the character
// switches at 50, the page switches at 100 and three presses, on the tones
// where jumps stray most often (65 and 130 Hz, 5.5 kHz) and speech, at blocks
// of 64 at 48 kHz and 512 at 44.1 kHz. DORVALIN_JUMP_GRID=full runs the whole
// table, meant for a Release build (scripts/jump-levels builds one and counts).
//
// A row on the list of rows known to stray does not fail; one that now stays
// within 3 dB everywhere it ran says so, so the list shrinks as causes go.
//
// With DORVALIN_PRINT_LEVELS set, every run prints a line
// "jump<TAB>kind<TAB>row<TAB>rate<TAB>block<TAB>signal<TAB>dip dB<TAB>swell dB<TAB>dip ms<TAB>swell ms",
// the times being where the worst windows start, after the change.
#include "JumpLevelsKnownOutside.h"
#include "Transitions.h"
#include "support/Bands.h"
#include "support/Clicks.h"
#include "support/Levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>

namespace
{
using namespace transitions;

constexpr double kMostExcursionDb = 3.0;
// Long enough for the detectors to settle on the signal (the boom cut's
// average takes 400 ms).
constexpr double kSettleSeconds = 0.5;
// How long after the change has come through the latency the level is judged.
constexpr double kAnswerSeconds = 0.6;
constexpr double kSpeechWindowSeconds = 0.02;
constexpr double kSpeechRangeDb = 30.0;

const char* const kCharacters[] = { "NORMAL", "WARM", "MAX" };
constexpr int kNumCharacters = 3;

bool fullGrid()
{
    const char* grid = std::getenv ("DORVALIN_JUMP_GRID");
    return grid != nullptr && std::string (grid) == "full";
}

//==============================================================================
// The signals: a sine at a frequency, or speech (0 Hz).
constexpr double kSpeech = 0.0;
const std::vector<double> kGridSignals = { 40.0, 65.0, 100.0, 130.0, 200.0, 1000.0, 5500.0, 11000.0, kSpeech };
const std::vector<double> kShareSignals = { 65.0, 130.0, 5500.0, kSpeech };

std::string signalName (double hz)
{
    return hz == kSpeech ? "speech" : std::to_string ((int) hz) + " Hz";
}

// A tone too high for the rate plays just short of Nyquist instead, once.
constexpr double kHighestToneShare = 0.45;

std::vector<double> signalsAt (double rate)
{
    std::vector<double> signals;
    for (const double hz : fullGrid() ? kGridSignals : kShareSignals)
    {
        const double playable = std::min (hz, kHighestToneShare * rate);
        if (std::find (signals.begin(), signals.end(), playable) == signals.end())
            signals.push_back (playable);
    }
    return signals;
}

struct Config
{
    double rate;
    int blockSize;
};

const std::vector<Config> kGridConfigs = { { 44100.0, 1 }, { 44100.0, 64 },  { 44100.0, 512 }, { 48000.0, 1 },
                                           { 48000.0, 64 }, { 48000.0, 512 }, { 8000.0, 64 },    { 96000.0, 64 } };
const std::vector<Config> kShareConfigs = { { 48000.0, 64 }, { 44100.0, 512 } };

//==============================================================================
// The rows.
enum class Kind
{
    amount,
    character,
    page,
    press
};

const char* const kKindNames[] = { "amount", "character", "page", "ADVANCED press" };

struct Move
{
    Kind kind;
    Transition transition;
    bool inShare;
};

// Where the SIMPLE amount switches something in or out: the limiter, the
// expander, the de-esser, the blend reaching fully wet, the proximity cut, the
// low-band compressor and the boom cut.
using SwitchedOn = bool (*) (VocalChannelProcessor&);
const SwitchedOn kSwitchedOn[] = {
    [] (VocalChannelProcessor& p) { return p.eff.limiterEnabled; },
    [] (VocalChannelProcessor& p) { return p.eff.expRangeDb > 0.0f; },
    [] (VocalChannelProcessor& p) { return p.eff.deEssAmount > 0.001f; },
    [] (VocalChannelProcessor& p) { return p.wetMixTarget >= 1.0f; },
    [] (VocalChannelProcessor& p) { return p.eff.eqGainDb[EffectiveSettings::kEqProximityCut] < 0.0f; },
    [] (VocalChannelProcessor& p) { return p.eff.lowCompEnabled && p.eff.lowCompMix > 0.0f; },
    [] (VocalChannelProcessor& p) { return p.antiBoomDepthDb > 0.01f; },
};

// Amounts between the switching points, so every character has at least ten.
constexpr float kPlainAmounts[] = { 0.0f, 10.0f, 70.0f, 100.0f };
constexpr float kSwitchAmounts[] = { 0.0f, 25.0f, 50.0f, 75.0f, 100.0f };
constexpr float kShareCharacterAmount = 50.0f;
constexpr float kSharePageAmount = 100.0f;
const std::set<std::string> kSharePresses = { "PROX OFF to INTENSE", "EXP AUTO to OFF", "AGC on to off" };

std::string amountName (float amount)
{
    return std::to_string ((int) amount);
}

void addAmountJumps (std::vector<Move>& all, int character)
{
    std::set<float> amounts (std::begin (kPlainAmounts), std::end (kPlainAmounts));
    std::set<std::pair<float, float>> either;
    either.insert ({ 0.0f, 100.0f });
    for (const auto isOn : kSwitchedOn)
        if (const float on = amountSwitchingOn (character, isOn); on > 0.0f)
        {
            amounts.insert ({ on - 1.0f, on });
            either.insert ({ on - 1.0f, on });
        }

    for (const float from : amounts)
        for (const float to : amounts)
            if (from != to)
                all.push_back ({ Kind::amount,
                                 { std::string (kCharacters[character]) + " amount " + amountName (from) + " to " + amountName (to),
                                   simpleAt (character, from), hostSets ("amount", to) },
                                 either.count ({ std::min (from, to), std::max (from, to) }) > 0 });
}

// The host writes the character and the page as the editor's switches do.
std::vector<Move> moves()
{
    std::vector<Move> all;
    for (int character = 0; character < kNumCharacters; ++character)
        addAmountJumps (all, character);

    for (const float amount : kSwitchAmounts)
        for (int from = 0; from < kNumCharacters; ++from)
            for (int to = 0; to < kNumCharacters; ++to)
                if (from != to)
                    all.push_back ({ Kind::character,
                                     { std::string ("character ") + kCharacters[from] + " to " + kCharacters[to] + " at "
                                           + amountName (amount),
                                       simpleAt (from, amount), hostSets ("sm_mode", (float) to) },
                                     amount == kShareCharacterAmount });

    for (const float amount : kSwitchAmounts)
        for (int character = 0; character < kNumCharacters; ++character)
        {
            const auto at = std::string (" in ") + kCharacters[character] + " at " + amountName (amount);
            const bool inShare = amount == kSharePageAmount;
            const auto simple = simpleAt (character, amount);
            all.push_back ({ Kind::page, { "page SIMPLE to ADVANCED" + at, simple, page (DorvalinEditor::pageAdvanced) }, inShare });
            all.push_back ({ Kind::page,
                             { "page ADVANCED to SIMPLE" + at, both (simple, page (DorvalinEditor::pageAdvanced)),
                               page (DorvalinEditor::pageSimple) },
                             inShare });
        }

    for (auto& press : advancedPresses())
    {
        const bool inShare = kSharePresses.count (press.name) > 0;
        all.push_back ({ Kind::press, std::move (press), inShare });
    }
    return all;
}

//==============================================================================
const char* knownReason (const std::string& row)
{
    for (const auto& known : jump_levels::kKnownOutside)
        for (const char* name : known.rows)
            if (row == name)
                return known.reason;
    return nullptr;
}

//==============================================================================
struct Case
{
    Move move;
    Config config;
};

void PrintTo (const Case& c, std::ostream* os)
{
    *os << c.move.transition.name << ", " << c.config.rate << " Hz, block " << c.config.blockSize;
}

std::string caseName (const testing::TestParamInfo<Case>& info)
{
    return testName (info.param.move.transition.name + " " + std::to_string ((int) info.param.config.rate) + " block "
                     + std::to_string (info.param.config.blockSize));
}

std::vector<Case> cases()
{
    const bool full = fullGrid();
    std::vector<Case> all;
    for (const auto& move : moves())
        if (full || move.inShare)
            for (const auto& config : full ? kGridConfigs : kShareConfigs)
                all.push_back ({ move, config });
    return all;
}

//==============================================================================
// Runs shared between rows: the inputs, and the runs held at a setting, known by
// every parameter's value (rows that land on the same settings share them).
std::string settingsKey (const std::vector<Action>& actions)
{
    chain::Chain chain;
    Scene scene (chain.processor);
    for (const auto& action : actions)
        action (scene);
    std::string key;
    for (auto* parameter : chain.processor.getParameters())
    {
        char value[32];
        std::snprintf (value, sizeof (value), "%a ", (double) parameter->getValue());
        key += value;
    }
    return key;
}

std::string configKey (const Config& config, double hz)
{
    return std::to_string (config.rate) + '|' + std::to_string (config.blockSize) + '|' + signalName (hz) + '|';
}

// The stretch a run is judged on, from the change on: whole for a tone, in
// three bands for speech.
using Parts = std::vector<Buffer>;

Parts partsOf (const Buffer& output, double hz, double rate, int from)
{
    const int length = output.getNumSamples() - from;
    if (hz != kSpeech)
        return { chain::slice (output, from, length) };
    Parts parts;
    for (const auto& band : bands::split (output, rate))
        parts.push_back (chain::slice (band, from, length));
    return parts;
}

struct Timing
{
    int changeAt;
    int end;
};

Timing timingOf (const Config& config)
{
    static std::map<std::string, int> latencies;
    const auto key = configKey (config, kSpeech);
    if (latencies.count (key) == 0)
        latencies[key] = chain::Chain (config.rate, config.blockSize).latency();
    const int changeAt = (int) (kSettleSeconds * config.rate) / config.blockSize * config.blockSize;
    return { changeAt, changeAt + latencies[key] + (int) (kAnswerSeconds * config.rate) };
}

const Buffer& inputFor (const Config& config, double hz)
{
    static std::map<std::string, Buffer> inputs;
    const int length = timingOf (config).end;
    const auto key = std::to_string (config.rate) + '|' + std::to_string (length) + '|' + signalName (hz);
    if (auto found = inputs.find (key); found != inputs.end())
        return found->second;
    const float amplitude = std::pow (10.0f, -18.0f / 20.0f);
    return inputs[key] = hz == kSpeech ? clicks::speech (config.rate, length) : chain::sine (config.rate, hz, amplitude, length);
}

// A run held at a setting, known by its key, made by the actions.
const Parts& heldAt (const std::string& settings, const std::vector<Action>& actions, const Config& config, double hz)
{
    static std::map<std::string, Parts> held;
    const auto key = configKey (config, hz) + settings;
    if (auto found = held.find (key); found != held.end())
        return found->second;

    std::vector<Timed> atStart;
    for (size_t i = 1; i < actions.size(); ++i)
        atStart.push_back ({ 0, actions[i] });
    const Buffer output = run (actions[0], atStart, config.rate, config.blockSize, inputFor (config, hz));
    return held[key] = partsOf (output, hz, config.rate, timingOf (config).changeAt);
}

// The settings a transition starts from and lands on.
const std::pair<std::string, std::string>& endsOf (const Transition& t)
{
    static std::map<std::string, std::pair<std::string, std::string>> ends;
    if (ends.count (t.name) == 0)
        ends[t.name] = { settingsKey ({ t.before }), settingsKey ({ t.before, t.change }) };
    return ends[t.name];
}

// How far the jump strays from the runs held at either end, over every part.
levels::Excursion jumpExcursion (const Transition& t, const Config& config, double hz)
{
    const auto [changeAt, end] = timingOf (config);
    const auto& [firstSettings, secondSettings] = endsOf (t);
    const Parts& first = heldAt (firstSettings, { t.before }, config, hz);
    const Parts& second = heldAt (secondSettings, { t.before, t.change }, config, hz);
    const Parts jumped = partsOf (run (t.before, { { changeAt, t.change } }, config.rate, config.blockSize, inputFor (config, hz)),
                                  hz, config.rate, changeAt);

    const bool speech = hz == kSpeech;
    const int window = speech ? (int) std::lround (kSpeechWindowSeconds * config.rate) : levels::windowFor (hz, config.rate);
    levels::Excursion worst;
    for (size_t part = 0; part < jumped.size(); ++part)
    {
        const auto e = levels::excursion (jumped[part], { &first[part], &second[part] }, 0, end - changeAt, window,
                                          speech ? kSpeechRangeDb : HUGE_VAL);
        if (e.dipDb > worst.dipDb)
        {
            worst.dipDb = e.dipDb;
            worst.dipAt = e.dipAt;
        }
        if (e.swellDb > worst.swellDb)
        {
            worst.swellDb = e.swellDb;
            worst.swellAt = e.swellAt;
        }
    }
    return worst;
}

class JumpLevels : public testing::TestWithParam<Case>
{
};

TEST_P (JumpLevels, StayBetweenTheRunsHeldAtEitherEnd)
{
    const auto& [move, config] = GetParam();
    const auto& row = move.transition.name;
    const bool print = std::getenv ("DORVALIN_PRINT_LEVELS") != nullptr;
    const auto ms = [&config] (int at) { return at < 0 ? 0.0 : 1000.0 * at / config.rate; };

    std::string outside;
    for (const double hz : signalsAt (config.rate))
    {
        const auto e = jumpExcursion (move.transition, config, hz);
        if (print)
            std::cout << "jump\t" << kKindNames[(int) move.kind] << '\t' << row << '\t' << config.rate << '\t'
                      << config.blockSize << '\t' << signalName (hz) << '\t' << e.dipDb << '\t' << e.swellDb << '\t'
                      << ms (e.dipAt) << '\t' << ms (e.swellAt) << std::endl;
        if (e.dipDb > kMostExcursionDb || e.swellDb > kMostExcursionDb)
            outside += "\n  " + signalName (hz) + ": dip " + std::to_string (e.dipDb) + " dB at " + std::to_string (ms (e.dipAt))
                       + " ms, swell " + std::to_string (e.swellDb) + " dB at " + std::to_string (ms (e.swellAt)) + " ms";
    }

    if (const char* reason = knownReason (row); reason == nullptr)
        EXPECT_TRUE (outside.empty()) << row << " strays outside " << kMostExcursionDb << " dB:" << outside;
    else if (outside.empty())
        std::cout << "[ WITHIN   ] " << row << " stays within " << kMostExcursionDb << " dB at " << config.rate
                  << " Hz, block " << config.blockSize << "; off the list of rows known to stray (" << reason
                  << ") once it does so throughout the whole table" << std::endl;
}

INSTANTIATE_TEST_SUITE_P (Jumps, JumpLevels, testing::ValuesIn (cases()), caseName);

// A name on the list that is no row of the table would hide nothing and never
// come off.
TEST (JumpLevelsKnownOutside, NameRowsOfTheTable)
{
    std::set<std::string> rows;
    for (const auto& move : moves())
        rows.insert (move.transition.name);
    for (const auto& known : jump_levels::kKnownOutside)
        for (const char* name : known.rows)
            EXPECT_EQ (rows.count (name), 1u) << name << " (" << known.reason << ")";
}
} // namespace
