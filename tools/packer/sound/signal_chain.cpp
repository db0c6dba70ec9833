/*
 * Works on whole buffers in place: filtering, mixing, reverberation, level and ending. Reverberate
 * makes its buffer longer, so CutTail or WrapTail must come after it to fix the final length. The
 * level functions share one routine and differ only in the stretch they measure.
 */
#include "tools/packer/sound/signal_chain.h"

#include <algorithm>
#include <cmath>

namespace ZUVI::tools {

void Filter(Samples& samples, Pass pass, Sweep cutOff, float seconds) {
  if (cutOff.from <= 0) return;
  // A state-variable filter with trapezoidal integrators: it stays stable while its cut-off moves.
  constexpr std::size_t kRetuneEvery = 16;
  const float damping = pass == Pass::Band ? 0.5f : std::numbers::sqrt2_v<float>;
  float tuning = 0, bandState = 0, lowState = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (i % kRetuneEvery == 0) {
      const float progress = std::min(1.0f, static_cast<float>(i) / (seconds * kSampleRate));
      // The glide moves by equal ratios: from 200 to 800 hertz it passes 400 halfway. The cap
      // keeps the cut-off below half the sample rate, where the tangent below would run to
      // infinity.
      const float hertz = std::min(cutOff.from * std::pow(cutOff.to / cutOff.from, progress), kSampleRate * 0.45f);
      tuning = std::tan(kTurn / 2 * hertz / kSampleRate);
    }
    const float band = (bandState + tuning * (samples[i] - lowState)) / (1 + tuning * (tuning + damping));
    const float low = lowState + tuning * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    samples[i] = pass == Pass::Low ? low : pass == Pass::Band ? band : samples[i] - damping * band - low;
  }
}

void Mix(Samples& into, const Samples& from, std::size_t offset, float gain) {
  // The larger size wins, so a short sound never cuts off what is already in the mix.
  into.resize(std::max(into.size(), offset + from.size()));
  for (std::size_t i = 0; i < from.size(); ++i) into[offset + i] += from[i] * gain;
}

void Reverberate(Samples& samples, float amount) {
  if (amount <= 0) return;
  const float ringSeconds = 0.6f + 2 * amount;
  samples.resize(samples.size() + SampleCount(ringSeconds));
  Samples wet(samples.size());

  // Damped echoes of mutually prime lengths, then all-pass stages that blur them into a wash.
  for (const std::size_t delay : {809u, 877u, 937u, 1009u, 1087u, 1171u}) {
    // Chosen so that echoes of every length fall to a thousandth after `ringSeconds`: a longer
    // delay goes round fewer times and so loses more each time.
    const float feedback = std::pow(0.001f, static_cast<float>(delay) / (ringSeconds * kSampleRate));
    Samples line(delay);
    float damped = 0;
    for (std::size_t i = 0, at = 0; i < samples.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
      wet[i] += line[at];
      // Smoothing inside the loop makes high tones die sooner than low ones.
      damped += 0.6f * (line[at] - damped);
      line[at] = samples[i] + damped * feedback;
    }
  }
  for (const std::size_t delay : {401u, 317u, 163u}) {
    Samples line(delay);
    for (std::size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
      const float fed = wet[i] + 0.5f * line[at];
      wet[i] = line[at] - 0.5f * fed;
      line[at] = fed;
    }
  }
  // Takes the rumble out of the echoes alone; the dry sound keeps its bass.
  Filter(wet, Pass::High, {180, 180});
  Mix(samples, wet, 0, 0.25f * amount);
}

namespace {

/// Scales to `loudness` over stretches of `window` samples, the loudest of them, short of clipping.
void NormaliseOver(Samples& samples, float loudness, std::size_t window) {
  constexpr float kCeiling = 0.85f;
  window = std::max<std::size_t>(1, window);
  double energy = 0, loudest = 0;
  float peak = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // A running sum: each sample enters once and leaves when the window has passed it.
    energy += samples[i] * samples[i];
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    loudest = std::max(loudest, energy);
    peak = std::max(peak, std::abs(samples[i]));
  }
  // Silence has no level to scale from and would divide by zero.
  if (loudest <= 0) return;
  // A sound shorter than the window is averaged as if silence filled the rest, so a brief click
  // counts as quiet.
  const auto level = static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
  // With a level of 0.08, a target of 0.16 asks for a gain of 2, but a peak of 0.5 allows only
  // 1.7.
  const float gain = std::min(loudness / level, kCeiling / peak);
  for (float& sample : samples) sample *= gain;
}

}  // namespace

void Normalise(Samples& samples, float loudness) { NormaliseOver(samples, loudness, SampleCount(0.2)); }

void NormaliseWhole(Samples& samples, float loudness) { NormaliseOver(samples, loudness, samples.size()); }

void CutTail(Samples& samples, std::size_t length) {
  samples.resize(length);
  // The fade takes an eighth of the sound, at most 0.15 seconds, and brings the very last sample
  // to zero.
  const std::size_t fade = std::min(length / 8, SampleCount(0.15));
  for (std::size_t i = 0; i < fade; ++i) {
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
}

void WrapTail(Samples& samples, std::size_t length) {
  // The remainder lets a tail longer than the loop go round several times. `length` must not be
  // zero when there is a tail.
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

}  // namespace ZUVI::tools
