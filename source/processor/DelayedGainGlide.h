#pragma once

#include "GainGlide.h"

#include <algorithm>
#include <vector>

// A gain glide heard a fixed number of samples after it moves: a gain after a
// look-ahead delay that answers a gain before it (the makeup after the voice's
// look-ahead answers its drive) moves when the sound the other one moved
// reaches it, not a look-ahead early. While anything moved within the delay,
// the gains wait in a ring, one a sample, which a host moving the setting every
// sample fills as well as a single move does. Once every gain in the ring is
// the one the glide rests on, it scales exactly as the glide alone does.
class DelayedGainGlide
{
public:
    // Makes the ring as long as the delay, at least one sample; message thread
    // only (it allocates).
    void prepare (int delaySamples)
    {
        ring.assign ((size_t) std::max (1, delaySamples), 1.0f);
        position = 0;
        heldFor = (int) ring.size();
    }

    // The glide glides to the setting, or jumps there where nothing was heard
    // with the old one yet (glides false): then no old gain waits either.
    void setTarget (float db, int numSamples, bool glides) noexcept
    {
        glide.setTarget (db, numSamples, glides);
        if (! glides)
        {
            heldGain = glide.gain();
            heldFor = (int) ring.size();
        }
    }

    // The linear gain where the glide stands now, a delay before it is heard.
    float gain() const noexcept { return glide.gain(); }

    // The glide moves, or a gain it moved through is still to be heard.
    bool isMoving() const noexcept { return glide.isMoving() || heldFor < (int) ring.size(); }

    // Scales the first numSamples of every channel by the gains the glide took
    // a delay earlier: at rest as the glide alone does.
    void apply (juce::AudioBuffer<float>& buffer, int numSamples) noexcept
    {
        if (! isMoving())
        {
            glide.apply (buffer, numSamples);
            return;
        }

        // Coming from rest, every gain waiting in the ring is the held one.
        const int delay = (int) ring.size();
        if (heldFor >= delay)
            std::fill (ring.begin(), ring.end(), heldGain);

        GainGlide::scaleInChunks (buffer, numSamples, [this, delay] (float* gains, int length)
        {
            glide.advanceEach (gains, length);
            for (int i = 0; i < length; ++i)
            {
                const float entering = gains[i];
                heldFor = entering == heldGain ? heldFor + 1 : 1;
                heldGain = entering;
                gains[i] = ring[(size_t) position];
                ring[(size_t) position] = entering;
                if (++position == delay)
                    position = 0;
            }
        });
    }

private:
    GainGlide glide;
    std::vector<float> ring;
    int position = 0;
    // The gain that last entered the ring and for how many samples in a row it
    // did; from a delay on, the ring holds nothing else.
    float heldGain = 1.0f;
    int heldFor = 0;
};
