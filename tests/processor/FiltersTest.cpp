#include "EqualiserReference.h"
#include "processor/VocalChannel.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <complex>
#include <cstring>
#include <limits>

namespace
{
using Complex = std::complex<double>;

Complex response (const IirFilter& f, double hz, double fs)
{
    const auto* raw = f.coefficients->getRawCoefficients();
    const double c[] = { raw[0], raw[1], raw[2], raw[3], raw[4] };
    const auto z1 = std::polar (1.0, -2.0 * juce::MathConstants<double>::pi * hz / fs);
    return (c[0] + c[1] * z1 + c[2] * z1 * z1) / (1.0 + c[3] * z1 + c[4] * z1 * z1);
}

double magnitudeDb (Complex h) { return 20.0 * std::log10 (std::abs (h)); }

// Feeds white noise through a biquad designed by rbjBiquad and reports the
// largest output magnitude: an unstable design runs away.
float noisePeakThrough (int type, double hz, double q, double gainDb, double fs)
{
    double b0, b1, b2, a1, a2;
    VocalChannelProcessor::rbjBiquad (type, hz, q, gainDb, fs, b0, b1, b2, a1, a2);
    IirFilter f (new IirCoefficients ((float) b0, (float) b1, (float) b2, 1.0f, (float) a1, (float) a2));
    juce::Random random (7);
    float peak = 0.0f;

    for (int i = 0; i < 20000; ++i)
        peak = std::fmax (peak, std::abs (f.processSample (random.nextFloat() * 2.0f - 1.0f)));

    return peak;
}
} // namespace

TEST (Filters, CookbookWithZeroGainIsIdentity)
{
    for (int type : { 0, 1, 2, 7 })
    {
        double b0, b1, b2, a1, a2;
        VocalChannelProcessor::rbjBiquad (type, 1000.0, 0.7, 0.0, 48000.0, b0, b1, b2, a1, a2);
        EXPECT_NEAR (b0, 1.0, 1e-12) << type;
        EXPECT_NEAR (b1, a1, 1e-12) << type;
        EXPECT_NEAR (b2, a2, 1e-12) << type;
    }
}

TEST (Filters, CookbookPeakAndShelvesReachTheirGain)
{
    const double fs = 48000.0;
    struct Case { int type; double designHz; double probeHz; double expectedDb; };
    const Case cases[] = {
        { 0, 1000.0, 1000.0, 6.0 },  // peak at its centre
        { 1, 300.0, 20.0, 6.0 },     // low shelf well below its corner
        { 2, 3000.0, 20000.0, 6.0 }, // high shelf well above its corner
    };

    for (const auto& c : cases)
    {
        double b0, b1, b2, a1, a2;
        VocalChannelProcessor::rbjBiquad (c.type, c.designHz, 0.7071, 6.0, fs, b0, b1, b2, a1, a2);
        IirFilter f (new IirCoefficients ((float) b0, (float) b1, (float) b2, 1.0f, (float) a1, (float) a2));
        EXPECT_NEAR (magnitudeDb (response (f, c.probeHz, fs)), c.expectedDb, 0.1) << c.type;
    }
}

TEST (Filters, DesignsAtOrAboveNyquistStayStable)
{
    // The default second band (13.7 kHz) at 22.05 kHz, and a 20 kHz band at 32 kHz.
    EXPECT_LT (noisePeakThrough (0, 13726.1650391, 0.2467769, 9.0, 22050.0), 100.0f);
    EXPECT_LT (noisePeakThrough (0, 20000.0, 7.0, 12.0, 32000.0), 100.0f);
    EXPECT_LT (noisePeakThrough (2, 20000.0, 0.7, 12.0, 22050.0), 100.0f);

    // At 44.1 kHz and above the clamp changes nothing.
    double b0, b1, b2, a1, a2, c0, c1, c2, d1, d2;
    VocalChannelProcessor::rbjBiquad (0, 20000.0, 1.0, 6.0, 44100.0, b0, b1, b2, a1, a2);
    const auto w0 = 20000.0 * 6.283185307179586 / 44100.0;
    const auto alpha = std::sin (w0) / 2.0, A = std::pow (10.0, 6.0 / 40.0);
    c0 = (1 + alpha * A) / (1 + alpha / A);
    c1 = -2 * std::cos (w0) / (1 + alpha / A);
    c2 = (1 - alpha * A) / (1 + alpha / A);
    d1 = c1;
    d2 = (1 - alpha / A) / (1 + alpha / A);
    EXPECT_EQ (b0, c0);
    EXPECT_EQ (b1, c1);
    EXPECT_EQ (b2, c2);
    EXPECT_EQ (a1, d1);
    EXPECT_EQ (a2, d2);
}

