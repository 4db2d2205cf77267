/*
 * Builds the benchmark's two stereo test sources from fixed-seed generators, so every call with
 * the same arguments gives the same samples. Noise is uniform on each channel. Speech first draws
 * loudness envelopes for syllables, phrases and hisses. It then drives a pitch-wobbling sawtooth
 * plus breath noise through a low-pass and three band-pass filters. It scales the result so the
 * voiced samples reach the target RMS, and adds uniform room noise on each channel. makeSignal
 * picks the source and rounds its length up to whole blocks.
 */
#include "Signals.h"

#include <juce_dsp/juce_dsp.h>

#include <cmath>
#include <random>

namespace bench
{
namespace
{
constexpr double kTwoPi = 6.283185307179586;

constexpr double kNoiseSeconds = 1.0;
constexpr double kSpeechSeconds = 4.0;

constexpr float kNoisePeak = 0.25f;
constexpr float kSpeechRms = 0.1f;
constexpr float kRoomNoiseRms = 5.6e-4f;

// Syllables, the gaps between them and the pauses between phrases, in seconds.
constexpr double kSyllableMin = 0.12, kSyllableMax = 0.30;
constexpr double kGapMin = 0.02, kGapMax = 0.10;
constexpr double kPauseMin = 0.30, kPauseMax = 0.80;
constexpr int kSyllablesMin = 3, kSyllablesMax = 7;
constexpr double kHissSeconds = 0.07;
constexpr double kHissShare = 0.3;

constexpr double kPitchHz = 140.0;
constexpr double kPitchDepth = 0.12;
constexpr double kPitchWobbleHz = 0.7;

struct Formant
{
    float hz;
    float q;
    float weight;
};

constexpr Formant kFormants[] = { { 700.0f, 5.0f, 1.0f }, { 1200.0f, 6.0f, 0.6f }, { 2600.0f, 8.0f, 0.3f } };
constexpr float kChestHz = 300.0f;
constexpr float kChestWeight = 0.5f;
constexpr float kHissHz = 5000.0f;
constexpr float kHissWeight = 0.5f;
constexpr float kBreathWeight = 0.1f;

using Filter = juce::dsp::IIR::Filter<float>;
using Coefficients = juce::dsp::IIR::Coefficients<float>;

// The loudness envelope of the voice (0 in pauses) and of its hisses.
struct Envelopes
{
    std::vector<float> voice;
    std::vector<float> hiss;
};

// Walks forward through the buffer phrase by phrase: each phrase holds a few syllables with short
// gaps between them, phrases are parted by longer pauses, and samples no syllable covers stay 0.
// It draws from the caller's generator, so speech's later noise draws continue from where this
// leaves off.
Envelopes syllableEnvelopes (double sampleRate, int length, std::mt19937& generator)
{
    std::uniform_real_distribution<double> unit (0.0, 1.0);
    const auto between = [&] (double low, double high) { return low + (high - low) * unit (generator); };
    const auto samples = [&] (double seconds) { return (int) std::lround (seconds * sampleRate); };

    Envelopes envelopes { std::vector<float> ((size_t) length, 0.0f), std::vector<float> ((size_t) length, 0.0f) };
    int position = samples (between (0.0, kPauseMin));

    while (position < length)
    {
        // unit is below 1, so the product is below 5 and truncates to 0 to 4, giving 3 to 7
        // syllables; for example 0.99 × 5 = 4.95 truncates to 4, giving 7.
        const int syllables = kSyllablesMin + (int) (unit (generator) * (kSyllablesMax - kSyllablesMin + 1));
        for (int s = 0; s < syllables && position < length; ++s)
        {
            const int duration = samples (between (kSyllableMin, kSyllableMax));
            const auto accent = (float) between (0.5, 1.0);
            const bool hissed = unit (generator) < kHissShare;
            const int hissLength = samples (kHissSeconds);

            // A syllable that would run past the buffer's end is cut off there.
            for (int i = 0; i < duration && position + i < length; ++i)
            {
                // A squared half-sine over the syllable: 0 at both ends and 1 in the middle (i =
                // duration / 2 gives sin(π/2) = 1), so accent sets the syllable's peak.
                const auto shape = (float) std::sin (kTwoPi * 0.5 * i / duration);
                envelopes.voice[(size_t) (position + i)] = accent * shape * shape;
                // The hiss is a half-sine over the syllable's first hissLength samples; a syllable
                // shorter than hissLength cuts its hiss where it ends.
                if (hissed && i < hissLength)
                    envelopes.hiss[(size_t) (position + i)] = (float) std::sin (kTwoPi * 0.5 * i / hissLength);
            }

            // A gap follows every syllable, the phrase's last included, so the phrase pause comes
            // on top of it.
            position += duration + samples (between (kGapMin, kGapMax));
        }

        position += samples (between (kPauseMin, kPauseMax));
    }

    return envelopes;
}
} // namespace

const char* signalName (Signal signal)
{
    return signal == Signal::noise ? "noise" : "speech";
}

// Channel 0's samples are all drawn before channel 1's, so the two channels differ.
juce::AudioBuffer<float> noise (int length)
{
    juce::AudioBuffer<float> buffer (2, length);
    std::mt19937 generator (1);
    std::uniform_real_distribution<float> uniform (-kNoisePeak, kNoisePeak);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < length; ++i)
            buffer.setSample (ch, i, uniform (generator));
    return buffer;
}

