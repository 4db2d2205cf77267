/*
 * Checks RealFft against juce::dsp::FFT as the reference transform. The forward output must match
 * JUCE's layout, signs and scale, and the inverse must give back the input. Further tests check
 * three more things: a forward and inverse pair performs no allocation, instances built
 * concurrently on several threads produce identical spectra, and an instance whose buffers fail to
 * allocate during construction produces JUCE's exact output. The helpers build test signals in
 * buffers of kSpectrumFloats floats. Only the first kSize samples carry signal, and the zeros
 * after them leave room for the in-place spectrum.
 */
#include "processor/DeReverb.h"
#include "processor/RealFft.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <thread>
#include <vector>

namespace
{
// Spectra are compared over the first kBinFloats floats only, since the interleaved bins fill no
// more than that.
constexpr int kOrder = SpectralFrame::kFftOrder;
constexpr int kSize = SpectralFrame::kFrameSize;
constexpr int kSpectrumFloats = SpectralFrame::kSpectrumSize;
constexpr int kBinFloats = SpectralFrame::kHalfSpectrumSize;
// Far above float rounding in a 1024-point transform, far below any layout,
// sign or scale mistake.
constexpr float kSpectrumTolerance = 1.0e-3f;
constexpr float kSampleTolerance = 1.0e-5f;

// A cosine at a possibly fractional bin. A phase of -pi/2 turns it into a sine, and bin kSize / 2
// gives the alternating Nyquist signal.
std::vector<float> tone (double bin, double phase)
{
    std::vector<float> samples ((size_t) kSpectrumFloats, 0.0f);
    for (int n = 0; n < kSize; ++n)
        samples[(size_t) n] = (float) std::cos (2.0 * M_PI * bin * n / kSize + phase);
    return samples;
}

// `at` is not range-checked, so it must be below kSpectrumFloats.
std::vector<float> impulse (int at)
{
    std::vector<float> samples ((size_t) kSpectrumFloats, 0.0f);
    samples[(size_t) at] = 1.0f;
    return samples;
}

// The fixed seed gives the same samples on every run, so failures reproduce.
std::vector<float> noise (unsigned seed)
{
    std::mt19937 generator (seed);
    std::uniform_real_distribution<float> uniform (-1.0f, 1.0f);
    std::vector<float> samples ((size_t) kSpectrumFloats, 0.0f);
    for (int n = 0; n < kSize; ++n)
        samples[(size_t) n] = uniform (generator);
    return samples;
}

// Both vectors must hold at least `count` floats.
float largestDifference (const std::vector<float>& a, const std::vector<float>& b, int count)
{
    float largest = 0.0f;
    for (int i = 0; i < count; ++i)
        largest = std::max (largest, std::abs (a[(size_t) i] - b[(size_t) i]));
    return largest;
}
} // namespace

// The spectrum has juce::dsp::FFT's layout, signs and scale: bins 0..512 as
// interleaved (real, imaginary); the inverse reads only those bins and scales
// by 1 / 1024, so it gives back the input.
TEST (RealFft, MatchesJuceFftLayoutAndScaleAndRoundTrips)
{
    struct Case
    {
        const char* name;
        std::vector<float> samples;
    };

    const Case cases[] = {
        { "impulse at 0", impulse (0) },
        { "impulse at 3", impulse (3) },
        { "cosine on bin 5", tone (5.0, 0.0) },
        { "sine on bin 7", tone (7.0, -M_PI / 2.0) },
        { "tone between bins", tone (100.37, 0.3) },
        { "Nyquist", tone (kSize / 2, 0.0) },
        { "noise", noise (3) },
    };

    RealFft fft (kOrder);
    juce::dsp::FFT reference (kOrder);

    for (const auto& c : cases)
    {
        std::vector<float> expected = c.samples;
        // With true, JUCE computes only the non-negative frequencies, which is the half RealFft is
        // compared on.
        reference.performRealOnlyForwardTransform (expected.data(), true);

        std::vector<float> spectrum = c.samples;
        fft.forward (spectrum.data());
        EXPECT_LT (largestDifference (spectrum, expected, kBinFloats), kSpectrumTolerance) << c.name;

        // Every float past the bins is poisoned with NaN. If the inverse read any of them, the
        // samples would turn NaN and fail the comparison below.
        std::fill (spectrum.begin() + kBinFloats, spectrum.end(), std::numeric_limits<float>::quiet_NaN());
        fft.inverse (spectrum.data());
        EXPECT_LT (largestDifference (spectrum, c.samples, kSize), kSampleTolerance) << c.name;
    }
}

