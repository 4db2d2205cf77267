// A host that moves a knob before every block, as an automation lane or a drag
// does, hears no click: each block's move of the equaliser is either too small
// to click and taken at once, or glides in steps that small. Taken at once it
// costs one design per moved band and block, where a glide designs the band
// anew every few samples.
#include "ChainFixture.h"
#include "EqualiserReference.h"
#include "support/Clicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
using chain::Buffer;

constexpr double kRate = 48000.0;
constexpr int kBlockSizes[] = { 64, 512, 4096 };

// The sweep starts once the chain has run for half a second; the measure runs
// on past its end for the glides and the stages' answers to the new level.
constexpr int kSweepAt = 6 * 4096;
constexpr int kSettleSamples = 4800;

// A move repeated every block makes a buzz at the block rate where a single
// step would make one click, so each stays well within the single step's 3x.
constexpr float kMostSweepStepRatio = 1.5f;

struct Setting
{
    const char* id;
    float value;
};

struct Sweep
{
    const char* name;
    std::vector<Setting> scene;
    const char* id;
    float from, to;
    double seconds;
};

void PrintTo (const Sweep& s, std::ostream* os)
{
    *os << s.name;
}

// The scene, then the knob at `from` and, from kSweepAt on, moving to `to` in a
// straight line before every block (held at `from` or `to` throughout when
// `heldAt` says so).
Buffer run (const Sweep& s, int blockSize, const Buffer& input, const float* heldAt)
{
    chain::Chain chain (kRate, blockSize);
    for (const auto& setting : s.scene)
        chain.set (setting.id, setting.value);
    chain.set (s.id, heldAt != nullptr ? *heldAt : s.from);
    chain.processor.prepareToPlay (kRate, blockSize);

    const double sweepSamples = s.seconds * kRate;
    Buffer output (input);
    juce::MidiBuffer midi;
    for (int start = 0; start < output.getNumSamples(); start += blockSize)
    {
        if (heldAt == nullptr && start >= kSweepAt)
            chain.set (s.id, s.from + (s.to - s.from) * (float) std::min (1.0, (start - kSweepAt + blockSize) / sweepSamples));
        Buffer block (output.getArrayOfWritePointers(), 2, start, std::min (blockSize, output.getNumSamples() - start));
        chain.processor.processBlock (block, midi);
    }
    return output;
}

std::string testName (const testing::TestParamInfo<Sweep>& info)
{
    std::string name;
    for (const char c : std::string (info.param.name))
        name += std::isalnum ((unsigned char) c) ? c : '_';
    return name;
}

const std::vector<Setting> kSimple { { "ui_mode", 0.0f } };
const std::vector<Setting> kAdvanced { { "ui_mode", 1.0f } };

// The SIMPLE amount where the macro moves the bands fastest, at a quick drag
// (the whole travel in two seconds) and at a slow one; the ADVANCED air band,
// broad and loud, whose every move reaches the whole signal, and the broadband
// gain, at a quick drag.
const Sweep kSweeps[] = {
    { "amount 30 to 50 quick", kSimple, "amount", 30.0f, 50.0f, 0.4 },
    { "amount 100 to 80 quick", kSimple, "amount", 100.0f, 80.0f, 0.4 },
    { "amount 80 to 100 slow", kSimple, "amount", 80.0f, 100.0f, 1.6 },
    { "air gain up", kAdvanced, "cp_eq2Gain", 9.0f, 15.0f, 0.25 },
    { "air frequency down an octave", kAdvanced, "cp_eq2Freq", 13726.0f, 6863.0f, 0.2 },
    { "air Q doubled", kAdvanced, "cp_eq2Q", 0.25f, 0.5f, 0.2 },
    { "broadband gain down", kAdvanced, "cp_bbGain", -8.0f, -14.0f, 0.25 },
};

class HostSweepClicks : public testing::TestWithParam<Sweep>
{
};
} // namespace

TEST_P (HostSweepClicks, StayWellWithinTheSteadyStep)
{
    const auto& s = GetParam();
    for (const int blockSize : kBlockSizes)
    {
        const int sweepEnd = kSweepAt + (int) (s.seconds * kRate);
        const int length = sweepEnd + kSettleSamples;
        for (const auto& [signalName, input] : { std::pair { "sine", clicks::lowSine (kRate, length) },
                                                 std::pair { "speech", clicks::speech (kRate, length) } })
        {
            const Buffer heldFrom = run (s, blockSize, input, &s.from);
            const Buffer heldTo = run (s, blockSize, input, &s.to);
            const Buffer swept = run (s, blockSize, input, nullptr);
            const float ratio = clicks::stepRatioAgainst (swept, { &heldFrom, &heldTo }, kSweepAt, length);
            EXPECT_LT (ratio, kMostSweepStepRatio) << s.name << ", " << signalName << ", block " << blockSize;
        }
    }
}

// The quick drag of the SIMPLE amount from 50 to 70 moves every band by less
// than a click-free step per short block (below 50 the proximity lift sets in
// with a square root, steep at first): each block takes the exact designs of
// its settings at once, with no band left gliding. A jump of the amount still
// glides.
TEST (HostAutomation, SmallMovesAreTakenAtOnceAndLargeOnesGlide)
{
    constexpr int kBlock = 64;
    constexpr int kNumBlocks = 300;
    constexpr float kPerBlock = 20.0f / kNumBlocks;
    const Buffer silence = chain::silence (kBlock);

    chain::Chain chain (kRate, kBlock);
    chain.set ("ui_mode", 0.0f);
    chain.set ("amount", 50.0f);
    chain.processor.prepareToPlay (kRate, kBlock);
    chain.process (silence);

    auto& p = chain.processor;
    const auto anyGliding = [&p]
    {
        return std::any_of (p.voice.eqBands.begin(), p.voice.eqBands.end(), [] (const auto& band) { return band.isMoving(); });
    };

    // The equaliser takes each block's settings with the audio that came with
    // them, once it has left the noise reduction's frame and the voice's
    // look-ahead: at the end of a block it stands at the settings of the block
    // whose audio it has just finished.
    const int delay = NoiseReductionState::kFrameSize + p.voice.voiceLookaheadSamples;
    const int blocksToVoice = delay / kBlock + 1;
    std::vector<EffectiveSettings> settings (1, p.eff);
    for (int block = 1; block <= kNumBlocks; ++block)
    {
        chain.set ("amount", 50.0f + (float) block * kPerBlock);
        chain.process (silence);
        settings.push_back (p.eff);
        ASSERT_FALSE (anyGliding()) << "block " << block;
        const auto& heard = settings[(size_t) std::max (0, ((block + 1) * kBlock - 1 - delay) / kBlock)];
        for (int band = 0; band < VocalChannelProcessor::kNumEqBands; ++band)
            ASSERT_TRUE (p.voice.eqBands[(size_t) band].applied() == eq_reference::settingsDesign (heard, band, p.cpBbGainParam->get()))
                << "block " << block << ", band " << band;
    }

    chain.set ("amount", 30.0f);
    for (int block = 0; block <= blocksToVoice; ++block)
        chain.process (silence);
    EXPECT_TRUE (anyGliding());
}

INSTANTIATE_TEST_SUITE_P (QuickAndSlowDrags, HostSweepClicks, testing::ValuesIn (kSweeps), testName);
