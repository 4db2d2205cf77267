// Ten minutes of audio at 48 kHz through the whole chain, as fast as it runs,
// while every parameter drifts at random and the host's bypass comes and goes:
// the output, the meter cells and every detector and filter state stay finite,
// and processing allocates nothing once prepared. Afterwards the chain, set back
// to its defaults, still passes a voice.
#include "processor/ChainFixture.h"
#include "support/AllocationCounter.h"
#include "support/ChainChecks.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
constexpr double kSampleRate = 48000.0;
constexpr int kMaxBlockSize = 512;
constexpr double kSoakSeconds = 600.0;
constexpr double kSourceSeconds = 10.0;
// How long a parameter takes to glide to its next random target, and how often
// the editor would take the hold cells (30 Hz).
constexpr double kMinGlideSeconds = 2.0;
constexpr double kMaxGlideSeconds = 12.0;
constexpr int kHoldTakeSamples = 1600;
constexpr double kMeanSecondsBetweenBypasses = 30.0;
constexpr double kMaxBypassSeconds = 5.0;
constexpr int kStateCheckBlocks = 1000;

// A voice-like loop: syllables of a harmonic tone with vibrato, sibilant noise,
// pauses with a low noise floor, shouts near full scale and a boomy low hum.
chain::Buffer voiceSource()
{
    const int n = (int) (kSourceSeconds * kSampleRate);
    chain::Buffer source (2, n);
    std::mt19937 generator (11);
    std::uniform_real_distribution<float> uniform (-1.0f, 1.0f);
    double phase = 0.0;
    float lastNoise = 0.0f;

    for (int i = 0; i < n; ++i)
    {
        const double t = i / kSampleRate;
        const int section = (int) (t * 2.0) % 5;
        const double f0 = 150.0 + 40.0 * std::sin (chain::kTwoPi * 0.3 * t) + 4.0 * std::sin (chain::kTwoPi * 5.5 * t);
        phase += chain::kTwoPi * f0 / kSampleRate;
        const float syllable = (float) std::pow (std::sin (chain::kTwoPi * 2.0 * t), 2.0);
        float voiced = 0.0f;
        for (int harmonic = 1; harmonic <= 12; ++harmonic)
            voiced += (float) std::sin (harmonic * phase) / (float) harmonic;

        const float noise = uniform (generator);
        const float hiss = noise - lastNoise;
        lastNoise = noise;

        float value = 0.0f;
        switch (section)
        {
            case 0: value = 0.25f * syllable * voiced; break;
            case 1: value = 0.2f * syllable * voiced + 0.1f * hiss; break;
            case 2: value = 3.0e-4f * noise; break;
            case 3: value = 0.9f * std::tanh (2.0f * voiced); break;
            default: value = 0.5f * (float) std::sin (chain::kTwoPi * 60.0 * t) + 0.05f * voiced; break;
        }

        source.setSample (0, i, value);
        source.setSample (1, i, 0.9f * value + 0.01f * noise);
    }
    return source;
}

// Every parameter glides toward a random target and picks the next one when it
// gets there, so each moves slowly and a switch flips at most once per glide.
class Automation
{
public:
    explicit Automation (juce::AudioProcessor& p) : parameters (p.getParameters())
    {
        for (auto* parameter : parameters)
            glides.push_back ({ parameter->getValue(), parameter->getValue(), 0.0, 0.0 });
    }

    void advance (double seconds)
    {
        for (size_t i = 0; i < glides.size(); ++i)
        {
            auto& glide = glides[i];
            glide.elapsed += seconds;
            if (glide.elapsed >= glide.duration)
            {
                glide = { glide.target, unit (generator), 0.0,
                          kMinGlideSeconds + (kMaxGlideSeconds - kMinGlideSeconds) * unit (generator) };
            }

            const float progress = glide.duration > 0.0 ? (float) (glide.elapsed / glide.duration) : 1.0f;
            parameters[(int) i]->setValueNotifyingHost (glide.start + (glide.target - glide.start) * progress);
        }
    }

private:
    struct Glide
    {
        float start;
        float target;
        double elapsed;
        double duration;
    };

    const juce::Array<juce::AudioProcessorParameter*>& parameters;
    std::vector<Glide> glides;
    std::mt19937 generator { 23 };
    std::uniform_real_distribution<float> unit { 0.0f, 1.0f };
};

template <typename Value>
bool allFinite (const Value* values, size_t count)
{
    return std::all_of (values, values + count, [] (Value v) { return std::isfinite ((double) v); });
}

template <typename Container>
bool allFinite (const Container& values)
{
    return allFinite (std::data (values), std::size (values));
}