juce::AudioBuffer<float> speech (double sampleRate, int length)
{
    std::mt19937 generator (2);
    std::uniform_real_distribution<float> uniform (-1.0f, 1.0f);
    const Envelopes envelopes = syllableEnvelopes (sampleRate, length, generator);

    // The formants run in parallel: each filters the same buzz, and their outputs are summed with
    // their weights.
    std::vector<Filter> formants;
    for (const auto& formant : kFormants)
        formants.emplace_back (Coefficients::makeBandPass (sampleRate, formant.hz, formant.q));
    Filter chest (Coefficients::makeLowPass (sampleRate, kChestHz));
    Filter hiss (Coefficients::makeHighPass (sampleRate, kHissHz));

    std::vector<float> voice ((size_t) length);
    double phase = 0.0;
    double activeSquares = 0.0;
    int activeSamples = 0;

    for (int i = 0; i < length; ++i)
    {
        // Pitch swings ±12 % around 140 Hz, from 123.2 Hz to 156.8 Hz, at kPitchWobbleHz.
        const double pitch = kPitchHz * (1.0 + kPitchDepth * std::sin (kTwoPi * kPitchWobbleHz * i / sampleRate));
        phase += pitch / sampleRate;
        // Phase is counted in cycles and wrapped into [0, 1), so 2 × phase − 1 below is a sawtooth
        // from −1 to 1.
        phase -= std::floor (phase);

        const auto buzz = (float) (2.0 * phase - 1.0) + kBreathWeight * uniform (generator);
        float shaped = kChestWeight * chest.processSample (buzz);
        for (size_t f = 0; f < formants.size(); ++f)
            shaped += kFormants[f].weight * formants[f].processSample (buzz);

        const float value = envelopes.voice[(size_t) i] * shaped
                            + envelopes.hiss[(size_t) i] * kHissWeight * hiss.processSample (uniform (generator));
        voice[(size_t) i] = value;

        // Only samples under a voiced envelope count toward the level, so pauses do not dilute it;
        // hisses only occur inside syllables.
        if (envelopes.voice[(size_t) i] > 0.0f)
        {
            activeSquares += (double) value * value;
            ++activeSamples;
        }
    }

    // If no sample is voiced, for example a buffer shorter than the opening lead-in, scale is 0
    // and only room noise remains.
    const auto scale = activeSamples > 0 ? kSpeechRms / (float) std::sqrt (activeSquares / activeSamples) : 0.0f;
    // Uniform noise on [−a, a] has an RMS of a / √3, so this peak gives room noise of
    // kRoomNoiseRms RMS.
    const float roomPeak = kRoomNoiseRms * std::sqrt (3.0f);

    juce::AudioBuffer<float> buffer (2, length);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < length; ++i)
            buffer.setSample (ch, i, scale * voice[(size_t) i] + roomPeak * uniform (generator));
    return buffer;
}

juce::AudioBuffer<float> makeSignal (Signal signal, double sampleRate, int blockSize)
{
    const double seconds = signal == Signal::noise ? kNoiseSeconds : kSpeechSeconds;
    // Truncates to whole blocks and then adds one more block. For example, 1 s at 44100 Hz in
    // blocks of 512 gives 44100 / 512 = 86, so 87 × 512 = 44544 samples. An exact fit still gains
    // a block: 48000 / 64 = 750 gives 751 blocks.
    const int length = ((int) (seconds * sampleRate) / blockSize + 1) * blockSize;
    return signal == Signal::noise ? noise (length) : speech (sampleRate, length);
}
} // namespace bench
