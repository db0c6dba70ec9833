/*
 * Renders a recipe into finished samples. PlayingSeconds checks the recipe and fixes its length,
 * then each layer adds its notes to a shared mix, which gets reverberation, an ending and its
 * level, in that order. Times stay in beats until they are multiplied by beatSeconds. One noise
 * generator with a fixed seed serves the layers in turn, so results repeat, but a change to one
 * layer's strikes also shifts the chance values of the layers after it.
 */
#include "tools/packer/sound/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

namespace ZUVI::tools {
namespace {

/// Root mean square: an effect's over its loudest fifth of a second, music's over the whole loop, which keeps every
/// piece under the effects however sparse or full it is.
constexpr float kEffectLoudness = 0.16f;
constexpr float kMusicLoudness = 0.04f;
constexpr float kLongestSeconds = 120;
/// How long the fullest reverb is let ring after the last note.
constexpr float kEchoSeconds = 1.8f;
/// Keeps a note that falls on a bar line from being rounded into the bar before.
constexpr float kBeatSlack = 1e-3f;

float PatternBeats(const Layer& layer) { return static_cast<float>(layer.pattern.steps) * layer.step; }

// A repeat of 0 counts as one round here, so a layer that fills the loop asks for no more than one
// pattern when the loop's length is worked out.
float LayerEnd(const Layer& layer) {
  return layer.at + PatternBeats(layer) * static_cast<float>(std::max(1, layer.repeat));
}

// A length set on the layer overrides the holds written in its pattern.
float HeldBeats(const Layer& layer, const Strike& strike) {
  return layer.length > 0 ? layer.length : static_cast<float>(strike.steps) * layer.step;
}

/// Music goes round in whole turns of its chords, or in whole bars when it names none.
float LoopBeats(const Recipe& recipe) {
  if (recipe.loop > 0 || !recipe.music) return recipe.loop;
  const float turn = recipe.beatsPerBar * static_cast<float>(std::max<std::size_t>(1, recipe.chords.size()));
  float longest = turn;
  for (const Layer& layer : recipe.layers) longest = std::max(longest, LayerEnd(layer));
  // With 4 beats to a bar and 4 chords a turn is 16 beats, so a layer that ends at beat 20 makes
  // the loop 32. The slack keeps an end a hair past 16 from adding a whole turn.
  return turn * std::ceil(longest / turn - kBeatSlack);
}

std::vector<float> Pitches(const Tone& tone, const Recipe& recipe, const Instrument& instrument, float beat) {
  if (tone.kind == Tone::Kind::Fixed) return {tone.hertz};
  if (tone.kind == Tone::Kind::Hit) return {instrument.pitch};
  // The chord changes with each bar. In bars of 4, a beat of 8 that was rounded to 7.9999 still
  // lands in bar 2.
  const auto bar = static_cast<std::size_t>(beat / recipe.beatsPerBar + kBeatSlack);
  // PlayingSeconds has already refused chord tones without chords, so the divisor is not zero.
  const Chord& chord = recipe.chords[bar % recipe.chords.size()];
  if (tone.kind == Tone::Kind::ChordTone) return {ChordToneHertz(chord, tone.degree, instrument.octave)};
  std::vector<float> pitches;
  for (int degree = 1; std::cmp_less_equal(degree, chord.size()); ++degree) {
    pitches.push_back(ChordToneHertz(chord, degree, instrument.octave));
  }
  return pitches;
}

void PlayLayer(Samples& mix, const Recipe& recipe, const Layer& layer, Noise& chance) {
  const float end = recipe.music && layer.repeat == 0 ? LoopBeats(recipe) : LayerEnd(layer);
  // No player strikes twice alike; music without this sounds like a machine.
  const float unevenness = std::max(recipe.music ? 0.12f : 0, 0.5f * layer.scatter);
  // Notes of equal pitch and length are rendered once; level and start time are applied when
  // mixing. Scatter varies the pitch, so such layers gain little from this.
  std::map<std::pair<float, float>, Samples> rendered;

  // Ends only through the return below. That needs a pattern with at least one strike, which
  // ParsePattern ensures, and strikes in order of time.
  for (int round = 0;; ++round) {
    for (const Strike& strike : layer.pattern.strikes) {
      const int step = round * layer.pattern.steps + strike.step;
      const float beat = layer.at + static_cast<float>(step) * layer.step;
      // The end itself is excluded, with slack for rounding, so a strike on the loop's end does
      // not double the one at its start.
      if (beat > end - kBeatSlack * layer.step) return;

      // Odd steps are counted across rounds, so swing keeps alternating in a pattern of odd
      // length. Three chance values are drawn for every strike, even with no scatter, so changing
      // the scatter leaves the sequence aligned.
      const float late = (step % 2 == 1 ? recipe.swing : 0) + layer.scatter * std::abs(chance.Next());
      const float held = HeldBeats(layer, strike);
      const float semitones =
          layer.transpose + layer.climb * static_cast<float>(round) + 3 * layer.scatter * chance.Next();
      // The level moves in a straight line from 1 at the layer's start to `fade` at its end: with
      // a fade of 0 it is one half midway.
      const float level = std::lerp(1.0f, layer.fade, (beat - layer.at) / (end - layer.at)) *
                          (1 - unevenness * std::abs(chance.Next()));
      for (const Tone& tone : strike.tones) {
        const std::vector<float> pitches = Pitches(tone, recipe, layer.instrument, beat);
        for (const float pitch : pitches) {
          const float hertz = pitch * std::exp2(semitones / 12);
          Samples& note = rendered[{hertz, held}];
          if (note.empty()) note = RenderNote(layer.instrument, hertz, held * recipe.beatSeconds);
          // Dividing by the root of the number of tones keeps a chord about as loud as a single
          // note: each of four tones plays at half level.
          const auto together = static_cast<float>(pitches.size() * strike.tones.size());
          Mix(mix, note, SampleCount((beat + late * layer.step) * recipe.beatSeconds),
              level * tone.gain / std::sqrt(together));
        }
      }
    }
  }
}

}  // namespace

float PlayingSeconds(const Recipe& recipe) {
  if (recipe.layers.empty()) throw std::invalid_argument("it has no layers");
  float seconds = 0;
  for (const Layer& layer : recipe.layers) {
    // Each strike sounds last in the final round, so earlier rounds need no look.
    const float lastRound = LayerEnd(layer) - PatternBeats(layer);
    for (const Strike& strike : layer.pattern.strikes) {
      // Swing and scatter are counted in full, which gives the latest start that PlayLayer could
      // choose.
      const float beat = lastRound + (static_cast<float>(strike.step) + recipe.swing + layer.scatter) * layer.step;
      const float rings = NoteSeconds(layer.instrument, HeldBeats(layer, strike) * recipe.beatSeconds);
      seconds = std::max(seconds, beat * recipe.beatSeconds + rings);
      for (const Tone& tone : strike.tones) {
        if (recipe.chords.empty() && (tone.kind == Tone::Kind::ChordTone || tone.kind == Tone::Kind::WholeChord)) {
          throw std::invalid_argument("chord tones need a 'chords' attribute");
        }
      }
    }
  }
  const float loop = LoopBeats(recipe) * recipe.beatSeconds;
  if (std::max(seconds, loop) > kLongestSeconds) throw std::invalid_argument("it lasts more than two minutes");
  // A loop lasts exactly its beats, as its tail is folded back. Otherwise the echo gets extra
  // time: a reverb of 0.12 adds about 0.22 seconds.
  return loop > 0 ? loop : seconds + kEchoSeconds * recipe.reverb;
}

Samples Synthesise(const Recipe& recipe) {
  // Comes first because it throws on a recipe that PlayLayer could not play.
  const std::size_t length = SampleCount(PlayingSeconds(recipe));
  Samples mix;
  Noise chance(1);
  for (const Layer& layer : recipe.layers) PlayLayer(mix, recipe, layer, chance);
  // Must precede the wrap, so that the echoes also carry over the loop's seam.
  Reverberate(mix, recipe.reverb);
  LoopBeats(recipe) > 0 ? WrapTail(mix, length) : CutTail(mix, length);
  // Measured after the tail is folded or cut, since both change the level.
  recipe.music ? NormaliseWhole(mix, kMusicLoudness) : Normalise(mix, kEffectLoudness);
  // Volume applies on top of the normalised level. At a volume of 2 a peak of 0.85 would reach
  // 1.7, hence the clamp.
  for (float& sample : mix) sample = std::clamp(sample * recipe.volume, -1.0f, 1.0f);
  return mix;
}

}  // namespace ZUVI::tools
