/*
 * Emits particles on a schedule and works out their look afresh at each draw. A stored particle is
 * a birth time, a life, a seed and an origin. OnUpdate advances the clock, drops the dead and adds
 * those due; Draw replays the random numbers of the seed to get place, picture, colour and size
 * for the current age. The order of random draws in Fly and Draw is therefore part of the look:
 * one added in between changes all that follow. Play sets the schedule that EmitDue works through.
 */
#include "engine/particles/particle_emitter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/damage.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

constexpr int kMostParticles = 1000;
// Infinity compares later than any clock time, so a schedule that is off needs no flag of its own.
constexpr double kNever = std::numeric_limits<double>::infinity();

/// A service, which gives each emitter a seed of its own.
struct EmitterSeeds : Random {};

float Within(Random& random, ParticleSettings::Range range) { return random.Real(range.low, range.high); }

// Blends between evenly spaced values, of which there must be at least one. With three values, a
// fraction of 0.75 gives place 1.5, halfway between the second and the third; a fraction of 1
// gives the last.
template <class Value>
Value OverLife(const std::vector<Value>& values, float fraction) {
  const float place = fraction * static_cast<float>(values.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  return index + 1 < values.size() ? Lerp(values[index], values[index + 1], glm::fract(place)) : values.back();
}

struct Flight {
  Vec3 position;
  Vec3 velocity;
};

/// Where a particle is in the world, and how it moves, `age` seconds after its birth.
Flight Fly(const ParticleSettings& settings, Random& random, const Mat4& world, float age) {
  const Vec2 heading = DirectionOf(settings.angle + settings.spread * random.Real(-0.5f, 0.5f));
  const Vec2 tilt = DirectionOf(settings.depth * random.Real(-0.5f, 0.5f));
  const Vec3 direction(heading * tilt.x, tilt.y);
  Vec3 start = direction * Within(random, settings.radius);
  for (int axis = 0; axis < 3; ++axis) start[axis] += settings.area[axis] * random.Real(-0.5f, 0.5f);
  const float weavePhase = random.Real(0, 7);
  start.x += settings.wobble * std::sin(weavePhase + age * random.Real(2, 4));

  // The exact solution for a steady pull against a drag that grows with speed.
  const float drag = settings.drag;
  // `kept` is the share of launch speed left, `coasted` its integral over the age and `fallen` the
  // integral of that. Without drag they become 1, age and age²/2, chosen separately to avoid
  // dividing by zero: at age 2, `coasted` and `fallen` are both 2.
  const float kept = std::exp(-drag * age);
  const float coasted = drag > 0 ? (1 - kept) / drag : age;
  const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
  // The zero leaves out the node's translation, as this is a velocity. Gravity takes only the
  // node's scale, so turning the node does not turn the pull.
  const Vec3 launch(world * Vec4(direction * Within(random, settings.speed), 0));
  const Vec3 gravity = settings.gravity * glm::length(Vec3(world[1]));
  return {Vec3(world * Vec4(start, 1)) + launch * coasted + gravity * fallen, launch * kept + gravity * coasted};
}

}  // namespace

// Saves the state of the shared seeds and restores it on destruction, so emitters made in between
// do not alter the seeds that later ones get.
EmitterSeedsKept::EmitterSeedsKept() : saved_(Service<EmitterSeeds>()) {}

EmitterSeedsKept::~EmitterSeedsKept() { static_cast<Random&>(Service<EmitterSeeds>()) = saved_; }

ParticleEmitter::ParticleEmitter(ParticleSettings settings)
    : settings_(std::move(settings)), random_(Service<EmitterSeeds>().Next()) {}

void ParticleEmitter::Play() {
  // Prewarming starts the schedule one longest life in the past. At time 0 without delay and with
  // lives up to 2 s, births begin at -2, and the first update fills in those still alive.
  const double start = time_ + settings_.delay - (settings_.prewarm ? settings_.life.high : 0);
  next_single_ = settings_.rate > 0 ? start : kNever;
  next_burst_ = settings_.burst > 0 ? start : kNever;
  ends_ = settings_.duration > 0 ? start + settings_.duration : kNever;
  emitting_ = awaiting_end_ = true;
  // Room for as many as can fly at once, so that filling up allocates only on the first play.
  const float life = settings_.life.high;
  // At rate 20 and a life of 1.5 s this is 31. Bursts of 10 every 0.5 s add 10 * (3 + 1) = 40, so
  // room is made for 71.
  float most = settings_.rate * life + 1;
  if (settings_.burst > 0)
    most += static_cast<float>(settings_.burst) * (settings_.interval > 0 ? life / settings_.interval + 1 : 1);
  particles_.reserve(static_cast<std::size_t>(std::clamp(most, 0.0f, float{kMostParticles})));
}

void ParticleEmitter::Emit(int count) {
  // Lets OnUpdate run even if Play was never called, so that these particles age and `then` is
  // carried out after them.
  awaiting_end_ = true;
  for (int i = 0; i < count; ++i) Add(time_, node().WorldPosition());
}

void ParticleEmitter::OnEnabled() {
  if (settings_.playOnEnable) Play();
}

