#include "StageRun.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using chain::Buffer;
using chain::Chain;

constexpr chain::StageFunction kNoiseReductionStage = &VocalChannelProcessor::processNoiseReduction;
constexpr int kFrame = NoiseReductionState::kFrameSize;
constexpr double kRate = 48000.0;

// ADVANCED mode with a fast noise floor and the band edge at 3 kHz: bins at or
// below 2550 Hz keep their spectrum, bins from 3450 Hz on get the full gain.
void setBandTest (Chain& chain, float reductionDb, float mixPct, float riderPct)
{
    chain.set ("ui_mode", 1.0f);
    chain.set ("nr_track", 50.0f);
    chain.set ("nr_reduct", reductionDb);
    chain.set ("nr_mix", mixPct);
    chain.set ("nr_rider", riderPct);
    chain.set ("nr_bandlo", 3000.0f);
}

// Mean power of the bins between loHz and hiHz over Hann-windowed frames of
// samples [start, end) of one channel.
double bandPower (const Buffer& buffer, int channel, int start, int end, double loHz, double hiHz)
{
    juce::dsp::FFT fft (10);
    std::vector<float> frame ((size_t) 2 * kFrame);
    double sum = 0.0;

    for (int s = start; s + kFrame <= end; s += kFrame / 2)
    {
        std::fill (frame.begin(), frame.end(), 0.0f);
        for (int j = 0; j < kFrame; ++j)
            frame[(size_t) j] = buffer.getSample (channel, s + j) * (float) (0.5 - 0.5 * std::cos (chain::kTwoPi * j / kFrame));
        fft.performFrequencyOnlyForwardTransform (frame.data());

        for (int k = 0; k <= kFrame / 2; ++k)
        {
            const double hz = k * kRate / kFrame;
            if (hz >= loHz && hz <= hiHz)
                sum += (double) frame[(size_t) k] * frame[(size_t) k];
        }
    }
    return sum;
}

// Output over input power in a band, the output taken one frame later.
double bandGainDb (const Buffer& input, const Buffer& output, int start, int end, double loHz, double hiHz)
{
    return 10.0 * std::log10 (bandPower (output, 0, start + kFrame, end + kFrame, loHz, hiHz)
                              / bandPower (input, 0, start, end, loHz, hiHz));
}

// The lag (0..maxLag) at which the output correlates best with the input.
int bestLag (const Buffer& input, const Buffer& output, int start, int end, int maxLag)
{
    int best = 0;
    double bestSum = -1.0e300;
    for (int lag = 0; lag <= maxLag; ++lag)
    {
        double sum = 0.0;
        for (int i = start; i < end; ++i)
            sum += (double) input.getSample (0, i) * output.getSample (0, i + lag);
        if (sum > bestSum)
        {
            bestSum = sum;
            best = lag;
        }
    }
    return best;
}

// Runs the stage in blocks of random sizes between 1 and 700 samples.
Buffer runInRandomBlocks (Chain& chain, const Buffer& input, unsigned seed)
{
    std::mt19937 generator (seed);
    std::uniform_int_distribution<int> blockSize (1, 700);
    Buffer output (input);
    chain.processor.computeEffective();
    for (int start = 0; start < input.getNumSamples();)
    {
        const int n = std::min (blockSize (generator), input.getNumSamples() - start);
        Buffer view (output.getArrayOfWritePointers(), output.getNumChannels(), start, n);
        chain.processor.processNoiseReduction (view, n);
        start += n;
    }
    return output;
}

bool allFinite (const float* values, int n)
{
    return std::all_of (values, values + n, [] (float v) { return std::isfinite (v); });
}
} // namespace

// With every gain at 1, or with no wet share, the stage is a delay of one
// frame, up to rounding; the first frame of output is silence. Channels beyond
// the second pass untouched.
TEST (NoiseReduction, NeutralOrDryIsADelayOfOneFrame)
{
    struct Case
    {
        const char* name;
        float reductionDb;
        float mixPct;
    };
    const Case cases[] = { { "all gains 1", 0.0f, 86.2f }, { "mix 0", 20.0f, 0.0f } };

    for (const auto& c : cases)
    {
        for (const int numChannels : { 1, 2, 3 })
        {
            Chain chain;
            setBandTest (chain, c.reductionDb, c.mixPct, 0.0f);
            chain.processor.prepareToPlay (kRate, 512);

            const Buffer input = chain::noise (0.5f, 12000, 5, numChannels);
            const Buffer output = chain::runStage (chain, kNoiseReductionStage, input);

            for (int ch = 0; ch < std::min (numChannels, 2); ++ch)
            {
                EXPECT_LT (chain::peak (output, ch, 0, kFrame), 1.0e-6f) << c.name;
                float worst = 0.0f;
                for (int i = kFrame; i < input.getNumSamples(); ++i)
                    worst = std::max (worst, std::abs (output.getSample (ch, i) - input.getSample (ch, i - kFrame)));
                EXPECT_LT (worst, 2.0e-6f) << c.name << ", " << numChannels << " channels, channel " << ch;
            }

            if (numChannels == 3)
            {
                for (int i = 0; i < input.getNumSamples(); ++i)
                    ASSERT_EQ (output.getSample (2, i), input.getSample (2, i)) << c.name;
            }
        }
    }
}

