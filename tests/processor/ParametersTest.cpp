/*
 * Checks the processor's parameter list against a fixed layout of 87 ranged parameters, each
 * automatable with version hint 0. It also checks that the named pointer members point at the
 * objects in the slots that layout gives, and the display names, normalised defaults and
 * mid-travel values. The last checks are that choice parameters round the normalised value and
 * that the static readers fall back on null. The byId helper finds a parameter by ID for the tests
 * that look one up by name rather than by index.
 */
#include "processor/VocalChannel.h"

#include <gtest/gtest.h>

namespace
{
// The index order is the saved state's layout: a change here breaks every project.
const char* const kIdsInOrder[] = {
    "nr_reduct", "nr_offset", "nr_oversub", "nr_smooth", "nr_track", "nr_mix", "nr_bandlo", "nr_rider",
    "nr_ride_atk", "nr_ride_rel", "nr_ride_sns", "exp_thr", "exp_ratio", "exp_knee", "exp_range", "exp_attack",
    "exp_release", "agc_target", "agc_span", "agc_speed", "agc_floor", "cp_drive", "cp_makeup", "cp_bbGain",
    "cp_eq1Freq", "cp_eq1Gain", "cp_eq1Q", "cp_eq2Freq", "cp_eq2Gain", "cp_eq2Q", "cp_eq3Freq", "cp_eq3Gain",
    "cp_eq3Q", "cp_eq4Freq", "cp_eq4Gain", "cp_eq4Q", "cp_eq5Freq", "cp_eq5Gain", "cp_eq5Q", "cp_eq6Freq",
    "cp_eq6Gain", "cp_eq6Q", "cp_thr", "cp_ratio", "cp_knee", "cp_attack", "cp_release", "cp_trim",
    "cp_satDrive", "cp_satAmt", "cp_satWarm", "op_inDrive", "op_threshold", "op_ratio", "op_knee", "op_attack",
    "op_relFast", "op_relSlow", "op_thermal", "op_heatUp", "op_coolDown", "op_rmsWin", "op_makeup", "op_link",
    "op_sat", "op_mix", "in_gain", "out_gain", "exp_mode", "ui_mode", "amount", "sm_mode", "limiter",
    "cp_eq7Freq", "cp_eq7Gain", "cp_eq7Q", "cp_eq8Freq", "cp_eq8Gain", "cp_eq8Q", "agc_on", "lc_on",
    "agc_top", "agc_bottom", "hf_on", "lf_hard", "lim_hard", "hf_hard",
};

// Scans the processor's parameters in index order and returns the first whose ID matches, or
// nullptr once the list runs out.
juce::RangedAudioParameter* byId (VocalChannelProcessor& p, const juce::String& id)
{
    for (auto* param : p.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (param); ranged->getParameterID() == id)
            return ranged;

    return nullptr;
}
} // namespace

// The count and every index are pinned: index i must carry the ID at position i of kIdsInOrder.
TEST (Parameters, AllEightySevenInIndexOrder)
{
    VocalChannelProcessor p;
    const auto& params = p.getParameters();
    ASSERT_EQ (params.size(), 87);

    for (int i = 0; i < 87; ++i)
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (params[i]);
        ASSERT_NE (ranged, nullptr);
        EXPECT_EQ (ranged->getParameterID(), kIdsInOrder[i]) << "index " << i;
        EXPECT_EQ (ranged->getVersionHint(), 0);
        EXPECT_TRUE (ranged->isAutomatable());
    }
}

TEST (Parameters, PointerMembersMatchTheirObjects)
{
    VocalChannelProcessor p;
    const auto& params = p.getParameters();
    // The spot checks follow the layout table: 23 is cp_bbGain, the last of the third row; 42 is
    // cp_thr; 67 is out_gain; 70 is amount; 86 is hf_hard, the last entry.
    EXPECT_EQ (params[0], p.nrReductParam);
    EXPECT_EQ (params[23], p.cpBbGainParam);
    EXPECT_EQ (params[42], p.cpThrParam);
    EXPECT_EQ (params[67], p.outGainParam);
    EXPECT_EQ (params[70], p.amountParam);
    EXPECT_EQ (params[86], p.hfHardParam);

    for (int band = 0; band < 8; ++band)
    {
        // Bands 0 to 5 sit in one run from index 24, and bands 6 and 7 were appended at 73. For
        // example, band 5 gives 24 + 15 = 39, which is cp_eq6Freq, while band 7 gives 73 + 3 = 76,
        // which is cp_eq8Freq. Gain and Q follow at +1 and +2.
        const auto first = band < 6 ? 24 + 3 * band : 73 + 3 * (band - 6);
        EXPECT_EQ (params[first], p.eqFreqParams[band]);
        EXPECT_EQ (params[first + 1], p.eqGainParams[band]);
        EXPECT_EQ (params[first + 2], p.eqQParams[band]);
    }

    // Any band from 8 up to kNumEqBands has no user parameter, so all three of its pointers stay
    // null. When kNumEqBands is 8, this loop does not run.
    for (int band = 8; band < VocalChannelProcessor::kNumEqBands; ++band)
        EXPECT_TRUE (p.eqFreqParams[band] == nullptr && p.eqGainParams[band] == nullptr && p.eqQParams[band] == nullptr);
}