TEST (Filters, CompressorCurve)
{
    struct Case { double level, threshold, ratio, knee, expected; };
    const Case cases[] = {
        { -10, -20, 1, 0, 0 },       { -10, -20, 0.5, 6, 0 },     // ratio 1 or below: no gain change
        { -20, -20, 4, 0, 0 },       { -30, -20, 4, 0, 0 },       // hard knee: nothing at or below threshold
        { -10, -20, 4, 0, -7.5 },                                 // s·d above it
        { -20, -20, 4, 6, -0.5625 },                              // inside the knee
        { -23, -20, 4, 6, 0 },       { -17, -20, 4, 6, -2.25 },   // the knee's edges meet both sides
        { -10, -20, 4, 6, -7.5 },
    };

    for (const auto& c : cases)
        EXPECT_NEAR (VocalChannelProcessor::compStaticGainDb (c.level, c.threshold, c.ratio, c.knee), c.expected, 1e-12)
            << c.level << " " << c.ratio << " " << c.knee;
}

TEST (Filters, ExpanderCurve)
{
    struct Case { double level, threshold, ratio, knee, range, expected; };
    const Case cases[] = {
        { -60, -30, 1, 0, 40, 0 },      { -60, -30, 0.5, 6, 40, 0 },   // ratio 1 or below
        { -60, -30, 3, 0, 0, 0 },       { -40, -30, 3, 10, 0, 0 },     // no range, no gain change
        { -40, -30, 3, 0, 40, -20 },    { -60, -30, 3, 0, 40, -40 },   // hard knee, then floored by the range
        { -20, -30, 3, 0, 40, 0 },
        { -30, -30, 3, 10, 40, -2.5 },                                  // inside the knee
        { -25, -30, 3, 10, 40, 0 },     { -35, -30, 3, 10, 40, -10 },  // the knee's edges
    };

    for (const auto& c : cases)
        EXPECT_NEAR (VocalChannelProcessor::expanderGainDb (c.level, c.threshold, c.ratio, c.knee, c.range), c.expected, 1e-12)
            << c.level << " " << c.ratio << " " << c.knee << " " << c.range;
}

TEST (Filters, InputHighPassIsFourthOrderButterworth)
{
    VocalChannelProcessor p;
    p.prepareToPlay (48000.0, 512);
    p.buildHpf (55.0f);
    EXPECT_EQ (p.hpfCurrentHz, 55.0f);

    const auto at = [&] (double hz) { return magnitudeDb (response (p.hpf[0][0], hz, 48000.0) * response (p.hpf[0][1], hz, 48000.0)); };
    EXPECT_NEAR (at (55.0), -3.01, 0.01);
    EXPECT_NEAR (at (27.5), -24.1, 0.2); // 24 dB per octave
    EXPECT_NEAR (at (1000.0), 0.0, 0.001);
    EXPECT_NE (p.hpf[0][0].coefficients, p.hpf[1][0].coefficients);
}

