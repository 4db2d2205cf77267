#pragma once

#include "EffectiveSettings.h"

#include <cstdint>
#include <cstring>
#include <vector>

// Everything the stages read of a block's settings: the effective settings and
// the three targets the mode rules set beside them.
struct ChainSettings
{
    EffectiveSettings eff;
    float wetMixTarget = 1.0f;
    float antiBoomDepthDb = 0.0f;
    float drAmount = 0.0f;
};

// The settings along the input's time line. A change is heard with the audio
// that was at the input when it came: a stage behind the noise reduction's
// frame or a look-ahead reads the settings as they stood when the audio it
// works on entered, so every stage of the chain takes a change on the same
// stretch of sound. Each entry holds from the input sample it came with until
// the next one; entries no stage can still reach are dropped.
class SettingsTimeline
{
public:
    // Room for a change at every sample of the longest delay; message thread
    // only (it allocates).
    void prepare (int longestDelaySamples)
    {
        longestDelay = longestDelaySamples;
        entries.assign ((size_t) longestDelaySamples + 2, {});
        count = 0;
    }

    // One setting for all time: what the first block after preparation hears
    // at every stage.
    void restart (const ChainSettings& settings) noexcept
    {
        first = 0;
        count = 1;
        entries[0] = { kSinceEver, settings };
    }

    // The settings that come with the input sample `at`; nothing is kept when
    // they equal the newest entry.
    void record (std::int64_t at, const ChainSettings& settings) noexcept
    {
        if (count == 0)
        {
            restart (settings);
            return;
        }
        // What no delay reaches any more goes first, so the ring never fills
        // and settings that have held for the longest delay stand alone.
        while (count > 1 && entryAt (1).from <= at - longestDelay)
            dropOldest();
        if (std::memcmp (&newest().settings, &settings, sizeof (ChainSettings)) == 0)
            return;
        if (count == (int) entries.size())
            dropOldest();

        entryAt (count) = { at, settings };
        ++count;
    }

    // Calls span (settings, start, length) for each stretch of the input samples
    // [from, from + numSamples) that one entry covers, in order; start counts
    // from `from`.
    template <typename Span>
    void forEachSpan (std::int64_t from, int numSamples, Span&& span) const
    {
        int index = count - 1;
        while (index > 0 && entryAt (index).from > from)
            --index;

        for (int start = 0; start < numSamples; ++index)
        {
            int end = numSamples;
            if (index + 1 < count)
                end = (int) std::min<std::int64_t> (numSamples, entryAt (index + 1).from - from);
            if (end > start)
                span (entryAt (index).settings, start, end - start);
            start = std::max (start, end);
        }
    }

    const ChainSettings& latest() const noexcept { return newest().settings; }

    // One setting for every delay: nothing moved within the longest one.
    bool holdsOne() const noexcept { return count == 1; }

private:
    struct Entry
    {
        std::int64_t from = 0;
        ChainSettings settings;
    };

    static constexpr std::int64_t kSinceEver = INT64_MIN / 2;

    Entry& entryAt (int index) noexcept { return entries[(size_t) ((first + index) % (int) entries.size())]; }
    const Entry& entryAt (int index) const noexcept { return entries[(size_t) ((first + index) % (int) entries.size())]; }
    const Entry& newest() const noexcept { return entryAt (count - 1); }

    void dropOldest() noexcept
    {
        first = (first + 1) % (int) entries.size();
        --count;
    }

    std::vector<Entry> entries;
    int first = 0;
    int count = 0;
    int longestDelay = 0;
};
