#include "VocalChannel.h"

#include <algorithm>
#include <iterator>

void NoiseReductionState::NrChannel::reset()
{
    std::fill (std::begin (inRing), std::end (inRing), 0.0f);
    std::fill (std::begin (outClean), std::end (outClean), 0.0f);
    std::fill (std::begin (outDr), std::end (outDr), 0.0f);
    pos = 0;
    hopCount = 0;
    std::fill (std::begin (noiseFloor), std::end (noiseFloor), kInitialNoiseFloor);
    std::fill (std::begin (gainSmooth), std::end (gainSmooth), 1.0f);
    std::fill (std::begin (powerSmooth), std::end (powerSmooth), 0.0f);
}

void VocalChannelProcessor::nrPrepare()
{
    // The transform is created once and kept for the processor's life.
    if (nr.nrFft == nullptr)
        nr.nrFft = std::make_unique<juce::dsp::FFT> (NoiseReductionState::kFftOrder);

    for (auto& channel : nr.nrChannels)
        channel.reset();

    nr.nrBandLoBuiltHz = -1.0f;
    std::fill (std::begin (nr.nrBandWeight), std::end (nr.nrBandWeight), 1.0f);
    nr.riderFastEnv = 0.0f;
    nr.riderSlowEnv = 0.0f;
    nr.riderState = 0.0f;
    nr.deReverb.reset();
}

void VocalChannelProcessor::processNoiseReduction (juce::AudioBuffer<float>&, int)
{
}
