// A band-split stage woken from rest starts where it would stand had it been
// running: on a steady tone, every window of whole periods (at least 10 ms)
// from the wake until the stage has landed and its detectors have answered
// stays within 3 dB of the runs held at either setting; and the de-esser, whose
// crossover wakes just below Nyquist, rings there no more than its held runs.
#include "SplitStageRun.h"
#include "support/Levels.h"

#include <gtest/gtest.h>

namespace
{
using split_stage::Buffer;
using split_stage::dbfs;

constexpr double kMostExcursionDb = 3.0;
// The longest way, and the detectors' answer after it.
constexpr double kAfterWakeSeconds = 0.5;

struct Stage
{
    const char* name;
    chain::StageFunction process;
    // Switches the stage on or off.
    void (*set) (VocalChannelProcessor&, bool on);
};

const Stage kBoomCut { "boom cut", &VocalChannelProcessor::processAntiBoom,
                       [] (VocalChannelProcessor& p, bool on) { p.antiBoomDepthDb = on ? 16.0f : 0.0f; } };
const Stage kDeEsser { "de-esser", &VocalChannelProcessor::processDeEsser,
                       [] (VocalChannelProcessor& p, bool on) { p.eff.deEssAmount = on ? 1.0f : 0.0f; } };
const Stage kLowComp { "low-band compressor", &VocalChannelProcessor::processLowComp,
                       [] (VocalChannelProcessor& p, bool on)
                       {
                           p.eff.lowCompEnabled = on;
                           p.eff.lowCompMix = 0.6f;
                           p.eff.lowCompMakeupDb = 5.5f;
                       } };

// Runs the stage on its own over the input, on from the start or not, switched
// to the other setting at each change (in seconds).
Buffer runSwitching (const Stage& stage, double rate, int blockSize, const Buffer& input, bool onAtStart,
                     const std::vector<double>& changes)
{
    chain::Chain chain (rate, blockSize);
    split_stage::prepareNeutral (chain);
    return split_stage::runBlocks (chain, stage.process, input,
                                   [&] (int b)
                                   {
                                       const double at = (double) (b * blockSize) / rate;
                                       const auto passed = std::count_if (changes.begin(), changes.end(), [at] (double c) { return c <= at; });
                                       stage.set (chain.processor, onAtStart != (passed % 2 == 1));
                                   });
}

// A sine whose level rises in dB from `fromDb` to `toDb` over `riseSeconds`,
// then holds.
Buffer risingSine (double rate, double hz, float fromDb, float toDb, double riseSeconds, int numSamples)
{
    Buffer buffer = chain::sine (rate, hz, 1.0f, numSamples);
    for (int i = 0; i < numSamples; ++i)
    {
        const double share = std::min (1.0, (double) i / (riseSeconds * rate));
        const float gain = dbfs (fromDb + (toDb - fromDb) * (float) share);
        for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
            buffer.setSample (ch, i, buffer.getSample (ch, i) * gain);
    }
    return buffer;
}

struct WakeCase
{
    std::string name;
    const Stage* stage;
    double hz;
    // The input: a steady sine from the start, or one that rose to its level
    // slowly enough for the boom cut, had it been on, to learn it.
    bool rises;
    // On at the start and off at the first change, or off until it.
    bool onAtStart;
    std::vector<double> changes;
};

void PrintTo (const WakeCase& c, std::ostream* os)
{
    *os << c.name;
}

// Woken again a little after it has landed from its way out.
std::vector<double> offThenOnAfterRest (const SplitWay& way)
{
    constexpr double kOffAt = 0.25;
    constexpr double kRestSeconds = 0.027;
    return { kOffAt, kOffAt + SplitFade (way).seconds + kRestSeconds };
}

const WakeCase kWakeCases[] = {
    { "boom cut woken on bass it would have learned", &kBoomCut, 40.0, true, false, { 2.5 } },
    { "boom cut woken again after a short rest", &kBoomCut, 40.0, false, true, offThenOnAfterRest (kLowSplitWay) },
    { "de-esser woken again after a short rest", &kDeEsser, 5500.0, false, true, offThenOnAfterRest (kDeEsserWay) },
    { "low-band compressor woken again after a short rest", &kLowComp, 130.0, false, true, offThenOnAfterRest (kLowSplitWay) },
};

class SplitWake : public testing::TestWithParam<WakeCase>
{
};

TEST_P (SplitWake, KeepsTheLevelFromItsFirstWindow)
{
    const auto& c = GetParam();
    for (const double rate : { 44100.0, 48000.0 })
        for (const int blockSize : { 1, 64 })
        {
            const int wakeAt = (int) (c.changes.back() * rate);
            const int end = wakeAt + (int) (kAfterWakeSeconds * rate);
            const Buffer input = c.rises ? risingSine (rate, c.hz, -50.0f, -20.0f, 2.0, end)
                                         : chain::sine (rate, c.hz, dbfs (-18.0f), end);

            const Buffer heldOff = runSwitching (*c.stage, rate, blockSize, input, false, {});
            const Buffer heldOn = runSwitching (*c.stage, rate, blockSize, input, true, {});
            const Buffer woken = runSwitching (*c.stage, rate, blockSize, input, c.onAtStart, c.changes);

            const auto excursion = levels::excursion (woken, { &heldOff, &heldOn }, wakeAt, end, levels::windowFor (c.hz, rate));
            EXPECT_LE (excursion.dipDb, kMostExcursionDb) << rate << " Hz, block " << blockSize;
            EXPECT_LE (excursion.swellDb, kMostExcursionDb) << rate << " Hz, block " << blockSize;
        }
}

INSTANTIATE_TEST_SUITE_P (Stages, SplitWake, testing::ValuesIn (kWakeCases),
                          [] (const testing::TestParamInfo<WakeCase>& row)
                          {
                              std::string name;
                              for (const char ch : row.param.name)
                                  name += std::isalnum ((unsigned char) ch) ? ch : '_';
                              return name;
                          });

//==============================================================================
// The level of a run's content at Nyquist over Hann windows of 20 ms stepped
// by a quarter window from `start`, the loudest window's, in dB against the
// tone's amplitude.
double loudestAtNyquistDb (const Buffer& run, int start, int end, double rate, float toneAmplitude)
{
    const int window = (int) (0.02 * rate);
    double loudest = 1.0e-15;
    for (int at = start; at + window <= end; at += window / 4)
        for (int ch = 0; ch < run.getNumChannels(); ++ch)
        {
            double sum = 0.0, weights = 0.0;
            for (int i = 0; i < window; ++i)
            {
                const double weight = 0.5 - 0.5 * std::cos (chain::kTwoPi * (i + 0.5) / window);
                sum += weight * ((at + i) % 2 == 0 ? 1.0 : -1.0) * run.getSample (ch, at + i);
                weights += weight;
            }
            loudest = std::max (loudest, std::abs (sum / weights));
        }
    return 20.0 * std::log10 (loudest / toneAmplitude);
}

// Woken again a little after it has landed from its way out, the de-esser
// adds no ring at Nyquist beyond what its held runs carry there, or 100 dB
// below the tone, whichever is higher.
TEST (SplitWake, DeEsserWakesWithoutARingAtNyquist)
{
    constexpr double kFloorDb = -100.0;
    constexpr int kBlock = 64;
    const float amplitude = dbfs (-18.0f);
    const std::vector<double> changes = offThenOnAfterRest (kDeEsserWay);
    for (const double rate : { 8000.0, 22050.0, 44100.0, 48000.0 })
        for (const double hz : { 100.0, 1000.0 })
        {
            const int wakeAt = (int) (changes.back() * rate);
            const int end = wakeAt + (int) (kAfterWakeSeconds * rate);
            const Buffer input = chain::sine (rate, hz, amplitude, end);
            const auto atNyquistDb = [&] (bool onAtStart, const std::vector<double>& switches)
            { return loudestAtNyquistDb (runSwitching (kDeEsser, rate, kBlock, input, onAtStart, switches), wakeAt, end, rate, amplitude); };

            const double heldDb = std::max ({ kFloorDb, atNyquistDb (false, {}), atNyquistDb (true, {}) });
            EXPECT_LE (atNyquistDb (true, changes), heldDb) << rate << " Hz, " << hz << " Hz sine";
        }
}
} // namespace
