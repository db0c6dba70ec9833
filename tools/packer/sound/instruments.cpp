/*
 * Renders notes for a fixed table of instruments by adding sine partials and noise, filtering the
 * sum and shaping its loudness. RenderNote sizes the buffer with NoteSeconds, then passes that one
 * buffer through the steps in turn, the envelope last. An instrument with a `decay` above 0 is
 * struck and rings for a time of its own; the others are held for the time asked and then
 * released. Phases works out the moving pitch once for the whole note, and the partials read it
 * scaled by their own ratios.
 */
#include "tools/packer/sound/instruments.h"

#include <algorithm>
#include <cmath>

namespace ZUVI::tools {
namespace {

constexpr float kSampleSeconds = 1.0f / kSampleRate;
/// E-folds after which a struck note counts as silent.
constexpr float kSilenceFolds = 6;

/// Harmonics 1, 1 + stride, ... up to `last`, each as loud as its number to the power -`rollOff`.
std::vector<Partial> Harmonics(int last, int stride, float rollOff, float detune = 1) {
  // The detune shifts the pitch but not the loudness. Harmonics(9, 2, 2) gives the numbers 1, 3,
  // 5, 7 and 9 with gains 1, 1/9, 1/25, 1/49 and 1/81.
  std::vector<Partial> partials;
  for (int number = 1; number <= last; number += stride) {
    const auto ratio = static_cast<float>(number);
    partials.push_back({ratio * detune, std::pow(ratio, -rollOff)});
  }
  return partials;
}

/// Three slightly detuned players.
std::vector<Partial> Ensemble(int last, float rollOff) {
  // At 440 Hz the fundamentals are 440, about 438.3 and about 442 Hz, which beat slowly against
  // each other.
  std::vector<Partial> partials;
  for (const float detune : {1.0f, 0.9962f, 1.0045f}) {
    std::ranges::copy(Harmonics(last, 1, rollOff, detune), std::back_inserter(partials));
  }
  return partials;
}

/// The note's phase, in turns, at every sample.
std::vector<double> Phases(const Instrument& instrument, float hertz, float seconds, std::size_t count) {
  constexpr float kVibratoHertz = 5.5f;
  constexpr float kSnapFade = 45;
  std::vector<double> phases(count);
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const float time = static_cast<float>(i) * kSampleSeconds;
    // Reaches the full slide at `seconds` and holds it after. A 480 Hz note with a slide of 16
    // ends near 1210 Hz.
    float semitones = instrument.slide * std::min(1.0f, time / seconds);
    // The snap starts in full and dies away: 20 semitones above 55 Hz begins near 175 Hz and is
    // about 2 semitones up after 0.05 s.
    if (instrument.snap != 0) semitones += instrument.snap * std::exp(-kSnapFade * time);
    if (instrument.vibrato != 0) {
      semitones += instrument.vibrato * std::min(1.0f, time * 4) * std::sin(kTurn * kVibratoHertz * time);
    }
    phases[i] = phase;
    // The phase is summed step by step because the pitch moves; multiplying the current pitch by
    // the time would make the wave jump.
    phase += hertz * std::exp2(semitones / 12) * kSampleSeconds;
  }
  return phases;
}

void AddPartials(Samples& samples, const Instrument& instrument, float hertz, const std::vector<double>& phases) {
  const float highest = hertz * std::exp2(std::max({0.0f, instrument.slide, instrument.snap}) / 12);
  float power = 0;
  for (const Partial& partial : instrument.partials) power += partial.gain * partial.gain;
  for (const Partial& partial : instrument.partials) {
    if (highest * partial.ratio > kSampleRate * 0.47f) continue;  // would alias
    const float fade = std::exp(-partial.fade * kSampleSeconds);
    // Dividing by the root of the summed squares keeps the level alike for few or many partials.
    // Those skipped above still count in the sum.
    float gain = partial.gain / std::sqrt(power);
    for (std::size_t i = 0; i < samples.size() && gain > 1e-4f; ++i, gain *= fade) {
      // Only the fraction of a turn is turned into a float, so the sine stays accurate late in a
      // long note.
      const double turns = phases[i] * partial.ratio;
      samples[i] += gain * std::sin(kTurn * static_cast<float>(turns - std::floor(turns)));
    }
  }
}

/// A string plucked near its bridge: the higher a harmonic, the sooner it dies.
std::vector<Partial> PluckedString(float fadePerHarmonic) {
  std::vector<Partial> partials = Harmonics(12, 1, 1.1f);
  for (Partial& partial : partials) {
    // A harmonic is weak where the plucking point, 0.22 along the string, falls near one of its
    // still points: for the ninth, 9 * 0.22 = 1.98 half waves, and the sine is about 0.06.
    partial.gain *= std::abs(std::sin(kTurn / 2 * partial.ratio * 0.22f));
    partial.fade = (partial.ratio - 1) * fadePerHarmonic;
  }
  return partials;
}

void AddNoise(Samples& samples, const Instrument& instrument, float hertz) {
  // The seed comes from the pitch alone, in whole hertz, so notes of equal pitch start from the
  // same seed.
  Noise noise(static_cast<std::uint32_t>(hertz));
  const float fade = std::exp(-instrument.noiseFade * kSampleSeconds);
  float gain = instrument.noise;
  for (std::size_t i = 0; i < samples.size() && gain > 1e-4f; ++i, gain *= fade) samples[i] += gain * noise.Next();
}

void ApplyEnvelope(Samples& samples, const Instrument& instrument, float releaseSeconds) {
  const auto smooth = [](float x) { return x >= 1 ? 1 : x * x * (3 - 2 * x); };
  // `level` falls by six e-folds over `decay` seconds, to about 0.0025 of its start. A held note
  // keeps its level.
  const float fade = instrument.decay > 0 ? std::exp(-kSilenceFolds / instrument.decay * kSampleSeconds) : 1;
  float level = instrument.gain;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float time = static_cast<float>(i) * kSampleSeconds;
    // This is 0 at the last sample, so the note ends in exact silence.
    const float left = static_cast<float>(samples.size() - 1 - i) * kSampleSeconds;
    if (time > instrument.attack) level *= fade;
    samples[i] *= level * smooth(time / instrument.attack) * smooth(left / releaseSeconds);
    if (instrument.tremolo > 0) samples[i] *= 0.6f + 0.4f * std::cos(kTurn * instrument.tremolo * time);
  }
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the span stays valid.
// The named fields must keep the order in which Instrument declares them.
std::span<const Instrument> Instruments() {
  // clang-format off
  static const std::vector<Instrument> kInstruments = {
    // Held.
    {.name = "sine", .partials = {{1, 1}, {2, 0.06f}}, .attack = 0.01f, .gain = 0.6f},
    {.name = "triangle", .partials = Harmonics(9, 2, 2), .attack = 0.01f, .gain = 0.6f},
    {.name = "square", .partials = Harmonics(15, 2, 1.15f), .attack = 0.01f, .lowpass = {2600, 2600}, .gain = 0.4f},
    {.name = "saw", .partials = Harmonics(24, 1, 1), .attack = 0.01f, .lowpass = {2600, 2600}, .gain = 0.4f},
    {.name = "pad", .partials = Ensemble(5, 1.6f), .octave = 3, .attack = 0.35f, .release = 0.7f,
     .lowpass = {1500, 1500}, .gain = 0.3f},
    {.name = "strings", .partials = Ensemble(9, 1.1f), .attack = 0.09f, .release = 0.25f, .vibrato = 0.08f,
     .lowpass = {3000, 3000}, .gain = 0.35f},
    {.name = "brass", .partials = Harmonics(14, 1, 0.9f), .attack = 0.035f, .release = 0.12f, .snap = -0.7f,
     .vibrato = 0.07f, .lowpass = {3400, 1700}, .gain = 0.5f},
    {.name = "flute", .partials = {{1, 1}, {2, 0.25f}, {3, 0.1f}, {4, 0.03f}}, .noise = 0.07f, .noiseFade = 5,
     .octave = 5, .attack = 0.05f, .release = 0.12f, .vibrato = 0.13f, .lowpass = {4500, 4500}, .gain = 0.45f},
    {.name = "bass", .partials = {{1, 1, 1.2f}, {2, 0.55f, 2.5f}, {3, 0.28f, 5}, {4, 0.12f, 9}}, .pitch = 65.41f,
     .octave = 2, .attack = 0.008f, .release = 0.06f, .gain = 0.7f},
    {.name = "noise", .noise = 1, .attack = 0.01f, .lowpass = {7000, 7000}},
    // Struck and plucked.
    {.name = "bell", .partials = {{1, 1}, {2, 0.45f, 1.5f}, {3.01f, 0.22f, 4}, {4.17f, 0.14f, 7}, {5.43f, 0.07f, 12}},
     .octave = 5, .decay = 1.6f, .gain = 0.7f},
    {.name = "chime", .partials = {{1, 1}, {2.76f, 0.22f, 9}, {5.4f, 0.07f, 22}}, .pitch = 1568, .octave = 6,
     .decay = 1, .gain = 0.5f},
    {.name = "marimba", .partials = {{1, 1}, {3.98f, 0.32f, 22}, {9.9f, 0.06f, 70}}, .decay = 0.7f},
    {.name = "keys", .partials = {{1, 1}, {2, 0.38f, 1.5f}, {3, 0.14f, 4}, {4, 0.07f, 6}, {7, 0.05f, 28}},
     .attack = 0.004f, .decay = 2.2f, .gain = 0.65f},
    {.name = "pluck", .partials = PluckedString(3), .noise = 0.08f, .noiseFade = 250, .decay = 1.2f, .gain = 0.85f},
    {.name = "gong", .partials = {{1, 1}, {1.48f, 0.7f, 0.3f}, {2.02f, 0.6f, 0.5f}, {2.56f, 0.5f, 0.8f},
                                  {3.17f, 0.4f, 1}, {4.33f, 0.3f, 1.6f}, {5.91f, 0.2f, 2.4f}, {7.7f, 0.1f, 4}},
     .pitch = 130.8f, .octave = 3, .attack = 0.012f, .decay = 3.5f, .snap = 0.5f},
    {.name = "coin", .partials = {{1, 1}, {1.007f, 0.5f}, {1.73f, 0.5f, 8}, {2.41f, 0.3f, 16}, {3.6f, 0.12f, 30}},
     .noise = 0.2f, .noiseFade = 400, .pitch = 2637, .octave = 7, .attack = 0.001f, .decay = 0.35f, .gain = 0.5f},
    {.name = "bubble", .partials = {{1, 1}}, .pitch = 480, .attack = 0.005f, .decay = 0.14f, .slide = 16},
    // Drums.
    {.name = "kick", .partials = {{1, 1}, {2, 0.2f, 20}}, .pitch = 55, .decay = 0.35f, .snap = 20, .gain = 1.1f},
    {.name = "tom", .partials = {{1, 1}, {1.59f, 0.35f, 14}, {2.14f, 0.2f, 24}}, .noise = 0.25f, .noiseFade = 90,
     .pitch = 130.8f, .octave = 3, .decay = 0.5f, .snap = 6, .lowpass = {3000, 3000}},
    {.name = "snare", .partials = {{1, 1, 22}, {1.7f, 0.5f, 30}}, .noise = 1.1f, .pitch = 190, .decay = 0.22f,
     .snap = 4, .lowpass = {6000, 3500}, .gain = 0.6f},
    {.name = "hat", .noise = 1, .attack = 0.001f, .decay = 0.08f, .highpass = {7000, 7000}, .gain = 0.3f},
    {.name = "shaker", .noise = 1, .attack = 0.018f, .decay = 0.11f, .bandpass = {5500, 5500}, .gain = 0.2f},
    {.name = "cymbal", .noise = 1, .decay = 1.8f, .lowpass = {11000, 6000}, .highpass = {3800, 3800}, .gain = 0.45f},
    {.name = "wood", .partials = {{1, 1}, {2.3f, 0.4f, 50}, {3.9f, 0.15f, 90}}, .noise = 0.3f, .noiseFade = 500,
     .pitch = 880, .octave = 5, .attack = 0.0006f, .decay = 0.08f, .gain = 0.8f},
    {.name = "boom", .partials = {{1, 1}}, .noise = 3.5f, .pitch = 55, .attack = 0.004f, .decay = 1.3f, .slide = -7,
     .snap = 14, .lowpass = {1800, 70}},
  };
  // clang-format on
  return kInstruments;
}

// A struck note ignores `seconds`: `keys` takes 0.004 + 2.2 = 2.204 s however long it is held. A
// `pad` held for 1 s takes 1.7 s with its release.
float NoteSeconds(const Instrument& instrument, float seconds) {
  return instrument.decay > 0 ? instrument.attack + instrument.decay : seconds + instrument.release;
}

Samples RenderNote(const Instrument& instrument, float hertz, float seconds) {
  const bool struck = instrument.decay > 0;
  // A held note's slide is complete when the note is let go, so `body` leaves out the release that
  // the buffer includes.
  const float body = struck ? instrument.attack + instrument.decay : seconds;
  Samples samples(SampleCount(NoteSeconds(instrument, seconds)));
  if (!instrument.partials.empty()) {
    AddPartials(samples, instrument, hertz, Phases(instrument, hertz, body, samples.size()));
  }
  AddNoise(samples, instrument, hertz);
  Filter(samples, Pass::Low, instrument.lowpass, body);
  Filter(samples, Pass::High, instrument.highpass, body);
  Filter(samples, Pass::Band, instrument.bandpass, body);
  // Runs after the filters, so that their output is also brought down to silence. A struck note
  // eases out over a time of one eighth of its decay, at the end of the buffer.
  ApplyEnvelope(samples, instrument, struck ? instrument.decay / 8 : instrument.release);
  return samples;
}

}  // namespace ZUVI::tools
