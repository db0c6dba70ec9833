// Sparks, bubbles and showers of coins, in the world or in a canvas: the `<particles>` element.
#pragma once

#include <cstdint>
#include <vector>

#include "base/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/sorted_visual.h"

namespace ZUVI {

/// Lengths are in the node's units. A `Range` gives each particle a value of its own.
struct ParticleSettings {
  struct Range {
    float low = 0;
    float high = 0;
  };
  enum class Then { Stay, Hide, Destroy };

  /// Each particle takes one of them, or goes through them all when `fps` is above 0.
  std::vector<Picture> pictures;
  float fps = 0;
  Blend blend = Blend::Normal;

  /// Particles a second.
  float rate = 0;
  /// Particles at once when it starts, and again every `interval` if that is above 0.
  int burst = 0;
  float interval = 0;
  float delay = 0;
  /// Seconds of emission; 0 for no end.
  float duration = 0;
  /// Starts as if it had been running for a lifetime.
  bool prewarm = false;
  bool playOnEnable = true;
  /// What becomes of the node after the last particle.
  Then then = Then::Stay;

  /// They are born within this box, plus this circle.
  Vec3 area{0};
  Range radius;
  /// They stay where they were born when the node moves on.
  bool trail = false;

  Range life{1, 1};
  Range speed;
  /// Their direction in the node's x-y plane, the width of the fan around it, and the width of the fan along z.
  float angle = 90;
  float spread = 360;
  float depth = 0;
  /// Along the world's axes.
  Vec3 gravity{0};
  float drag = 0;
  /// How far they weave from side to side.
  float wobble = 0;

  /// Their width.
  Range size{32, 32};
  Range rotation;
  Range spin;
  /// Degrees a second about their upright axis, as a tossed coin turns.
  Range flip;
  /// Above 0, their +x points the way they fly and is this many times as long.
  float stretch = 0;

  /// Evenly over a particle's life.
  std::vector<float> grow{1};
  std::vector<float> fade{1, 1, 1, 0};
  std::vector<Color> colors{kWhite};
  /// Each particle takes one of them.
  std::vector<Color> tints{kWhite};
};

/// While one lives, the emitters made take the seeds that the next ones made after it will take again: for a copy of
/// an effect made only to read what it draws, which never plays, so that the effects played after it look as they
/// would have without it.
class EmitterSeedsKept {
 public:
  EmitterSeedsKept();
  ~EmitterSeedsKept();
  EmitterSeedsKept(const EmitterSeedsKept&) = delete;
  EmitterSeedsKept& operator=(const EmitterSeedsKept&) = delete;

 private:
  Random saved_;
};

/// A particle is only a birth time and a seed; its flight is worked out when it is drawn.
class ParticleEmitter : public SortedVisual {
 public:
  explicit ParticleEmitter(ParticleSettings settings);

  /// Changes reach the particles that are already flying too.
  ParticleSettings& settings() { return settings_; }

  /// Starts emitting, or starts again.
  void Play();
  /// Stops emitting; what is flying flies on.
  void Stop() { emitting_ = false; }
  /// Takes away what is flying.
  void Clear() { particles_.clear(); }
  void Emit(int count);

  /// Emitting, or with particles left.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  int Count() const { return static_cast<int>(particles_.size()); }

  void Draw(DrawList& list, const Mat4& world, float opacity) override;
  /// With nothing flying it draws nothing; what flies moves with the time.
  bool AddDrawnState(FrameHash& print) const override;

 private:
  struct Particle {
    double born;
    float life;
    std::uint32_t seed;
    /// The node's world position at the time.
    Vec3 origin;
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void OnUpdate() override;

  void EmitDue();
  void Add(double born, const Vec3& origin);

  ParticleSettings settings_;
  std::vector<Particle> particles_;
  /// Apart from the world's, so that decoration does not change how a game plays.
  Random random_;
  double time_ = 0;
  double ends_ = 0;
  double next_single_ = 0;
  double next_burst_ = 0;
  bool emitting_ = false;
  bool awaiting_end_ = false;
};

}  // namespace ZUVI
