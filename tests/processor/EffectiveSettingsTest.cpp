/*
 * Tests how computeEffective turns the processor's parameters into the effective settings the
 * stages read, in ADVANCED mode (ui_mode 1) and SIMPLE mode (ui_mode 0). The fixture owns one
 * VocalChannelProcessor. Its helpers set parameters by plain value, then call computeEffective, so
 * every check reads p.eff, wetMixTarget, antiBoomDepthDb or drAmount from a fresh computation. The
 * ADVANCED tests cover parameters carried straight through and the fixed rules: the output offset,
 * the high-pass target chosen from the air and shelf gains, and the anti-boom steps. The SIMPLE
 * tests compare the amount macro, at each character, with tables worked by hand. The last tests
 * check that computing allocates nothing and stays finite at every parameter's extremes.
 */
#include "processor/VocalChannel.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
using Eq = EffectiveSettings;

// Character indices as written to sm_mode. computeSimple passes them as floats, so 0, 1 and 2 pick
// NORMAL, WARM and MAX.
constexpr int kNormal = 0;
constexpr int kWarm = 1;
constexpr int kMax = 2;
// Absolute tolerance for values the tables give to four decimals.
constexpr float kTolerance = 1.0e-3f;

// Takes a value in the parameter's own units and converts it through the parameter's range to the
// normalised 0..1 value that setValueNotifyingHost expects. The processor then sees whatever that
// range makes of the value.
void set (juce::RangedAudioParameter* param, float plainValue)
{
    param->setValueNotifyingHost (param->convertTo0to1 (plainValue));
}

// A parameter set to a value that a field of the effective settings should carry through.
struct PassThrough
{
    // The parameter to set and the plain value to give it. The value is also the one expected in
    // the field.
    juce::RangedAudioParameter* param;
    float value;
    // Pointer to a member of EffectiveSettings, so one table can name any float field to check.
    float Eq::*field;
};

// Each TEST_F gets a fresh processor. Within one test, parameters keep their values from row to
// row. A loop that sets only some parameters therefore runs on whatever the earlier rows left.
class EffectiveSettingsTest : public ::testing::Test
{
protected:
    // The array size is deduced, so a table can be passed as a plain braced array.
    template <size_t N>
    static void setAll (const PassThrough (&cases)[N])
    {
        for (const auto& c : cases)
            set (c.param, c.value);
    }

    // The tolerance is relative, 1e-5 of the expected value, so a zero entry would have to match
    // exactly. Every entry in the tables is nonzero.
    template <size_t N>
    void expectPassedThrough (const PassThrough (&cases)[N]) const
    {
        for (const auto& c : cases)
            EXPECT_NEAR (p.eff.*(c.field), c.value, std::abs (c.value) * 1.0e-5f) << c.param->getParameterID();
    }

    // The mode parameter is set on each call before computing, because computeEffective reads the
    // mode at compute time and earlier tests may have left SIMPLE selected.
    void computeAdvanced()
    {
        set (p.uiModeParam, 1.0f);
        p.computeEffective();
    }

    // All three SIMPLE inputs are written before the one computation. The amount is in percent:
    // the table tests expect drAmount to be 0.01 times it.
    void computeSimple (float amount, int character)
    {
        set (p.uiModeParam, 0.0f);
        set (p.amountParam, amount);
        set (p.smModeParam, (float) character);
        p.computeEffective();
    }

    void setEqGain (int band, float db) { set (p.eqGainParams[band], db); }

    // The only processor of the fixture. All parameter pointers and outputs are read from it.
    VocalChannelProcessor p;
};

// Every float the stages read from the effective settings.
std::vector<float> floatOutputs (const VocalChannelProcessor& p)
{
    // Collects every float a stage reads, including three fields that live on the processor rather
    // than in eff. The vector is compared whole with EXPECT_EQ, so any change in any value fails
    // the test. It also feeds the finiteness checks.
    const auto& e = p.eff;
    std::vector<float> values { e.expRangeDb, e.expKneeDb, e.voiceThrDb, e.voiceRatio, e.voiceAttackMs,
                                e.voiceDriveDb, e.voiceSatWarm, e.optoRatio, e.optoThrDb, e.optoMixPct,
                                e.optoThermal, e.optoRelSlowMs, e.optoInDriveDb, e.optoAttackMs, e.optoRelFastMs,
                                e.optoRmsMs, e.optoMakeupDb, e.optoProgRelDb, e.lowCompMix, e.lowCompMakeupDb,
                                e.agcTargetDb, e.agcSpanUpDb, e.agcSpanDownDb, e.agcSpeedMs, e.agcFloorDb,
                                e.agcMakeupDb, e.hpfTargetHz, e.deEssAmount, e.outGainDb, e.nrMixPct,
                                e.nrRiderPct, e.nrReductDb, e.nrBandLoHz, p.wetMixTarget, p.antiBoomDepthDb,
                                p.drAmount };

    // Each band appends its gain, frequency and Q in that order. Two snapshots are taken the same
    // way, so they line up element by element.
    for (int band = 0; band < Eq::kNumEqBands; ++band)
        values.insert (values.end(), { e.eqGainDb[band], e.eqFreqHz[band], e.eqQ[band] });

    return values;
}
} // namespace

