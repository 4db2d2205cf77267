/*
 * Registers the processor's parameters with the host and reads them back. createParameters builds
 * every float, choice and bool parameter through small lambdas that pass it to addParameter and
 * keep its pointer in the matching member, so the order of the calls fixes both the host's
 * parameter order and the saved state's layout. Each user EQ band gets a frequency, gain and Q
 * parameter whose defaults come from kEqFreqDef, kEqGainDef and kEqQDef. readFloat, readChoice and
 * readBool are the read side: each returns the caller's fallback for a null pointer, and the float
 * and choice readers also do so for a value that is not finite.
 */
#include "VocalChannel.h"

namespace
{
// The interval of 0 makes the range continuous; a skew below 1 gives more of the knob's travel to
// the low end of the range.
juce::NormalisableRange<float> skewedRange (float start, float end, float skew)
{
    return { start, end, 0.0f, skew };
}

// Indexed by user band; addEqBand puts "Voice " in front of each to form the displayed name.
const char* const kEqBandNames[VocalChannelProcessor::kNumUserEqBands] = {
    "EQ1 Peak", "EQ2 Peak", "EQ3 LoShelf", "EQ4 HiShelf", "Body", "Presence", "Prox Dip", "Prox 80"
};

// With JUCE's skew, the value at proportion p of the travel is start + (end - start) * p^(1 /
// skew); for the ratio that gives 1 + 19 * 0.5^2 = 5.75 at p = 0.5.
constexpr float kEqFreqSkew = 0.22990455f; // 1000 Hz at mid-travel
constexpr float kEqQSkew = 0.24725582f;    // 0.7 at mid-travel
constexpr float kRatioSkew = 0.5f;         // 5.75 at mid-travel
} // namespace

