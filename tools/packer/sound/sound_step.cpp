// Packs each `<sound>` and `<music>` recipe as a resource of the kind "sound". See docs/engine/audio.md.
#include <fmt/format.h>

#include <set>
#include <sstream>

#include "tools/packer/sound/ogg_writer.h"
#include "tools/packer/sound/synthesiser.h"
#include "tools/packer/step.h"

namespace ZUVI::tools {
namespace {

/// The attributes of one element, each checked as it is read.
class Attributes {
 public:
  // Holds a reference to `run`, which must outlive this object.
  Attributes(const StepRun& run, pugi::xml_node element) : run_(run), element_(element) {}

  // Notes the name as known, for RejectUnread. The numeric readers come through here too.
  std::string Text(const char* name, const char* fallback = "") {
    read_.insert(name);
    return element_.attribute(name).as_string(fallback);
  }

  // A missing attribute leaves `value` as it was, so the caller sets the default beforehand.
  void Read(const char* name, float& value, float least, float most) {
    if (element_.attribute(name)) value = Numbers(name, 1, least, most).front();
  }

  // A fraction is cut off: "2.7" gives 2.
  void Read(const char* name, int& value, float least, float most) {
    if (element_.attribute(name)) value = static_cast<int>(Numbers(name, 1, least, most).front());
  }

  // One number gives a steady cut-off, because it is both front and back; "200 4000" glides
  // between the two.
  void Read(const char* name, Sweep& sweep) {
    if (!element_.attribute(name)) return;
    const std::vector<float> hertz = Numbers(name, 2, 20, 20000);
    sweep = {hertz.front(), hertz.back()};
  }

  // Call this after all reads, or an attribute that is read later counts as unknown. It turns a
  // misspelt name into an error instead of a silent default.
  void RejectUnread() const {
    for (const pugi::xml_attribute attribute : element_.attributes()) {
      if (!read_.contains(attribute.name())) {
        run_.Fail(fmt::format("<{}> has no attribute '{}'", element_.name(), attribute.name()), element_);
      }
    }
  }

 private:
  std::vector<float> Numbers(const char* name, std::size_t most_numbers, float least, float most) {
    std::istringstream text(Text(name));
    std::vector<float> numbers;
    // Stops at the end of the text or at the first thing that is not a number. Only the first case
    // sets eof, which is how "3 x" is told from "3". The check for an empty list must precede min
    // and max, which need at least one element.
    for (float number = 0; text >> number;) numbers.push_back(number);
    if (!text.eof() || numbers.empty() || numbers.size() > most_numbers || std::ranges::min(numbers) < least ||
        std::ranges::max(numbers) > most) {
      run_.Fail(fmt::format("'{}' must be a number from {} to {}", name, least, most), element_);
    }
    return numbers;
  }

