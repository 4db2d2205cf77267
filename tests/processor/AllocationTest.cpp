#include "ChainFixture.h"
#include "bench/Signals.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

namespace
{
// Counts the heap allocations of processBlock over `numBlocks` blocks of the
// prepared size, with `change` applied to the parameters halfway through.
long allocationsWhileProcessing (chain::Chain& chain, int numBlocks, const std::function<void()>& change)
{
    const int n = chain.blockSize();
    const chain::Buffer input = chain::noise (0.5f, n * numBlocks, 31);
    chain::Buffer block (2, n);
    juce::MidiBuffer midi;
    long total = 0;

    for (int b = 0; b < numBlocks; ++b)
    {
        if (b == numBlocks / 2)
            change();

        for (int ch = 0; ch < 2; ++ch)
            block.copyFrom (ch, 0, input, ch, b * n, n);

        allocation_counter::Scope scope;
        chain.processor.processBlock (block, midi);
        total += scope.count();
    }
    return total;
}

// The benchmark's voice with a boomy low burst every second on top, so that
// the anti-boom stage has something to cut.
chain::Buffer voiceWithBoom (double sampleRate, int numSamples)
{
    constexpr double kBoomHz = 70.0;
    constexpr float kBoomAmplitude = 0.3f;
    constexpr int kBoomOnSamples = 7200;
    constexpr int kBoomOffSamples = 40800;

    chain::Buffer voice = bench::speech (sampleRate, numSamples);
    const chain::Buffer boom = chain::burst (sampleRate, kBoomHz, kBoomAmplitude, kBoomOnSamples, kBoomOffSamples, numSamples);
    for (int ch = 0; ch < voice.getNumChannels(); ++ch)
        voice.addFrom (ch, 0, boom, ch, 0, numSamples);
    return voice;
}

// The stages acting on the last block: each one's reduction, cut or gain away
// from neutral.
std::set<std::string> actingStages (const VocalChannelProcessor& p)
{
    const auto& dr = p.nr.deReverb;
    const std::pair<const char*, bool> stages[] = {
        { "noise reduction", *std::min_element (std::begin (p.nr.nrGain), std::end (p.nr.nrGain)) < 1.0f },
        { "de-reverberation", *std::min_element (std::begin (dr.drGain), std::end (dr.drGain)) < 1.0f },
        { "anti-boom", p.antiBoom.antiBoomCutDb > 0.0f },
        { "expander", p.expGainDb.load() < 0.0f },
        { "automatic gain control", p.agc.agcCurrentDb != 0.0 },
        { "voice compressor", p.voiceGrDb != 0.0f },
        { "de-esser", p.deEsser.deEssCutDb > 0.0f },
        { "low-band compressor", p.lowCompGrDb != 0.0f },
        { "opto compressor", p.optoGrDb != 0.0f },
        { "limiter", p.limGrDb != 0.0f },
    };

    std::set<std::string> acting;
    for (const auto& [name, acts] : stages)
        if (acts)
            acting.insert (name);
    return acting;
}
} // namespace

TEST (Allocation, ProcessBlockAllocatesNothingInEitherMode)
{
    struct Case
    {
        const char* name;
        float uiMode;
        std::function<void (chain::Chain&)> change;
    };

    const Case cases[] = {
        // A new amount moves every macro output, the high-pass target included.
        { "SIMPLE", 0.0f, [] (chain::Chain& c) { c.set ("amount", 15.0f); } },
        // cp_eq2Gain 16 sends the high-pass from 55 to 85 Hz.
        { "ADVANCED", 1.0f, [] (chain::Chain& c) { c.set ("cp_eq2Gain", 16.0f); c.set ("limiter", 1.0f); } },
    };

    for (const auto& c : cases)
    {
        for (const int blockSize : { 32, 512 })
        {
            chain::Chain chain (48000.0, blockSize);
            chain.set ("ui_mode", c.uiMode);
            chain.processor.prepareToPlay (48000.0, blockSize);
            chain.process (chain::noise (0.5f, blockSize * 4, 1)); // warm-up

            const float hzBefore = chain.processor.hpfCurrentHz;
            EXPECT_EQ (allocationsWhileProcessing (chain, 200, [&] { c.change (chain); }), 0) << c.name << " " << blockSize;
            EXPECT_NE (chain.processor.hpfCurrentHz, hzBefore) << c.name << ": the high-pass glided";
        }
    }
}