// The high-pass is redesigned from the audio thread while it glides.
TEST (Filters, HighPassRebuildKeepsStateAndDoesNotAllocate)
{
    VocalChannelProcessor p, reference;

    for (auto* proc : { &p, &reference })
    {
        proc->prepareToPlay (48000.0, 512);
        for (int i = 0; i < 64; ++i)
            proc->hpf[0][0].processSample (i % 2 == 0 ? 1.0f : -0.5f);
    }

    const auto* objectBefore = p.hpf[0][0].coefficients.get();
    long allocations;
    {
        allocation_counter::Scope scope;
        p.buildHpf (70.0f);
        allocations = scope.count();
    }
    EXPECT_EQ (allocations, 0);
    EXPECT_EQ (p.hpf[0][0].coefficients.get(), objectBefore);

    // Same coefficients as a fresh design, and the same state as before the rebuild.
    reference.hpf[0][0].coefficients = IirCoefficients::makeHighPass (48000.0, 70.0f, 0.5411961f);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ (p.hpf[0][0].coefficients->coefficients[i], reference.hpf[0][0].coefficients->coefficients[i]);
    EXPECT_EQ (p.hpf[0][0].processSample (0.25f), reference.hpf[0][0].processSample (0.25f));
}

TEST (Filters, BandSplitsShareCoefficientsAndSumFlat)
{
    for (double fs : { 22050.0, 44100.0, 48000.0, 96000.0 })
    {
        VocalChannelProcessor p;
        p.prepareToPlay (fs, 256);

        for (const auto* split : { &p.antiBoomSplit, &p.deEssSplit, &p.lowCompSplit })
        {
            for (int ch = 0; ch < 2; ++ch)
            {
                for (int s = 0; s < 2; ++s)
                {
                    EXPECT_EQ (split->lp[ch][s].coefficients, split->lp[0][0].coefficients);
                    EXPECT_EQ (split->hp[ch][s].coefficients, split->hp[0][0].coefficients);
                }
            }

            // Linkwitz-Riley: low and high band add up to an all-pass (within 0.1 dB of
            // single-precision coefficients).
            for (double hz : { 20.0, 80.0, 130.0, 1000.0, 5500.0, 9000.0 })
            {
                const auto low = response (split->lp[0][0], hz, fs) * response (split->lp[0][1], hz, fs);
                const auto high = response (split->hp[0][0], hz, fs) * response (split->hp[0][1], hz, fs);
                EXPECT_NEAR (std::abs (low + high), 1.0, 0.01) << fs << " Hz rate, " << hz << " Hz";
            }
        }

        EXPECT_NEAR (magnitudeDb (response (p.antiBoomDetectLp, 100.0, fs)), -3.01, 0.01);
    }
}

//==============================================================================
// The fast forms stay within a millionth of the exact functions over the range
// the stages feed them, and keep the exact values that paths rely on.
TEST (Filters, FastFormsStayWithinAMillionthOfTheExactOnes)
{
    constexpr double tolerance = 1.0e-6;
    const auto relative = [] (double value, double exact) { return exact == 0.0 ? std::abs (value) : std::abs (value / exact - 1.0); };

    for (float db = -99.99f; db < 60.0f; db += 0.0137f)
        ASSERT_LE (relative (fastDbToGain (db), dbToGain (db)), tolerance) << db;
    for (const float silent : { -100.0f, -100.01f, -1.0e30f, -std::numeric_limits<float>::infinity(), std::nanf ("") })
        EXPECT_EQ (fastDbToGain (silent), 0.0f) << silent;
    EXPECT_EQ (fastDbToGain (0.0f), 1.0f);

    for (double x = 1.0e-13; x < 1.0e4; x *= 1.0007)
        ASSERT_LE (relative (fastmath::log10 (x), std::log10 (x)), tolerance) << x;
    EXPECT_EQ (fastmath::log10 (1.0), 0.0);
    EXPECT_LT (fastmath::log10 (0.0), -300.0);

    for (float x = -30.0f; x < 30.0f; x += 0.0013f)
        for (const float scaled : { x, x * 1.0e-4f, x * 1.0e-9f, x * 1.0e-30f })
            ASSERT_LE (relative (fastmath::tanh ((double) scaled), std::tanh ((double) scaled)), tolerance) << scaled;
    EXPECT_EQ (fastmath::tanh (0.0), 0.0);
    EXPECT_TRUE (std::isnan (fastmath::tanh (std::nan (""))));
}

