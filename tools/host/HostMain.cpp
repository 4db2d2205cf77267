// dorvalin-host: loads a VST3 bundle through JUCE's VST3 hosting and drives it
// like a DAW would, with no display.
//
//   dorvalin-host info BUNDLE [--rate HZ] [--block N]
//   dorvalin-host render BUNDLE IN.wav OUT.wav [--block N] [--layout IN:OUT] [--set "Name=text"]...
//   dorvalin-host roundtrip BUNDLE [--set "Name=text"]...
//
// A layout names the input and the output bus, each "mono", "stereo" or "5.1";
// IN.wav has the input bus's channels and OUT.wav gets the output bus's.

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <iostream>

namespace
{
// positional collects, in order, every argument that is not a recognised option or its value, so
// positional[0] is the command and positional[1] the bundle.
struct Options
{
    juce::StringArray positional;
    double rate = 48000.0;
    int block = 512;
    juce::String layout = "stereo:stereo";
    juce::StringArray settings;
};

// A recognised flag takes the next argument as its value. A flag with nothing after it falls
// through into positional, where it counts toward main's argument-count checks.
Options parseOptions (const juce::StringArray& args)
{
    Options o;

    for (int i = 0; i < args.size(); ++i)
    {
        const auto& a = args[i];
        const auto hasValue = i + 1 < args.size();

        if (a == "--rate" && hasValue)
            o.rate = args[++i].getDoubleValue();
        else if (a == "--block" && hasValue)
            o.block = juce::jmax (1, args[++i].getIntValue());
        else if (a == "--layout" && hasValue)
            o.layout = args[++i];
        else if (a == "--set" && hasValue)
            o.settings.add (args[++i]);
        else
            o.positional.add (a);
    }

    return o;
}

// Resolves the path against the working directory and instantiates the first plug-in type found at
// the given rate and block size. The description is filled before creation is attempted. On either
// failure it prints why and returns an empty pointer.
std::unique_ptr<juce::AudioPluginInstance> loadPlugin (const juce::String& bundlePath, double rate, int block,
                                                       juce::PluginDescription& description)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;
    format.findAllTypesForFile (types, juce::File::getCurrentWorkingDirectory().getChildFile (bundlePath).getFullPathName());

    if (types.isEmpty())
    {
        std::cerr << "no VST3 plug-in found in " << bundlePath << "\n";
        return {};
    }

    // A bundle may hold several types; only the first is used.
    description = *types[0];
    juce::String error;
    auto instance = format.createInstanceFromDescription (description, rate, block, error);

    if (instance == nullptr)
        std::cerr << "could not create the plug-in: " << error << "\n";

    return instance;
}

// A case-sensitive linear search on the full name (up to 1024 characters), so with duplicate names
// the earliest parameter wins.
juce::AudioProcessorParameter* findParameter (juce::AudioProcessor& plugin, const juce::String& name)
{
    for (auto* p : plugin.getParameters())
        if (p->getName (1024) == name)
            return p;

    return nullptr;
}

// Each entry is split at its first '=', so the text may itself contain '='. An entry without '='
// becomes a name with empty text. The first unknown name stops the loop, with earlier settings
// already applied and later ones not.
bool applySettings (juce::AudioProcessor& plugin, const juce::StringArray& settings)
{
    for (const auto& s : settings)
    {
        const auto name = s.upToFirstOccurrenceOf ("=", false, false);
        const auto text = s.fromFirstOccurrenceOf ("=", false, false);
        auto* p = findParameter (plugin, name);

        if (p == nullptr)
        {
            std::cerr << "unknown parameter: " << name << "\n";
            return false;
        }

        // The parameter parses its own text into a normalised value; entries apply in order, so a
        // later one for the same name wins.
        p->setValueNotifyingHost (p->getValueForText (text));
    }

    return true;
}

// The plug-in reports its latency from prepareToPlay, and the VST3 hosting code
// learns of it through a restart request that is delivered on the message loop,
// as in a DAW. Pump the loop until it arrives (or a reasonable time has passed).
void prepareAndSettle (juce::AudioProcessor& plugin, double rate, int block)
{
    const auto before = plugin.getLatencySamples();
    plugin.prepareToPlay (rate, block);

    // If preparing leaves the latency unchanged, this runs all 100 rounds of up to 10 ms each,
    // about a second, before giving up.
    for (int i = 0; i < 100 && plugin.getLatencySamples() == before; ++i)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
}

juce::AudioChannelSet channelSetNamed (const juce::String& name)
{
    if (name == "mono")
        return juce::AudioChannelSet::mono();
    if (name == "stereo")
        return juce::AudioChannelSet::stereo();
    if (name == "5.1")
        return juce::AudioChannelSet::create5point1();
    // Unknown names give the disabled set, which has no channels; setLayout relies on this to
    // reject them.
    return juce::AudioChannelSet::disabled();
}

