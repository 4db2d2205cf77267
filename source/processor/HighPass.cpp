#include "VocalChannel.h"

namespace
{
constexpr float kStartHighPassHz = 55.0f;

// Butterworth pole-pair Qs of a fourth-order high-pass: 1/(2 cos(pi/8)) and 1/(2 cos(3 pi/8)).
constexpr float kHpfSectionQ[2] = { 0.5411961f, 1.3065629f };

// The high-pass glides as an equaliser band does, over the same time and in
// the same steps, so that it lands together with the shelf whose gain moves
// it. Only its frequency moves: its sections' Qs are their own and it has no
// gain, so those inputs of the band's design stand still.
EqBandDesign highPassDesign (float frequencyHz)
{
    return { frequencyHz, 1.0f, 0.0f, 1.0 };
}
} // namespace

void VocalChannelProcessor::prepareHighPass()
{
    buildHpf (kStartHighPassHz);
    takeHpfDesign();
    hpfGlide.jumpTo (highPassDesign (kStartHighPassHz));
    hpfGlidesOnChange = false;

    for (auto& channel : hpf)
        for (auto& section : channel)
            section.reset();
    for (auto& section : hpfSections)
        section.reset();
}

// Runs on the audio thread while the high-pass glides: the designs are computed
// into plain arrays and written into the filters' own coefficient objects.
void VocalChannelProcessor::buildHpf (float frequencyHz)
{
    hpfCurrentHz = frequencyHz;
    const auto hz = (float) clampDesignHz (frequencyHz, sampleRate);

    for (int section = 0; section < 2; ++section)
    {
        const auto design = juce::dsp::IIR::ArrayCoefficients<float>::makeHighPass (sampleRate, hz, kHpfSectionQ[section]);

        for (int ch = 0; ch < 2; ++ch)
            writeBiquad (hpf[ch][section], design);
    }
}

void VocalChannelProcessor::takeHpfDesign()
{
    for (int section = 0; section < 2; ++section)
        hpfSections[section].copyCoefficients (hpf[0][section]);
}

// Nothing was heard with the frequency preparation starts from, so the first
// block takes its target at once; from then on a new target glides.
void VocalChannelProcessor::aimHighPass()
{
    const EqBandDesign target = highPassDesign (eff.hpfTargetHz);
    if (! (target == hpfGlide.target()))
    {
        hpfDesignStride = glideToDesign (hpfGlide, target, hpfGlidesOnChange ? glideLength (sampleRate) : 0);
        if (! hpfGlide.isMoving())
        {
            buildHpf (target.frequencyHz);
            takeHpfDesign();
        }
    }
    hpfGlidesOnChange = true;
}

// While the high-pass glides it runs in stretches, designed anew for the end
// of each, as the equaliser does.
void VocalChannelProcessor::glideHighPass (juce::AudioBuffer<float>& buffer, int numSamples)
{
    aimHighPass();

    const int numChannels = std::min (buffer.getNumChannels(), 2);
    float* left = numChannels > 0 ? buffer.getWritePointer (0) : nullptr;
    float* right = numChannels > 1 ? buffer.getWritePointer (1) : nullptr;

    for (int start = 0; start < numSamples;)
    {
        const bool gliding = hpfGlide.isMoving();
        const int length = gliding ? std::min (numSamples - start, hpfDesignStride) : numSamples - start;
        if (gliding)
            buildHpf (hpfGlide.advance (length).frequencyHz);

        if (left == nullptr)
            takeHpfDesign();
        else
            runHighPass (left + start, right != nullptr ? right + start : nullptr, length, gliding);
        start += length;
    }

    hpfShownHz.store (hpfCurrentHz, std::memory_order_relaxed);
}

void VocalChannelProcessor::runHighPass (float* left, float* right, int numSamples, bool gliding)
{
    StereoBiquad* sections[] = { &hpfSections[0], &hpfSections[1] };
    if (gliding)
    {
        const float* designs[] = { hpf[0][0].coefficients->getRawCoefficients(), hpf[0][1].coefficients->getRawCoefficients() };
        processStereoCascadeGliding (sections, designs, 2, left, right, numSamples, false);
    }
    else
    {
        processStereoCascade (sections, 2, left, right, numSamples, false);
    }
}