//==============================================================================
TEST_F (EffectiveSettingsTest, AdvancedDefaultsFollowTheFixedRules)
{
    // Nothing is set apart from the mode, so every expectation here comes from parameter defaults.
    computeAdvanced();

    EXPECT_FLOAT_EQ (p.eff.outGainDb, 5.0f);
    EXPECT_FLOAT_EQ (p.eff.hpfTargetHz, 55.0f);
    EXPECT_FLOAT_EQ (p.antiBoomDepthDb, 10.0f);
    // The default span is split evenly: 4.746 dB up and 4.746 dB down. With the span set to 11,
    // the next test expects 5.5 dB each way.
    EXPECT_NEAR (p.eff.agcSpanUpDb, 4.746f, 1.0e-5f);
    EXPECT_NEAR (p.eff.agcSpanDownDb, 4.746f, 1.0e-5f);
    EXPECT_FLOAT_EQ (p.eff.agcMakeupDb, 4.7f);
    EXPECT_EQ (p.eff.expModeIndex, 1);
    EXPECT_FALSE (p.eff.limiterEnabled);
    EXPECT_FALSE (p.eff.lowCompEnabled);
    EXPECT_FALSE (p.eff.optoDetectInput);
    EXPECT_FLOAT_EQ (p.eff.optoProgRelDb, 0.0f);
    EXPECT_FLOAT_EQ (p.wetMixTarget, 1.0f);
    EXPECT_FLOAT_EQ (p.drAmount, 0.0f);
    EXPECT_FLOAT_EQ (p.eff.deEssAmount, 0.0f);
}

TEST_F (EffectiveSettingsTest, AdvancedPassesTheExpertParametersThrough)
{
    const PassThrough cases[] = {
        { p.expRangeParam, 41.0f, &Eq::expRangeDb },      { p.expKneeParam, 7.0f, &Eq::expKneeDb },
        { p.cpThrParam, -21.0f, &Eq::voiceThrDb },        { p.cpRatioParam, 6.5f, &Eq::voiceRatio },
        { p.cpAttackParam, 12.0f, &Eq::voiceAttackMs },   { p.cpDriveParam, 9.0f, &Eq::voiceDriveDb },
        { p.cpSatWarmParam, 0.6f, &Eq::voiceSatWarm },    { p.opRatioParam, 4.0f, &Eq::optoRatio },
        { p.opThresholdParam, -18.0f, &Eq::optoThrDb },   { p.opMixParam, 40.0f, &Eq::optoMixPct },
        { p.nrMixParam, 55.0f, &Eq::nrMixPct },           { p.nrRiderParam, 25.0f, &Eq::nrRiderPct },
        { p.nrReductParam, 30.0f, &Eq::nrReductDb },      { p.nrBandloParam, 5000.0f, &Eq::nrBandLoHz },
        { p.opThermalParam, 0.3f, &Eq::optoThermal },     { p.opRelSlowParam, 3000.0f, &Eq::optoRelSlowMs },
        { p.opInDriveParam, 3.0f, &Eq::optoInDriveDb },   { p.opAttackParam, 20.0f, &Eq::optoAttackMs },
        { p.opRelFastParam, 150.0f, &Eq::optoRelFastMs }, { p.opRmsWinParam, 60.0f, &Eq::optoRmsMs },
        { p.opMakeupParam, -4.0f, &Eq::optoMakeupDb },    { p.agcTargetParam, -31.0f, &Eq::agcTargetDb },
        { p.agcSpeedParam, 9000.0f, &Eq::agcSpeedMs },    { p.agcFloorParam, -60.0f, &Eq::agcFloorDb },
    };

    // The rest of these parameters do not land unchanged in one field, so they are checked on
    // their own below. The span is halved, the mode becomes an index, and limiter and AGC become
    // booleans.
    setAll (cases);
    set (p.agcSpanParam, 11.0f);
    set (p.expModeParam, 2.0f);
    set (p.limiterParam, 1.0f);
    set (p.agcOnParam, 0.0f);
    computeAdvanced();

    expectPassedThrough (cases);

    EXPECT_NEAR (p.eff.agcSpanUpDb, 5.5f, 1.0e-5f);
    EXPECT_NEAR (p.eff.agcSpanDownDb, 5.5f, 1.0e-5f);
    EXPECT_EQ (p.eff.expModeIndex, 2);
    EXPECT_TRUE (p.eff.limiterEnabled);
    // agc_on at 0 turns the AGC off in ADVANCED. SIMPLE, by contrast, keeps it on whatever agc_on
    // says.
    EXPECT_FALSE (p.eff.agcEnabled);
}

TEST_F (EffectiveSettingsTest, AdvancedEqualiserBands)
{
    // Band 4 is one of the user bands with its own parameters. Its frequency, Q and gain are
    // expected back unchanged.
    set (p.eqFreqParams[4], 2500.0f);
    set (p.eqQParams[4], 3.0f);
    setEqGain (4, -7.5f);
    computeAdvanced();

    EXPECT_NEAR (p.eff.eqFreqHz[4], 2500.0f, 0.01f);
    EXPECT_NEAR (p.eff.eqQ[4], 3.0f, 1.0e-5f);
    EXPECT_NEAR (p.eff.eqGainDb[4], -7.5f, 1.0e-5f);

    // The bands without parameters stay flat at their table frequency and Q.
    for (int band = VocalChannelProcessor::kNumUserEqBands; band < Eq::kNumEqBands; ++band)
    {
        // Gain stays 0, and frequency and Q match the processor's default tables exactly, whatever
        // was set on the user bands.
        EXPECT_EQ (p.eff.eqGainDb[band], 0.0f) << band;
        EXPECT_EQ (p.eff.eqFreqHz[band], (float) VocalChannelProcessor::kEqFreqDef[band]) << band;
        EXPECT_EQ (p.eff.eqQ[band], (float) VocalChannelProcessor::kEqQDef[band]) << band;
    }

    // Band 12 is checked against literal numbers too, so a change to the default table itself
    // shows up here.
    EXPECT_EQ (p.eff.eqFreqHz[12], 83.0f);
    EXPECT_EQ (p.eff.eqQ[12], 2.8f);
}

