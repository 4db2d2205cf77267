#include "VocalChannel.h"

// SIMPLE mode: the amount knob and the character switch drive most of the
// effective settings through one shared macro shape. The coefficients in the
// formulas below are the macro's voicing; they are used once each.

namespace
{
using Eq = EffectiveSettings;

enum Character
{
    kNormal = 0,
    kWarm = 1,
    kMax = 2
};

constexpr int kExpModeAuto = 1;
constexpr float kMissingAmount = 50.0f;

// The macro curve, as (amount, percent) breakpoints joined by straight lines.
struct CurvePoint
{
    float amount;
    float pct;
};

constexpr CurvePoint kMacroCurve[] = { { 0.0f, 0.0f }, { 25.0f, 12.0f }, { 50.0f, 58.0f }, { 90.0f, 80.68f }, { 100.0f, 100.0f } };
constexpr CurvePoint kMacroCurveEnd = kMacroCurve[std::size (kMacroCurve) - 1];

// The dry/wet blend reaches fully processed at this much of the macro.
constexpr float kFullWetMacroFrac = 0.2f;

// Above this amount the proximity controls (band 10 cut, low-band
// compressor, proximity lift) come in; their travel ends at kProximityEndAmount.
constexpr float kProximityStartAmount = 40.0f;
constexpr float kProximityKneeAmount = 50.0f;
constexpr float kProximityEndAmount = 80.0f;

float clamp01 (float x) { return juce::jlimit (0.0f, 1.0f, x); }

float ramp (float x, float edge0, float edge1) { return clamp01 ((x - edge0) / (edge1 - edge0)); }

float smoothstep (float x, float edge0, float edge1)
{
    const auto t = ramp (x, edge0, edge1);
    return t * t * (3.0f - 2.0f * t);
}

// x moved toward target by the fraction f.
float toward (float x, float target, float f) { return x + (target - x) * f; }

// The macro's shape for one block, shared by every rule.
struct Macro
{
    float amount;     // 0..100 as read
    int character;    // NORMAL, WARM or MAX
    float macroFrac;  // the macro curve as 0..1
    float amountFrac; // the amount as 0..1
    float midRamp;    // 0 up to amount 25, 1 from amount 50
    float lowRamp;    // 1 at amount 0, 0 from amount 50
};

Macro deriveMacro (float amount, int character)
{
    return { amount,
             character,
             VocalChannelProcessor::simpleMacroPct (amount) * 0.01f,
             clamp01 (0.01f * amount),
             clamp01 ((amount - 25.0f) / 25.0f),
             clamp01 (1.0f - amount / 50.0f) };
}

float outputBaseDb (float macroFrac)
{
    if (macroFrac <= 0.2f)
        return 4.5f - 0.5f * macroFrac / 0.2f;

    return 4.0f + 3.0f * (macroFrac - 0.2f) / 0.8f;
}

void applyBaseValues (EffectiveSettings& eff, const Macro& m)
{
    const auto b = m.macroFrac;
    const auto c = m.midRamp;
    const auto g = m.lowRamp;

    eff.voiceSatWarm = clamp01 (4.0f * b) * (0.3f * b + 0.1f);
    eff.eqGainDb[Eq::kEqAirPeak] = 7.0f * b + 6.0f;
    if (m.character != kMax)
        eff.eqGainDb[Eq::kEqAirPeak] += 1.5f * ramp (m.amount, 80.0f, 100.0f);
    eff.eqGainDb[Eq::kEqLowShelf] = 10.0f * b + 10.0f;
    eff.eqGainDb[Eq::kEqHighShelf] = 4.0f * b;
    eff.eqGainDb[Eq::kEqBody] = 7.0f * b + 2.0f;
    eff.eqGainDb[Eq::kEqPresence] = 6.0f * b + 3.0f;
    eff.eqGainDb[Eq::kEqProximityDip] = 5.0f * c - 6.0f * b;
    eff.eqGainDb[Eq::kEqProximityLift] = 4.0f * b;
    eff.voiceDriveDb = 4.5f * b + 1.5f;
    eff.optoMixPct = 90.0f;
    eff.optoRelSlowMs = 2088.608f;
    eff.limiterEnabled = m.amount > 0.5f;
    eff.expRangeDb = 34.0f * c;

    // The voice compressor's own settings are offset, not replaced.
    eff.voiceThrDb = eff.voiceThrDb - 3.0f * c + 8.0f * g;
    eff.voiceRatio = eff.voiceRatio * (1.0f + (1.35f - 1.0f) * c) / (1.0f + 0.6f * g);
    eff.voiceAttackMs = eff.voiceAttackMs + (4.0f - eff.voiceAttackMs) * c;

    eff.optoThrDb = -8.0f * b - 34.0f + 5.0f * g;
    eff.optoRatio = juce::jmax (1.6f * b + 1.6f - 0.35f * g, 1.0f);
    eff.outGainDb = outputBaseDb (b) + 2.0f - 4.0f * g;
}

// Amounts above 40: a low cut at 100..120 Hz, the low-band compressor and a
// proximity lift, so a voice pushed harder does not turn boomy.
void applyProximity (EffectiveSettings& eff, const Macro& m)
{
    const auto amount = juce::jmin (m.amount, kProximityEndAmount);
    const auto depth = std::sqrt ((amount - kProximityStartAmount) / kProximityStartAmount);

    if (amount <= kProximityKneeAmount)
    {
        eff.eqGainDb[Eq::kEqProximityCut] = -1.8f * (amount - kProximityStartAmount) / 10.0f;
        eff.eqFreqHz[Eq::kEqProximityCut] = 100.0f;
    }
    else
    {
        eff.eqGainDb[Eq::kEqProximityCut] = -1.8f - 2.2f * (amount - kProximityKneeAmount) / 30.0f;
        eff.eqFreqHz[Eq::kEqProximityCut] = 100.0f + 20.0f * (amount - kProximityKneeAmount) / 30.0f;
    }

    eff.lowCompEnabled = true;
    eff.lowCompMix = 0.6f * depth;
    eff.lowCompMakeupDb = 5.5f;
    eff.eqGainDb[Eq::kEqProximityLift] = 4.0f * m.macroFrac + 4.5f * depth;
}

void applyAutoGain (EffectiveSettings& eff, const Macro& m)
{
    eff.agcEnabled = true;
    eff.agcTargetDb = -20.0f;
    eff.agcSpanUpDb = eff.agcSpanDownDb = 6.0f * m.midRamp;
    eff.agcSpeedMs = 3000.0f;
    eff.agcFloorDb = -45.0f;
    eff.agcMakeupDb = 10.0f;
}

float antiBoomBaseDb (float macroFrac)
{
    const auto ceilingDb = (juce::jmax (macroFrac, 0.56f) - 0.56f) * 6.0f / 0.44f + 10.0f;
    return ramp (macroFrac, 0.56f, 0.75f) * ceilingDb;
}

float deEssBase (const Macro& m)
{
    if (m.character == kNormal)
        return 1.25f * ramp (m.macroFrac, 0.15f, 0.85f);

    return ramp (m.macroFrac, 0.8f, 0.9f);
}

// A gentle dip around 1 kHz at low settings, gone once the macro passes 0.52.
void applyPresenceDip (EffectiveSettings& eff, float macroFrac)
{
    const auto depth = (1.0f - smoothstep (macroFrac, 0.22f, 0.52f)) * smoothstep (macroFrac, 0.04f, 0.12f);
    eff.eqGainDb[Eq::kEqPresenceDipNarrow] = -depth;
    eff.eqGainDb[Eq::kEqPresenceDipWide] = -1.1f * depth;
}

void applyNoiseReduction (EffectiveSettings& eff)
{
    eff.nrMixPct = 96.0f;
    eff.nrRiderPct = 40.0f;
    eff.nrReductDb = 12.5f;
    eff.nrBandLoHz = 1600.0f;
}

// MAX pulls a set of fields toward fixed targets in proportion to the amount.
void pullTowardMax (EffectiveSettings& eff, float& antiBoomDepthDb, float f)
{
    eff.lowCompEnabled = true;
    eff.lowCompMix = toward (eff.lowCompMix, 1.0f, f);
    eff.lowCompMakeupDb = toward (eff.lowCompMakeupDb, 1.5f, f);

    eff.eqGainDb[Eq::kEqAirPeak] += 2.5f * f;
    eff.eqGainDb[Eq::kEqBody] += f;
    eff.eqGainDb[Eq::kEqProximityDip] += 2.5f * f;
    eff.eqGainDb[Eq::kEqLowShelf] += f;
    eff.eqGainDb[Eq::kEqPresenceDipNarrow] = f;
    eff.eqGainDb[Eq::kEqPresenceDipWide] = 1.1f * f;

    eff.optoRmsMs = toward (eff.optoRmsMs, 3.0f, f);
    eff.optoDetectInput = f > 0.5f;
    eff.optoRelSlowMs = toward (eff.optoRelSlowMs, 700.0f, f);
    eff.optoInDriveDb += 4.0f * f;
    eff.optoAttackMs = toward (eff.optoAttackMs, 0.4f, f);
    eff.optoRelFastMs = toward (eff.optoRelFastMs, 50.0f, f);
    eff.optoProgRelDb = 8.0f * f;
    eff.optoMakeupDb += 3.0f * f;
    eff.optoRatio = toward (eff.optoRatio, 6.0f, f);
    eff.optoThrDb = toward (eff.optoThrDb, -50.0f, f);
    eff.optoMixPct = toward (eff.optoMixPct, 100.0f, f);
    eff.optoThermal = toward (eff.optoThermal, 0.0f, f);

    eff.outGainDb += 1.5f * f;
    eff.limiterEnabled = true;
    antiBoomDepthDb = toward (antiBoomDepthDb, 16.0f, f);
    eff.deEssAmount = toward (eff.deEssAmount, 1.0f, f);

    eff.nrReductDb = toward (eff.nrReductDb, 20.0f, f);
    eff.nrMixPct = toward (eff.nrMixPct, 100.0f, f);
}
} // namespace

