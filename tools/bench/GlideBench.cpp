// processBlock while settings move, so what following them costs shows.
// The equaliser glide rows: bands' gains swing between two settings every
// kSwingSamples, a little longer than a glide, so that one is under way in
// nearly every block: the three bands of the ADVANCED page's TONE row between
// their defaults and kSwingDb above them; the same bands between the TONE
// row's DARK and BRIGHT presses; one band from end to end of its range. The
// last two also run held at their first settings ("moving" 0).
// The split switch rows: a setting swings across the thresholds that switch
// the band-split stages on and off, as often as a stage's way between the two
// takes, so that a switch is under way in nearly every block: in SIMPLE mode
// the amount, across all three stages' thresholds; in ADVANCED mode the low
// shelf's gain, across the boom cut's. They also run held on ("moving" 0).
// The dynamics glide rows: the settings that set the voice compressor's, the
// opto compressor's and the expander's gains (the drives, thresholds and the
// expander's ratio) swing between their defaults and settings some dB away,
// every kSwingSamples, so that the stages' gains follow a glide in nearly
// every block; they also run held at the defaults ("moving" 0).
// The automation rows: a host moves a knob before every block, as an automation
// lane or a drag does, up and down its whole travel once every kSweepSeconds:
// the SIMPLE amount, and in ADVANCED mode the eight user bands' frequencies
// together. Each of them also runs with the knob held where the sweep starts
// ("moving" 0), so the cost of the automation is the ratio of two rows.
#include "Bench.h"

#include <array>
#include <cmath>
#include <iterator>
#include <vector>