// The creation order is the host's parameter order and the saved state's layout.
void VocalChannelProcessor::createParameters()
{
    // The AudioProcessor takes ownership of the parameter; the lambda hands back the same pointer
    // with its concrete type so the caller can store it in a typed member.
    auto registered = [this] (auto* parameter)
    {
        addParameter (parameter);
        return parameter;
    };

    // Every ID is built with version 0, so any change to an ID string also changes what a saved
    // state or host automation refers to.
    auto addFloat = [&] (const char* id, const char* name, float start, float end, float skew, float def)
    {
        return registered (new juce::AudioParameterFloat (juce::ParameterID { id, 0 }, name, skewedRange (start, end, skew), def));
    };

    auto addChoice = [&] (const char* id, const char* name, const juce::StringArray& items, int def)
    {
        return registered (new juce::AudioParameterChoice (juce::ParameterID { id, 0 }, name, items, def));
    };

    auto addBool = [&] (const char* id, const char* name, bool def)
    {
        return registered (new juce::AudioParameterBool (juce::ParameterID { id, 0 }, name, def));
    };

    // For bandIndex 2 the IDs are "cp_eq3Freq", "cp_eq3Gain" and "cp_eq3Q", and the names start
    // with "Voice EQ3 LoShelf". The temporary strings behind toRawUTF8 last until the end of each
    // full statement, which covers the addFloat call.
    auto addEqBand = [&] (int bandIndex)
    {
        const auto prefix = "cp_eq" + juce::String (bandIndex + 1);
        const auto name = juce::String ("Voice ") + kEqBandNames[bandIndex];
        eqFreqParams[bandIndex] = addFloat ((prefix + "Freq").toRawUTF8(), (name + " Freq").toRawUTF8(),
                                            20.0f, 20000.0f, kEqFreqSkew, (float) kEqFreqDef[bandIndex]);
        // Gain uses a skew of 1, so 0 dB sits exactly at mid-travel of the -24..24 range.
        eqGainParams[bandIndex] = addFloat ((prefix + "Gain").toRawUTF8(), (name + " Gain").toRawUTF8(),
                                            -24.0f, 24.0f, 1.0f, (float) kEqGainDef[bandIndex]);
        eqQParams[bandIndex] = addFloat ((prefix + "Q").toRawUTF8(), (name + " Q").toRawUTF8(),
                                         0.1f, 10.0f, kEqQSkew, (float) kEqQDef[bandIndex]);
    };

    // Defaults are written as full float values, so a fresh instance starts on exactly these
    // settings rather than on rounded ones.
    nrReductParam    = addFloat ("nr_reduct",    "NR Reduction",          0.0f,    48.0f,    1.0f,        6.768f);
    nrOffsetParam    = addFloat ("nr_offset",    "NR Offset",             -6.0f,   18.0f,    1.0f,        9.383999f);
    nrOversubParam   = addFloat ("nr_oversub",   "NR Over-Subtract",      1.0f,    4.0f,     1.0f,        3.3669999f);
    nrSmoothParam    = addFloat ("nr_smooth",    "NR Smoothing",          0.0f,    1.0f,     1.0f,        0.234f);
    nrTrackParam     = addFloat ("nr_track",     "NR Adapt",              50.0f,   4000.0f,  0.41720727f, 2377.628f);
    nrMixParam       = addFloat ("nr_mix",       "NR Mix",                0.0f,    100.0f,   1.0f,        86.2f);
    nrBandloParam    = addFloat ("nr_bandlo",    "NR Band Low",           1000.0f, 18000.0f, 0.78118414f, 3000.0f);
    nrRiderParam     = addFloat ("nr_rider",     "NR Rider",              0.0f,    100.0f,   1.0f,        70.0f);
    nrRideAtkParam   = addFloat ("nr_ride_atk",  "NR Rider Attack",       1.0f,    500.0f,   0.32464865f, 40.0f);
    nrRideRelParam   = addFloat ("nr_ride_rel",  "NR Rider Release",      20.0f,   3000.0f,  0.379621f,   500.0f);
    nrRideSnsParam   = addFloat ("nr_ride_sns",  "NR Rider Sens",         3.0f,    48.0f,    1.0f,        12.0f);
    expThrParam      = addFloat ("exp_thr",      "Exp Threshold",         -80.0f,  0.0f,     1.0f,        -29.68f);
    expRatioParam    = addFloat ("exp_ratio",    "Exp Ratio",             1.0f,    20.0f,    kRatioSkew,  3.4f);
    expKneeParam     = addFloat ("exp_knee",     "Exp Knee",              0.0f,    48.0f,    1.0f,        33.072f);
    expRangeParam    = addFloat ("exp_range",    "Exp Range",             0.0f,    60.0f,    1.0f,        28.0f);
    expAttackParam   = addFloat ("exp_attack",   "Exp Attack",            0.1f,    100.0f,   0.22990455f, 0.1211636f);
    expReleaseParam  = addFloat ("exp_release",  "Exp Release",           5.0f,    2000.0f,  0.2643919f,  67.34889f);
    agcTargetParam   = addFloat ("agc_target",   "AGC Target",            -60.0f,  0.0f,     1.0f,        -20.0f);
    agcSpanParam     = addFloat ("agc_span",     "AGC Span",              0.0f,    12.0f,    1.0f,        9.492001f);
    agcSpeedParam    = addFloat ("agc_speed",    "AGC Speed",             500.0f,  20000.0f, 0.547654f,   3000.0f);
    agcFloorParam    = addFloat ("agc_floor",    "AGC Floor",             -80.0f,  0.0f,     1.0f,        -42.0f);
    cpDriveParam     = addFloat ("cp_drive",     "Voice Drive",           0.0f,    24.0f,    1.0f,        2.832f);
    cpMakeupParam    = addFloat ("cp_makeup",    "Voice Makeup Fraction", 0.0f,    1.0f,     1.0f,        0.383f);
    cpBbGainParam    = addFloat ("cp_bbGain",    "Voice Broadband Gain",  -24.0f,  12.0f,    1.0f,        -8.124f);

    // Bands 0..5 are registered here, between the broadband gain and the compressor threshold.
    // Moving this loop reorders the host's parameters and the saved layout.
    for (int band = 0; band < 6; ++band)
        addEqBand (band);

    cpThrParam       = addFloat ("cp_thr",       "Voice Comp Threshold",  -60.0f,  0.0f,     1.0f,        -32.34f);
    cpRatioParam     = addFloat ("cp_ratio",     "Voice Comp Ratio",      1.0f,    20.0f,    kRatioSkew,  2.675971f);
    cpKneeParam      = addFloat ("cp_knee",      "Voice Comp Knee",       0.0f,    24.0f,    1.0f,        9.523f);
    cpAttackParam    = addFloat ("cp_attack",    "Voice Comp Attack",     0.01f,   100.0f,   0.2312314f,  0.0451f);
    cpReleaseParam   = addFloat ("cp_release",   "Voice Comp Release",    5.0f,    1000.0f,  0.26811564f, 81.548615f);
    cpTrimParam      = addFloat ("cp_trim",      "Voice Align Trim",      -2.0f,   2.0f,     1.0f,        -0.54f);
    cpSatDriveParam  = addFloat ("cp_satDrive",  "Voice Sat Drive",       0.0f,    24.0f,    1.0f,        2.856f);
    cpSatAmtParam    = addFloat ("cp_satAmt",    "Voice Sat Amount",      0.0f,    1.0f,     1.0f,        0.725f);
    cpSatWarmParam   = addFloat ("cp_satWarm",   "Voice Sat Warmth",      0.0f,    1.0f,     1.0f,        0.15f);
    opInDriveParam   = addFloat ("op_inDrive",   "Opto Input Drive",      -24.0f,  24.0f,    1.0f,        -6.143999f);
    opThresholdParam = addFloat ("op_threshold", "Opto Threshold",        -60.0f,  0.0f,     1.0f,        -36.0f);
    opRatioParam     = addFloat ("op_ratio",     "Opto Ratio",            1.0f,    20.0f,    kRatioSkew,  2.0f);
    opKneeParam      = addFloat ("op_knee",      "Opto Knee",             0.0f,    24.0f,    1.0f,        13.896f);
    opAttackParam    = addFloat ("op_attack",    "Opto Attack",           0.1f,    100.0f,   0.22990455f, 0.1354446f);
    opRelFastParam   = addFloat ("op_relFast",   "Opto Release Fast",     5.0f,    500.0f,   0.31546488f, 5.826572f);
    opRelSlowParam   = addFloat ("op_relSlow",   "Opto Release Slow",     100.0f,  8000.0f,  0.28600636f, 1400.0f);
    opThermalParam   = addFloat ("op_thermal",   "Opto Thermal Depth",    0.0f,    1.0f,     1.0f,        0.964f);
    opHeatUpParam    = addFloat ("op_heatUp",    "Opto Heat Up",          10.0f,   2000.0f,  0.2950987f,  545.9333f);
    opCoolDownParam  = addFloat ("op_coolDown",  "Opto Cool Down",        100.0f,  10000.0f, 0.4199159f,  7946.5693f);
    opRmsWinParam    = addFloat ("op_rmsWin",    "Opto Detector RMS",     1.0f,    100.0f,   0.3543584f,  35.601074f);
    opMakeupParam    = addFloat ("op_makeup",    "Opto Makeup",           -12.0f,  24.0f,    1.0f,        7.511999f);
    opLinkParam      = addFloat ("op_link",      "Opto Stereo Link",      0.0f,    1.0f,     1.0f,        1.0f);
    opSatParam       = addFloat ("op_sat",       "Opto Saturation",       0.0f,    1.0f,     1.0f,        0.541f);
    opMixParam       = addFloat ("op_mix",       "Opto Mix",              0.0f,    100.0f,   1.0f,        85.0f);
    inGainParam      = addFloat ("in_gain",      "Input Gain",            -24.0f,  24.0f,    1.0f,        0.0f);
    outGainParam     = addFloat ("out_gain",     "Output Gain",           -24.0f,  24.0f,    1.0f,        0.0f);

    // The last argument is the default index: AUTO for the expander, SIMPLE for the GUI and NORMAL
    // for the character switch.
    expModeParam     = addChoice ("exp_mode",    "Exp Mode", { "EXP", "AUTO", "OFF" }, 1);
    uiModeParam      = addChoice ("ui_mode",     "GUI Mode", { "SIMPLE", "ADVANCED" }, 0);
    amountParam      = addFloat  ("amount",      "Amount",                0.0f,    100.0f,   1.0f,        70.0f);
    smModeParam      = addChoice ("sm_mode",     "Mode", { "NORMAL", "WARM", "MAX" }, 0);
    limiterParam     = addBool   ("limiter",     "Brickwall Limiter", false);

    // The remaining user bands ("Prox Dip" and "Prox 80") come after the mode switches, for the
    // same ordering reason as the first loop.
    for (int band = 6; band < kNumUserEqBands; ++band)
        addEqBand (band);

    agcOnParam       = addBool   ("agc_on",      "AGC", true);
    lcOnParam        = addBool   ("lc_on",       "LF Compressor", false);
    agcTopParam      = addFloat  ("agc_top",     "AGC Gain Upper",        -36.0f,  24.0f,    1.0f,        10.0f);
    agcBottomParam   = addFloat  ("agc_bottom",  "AGC Gain Lower",        -36.0f,  24.0f,    1.0f,        -22.0f);
    hfOnParam        = addBool   ("hf_on",       "HF Processing", false);
    lfHardParam      = addBool   ("lf_hard",     "LF Processing Hard", false);
    limHardParam     = addBool   ("lim_hard",    "Limiter Hard", false);
    hfHardParam      = addBool   ("hf_hard",     "HF Processing Hard", false);
}