void ParticleEmitter::OnDisabled() {
  Stop();
  Clear();
  // An effect cut short by disabling does not carry out `then`.
  awaiting_end_ = false;
}

void ParticleEmitter::OnUpdate() {
  if (!awaiting_end_) return;
  time_ += DeltaTime();
  // Before EmitDue, so that the dead make room under the limit for new particles.
  std::erase_if(particles_, [this](const Particle& particle) { return particle.born + particle.life <= time_; });
  if (emitting_) EmitDue();
  if (IsPlaying()) return;

  // Cleared before the node is hidden or destroyed, so that `then` happens once for each play.
  awaiting_end_ = false;
  if (settings_.then == ParticleSettings::Then::Hide) node().SetActive(false);
  if (settings_.then == ParticleSettings::Then::Destroy) node().Destroy();
}

// Births carry the time at which they were due, not that of the frame, so a slow frame does not
// bunch them. At rate 10 from time 0, an update at 0.35 adds births at 0, 0.1, 0.2 and 0.3.
void ParticleEmitter::EmitDue() {
  const auto due = [this](double when) { return when <= time_ && when < ends_; };
  const auto following = [](double when, float gap) { return gap > 0 ? when + gap : kNever; };
  const Vec3 origin = settings_.trail ? node().WorldPosition() : Vec3(0);
  for (; due(next_single_); next_single_ = following(next_single_, 1 / settings_.rate)) Add(next_single_, origin);
  for (; due(next_burst_); next_burst_ = following(next_burst_, settings_.interval)) {
    for (int i = 0; i < settings_.burst; ++i) Add(next_burst_, origin);
  }
  // Also ends a single burst: with no interval its next time is kNever, which is not below `ends_`
  // even when that is kNever too.
  emitting_ = std::min(next_single_, next_burst_) < ends_;
}

// Drops a particle over the limit or one whose life is already over, as happens with prewarming or
// a long frame. Its life is drawn from `random_` all the same, its seed only if it is kept.
void ParticleEmitter::Add(double born, const Vec3& origin) {
  const float life = Within(random_, settings_.life);
  if (Count() < kMostParticles && born + life > time_) {
    particles_.push_back({born, life, static_cast<std::uint32_t>(random_.Next()), origin});
  }
}

bool ParticleEmitter::AddDrawnState(FrameHash& print) const {
  if (!particles_.empty()) return false;
  print.Add(particles_.size());
  return true;
}

void ParticleEmitter::Draw(DrawList& list, const Mat4& world, float opacity) {
  if (settings_.pictures.empty()) return;
  const Vec3 viewRight = list.ViewRight();
  const Vec3 viewUp = list.ViewUp();
  const float scale = glm::length(Vec3(world[1]));

  for (const Particle& particle : particles_) {
    Random random(particle.seed);
    const auto age = static_cast<float>(time_ - particle.born);
    const float fraction = Clamp01(age / particle.life);
    Flight flight = Fly(settings_, random, world, age);
    // Swaps the node's present position for the one recorded at birth, so the particle stays
    // behind when the node moves.
    if (settings_.trail) flight.position += particle.origin - Vec3(world[3]);

    const auto frame = static_cast<std::size_t>(settings_.fps > 0 ? age * settings_.fps : 0);
    // Begins at a random picture and steps on with age, wrapping round. With 4 pictures, a start
    // at index 3 and 5 frames passed, (3 + 5) % 4 shows index 0.
    const Picture& picture =
        settings_.pictures[(random.Index(settings_.pictures.size()) + frame) % settings_.pictures.size()];
    Color tint = color() * random.Pick(settings_.tints) * OverLife(settings_.colors, fraction);
    tint.a *= opacity * OverLife(settings_.fade, fraction);

    // Size means width, and height follows the picture's proportions: a 64 by 32 picture at size 2
    // and scale 1 gets half extents of 1 and 0.5.
    Vec2 half = picture.size() / picture.size().x *
                (scale * Within(random, settings_.size) * OverLife(settings_.grow, fraction) / 2);
    half.x *= DirectionOf(Within(random, settings_.flip) * age).x;
    float angle = Within(random, settings_.rotation);
    angle += Within(random, settings_.spin) * age;
    if (settings_.stretch > 0) {
      // Turns the width along the velocity as seen on screen, so that stretching draws a streak in
      // the direction of flight.
      angle += AngleOf({glm::dot(flight.velocity, viewRight), glm::dot(flight.velocity, viewUp)});
      half.x *= settings_.stretch;
    }
    const Vec2 turn = DirectionOf(angle);
    // The view's own axes, turned by the angle, keep the quad facing the viewer however the node
    // is rotated.
    const Vec3 right = (viewRight * turn.x + viewUp * turn.y) * half.x;
    const Vec3 up = (viewUp * turn.x - viewRight * turn.y) * half.y;
    const Vec3& centre = flight.position;
    const std::array<Corner, 4> corners = {{{centre - right - up, {0, 0}, tint},
                                            {centre + right - up, {1, 0}, tint},
                                            {centre + right + up, {1, 1}, tint},
                                            {centre - right + up, {0, 1}, tint}}};
    list.Quads(picture, corners, settings_.blend);
  }
}

}  // namespace ZUVI