// The fast square root stays within one float step of std::sqrt over the normal
// floats it takes (a spread across all of them here), and keeps the exact values
// paths rely on. The float select is the ternary's choice, NaN and signed zero
// included.
TEST (Filters, FastSquareRootIsWithinOneFloatStep)
{
    for (std::uint32_t bits = 0x00800000u; bits < 0x7E967699u; bits += 101) // FLT_MIN .. 1e38
    {
        float x;
        std::memcpy (&x, &bits, sizeof (x));
        const float exact = std::sqrt (x);
        ASSERT_LE (std::abs (fastSqrt (x) - exact), std::nextafter (exact, 2.0f * exact) - exact) << x;
    }
    EXPECT_EQ (fastSqrt (1.0f), 1.0f);
    EXPECT_EQ (fastSqrt (0.0f), 0.0f);
    EXPECT_EQ (fastSqrt (0.25f), 0.5f);
    EXPECT_TRUE (std::isnan (fastSqrt (std::nanf (""))));

    const float nan = std::nanf ("");
    EXPECT_TRUE (std::isnan (fastmath::select (true, nan, 1.0f)));
    EXPECT_EQ (fastmath::select (false, nan, 1.0f), 1.0f);
    EXPECT_TRUE (std::signbit (fastmath::select (true, -0.0f, 0.0f)));
    EXPECT_FALSE (std::signbit (fastmath::select (false, -0.0f, 0.0f)));
}

// The in-place forms, two values at a time, give what the single-value forms give,
// also for the odd value at the end.
TEST (Filters, InPlaceFormsMatchTheSingleValueForms)
{
    std::vector<float> decibels, shaped;
    for (int i = 0; i < 101; ++i)
    {
        decibels.push_back (-110.0f + 1.7f * (float) i);
        shaped.push_back (-6.0f + 0.12f * (float) i);
    }

    auto gains = decibels;
    auto tanhs = shaped;
    dbToGainInPlace (gains.data(), (int) gains.size());
    tanhInPlace (tanhs.data(), (int) tanhs.size());

    for (size_t i = 0; i < decibels.size(); ++i)
    {
        ASSERT_EQ (gains[i], fastDbToGain (decibels[i])) << i;
        ASSERT_EQ (tanhs[i], (float) fastmath::tanh ((double) shaped[i])) << i;
    }

    // The compressor curve two levels at a time: the same as one at a time.
    for (const double knee : { 0.0, 6.0 })
    {
        const CompressorCurve curve (-20.0, 4.0, knee);
        for (double level = -40.0; level < 0.0; level += 0.37)
        {
            const auto pair = curve.gainDb (fastmath::Double2 { level, level + 0.1 });
            ASSERT_EQ (pair[0], curve.gainDb (level)) << level;
            ASSERT_EQ (pair[1], curve.gainDb (level + 0.1)) << level;
            ASSERT_EQ (pair[0], VocalChannelProcessor::compStaticGainDb (level, -20.0, 4.0, knee)) << level;
        }
    }
}