// The detector, smoothing and delay state of every stage that holds numbers
// between blocks; the filters' own state shows in the voice probe afterwards.
::testing::AssertionResult stateIsFinite (const VocalChannelProcessor& p)
{
    const auto& nr = p.nr;
    const auto& dr = nr.deReverb;
    // In double, which holds every stage's float and double state exactly.
    const double values[] = {
        p.inGain.gain(), p.outGain.gain(), p.hpfCurrentHz, p.hpfGlide.applied().frequencyHz, p.wetMixCurrent,
        p.expander.expGainStateDb, p.expander.expSpeechLp, p.expander.expSpeechEnv, p.expander.expSpeechHoldDb,
        p.expander.expSpeechLevelDb, p.expander.expAutoThrDb,
        p.agc.agcCurrentDb, p.agc.agcMakeupCurrentDb,
        p.voice.driveGain.gain(), p.voice.makeupGain.gain(), p.voice.voiceGainStateDb[0], p.voice.voiceGainStateDb[1],
        p.opto.lastOptoDriveGain, p.opto.optoGainStateDb[0], p.opto.optoGainStateDb[1], p.opto.optoHeat[0], p.opto.optoHeat[1],
        p.limiter.limGainState,
        p.lowComp.lowCompEnv[0], p.lowComp.lowCompEnv[1], p.lowComp.fade.wetAmount(),
        p.antiBoom.antiBoomBandEnv, p.antiBoom.antiBoomFullEnv, p.antiBoom.antiBoomAvgDb, p.antiBoom.antiBoomCutDb,
        p.antiBoom.fade.wetAmount(),
        p.deEsser.deEssAgcAmount, p.deEsser.fade.wetAmount(), p.deEsser.deEssCutDb, p.deEsser.deEssFullEnv[0],
        p.deEsser.deEssFullEnv[1], p.deEsser.deEssHighEnv[0], p.deEsser.deEssHighEnv[1],
        nr.riderFastEnv, nr.riderSlowEnv, nr.riderState, dr.drBandReady,
        p.expander.expMeanSquare[0], p.expander.expMeanSquare[1], p.agc.agcMeanSquare,
        p.opto.optoMeanSquare[0], p.opto.optoMeanSquare[1], p.limiter.limAverageSum,
    };

    if (! allFinite (values))
        return ::testing::AssertionFailure() << "a detector or gain state";

    bool rings = allFinite (p.limiter.limAverageRing) && allFinite (p.limiter.limRequiredMin.values);
    for (int ch = 0; ch < 2; ++ch)
        rings = rings && allFinite (p.limiter.limDelayRing[(size_t) ch]) && allFinite (p.opto.optoDelayRing[(size_t) ch])
                && allFinite (p.voice.voiceMaxWindows[(size_t) ch].values);
    for (const auto& ring : p.dryRing)
        rings = rings && allFinite (ring);
    if (! rings)
        return ::testing::AssertionFailure() << "a delay ring or look-ahead window";

    bool spectra = allFinite (dr.drGain) && allFinite (dr.drLate) && allFinite (dr.drBand)
                   && allFinite (&dr.drHistory[0][0], std::size (dr.drHistory) * std::size (dr.drHistory[0]));
    for (const auto& channel : nr.nrChannels)
        spectra = spectra && allFinite (channel.inRing) && allFinite (channel.outClean) && allFinite (channel.outDr)
                  && allFinite (channel.noiseFloor) && allFinite (channel.gainSmooth) && allFinite (channel.powerSmooth);
    if (! spectra)
        return ::testing::AssertionFailure() << "a noise-reduction or de-reverberation spectrum";

    return ::testing::AssertionSuccess();
}
} // namespace

TEST (Soak, TenMinutesOfAutomatedAudioStayFiniteAndAllocateNothing)
{
    chain::Chain chain (kSampleRate, kMaxBlockSize);
    auto& p = chain.processor;
    const chain::Buffer source = voiceSource();
    Automation automation (p);
    std::mt19937 generator (5);
    std::uniform_int_distribution<int> blockSizes (1, kMaxBlockSize);
    std::exponential_distribution<double> bypassGaps (1.0 / kMeanSecondsBetweenBypasses);
    std::uniform_real_distribution<double> bypassLengths (0.2, kMaxBypassSeconds);

    chain::Buffer block (2, kMaxBlockSize);
    juce::MidiBuffer midi;
    const long total = (long) (kSoakSeconds * kSampleRate);
    long nextBypass = (long) (bypassGaps (generator) * kSampleRate);
    long bypassEnd = 0;
    long allocations = 0;
    int sinceHoldTake = 0;
    int position = 0;
    int blockCount = 0;

    for (long done = 0; done < total; ++blockCount)
    {
        const int n = (int) std::min<long> (blockSizes (generator), total - done);
        if (done >= nextBypass)
        {
            bypassEnd = done + (long) (bypassLengths (generator) * kSampleRate);
            nextBypass = bypassEnd + (long) (bypassGaps (generator) * kSampleRate);
        }

        automation.advance (n / kSampleRate);
        block.setSize (2, n, false, false, true);
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < n; ++i)
                block.setSample (ch, i, source.getSample (ch, (position + i) % source.getNumSamples()));
        position = (position + n) % source.getNumSamples();

        {
            allocation_counter::Scope scope;
            if (done < bypassEnd)
                p.processBlockBypassed (block, midi);
            else
                p.processBlock (block, midi);
            allocations += scope.count();
        }
        done += n;
        const double seconds = (double) done / kSampleRate;

        ASSERT_EQ (chain_checks::firstNonFiniteSample (block, 2, n), -1) << "at " << seconds << " s";
        ASSERT_TRUE (chain_checks::meterCellsAreFinite (p)) << "at " << seconds << " s";
        if (blockCount % kStateCheckBlocks == 0)
        {
            ASSERT_TRUE (stateIsFinite (p)) << "at " << seconds << " s";
        }

        if ((sinceHoldTake += n) >= kHoldTakeSamples)
        {
            sinceHoldTake = 0;
            p.inPeakHoldDb.exchange (-100.0f);
            p.outPeakHoldDb.exchange (-100.0f);
        }
    }

    EXPECT_EQ (allocations, 0);
    EXPECT_TRUE (stateIsFinite (p));

    // Back at the defaults, a voice still comes through at a sensible level.
    for (auto* parameter : p.getParameters())
        parameter->setValueNotifyingHost (parameter->getDefaultValue());
    const chain::Buffer output = chain.process (source);
    const int lastSecond = output.getNumSamples() - (int) kSampleRate;
    EXPECT_EQ (chain_checks::firstNonFiniteSample (output, 2, output.getNumSamples()), -1);
    for (int ch = 0; ch < 2; ++ch)
        EXPECT_GT (chain::rmsDb (output, ch, lastSecond, output.getNumSamples()), -40.0f) << ch;
}
