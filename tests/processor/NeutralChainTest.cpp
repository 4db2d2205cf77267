#include "StageRun.h"

#include <gtest/gtest.h>

// With every stage neutral the whole chain must be nothing but the input
// high-pass and the reported latency: any stage that colours, moves in time or
// leaves a level offset while it should be transparent shows up here.
class NeutralChain : public ::testing::TestWithParam<double>
{
};

TEST_P (NeutralChain, IsTheHighPassedInputDelayedByTheLatency)
{
    const double rate = GetParam();
    const int numSamples = (int) rate;

    chain::Chain chain (rate, 512);
    chain.setNeutralAdvanced();
    // Prepared again in ADVANCED mode, so the gain control's makeup starts
    // where ADVANCED mode holds it instead of gliding down from SIMPLE's.
    chain.processor.prepareToPlay (rate, 512);
    const chain::Buffer input = chain::noise (0.25f, numSamples, 17);
    const chain::Buffer output = chain.processAligned (input);

    // The reference is the processor's own 55 Hz high-pass, run alone.
    chain::Chain reference (rate, 512);
    reference.setNeutralAdvanced();
    reference.processor.prepareToPlay (rate, 512);
    const chain::Buffer expected = chain::runStage (reference, &VocalChannelProcessor::glideHighPass, input);

    for (int ch = 0; ch < 2; ++ch)
    {
        float worst = 0.0f;
        for (int i = 0; i < numSamples; ++i)
            worst = std::max (worst, std::abs (output.getSample (ch, i) - expected.getSample (ch, i)));
        // The transform round trip and the gain stages' float products leave
        // rounding noise around -120 dB below full scale, nothing more.
        EXPECT_LT (worst, 2.0e-6f) << "channel " << ch;
    }

    EXPECT_EQ (chain.processor.totalGrDb.load(), 0.0f);
    EXPECT_EQ (chain.processor.expGainDb.load(), 0.0f);
}

// At 44.1 kHz the voice look-ahead is a fractional delay, so the chain is not a
// whole-sample delay there.
INSTANTIATE_TEST_SUITE_P (Rates, NeutralChain, ::testing::Values (48000.0, 96000.0));
