/*
 * Turns the editor's clicks into parameter writes on the processor. Each action either picks a row
 * from a preset table or clamps an index, then sends the values one parameter at a time through
 * parameter_write::write. For noise reduction, OFF writes only the mix, and for the opto
 * compressor it writes only the mix and the limiter, so the depth settings of the last level stay
 * in place. The toggles read the current parameter first, so their result depends on the state at
 * the moment of the click.
 */
#include "DorvalinEditor.h"

#include "ParameterWrite.h"
#include "processor/VocalChannel.h"

namespace
{
using parameter_write::write;

// setSmMode clamps to 0..2, and cycleSmMode steps 0, 1, 2 and then wraps back to 0.
constexpr int kSmModeCount = 3;

// Preset values of the ADVANCED page's rows, in the order they are written.
struct TonePreset
{
    // Gains in dB for EQ bands 2, 4 and 6, written by applyTone in that order.
    float eq2GainDb, eq4GainDb, eq6GainDb;
};

constexpr TonePreset kBright { 16.0f, 4.0f, 8.5f };
constexpr TonePreset kNeutral { 9.0f, 2.0f, 6.0f };
// applyTone picks this preset for any segment other than 0 or 1.
constexpr TonePreset kDark { 3.0f, -2.0f, 2.0f };

struct NrPreset
{
    float reductionDb, mixPct;
};

// Indexed by segment minus one, so segment 3 writes 18 dB of reduction at 100% mix.
constexpr NrPreset kNrLevels[] = { { 4.0f, 100.0f }, { 6.768f, 86.2f }, { 18.0f, 100.0f } }; // LOW, MID, HIGH
constexpr float kNrOffMixPct = 0.0f;

// SMART writes 70 to the rider and 3000 Hz to the low band edge; AGGRESSIVE writes 0 and 1000 Hz.
constexpr float kNrRiderSmart = 70.0f;
constexpr float kNrRiderAggressive = 0.0f;
constexpr float kNrBandLowSmartHz = 3000.0f;
constexpr float kNrBandLowAggressiveHz = 1000.0f;

struct ProximityPreset
{
    float eq3GainDb, saturationWarmth, eq7GainDb, eq8GainDb;
};

// INTENSE's shelf gain is the float 0x418CED90, one step below the float nearest 17.616.
constexpr ProximityPreset kProximity[] = { { 5.6f, 0.0f, 0.0f, 0.0f },
                                           { 12.0f, 0.15f, -2.5f, 1.5f },
                                           { 17.615997f, 0.3f, -5.0f, 3.0f } };

struct OptoPreset
{
    float mixPct, ratio, thresholdDb, slowReleaseMs, makeupDb;
    bool limiter;
};

constexpr OptoPreset kOptoEasy { 85.0f, 2.0f, -36.0f, 1400.0f, 7.512f, false };
constexpr OptoPreset kOptoIntense { 100.0f, 4.2f, -47.0f, 450.0f, 12.0f, true };
constexpr float kOptoOffMixPct = 0.0f;
// applyOpto accepts only these three levels, so applyOpto(2) writes nothing.
constexpr int kOptoOff = 0;
constexpr int kOptoEasyLevel = 1;
constexpr int kOptoIntenseLevel = 3;

// Range that a tracked threshold is clamped to before it is copied into expThrParam.
constexpr float kExpThrMinDb = -80.0f;
constexpr float kExpThrMaxDb = 0.0f;

// cp_eqNGain, N counted from 1.
juce::AudioParameterFloat* eqGain (VocalChannelProcessor& p, int band)
{
    // eqGain(p, 2) returns eqGainParams[1]; the callers here pass bands 2 to 8.
    return p.eqGainParams[band - 1];
}
} // namespace

void DorvalinEditor::setUiMode (int page)
{
    // Any page above pageSimple writes ADVANCED, so 0 or less gives SIMPLE and 1, 2, ... give
    // ADVANCED.
    write (processorRef.uiModeParam, page > pageSimple ? pageAdvanced : pageSimple);
}

void DorvalinEditor::setSmMode (int mode)
{
    // For example, -1 writes 0 and 5 writes 2.
    write (processorRef.smModeParam, juce::jlimit (0, kSmModeCount - 1, mode));
}

