// A parameter moved from one end of its range to the other, or toggled between
// its ends every block, swells the output at a high rate no more than it does
// at 48 kHz: filters gliding between two designs behave the same where a low
// band's poles crowd the unit circle. The swell of a move is its output's peak
// over the largest peak of runs held at 11 points of the range, or none where
// it stays below them; at 96, 192 and 384 kHz it stays within 3 dB of the same
// move's at 48 kHz, on a low voice's 100 Hz and a hiss's 3 kHz together, on
// both pages, at blocks of 64.
//
// With DORVALIN_PRINT_RATIOS set, every move also prints a line
// "rise<TAB>row<TAB>move<TAB>rate<TAB>rise dB<TAB>above 48 kHz dB":
//   export DORVALIN_PRINT_RATIOS=1
//   build/tests/DorvalinTests --gtest_filter='*HighRateMoves*' | grep '^rise' | sort -t$'\t' -k6,6gr
#include "ChainFixture.h"
#include "Transitions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <optional>

namespace
{
using chain::Buffer;

constexpr double kReferenceRate = 48000.0;
constexpr double kHighRates[] = { 96000.0, 192000.0, 384000.0 };
constexpr int kBlock = 64;
constexpr double kRunSeconds = 0.25;
// The move comes once the chain has settled from its start.
constexpr double kMoveSeconds = 0.05;
constexpr int kHeldPoints = 11;
constexpr float kToneAmplitude = 0.25f;
constexpr double kLowToneHz = 100.0;
constexpr double kHighToneHz = 3000.0;
constexpr double kMostExtraRiseDb = 3.0;

const char* const kPageNames[] = { "SIMPLE", "ADVANCED" };

struct Row
{
    juce::String id;
    int page;
};

void PrintTo (const Row& row, std::ostream* os)
{
    *os << row.id << " on " << kPageNames[row.page];
}

std::string rowName (const testing::TestParamInfo<Row>& info)
{
    return transitions::testName (info.param.id.toStdString() + " on " + kPageNames[info.param.page]);
}

// The parameter's value, 0 to 1, before each block: none where it is left alone.
using Moves = std::function<std::optional<float> (int block)>;

struct Move
{
    const char* name;
    float start;
    Moves moves;
};

Buffer tones (double rate, int numSamples)
{
    Buffer mix = chain::sine (rate, kLowToneHz, kToneAmplitude, numSamples);
    const Buffer high = chain::sine (rate, kHighToneHz, kToneAmplitude, numSamples);
    for (int ch = 0; ch < mix.getNumChannels(); ++ch)
        mix.addFrom (ch, 0, high, ch, 0, numSamples);
    return mix;
}

void setNormalised (juce::AudioProcessor& processor, const juce::String& id, float value)
{
    for (auto* parameter : processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter); ranged != nullptr && ranged->paramID == id)
            ranged->setValueNotifyingHost (value);
}

// The output's peak over the run; a sample that is not finite fails the row.
float peakOfRun (const Row& row, double rate, float start, const Moves& moves)
{
    chain::Chain chain (rate, kBlock);
    chain.set ("ui_mode", (float) row.page);
    setNormalised (chain.processor, row.id, start);
    chain.processor.prepareToPlay (rate, kBlock);

    Buffer buffer = tones (rate, (int) (kRunSeconds * rate));
    juce::MidiBuffer midi;
    for (int at = 0, block = 0; at < buffer.getNumSamples(); at += kBlock, ++block)
    {
        if (const auto value = moves (block))
            setNormalised (chain.processor, row.id, *value);
        Buffer view (buffer.getArrayOfWritePointers(), 2, at, std::min (kBlock, buffer.getNumSamples() - at));
        chain.processor.processBlock (view, midi);
    }

    float peak = 0.0f;
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
    {
        const float* samples = buffer.getReadPointer (ch);
        for (int i = 0; i < buffer.getNumSamples(); ++i)
        {
            if (! std::isfinite (samples[i]))
            {
                ADD_FAILURE() << "not finite at sample " << i << " of " << rate << " Hz";
                return HUGE_VALF;
            }
            peak = std::max (peak, std::abs (samples[i]));
        }
    }
    return peak;
}

std::vector<Move> moves (double rate)
{
    const int moveBlock = (int) (kMoveSeconds * rate) / kBlock;
    const auto stepTo = [moveBlock] (float end) -> Moves
    { return [moveBlock, end] (int block) { return block == moveBlock ? std::optional (end) : std::nullopt; }; };
    const Moves toggle = [moveBlock] (int block)
    { return block >= moveBlock ? std::optional ((block - moveBlock) % 2 == 0 ? 1.0f : 0.0f) : std::nullopt; };
    return { { "low to high", 0.0f, stepTo (1.0f) }, { "high to low", 1.0f, stepTo (0.0f) }, { "toggled", 0.0f, toggle } };
}

// Each move's rise in dB at the rate: its peak over the largest held peak, and
// 0 where it stays below (a move that only lowers the level does not swell).
std::vector<double> risesDb (const Row& row, double rate)
{
    const Moves none = [] (int) { return std::nullopt; };
    float held = 0.0f;
    for (int point = 0; point < kHeldPoints; ++point)
        held = std::max (held, peakOfRun (row, rate, (float) point / (float) (kHeldPoints - 1), none));

    std::vector<double> rises;
    for (const auto& move : moves (rate))
        rises.push_back (std::max (0.0, 20.0 * std::log10 (peakOfRun (row, rate, move.start, move.moves) / held)));
    return rises;
}

// Every parameter but the page itself, on each page.
std::vector<Row> rows()
{
    std::vector<Row> all;
    VocalChannelProcessor processor;
    for (auto* parameter : processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter); ranged != nullptr && ranged->paramID != "ui_mode")
            for (const int page : { DorvalinEditor::pageSimple, DorvalinEditor::pageAdvanced })
                all.push_back ({ ranged->paramID, page });
    return all;
}

class HighRateMoves : public testing::TestWithParam<Row>
{
};
} // namespace

TEST_P (HighRateMoves, SwellNoMoreThanAt48kHz)
{
    static const bool printRises = std::getenv ("DORVALIN_PRINT_RATIOS") != nullptr;
    const Row& row = GetParam();
    const auto reference = risesDb (row, kReferenceRate);
    const auto names = moves (kReferenceRate);

    for (const double rate : kHighRates)
    {
        const auto rises = risesDb (row, rate);
        for (size_t m = 0; m < rises.size(); ++m)
        {
            const double extra = rises[m] - reference[m];
            EXPECT_LE (extra, kMostExtraRiseDb) << names[m].name << " at " << rate << " Hz rises " << rises[m]
                                                << " dB, at 48 kHz " << reference[m] << " dB";
            if (printRises)
                std::cout << "rise\t" << row.id << " on " << kPageNames[row.page] << '\t' << names[m].name << '\t' << rate
                          << '\t' << rises[m] << '\t' << extra << std::endl;
        }
    }
}

INSTANTIATE_TEST_SUITE_P (EveryParameter, HighRateMoves, testing::ValuesIn (rows()), rowName);