const int VocalChannelProcessor::kSmModeCurve[kNumCharacters] = { 0, 1, 4 };

const double VocalChannelProcessor::kVoiceHz[kNumVoicingRows][kNumVoicingBands] = {
    { 31, 100, 159, 254, 689, 1237, 420, 4887, 9014, 16559 },
    { 44, 83, 167, 311, 395, 917, 2227, 4522, 7650, 15102 },
    { 59, 80, 164, 291, 851, 1242, 2309, 3661, 5829, 14541 },
    { 65, 81, 133, 231, 916, 1445, 2309, 3661, 11994, 16679 },
    { 65, 103, 138, 254, 656, 1168, 2464, 4835, 10801, 16679 },
};

const double VocalChannelProcessor::kVoiceQ[kNumVoicingRows][kNumVoicingBands] = {
    { 0.8, 18.5, 7.0, 7.0, 7.0, 0.5, 7.0, 7.0, 7.0, 7.0 },
    { 7.0, 1.6, 7.0, 7.0, 7.0, 0.5, 7.0, 7.0, 7.0, 7.0 },
    { 7.0, 1.8, 7.0, 7.0, 7.0, 0.5, 7.0, 7.0, 7.0, 7.0 },
    { 7.0, 2.6, 7.0, 7.0, 7.0, 0.5, 7.0, 7.0, 7.0, 7.0 },
    { 7.0, 1.8, 2.5, 7.0, 7.0, 0.5, 7.0, 7.0, 7.0, 7.0 },
};