// The expander and the automatic gain control act in both modes at their
// defaults (AUTO, on); halfway, ADVANCED mode switches them to EXP and off.
TEST (Allocation, ExpanderAndAgcAllocateNothingInEitherMode)
{
    for (const float uiMode : { 0.0f, 1.0f })
    {
        chain::Chain chain;
        chain.set ("ui_mode", uiMode);
        chain.processor.prepareToPlay (chain.sampleRate(), chain.blockSize());
        chain.process (chain::noise (0.5f, chain.blockSize() * 4, 1)); // warm-up

        const long allocations = allocationsWhileProcessing (chain, 100, [&] {
            chain.set ("exp_mode", 0.0f);
            chain.set ("agc_on", 0.0f);
        });

        EXPECT_EQ (allocations, 0) << "ui_mode " << uiMode;
        EXPECT_EQ (chain.processor.expander.expLastMode, uiMode == 0.0f ? 1 : 0) << "ui_mode " << uiMode;
        EXPECT_LT (chain.processor.agc.agcCurrentDb, 0.0f) << "ui_mode " << uiMode;
    }
}

// With every stage acting on a voice, neither processBlock nor the bypassed
// path (which runs the chain underneath) allocates, in either mode. Bypass
// comes and goes in runs of blocks; which stages acted is read after the
// processed blocks, as bypass clears the reduction meters.
TEST (Allocation, EveryStageActingAllocatesNothingProcessedOrBypassed)
{
    constexpr int kWarmUpBlocks = 40;
    constexpr int kBlocks = 480;
    constexpr int kBlocksPerBypassRun = 16;

    struct Case
    {
        const char* name;
        std::function<void (chain::Chain&)> settings;
        std::set<std::string> expectedActing;
    };

    const Case cases[] = {
        // Its default amount brings in the de-reverberation and the low-band
        // compressor; its compressors keep a voice below the limiter's ceiling.
        { "SIMPLE", [] (chain::Chain& c) { c.set ("ui_mode", 0.0f); },
          { "noise reduction", "de-reverberation", "anti-boom", "expander", "automatic gain control",
            "voice compressor", "de-esser", "low-band compressor", "opto compressor" } },
        // The limiter on and driven, the low shelf lifted enough for the deepest
        // boom cut, and the input raised so that the automatic gain control
        // lowers it, which brings in the de-esser. ADVANCED mode has no
        // de-reverberation or low-band compressor.
        { "ADVANCED", [] (chain::Chain& c) {
              c.set ("ui_mode", 1.0f);
              c.set ("limiter", 1.0f);
              c.set ("cp_eq3Gain", 16.0f);
              c.set ("in_gain", 12.0f);
              c.set ("out_gain", 12.0f);
          },
          { "noise reduction", "anti-boom", "expander", "automatic gain control", "voice compressor", "de-esser",
            "opto compressor", "limiter" } },
    };

    for (const auto& c : cases)
    {
        chain::Chain chain;
        c.settings (chain);
        chain.processor.prepareToPlay (chain.sampleRate(), chain.blockSize());

        const int n = chain.blockSize();
        const chain::Buffer input = voiceWithBoom (chain.sampleRate(), n * (kWarmUpBlocks + kBlocks));
        chain.process (chain::slice (input, 0, n * kWarmUpBlocks));

        chain::Buffer block (2, n);
        juce::MidiBuffer midi;
        long processedAllocations = 0;
        long bypassedAllocations = 0;
        std::set<std::string> acted;

        for (int b = kWarmUpBlocks; b < kWarmUpBlocks + kBlocks; ++b)
        {
            for (int ch = 0; ch < 2; ++ch)
                block.copyFrom (ch, 0, input, ch, b * n, n);

            if ((b / kBlocksPerBypassRun) % 2 == 1)
            {
                allocation_counter::Scope scope;
                chain.processor.processBlockBypassed (block, midi);
                bypassedAllocations += scope.count();
            }
            else
            {
                allocation_counter::Scope scope;
                chain.processor.processBlock (block, midi);
                processedAllocations += scope.count();
                acted.merge (actingStages (chain.processor));
            }
        }

        EXPECT_EQ (processedAllocations, 0) << c.name;
        EXPECT_EQ (bypassedAllocations, 0) << c.name;
        EXPECT_EQ (acted, c.expectedActing) << c.name;
    }
}
