// A band-split stage (boom cut at 80 Hz, de-esser at 5.5 kHz, low-band
// compressor at 130 Hz) switched on or off, or turned back 5 or 20 ms after,
// or (the low-band compressor) given a mix on the other side of light part-way,
// passes from one held sound to the other without a hole or a swell: on sines
// at its crossover, an octave either side, 100 Hz and 11 kHz, every window of
// whole periods (at least 10 ms) from the change until the switch has landed
// stays within 3 dB of the runs held at the settings it passes, and no step
// clicks.
// The stages are measured on their own, then in the whole chain through every
// setting that switches them; and at rates from 8 to 384 kHz a stage switched
// every block stays stable.
//
// With DORVALIN_PRINT_LEVELS set, every run also prints a line
// "levels<TAB>row<TAB>rate<TAB>block<TAB>sine Hz<TAB>run<TAB>dip dB<TAB>swell dB<TAB>step ratio",
// and each run at a high or low rate "peak<TAB>stage<TAB>rate<TAB>run<TAB>peak<TAB>held peak".
#include "SplitStageRun.h"
#include "Transitions.h"
#include "support/Clicks.h"
#include "support/Levels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

namespace
{
using namespace transitions;

constexpr double kMostExcursionDb = 3.0;
constexpr double kTurnBackSeconds[] = { 0.005, 0.02 };
constexpr std::initializer_list<double> kRates = { 44100.0, 48000.0 };
constexpr int kBlockSizes[] = { 1, 64, 512 };
// How far either side of a step the signal's level is taken from.
constexpr double kReachSeconds = 0.002;

const std::vector<double> kBoomCutSines = { 40.0, 80.0, 160.0, 100.0, 11000.0 };
const std::vector<double> kDeEsserSines = { 2750.0, 5500.0, 11000.0, 100.0 };
const std::vector<double> kLowCompSines = { 65.0, 130.0, 260.0, 100.0, 11000.0 };
const std::vector<double> kEverySine = { 40.0, 65.0, 80.0, 100.0, 130.0, 160.0, 260.0, 2750.0, 5500.0, 11000.0 };

float sineAmplitude()
{
    return std::pow (10.0f, -18.0f / 20.0f);
}

// One way through a switch between a row's settings (0 and 1 for most rows):
// the setting held before the change, then each setting it takes, with how
// long after the change it comes.
struct Step
{
    double afterSeconds;
    int setting;
};

struct Way
{
    std::string name;
    int from;
    std::vector<Step> steps;

    // The setting in force from sample `at` on, the change coming at `changeAt`.
    int settingAt (int at, int changeAt, double rate) const
    {
        int setting = from;
        for (const auto& step : steps)
            if (stepAt (step, changeAt, rate) <= at)
                setting = step.setting;
        return setting;
    }

    static int stepAt (const Step& step, int changeAt, double rate) { return changeAt + (int) (step.afterSeconds * rate); }