TEST_F (EffectiveSettingsTest, AdvancedHighPassFollowsTheAirBandAndTheShelf)
{
    // Air-peak gain and low-shelf gain together with the high-pass target they should give.
    struct Case
    {
        float airGainDb, shelfGainDb, expectedHz;
    };

    // From these rows: an air gain of 11 dB or more gives 85 Hz whatever the shelf. Below that,
    // the shelf rule applies, for example 14.8 dB gives 55 + 10 x 2.8 / 5.6 = 60 Hz. Shelf gains
    // up to 12 dB give 55 Hz, and the target stops at 65 Hz from 17.6 dB up.
    const Case cases[] = {
        { 11.0f, 0.0f, 85.0f },     { 11.0f, 24.0f, 85.0f },   { 10.9f, 14.8f, 60.0f },
        { 9.0f, 17.6f, 65.0f },     { 9.0f, 24.0f, 65.0f },    { 9.0f, 11.99f, 55.0f },
        { 9.0f, 12.0f, 55.0f },     { -24.0f, -24.0f, 55.0f },
        // The ADVANCED page's tone and proximity presets.
        { 16.0f, 5.6f, 85.0f },     { 16.0f, 17.615997f, 85.0f }, { 9.0f, 5.6f, 55.0f },
        { 9.0f, 17.615997f, 65.0f },
    };

    for (const auto& c : cases)
    {
        // The same two bands are rewritten on every row, so no earlier row's setting leaks into
        // the next.
        setEqGain (Eq::kEqAirPeak, c.airGainDb);
        setEqGain (Eq::kEqLowShelf, c.shelfGainDb);
        computeAdvanced();
        EXPECT_NEAR (p.eff.hpfTargetHz, c.expectedHz, 1.0e-4f) << c.airGainDb << " / " << c.shelfGainDb;
    }
}

TEST (ShelfHighPass, RisesTenHertzOverFivePointSixDecibels)
{
    // Exact to the float: the rise divides by 5.6 dB itself, not by a span
    // worked out from the two float edges (5.6000004).
    const std::pair<float, float> cases[] = {
        { 14.0f, 58.571430f }, { 12.001148f, 55.002052f }, { 16.934f, 63.810715f }, { 17.6f, 65.0f },
    };

    // Worked through the rule 55 + 10 x (shelf - 12) / 5.6. At 14 dB that gives 55 + 3.5714 =
    // 58.571430 Hz. At 16.934 dB it gives 55 + 8.8107 = 63.810715 Hz. EXPECT_EQ holds each result
    // to the float.
    for (const auto& [shelfDb, expectedHz] : cases)
        EXPECT_EQ (VocalChannelProcessor::shelfHpfTargetHz (shelfDb), expectedHz) << shelfDb;
}

TEST_F (EffectiveSettingsTest, AdvancedAntiBoomDepthStepsWithTheShelf)
{
    // Depth steps rather than ramps: 0 dB below 8 dB of shelf, 10 dB from 8 up to just under 15,
    // and 16 dB from 15 on. The rows sit on both sides of each step.
    const std::pair<float, float> cases[] = {
        { -24.0f, 0.0f }, { 5.6f, 0.0f }, { 7.99f, 0.0f }, { 8.0f, 10.0f }, { 12.0f, 10.0f },
        { 14.99f, 10.0f }, { 15.0f, 16.0f }, { 17.615997f, 16.0f }, { 24.0f, 16.0f },
    };

    for (const auto& [shelfDb, depthDb] : cases)
    {
        setEqGain (Eq::kEqLowShelf, shelfDb);
        computeAdvanced();
        EXPECT_EQ (p.antiBoomDepthDb, depthDb) << shelfDb;
    }
}

TEST_F (EffectiveSettingsTest, AdvancedOutputGainGetsFiveDecibels)
{
    // The offset is a flat +5 dB at both ends of the range. At 24 dB the output is 29 dB, so the
    // sum is not cut back to the parameter's top.
    const std::pair<float, float> cases[] = { { 24.0f, 29.0f }, { -24.0f, -19.0f }, { -3.5f, 1.5f } };

    for (const auto& [outGainDb, expectedDb] : cases)
    {
        set (p.outGainParam, outGainDb);
        computeAdvanced();
        EXPECT_NEAR (p.eff.outGainDb, expectedDb, 1.0e-5f) << outGainDb;
    }
}

//==============================================================================
TEST (SimpleMacroPct, MapsTheAmountThroughItsBreakpoints)
{
    // The rows trace a piecewise-linear map with breakpoints 0→0, 25→12, 50→58, 90→80.68 and
    // 100→100. For example, 70 gives 58 + 20 x 0.567 = 69.34, and 95 gives 80.68 + 5 x 1.932 =
    // 90.34. Amounts outside 0..100 are held at the ends: infinity gives 100 and NaN gives 0.
    const std::pair<float, float> cases[] = {
        { -5.0f, 0.0f },  { 0.0f, 0.0f },    { 10.0f, 4.8f },    { 25.0f, 12.0f },    { 37.5f, 35.0f },
        { 50.0f, 58.0f }, { 70.0f, 69.34f }, { 90.0f, 80.68f },  { 95.0f, 90.34f },   { 100.0f, 100.0f },
        { 150.0f, 100.0f }, { std::numeric_limits<float>::infinity(), 100.0f },
        { std::numeric_limits<float>::quiet_NaN(), 0.0f },
    };

    for (const auto& [amount, pct] : cases)
        EXPECT_NEAR (VocalChannelProcessor::simpleMacroPct (amount), pct, 1.0e-4f) << amount;
}