TEST (Parameters, DisplayNames)
{
    VocalChannelProcessor p;
    // Names are read with a 1024-character limit, so none is cut short before the comparison.
    const std::pair<const char*, const char*> cases[] = {
        { "nr_oversub", "NR Over-Subtract" }, { "cp_eq1Freq", "Voice EQ1 Peak Freq" },
        { "cp_eq3Gain", "Voice EQ3 LoShelf Gain" }, { "cp_eq4Q", "Voice EQ4 HiShelf Q" },
        { "cp_eq5Gain", "Voice Body Gain" }, { "cp_eq6Freq", "Voice Presence Freq" },
        { "cp_eq7Gain", "Voice Prox Dip Gain" }, { "cp_eq8Q", "Voice Prox 80 Q" },
        { "op_rmsWin", "Opto Detector RMS" }, { "ui_mode", "GUI Mode" }, { "sm_mode", "Mode" },
        { "limiter", "Brickwall Limiter" }, { "agc_top", "AGC Gain Upper" }, { "hf_hard", "HF Processing Hard" },
    };

    for (const auto& [id, name] : cases)
        EXPECT_EQ (byId (p, id)->getName (1024), name) << id;
}

TEST (Parameters, DefaultsAndSkews)
{
    VocalChannelProcessor p;
    // getValue reports the 0 to 1 position, so these defaults also encode each range's skew, not
    // only the plain value.
    const std::pair<const char*, float> normalisedDefaults[] = {
        { "nr_track", 0.802f }, { "cp_eq1Freq", 0.272f }, { "cp_eq1Q", 0.321f }, { "exp_release", 0.4f },
        { "nr_ride_rel", 0.5f }, { "exp_ratio", 0.355409f }, { "in_gain", 0.5f }, { "out_gain", 0.5f },
        { "amount", 0.7f }, { "nr_reduct", 0.141f },
    };

    for (const auto& [id, expected] : normalisedDefaults)
        EXPECT_NEAR (byId (p, id)->getValue(), expected, 1.0e-6) << id;

    const std::pair<const char*, float> midTravel[] = {
        { "nr_track", 800.0f }, { "cp_eq1Freq", 1000.0f }, { "cp_eq8Freq", 1000.0f }, { "cp_eq3Q", 0.7f },
        { "cp_eq7Q", 0.7f }, { "exp_ratio", 5.75f }, { "cp_ratio", 5.75f }, { "op_ratio", 5.75f },
        { "agc_speed", 6000.0f }, { "op_relSlow", 800.0f }, { "nr_bandlo", 8000.0f },
    };

    for (const auto& [id, expected] : midTravel)
    {
        auto* param = byId (p, id);
        // The value at half travel shows the skew. On a linear 1 to 20 ratio range it would be
        // 10.5, but these ranges give 5.75. The tolerance scales with the expected value.
        EXPECT_NEAR (param->convertFrom0to1 (0.5f), expected, expected * 1.0e-5) << id;
    }

    // Both are compared exactly as floats. Index 4 is cp_eq5Gain ("Voice Body Gain") and index 7
    // is cp_eq8Q ("Voice Prox 80 Q").
    EXPECT_EQ (p.eqGainParams[4]->get(), 5.4239998f);
    EXPECT_EQ (p.eqQParams[7]->get(), 4.25f);
    EXPECT_EQ (p.expModeParam->getIndex(), 1);
    EXPECT_EQ (p.uiModeParam->getIndex(), 0);
    EXPECT_EQ (p.smModeParam->getIndex(), 0);
    EXPECT_TRUE (p.agcOnParam->get());

    // Of the boolean switches, only agc_on starts on.
    for (auto* b : { p.limiterParam, p.lcOnParam, p.hfOnParam, p.lfHardParam, p.limHardParam, p.hfHardParam })
        EXPECT_FALSE (b->get()) << b->paramID;
}

TEST (Parameters, ChoicesRoundTheNormalisedValue)
{
    VocalChannelProcessor p;
    // The same normalised 0.3 gives index 1 for exp_mode but index 0 for ui_mode. This only holds
    // if exp_mode has more choices than ui_mode, so changing either choice list can break this
    // test.
    p.expModeParam->setValueNotifyingHost (0.3f);
    p.uiModeParam->setValueNotifyingHost (0.3f);
    EXPECT_EQ (p.expModeParam->getIndex(), 1);
    EXPECT_EQ (p.uiModeParam->getIndex(), 0);
}

TEST (Parameters, ReadersFallBackForMissingObjects)
{
    // A null parameter object yields the fallback passed in, for both the float and the bool
    // reader.
    EXPECT_EQ (VocalChannelProcessor::readFloat (nullptr, 3.0f), 3.0f);
    EXPECT_EQ (VocalChannelProcessor::readBool (nullptr, true), true);
}