// Asks the plug-in for the buses named as "IN:OUT", as a DAW does before it
// activates the plug-in.
bool setLayout (juce::AudioProcessor& plugin, const juce::String& names)
{
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (channelSetNamed (names.upToFirstOccurrenceOf (":", false, false)));
    layout.outputBuses.add (channelSetNamed (names.fromFirstOccurrenceOf (":", false, false)));

    // Catches an unknown name on either side, including a string with no ':', whose output half is
    // empty.
    if (layout.getMainInputChannels() == 0 || layout.getMainOutputChannels() == 0)
    {
        std::cerr << "unknown layout: " << names << "\n";
        return false;
    }

    if (! plugin.setBusesLayout (layout))
    {
        std::cerr << "the plug-in refused the layout " << names << "\n";
        return false;
    }

    return true;
}

// Prints the description and bus sizes as loaded, before any layout is set. It then prints the
// latency before and after prepareAndSettle at --rate and --block.
int runInfo (const Options& o)
{
    juce::PluginDescription d;
    auto plugin = loadPlugin (o.positional[1], o.rate, o.block, d);

    if (plugin == nullptr)
        return 1;

    std::cout << "name: " << d.name << "\n"
              << "vendor: " << d.manufacturerName << "\n"
              << "version: " << d.version << "\n"
              << "category: " << d.category << "\n"
              << "inputs: " << plugin->getTotalNumInputChannels() << "\n"
              << "outputs: " << plugin->getTotalNumOutputChannels() << "\n"
              << "input bus: " << plugin->getBus (true, 0)->getName() << "\n"
              << "output bus: " << plugin->getBus (false, 0)->getName() << "\n";

    const auto& params = plugin->getParameters();
    std::cout << "parameters: " << params.size() << "\n";

    for (int i = 0; i < params.size(); ++i)
        std::cout << "param " << i << ": " << params[i]->getName (1024) << "\n";

    // Read before preparing, so the two latency lines show what preparing changed.
    std::cout << "latency before prepare: " << plugin->getLatencySamples() << "\n";
    prepareAndSettle (*plugin, o.rate, o.block);
    std::cout << "latency at " << o.rate << " Hz: " << plugin->getLatencySamples() << "\n";
    plugin->releaseResources();
    return 0;
}

// Reads the whole input file, loads the plug-in at the file's own sample rate, so --rate plays no
// part. It applies the settings and layout, prepares, processes block by block into a whole-file
// buffer, and writes that as a 32-bit WAV.
int runRender (const Options& o)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (juce::File::getCurrentWorkingDirectory().getChildFile (o.positional[2])));

    if (reader == nullptr)
    {
        std::cerr << "cannot read " << o.positional[2] << "\n";
        return 1;
    }

    juce::PluginDescription d;
    auto plugin = loadPlugin (o.positional[1], reader->sampleRate, o.block, d);

    // Settings go in before the layout is set and before preparing; the first failure ends the run
    // with 1.
    if (plugin == nullptr || ! applySettings (*plugin, o.settings) || ! setLayout (*plugin, o.layout))
        return 1;

    const auto numInputs = plugin->getTotalNumInputChannels();
    const auto numOutputs = plugin->getTotalNumOutputChannels();

    // The counts are read after setLayout, so the file must match the chosen input bus exactly; a
    // mono file into the default stereo layout is rejected.
    if ((int) reader->numChannels != numInputs)
    {
        std::cerr << o.positional[2] << " has " << (int) reader->numChannels << " channels, the input bus " << numInputs << "\n";
        return 1;
    }

    prepareAndSettle (*plugin, reader->sampleRate, o.block);

    const auto length = (int) reader->lengthInSamples;
    juce::AudioBuffer<float> input (numInputs, length);
    reader->read (&input, 0, length, 0, true, true);
    juce::AudioBuffer<float> audio (numOutputs, length);

    juce::MidiBuffer midi;
    // One buffer sized for the wider bus, because processBlock reads its input from and writes its
    // output to the same channels.
    juce::AudioBuffer<float> block (juce::jmax (numInputs, numOutputs), o.block);

    for (int start = 0; start < length; start += o.block)
    {
        // The last block is shorter when the length is not a multiple of the block size: 1000
        // samples at 512 gives 512 and then 488.
        const auto n = juce::jmin (o.block, length - start);
        // The last flag keeps the existing storage, which is always large enough because n never
        // exceeds the block size.
        block.setSize (block.getNumChannels(), n, false, false, true);
        // Clears the previous block's output from channels the input copy does not overwrite.
        block.clear();

        for (int ch = 0; ch < numInputs; ++ch)
            block.copyFrom (ch, 0, input, ch, start, n);

        plugin->processBlock (block, midi);

        for (int ch = 0; ch < numOutputs; ++ch)
            audio.copyFrom (ch, start, block, ch, 0, n);
    }

    plugin->releaseResources();

    auto outFile = juce::File::getCurrentWorkingDirectory().getChildFile (o.positional[3]);
    // A FileOutputStream writes at the end of an existing file, so without this delete the new WAV
    // would be appended to the old contents.
    outFile.deleteFile();
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatWriter> writer (
        wav.createWriterFor (new juce::FileOutputStream (outFile), reader->sampleRate, (unsigned int) numOutputs, 32, {}, 0));

    if (writer == nullptr || ! writer->writeFromAudioSampleBuffer (audio, 0, length))
    {
        std::cerr << "cannot write " << outFile.getFullPathName() << "\n";
        return 1;
    }

    // The peak is taken over all channels. The RMS averages the channels' mean squares before the
    // root: channels at 0.1 and 0.3 give √((0.01 + 0.09) / 2) ≈ 0.224. Silence reads −200 dBFS.
    const auto peak = audio.getMagnitude (0, length);
    float sumOfSquares = 0.0f;
    for (int ch = 0; ch < numOutputs; ++ch)
        sumOfSquares += audio.getRMSLevel (ch, 0, length) * audio.getRMSLevel (ch, 0, length);
    const auto rms = std::sqrt (sumOfSquares / (float) numOutputs);
    std::cout << "latency: " << plugin->getLatencySamples() << "\n"
              << "peak dBFS: " << juce::Decibels::gainToDecibels (peak, -200.0f) << "\n"
              << "rms dBFS: " << juce::Decibels::gainToDecibels (rms, -200.0f) << "\n";
    return 0;
}

