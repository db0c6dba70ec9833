// The instruments that sound recipes name, and how one of their notes is rendered.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "tools/packer/sound/signal_chain.h"

namespace ZUVI::tools {

/// One sine of a timbre.
struct Partial {
  float ratio = 1;  ///< to the note's pitch
  float gain = 1;
  float fade = 0;  ///< how quickly it dies on top of the envelope, in e-folds a second
};

/// A timbre and its envelope. A recipe's layer starts from one of these and may change any field.
struct Instrument {
  std::string_view name;
  std::vector<Partial> partials{};
  float noise = 0;        ///< level of white noise
  float noiseFade = 0;    ///< as Partial::fade
  float pitch = 523.25f;  ///< hertz of a hit that names no note
  int octave = 4;         ///< where chord tones lie
  float attack = 0.002f;
  float decay = 0;  ///< seconds in which a struck note dies away; 0 for a note that is held
  float release = 0.08f;
  float slide = 0;    ///< semitones that the pitch moves over the note
  float snap = 0;     ///< semitones above its pitch at which the note starts, as a drum skin does
  float vibrato = 0;  ///< semitones
  float tremolo = 0;  ///< hertz
  Sweep lowpass{};
  Sweep highpass{};
  Sweep bandpass{};
  float gain = 1;
};

std::span<const Instrument> Instruments();

/// A held note lasts `seconds` and then its release; a struck one rings for its decay.
float NoteSeconds(const Instrument& instrument, float seconds);
Samples RenderNote(const Instrument& instrument, float hertz, float seconds);

}  // namespace ZUVI::tools
