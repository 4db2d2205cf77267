/*
 * Tests parameter_write::write on float, bool and choice parameters. The value is pulled into the
 * parameter's range and written, but a write that would leave the stored value unchanged sends no
 * change. NaN values and a null parameter are ignored.
 */
#include "editor/ParameterWrite.h"
#include "processor/VocalChannel.h"

#include "EditorFixture.h"

namespace
{
using editor_test::ParameterChangeRecorder;

// None of these values can be stored exactly by its range, so the check allows a relative error of
// 1e-3. Writing the same request again must be judged against what was stored and send nothing.
TEST (ParameterWrite, SecondWriteOfAValueTheRangeCannotHoldSendsNothing)
{
    VocalChannelProcessor p;
    const std::pair<juce::AudioParameterFloat*, float> cases[] = {
        { p.eqGainParams[2], 5.6f },    { p.eqGainParams[2], 17.615997f }, { p.opRelSlowParam, 1400.0f },
        { p.opMakeupParam, 7.512f },    { p.nrBandloParam, 3000.0f },      { p.nrReductParam, 6.768f },
    };

    for (auto [parameter, value] : cases)
    {
        parameter_write::write (parameter, value);
        EXPECT_NEAR (parameter->get(), value, 1e-3f * std::max (1.0f, std::abs (value))) << parameter->paramID;

        ParameterChangeRecorder recorder (p);
        parameter_write::write (parameter, value);
        EXPECT_TRUE (recorder.changes.empty()) << parameter->paramID << " " << value;
    }
}

// 30 dB is pulled to the +24 dB end. The bool flip and the first choice write are the only other
// changes, three in all.
TEST (ParameterWrite, ChangedValuesAreSentOnceAndOutOfRangeValuesPulledToTheEnds)
{
    VocalChannelProcessor p;
    ParameterChangeRecorder recorder (p);

    parameter_write::write (p.inGainParam, 30.0f);
    EXPECT_EQ (p.inGainParam->get(), 24.0f);
    parameter_write::write (p.inGainParam, 30.0f);
    EXPECT_EQ (recorder.changes.size(), 1u);

    parameter_write::write (p.limiterParam, ! p.limiterParam->get());
    parameter_write::write (p.limiterParam, p.limiterParam->get());
    parameter_write::write (p.smModeParam, 2);
    parameter_write::write (p.smModeParam, 2);
    EXPECT_EQ (recorder.changes.size(), 3u);

    parameter_write::write (p.amountParam, std::numeric_limits<float>::quiet_NaN());
    parameter_write::write (static_cast<juce::AudioParameterFloat*> (nullptr), 1.0f);
    EXPECT_EQ (recorder.changes.size(), 3u);
}

// A difference of std::numeric_limits<float>::min() from the stored 0 counts as no change and
// leaves 0, while twice that value is stored.
TEST (ParameterWrite, DifferenceOfTheSmallestNormalFloatCountsAsTheSameValue)
{
    juce::AudioParameterFloat unit { juce::ParameterID { "unit", 1 }, "Unit", juce::NormalisableRange<float> (0.0f, 1.0f), 0.0f };
    const float smallestNormal = std::numeric_limits<float>::min();

    parameter_write::write (&unit, smallestNormal);
    EXPECT_EQ (unit.get(), 0.0f);

    parameter_write::write (&unit, 2.0f * smallestNormal);
    EXPECT_EQ (unit.get(), 2.0f * smallestNormal);
}
} // namespace
