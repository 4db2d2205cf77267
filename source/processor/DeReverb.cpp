#include "DeReverb.h"

#include <algorithm>
#include <iterator>

void DeReverbState::reset()
{
    for (auto& row : drHistory)
        std::fill (std::begin (row), std::end (row), 0.0f);

    drHistPos = 0;
    std::fill (std::begin (drGain), std::end (drGain), 1.0f);
    std::fill (std::begin (drLate), std::end (drLate), 0.0f);
    // The band curve is kept; it is rebuilt before its next use.
    drBandReady = -1.0f;
}
