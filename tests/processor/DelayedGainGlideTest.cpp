#include "processor/DelayedGainGlide.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr int kDelay = 484;
constexpr int kGlideSamples = 1920;
constexpr int kLength = 8000;
// Moves stop here, so the gains come to rest well before the end.
constexpr int kLastMoveBefore = 4000;
constexpr float kStartDb = -3.0f;

struct Pattern
{
    const char* name;
    int blockSize;
    int movesEveryBlocks; // 0: a single move
};

// The setting before the block at `start`: a new one at every move.
float targetDb (int start, const Pattern& p)
{
    constexpr float kMovesDb[] = { -24.0f, 6.0f, -9.5f, 0.0f, -17.0f, 3.0f, -1.0f };
    const int moves = p.movesEveryBlocks == 0 ? (start >= 1000 ? 1 : 0)
                                              : std::min (start, kLastMoveBefore) / (p.blockSize * p.movesEveryBlocks);
    return moves == 0 ? kStartDb : kMovesDb[(size_t) (moves % 7)] + 0.001f * (float) moves;
}
} // namespace

// The delayed glide scales by exactly the gains the plain glide takes, a delay
// later, whether the setting moves once or at every sample, and at rest scales
// as the plain glide does.
TEST (DelayedGainGlide, ScalesByThePlainGlidesGainsADelayLate)
{
    const Pattern patterns[] = {
        { "one move", 1, 0 },          { "one move", 64, 0 },           { "one move", 500, 0 },
        { "a move every sample", 1, 1 }, { "a move every block", 64, 1 }, { "a move every 300 samples", 100, 3 },
    };

    for (const auto& p : patterns)
    {
        GainGlide plain;
        DelayedGainGlide delayed;
        delayed.prepare (kDelay);
        juce::AudioBuffer<float> plainOut (1, kLength), delayedOut (1, kLength);
        plainOut.clear();
        delayedOut.clear();
        for (int start = 0; start < kLength; start += p.blockSize)
        {
            const int n = std::min (p.blockSize, kLength - start);
            const float db = targetDb (start, p);
            // The first block takes its setting at once.
            plain.setTarget (db, kGlideSamples, start > 0);
            delayed.setTarget (db, kGlideSamples, start > 0);
            for (auto* out : { &plainOut, &delayedOut })
                juce::FloatVectorOperations::fill (out->getWritePointer (0, start), 1.0f, n);
            juce::AudioBuffer<float> plainBlock (plainOut.getArrayOfWritePointers(), 1, start, n);
            juce::AudioBuffer<float> delayedBlock (delayedOut.getArrayOfWritePointers(), 1, start, n);
            plain.apply (plainBlock, n);
            delayed.apply (delayedBlock, n);
        }

        for (int i = 0; i < kLength; ++i)
        {
            const float expected = i < kDelay ? dbToGain (kStartDb) : plainOut.getSample (0, i - kDelay);
            ASSERT_EQ (delayedOut.getSample (0, i), expected) << p.name << ", block " << p.blockSize << ", sample " << i;
        }
        EXPECT_FALSE (delayed.isMoving()) << p.name << ", block " << p.blockSize;
    }
}