// The stereo cascade gives what the framework's filters give, bit for bit: run
// over each block with process (state flushed) or sample by sample, for every
// number of sections a pass may end with, stereo and mono, over blocks that
// carry the state on, blocks shorter than a pass's lag of seven samples and a
// tail that decays into the flush.
TEST (Filters, StereoCascadeMatchesTheFiltersBitForBit)
{
    const double fs = 48000.0;
    for (const bool flush : { true, false })
    {
        for (const int numSections : { 1, 2, 3, 4, 5, 7, 9 })
        {
            for (const int numChannels : { 1, 2 })
            {
                std::vector<StereoBiquad> sections ((size_t) numSections);
                std::vector<StereoBiquad*> pointers;
                std::vector<std::array<IirFilter, 2>> reference ((size_t) numSections);

                for (int s = 0; s < numSections; ++s)
                {
                    double b0, b1, b2, a1, a2;
                    VocalChannelProcessor::rbjBiquad (s % 3, 150.0 * (s + 1), 0.8 + 0.3 * s, s % 2 == 0 ? 6.0 : -4.0, fs,
                                                      b0, b1, b2, a1, a2);
                    IirCoefficients::Ptr design = new IirCoefficients ((float) b0, (float) b1, (float) b2, 1.0f, (float) a1, (float) a2);
                    for (auto& filter : reference[(size_t) s])
                        filter.coefficients = design;
                    sections[(size_t) s].copyCoefficients (reference[(size_t) s][0]);
                    pointers.push_back (&sections[(size_t) s]);
                }

                // Noise, then silence long enough for the states to fall below the flush.
                juce::Random random (numSections);
                for (int block = 0; block < 40; ++block)
                {
                    const int blockSize = std::array<int, 4> { 256, 5, 64, 1 }[(size_t) block % 4];
                    juce::AudioBuffer<float> actual (2, blockSize);
                    for (int ch = 0; ch < 2; ++ch)
                        for (int i = 0; i < blockSize; ++i)
                            actual.setSample (ch, i, block < 8 ? random.nextFloat() - 0.5f : 0.0f);
                    juce::AudioBuffer<float> expected (actual);

                    processStereoCascade (pointers.data(), numSections, actual.getWritePointer (0),
                                          numChannels == 2 ? actual.getWritePointer (1) : nullptr, blockSize, flush);

                    for (int ch = 0; ch < numChannels; ++ch)
                    {
                        for (auto& section : reference)
                        {
                            float* samples = expected.getWritePointer (ch);
                            if (flush)
                            {
                                juce::dsp::AudioBlock<float> view (&samples, 1, (size_t) blockSize);
                                section[(size_t) ch].process (juce::dsp::ProcessContextReplacing<float> (view));
                            }
                            else
                            {
                                for (int i = 0; i < blockSize; ++i)
                                    samples[i] = section[(size_t) ch].processSample (samples[i]);
                            }
                        }

                        for (int i = 0; i < blockSize; ++i)
                            ASSERT_EQ (actual.getSample (ch, i), expected.getSample (ch, i))
                                << numSections << " sections, " << numChannels << " channels, block " << block << ", sample " << i;
                    }

                    if (numChannels == 1)
                    {
                        for (int i = 0; i < blockSize; ++i)
                            ASSERT_EQ (actual.getSample (1, i), expected.getSample (1, i)) << "the second channel is left alone";
                    }
                }
            }
        }
    }
}

// While sections glide, the cascade gives what the framework's filters give
// with their coefficients stepped in place, an equal share of the way to the
// target before every sample, bit for bit: for every number of sections a
// pass may end with, stereo and mono, over blocks shorter than a pass's lag. A
// section whose target is what it holds runs exactly as at rest, and after
// each pass every section holds its target exactly.
TEST (Filters, GlidingCascadeStepsEachCoefficientBeforeEverySample)
{
    constexpr double kRate = 48000.0;
    using Design = std::array<float, 5>;

    // Section s's design, two octaves up and with its gain turned over when moved.
    const auto designOf = [] (int s, bool moved)
    {
        double b0, b1, b2, a1, a2;
        VocalChannelProcessor::rbjBiquad (s % 3, 150.0 * (s + 1) * (moved ? 4.0 : 1.0), 0.8 + 0.3 * s,
                                          (s % 2 == 0 ? 6.0 : -4.0) * (moved ? -1.0 : 1.0), kRate, b0, b1, b2, a1, a2);
        return Design { (float) b0, (float) b1, (float) b2, (float) a1, (float) a2 };
    };

    for (const int numSections : { 1, 2, 3, 4, 5, 7, 9 })
    {
        for (const int numChannels : { 1, 2 })
        {
            std::vector<StereoBiquad> sections ((size_t) numSections);
            std::vector<Design> targets ((size_t) numSections);
            std::vector<StereoBiquad*> pointers;
            std::vector<const float*> targetPointers;
            std::vector<std::array<IirFilter, 2>> reference ((size_t) numSections);

            for (int s = 0; s < numSections; ++s)
            {
                const auto design = designOf (s, false);
                for (auto& filter : reference[(size_t) s])
                    filter.coefficients = new IirCoefficients (design[0], design[1], design[2], 1.0f, design[3], design[4]);
                sections[(size_t) s].coefficients = design;
                pointers.push_back (&sections[(size_t) s]);
                targetPointers.push_back (targets[(size_t) s].data());
            }

            juce::Random random (numSections);
            for (int block = 0; block < 12; ++block)
            {
                const int blockSize = std::array<int, 4> { 256, 5, 64, 1 }[(size_t) block % 4];
                // The even sections move every block, the odd ones every other block.
                for (int s = 0; s < numSections; ++s)
                    targets[(size_t) s] = designOf (s, ((block >> (s % 2)) & 1) == 1);

                juce::AudioBuffer<float> actual (2, blockSize);
                for (int ch = 0; ch < 2; ++ch)
                    for (int i = 0; i < blockSize; ++i)
                        actual.setSample (ch, i, random.nextFloat() - 0.5f);
                juce::AudioBuffer<float> expected (actual);

                processStereoCascadeGliding (pointers.data(), targetPointers.data(), numSections, actual.getWritePointer (0),
                                             numChannels == 2 ? actual.getWritePointer (1) : nullptr, blockSize, true);

                for (int ch = 0; ch < numChannels; ++ch)
                {
                    float* samples = expected.getWritePointer (ch);
                    for (int s = 0; s < numSections; ++s)
                        eq_reference::glideThrough (reference[(size_t) s][(size_t) ch], targets[(size_t) s].data(), samples, blockSize);

                    for (int i = 0; i < blockSize; ++i)
                        ASSERT_EQ (actual.getSample (ch, i), expected.getSample (ch, i))
                            << numSections << " sections, " << numChannels << " channels, block " << block << ", sample " << i;
                }

                for (int s = 0; s < numSections; ++s)
                    ASSERT_EQ (sections[(size_t) s].coefficients, targets[(size_t) s]) << numSections << " sections, section " << s;
            }
        }
    }
}

