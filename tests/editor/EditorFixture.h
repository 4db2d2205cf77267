/*
 * Shared test support for editor tests: a fixture with a processor and its open editor, synthetic
 * mouse events, component snapshots, pixel diffs, and a recorder for host notifications. Tests
 * build a DorvalinEditor on a VocalChannelProcessor and drive it by calling its mouse handlers
 * directly with events from mouseEventAt. They compare render() snapshots with differenceBounds.
 * saveIfAsked writes a render to disk only when the environment variable is set.
 */
#pragma once

#include "editor/DorvalinEditor.h"
#include "processor/VocalChannel.h"

#include <gtest/gtest.h>

#include <vector>

namespace editor_test
{
// Records every parameter change the processor reports to the host.
class ParameterChangeRecorder : public juce::AudioProcessorListener
{
public:
    // Listens from construction to destruction, so a recorder sees only the changes made while it
    // is in scope.
    explicit ParameterChangeRecorder (juce::AudioProcessor& p) : processor (p) { processor.addListener (this); }
    ~ParameterChangeRecorder() override { processor.removeListener (this); }

    // Stores the parameter index in arrival order; tests compare it with getParameterIndex().
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override { changes.push_back (index); }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    // Begin and end both add to the same counter, so one complete gesture counts 2.
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override { ++gestures; }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int) override { ++gestures; }

    std::vector<int> changes;
    int gestures = 0; // the editor sends none

private:
    juce::AudioProcessor& processor;
};

inline juce::MouseEvent mouseEventAt (juce::Component& component, juce::Point<float> position, int clicks = 1)
{
    const auto now = juce::Time::getCurrentTime();
    // A left-button event whose event and originator component are both the given component. The
    // position is also used as the mouse-down position, and both times are the same moment. It is
    // not marked as dragged.
    return { juce::Desktop::getInstance().getMainMouseSource(),
             position,
             juce::ModifierKeys::leftButtonModifier,
             juce::MouseInputSource::defaultPressure,
             juce::MouseInputSource::defaultOrientation,
             juce::MouseInputSource::defaultRotation,
             juce::MouseInputSource::defaultTiltX,
             juce::MouseInputSource::defaultTiltY,
             &component,
             &component,
             now,
             position,
             now,
             clicks,
             false };
}

inline juce::Image render (juce::Component& component)
{
    // Renders the component and its children at scale 1 into an image the size of its local
    // bounds.
    return component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f);
}

// The smallest rectangle holding every pixel in which two renders differ.
inline juce::Rectangle<int> differenceBounds (const juce::Image& a, const juce::Image& b)
{
    // Starts empty, so identical images give an empty rectangle. The loop runs over a's size, so b
    // must be at least as large. For example, differences at (3, 4) and (7, 2) give (3, 2, 5, 3).
    juce::Rectangle<int> bounds;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                bounds = bounds.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : bounds.getUnion ({ x, y, 1, 1 });
    return bounds;
}

// Set DORVALIN_RENDER_DIR to keep renders as PNG files for a look.
inline void saveIfAsked (const juce::Image& image, const juce::String& name)
{
    const auto dir = juce::SystemStats::getEnvironmentVariable ("DORVALIN_RENDER_DIR", {});
    if (dir.isEmpty())
        return;

    auto file = juce::File (dir).getChildFile (name + ".png");
    // juce::FileOutputStream appends to an existing file, so any older PNG of the same name is
    // deleted first.
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat().writeImageToStream (image, out);
}

// A processor with its editor open on the page asked for.
class EditorTest : public ::testing::Test
{
protected:
    // Selects the page through the processor's UI mode parameter, which notifies the host the way
    // a user change would.
    void showPage (int page) { processor.uiModeParam->setValueNotifyingHost ((float) page); }

    // These call the editor's handlers directly, with no window or event loop; positions are in
    // editor coordinates.
    void press (float x, float y) { editor.mouseDown (mouseEventAt (editor, { x, y })); }
    void drag (float x, float y) { editor.mouseDrag (mouseEventAt (editor, { x, y })); }
    void release (float x, float y) { editor.mouseUp (mouseEventAt (editor, { x, y })); }
    void doubleClick (float x, float y) { editor.mouseDoubleClick (mouseEventAt (editor, { x, y }, 2)); }

    // The processor is declared first, so it is built before the editor that takes it and
    // destroyed after it.
    VocalChannelProcessor processor;
    DorvalinEditor editor { processor };
};
} // namespace editor_test