TEST_F (EffectiveSettingsTest, SimpleMacroTable)
{
    struct Row
    {
        float amount;
        int character;
        float outGainDb, hpfHz, antiBoomDb, wetMix, deEss, airGainDb, shelfGainDb, dipNarrowDb, proxCutDb,
            proxCutHz;
        bool lowCompOn;
        float lowCompMix, lowCompMakeupDb;
        bool limiterOn;
    };

    // Worked out by hand from the macro's formulas (4 decimals).
    const Row rows[] = {
        { 0.0f, kNormal, 2.5f, 55.0f, 0.0f, 0.0f, 0.0f, 6.0f, 10.0f, 0.0f, 0.0f, 100.0f, false, 1.0f, 1.5f, false },
        { 10.0f, kNormal, 3.18f, 55.0f, 0.0f, 0.24f, 0.0f, 6.336f, 10.48f, -0.028f, 0.0f, 100.0f, false, 1.0f, 1.5f, true },
        { 25.0f, kNormal, 4.2f, 55.0f, 0.0f, 0.6f, 0.0f, 6.84f, 11.2f, -1.0f, 0.0f, 100.0f, false, 1.0f, 1.5f, true },
        { 50.0f, kNormal, 7.425f, 61.7857f, 1.0813f, 1.0f, 0.7679f, 10.06f, 15.8f, 0.0f, -1.8f, 100.0f, true, 0.3f, 5.5f, true },
        { 70.0f, kNormal, 7.8502f, 63.8107f, 8.2982f, 1.0f, 0.9704f, 10.8538f, 16.934f, 0.0f, -3.2667f, 113.3333f, true, 0.5196f, 5.5f, true },
        { 90.0f, kNormal, 8.2755f, 65.0f, 13.3655f, 1.0f, 1.1729f, 12.3976f, 18.068f, 0.0f, -4.0f, 120.0f, true, 0.6f, 5.5f, true },
        { 100.0f, kNormal, 9.0f, 65.0f, 16.0f, 1.0f, 1.25f, 14.5f, 20.0f, 0.0f, -4.0f, 120.0f, true, 0.6f, 5.5f, true },

        { 0.0f, kWarm, 2.5f, 55.0f, 0.0f, 0.0f, 0.0f, 6.0f, 10.0f, 0.0f, 0.0f, 100.0f, false, 1.0f, 1.5f, false },
        { 10.0f, kWarm, 3.18f, 55.0f, 0.0f, 0.24f, 0.0f, 6.336f, 10.48f, -0.028f, 0.0f, 100.0f, false, 1.0f, 1.5f, true },
        { 25.0f, kWarm, 4.2f, 55.0f, 0.0f, 0.6f, 0.0f, 6.84f, 11.2f, -1.0f, 0.0f, 100.0f, false, 1.0f, 1.5f, true },
        { 50.0f, kWarm, 7.425f, 61.7857f, 1.0813f, 1.0f, 0.0f, 10.06f, 15.8f, 0.0f, -1.8f, 100.0f, true, 0.3f, 5.5f, true },
        { 70.0f, kWarm, 7.8502f, 63.8107f, 8.2982f, 1.0f, 0.0f, 10.8538f, 16.934f, 0.0f, -3.2667f, 113.3333f, true, 0.5196f, 5.5f, true },
        { 90.0f, kWarm, 8.2755f, 65.0f, 13.3655f, 1.0f, 0.068f, 12.3976f, 18.068f, 0.0f, -4.0f, 120.0f, true, 0.6f, 5.5f, true },
        { 100.0f, kWarm, 9.0f, 65.0f, 16.0f, 1.0f, 1.0f, 14.5f, 20.0f, 0.0f, -4.0f, 120.0f, true, 0.6f, 5.5f, true },

        { 0.0f, kMax, 2.5f, 55.0f, 0.0f, 0.0f, 0.0f, 6.0f, 10.0f, 0.0f, 0.0f, 100.0f, true, 1.0f, 1.5f, true },
        { 10.0f, kMax, 3.33f, 55.0f, 1.6f, 0.24f, 0.1f, 6.586f, 10.58f, 0.1f, 0.0f, 100.0f, true, 1.0f, 1.5f, true },
        { 25.0f, kMax, 4.575f, 55.0f, 4.0f, 0.6f, 0.25f, 7.465f, 11.45f, 0.25f, 0.0f, 100.0f, true, 1.0f, 1.5f, true },
        { 50.0f, kMax, 8.175f, 62.6786f, 8.5407f, 1.0f, 0.5f, 11.31f, 16.3f, 0.5f, -1.8f, 100.0f, true, 0.65f, 3.5f, true },
        { 70.0f, kMax, 8.9002f, 65.0f, 13.6895f, 1.0f, 0.7f, 12.6038f, 17.634f, 0.7f, -3.2667f, 113.3333f, true, 0.8559f, 2.7f, true },
        { 90.0f, kMax, 9.6255f, 65.0f, 15.7365f, 1.0f, 0.9068f, 13.8976f, 18.968f, 0.9f, -4.0f, 120.0f, true, 0.96f, 1.9f, true },
        { 100.0f, kMax, 10.5f, 65.0f, 16.0f, 1.0f, 1.0f, 15.5f, 21.0f, 1.0f, -4.0f, 120.0f, true, 1.0f, 1.5f, true },
    };

    // The three SIMPLE inputs are set afresh for every row. Other parameters stay at their
    // defaults throughout.
    for (const auto& r : rows)
    {
        computeSimple (r.amount, r.character);
        SCOPED_TRACE (testing::Message() << "amount " << r.amount << ", character " << r.character);

        EXPECT_NEAR (p.eff.outGainDb, r.outGainDb, kTolerance);
        EXPECT_NEAR (p.eff.hpfTargetHz, r.hpfHz, kTolerance);
        EXPECT_NEAR (p.antiBoomDepthDb, r.antiBoomDb, kTolerance);
        EXPECT_NEAR (p.wetMixTarget, r.wetMix, kTolerance);
        EXPECT_NEAR (p.eff.deEssAmount, r.deEss, kTolerance);
        EXPECT_NEAR (p.eff.eqGainDb[Eq::kEqAirPeak], r.airGainDb, kTolerance);
        EXPECT_NEAR (p.eff.eqGainDb[Eq::kEqLowShelf], r.shelfGainDb, kTolerance);
        EXPECT_NEAR (p.eff.eqGainDb[Eq::kEqPresenceDipNarrow], r.dipNarrowDb, kTolerance);
        // No column for the wide dip: it is expected at 1.1 times the narrow dip in every row.
        EXPECT_NEAR (p.eff.eqGainDb[Eq::kEqPresenceDipWide], 1.1f * r.dipNarrowDb, kTolerance);
        EXPECT_NEAR (p.eff.eqGainDb[Eq::kEqProximityCut], r.proxCutDb, kTolerance);
        EXPECT_NEAR (p.eff.eqFreqHz[Eq::kEqProximityCut], r.proxCutHz, 0.01f);
        // The rows show low compression switching on from 50 at NORMAL and WARM, but at every
        // amount at MAX.
        EXPECT_EQ (p.eff.lowCompEnabled, r.lowCompOn);
        EXPECT_NEAR (p.eff.lowCompMix, r.lowCompMix, kTolerance);
        EXPECT_NEAR (p.eff.lowCompMakeupDb, r.lowCompMakeupDb, kTolerance);
        // The limiter is off at amount 0 except at MAX.
        EXPECT_EQ (p.eff.limiterEnabled, r.limiterOn);
        // drAmount is the amount as a fraction for every character.
        EXPECT_FLOAT_EQ (p.drAmount, 0.01f * r.amount);
        EXPECT_EQ (p.eff.expModeIndex, 1);
    }
}

