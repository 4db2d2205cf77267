#pragma once

#include "GainGlide.h"
#include "SampleHistory.h"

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
    void prepare (int delaySamples) { waiting.prepare (delaySamples, 1.0f); }

    // The glide glides to the setting, or jumps there where nothing was heard
    // with the old one yet (glides false): then no old gain waits either.
    void setTarget (float db, int numSamples, bool glides) noexcept
    {
        glide.setTarget (db, numSamples, glides);
        if (! glides)
            waiting.jumpTo (glide.gain());
    }

    // The linear gain where the glide stands now, a delay before it is heard.
    float gain() const noexcept { return glide.gain(); }

    // The glide moves, or a gain it moved through is still to be heard.
    bool isMoving() const noexcept { return glide.isMoving() || ! waiting.holds(); }

    // Scales the first numSamples of every channel by the gains the glide took
    // a delay earlier: at rest as the glide alone does.
    void apply (juce::AudioBuffer<float>& buffer, int numSamples) noexcept
    {
        if (! isMoving())
        {
            glide.apply (buffer, numSamples);
            return;
        }

        GainGlide::scaleInChunks (buffer, numSamples, [this] (float* gains, int length)
        {
            glide.advanceEach (gains, length);
            for (int i = 0; i < length; ++i)
                gains[i] = waiting.exchange (gains[i]);
        });
    }

private:
    GainGlide glide;
    // The gains on their way, one a sample.
    SampleHistory waiting;
};
