#pragma once

#include <algorithm>
#include <vector>

// The values a setting took over its last samples, one a sample: what a stage
// behind a delay hears of it now, or what it was when a detector's loudest
// sample came in. While one value has entered for the whole length, the
// history holds nothing else; a caller may then leave it alone, so a held
// setting costs nothing.
class SampleHistory
{
public:
    // Makes the history that many samples long (at least one), holding the
    // value; message thread only (it allocates).
    void prepare (int length, float value)
    {
        ring.assign ((size_t) std::max (1, length), value);
        position = 0;
        newest = value;
        newestFor = size();
        stale = false;
    }

    // The whole history takes the value at once, as if it had always held it.
    void jumpTo (float value) noexcept
    {
        newest = value;
        newestFor = size();
        stale = true;
    }

    // Nothing else entered within the length: every stored value is the newest.
    bool holds() const noexcept { return newestFor >= size(); }

    // After an exchange, the value that entered the length ago, which the next
    // exchange gives back.
    float oldest() const noexcept { return ring[(size_t) position]; }

    // After an exchange, the value that entered `age` samples before the
    // newest, for an age below the length.
    float back (int age) const noexcept
    {
        const int index = position - 1 - age;
        return ring[(size_t) (index < 0 ? index + size() : index)];
    }

    // Stores the next value and returns the one that entered the length ago.
    float exchange (float entering) noexcept
    {
        if (stale)
        {
            std::fill (ring.begin(), ring.end(), newest);
            stale = false;
        }

        newestFor = entering == newest ? std::min (newestFor + 1, size()) : 1;
        newest = entering;
        const float leaving = ring[(size_t) position];
        ring[(size_t) position] = entering;
        if (++position == size())
            position = 0;
        return leaving;
    }

private:
    int size() const noexcept { return (int) ring.size(); }

    std::vector<float> ring;
    int position = 0;
    // The value that entered last and for how many samples in a row it did,
    // up to the length.
    float newest = 0.0f;
    int newestFor = 0;
    // The ring still holds what came before a jump; the next exchange writes
    // the newest value into every place first.
    bool stale = false;
};