// Both channels share one ring position: when a mono stream turns stereo, the
// second channel starts in step, its input delayed by one frame like the first.
TEST (NoiseReduction, SecondChannelJoiningLaterStaysInStep)
{
    Chain chain;
    setBandTest (chain, 0.0f, 100.0f, 0.0f);

    const int monoLength = 3000;
    const Buffer mono = chain::noise (0.5f, monoLength, 13, 1);
    const Buffer stereo = chain::noise (0.5f, 12000, 14);
    const Buffer monoOut = chain::runStage (chain, kNoiseReductionStage, mono);
    const Buffer stereoOut = chain::runStage (chain, kNoiseReductionStage, stereo);

    // What each channel received, counted from the preparation.
    auto input = [&] (int ch, int i)
    {
        if (i >= monoLength)
            return stereo.getSample (ch, i - monoLength);
        return ch == 0 ? mono.getSample (0, i) : 0.0f;
    };
    for (int ch = 0; ch < 2; ++ch)
        for (int i = monoLength; i < monoLength + stereo.getNumSamples(); ++i)
            ASSERT_NEAR (stereoOut.getSample (ch, i - monoLength), input (ch, i - kFrame), 2.0e-6f) << "channel " << ch << " at " << i;
    EXPECT_LT (chain::peak (monoOut, 0, 0, kFrame), 1.0e-6f);
}

// Steady white noise at -40 dBFS RMS: above the band edge it is taken down to
// the floor gain, below it it passes unchanged.
TEST (NoiseReduction, SteadyNoiseIsReducedAboveTheBandEdgeOnly)
{
    Chain chain;
    setBandTest (chain, 20.0f, 100.0f, 0.0f);

    const float amplitude = std::sqrt (3.0f) * 0.01f;
    const Buffer input = chain::noise (amplitude, (int) (2.5 * kRate), 9);
    const Buffer output = chain::runStage (chain, kNoiseReductionStage, input);

    const int start = (int) (2.0 * kRate) - kFrame;
    const int end = input.getNumSamples() - kFrame;
    EXPECT_NEAR (bandGainDb (input, output, start, end, 3450.0, 20000.0), -20.0, 0.5);
    EXPECT_NEAR (bandGainDb (input, output, start, end, 100.0, 2550.0), 0.0, 0.1);
}

// A steady tone counts as a voice: the rider lowers the wet fraction to
// (1 - rider) x mix and the tone keeps more of its level; in silence the rider
// lets go and the full mix returns.
TEST (NoiseReduction, RiderLowersTheReductionWhileAVoiceIsPresent)
{
    struct Case
    {
        float mixPct;
        float riderPct;
    };
    const Case cases[] = { { 100.0f, 0.0f }, { 100.0f, 50.0f }, { 100.0f, 100.0f }, { 50.0f, 50.0f } };

    // Bin 107 at 48 kHz, well inside the band above 3 kHz.
    const double toneHz = 107.0 * kRate / kFrame;
    const Buffer tone = chain::sine (kRate, toneHz, 0.1f, (int) (2.5 * kRate));

    for (const auto& c : cases)
    {
        Chain chain;
        setBandTest (chain, 20.0f, c.mixPct, c.riderPct);

        const Buffer output = chain::runStage (chain, kNoiseReductionStage, tone);
        EXPECT_GT (chain.processor.nr.riderState, 0.999f);

        // The floor gain is 0.1 and every in-band gain sits on it.
        const float wet = (1.0f - c.riderPct * 0.01f) * c.mixPct * 0.01f;
        const float expected = 1.0f - 0.9f * wet;
        const int end = tone.getNumSamples();
        EXPECT_NEAR (chain::rms (output, 0, end - 9600, end) / chain::rms (tone, 0, end - 9600, end), expected, 0.005f)
            << "mix " << c.mixPct << ", rider " << c.riderPct;

        chain::runStage (chain, kNoiseReductionStage, chain::silence ((int) (3.0 * kRate)));
        EXPECT_LT (chain.processor.nr.riderState, 0.01f);
    }
}