const double VocalChannelProcessor::kVoiceDb[kNumVoicingRows][kNumVoicingBands] = {
    { -2.2, 0.9, -3.1, -0.1, 1.2, -2.0, -3.0, -1.4, 3.7, 2.5 },
    { -0.4, 6.1, -3.0, -5.6, 3.2, 3.4, 1.8, -1.2, 2.8, 1.3 },
    { 0.4, 4.6, -0.4, -4.5, -2.9, 2.6, -1.6, -5.8, -0.9, 3.5 },
    { 0.4, 4.0, 0.5, -7.5, -4.7, 3.7, -1.6, -5.8, 1.4, 0.2 },
    { 0.0, 4.0, -5.1, -0.4, 2.1, -2.6, -4.1, -1.2, 4.1, 0.2 },
};

float VocalChannelProcessor::simpleWetMix (float amount)
{
    return clamp01 (simpleMacroPct (amount) * 0.01f / kFullWetMacroFrac);
}

float VocalChannelProcessor::simpleAmount() const
{
    return readFloat (amountParam, kMissingAmount);
}

float VocalChannelProcessor::simpleMacroPct (float amount)
{
    // Written so that NaN lands on 0, like any amount below the range.
    const auto a = amount > 0.0f ? juce::jmin (amount, kMacroCurveEnd.amount) : 0.0f;

    for (size_t i = 1; i < std::size (kMacroCurve); ++i)
    {
        const auto& lo = kMacroCurve[i - 1];
        const auto& hi = kMacroCurve[i];

        if (a <= hi.amount)
            return lo.pct + (hi.pct - lo.pct) * (a - lo.amount) / (hi.amount - lo.amount);
    }

    return kMacroCurveEnd.pct;
}