namespace
{
constexpr float kSwingDb = 6.0f;
constexpr int kSwingSamples = 2048;
constexpr int kToneBands[] = { EffectiveSettings::kEqAirPeak, EffectiveSettings::kEqHighShelf, EffectiveSettings::kEqPresence };

// How far the dynamics glide rows swing each setting from its default.
constexpr float kDynamicsSwingDb = 12.0f;
constexpr float kExpanderRatioSwing = 3.0f;

// A quick drag: the whole travel in two seconds.
constexpr double kSweepSeconds = 2.0;

// The TONE row's DARK and BRIGHT presses set these gains of the row's bands.
constexpr float kDarkToneDb[] = { 3.0f, -2.0f, 2.0f };
constexpr float kBrightToneDb[] = { 16.0f, 4.0f, 8.5f };

constexpr float kLeastBandGainDb = -24.0f;
constexpr float kMostBandGainDb = 24.0f;

// The SIMPLE amount at the default, where every band-split stage is on (the
// low-band compressor's mix heavy enough that its crossover moves on the way),
// and low enough that every one is off.
constexpr float kAllSplitsOnAmount = 70.0f;
constexpr float kAllSplitsOffAmount = 20.0f;

// The ADVANCED low shelf's gain either side of the 8 dB that switches the boom cut.
constexpr float kBoomCutOnShelfDb = 9.0f;
constexpr float kBoomCutOffShelfDb = 6.0f;

// A parameter and the two settings it swings between.
struct Swing
{
    juce::AudioParameterFloat* parameter;
    float first;
    float second;
};

// A band-split stage whose way a row watches, and the counter that reports the
// share of blocks after which the stage is still on its way.
struct WatchedWay
{
    const char* counter;
    const SplitFade* fade;
};

// The parameters start at their first settings and, when `moving`, swing every
// swingSamples.
void swingBenchmark (benchmark::State& state, VocalChannelProcessor& processor, const std::vector<Swing>& swings, bool moving,
                     int uiMode = bench::kUiModeAdvanced, int swingSamples = kSwingSamples,
                     const std::vector<WatchedWay>& watched = {})
{
    const auto sampleRate = (double) state.range (0);
    const auto blockSize = (int) state.range (1);
    constexpr auto signal = bench::Signal::speech;

    bench::prepare (processor, sampleRate, blockSize, uiMode);

    bool atSecond = false;
    const auto setAll = [&]
    {
        for (const auto& swing : swings)
            *swing.parameter = atSecond ? swing.second : swing.first;
    };
    setAll();

    std::vector<int64_t> blocksOnWay (watched.size(), 0);
    int sinceSwing = 0;
    const auto swing = [&]
    {
        for (size_t i = 0; i < watched.size(); ++i)
            blocksOnWay[i] += watched[i].fade->position.isMoving() ? 1 : 0;

        sinceSwing += blockSize;
        if (! moving || sinceSwing < swingSamples)
            return;

        sinceSwing = 0;
        atSecond = ! atSecond;
        setAll();
    };

    bench::processBlocks (state, processor, bench::makeSignal (signal, sampleRate, blockSize), blockSize, swing);
    bench::report (state, sampleRate, blockSize, uiMode, signal);
    for (size_t i = 0; i < watched.size(); ++i)
        state.counters[watched[i].counter] = (double) blocksOnWay[i] / (double) state.iterations();
}

void eqGlideBenchmark (benchmark::State& state)
{
    VocalChannelProcessor processor;
    std::vector<Swing> swings;
    for (const int band : kToneBands)
    {
        const auto gainDb = (float) VocalChannelProcessor::kEqGainDef[band];
        swings.push_back ({ processor.eqGainParams[band], gainDb, gainDb + kSwingDb });
    }
    swingBenchmark (state, processor, swings, true);
}

void tonePressBenchmark (benchmark::State& state)
{
    VocalChannelProcessor processor;
    std::vector<Swing> swings;
    for (size_t i = 0; i < std::size (kToneBands); ++i)
        swings.push_back ({ processor.eqGainParams[kToneBands[i]], kDarkToneDb[i], kBrightToneDb[i] });
    swingBenchmark (state, processor, swings, state.range (2) != 0);
}

void bandJumpBenchmark (benchmark::State& state)
{
    VocalChannelProcessor processor;
    swingBenchmark (state, processor, { { processor.eqGainParams[EffectiveSettings::kEqAirPeak], kLeastBandGainDb, kMostBandGainDb } },
                    state.range (2) != 0);
}

// The setting starts on and, when moving, swings once a stage's whole way has
// had time to land, so each switch starts within a block of the last landing.
void splitSwitchBenchmark (benchmark::State& state)
{
    const auto uiMode = (int) state.range (2);
    VocalChannelProcessor processor;
    const auto swing = uiMode == bench::kUiModeSimple
                           ? Swing { processor.amountParam, kAllSplitsOnAmount, kAllSplitsOffAmount }
                           : Swing { processor.eqGainParams[EffectiveSettings::kEqLowShelf], kBoomCutOnShelfDb, kBoomCutOffShelfDb };
    // The longest way: the low splits'.
    const auto way = (int) std::ceil (processor.antiBoom.fade.seconds * (double) state.range (0));
    swingBenchmark (state, processor, { swing }, state.range (3) != 0, uiMode, way,
                    { { "boomCutWay", &processor.antiBoom.fade },
                      { "deEsserWay", &processor.deEsser.fade },
                      { "lowCompWay", &processor.lowComp.fade } });
}

void dynamicsGlideBenchmark (benchmark::State& state)
{
    VocalChannelProcessor processor;
    std::vector<Swing> swings;
    for (auto* parameter : { processor.cpDriveParam, processor.cpThrParam, processor.opInDriveParam, processor.opThresholdParam,
                             processor.expThrParam })
        swings.push_back ({ parameter, parameter->get(), parameter->get() + kDynamicsSwingDb });
    swings.push_back ({ processor.expRatioParam, processor.expRatioParam->get(), processor.expRatioParam->get() + kExpanderRatioSwing });
    swingBenchmark (state, processor, swings, state.range (2) != 0);
}

// A knob's normalised position going up and down its travel, a block at a time,
// from where it starts.
class Sweep
{
public:
    Sweep (float start, double sampleRate, int blockSize)
        : position (start), step ((float) (blockSize / (kSweepSeconds * sampleRate)))
    {
    }