// Frames fall on every 256th sample counted from the preparation, so the host's
// block sizes change nothing in the output.
TEST (NoiseReduction, OutputDoesNotDependOnTheBlockSize)
{
    // SIMPLE mode at its defaults: de-reverberation, reduction and rider all act.
    const Buffer input = [] {
        Buffer b = chain::burst (kRate, 700.0, 0.3f, 7000, 5000, 36000);
        const Buffer hiss = chain::noise (0.02f, 36000, 17);
        for (int ch = 0; ch < 2; ++ch)
            b.addFrom (ch, 0, hiss, ch, 0, 36000);
        return b;
    }();

    Chain reference (kRate, 512);
    const Buffer expected = chain::runStage (reference, kNoiseReductionStage, input);
    const float tolerance = 1.0e-6f * chain::peak (expected, 0, 0, 36000);

    auto expectSame = [&] (const Buffer& output, const juce::String& name)
    {
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < input.getNumSamples(); ++i)
                ASSERT_NEAR (output.getSample (ch, i), expected.getSample (ch, i), tolerance) << name << " at " << i;
    };

    for (const int blockSize : { 1, 100, 256 })
    {
        Chain chain (kRate, blockSize);
        expectSame (chain::runStage (chain, kNoiseReductionStage, input), "blocks of " + juce::String (blockSize));
    }

    Chain chain (kRate, 512);
    expectSame (runInRandomBlocks (chain, input, 3), "random blocks");
}

// The stage's own arithmetic stays finite: a full-scale square wave, a level far
// beyond any audio and a long silence leave no infinity or NaN in the trackers.
TEST (NoiseReduction, TrackersStayFiniteForAnyFiniteInput)
{
    Chain chain;
    chain.set ("amount", 100.0f);
    chain.set ("nr_track", 50.0f);

    for (const float amplitude : { 1.0f, 1.0e30f })
    {
        Buffer input = chain::burst (kRate, 100.0, 1.0f, 240, 240, 48000);
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < input.getNumSamples(); ++i)
                input.setSample (ch, i, (i / 240) % 2 == 0 ? amplitude : -amplitude);

        const Buffer loud = chain::runStage (chain, kNoiseReductionStage, input);
        const Buffer quiet = chain::runStage (chain, kNoiseReductionStage, chain::silence ((int) (20.0 * kRate)));
        EXPECT_TRUE (allFinite (loud.getReadPointer (0), loud.getNumSamples())) << amplitude;
        EXPECT_TRUE (allFinite (quiet.getReadPointer (1), quiet.getNumSamples())) << amplitude;

        const auto& nr = chain.processor.nr;
        for (const auto& channel : nr.nrChannels)
        {
            EXPECT_TRUE (allFinite (channel.noiseFloor, NoiseReductionState::kNumBins)) << amplitude;
            EXPECT_TRUE (allFinite (channel.powerSmooth, NoiseReductionState::kNumBins)) << amplitude;
            EXPECT_TRUE (allFinite (channel.gainSmooth, NoiseReductionState::kNumBins)) << amplitude;
        }
        for (const auto& row : nr.deReverb.drHistory)
            EXPECT_TRUE (allFinite (row, NoiseReductionState::kNumBins)) << amplitude;
        EXPECT_TRUE (allFinite (nr.deReverb.drLate, NoiseReductionState::kNumBins)) << amplitude;
        EXPECT_TRUE (allFinite (nr.deReverb.drGain, NoiseReductionState::kNumBins)) << amplitude;
        EXPECT_TRUE (std::isfinite (nr.riderFastEnv) && std::isfinite (nr.riderSlowEnv) && std::isfinite (nr.riderState));
    }
}

// The stage's frame delay is part of the reported latency: white noise through
// the whole chain comes out best aligned with the input at that latency, within
// a few samples: the voice's fractional align trim and the phase of the
// de-esser's band split (an all-pass when its bands are summed) move the peak.
TEST (NoiseReduction, ChainOutputIsAlignedWithTheReportedLatency)
{
    struct Case
    {
        const char* name;
        float uiMode;
        float amount;
    };
    const Case cases[] = { { "ADVANCED defaults", 1.0f, 70.0f }, { "SIMPLE amount 100", 0.0f, 100.0f } };

    for (const auto& c : cases)
    {
        Chain chain;
        chain.set ("ui_mode", c.uiMode);
        chain.set ("amount", c.amount);
        chain.processor.prepareToPlay (kRate, 512);

        const Buffer input = chain::noise (0.25f, 36000, 23);
        const Buffer output = chain.process (input);
        const int latency = chain.latency();
        ASSERT_EQ (latency, 1700);
        EXPECT_NEAR (bestLag (input, output, 12000, 24000, latency + 64), latency, 4) << c.name;
    }
}