// prepareEqualiserFields relies on this fallback and passes the table defaults, so a band whose
// parameter is missing is still designed at a real frequency and Q.
float VocalChannelProcessor::readFloat (const juce::AudioParameterFloat* p, float fallback)
{
    if (p == nullptr)
        return fallback;

    const auto value = p->get();
    // NaN or infinity from the host becomes the fallback instead of reaching the filter and gain
    // maths.
    return std::isfinite (value) ? value : fallback;
}

int VocalChannelProcessor::readChoice (const juce::AudioParameterChoice* p, int fallback)
{
    // Finiteness is checked on the normalised value, read through the base class; a non-finite
    // value returns the fallback rather than an index computed from it.
    if (p == nullptr || ! std::isfinite (static_cast<const juce::AudioProcessorParameter*> (p)->getValue()))
        return fallback;

    return p->getIndex();
}

bool VocalChannelProcessor::readBool (const juce::AudioParameterBool* p, bool fallback)
{
    // A bool parameter gets no finiteness check; only a null pointer selects the fallback.
    return p != nullptr ? p->get() : fallback;
}

// The 21 voice equaliser bands: 0..7 are the user's bands (their parameters take
// these defaults), 8..10 fixed bands, 11..20 the voicing bands.
const double VocalChannelProcessor::kEqFreqDef[kNumEqBands] = {
    89.3711243, 13726.1650391, 446.697113, 101.1674423, 7107.9829102, 3363.8371582, 220.0, 85.0,
    1000.0, 1200.0, 100.0,
    44.0, 83.0, 167.0, 311.0, 395.0, 917.0, 2227.0, 4522.0, 7650.0, 15102.0
};

// Q defaults cover all bands; the user bands' entries are also their Q parameters' defaults.
const double VocalChannelProcessor::kEqQDef[kNumEqBands] = {
    0.1999418, 0.2467769, 0.3737001, 0.1324179, 0.5875921, 0.9999997, 2.5, 4.25,
    2.2, 1.1, 1.7,
    7.0, 2.8, 7.0, 7.0, 7.0, 0.5, 7.0, 7.0, 7.0, 7.0
};

// Only the eight user bands have initialisers. Every later entry of this static array is zero, so
// the fixed and voicing bands start at 0 dB until other code sets their gains.
const double VocalChannelProcessor::kEqGainDef[kNumEqBands] = {
    6.0, 9.0, 12.0, 2.0, 5.4239998, 6.0, -2.5, 1.5
};

// Filter type per band: 0 peak, 1 low shelf, 2 high shelf.
const int VocalChannelProcessor::kEqType[kNumEqBands] = { 0, 0, 1, 2 };
