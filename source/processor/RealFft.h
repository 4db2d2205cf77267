#pragma once

#include <juce_dsp/juce_dsp.h>

// FFTW's plan handle, declared here so that only RealFft.cpp needs fftw3.h.
struct fftwf_plan_s;

// A real-only transform of 2^order points with juce::dsp::FFT's layout, run
// on FFTW where the build links it and on juce::dsp::FFT elsewhere.
//
// On FFTW the transform plans out of place on buffers of its own: FFTW runs an
// in-place inverse real transform through a scratch buffer that it allocates
// on every call, which the audio thread must not do. The plans use FFTW_ESTIMATE, which
// picks the algorithm from the size and the processor alone, so every run and
// every instance gives the same output; measuring would pick by timing, and
// nothing in the bundle loads wisdom that could steer the choice. Where FFTW
// cannot make a plan or a buffer (out of memory), that instance runs on
// juce::dsp::FFT instead, whose output has the same layout and scale.
class RealFft
{
public:
    // Makes the plans: call on a thread that may block and allocate.
    explicit RealFft (int order);
    ~RealFft();

    RealFft (const RealFft&) = delete;
    RealFft& operator= (const RealFft&) = delete;

    // data holds 2 * 2^order floats: reads the first 2^order as samples and
    // writes bins 0..2^(order-1) over them as interleaved (real, imaginary).
    void forward (float* data) noexcept;

    // Reads bins 0..2^(order-1) of data, interleaved, and writes the 2^order
    // samples over them, scaled by 1 / 2^order so that forward then inverse
    // gives back the input.
    void inverse (float* data) noexcept;

private:
#if DORVALIN_USE_FFTW
    int size;
    float* samples = nullptr;
    // Bins 0..size/2 as FFTW's interleaved complex values.
    float* bins = nullptr;
    fftwf_plan_s* forwardPlan = nullptr;
    fftwf_plan_s* inversePlan = nullptr;
    std::unique_ptr<juce::dsp::FFT> fallback;

    void releaseFftw() noexcept;
#else
    juce::dsp::FFT fft;
#endif
};