// cp_thr and cp_ratio are set away from their usual values, so the expected results can be read
// against them. At amount 0, -32 dB and 2.5 sit 8 dB above -40 dB and 1.5 below 4, at every
// character.
TEST_F (EffectiveSettingsTest, SimpleAtAmountZeroOffsetsTheVoiceCompressor)
{
    set (p.cpThrParam, -40.0f);
    set (p.cpRatioParam, 4.0f);

    for (int character : { kNormal, kWarm, kMax })
    {
        computeSimple (0.0f, character);
        EXPECT_NEAR (p.eff.voiceThrDb, -32.0f, 1.0e-4f);
        EXPECT_NEAR (p.eff.voiceRatio, 2.5f, 1.0e-4f);
        EXPECT_FLOAT_EQ (p.eff.expRangeDb, 0.0f);
        EXPECT_FLOAT_EQ (p.eff.agcSpanUpDb, 0.0f);
        EXPECT_FLOAT_EQ (p.eff.agcSpanDownDb, 0.0f);
        EXPECT_FLOAT_EQ (p.eff.agcMakeupDb, 10.0f);
        EXPECT_FLOAT_EQ (p.eff.optoRatio, 1.25f);
        EXPECT_FLOAT_EQ (p.eff.optoThrDb, -29.0f);
    }
}

// At 50, the same set values give -43 dB and 5.4, which is 3 dB below and 1.4 above.
TEST_F (EffectiveSettingsTest, SimpleAtAmountFiftyHasTheMidRampComplete)
{
    set (p.cpThrParam, -40.0f);
    set (p.cpRatioParam, 4.0f);
    computeSimple (50.0f, kNormal);

    EXPECT_NEAR (p.eff.voiceThrDb, -43.0f, 1.0e-4f);
    EXPECT_NEAR (p.eff.voiceRatio, 5.4f, 1.0e-4f);
    EXPECT_NEAR (p.eff.voiceAttackMs, 4.0f, 1.0e-5f);
    EXPECT_FLOAT_EQ (p.eff.agcSpanUpDb, 6.0f);
    EXPECT_FLOAT_EQ (p.eff.agcSpanDownDb, 6.0f);
    EXPECT_FLOAT_EQ (p.eff.expRangeDb, 34.0f);
}

