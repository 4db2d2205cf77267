#include "VocalChannel.h"

namespace
{
// Shelf rule: a low shelf lifted past 12 dB pulls the high-pass up to 65 Hz
// at 17.6 dB, so the lift does not pile up below the voice.
constexpr float kShelfHpfBaseHz = 55.0f;
constexpr float kShelfHpfSpanHz = 10.0f;
constexpr float kShelfRiseStartDb = 12.0f;
constexpr float kShelfRiseEndDb = 17.6f;
constexpr float kShelfRiseSpanDb = 5.6f; // as a float of its own: 17.6f - 12.0f is 5.6000004

// ADVANCED rules.
constexpr float kAdvancedOutputBoostDb = 5.0f;
constexpr float kAirLiftForTightHpfDb = 11.0f; // a bright tone setting gets the tight high-pass
constexpr float kTightHpfHz = 85.0f;
constexpr float kShelfForDeepBoomCutDb = 15.0f;
constexpr float kShelfForBoomCutDb = 8.0f;
constexpr float kDeepBoomCutDb = 16.0f;
constexpr float kBoomCutDb = 10.0f;

// Values both modes start from that no parameter sets.
constexpr float kFixedAgcMakeupDb = 4.7f;
constexpr float kLowCompStartMix = 1.0f;
constexpr float kLowCompStartMakeupDb = 1.5f;

// Readers' own constants for a parameter object that does not exist; the
// constructor creates every one, so these only keep the record well defined.
constexpr float kMissingGainDb = 0.0f;
constexpr float kMissingRatio = 1.0f;
constexpr float kMissingThresholdDb = -30.0f;
constexpr float kMissingTimeMs = 50.0f;
constexpr float kMissingPercent = 0.0f;
constexpr float kMissingFraction = 0.0f;
constexpr float kMissingNrBandLoHz = 3000.0f;
constexpr float kMissingAgcTargetDb = -20.0f;
constexpr float kMissingAgcFloorDb = -45.0f;
constexpr float kMissingTrimSamples = 0.0f;
constexpr float kMissingLink = 1.0f;
constexpr int kMissingExpMode = 2; // OFF
} // namespace

float VocalChannelProcessor::shelfHpfTargetHz (float shelfGainDb)
{
    if (shelfGainDb < kShelfRiseStartDb)
        return kShelfHpfBaseHz;

    return kShelfHpfBaseHz
           + (juce::jmin (shelfGainDb, kShelfRiseEndDb) - kShelfRiseStartDb) * kShelfHpfSpanHz
                 / kShelfRiseSpanDb;
}

void VocalChannelProcessor::computeEffective()
{
    applyCommonSettings();

    if (isSimpleMode())
        applySimpleMacro();
    else
        applyAdvancedRules();
}

