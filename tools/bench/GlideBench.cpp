// processBlock while settings move, so what following them costs shows.
// The equaliser glide rows: bands' gains swing between two settings every
// kSwingSamples, a little longer than a glide, so that one is under way in
// nearly every block: the three bands of the ADVANCED page's TONE row between
// their defaults and kSwingDb above them; the same bands between the TONE
// row's DARK and BRIGHT presses; one band from end to end of its range. The
// last two also run held at their first settings ("moving" 0).
// The automation rows: a host moves a knob before every block, as an automation
// lane or a drag does, up and down its whole travel once every kSweepSeconds:
// the SIMPLE amount, and in ADVANCED mode the eight user bands' frequencies
// together. Each of them also runs with the knob held where the sweep starts
// ("moving" 0), so the cost of the automation is the ratio of two rows.
#include "Bench.h"

#include <array>
#include <iterator>
#include <vector>

namespace
{
constexpr float kSwingDb = 6.0f;
constexpr int kSwingSamples = 2048;
constexpr int kToneBands[] = { EffectiveSettings::kEqAirPeak, EffectiveSettings::kEqHighShelf, EffectiveSettings::kEqPresence };

// A quick drag: the whole travel in two seconds.
constexpr double kSweepSeconds = 2.0;

// The TONE row's DARK and BRIGHT presses set these gains of the row's bands.
constexpr float kDarkToneDb[] = { 3.0f, -2.0f, 2.0f };
constexpr float kBrightToneDb[] = { 16.0f, 4.0f, 8.5f };

constexpr float kLeastBandGainDb = -24.0f;
constexpr float kMostBandGainDb = 24.0f;

// One band's gain and the two settings it swings between.
struct Swing
{
    int band;
    float first;
    float second;
};

// The bands start at their first settings and, when `moving`, swing.
void swingBenchmark (benchmark::State& state, const std::vector<Swing>& swings, bool moving)
{
    const auto sampleRate = (double) state.range (0);
    const auto blockSize = (int) state.range (1);
    constexpr auto signal = bench::Signal::speech;

    VocalChannelProcessor processor;
    bench::prepare (processor, sampleRate, blockSize, bench::kUiModeAdvanced);

    bool atSecond = false;
    const auto setGains = [&]
    {
        for (const auto& swing : swings)
            *processor.eqGainParams[swing.band] = atSecond ? swing.second : swing.first;
    };
    setGains();

    int sinceSwing = 0;
    const auto swing = [&]
    {
        sinceSwing += blockSize;
        if (! moving || sinceSwing < kSwingSamples)
            return;

        sinceSwing = 0;
        atSecond = ! atSecond;
        setGains();
    };

    bench::processBlocks (state, processor, bench::makeSignal (signal, sampleRate, blockSize), blockSize, swing);
    bench::report (state, sampleRate, blockSize, bench::kUiModeAdvanced, signal);
}

void eqGlideBenchmark (benchmark::State& state)
{
    std::vector<Swing> swings;
    for (const int band : kToneBands)
    {
        const auto gainDb = (float) VocalChannelProcessor::kEqGainDef[band];
        swings.push_back ({ band, gainDb, gainDb + kSwingDb });
    }
    swingBenchmark (state, swings, true);
}

void tonePressBenchmark (benchmark::State& state)
{
    std::vector<Swing> swings;
    for (size_t i = 0; i < std::size (kToneBands); ++i)
        swings.push_back ({ kToneBands[i], kDarkToneDb[i], kBrightToneDb[i] });
    swingBenchmark (state, swings, state.range (2) != 0);
}

void bandJumpBenchmark (benchmark::State& state)
{
    swingBenchmark (state, { { EffectiveSettings::kEqAirPeak, kLeastBandGainDb, kMostBandGainDb } }, state.range (2) != 0);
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

BENCHMARK (simpleAmountBenchmark)
    ->ArgNames ({ "rate", "block", "moving" })
    ->ArgsProduct ({ { 48000 }, { 64, 512 }, { 0, 1 } })
    ->Unit (benchmark::kMicrosecond);

BENCHMARK (userBandFrequenciesBenchmark)
    ->ArgNames ({ "rate", "block", "moving" })
    ->ArgsProduct ({ { 48000 }, { 64, 512 }, { 0, 1 } })
    ->Unit (benchmark::kMicrosecond);