TEST_F (EffectiveSettingsTest, SimpleDefaultsAtSeventyNormal)
{
    computeSimple (70.0f, kNormal);

    // Bands 1 to 7 at amount 70. Bands 1 and 2 match the air and shelf columns of the macro table
    // at 70.
    const float expectedGains[] = { 10.854f, 16.934f, 2.774f, 6.854f, 7.160f, 0.840f, 6.671f };
    for (int band = 1; band <= 7; ++band)
        EXPECT_NEAR (p.eff.eqGainDb[band], expectedGains[band - 1], kTolerance) << band;

    // Voicing row 0 as it stands, at 0.7 of its gains.
    EXPECT_NEAR (p.eff.eqFreqHz[11], 31.0f, 1.0e-4f);
    EXPECT_NEAR (p.eff.eqQ[11], 0.8f, 1.0e-6f);
    // Row 0's gain for this band, -2.2 dB, scaled by 0.7: -1.54 dB.
    EXPECT_NEAR (p.eff.eqGainDb[11], -1.54f, 1.0e-5f);
    EXPECT_NEAR (p.eff.eqFreqHz[12], 100.0f, 1.0e-4f);
    EXPECT_NEAR (p.eff.eqQ[12], 18.5f, 1.0e-5f);
    EXPECT_NEAR (p.eff.eqFreqHz[20], 16559.0f, 0.01f);
    EXPECT_NEAR (p.eff.eqGainDb[20], 1.75f, 1.0e-5f);

    // SIMPLE mode keeps the first band, the knee and, outside MAX, the opto's own times.
    EXPECT_NEAR (p.eff.eqGainDb[0], 6.0f, 1.0e-5f);
    // These expected values come from parameter defaults, not from the amount. The next test sets
    // these parameters explicitly to show they pass through.
    EXPECT_NEAR (p.eff.expKneeDb, 33.072f, 1.0e-4f);
    EXPECT_NEAR (p.eff.optoAttackMs, 0.1354446f, 1.0e-6f);
    EXPECT_NEAR (p.eff.optoRmsMs, 35.601074f, 1.0e-4f);
    EXPECT_FLOAT_EQ (p.eff.optoProgRelDb, 0.0f);
    EXPECT_FALSE (p.eff.optoDetectInput);
    EXPECT_FLOAT_EQ (p.eff.optoMixPct, 90.0f);
    EXPECT_FLOAT_EQ (p.eff.optoRelSlowMs, 2088.608f);
    EXPECT_FLOAT_EQ (p.eff.nrMixPct, 96.0f);
    EXPECT_FLOAT_EQ (p.eff.nrRiderPct, 40.0f);
    EXPECT_FLOAT_EQ (p.eff.nrReductDb, 12.5f);
    EXPECT_FLOAT_EQ (p.eff.nrBandLoHz, 1600.0f);
    EXPECT_TRUE (p.eff.agcEnabled);
    EXPECT_FLOAT_EQ (p.eff.agcTargetDb, -20.0f);
    EXPECT_FLOAT_EQ (p.eff.agcSpeedMs, 3000.0f);
    EXPECT_FLOAT_EQ (p.eff.agcFloorDb, -45.0f);
}

TEST_F (EffectiveSettingsTest, SimpleMaxAtFullAmount)
{
    // MAX at full amount overrides most of the opto settings and turns on detection at the input.
    // The lower-amount test shows NORMAL and WARM do neither.
    computeSimple (100.0f, kMax);

    EXPECT_NEAR (p.eff.eqGainDb[Eq::kEqPresenceDipWide], 1.1f, 1.0e-5f);
    EXPECT_NEAR (p.eff.optoRatio, 6.0f, 1.0e-5f);
    EXPECT_NEAR (p.eff.optoThrDb, -50.0f, 1.0e-4f);
    EXPECT_NEAR (p.eff.optoMixPct, 100.0f, 1.0e-4f);
    EXPECT_NEAR (p.eff.optoThermal, 0.0f, 1.0e-6f);
    EXPECT_NEAR (p.eff.optoRelSlowMs, 700.0f, 1.0e-3f);
    EXPECT_NEAR (p.eff.optoRelFastMs, 50.0f, 1.0e-4f);
    EXPECT_NEAR (p.eff.optoAttackMs, 0.4f, 1.0e-6f);
    EXPECT_NEAR (p.eff.optoRmsMs, 3.0f, 1.0e-5f);
    // Expected as -6.144 dB plus 4 dB for the input drive, and 7.512 dB plus 3 dB for the makeup.
    EXPECT_NEAR (p.eff.optoInDriveDb, -6.143999f + 4.0f, 1.0e-5f);
    EXPECT_NEAR (p.eff.optoMakeupDb, 7.511999f + 3.0f, 1.0e-5f);
    EXPECT_FLOAT_EQ (p.eff.optoProgRelDb, 8.0f);
    EXPECT_TRUE (p.eff.optoDetectInput);
    EXPECT_NEAR (p.eff.nrReductDb, 20.0f, 1.0e-5f);
    EXPECT_NEAR (p.eff.nrMixPct, 100.0f, 1.0e-4f);

    // MAX voices from row 4.
    EXPECT_NEAR (p.eff.eqFreqHz[12], 103.0f, 1.0e-4f);
    EXPECT_NEAR (p.eff.eqQ[13], 2.5f, 1.0e-6f);
    EXPECT_NEAR (p.eff.eqGainDb[13], -5.1f, 1.0e-5f);
}

TEST_F (EffectiveSettingsTest, SimpleWarmVoicesFromItsOwnRow)
{
    computeSimple (50.0f, kWarm);

    // WARM at 50 takes band 12 from its own voicing row: 83 Hz, Q 1.6 and 3.05 dB. This differs
    // from the NORMAL row checked at 70.
    EXPECT_NEAR (p.eff.eqFreqHz[12], 83.0f, 1.0e-4f);
    EXPECT_NEAR (p.eff.eqQ[12], 1.6f, 1.0e-6f);
    EXPECT_NEAR (p.eff.eqGainDb[12], 3.05f, 1.0e-5f);
}