    float next() noexcept
    {
        position += rising ? step : -step;
        if (position >= 1.0f || position <= 0.0f)
        {
            position = juce::jlimit (0.0f, 1.0f, position);
            rising = ! rising;
        }
        return position;
    }

private:
    float position;
    float step;
    bool rising = true;
};

// The knobs' parameters each start where they are and, when `moving`, sweep
// before every block.
void automationBenchmark (benchmark::State& state, int uiMode, const std::vector<juce::RangedAudioParameter*>& knobs,
                          VocalChannelProcessor& processor)
{
    const auto sampleRate = (double) state.range (0);
    const auto blockSize = (int) state.range (1);
    const bool moving = state.range (2) != 0;
    constexpr auto signal = bench::Signal::speech;

    bench::prepare (processor, sampleRate, blockSize, uiMode);

    std::vector<Sweep> sweeps;
    for (auto* knob : knobs)
        sweeps.emplace_back (knob->getValue(), sampleRate, blockSize);

    const auto automate = [&]
    {
        if (! moving)
            return;
        for (size_t i = 0; i < knobs.size(); ++i)
            knobs[i]->setValueNotifyingHost (sweeps[i].next());
    };

    bench::processBlocks (state, processor, bench::makeSignal (signal, sampleRate, blockSize), blockSize, automate);
    bench::report (state, sampleRate, blockSize, uiMode, signal);
}

void simpleAmountBenchmark (benchmark::State& state)
{
    VocalChannelProcessor processor;
    automationBenchmark (state, bench::kUiModeSimple, { processor.amountParam }, processor);
}

void userBandFrequenciesBenchmark (benchmark::State& state)
{
    VocalChannelProcessor processor;
    std::vector<juce::RangedAudioParameter*> frequencies;
    for (int band = 0; band < VocalChannelProcessor::kNumUserEqBands; ++band)
        frequencies.push_back (processor.eqFreqParams[band]);
    automationBenchmark (state, bench::kUiModeAdvanced, frequencies, processor);
}
} // namespace

BENCHMARK (eqGlideBenchmark)->ArgNames ({ "rate", "block" })->ArgsProduct ({ { 48000 }, { 64, 512 } })->Unit (benchmark::kMicrosecond);

BENCHMARK (tonePressBenchmark)
    ->ArgNames ({ "rate", "block", "moving" })
    ->ArgsProduct ({ { 48000 }, { 64, 512 }, { 0, 1 } })
    ->Unit (benchmark::kMicrosecond);

BENCHMARK (bandJumpBenchmark)
    ->ArgNames ({ "rate", "block", "moving" })
    ->ArgsProduct ({ { 48000 }, { 64, 512 }, { 0, 1 } })
    ->Unit (benchmark::kMicrosecond);

BENCHMARK (splitSwitchBenchmark)
    ->ArgNames ({ "rate", "block", "mode", "moving" })
    ->ArgsProduct ({ { 48000 }, { 64, 512 }, { bench::kUiModeSimple, bench::kUiModeAdvanced }, { 0, 1 } })
    ->Unit (benchmark::kMicrosecond);

BENCHMARK (dynamicsGlideBenchmark)
    ->ArgNames ({ "rate", "block", "moving" })
    ->ArgsProduct ({ { 48000 }, { 64, 512 }, { 0, 1 } })
    ->Unit (benchmark::kMicrosecond);

BENCHMARK (simpleAmountBenchmark)
    ->ArgNames ({ "rate", "block", "moving" })
    ->ArgsProduct ({ { 48000 }, { 64, 512 }, { 0, 1 } })
    ->Unit (benchmark::kMicrosecond);

BENCHMARK (userBandFrequenciesBenchmark)
    ->ArgNames ({ "rate", "block", "moving" })
    ->ArgsProduct ({ { 48000 }, { 64, 512 }, { 0, 1 } })
    ->Unit (benchmark::kMicrosecond);