// A low band gliding at a high rate follows its straight line as at 48 kHz. At
// 384 kHz its poles sit within a thousandth of the unit circle and its
// denominator moves by less than a float step per sample: summed in float, the
// coefficients strayed off the line and put the poles outside the circle: on
// 100 Hz and 3 kHz tones these glides peaked 13 to 25 dB above the same glides
// run in double. Each glide, in stretches of the voice's design spacing
// between the designs the band passes, keeps its peak within 0.5 dB of the
// glide run in double, at 48 kHz, at an odd high rate and at 384 kHz.
TEST (Filters, GlidingLowBandStaysOnItsLineAtEveryRate)
{
    using Design = std::array<float, 5>;
    constexpr double kHeldSeconds = 0.05;
    constexpr double kMostPeakDb = 0.5;

    struct Case
    {
        const char* name;
        EqBandDesign from, to;
    };
    const Case cases[] = {
        { "frequency 20 Hz to 20 kHz", { 20.0f, 4.25f, 6.0f, 1.0 }, { 20000.0f, 4.25f, 6.0f, 1.0 } },
        { "frequency 20 kHz to 20 Hz", { 20000.0f, 4.25f, 6.0f, 1.0 }, { 20.0f, 4.25f, 6.0f, 1.0 } },
        { "Q 0.1 to 10 at 100 Hz", { 100.0f, 0.1f, 6.0f, 1.0 }, { 100.0f, 10.0f, 6.0f, 1.0 } },
    };

    for (const double rate : { 48000.0, 166600.0, 384000.0 })
    {
        const auto designOf = [rate] (const EqBandDesign& d)
        {
            double b0, b1, b2, a1, a2;
            VocalChannelProcessor::rbjBiquad (0, d.frequencyHz, d.q, d.gainDb, rate, b0, b1, b2, a1, a2);
            return Design { (float) b0, (float) b1, (float) b2, (float) a1, (float) a2 };
        };
        const int held = (int) (kHeldSeconds * rate);
        const int glide = glideLength (rate);
        const int numSamples = 2 * held + glide;
        const auto tones = [rate] (int i)
        { return 0.25f * (float) (std::sin (chain::kTwoPi * 100.0 * i / rate) + std::sin (chain::kTwoPi * 3000.0 * i / rate)); };

        for (const auto& c : cases)
        {
            const int stretch = designStride (glide, clickFreeSteps (c.from, c.to));
            StereoBiquad section;
            section.coefficients = designOf (c.from);
            StereoBiquad* sections[] = { &section };
            std::array<double, 5> line {};
            std::copy (section.coefficients.begin(), section.coefficients.end(), line.begin());
            double s1 = 0.0, s2 = 0.0;
            float peak = 0.0f;
            double referencePeak = 0.0;

            std::vector<float> samples ((size_t) stretch);
            for (int start = 0; start < numSamples; start += stretch)
            {
                const int n = std::min (stretch, numSamples - start);
                const double t = juce::jlimit (0.0, 1.0, (double) (start + n - held) / glide);
                const Design target = designOf (interpolate (c.from, c.to, t));
                const float* targets[] = { target.data() };

                std::array<double, 5> steps;
                for (size_t k = 0; k < steps.size(); ++k)
                    steps[k] = ((double) target[k] - line[k]) / n;

                for (int i = 0; i < n; ++i)
                {
                    samples[(size_t) i] = tones (start + i);
                    for (size_t k = 0; k < steps.size(); ++k)
                        line[k] += steps[k];
                    const double x = samples[(size_t) i];
                    const double y = x * line[0] + s1;
                    s1 = x * line[1] - y * line[3] + s2;
                    s2 = x * line[2] - y * line[4];
                    referencePeak = std::max (referencePeak, std::abs (y));
                }
                std::copy (target.begin(), target.end(), line.begin());

                processStereoCascadeGliding (sections, targets, 1, samples.data(), nullptr, n, true);
                for (int i = 0; i < n; ++i)
                {
                    ASSERT_TRUE (std::isfinite (samples[(size_t) i])) << c.name << " at " << rate << " Hz";
                    peak = std::max (peak, std::abs (samples[(size_t) i]));
                }
            }

            EXPECT_NEAR (20.0 * std::log10 (peak / referencePeak), 0.0, kMostPeakDb) << c.name << " at " << rate << " Hz";
        }
    }
}