    // Every setting the way holds or takes, each once.
    std::vector<int> settings() const
    {
        std::vector<int> all { from };
        for (const auto& step : steps)
            if (std::find (all.begin(), all.end(), step.setting) == all.end())
                all.push_back (step.setting);
        return all;
    }
};

// Between two settings: switched either way, and turned back after a while.
std::vector<Way> waysThrough()
{
    std::vector<Way> ways = { { "on", 0, { { 0.0, 1 } } }, { "back", 1, { { 0.0, 0 } } } };
    for (const double seconds : kTurnBackSeconds)
    {
        const auto ms = std::to_string ((int) (seconds * 1000.0)) + " ms";
        ways.push_back ({ "on, back after " + ms, 0, { { 0.0, 1 }, { seconds, 0 } } });
        ways.push_back ({ "back, on after " + ms, 1, { { 0.0, 0 }, { seconds, 1 } } });
    }
    return ways;
}

// How many settings the ways pass through.
int settingCount (const std::vector<Way>& ways)
{
    int count = 0;
    for (const auto& way : ways)
        for (const int setting : way.settings())
            count = std::max (count, setting + 1);
    return count;
}

// The level and step measures of one run against the runs held at every
// setting it passes through (`held`, one per setting), printed when asked;
// `holdsLevel` false leaves the level unchecked.
void expectSmooth (const std::string& row, double rate, int blockSize, double hz, const Way& way, const Buffer& output,
                   const std::vector<Buffer>& held, int changeAt, int end, bool holdsLevel = true)
{
    std::vector<const Buffer*> references;
    for (const int setting : way.settings())
        references.push_back (&held[(size_t) setting]);
    const auto excursion = levels::excursion (output, references, changeAt, end, levels::windowFor (hz, rate));
    const float ratio = clicks::relativeStepRatio (output, held[(size_t) way.steps.back().setting], changeAt, changeAt / 2,
                                                   end - changeAt, (int) (kReachSeconds * rate));
    if (std::getenv ("DORVALIN_PRINT_LEVELS") != nullptr)
        std::cout << "levels\t" << row << '\t' << rate << '\t' << blockSize << '\t' << hz << '\t' << way.name << '\t'
                  << excursion.dipDb << '\t' << excursion.swellDb << '\t' << ratio << '\n';

    if (holdsLevel)
    {
        EXPECT_LE (excursion.dipDb, kMostExcursionDb) << way.name << ", " << hz << " Hz";
        EXPECT_LE (excursion.swellDb, kMostExcursionDb) << way.name << ", " << hz << " Hz";
    }
    EXPECT_LE (ratio, clicks::kMostStepRatio) << way.name << ", " << hz << " Hz";
}

// A switch at a rate and a block size; every switch runs at each.
template <typename Change>
struct Case
{
    Change change;
    double rate;
    int blockSize;
};

template <typename Change>
void PrintTo (const Case<Change>& c, std::ostream* os)
{
    *os << c.change.name << ", " << c.rate << " Hz, block " << c.blockSize;
}

template <typename Change>
std::vector<Case<Change>> casesOf (const std::vector<Change>& changes, std::initializer_list<double> rates = kRates)
{
    std::vector<Case<Change>> all;
    for (const auto& change : changes)
        for (const double rate : rates)
            for (const int blockSize : kBlockSizes)
                all.push_back ({ change, rate, blockSize });
    return all;
}

template <typename Change>
std::string caseName (const testing::TestParamInfo<Case<Change>>& info)
{
    return testName (info.param.change.name + " " + std::to_string ((int) info.param.rate) + " block "
                     + std::to_string (info.param.blockSize));
}

//==============================================================================
// The stages on their own, between the settings the two pages give them.
struct StageSwitch
{
    std::string name;
    chain::StageFunction process;
    // Puts the stage at one of its settings.
    std::function<void (VocalChannelProcessor&, int setting)> set;
    std::vector<double> sines;
    std::vector<Way> ways = waysThrough();
    // From the change until the last way has landed and the stage has answered.
    double seconds = 0.4;
};

void setLowComp (VocalChannelProcessor& p, bool on, float mix, float makeupDb)
{
    p.eff.lowCompEnabled = on;
    p.eff.lowCompMix = mix;
    p.eff.lowCompMakeupDb = makeupDb;
}

// The longest way a mix change takes: in at a light mix for 180 ms, back out
// as far, then the whole way in at a heavy one, and the stage's answer.
constexpr double kMixChangeSeconds = 0.7;

// A mix of the low-band compressor with its makeup.
struct LowCompMix
{
    float mix;
    float makeupDb;
};

// The low-band compressor off (setting 0), at a light mix (1) and at a heavy
// one (2), the mix changing while the stage is on its way: switched on at one
// mix and given the other part-way, or switched off and on again at the other
// part-way out.
StageSwitch lowCompMixChange (LowCompMix light, LowCompMix heavy)
{
    std::vector<Way> ways;
    for (const double seconds : { 0.005, 0.06, 0.18 })
    {
        const auto ms = std::to_string ((int) (seconds * 1000.0)) + " ms";
        ways.push_back ({ "on light, heavy after " + ms, 0, { { 0.0, 1 }, { seconds, 2 } } });
        ways.push_back ({ "on heavy, light after " + ms, 0, { { 0.0, 2 }, { seconds, 1 } } });
        ways.push_back ({ "off from light, on heavy after " + ms, 1, { { 0.0, 0 }, { seconds, 2 } } });
        ways.push_back ({ "off from heavy, on light after " + ms, 2, { { 0.0, 0 }, { seconds, 1 } } });
    }
    // Off, it keeps the light mix's settings.
    const LowCompMix mixes[] = { light, light, heavy };
    return { "low-band compressor mix " + std::to_string (light.mix) + " and " + std::to_string (heavy.mix) + " on the way",
             &VocalChannelProcessor::processLowComp,
             [mixes] (VocalChannelProcessor& p, int setting)
             { setLowComp (p, setting != 0, mixes[setting].mix, mixes[setting].makeupDb); },
             kLowCompSines, ways, kMixChangeSeconds };
}

std::vector<StageSwitch> stageSwitches()
{
    std::vector<StageSwitch> all;
    for (const float depthDb : { 10.0f, 16.0f })
        all.push_back ({ "boom cut off to " + std::to_string ((int) depthDb) + " dB", &VocalChannelProcessor::processAntiBoom,
                         [depthDb] (VocalChannelProcessor& p, int setting) { p.antiBoomDepthDb = setting == 1 ? depthDb : 0.0f; },
                         kBoomCutSines });
    for (const float strength : { 0.2f, 1.0f, 1.5f })
        all.push_back ({ "de-esser off to " + std::to_string (strength), &VocalChannelProcessor::processDeEsser,
                         [strength] (VocalChannelProcessor& p, int setting) { p.eff.deEssAmount = setting == 1 ? strength : 0.0f; },
                         kDeEsserSines });

    // Mixes the SIMPLE page gives the low-band compressor: light and heavy ones
    // with its full makeup, and MAX's full mix with less.
    for (const LowCompMix m : { LowCompMix { 0.2f, 5.5f }, LowCompMix { 0.45f, 5.5f }, LowCompMix { 0.6f, 5.5f }, LowCompMix { 1.0f, 1.5f } })
        all.push_back ({ "low-band compressor off to mix " + std::to_string (m.mix), &VocalChannelProcessor::processLowComp,
                         [m] (VocalChannelProcessor& p, int setting) { setLowComp (p, setting == 1, m.mix, m.makeupDb); },
                         kLowCompSines });
    all.push_back (lowCompMixChange ({ 0.2f, 5.5f }, { 0.6f, 5.5f }));
    all.push_back (lowCompMixChange ({ 0.2f, 5.5f }, { 1.0f, 1.5f }));
    return all;
}

class SplitStageSwitches : public testing::TestWithParam<Case<StageSwitch>>
{
};

TEST_P (SplitStageSwitches, KeepTheLevelAndDoNotClick)
{
    const auto& [change, rate, blockSize] = GetParam();
    // Long enough for the detectors to settle, and on a block boundary.
    const int changeAt = (int) (0.1 * rate) / blockSize * blockSize;
    const int end = changeAt + (int) (change.seconds * rate);

    for (const double sine : change.sines)
    {
        // Below Nyquist, where a crossover above it stands.
        const double hz = std::min (sine, clampDesignHz (sine, rate));
        const Buffer input = chain::sine (rate, hz, sineAmplitude(), end);
        const auto run = [&] (const Way& way)
        {
            chain::Chain chain (rate, blockSize);
            split_stage::prepareNeutral (chain);
            return split_stage::runBlocks (chain, change.process, input,
                                           [&] (int b) { change.set (chain.processor, way.settingAt (b * blockSize, changeAt, rate)); });
        };

        std::vector<Buffer> held;
        for (int setting = 0; setting < settingCount (change.ways); ++setting)
            held.push_back (run ({ "held", setting, {} }));
        for (const auto& way : change.ways)
            expectSmooth (change.name, rate, blockSize, hz, way, run (way), held, changeAt, end);
    }
}

INSTANTIATE_TEST_SUITE_P (Stages, SplitStageSwitches, testing::ValuesIn (casesOf (stageSwitches())), caseName<StageSwitch>);

// At the lowest rates a host offers the de-esser's crossover has no room above
// it, short of Nyquist, that a fixed far frequency could take.
INSTANTIATE_TEST_SUITE_P (LowRates, SplitStageSwitches,
                          testing::ValuesIn (casesOf (stageSwitches(), { 8000.0, 22050.0 })), caseName<StageSwitch>);

//==============================================================================
// The whole chain, through every setting that switches a stage.
struct Switch
{
    std::string name;
    std::vector<Action> settings;
    std::vector<double> sines;
    // False where the rest of the chain moves the level by itself, so far that
    // the stages switching at once leave it outside the held runs too: the
    // boom cut comes in over its way behind a shelf that lifts the lows in
    // 40 ms (40 to 100 Hz on the PROX presses), and the compressors and the
    // automatic gain control answer a page or a character at their own
    // speeds. These rows are held to the step measure.
    bool holdsLevel;
    std::vector<Way> ways = waysThrough();
    // From the change, after the latency, until the chain has answered.
    double seconds = 0.3;
};

std::vector<Switch> switches()
{
    const auto advanced = page (DorvalinEditor::pageAdvanced);
    const auto prox = [advanced] (int segment)
    { return both (advanced, pressing ([segment] (DorvalinEditor& e) { e.applyProx (segment); })); };
    const char* proxNames[] = { "OFF", "MED", "INTENSE" };

    std::vector<Switch> all;
    // Across the boom cut's threshold; and above the deep cut's, where the
    // high-pass moves from 60 to 65 Hz with the shelf, on tones either side.
    struct Shelf
    {
        const char* name;
        float fromDb, toDb;
        std::vector<double> sines;
    };
    const Shelf shelves[] = { { "low shelf 6 to 9 dB", 6.0f, 9.0f, kBoomCutSines },
                              { "low shelf 15 to 17.6 dB", 15.0f, 17.6f, { 40.0, 80.0 } } };
    for (const auto& shelf : shelves)
        all.push_back ({ shelf.name,
                         { both (advanced, hostSets ("cp_eq3Gain", shelf.fromDb)), both (advanced, hostSets ("cp_eq3Gain", shelf.toDb)) },
                         shelf.sines, true });
    for (int from = 0; from < 3; ++from)
        for (int to = from + 1; to < 3; ++to)
            all.push_back ({ std::string ("PROX ") + proxNames[from] + " to " + proxNames[to], { prox (from), prox (to) },
                             kBoomCutSines, false });

    struct Threshold
    {
        const char* stage;
        bool (*isOn) (VocalChannelProcessor&);
        const std::vector<double>& sines;
    };
    const Threshold thresholds[] = {
        { "boom cut", [] (VocalChannelProcessor& p) { return p.antiBoomDepthDb > 0.01f; }, kBoomCutSines },
        { "de-esser", [] (VocalChannelProcessor& p) { return p.eff.deEssAmount > 0.001f; }, kDeEsserSines },
        { "low-band compressor", [] (VocalChannelProcessor& p) { return p.eff.lowCompEnabled; }, kLowCompSines },
    };
    const char* characters[] = { "NORMAL", "WARM", "MAX" };
    for (int character = 0; character < 3; ++character)
    {
        for (const auto& threshold : thresholds)
        {
            const float on = amountSwitchingOn (character, threshold.isOn);
            if (on > 0.0f)
                all.push_back ({ std::string (characters[character]) + " " + threshold.stage + " amount "
                                     + std::to_string ((int) on - 1) + " to " + std::to_string ((int) on),
                                 { simpleAt (character, on - 1.0f), simpleAt (character, on) }, threshold.sines, true });
        }
    }

    for (const float amount : { 50.0f, 100.0f })
        for (int from = 0; from < 3; ++from)
            for (int to = from + 1; to < 3; ++to)
                all.push_back ({ std::string ("character ") + characters[from] + " to " + characters[to] + " at "
                                     + std::to_string ((int) amount),
                                 { simpleAt (from, amount), simpleAt (to, amount) }, kEverySine, false });

    for (const float amount : { 50.0f, 70.0f, 100.0f })
        all.push_back ({ "page SIMPLE to ADVANCED at " + std::to_string ((int) amount),
                         { simpleAt (0, amount), both (simpleAt (0, amount), advanced) }, kEverySine, false });

    // The low-band compressor switched off from a light mix in NORMAL and, on
    // its way out, on again at MAX's full mix: 180 ms, the rest of the way
    // out, the whole way in, and the chain's answer.
    all.push_back ({ "NORMAL amount 45 to 30, MAX after 180 ms",
                     { simpleAt (0, 45.0f), simpleAt (0, 30.0f), simpleAt (2, 30.0f) },
                     kLowCompSines,
                     true,
                     { { "off, MAX after 180 ms", 0, { { 0.0, 1 }, { 0.18, 2 } } } },
                     0.6 });
    return all;
}

class SplitSwitchLevels : public testing::TestWithParam<Case<Switch>>
{
};

TEST_P (SplitSwitchLevels, KeepTheLevelAndDoNotClick)
{
    const auto& [change, rate, blockSize] = GetParam();
    // Long enough for the chain's detectors to settle on the tone.
    const int changeAt = (int) (0.25 * rate) / blockSize * blockSize;
    const int latency = chain::Chain (rate, blockSize).latency();
    const int end = changeAt + latency + (int) (change.seconds * rate);

    for (const double hz : change.sines)
    {
        const Buffer input = chain::sine (rate, hz, sineAmplitude(), end);
        std::vector<Buffer> held;
        for (const auto& setting : change.settings)
            held.push_back (run (setting, {}, rate, blockSize, input));

        for (const auto& way : change.ways)
        {
            std::vector<Timed> changes;
            for (const auto& step : way.steps)
                changes.push_back ({ Way::stepAt (step, changeAt, rate), change.settings[(size_t) step.setting] });
            const Buffer output = run (change.settings[(size_t) way.from], changes, rate, blockSize, input);
            expectSmooth (change.name, rate, blockSize, hz, way, output, held, changeAt, end, change.holdsLevel);
        }
    }
}

INSTANTIATE_TEST_SUITE_P (Switches, SplitSwitchLevels, testing::ValuesIn (casesOf (switches())), caseName<Switch>);

//==============================================================================
// At every rate a host may use, a stage switched on and off every block, or
// switched and turned back once, peaks no higher than 3 dB above the louder of
// the runs held at either setting, and its output stays finite: a crossover on
// its way to a far frequency stays stable.
struct RateCase
{
    Switch change;
    double hz;
    double rate;
};

void PrintTo (const RateCase& c, std::ostream* os)
{
    *os << c.change.name << ", " << c.hz << " Hz sine, " << c.rate << " Hz";
}

std::vector<RateCase> rateCases()
{
    const auto advanced = page (DorvalinEditor::pageAdvanced);
    const Switch stages[] = {
        { "boom cut", { both (advanced, hostSets ("cp_eq3Gain", 7.99f)), both (advanced, hostSets ("cp_eq3Gain", 8.0f)) }, { 80.0 }, true },
        { "de-esser", { simpleAt (0, 26.0f), simpleAt (0, 27.0f) }, { 5500.0 }, true },
        { "low-band compressor", { simpleAt (0, 40.0f), simpleAt (0, 41.0f) }, { 130.0 }, true },
    };

    std::vector<RateCase> all;
    for (const auto& stage : stages)
        for (const double rate : { 8000.0, 22050.0, 96000.0, 192000.0, 384000.0 })
            all.push_back ({ stage, std::min (stage.sines[0], 0.45 * rate), rate });
    return all;
}

std::string rateCaseName (const testing::TestParamInfo<RateCase>& info)
{
    return testName (info.param.change.name + " " + std::to_string ((int) info.param.rate));
}

class SplitSwitchRates : public testing::TestWithParam<RateCase>
{
};

TEST_P (SplitSwitchRates, StayStableAndBelowTheHeldPeaks)
{
    constexpr int kBlock = 64;
    const auto& [change, hz, rate] = GetParam();
    const int changeAt = (int) (0.5 * rate) / kBlock * kBlock;
    const int toggling = (int) (0.25 * rate);
    const int end = changeAt + toggling + (int) (0.3 * rate);
    const Buffer input = chain::sine (rate, hz, 0.125f, end);

    const auto peakFrom = [changeAt] (const Buffer& b)
    {
        float peak = 0.0f;
        for (int ch = 0; ch < b.getNumChannels(); ++ch)
            for (int i = changeAt; i < b.getNumSamples(); ++i)
                peak = std::max (peak, std::isfinite (b.getSample (ch, i)) ? std::abs (b.getSample (ch, i)) : HUGE_VALF);
        return peak;
    };
    const auto& first = change.settings[0];
    const auto& second = change.settings[1];
    const float held = std::max (peakFrom (run (first, {}, rate, kBlock, input)), peakFrom (run (second, {}, rate, kBlock, input)));

    std::vector<Timed> everyBlock;
    for (int at = changeAt, b = 0; at < changeAt + toggling; at += kBlock, ++b)
        everyBlock.push_back ({ at, b % 2 == 0 ? second : first });
    const int turnBackAt = changeAt + (int) (0.038 * rate) / kBlock * kBlock;

    const std::pair<const char*, std::vector<Timed>> runs[] = {
        { "toggled every block", everyBlock },
        { "switched and turned back", { { changeAt, second }, { turnBackAt, first } } },
    };
    for (const auto& [name, changes] : runs)
    {
        const float peak = peakFrom (run (first, changes, rate, kBlock, input));
        if (std::getenv ("DORVALIN_PRINT_LEVELS") != nullptr)
            std::cout << "peak\t" << change.name << '\t' << rate << '\t' << name << '\t' << peak << '\t' << held << '\n';
        EXPECT_LE (20.0 * std::log10 (peak / held), kMostExcursionDb) << name << ": peak " << peak << ", held " << held;
    }
}

INSTANTIATE_TEST_SUITE_P (Rates, SplitSwitchRates, testing::ValuesIn (rateCases()), rateCaseName);
} // namespace