// Loads the bundle twice and applies the settings to the first instance. It copies that instance's
// saved state into the second and compares normalised values by index. It returns 1 on a load or
// settings failure or any difference.
int runRoundTrip (const Options& o)
{
    juce::PluginDescription d;
    auto first = loadPlugin (o.positional[1], o.rate, o.block, d);
    // d is overwritten by the second load; only the instances are used afterwards.
    auto second = loadPlugin (o.positional[1], o.rate, o.block, d);

    if (first == nullptr || second == nullptr || ! applySettings (*first, o.settings))
        return 1;

    juce::MemoryBlock state;
    first->getStateInformation (state);
    second->setStateInformation (state.getData(), (int) state.getSize());

    const auto& a = first->getParameters();
    const auto& b = second->getParameters();
    int differences = 0;

    // Stops at the shorter list, so a parameter present in only one instance is not compared.
    for (int i = 0; i < juce::jmin (a.size(), b.size()); ++i)
    {
        // The saved form is single precision; the host side holds doubles.
        if (std::abs (a[i]->getValue() - b[i]->getValue()) > 1.0e-6f)
        {
            std::cout << "differs: " << a[i]->getName (1024) << " " << a[i]->getValue() << " != " << b[i]->getValue() << "\n";
            ++differences;
        }
    }

    std::cout << "state bytes: " << state.getSize() << "\n"
              << "differences: " << differences << "\n";
    return differences == 0 ? 0 : 1;
}
} // namespace

// Dispatches on the command and its exact positional count; anything else prints the usage and
// returns 2, apart from a failed command's 1.
int main (int argc, char* argv[])
{
    // Brings up JUCE and its message manager for the whole run; prepareAndSettle pumps that
    // message loop.
    juce::ScopedJuceInitialiser_GUI juce;
    juce::StringArray args;

    for (int i = 1; i < argc; ++i)
        args.add (argv[i]);

    const auto o = parseOptions (args);
    // With no arguments this is an empty string, because StringArray's [] returns one out of
    // range, so the run falls through to the usage message.
    const auto command = o.positional[0];

    if (command == "info" && o.positional.size() == 2)
        return runInfo (o);
    if (command == "render" && o.positional.size() == 4)
        return runRender (o);
    if (command == "roundtrip" && o.positional.size() == 2)
        return runRoundTrip (o);

    std::cerr << "usage:\n"
                 "  dorvalin-host info BUNDLE [--rate HZ] [--block N]\n"
                 "  dorvalin-host render BUNDLE IN.wav OUT.wav [--block N] [--layout IN:OUT] [--set \"Name=text\"]...\n"
                 "  dorvalin-host roundtrip BUNDLE [--set \"Name=text\"]...\n";
    return 2;
}