// The band split gives what the framework's filters give, bit for bit: both
// bands of each channel as its two sections run sample by sample, over blocks
// that carry the state on, stereo and mono (a mono block leaves the second
// channel's state alone), and after a reset from scratch.
TEST (Filters, BandSplitMatchesTheFiltersBitForBit)
{
    for (const float crossoverHz : { 80.0f, 5500.0f })
    {
        BandSplit split;
        split.build (48000.0, crossoverHz, crossoverHz);
        split.reset();

        // The framework's filters of a second split, run sample by sample.
        BandSplit reference;
        reference.build (48000.0, crossoverHz, crossoverHz);
        const auto resetReference = [&reference]
        {
            for (auto* filters : { &reference.lp, &reference.hp })
                for (auto& channel : *filters)
                    for (auto& section : channel)
                        section.reset();
        };
        const auto bandsOf = [&reference] (int ch, float x)
        {
            return std::pair { reference.lp[ch][1].processSample (reference.lp[ch][0].processSample (x)),
                               reference.hp[ch][1].processSample (reference.hp[ch][0].processSample (x)) };
        };

        juce::Random random (11);
        for (int block = 0; block < 12; ++block)
        {
            if (block == 9)
            {
                split.reset();
                resetReference();
            }

            const int blockSize = std::array<int, 4> { 64, 1, 37, 5 }[(size_t) block % 4];
            const int numChannels = block % 3 == 2 ? 1 : 2;
            float input[2][64], low[2][64], high[2][64];
            for (auto& channel : input)
                for (auto& x : channel)
                    x = random.nextFloat() - 0.5f;

            float* const lows[2] = { low[0], low[1] };
            float* const highs[2] = { high[0], high[1] };
            split.splitMovingCrossover (input[0], numChannels == 2 ? input[1] : nullptr, lows, highs, blockSize, 0.0f);

            for (int ch = 0; ch < numChannels; ++ch)
            {
                for (int i = 0; i < blockSize; ++i)
                {
                    const auto [expectedLow, expectedHigh] = bandsOf (ch, input[ch][i]);
                    ASSERT_EQ (low[ch][i], expectedLow) << crossoverHz << " Hz, block " << block << ", sample " << i;
                    ASSERT_EQ (high[ch][i], expectedHigh) << crossoverHz << " Hz, block " << block << ", sample " << i;
                }
            }
        }
    }
}