TEST_F (EffectiveSettingsTest, SimpleLimiterSwitchesOnAboveHalfAPercent)
{
    for (int character : { kNormal, kWarm })
    {
        // The limiter stays off at exactly 0.5 % and switches on at 0.51 %, for NORMAL and WARM.
        // The macro table shows MAX keeps it on even at 0.
        computeSimple (0.5f, character);
        EXPECT_FALSE (p.eff.limiterEnabled);
        computeSimple (0.51f, character);
        EXPECT_TRUE (p.eff.limiterEnabled);
    }
}

// Takes a snapshot, rewrites every parameter SIMPLE derives from the amount, then recomputes
// without going through computeSimple. The mode therefore stays SIMPLE and amount and character
// stay unchanged. The snapshots must match exactly.
TEST_F (EffectiveSettingsTest, SimpleIgnoresTheParametersItReplaces)
{
    computeSimple (70.0f, kNormal);
    const auto before = floatOutputs (p);

    const std::pair<juce::RangedAudioParameter*, float> replaced[] = {
        { p.outGainParam, 12.0f },     { p.limiterParam, 1.0f },     { p.expModeParam, 2.0f },
        { p.agcSpanParam, 2.0f },      { p.nrMixParam, 10.0f },      { p.opRatioParam, 9.0f },
        { p.expRangeParam, 5.0f },     { p.cpDriveParam, 20.0f },    { p.cpSatWarmParam, 0.9f },
        { p.opThresholdParam, -5.0f }, { p.opMixParam, 10.0f },      { p.opRelSlowParam, 6000.0f },
        { p.nrRiderParam, 90.0f },     { p.nrReductParam, 40.0f },   { p.nrBandloParam, 9000.0f },
        { p.agcOnParam, 0.0f },        { p.agcTargetParam, -50.0f }, { p.agcSpeedParam, 15000.0f },
        { p.agcFloorParam, -10.0f },
    };

    for (const auto& [param, value] : replaced)
        set (param, value);
    // Alternating +24 and -20 dB, so any band that did read its own gain parameter would move far
    // off, whichever way.
    for (int band = Eq::kEqAirPeak; band <= Eq::kEqProximityLift; ++band)
        setEqGain (band, band % 2 == 0 ? 24.0f : -20.0f);
    p.computeEffective();

    // Exact equality: any replaced parameter leaking into any float output fails here.
    EXPECT_EQ (floatOutputs (p), before);
    EXPECT_EQ (p.eff.expModeIndex, 1);
    EXPECT_TRUE (p.eff.limiterEnabled);
    EXPECT_TRUE (p.eff.agcEnabled);
}

TEST_F (EffectiveSettingsTest, SimpleKeepsTheExpertOptoSettingsOutsideMax)
{
    // Outside MAX, SIMPLE passes these parameters through as ADVANCED does, along with band 0's
    // gain. The same table is checked for both characters at amount 90.
    const PassThrough cases[] = {
        { p.opThermalParam, 0.3f, &Eq::optoThermal },   { p.opInDriveParam, 3.0f, &Eq::optoInDriveDb },
        { p.opAttackParam, 20.0f, &Eq::optoAttackMs },  { p.opRelFastParam, 150.0f, &Eq::optoRelFastMs },
        { p.opRmsWinParam, 60.0f, &Eq::optoRmsMs },     { p.opMakeupParam, -4.0f, &Eq::optoMakeupDb },
        { p.expKneeParam, 7.0f, &Eq::expKneeDb },
    };

    setAll (cases);
    setEqGain (0, -9.0f);

    for (int character : { kNormal, kWarm })
    {
        computeSimple (90.0f, character);
        expectPassedThrough (cases);
        EXPECT_NEAR (p.eff.eqGainDb[0], -9.0f, 1.0e-5f);
        EXPECT_FLOAT_EQ (p.eff.optoProgRelDb, 0.0f);
        EXPECT_FALSE (p.eff.optoDetectInput);
    }
}

TEST_F (EffectiveSettingsTest, SimpleCompressorSaturationAndToneFollowTheMacro)
{
    struct Row
    {
        float amount;
        int character;
        float satWarm, driveDb, attackMs, optoThrDb, optoRatio, highShelfDb, bodyDb, presenceDb, proxDipDb, proxLiftDb;
        bool detectInput;
    };

    // Worked out by hand from the macro's formulas with the default cp_attack of 0.0451 ms.
    const Row rows[] = {
        { 10.0f, kNormal, 0.02196f, 1.716f, 0.0451f, -30.384f, 1.3968f, 0.192f, 2.336f, 3.288f, -0.288f, 0.192f, false },
        { 37.5f, kNormal, 0.205f, 3.075f, 2.02255f, -35.55f, 2.0725f, 1.4f, 4.45f, 5.1f, 0.4f, 1.4f, false },
        { 70.0f, kNormal, 0.30802f, 4.6203f, 4.0f, -39.5472f, 2.70944f, 2.7736f, 6.8538f, 7.1604f, 0.8396f, 6.6707f, false },
        { 50.0f, kMax, 0.274f, 4.11f, 4.0f, -44.32f, 4.264f, 2.32f, 6.56f, 6.48f, 2.77f, 4.57f, false },
        { 100.0f, kMax, 0.4f, 6.0f, 4.0f, -50.0f, 6.0f, 4.0f, 10.0f, 9.0f, 1.5f, 8.5f, true },
    };

    // Voice saturation, drive, attack, opto curve and five tone bands, checked at three NORMAL
    // amounts and two MAX amounts.
    for (const auto& r : rows)
    {
        computeSimple (r.amount, r.character);
        SCOPED_TRACE (testing::Message() << "amount " << r.amount << ", character " << r.character);

        EXPECT_NEAR (p.eff.voiceSatWarm, r.satWarm, 1.0e-4f);
        EXPECT_NEAR (p.eff.voiceDriveDb, r.driveDb, kTolerance);
        EXPECT_NEAR (p.eff.voiceAttackMs, r.attackMs, 1.0e-4f);
        EXPECT_NEAR (p.eff.optoThrDb, r.optoThrDb, kTolerance);
        EXPECT_NEAR (p.eff.optoRatio, r.optoRatio, kTolerance);
        EXPECT_NEAR (p.eff.eqGainDb[Eq::kEqHighShelf], r.highShelfDb, kTolerance);
        EXPECT_NEAR (p.eff.eqGainDb[Eq::kEqBody], r.bodyDb, kTolerance);
        EXPECT_NEAR (p.eff.eqGainDb[Eq::kEqPresence], r.presenceDb, kTolerance);
        EXPECT_NEAR (p.eff.eqGainDb[Eq::kEqProximityDip], r.proxDipDb, kTolerance);
        EXPECT_NEAR (p.eff.eqGainDb[Eq::kEqProximityLift], r.proxLiftDb, kTolerance);
        EXPECT_EQ (p.eff.optoDetectInput, r.detectInput);
    }
}