TEST (RealFft, TransformsAllocateNothing)
{
    RealFft fft (kOrder);
    std::vector<float> data = noise (5);

    // The instance is built before the scope opens, so its own buffer allocations are not counted,
    // only those made by the transforms.
    allocation_counter::Scope scope;
    fft.forward (data.data());
    fft.inverse (data.data());
    EXPECT_EQ (scope.count(), 0);
}

// Hosts prepare instances on several threads at once: instances made and
// destroyed concurrently all transform exactly as one made alone.
TEST (RealFft, InstancesMadeOnManyThreadsAtOnceAgreeBitForBit)
{
    constexpr int kThreads = 6;
    constexpr int kInstancesPerThread = 20;

    const std::vector<float> input = noise (9);
    std::vector<float> expected = input;
    // The reference spectrum comes from one instance made alone, before any thread starts.
    RealFft (kOrder).forward (expected.data());

    std::vector<int> mismatches (kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        // Each thread writes only its own mismatches slot, so the counters need no lock.
        threads.emplace_back ([&, t] {
            for (int i = 0; i < kInstancesPerThread; ++i)
            {
                std::vector<float> spectrum = input;
                RealFft (kOrder).forward (spectrum.data());
                // std::equal compares exactly, so any rounding difference between instances counts
                // as a mismatch.
                if (! std::equal (spectrum.begin(), spectrum.begin() + kBinFloats, expected.begin()))
                    ++mismatches[(size_t) t];
            }
        });
    }
    for (auto& thread : threads)
        thread.join();

    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ (mismatches[(size_t) t], 0) << "thread " << t;
}

// An instance whose buffers cannot be had (out of memory) runs on JUCE's
// transform instead of crashing at its first transform: its output is then
// JUCE's own, bit for bit.
TEST (RealFft, FallsBackToJuceWhereABufferCannotBeHad)
{
#if ! DORVALIN_USE_FFTW
    GTEST_SKIP() << "the transform runs on JUCE's already";
#endif
    if (! allocation_counter::countsCFunctions)
        GTEST_SKIP() << "allocations through the C functions cannot be made to fail here";

    const std::vector<float> input = noise (11);
    std::vector<float> expected = input;
    juce::dsp::FFT reference (kOrder);
    reference.performRealOnlyForwardTransform (expected.data(), true);
    // The inverse is compared with JUCE's own round trip of JUCE's spectrum, not with the original
    // input.
    std::vector<float> expectedSamples = expected;
    reference.performRealOnlyInverseTransform (expectedSamples.data());

    for (const long failingBuffer : { 0L, 1L })
    {
        std::unique_ptr<RealFft> fft;
        {
            allocation_counter::FailingCFunctions outOfMemory (failingBuffer, 1);
            fft = std::make_unique<RealFft> (kOrder);
        }

        std::vector<float> data = input;
        fft->forward (data.data());
        // This is exact equality, with no tolerance, because the fallback must be JUCE's transform
        // itself.
        EXPECT_TRUE (std::equal (data.begin(), data.begin() + kBinFloats, expected.begin())) << "buffer " << failingBuffer;
        fft->inverse (data.data());
        EXPECT_TRUE (std::equal (data.begin(), data.begin() + kSize, expectedSamples.begin())) << "buffer " << failingBuffer;
    }
}
