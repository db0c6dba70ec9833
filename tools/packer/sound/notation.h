// The notation of sound recipes: notes, chords and patterns. Bad notation throws std::invalid_argument.
#pragma once

#include <string_view>
#include <vector>

namespace ZUVI::tools {

/// Semitones above C, root first.
using Chord = std::vector<int>;

/// What a pattern asks for at one step: a named note, a tone of the current chord, or the instrument's own pitch.
struct Tone {
  enum class Kind { Fixed, ChordTone, WholeChord, Hit };
  Kind kind = Kind::Hit;
  float hertz = 0;  ///< of Fixed
  int degree = 0;   ///< of ChordTone: 1 is the root
  float gain = 1;
};

struct Strike {
  int step = 0;
  int steps = 1;  ///< how long it is held
  std::vector<Tone> tones;
};

struct Pattern {
  std::vector<Strike> strikes;
  int steps = 0;
};

/// "C4 - E4+G4 . | 1 2 * x": `-` holds, `.` rests, `|` is for the eye.
Pattern ParsePattern(std::string_view text);

/// "Am F C G7".
std::vector<Chord> ParseChords(std::string_view text);

/// The pitch of the chord's `degree`th tone, going on into the octaves above `octave`.
float ChordToneHertz(const Chord& chord, int degree, int octave);

}  // namespace ZUVI::tools
