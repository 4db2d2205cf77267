#include "RealFft.h"

#if DORVALIN_USE_FFTW
 #include <fftw3.h>

 #include <algorithm>
 #include <cstddef>
 #include <mutex>

namespace
{
// Floats in bins 0..size/2 as interleaved (real, imaginary) pairs.
std::ptrdiff_t interleavedBinFloats (int size) { return 2 * (size / 2 + 1); }

// FFTW documents only fftwf_execute as safe to call from several threads at
// once: plans and buffers are made and released one at a time across the
// process, however many instances a host prepares at once.
std::mutex& plannerMutex()
{
    static std::mutex mutex;
    return mutex;
}
} // namespace

RealFft::RealFft (int order) : size (1 << order)
{
    {
        const std::scoped_lock lock (plannerMutex());
        samples = fftwf_alloc_real ((size_t) size);
        bins = reinterpret_cast<float*> (fftwf_alloc_complex ((size_t) (size / 2 + 1)));

        // FFTW's planner aborts on memory it cannot get, so it is not asked to
        // plan once a buffer has already failed.
        if (samples != nullptr && bins != nullptr)
        {
            auto* complexBins = reinterpret_cast<fftwf_complex*> (bins);
            forwardPlan = fftwf_plan_dft_r2c_1d (size, samples, complexBins, FFTW_ESTIMATE);
            inversePlan = fftwf_plan_dft_c2r_1d (size, complexBins, samples, FFTW_ESTIMATE);
        }
    }

    if (forwardPlan == nullptr || inversePlan == nullptr)
    {
        releaseFftw();
        fallback = std::make_unique<juce::dsp::FFT> (order);
    }
}

RealFft::~RealFft() { releaseFftw(); }

// fftwf_destroy_plan and fftwf_free both take null.
void RealFft::releaseFftw() noexcept
{
    const std::scoped_lock lock (plannerMutex());
    fftwf_destroy_plan (forwardPlan);
    fftwf_destroy_plan (inversePlan);
    fftwf_free (bins);
    fftwf_free (samples);
    forwardPlan = inversePlan = nullptr;
    bins = samples = nullptr;
}

void RealFft::forward (float* data) noexcept
{
    if (fallback != nullptr)
    {
        fallback->performRealOnlyForwardTransform (data, true);
        return;
    }

    std::copy (data, data + size, samples);
    fftwf_execute (forwardPlan);
    std::copy (bins, bins + interleavedBinFloats (size), data);
}

// The inverse plan overwrites bins as it runs; forward() fills them anew.
void RealFft::inverse (float* data) noexcept
{
    if (fallback != nullptr)
    {
        fallback->performRealOnlyInverseTransform (data);
        return;
    }

    std::copy (data, data + interleavedBinFloats (size), bins);
    fftwf_execute (inversePlan);
    const float scale = 1.0f / (float) size;
    for (int i = 0; i < size; ++i)
        data[i] = samples[i] * scale;
}
#else
RealFft::RealFft (int order) : fft (order) {}
RealFft::~RealFft() = default;

void RealFft::forward (float* data) noexcept { fft.performRealOnlyForwardTransform (data, true); }
void RealFft::inverse (float* data) noexcept { fft.performRealOnlyInverseTransform (data); }
#endif
