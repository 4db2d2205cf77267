#pragma once

#include <cstdint>

// The per-block settings the stages read: the parameters turned into values by
// the rules of the current mode (SIMPLE or ADVANCED).
struct EffectiveSettings
{
    static constexpr int kNumEqBands = 21;

    // Equaliser bands that the mode rules address by role: the eight user
    // bands, then the three fixed bands only SIMPLE mode moves.
    enum EqBand
    {
        kEqLowPeak = 0,
        kEqAirPeak = 1,
        kEqLowShelf = 2,
        kEqHighShelf = 3,
        kEqBody = 4,
        kEqPresence = 5,
        kEqProximityDip = 6,
        kEqProximityLift = 7,
        kEqPresenceDipNarrow = 8,
        kEqPresenceDipWide = 9,
        kEqProximityCut = 10
    };

    float eqGainDb[kNumEqBands] = {};
    float eqFreqHz[kNumEqBands] = {};
    float eqQ[kNumEqBands] = {};
    float expRangeDb = 0.0f;
    float expKneeDb = 0.0f;
    float voiceThrDb = 0.0f;
    float voiceRatio = 1.0f;
    float voiceAttackMs = 0.0f;
    float voiceDriveDb = 0.0f;
    float voiceSatWarm = 0.0f;
    float optoRatio = 1.0f;
    float optoThrDb = 0.0f;
    float optoMixPct = 0.0f;
    float optoThermal = 0.0f;
    float optoRelSlowMs = 0.0f;
    float optoInDriveDb = 0.0f;
    float optoAttackMs = 0.0f;
    float optoRelFastMs = 0.0f;
    float optoRmsMs = 0.0f;
    float optoMakeupDb = 0.0f;
    float optoProgRelDb = 0.0f;
    float lowCompMix = 1.0f;
    float lowCompMakeupDb = 0.0f;
    float agcTargetDb = 0.0f;
    float agcSpanUpDb = 0.0f;
    float agcSpanDownDb = 0.0f;
    float agcSpeedMs = 0.0f;
    float agcFloorDb = 0.0f;
    float agcMakeupDb = 0.0f;
    float hpfTargetHz = 55.0f;
    float deEssAmount = 0.0f;
    float outGainDb = 0.0f;
    float nrMixPct = 0.0f;
    float nrRiderPct = 0.0f;
    float nrReductDb = 0.0f;
    float nrBandLoHz = 0.0f;
    // Read as set, for the stages behind a delay, which take them from the
    // time line with the rest.
    float expThrDb = 0.0f;
    float expRatio = 1.0f;
    float expAttackMs = 0.0f;
    float expReleaseMs = 0.0f;
    float voiceMakeupFraction = 0.0f;
    float voiceKneeDb = 0.0f;
    float voiceReleaseMs = 0.0f;
    float voiceBroadbandDb = 0.0f;
    float voiceSatDriveDb = 0.0f;
    float voiceSatAmount = 0.0f;
    float voiceTrimSamples = 0.0f;
    float optoHeatUpMs = 0.0f;
    float optoCoolDownMs = 0.0f;
    float optoLink = 0.0f;
    float optoSat = 0.0f;
    float optoKneeDb = 0.0f;
    std::int32_t expModeIndex = 0;
    // The flags last and together, so the record has no padding: the time line
    // compares records byte for byte.
    bool optoDetectInput = false;
    bool lowCompEnabled = false;
    bool agcEnabled = false;
    bool limiterEnabled = false;
};