TEST_F (EffectiveSettingsTest, ModeSwitchTakesEffectInTheNextBlock)
{
    // At amount 10 at MAX, the wet mix target is 0.24. This gives the switch back to ADVANCED a
    // value to undo.
    computeSimple (10.0f, kMax);
    ASSERT_NEAR (p.wetMixTarget, 0.24f, 1.0e-6f);

    // After one recomputation in ADVANCED, every SIMPLE-only value is back to its ADVANCED
    // default. Nothing from the earlier SIMPLE computation carries over.
    computeAdvanced();
    EXPECT_FLOAT_EQ (p.wetMixTarget, 1.0f);
    EXPECT_FLOAT_EQ (p.eff.outGainDb, 5.0f);
    EXPECT_FLOAT_EQ (p.eff.agcMakeupDb, 4.7f);
    EXPECT_FLOAT_EQ (p.drAmount, 0.0f);
    EXPECT_FLOAT_EQ (p.eff.optoProgRelDb, 0.0f);
    EXPECT_FALSE (p.eff.lowCompEnabled);
    EXPECT_FALSE (p.eff.limiterEnabled);
    // From band 8 on, SIMPLE had set gains. ADVANCED leaves them all at 0.
    for (int band = 8; band < Eq::kNumEqBands; ++band)
        EXPECT_EQ (p.eff.eqGainDb[band], 0.0f) << band;
}

TEST_F (EffectiveSettingsTest, VoicingInterpolatesGeometrically)
{
    // Blends voicing rows 0 and 1 at 0.5, with the gains scaled by 2. Frequency and Q take the
    // geometric mean and gain takes the arithmetic mean, as the worked comments show.
    p.applyVoicing (0, 1, 0.5f, 2.0f);

    EXPECT_NEAR (p.eff.eqFreqHz[11], 36.9324f, 1.0e-3f); // sqrt (31 x 44)
    EXPECT_NEAR (p.eff.eqQ[11], 2.36643f, 1.0e-4f);      // sqrt (0.8 x 7)
    EXPECT_NEAR (p.eff.eqGainDb[11], -2.6f, 1.0e-5f);    // (-2.2 - 0.4) / 2 x 2
    EXPECT_NEAR (p.eff.eqFreqHz[16], 1065.05f, 0.01f);   // sqrt (1237 x 917)
}

//==============================================================================
TEST_F (EffectiveSettingsTest, AllocatesNothingInEitherMode)
{
    for (float uiMode : { 0.0f, 1.0f })
    {
        for (int character : { kNormal, kWarm, kMax })
        {
            // Parameters are written before the scope opens, so only allocations inside
            // computeEffective are counted.
            set (p.uiModeParam, uiMode);
            set (p.smModeParam, (float) character);
            set (p.amountParam, 70.0f);

            allocation_counter::Scope allocations;
            p.computeEffective();
            EXPECT_EQ (allocations.count(), 0) << "mode " << uiMode << ", character " << character;
        }
    }
}

TEST_F (EffectiveSettingsTest, StaysFiniteAtTheExtremesOfEveryParameter)
{
    for (float end : { 0.0f, 1.0f })
    {
        // Sets every parameter, mode and amount included, to its lowest or highest normalised
        // value. computeSimple then overwrites the three SIMPLE inputs, and the rest stay at the
        // extreme.
        for (auto* param : p.getParameters())
            param->setValueNotifyingHost (end);

        for (float amount : { 0.0f, 100.0f })
        {
            for (int character : { kNormal, kWarm, kMax })
            {
                computeSimple (amount, character);
                SCOPED_TRACE (testing::Message() << "end " << end << ", amount " << amount << ", character " << character);

                // ASSERT stops at the first non-finite value, so one bad field reports once rather
                // than once per following case.
                for (float value : floatOutputs (p))
                    ASSERT_TRUE (std::isfinite (value));
                EXPECT_GE (p.wetMixTarget, 0.0f);
                EXPECT_LE (p.wetMixTarget, 1.0f);
                // The anti-boom depth must stay within 0..16 dB, the span of the shelf steps.
                EXPECT_GE (p.antiBoomDepthDb, 0.0f);
                EXPECT_LE (p.antiBoomDepthDb, 16.0f);
            }
        }

        // The same extreme parameters in ADVANCED, computed once per end.
        computeAdvanced();
        for (float value : floatOutputs (p))
            ASSERT_TRUE (std::isfinite (value)) << "end " << end;
    }
}
