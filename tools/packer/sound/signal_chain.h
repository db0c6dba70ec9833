// The synthesiser's building blocks: buffers, filters, noise, reverb and loudness.
#pragma once

#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace ZUVI::tools {

inline constexpr int kSampleRate = 32000;
inline constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// Mono sound, nominally between -1 and 1.
using Samples = std::vector<float>;

inline std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate + 0.5); }

/// White noise that is the same on every machine, so that packing is repeatable.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u | 1u) {}

  /// Between -1 and 1.
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / (1 << 23) - 1;
  }

 private:
  std::uint32_t state_;
};

enum class Pass { Low, High, Band };

/// A cut-off in hertz that glides from `from` to `to`. Zero means no filter.
struct Sweep {
  float from = 0;
  float to = 0;
};

/// Filters in place; the sweep takes `seconds` and then rests at its end.
void Filter(Samples& samples, Pass pass, Sweep cutOff, float seconds = 1);

/// Adds `from` to `into` at `offset`, growing `into` as needed.
void Mix(Samples& into, const Samples& from, std::size_t offset, float gain);

/// Adds a room's reverberation, and the time it takes to die away. `amount` is between 0 and 1.
void Reverberate(Samples& samples, float amount);

/// Scales so that the loudest stretch has the level `loudness` (root mean square), short of clipping.
void Normalise(Samples& samples, float loudness);
/// The same for the whole sound: music is heard as a bed, and its level is what it holds throughout.
void NormaliseWhole(Samples& samples, float loudness);

/// Ends the sound at `length`, with a fade so that it stops without a click.
void CutTail(Samples& samples, std::size_t length);

/// Folds everything past `length` onto the beginning, so that the sound loops without a seam.
void WrapTail(Samples& samples, std::size_t length);

}  // namespace ZUVI::tools