// A crossover moved away from its place and back lands exactly on the design it
// was built with: from then on the split runs bit for bit as one that never
// moved, from the same state.
TEST (Filters, BandSplitCrossoverMovedAwayComesBackBitForBit)
{
    for (const auto& [crossoverHz, farHz] : { std::pair { 80.0f, 4.0f }, std::pair { 5500.0f, 24000.0f } })
    {
        BandSplit moved;
        moved.build (48000.0, crossoverHz, farHz);
        moved.reset();
        BandSplit still;
        still.build (48000.0, crossoverHz, farHz);

        juce::Random random (5);
        float input[2][64], low[2][64], high[2][64];
        float* const lows[2] = { low[0], low[1] };
        float* const highs[2] = { high[0], high[1] };
        const auto nextBlock = [&]
        {
            for (auto& channel : input)
                for (auto& x : channel)
                    x = random.nextFloat() - 0.5f;
        };

        for (const float away : { 0.3f, 1.0f, 1.0f, 0.5f, 0.0f })
        {
            nextBlock();
            moved.splitMovingCrossover (input[0], input[1], lows, highs, 64, away);
        }

        // The state the moves left, in a split whose crossover never left its place.
        for (int section = 0; section < 2; ++section)
        {
            for (auto [from, to] : { std::pair { &moved.lowSections[section], &still.lowSections[section] },
                                     std::pair { &moved.highSections[section], &still.highSections[section] } })
            {
                std::copy_n (from->state1, 2, to->state1);
                std::copy_n (from->state2, 2, to->state2);
            }
        }

        nextBlock();
        float stillLow[2][64], stillHigh[2][64];
        float* const stillLows[2] = { stillLow[0], stillLow[1] };
        float* const stillHighs[2] = { stillHigh[0], stillHigh[1] };
        moved.splitMovingCrossover (input[0], input[1], lows, highs, 64, 0.0f);
        still.splitMovingCrossover (input[0], input[1], stillLows, stillHighs, 64, 0.0f);
        for (int ch = 0; ch < 2; ++ch)
        {
            EXPECT_EQ (0, std::memcmp (low[ch], stillLow[ch], sizeof (low[ch]))) << crossoverHz << " Hz";
            EXPECT_EQ (0, std::memcmp (high[ch], stillHigh[ch], sizeof (high[ch]))) << crossoverHz << " Hz";
        }
    }
}

// The voice's delay gives what the framework's Lagrange delay line gives, bit for
// bit, for whole and fractional delays, delays changed between blocks and delays
// clamped at either end.
TEST (Filters, LagrangeDelayMatchesTheFrameworkDelayLine)
{
    constexpr int maximumDelay = 300;
    juce::dsp::DelayLine<float, juce::dsp::DelayLineInterpolationTypes::Lagrange3rd> reference;
    reference.prepare ({ 48000.0, 64, 1 });
    reference.setMaximumDelayInSamples (maximumDelay);
    reference.reset();

    LagrangeDelay delay;
    delay.prepare (maximumDelay);
    EXPECT_EQ (delay.getMaximumDelayInSamples(), reference.getMaximumDelayInSamples());

    juce::Random random (3);
    for (const float samples : { 0.0f, 0.46f, 1.0f, 1.5f, 483.46f, 299.25f, 300.0f, 250.0f, 2.75f })
    {
        const float clamped = juce::jlimit (0.0f, (float) maximumDelay, samples);
        delay.setDelay (samples);
        reference.setDelay (clamped);

        for (int i = 0; i < 700; ++i)
        {
            const float input = random.nextFloat() - 0.5f;
            reference.pushSample (0, input);
            ASSERT_EQ (delay.process (input), reference.popSample (0, -1.0f, true)) << samples << " samples, sample " << i;
        }
    }
}
