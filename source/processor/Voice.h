#pragma once

#include "CompressorShape.h"
#include "EffectiveSettings.h"
#include "EqBandGlide.h"
#include "Filters.h"
#include "GainFollow.h"
#include "GainGlide.h"
#include "MaxWindow.h"
#include "SampleHistory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

// The compressor's settings for one block: smoothing coefficients and the
// soft-knee curve that turns the window's peak into a target gain.
struct VoiceCompressor
{
    float attackCoefficient;
    float releaseCoefficient;
    CompressorCurve curve;

    static double levelDb (float peak);
};

// tanh saturator with a warmth bias. Subtracting tanh(warmth) removes the
// offset the bias creates, dividing by the drive brings small signals back to
// about unity gain, and the amount blends the shaped signal with the clean one.
// The drive and the amount are given per sample, the warmth for the whole run.
struct VoiceSaturator
{
    const float* drives;
    const float* amounts;
    float warmth;
    float warmthOffset = std::tanh (warmth);

    // Saturates a run of at most the voice's chunk of samples in place.
    void process (float* samples, int numSamples) const noexcept;
};

// Voice compressor with look-ahead, the 21-band equaliser and the saturator.
struct VoiceState
{
    // The drive into the compressor and the makeup after the saturator, in dB.
    // The makeup takes back a share of the drive; it takes its settings after
    // the look-ahead, so a drive's move reaches it when it comes out of the delay.
    GainGlide driveGain;
    GainGlide makeupGain;
    // The compressor's curve, and the trim that delays the audio against the
    // detector: a step in the delay jumps the signal.
    Glide<CompressorShape> compressorCurve;
    Glide<float> alignmentTrim;
    // The attack's smoothing coefficient: under a slow attack the gain can still
    // be on its way down to the target, and a fast one would take the rest of
    // the way in a sample or two.
    Glide<float> attackCoefficient;
    // Each band's design, one coefficient object per channel; the filtering runs
    // in eqSections, which copy the coefficients and hold the state.
    std::array<IirFilter, EffectiveSettings::kNumEqBands> eqL;
    std::array<IirFilter, EffectiveSettings::kNumEqBands> eqR;
    std::array<StereoBiquad, EffectiveSettings::kNumEqBands> eqSections;
    int voiceLookaheadSamples = 0;
    double voiceDelaySamples = 0.0;
    float voiceGainStateDb[2] = {};
    std::array<MaxWindow, 2> voiceMaxWindows;
    // The drive in dB that each channel's samples took, over the detector's
    // window and the sample before it: while it moved within them, the window's
    // level is read at the drive of the audio the gain meets.
    std::array<SampleHistory, 2> driveHeardDb;
    std::array<LagrangeDelay, 2> voiceDelayLines;

    // Each band's design: the one its coefficients hold and the target it glides to.
    std::array<EqBandGlide, EffectiveSettings::kNumEqBands> eqBands;
    // How many samples apart each gliding band is designed: while bands glide
    // the equaliser runs in stretches as long as the fastest one's.
    std::array<int, EffectiveSettings::kNumEqBands> eqDesignStrides {};
    double eqDesignRate = 0.0;
    // Some band is on its way to a new target.
    bool eqGliding = false;
    // Off from preparation until the first block has set its targets: the
    // design made at preparation only stands in for them, so the first block
    // jumps to its own settings instead of gliding from it.
    bool glidesOnChange = false;

    // The saturator's settings: a step in the drive or the warmth bends the
    // curve under a running signal and a step in the amount switches between
    // two signals, which clicks as a step of the equaliser does. The drive is
    // the linear gain into the curve.
    Glide<float> satDrive;
    Glide<float> satWarmth;
    Glide<float> satAmount;

    // A band joins the filtering the first time it is designed as anything but
    // a pass-through and stays in until the next preparation. Until then its
    // state is zero and it passes every sample unchanged, so leaving it out
    // changes nothing (in ADVANCED mode 13 of the 21 bands stay flat).
    std::array<bool, EffectiveSettings::kNumEqBands> eqBandInUse {};

    // Gives every equaliser filter a biquad coefficient object of its own, clears
    // the equaliser's state and forgets the last designs; message thread only
    // (it allocates).
    void prepareEqualiser();

    // Sets each band's target from the effective settings (the broadband gain
    // rides on band 0's numerator). A band whose target moved glides there
    // while the equaliser runs, or jumps at once when the move is within one
    // click-free step, on the first block after preparation and at a new sample
    // rate; a band whose target holds still is left alone. Never allocates;
    // filter state is kept.
    void buildBiquads (const EffectiveSettings& eff, float broadbandGainDb, double sampleRate);

    // Sets the targets of the drive, the compressor's curve and attack and the
    // alignment trim: they glide there, or jump on the first block after
    // preparation.
    void setDynamics (float driveDb, const CompressorShape& curve, float attack, float trimSamples, double sampleRate);

    // Delays the audio against the detector by the look-ahead plus the trim.
    void setDelay (float trimSamples);

    // One channel's block after the drive: look-ahead compression in place.
    // While the curve or the trim glides, the target gain or the delay follows
    // it sample by sample; while the curve or the drive (driveDb, its glide as
    // it stood at the block's start) moves, so does the gain. Returns the
    // deepest gain state of the block in dB.
    float compressChannel (int channel, float* samples, int numSamples, const VoiceCompressor& compressor,
                           const Glide<float>& driveDb);

    // Moves the curve's, the attack's and the trim's glides on by a block both
    // channels have been through.
    void advanceDynamics (int numSamples);

    // The bands in use over the block of one channel (right is null) or two;
    // while a band glides, in stretches towards the gliding bands' designs for
    // the end of each.
    void equalise (float* left, float* right, int numSamples);

    // A band's design written into its filters' coefficient objects in place;
    // the filtering takes it at once, or glides there over the next stretch.
    void designBand (int band, const EqBandDesign& design);
    void takeDesign (int band);

    // The bands in use over one stretch, in one pass; while gliding, each one's
    // coefficients move to its filters' design over the stretch.
    void runBandsInUse (float* left, float* right, int numSamples, bool gliding);

    // Sets the saturator's targets: they glide there, or jump on the first
    // block after preparation.
    void setSaturation (float drive, float warmth, float amount, double sampleRate);

    // Saturates one channel (right is null) or two, chunk by chunk: the drive
    // and the amount sample by sample, the warmth each chunk ends on (a chunk of
    // a few samples while the warmth glides). An amount at rest at 0 leaves the
    // signal as it is.
    void saturate (float* left, float* right, int numSamples);
};
