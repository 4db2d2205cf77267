#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "Agc.h"
#include "AntiBoom.h"
#include "DeEsser.h"
#include "EffectiveSettings.h"
#include "EqBandGlide.h"
#include "Expander.h"
#include "Filters.h"
#include "GainGlide.h"
#include "Limiter.h"
#include "LowComp.h"
#include "NoiseReduction.h"
#include "Opto.h"
#include "SettingsTimeline.h"
#include "Voice.h"

#include <atomic>

class VocalChannelProcessor : public juce::AudioProcessor
{
public:
    static constexpr int kNumParameters = 87;
    static constexpr int kNumEqBands = 21;
    static constexpr int kNumUserEqBands = 8;
    static constexpr int kStateMagic = 0x5643484E;

    VocalChannelProcessor();
    ~VocalChannelProcessor() override;

    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using juce::AudioProcessor::processBlock;
    // The host's bypass keeps the reported latency: the input leaves delayed.
    void processBlockBypassed (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using juce::AudioProcessor::processBlockBypassed;

    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    bool isBusesLayoutSupported (const BusesLayout&) const override;

    // Parameter reads: a missing object or a value that is not a number falls
    // back to a constant of the reader's own, so NaN never reaches the audio path.
    static float readFloat (const juce::AudioParameterFloat* p, float fallback);
    static int readChoice (const juce::AudioParameterChoice* p, int fallback);
    static bool readBool (const juce::AudioParameterBool* p, bool fallback);

    // Designers shared by the stages (double precision).
    static void rbjBiquad (int type, double frequencyHz, double q, double gainDb, double sampleRate,
                           double& b0, double& b1, double& b2, double& a1, double& a2);
    static double compStaticGainDb (double levelDb, double thresholdDb, double ratio, double kneeDb);
    static double expanderGainDb (double levelDb, double thresholdDb, double ratio, double kneeDb, double rangeDb);

    // Refills eff, wetMixTarget, antiBoomDepthDb and drAmount from the parameters
    // by the rules of the current mode; once per block, before the stages.
    void computeEffective();

    // The high-pass target that follows a low-shelf gain: 55 Hz below 12 dB,
    // rising linearly to 65 Hz at 17.6 dB and holding there.
    static float shelfHpfTargetHz (float shelfGainDb);

    // SIMPLE mode's macro curve: the amount (clamped to 0..100 here) as the
    // percentage that drives the macro and the dry/wet target.
    static float simpleMacroPct (float amount);

    // SIMPLE mode's dry/wet target for an amount, and the amount as SIMPLE mode
    // reads it; preparation starts the blend where the first block aims.
    static float simpleWetMix (float amount);
    float simpleAmount() const;

    // Fills the ten voicing bands from two rows of the voicing tables,
    // interpolated geometrically by t, with the gains multiplied by scale.
    void applyVoicing (int rowA, int rowB, float t, float scale);

    static constexpr int kNumVoicingRows = 5;
    static constexpr int kNumVoicingBands = 10;
    static constexpr int kFirstVoicingBand = 11;
    static constexpr int kNumCharacters = 3;
    static const double kVoiceHz[kNumVoicingRows][kNumVoicingBands];
    static const double kVoiceQ[kNumVoicingRows][kNumVoicingBands];
    static const double kVoiceDb[kNumVoicingRows][kNumVoicingBands];
    static const int kSmModeCurve[kNumCharacters];

    // Designs the input high-pass at the frequency into its filters, which the
    // running sections take at once (takeHpfDesign) or glide to.
    void buildHpf (float frequencyHz);
    void takeHpfDesign();
    void buildAntiBoom();
    void buildDeEsser();
    void buildLowComp();

    bool isSimpleMode() const;

    // Look-ahead sizes at a sample rate; their sum with the noise reduction's
    // frame is the latency.
    static double voiceDelayFor (double fs);
    static int optoLookahead (double fs);
    static int limiterLookahead (double fs);
    static int latencyFor (double fs);

    // Each stage's preparation (sizes and starting state) and block loop, in
    // chain order; a stage decides for itself whether it acts in a block.
    void prepareAntiBoom();
    void processAntiBoom (juce::AudioBuffer<float>& buffer, int numSamples);
    void nrPrepare();
    void processNoiseReduction (juce::AudioBuffer<float>& buffer, int numSamples);
    void prepareExpander();
    void processExpander (juce::AudioBuffer<float>& buffer, int numSamples);
    void prepareAgc();
    void processAgc (juce::AudioBuffer<float>& buffer, int numSamples);
    void prepareVoice (int maximumBlockSize);
    // The voice in two steps, each at the delay of the audio it works on: the
    // drive and the look-ahead compressor, then after the look-ahead the
    // equaliser, the saturator and the makeup. processVoice runs both on one
    // block, for a caller that feeds the voice on its own.
    void processVoice (juce::AudioBuffer<float>& buffer, int numSamples);
    void compressVoice (juce::AudioBuffer<float>& buffer, int numSamples);
    void colourVoice (juce::AudioBuffer<float>& buffer, int numSamples);
    void prepareDeEsser();
    void processDeEsser (juce::AudioBuffer<float>& buffer, int numSamples);
    void prepareLowComp();
    void processLowComp (juce::AudioBuffer<float>& buffer, int numSamples);
    void prepareOpto();
    void processOpto (juce::AudioBuffer<float>& buffer, int numSamples);
    void processLimiter (juce::AudioBuffer<float>& buffer, int numSamples);

    // Preparation and block-loop steps.
    void prepareDryPath (int maximumBlockSize);
    void prepareEqualiserFields();
    void fillChannelsWithoutInput (juce::AudioBuffer<float>& buffer, int numSamples) const;
    void runChain (juce::AudioBuffer<float>& buffer, int numSamples);
    // The block's settings join the time line, which the first block after
    // preparation starts afresh: nothing was heard before it.
    void recordSettings();
    // Runs a step of the chain over the block in stretches, each with the
    // settings that stood when its audio entered, `delay` samples earlier.
    template <typename Step>
    void withSettingsAt (int delay, juce::AudioBuffer<float>& buffer, int numSamples, Step&& step);
    void useSettings (const ChainSettings& settings);
    void pushDryRing (const juce::AudioBuffer<float>& buffer, int numSamples);
    // The input and the output gain move to their settings; from the second
    // block after preparation on they glide there.
    void applyInputGain (juce::AudioBuffer<float>& buffer, int numSamples);
    void applyOutputGain (juce::AudioBuffer<float>& buffer, int numSamples);
    // The input high-pass: preparation builds it at its starting frequency;
    // each block sets its target, then runs it over one channel (right null) or
    // two, its coefficients moving to the filters' design while it glides.
    void prepareHighPass();
    void aimHighPass();
    void glideHighPass (juce::AudioBuffer<float>& buffer, int numSamples);
    void runHighPass (float* left, float* right, int numSamples, bool gliding);
    void blendDry (juce::AudioBuffer<float>& buffer, int firstSample, int numSamples);
    void processWithBypass (juce::AudioBuffer<float>& buffer, bool bypassed);
    float fadeBypass (juce::AudioBuffer<float>& buffer, int numSamples, bool bypassed);
    float bypassDryShare (int fadePosition) const;
    void publishReductions (float processedShare);
    void copyDelayedInput (juce::AudioBuffer<float>& buffer, int numSamples, int firstChannel) const;

    static const double kEqFreqDef[kNumEqBands];
    static const double kEqQDef[kNumEqBands];
    static const double kEqGainDef[kNumEqBands];
    static const int kEqType[kNumEqBands];

    //==============================================================================
    // Parameter pointers, in index order of the host's parameter list.
    juce::AudioParameterFloat* nrReductParam = nullptr;
    juce::AudioParameterFloat* nrOffsetParam = nullptr;
    juce::AudioParameterFloat* nrOversubParam = nullptr;
    juce::AudioParameterFloat* nrSmoothParam = nullptr;
    juce::AudioParameterFloat* nrTrackParam = nullptr;
    juce::AudioParameterFloat* nrMixParam = nullptr;
    juce::AudioParameterFloat* nrBandloParam = nullptr;
    juce::AudioParameterFloat* nrRiderParam = nullptr;
    juce::AudioParameterFloat* nrRideAtkParam = nullptr;
    juce::AudioParameterFloat* nrRideRelParam = nullptr;
    juce::AudioParameterFloat* nrRideSnsParam = nullptr;
    juce::AudioParameterFloat* expThrParam = nullptr;
    juce::AudioParameterFloat* expRatioParam = nullptr;
    juce::AudioParameterFloat* expKneeParam = nullptr;
    juce::AudioParameterFloat* expRangeParam = nullptr;
    juce::AudioParameterFloat* expAttackParam = nullptr;
    juce::AudioParameterFloat* expReleaseParam = nullptr;
    juce::AudioParameterFloat* agcTargetParam = nullptr;
    juce::AudioParameterFloat* agcSpanParam = nullptr;
    juce::AudioParameterFloat* agcSpeedParam = nullptr;
    juce::AudioParameterFloat* agcFloorParam = nullptr;
    juce::AudioParameterFloat* cpDriveParam = nullptr;
    juce::AudioParameterFloat* cpMakeupParam = nullptr;
    juce::AudioParameterFloat* cpBbGainParam = nullptr;

    juce::AudioParameterFloat* eqFreqParams[kNumEqBands] = {};
    juce::AudioParameterFloat* eqGainParams[kNumEqBands] = {};
    juce::AudioParameterFloat* eqQParams[kNumEqBands] = {};

    juce::AudioParameterFloat* cpThrParam = nullptr;
    juce::AudioParameterFloat* cpRatioParam = nullptr;
    juce::AudioParameterFloat* cpKneeParam = nullptr;
    juce::AudioParameterFloat* cpAttackParam = nullptr;
    juce::AudioParameterFloat* cpReleaseParam = nullptr;
    juce::AudioParameterFloat* cpTrimParam = nullptr;
    juce::AudioParameterFloat* cpSatDriveParam = nullptr;
    juce::AudioParameterFloat* cpSatAmtParam = nullptr;
    juce::AudioParameterFloat* cpSatWarmParam = nullptr;
    juce::AudioParameterFloat* opInDriveParam = nullptr;
    juce::AudioParameterFloat* opThresholdParam = nullptr;
    juce::AudioParameterFloat* opRatioParam = nullptr;
    juce::AudioParameterFloat* opKneeParam = nullptr;
    juce::AudioParameterFloat* opAttackParam = nullptr;
    juce::AudioParameterFloat* opRelFastParam = nullptr;
    juce::AudioParameterFloat* opRelSlowParam = nullptr;
    juce::AudioParameterFloat* opThermalParam = nullptr;
    juce::AudioParameterFloat* opHeatUpParam = nullptr;
    juce::AudioParameterFloat* opCoolDownParam = nullptr;
    juce::AudioParameterFloat* opRmsWinParam = nullptr;
    juce::AudioParameterFloat* opMakeupParam = nullptr;
    juce::AudioParameterFloat* opLinkParam = nullptr;
    juce::AudioParameterFloat* opSatParam = nullptr;
    juce::AudioParameterFloat* opMixParam = nullptr;
    juce::AudioParameterFloat* inGainParam = nullptr;
    juce::AudioParameterFloat* outGainParam = nullptr;

    juce::AudioParameterChoice* expModeParam = nullptr;
    juce::AudioParameterChoice* uiModeParam = nullptr;
    juce::AudioParameterFloat* amountParam = nullptr;
    juce::AudioParameterChoice* smModeParam = nullptr;
    juce::AudioParameterBool* limiterParam = nullptr;
    juce::AudioParameterBool* agcOnParam = nullptr;
    juce::AudioParameterBool* lcOnParam = nullptr;
    juce::AudioParameterFloat* agcTopParam = nullptr;
    juce::AudioParameterFloat* agcBottomParam = nullptr;
    juce::AudioParameterBool* hfOnParam = nullptr;
    juce::AudioParameterBool* lfHardParam = nullptr;
    juce::AudioParameterBool* limHardParam = nullptr;
    juce::AudioParameterBool* hfHardParam = nullptr;

    //==============================================================================
    double sampleRate = 48000.0;

    GainGlide inGain;
    GainGlide outGain;
    // Off from preparation until the first block has set both gains: nothing
    // was heard with the gains preparation starts from.
    bool gainsGlideOnChange = false;

    // Meter cells: the atomic ones are read by the editor's timer, the plain
    // per-block reductions only by the audio thread.
    std::atomic<float> inPeakDb { -100.0f };
    std::atomic<float> outPeakDb { -100.0f };
    std::atomic<float> inPeakHoldDb { -100.0f };
    std::atomic<float> outPeakHoldDb { -100.0f };
    std::atomic<float> expGainDb { 0.0f };
    std::atomic<float> totalGrDb { 0.0f };
    float agcGrDb = 0.0f;
    float voiceGrDb = 0.0f;
    float lowCompGrDb = 0.0f;
    float optoGrDb = 0.0f;
    float limGrDb = 0.0f;
    std::atomic<float> agcPos { 0.0f };
    std::atomic<float> hpfShownHz { 55.0f };
    std::atomic<float> expThrInUseDb { -30.0f };

    EffectiveSettings eff;
    float wetMixTarget = 1.0f;
    float antiBoomDepthDb = 0.0f;
    float drAmount = 0.0f;

    NoiseReductionState nr;

    // The settings along the input's time line, and the input samples taken
    // since preparation.
    SettingsTimeline settingsTimeline;
    std::int64_t samplesTaken = 0;
    bool timelineStarted = false;

    // Input high-pass: [channel][section], each filter with its own coefficients,
    // as designed; the block loop runs both channels at once through hpfSections,
    // which take the same coefficients and hold the running state.
    IirFilter hpf[2][2];
    StereoBiquad hpfSections[2];
    // The frequency the filters are built for; the design on its way to the
    // target, gliding as an equaliser band does, and how many samples apart it
    // is designed on the way; whether a new target glides (from the second
    // block after preparation on) or is taken at once.
    float hpfCurrentHz = 0.0f;
    EqBandGlide hpfGlide;
    int hpfDesignStride = 0;
    bool hpfGlidesOnChange = false;

    ExpanderState expander;
    AgcState agc;
    VoiceState voice;
    OptoState opto;

    // Dry/wet blend: the input before the input gain, delayed by the latency.
    // The ring and the dry buffer hold every input channel of the prepared
    // layout (at least two): channels past the first two leave as their
    // delayed input, and the bypass plays all of them.
    float wetMixCurrent = 1.0f;
    std::vector<std::vector<float>> dryRing;
    juce::AudioBuffer<float> dryBuffer;
    int dryRingPos = 0;
    int dryRingLen = 0;

    // The host's bypass fades between the processed output and the delayed
    // input, one step per sample from 0 (processed) to bypassFadeLength
    // (bypassed) or back; the side is known once a block has been heard.
    int bypassFadeLength = 1;
    int bypassFadePos = 0;
    bool bypassSideKnown = false;

    LimiterState limiter;

    BandSplit lowCompSplit;
    LowCompState lowComp;

    BandSplit antiBoomSplit;
    IirFilter antiBoomDetectLp;
    AntiBoomState antiBoom;

    BandSplit deEssSplit;
    DeEsserState deEsser;

private:
    void createParameters();

    // The steps of computeEffective: the part both modes share, then one
    // mode's rules on top.
    void applyCommonSettings();
    void applyAdvancedRules();
    void applySimpleMacro();

    // A block before the first preparation passes through untouched.
    bool prepared = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VocalChannelProcessor)
};
