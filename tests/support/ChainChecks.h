#pragma once

// Checks that the long-running tests (the soak and the fuzz targets) make after
// every block: what leaves the plug-in and what the editor reads stays finite.
#include "processor/VocalChannel.h"

#include <cmath>

namespace chain_checks
{
// The first sample of the first numChannels channels that is not finite, or
// -1 when they all are.
inline int firstNonFiniteSample (const juce::AudioBuffer<float>& buffer, int numChannels, int numSamples)
{
    for (int ch = 0; ch < numChannels; ++ch)
    {
        const float* samples = buffer.getReadPointer (ch);
        for (int i = 0; i < numSamples; ++i)
            if (! std::isfinite (samples[i]))
                return i;
    }
    return -1;
}

inline bool meterCellsAreFinite (const VocalChannelProcessor& p)
{
    for (const auto* cell : { &p.inPeakDb, &p.outPeakDb, &p.inPeakHoldDb, &p.outPeakHoldDb, &p.expGainDb,
                              &p.totalGrDb, &p.agcPos, &p.hpfShownHz, &p.expThrInUseDb })
        if (! std::isfinite (cell->load (std::memory_order_relaxed)))
            return false;
    return true;
}
} // namespace chain_checks