  const StepRun& run_;
  pugi::xml_node element_;
  std::set<std::string> read_;
};

// Copies the instrument named by the element, then lets the attributes change the copy, so other
// layers that use the same instrument are unaffected.
Layer ReadLayer(const StepRun& run, pugi::xml_node element, const Recipe& recipe) {
  const auto known = std::ranges::find(Instruments(), std::string_view(element.name()), &Instrument::name);
  if (known == Instruments().end()) run.Fail(fmt::format("<{}> is not an instrument", element.name()), element);

  Layer layer{.instrument = *known, .step = recipe.music ? 0.5f : 0.1f};
  Instrument& instrument = layer.instrument;
  Attributes attributes(run, element);
  try {
    // Without notes the layer is a single hit at the instrument's own pitch.
    layer.pattern = ParsePattern(attributes.Text("notes", "x"));
  } catch (const std::invalid_argument& error) {
    run.Fail(error.what(), element);
  }
  attributes.Read("at", layer.at, 0, 256);
  attributes.Read("step", layer.step, 0.005f, 64);
  attributes.Read("length", layer.length, 0.001f, 64);
  // Zero is not accepted here, because in PlayLayer it means that a music layer goes on until the
  // loop ends.
  attributes.Read("repeat", layer.repeat, 1, 1000);
  attributes.Read("transpose", layer.transpose, -48, 48);
  attributes.Read("climb", layer.climb, -12, 12);
  attributes.Read("fade", layer.fade, 0, 20);
  attributes.Read("scatter", layer.scatter, 0, 1);
  attributes.Read("octave", instrument.octave, 0, 8);
  attributes.Read("attack", instrument.attack, 0.0005f, 20);
  attributes.Read("decay", instrument.decay, 0, 20);
  attributes.Read("release", instrument.release, 0.001f, 20);
  attributes.Read("slide", instrument.slide, -72, 72);
  attributes.Read("snap", instrument.snap, -36, 36);
  attributes.Read("vibrato", instrument.vibrato, 0, 12);
  attributes.Read("tremolo", instrument.tremolo, 0, 200);
  attributes.Read("lowpass", instrument.lowpass);
  attributes.Read("highpass", instrument.highpass);
  attributes.Read("bandpass", instrument.bandpass);
  float gain = 1;
  attributes.Read("gain", gain, 0, 20);
  // Multiplied, unlike the other fields, so that 1 keeps the instrument's own balance.
  instrument.gain *= gain;
  attributes.RejectUnread();
  return layer;
}

// Reads the recipe's own attributes before its layers, since ReadLayer needs to know whether this
// is music.
Recipe ReadRecipe(const StepRun& run) {
  const pugi::xml_node element = run.Element();
  const bool music = std::string_view(element.name()) == "music";
  Recipe recipe{.music = music, .reverb = music ? 0.35f : 0.12f};
  Attributes attributes(run, element);
  // The result is dropped; the call only marks the attribute as known to RejectUnread.
  attributes.Text("name");
  attributes.Read("reverb", recipe.reverb, 0, 1);
  attributes.Read("volume", recipe.volume, 0, 2);
  attributes.Read("loop", recipe.loop, 0.02f, 256);
  attributes.Read("bar", recipe.beatsPerBar, 0.05f, 16);
  attributes.Read("swing", recipe.swing, 0, 0.5f);
  // At 60 a beat is one second, so times in an effect read as seconds, and its default step of 0.1
  // is a tenth of a second.
  float tempo = music ? 100 : 60;
  attributes.Read("tempo", tempo, 30, 300);
  recipe.beatSeconds = 60 / tempo;
  // Without chords the list stays empty, which PlayingSeconds rejects if a pattern asks for a
  // chord tone.
  recipe.chords = ParseChords(attributes.Text("chords"));
  attributes.RejectUnread();
  for (const pugi::xml_node layer : element.children()) recipe.layers.push_back(ReadLayer(run, layer, recipe));
  return recipe;
}

void PackSound(StepRun& run) {
  try {
    const Recipe recipe = ReadRecipe(run);
    // Working out the length first also checks the recipe, so a bad one fails before any sound is
    // rendered. Synthesise uses the same function, so the length recorded here matches the sound
    // to within rounding.
    const auto milliseconds = static_cast<int>(PlayingSeconds(recipe) * 1000);
    // The rendering is handed over as a function with its own copy of the recipe, so it does not
    // depend on the local one.
    run.AddCached(
        "sound", run.Name(), run.Text(), [recipe] { return EncodeOgg(Synthesise(recipe)); },
        std::to_string(milliseconds));
  } catch (const std::invalid_argument& error) {
    // Errors in chords and length arrive here; those in a pattern are caught in ReadLayer, where
    // the layer's element can be named.
    run.Fail(error.what());
  }
}

// Registration happens during static initialisation, as the value of this constant is worked out.
// The second call runs only if the first returns true.
const bool kRegistered = RegisterElementStep("sound", PackSound) && RegisterElementStep("music", PackSound);

}  // namespace
}  // namespace ZUVI::tools
