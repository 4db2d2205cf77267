#include "DorvalinEditor.h"

// The window has no child components: every press is tested here against the
// regions of the page shown, first hit wins. Rectangles include their left and
// top edges and exclude their right and bottom edges.

void DorvalinEditor::mouseDown (const juce::MouseEvent& event)
{
    const auto position = event.position;

    // The page switch answers on both pages.
    if (skin.simpleSegRect.contains (position))
    {
        setUiMode (pageSimple);
        repaint();
        return;
    }

    if (skin.advancedSegRect.contains (position))
    {
        setUiMode (pageAdvanced);
        repaint();
        return;
    }

    if (uiMode() == pageSimple)
        simpleMouseDown (position);
    else if (! ioColumnsMouseDown (event))
        segmentRowsMouseDown (position);
}

void DorvalinEditor::mouseDrag (const juce::MouseEvent& event)
{
    // A drag keeps writing its parameter even if the page changes under it.
    if (dragTarget == dragAmount)
        simpleMouseDrag (event.position);
    else if (dragTarget == dragInGain || dragTarget == dragOutGain)
        ioColumnsMouseDrag (event.position);
}

void DorvalinEditor::mouseUp (const juce::MouseEvent&)
{
    dragTarget = dragNone;

    if (modeHeld)
    {
        modeHeld = false;
        repaint();
    }
}

void DorvalinEditor::mouseDoubleClick (const juce::MouseEvent& event)
{
    if (uiMode() == pageSimple)
        simpleMouseDoubleClick (event.position);
    else
        ioColumnsMouseDoubleClick (event.position);
}