void VocalChannelProcessor::applyVoicing (int rowA, int rowB, float t, float scale)
{
    jassert (juce::isPositiveAndBelow (rowA, kNumVoicingRows) && juce::isPositiveAndBelow (rowB, kNumVoicingRows));

    const auto geometric = [t] (double from, double to)
    {
        return std::exp (std::log (from) + t * (std::log (to) - std::log (from)));
    };

    for (int k = 0; k < kNumVoicingBands; ++k)
    {
        const auto band = kFirstVoicingBand + k;
        eff.eqFreqHz[band] = (float) geometric (kVoiceHz[rowA][k], kVoiceHz[rowB][k]);
        eff.eqQ[band] = (float) geometric (kVoiceQ[rowA][k], kVoiceQ[rowB][k]);
        eff.eqGainDb[band] = (float) (kVoiceDb[rowA][k] + t * (kVoiceDb[rowB][k] - kVoiceDb[rowA][k])) * scale;
    }
}

void VocalChannelProcessor::applySimpleMacro()
{
    const auto character = juce::jlimit (0, kNumCharacters - 1, readChoice (smModeParam, kNormal));
    const auto m = deriveMacro (simpleAmount(), character);

    applyBaseValues (eff, m);
    wetMixTarget = simpleWetMix (m.amount);

    if (m.amount > kProximityStartAmount)
        applyProximity (eff, m);

    const auto row = kSmModeCurve[character];
    applyVoicing (row, row, 0.0f, m.amountFrac);

    applyAutoGain (eff, m);
    antiBoomDepthDb = antiBoomBaseDb (m.macroFrac);
    eff.deEssAmount = deEssBase (m);
    applyPresenceDip (eff, m.macroFrac);
    applyNoiseReduction (eff);

    if (character == kMax)
        pullTowardMax (eff, antiBoomDepthDb, m.amountFrac);

    // After MAX has raised the low shelf, so the high-pass follows the raise.
    eff.hpfTargetHz = shelfHpfTargetHz (eff.eqGainDb[Eq::kEqLowShelf]);
    drAmount = m.amountFrac;
    eff.expModeIndex = kExpModeAuto;
}
