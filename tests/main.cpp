#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

namespace
{
// A JUCE assertion in Debug builds is written to the current logger; turn each
// one into a failure of the test that hit it so none goes unnoticed.
class AssertionToFailureLogger : public juce::Logger
{
    void logMessage (const juce::String& message) override
    {
        if (message.startsWith ("JUCE Assertion failure"))
            ADD_FAILURE() << message;
    }
};
} // namespace

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    juce::ScopedJuceInitialiser_GUI juce;
    AssertionToFailureLogger logger;
    juce::Logger::setCurrentLogger (&logger);
    const auto result = RUN_ALL_TESTS();
    juce::Logger::setCurrentLogger (nullptr);
    return result;
}
