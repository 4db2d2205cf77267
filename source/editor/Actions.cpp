#include "DorvalinEditor.h"

#include "ParameterWrite.h"
#include "processor/VocalChannel.h"

namespace
{
constexpr int kSmModeCount = 3;
}

void DorvalinEditor::setUiMode (int page)
{
    parameter_write::write (processorRef.uiModeParam, page > pageSimple ? pageAdvanced : pageSimple);
}

void DorvalinEditor::setSmMode (int mode)
{
    parameter_write::write (processorRef.smModeParam, juce::jlimit (0, kSmModeCount - 1, mode));
}

void DorvalinEditor::cycleSmMode()
{
    const int current = VocalChannelProcessor::readChoice (processorRef.smModeParam, 0);
    setSmMode ((current + 1) % kSmModeCount);
}
