/*
 * Reads recipe text by cutting it into words at blanks and bars, then parsing each word on its
 * own. Note names become semitones above C, and one conversion turns semitones and an octave into
 * hertz. A named note gets its pitch while parsing, but a chord tone keeps only its degree until
 * ChordToneHertz is given a chord and an octave. A word that fits no form throws with the word
 * quoted.
 */
#include "tools/packer/sound/notation.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

namespace ZUVI::tools {
namespace {

// The words are views into `text`, which must outlive them. Runs of separators give no empty
// words. At the last word `to` is npos: substr stops at the end of the text, and the next search
// returns npos, which ends the loop.
std::vector<std::string_view> Words(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> words;
  for (auto from = text.find_first_not_of(separators); from != text.npos;) {
    const auto to = text.find_first_of(separators, from);
    words.push_back(text.substr(from, to - from));
    from = text.find_first_not_of(separators, to);
  }
  return words;
}

constexpr std::string_view kBetweenSteps = " \t\r\n|";

// The number must fill the whole text, so "4x", "+4" and an empty text give nothing.
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// Takes a leading "C", "F#" or "Bb" off `text`, and gives its semitones above C.
std::optional<int> TakeNoteName(std::string_view& text) {
  // A letter's place in the string is its semitone: C is 0, E is 4, A is 9. "Bb" gives 11 - 1 =
  // 10, and "Cb" gives -1, which Hertz takes in its stride.
  constexpr std::string_view kSemitones = "C_D_EF_G_A_B";
  if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
  const auto natural = static_cast<int>(kSemitones.find(text[0]));
  const int accidental = text.substr(1).starts_with('#') ? 1 : text.substr(1).starts_with('b') ? -1 : 0;
  text.remove_prefix(accidental == 0 ? 1 : 2);
  return natural + accidental;
}

// Equal temperament around A in octave 4: semitone 9 there gives an exponent of 0 and so 440
// hertz.
float Hertz(int semitones, int octave) {
  return 440 * std::exp2(static_cast<float>(semitones - 9 + 12 * (octave - 4)) / 12);
}

Tone ParseTone(const std::string_view word) {
  if (word == "*") return {.kind = Tone::Kind::WholeChord};
  if (word == "x") return {};
  if (word == "o") return {.gain = 0.45f};
  // An empty optional compares less than any number, so a word that is no number falls through to
  // the next form.
  if (const auto degree = WholeNumber(word); degree >= 1 && degree <= 9) {
    return {.kind = Tone::Kind::ChordTone, .degree = *degree};
  }
  if (word.ends_with("hz")) {
    if (const auto hertz = WholeNumber(word.substr(0, word.size() - 2)); hertz > 0) {
      return {.kind = Tone::Kind::Fixed, .hertz = static_cast<float>(*hertz)};
    }
  }
  std::string_view rest = word;
  const auto semitones = TakeNoteName(rest);
  const auto octave = WholeNumber(rest);
  if (!semitones || !octave || *octave < 0 || *octave > 8) {
    throw std::invalid_argument(fmt::format("'{}' is not a note", word));
  }
  return {.kind = Tone::Kind::Fixed, .hertz = Hertz(*semitones, *octave)};
}

}  // namespace

Pattern ParsePattern(std::string_view text) {
  Pattern pattern;
  bool sounding = false;
  for (const std::string_view word : Words(text, kBetweenSteps)) {
    if (word == ".") {
      sounding = false;
    } else if (word == "-") {
      // A hold after a rest, or before the first note, only takes up time. "C4 - . -" gives one
      // strike of 2 steps in a pattern of 4.
      if (sounding) ++pattern.strikes.back().steps;
    } else {
      Strike& strike = pattern.strikes.emplace_back();
      strike.step = pattern.steps;
      for (const std::string_view tone : Words(word, "+")) strike.tones.push_back(ParseTone(tone));
      sounding = true;
    }
    ++pattern.steps;
  }
  if (pattern.strikes.empty()) throw std::invalid_argument("the pattern has no notes");
  return pattern;
}

std::vector<Chord> ParseChords(std::string_view text) {
  static const std::map<std::string_view, Chord> kQualities = {
      {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}}, {"m6", {0, 3, 7, 9}}, {"sus2", {0, 2, 7}},
      {"sus4", {0, 5, 7}},     {"dim", {0, 3, 6}},  {"aug", {0, 4, 8}},   {"5", {0, 7}},
  };
  std::vector<Chord> chords;
  for (const std::string_view word : Words(text, kBetweenSteps)) {
    std::string_view rest = word;
    // What follows the root names the quality: "Am7" splits into 9 and "m7", and its tones come
    // out as -3, 0, 4 and 7.
    const auto root = TakeNoteName(rest);
    const auto quality = kQualities.find(rest);
    if (!root || quality == kQualities.end()) throw std::invalid_argument(fmt::format("'{}' is not a chord", word));
    // Roots above G drop an octave, so that a progression stays in one register.
    for (int& tone : chords.emplace_back(quality->second)) tone += *root > 7 ? *root - 12 : *root;
  }
  return chords;
}

// Degrees count from 1 and the chord must not be empty. Degree 4 of a triad has index 3, which
// wraps to the root one octave up.
float ChordToneHertz(const Chord& chord, int degree, int octave) {
  const auto index = static_cast<std::size_t>(degree - 1);
  return Hertz(chord[index % chord.size()], octave + static_cast<int>(index / chord.size()));
}

}  // namespace ZUVI::tools
