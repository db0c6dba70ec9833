// Turns a recipe, layers of instruments that play patterns, into a sound effect or a loop of music.
#pragma once

#include <vector>

#include "tools/packer/sound/instruments.h"
#include "tools/packer/sound/notation.h"

namespace ZUVI::tools {

/// One instrument and what it plays. Times are in beats; an effect's beat is a second.
struct Layer {
  Instrument instrument;
  Pattern pattern;
  float at = 0;
  float step = 0.1f;
  float length = 0;     ///< of a held note; 0 for as long as the pattern holds it
  int repeat = 0;       ///< 0 plays an effect's pattern once, and music's for the whole loop
  float transpose = 0;  ///< semitones
  float climb = 0;      ///< semitones more at every repeat
  float fade = 1;       ///< the level that the layer has reached by its end
  float scatter = 0;    ///< 0 to 1: how unevenly the notes fall, in time, pitch and level
};

struct Recipe {
  bool music = false;
  std::vector<Layer> layers;
  std::vector<Chord> chords;  ///< one a bar, repeating
  float beatSeconds = 1;
  float beatsPerBar = 4;
  float swing = 0;  ///< the part of a step by which every second step is late
  float loop = 0;   ///< beats after which it starts again; 0 for a one-shot, or for music as long as its patterns
  float reverb = 0;
  float volume = 1;
};

/// How long the result lasts. Throws std::invalid_argument, as `Synthesise` does, when the recipe cannot be played.
float PlayingSeconds(const Recipe& recipe);

Samples Synthesise(const Recipe& recipe);

}  // namespace ZUVI::tools