void VocalChannelProcessor::applyCommonSettings()
{
    // Only the eight user bands have parameter objects; the pointers of the
    // other bands are null, so they read the table values (and 0 dB).
    for (int band = 0; band < kNumEqBands; ++band)
    {
        eff.eqGainDb[band] = readFloat (eqGainParams[band], kMissingGainDb);
        eff.eqFreqHz[band] = readFloat (eqFreqParams[band], (float) kEqFreqDef[band]);
        eff.eqQ[band] = readFloat (eqQParams[band], (float) kEqQDef[band]);
    }

    eff.expRangeDb = readFloat (expRangeParam, kMissingGainDb);
    eff.expKneeDb = readFloat (expKneeParam, kMissingGainDb);
    eff.voiceThrDb = readFloat (cpThrParam, kMissingThresholdDb);
    eff.voiceRatio = readFloat (cpRatioParam, kMissingRatio);
    eff.voiceAttackMs = readFloat (cpAttackParam, kMissingTimeMs);
    eff.voiceDriveDb = readFloat (cpDriveParam, kMissingGainDb);
    eff.voiceSatWarm = readFloat (cpSatWarmParam, kMissingFraction);
    eff.optoRatio = readFloat (opRatioParam, kMissingRatio);
    eff.optoThrDb = readFloat (opThresholdParam, kMissingThresholdDb);
    eff.optoMixPct = readFloat (opMixParam, kMissingPercent);
    eff.outGainDb = readFloat (outGainParam, kMissingGainDb);
    eff.nrMixPct = readFloat (nrMixParam, kMissingPercent);
    eff.nrRiderPct = readFloat (nrRiderParam, kMissingPercent);
    eff.nrReductDb = readFloat (nrReductParam, kMissingGainDb);
    eff.nrBandLoHz = readFloat (nrBandloParam, kMissingNrBandLoHz);
    eff.expModeIndex = readChoice (expModeParam, kMissingExpMode);
    eff.limiterEnabled = readBool (limiterParam, false);
    eff.optoThermal = readFloat (opThermalParam, kMissingFraction);
    eff.optoRelSlowMs = readFloat (opRelSlowParam, kMissingTimeMs);
    eff.optoInDriveDb = readFloat (opInDriveParam, kMissingGainDb);
    eff.optoAttackMs = readFloat (opAttackParam, kMissingTimeMs);
    eff.optoRelFastMs = readFloat (opRelFastParam, kMissingTimeMs);
    eff.optoRmsMs = readFloat (opRmsWinParam, kMissingTimeMs);
    eff.optoMakeupDb = readFloat (opMakeupParam, kMissingGainDb);
    eff.optoProgRelDb = 0.0f;
    eff.optoDetectInput = false;
    eff.lowCompEnabled = false;
    eff.lowCompMix = kLowCompStartMix;
    eff.lowCompMakeupDb = kLowCompStartMakeupDb;
    eff.agcEnabled = readBool (agcOnParam, false);
    eff.agcTargetDb = readFloat (agcTargetParam, kMissingAgcTargetDb);
    eff.agcSpanUpDb = eff.agcSpanDownDb = 0.5f * readFloat (agcSpanParam, kMissingGainDb);
    eff.agcSpeedMs = readFloat (agcSpeedParam, kMissingTimeMs);
    eff.agcFloorDb = readFloat (agcFloorParam, kMissingAgcFloorDb);
    eff.agcMakeupDb = kFixedAgcMakeupDb;
    eff.expThrDb = readFloat (expThrParam, kMissingThresholdDb);
    eff.expRatio = readFloat (expRatioParam, kMissingRatio);
    eff.expAttackMs = readFloat (expAttackParam, kMissingTimeMs);
    eff.expReleaseMs = readFloat (expReleaseParam, kMissingTimeMs);
    eff.voiceMakeupFraction = readFloat (cpMakeupParam, kMissingFraction);
    eff.voiceKneeDb = readFloat (cpKneeParam, kMissingGainDb);
    eff.voiceReleaseMs = readFloat (cpReleaseParam, kMissingTimeMs);
    eff.voiceBroadbandDb = readFloat (cpBbGainParam, kMissingGainDb);
    eff.voiceSatDriveDb = readFloat (cpSatDriveParam, kMissingGainDb);
    eff.voiceSatAmount = readFloat (cpSatAmtParam, kMissingFraction);
    eff.voiceTrimSamples = readFloat (cpTrimParam, kMissingTrimSamples);
    eff.optoHeatUpMs = readFloat (opHeatUpParam, kMissingTimeMs);
    eff.optoCoolDownMs = readFloat (opCoolDownParam, kMissingTimeMs);
    eff.optoLink = readFloat (opLinkParam, kMissingLink);
    eff.optoSat = readFloat (opSatParam, kMissingFraction);
    eff.optoKneeDb = readFloat (opKneeParam, kMissingGainDb);
    wetMixTarget = 1.0f;
}

void VocalChannelProcessor::applyAdvancedRules()
{
    const auto lowShelfDb = eff.eqGainDb[EffectiveSettings::kEqLowShelf];

    eff.outGainDb += kAdvancedOutputBoostDb;
    eff.hpfTargetHz = eff.eqGainDb[EffectiveSettings::kEqAirPeak] >= kAirLiftForTightHpfDb
                          ? kTightHpfHz
                          : shelfHpfTargetHz (lowShelfDb);
    antiBoomDepthDb = lowShelfDb >= kShelfForDeepBoomCutDb ? kDeepBoomCutDb
                      : lowShelfDb >= kShelfForBoomCutDb   ? kBoomCutDb
                                                           : 0.0f;

    // The de-esser still acts through its coupling to the automatic gain control.
    eff.deEssAmount = 0.0f;
    drAmount = 0.0f;
}
