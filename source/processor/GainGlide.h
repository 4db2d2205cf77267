#pragma once

#include "Filters.h"
#include "Glide.h"

#include <algorithm>

// A gain set in dB that glides in dB, in equal steps of loudness: a long move
// (48 dB of input gain) goes as gently at its quiet end as at its loud end,
// where a straight line in linear gain leaps at the quiet end. At rest it is
// exactly dbToGain of its setting, as if it had never moved.
class GainGlide
{
public:
    // The gain glides to the setting over numSamples, or jumps there where
    // nothing was heard with the old one yet (glides false).
    void setTarget (float db, int numSamples, bool glides) noexcept
    {
        decibels.setTarget (db, numSamples, glides);
        if (! decibels.isMoving())
            resting = dbToGain (decibels.target());
    }

    bool isMoving() const noexcept { return decibels.isMoving(); }

    // The glide of the setting in dB, which gain() follows.
    const Glide<float>& decibelGlide() const noexcept { return decibels; }

    // The linear gain where the glide stands now.
    float gain() const noexcept { return isMoving() ? dbToGain (decibels.applied()) : resting; }

    // Moves on by numSamples, writing the linear gain of each of them.
    void advanceEach (float* gains, int numSamples) noexcept
    {
        int moving = 0;
        if (isMoving())
        {
            moving = std::min (numSamples, decibels.remaining());
            decibels.advanceEach (gains, moving);
            dbToGainInPlace (gains, moving);
            if (! isMoving())
            {
                resting = dbToGain (decibels.target());
                gains[moving - 1] = resting;
            }
        }

        std::fill (gains + moving, gains + numSamples, resting);
    }

    // Scales the first numSamples of every channel: at rest by one multiply (none
    // at unity), while gliding sample by sample.
    void apply (juce::AudioBuffer<float>& buffer, int numSamples) noexcept
    {
        if (! isMoving())
        {
            if (resting != 1.0f)
                for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
                    juce::FloatVectorOperations::multiply (buffer.getWritePointer (ch), resting, numSamples);
            return;
        }

        scaleInChunks (buffer, numSamples, [this] (float* gains, int length) { advanceEach (gains, length); });
    }

    // Scales the first numSamples of every channel sample by sample, by the
    // gains fill (gains, length) writes for each chunk of them in turn.
    template <typename Fill>
    static void scaleInChunks (juce::AudioBuffer<float>& buffer, int numSamples, Fill&& fill) noexcept
    {
        constexpr int kChunk = 64;
        float gains[kChunk];
        for (int start = 0; start < numSamples; start += kChunk)
        {
            const int length = std::min (kChunk, numSamples - start);
            fill (gains, length);
            for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
                juce::FloatVectorOperations::multiply (buffer.getWritePointer (ch) + start, gains, length);
        }
    }

private:
    Glide<float> decibels;
    float resting = 1.0f;
};