void DorvalinEditor::cycleSmMode()
{
    // If the parameter can't be read, 0 is used; a current mode of 2 gives (2 + 1) % 3 = 0.
    const int current = VocalChannelProcessor::readChoice (processorRef.smModeParam, 0);
    setSmMode ((current + 1) % kSmModeCount);
}

void DorvalinEditor::applyTone (int segment)
{
    const auto& preset = segment == 0 ? kBright : (segment == 1 ? kNeutral : kDark);
    auto& p = processorRef;
    write (eqGain (p, 2), preset.eq2GainDb);
    write (eqGain (p, 4), preset.eq4GainDb);
    write (eqGain (p, 6), preset.eq6GainDb);
}

void DorvalinEditor::applyNrLevel (int segment)
{
    // OFF only mixes the reduction out, so the next level starts from the old depth.
    if (segment == 0)
    {
        write (processorRef.nrMixParam, kNrOffMixPct);
        return;
    }

    const int level = segment - 1;

    // Segment 1 maps to kNrLevels[0]; segment 4 or a negative segment fails this check and writes
    // nothing.
    if (level < 0 || level >= (int) std::size (kNrLevels))
        return;

    const auto& preset = kNrLevels[level];
    write (processorRef.nrReductParam, preset.reductionDb);
    write (processorRef.nrMixParam, preset.mixPct);
}

void DorvalinEditor::applyNrMode (bool smart)
{
    write (processorRef.nrRiderParam, smart ? kNrRiderSmart : kNrRiderAggressive);
    write (processorRef.nrBandloParam, smart ? kNrBandLowSmartHz : kNrBandLowAggressiveHz);
}

void DorvalinEditor::applyProx (int segment)
{
    // Out-of-range segments take the nearest end, so -1 writes the first preset and 9 the last.
    const auto& preset = kProximity[juce::jlimit (0, (int) std::size (kProximity) - 1, segment)];
    auto& p = processorRef;
    write (eqGain (p, 3), preset.eq3GainDb);
    write (p.cpSatWarmParam, preset.saturationWarmth);
    write (eqGain (p, 7), preset.eq7GainDb);
    write (eqGain (p, 8), preset.eq8GainDb);
}

void DorvalinEditor::applyOpto (int level)
{
    auto& p = processorRef;

    // OFF mixes the compressor out and keeps its settings for the next level.
    if (level == kOptoOff)
    {
        write (p.opMixParam, kOptoOffMixPct);
        write (p.limiterParam, false);
        return;
    }

    // Level 2, or any value above 3, returns without writing anything.
    if (level != kOptoEasyLevel && level != kOptoIntenseLevel)
        return;

    const auto& preset = level == kOptoIntenseLevel ? kOptoIntense : kOptoEasy;
    write (p.opMixParam, preset.mixPct);
    write (p.opRatioParam, preset.ratio);
    write (p.opThresholdParam, preset.thresholdDb);
    write (p.opRelSlowParam, preset.slowReleaseMs);
    write (p.opMakeupParam, preset.makeupDb);
    write (p.limiterParam, preset.limiter);
}

void DorvalinEditor::toggleExpMode()
{
    auto& p = processorRef;

    // MANUAL (or an unreadable mode) goes to AUTO and AUTO goes to OFF, so repeated clicks
    // alternate between AUTO and OFF.
    if (VocalChannelProcessor::readChoice (p.expModeParam, expManual) != expAuto)
    {
        write (p.expModeParam, expAuto);
        return;
    }

    // Leaving AUTO keeps the threshold the tracking had reached; a tracked value
    // that is not a number leaves the manual threshold as it was.
    const float tracked = p.expThrInUseDb.load (std::memory_order_relaxed);

    if (std::isfinite (tracked))
        write (p.expThrParam, juce::jlimit (kExpThrMinDb, kExpThrMaxDb, tracked));

    write (p.expModeParam, expOff);
}

void DorvalinEditor::toggleAgc()
{
    // An unreadable parameter reads as on, so the toggle then writes off.
    write (processorRef.agcOnParam, ! VocalChannelProcessor::readBool (processorRef.agcOnParam, true));
}
