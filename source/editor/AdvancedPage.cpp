#include "DorvalinEditor.h"

void DorvalinEditor::paintAdvanced (juce::Graphics& g)
{
    drawBackground (g, skin.bgAdvanced);
}
