/*
 * The processor's fixed plumbing. It declares a stereo input and output bus, builds the
 * parameters, and reports no tail and no MIDI. It offers a single unnamed program and accepts any
 * bus layout. The editor and the host's entry point create their objects here.
 */
#include "VocalChannel.h"

#include "editor/DorvalinEditor.h"

VocalChannelProcessor::VocalChannelProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
    // Fills the parameter pointers; until this runs, each read falls back to its reader's
    // constant.
    createParameters();
}

VocalChannelProcessor::~VocalChannelProcessor() = default;

const juce::String VocalChannelProcessor::getName() const
{
    return "DORVALIN 4.1";
}

void VocalChannelProcessor::releaseResources() {}

double VocalChannelProcessor::getTailLengthSeconds() const { return 0.0; }
bool VocalChannelProcessor::acceptsMidi() const { return false; }
bool VocalChannelProcessor::producesMidi() const { return false; }

juce::AudioProcessorEditor* VocalChannelProcessor::createEditor()
{
    return new DorvalinEditor (*this);
}

bool VocalChannelProcessor::hasEditor() const { return true; }

int VocalChannelProcessor::getNumPrograms() { return 1; }
int VocalChannelProcessor::getCurrentProgram() { return 0; }
void VocalChannelProcessor::setCurrentProgram (int) {}
const juce::String VocalChannelProcessor::getProgramName (int) { return {}; }
void VocalChannelProcessor::changeProgramName (int, const juce::String&) {}

bool VocalChannelProcessor::isSimpleMode() const
{
    // Choice 0 is SIMPLE mode, so a missing or NaN mode parameter also reads as SIMPLE.
    return readChoice (uiModeParam, 0) == 0;
}

bool VocalChannelProcessor::isBusesLayoutSupported (const BusesLayout&) const
{
    // Channels past the first two leave as their delayed input.
    return true;
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new VocalChannelProcessor();
}
