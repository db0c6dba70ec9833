// The one clock. It moves only when a frame begins, so a test can play minutes in milliseconds.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace ZUVI {

class Clock {
 public:
  using WallTime = std::chrono::sys_time<std::chrono::milliseconds>;

  static constexpr float kFixedStep = 0.02f;
  static constexpr float kMaxTimeScale = 20;
  /// After a longer stall the game goes on from where it was; real time and wall time count all of it.
  static constexpr double kMaxFrameSeconds = 1.0 / 3;

  std::int64_t frame() const { return frame_; }
  /// Seconds since the start, following the time scale.
  double game_time() const { return game_time_; }
  /// Seconds since the start, pauses included.
  double real_time() const { return real_time_; }
  /// The date and time, in UTC.
  WallTime wall_time() const {
    return wall_start_ + std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(real_time_));
  }
  /// This frame's game seconds; inside a fixed step, the step.
  float delta() const { return in_fixed_step_ ? kFixedStep : delta_; }
  /// This frame's seconds, whatever the time scale.
  float real_delta() const { return real_delta_; }
  float time_scale() const { return time_scale_; }

  void SetTimeScale(float scale) { time_scale_ = std::clamp(scale, 0.0f, kMaxTimeScale); }
  void SetWallTime(WallTime now) { wall_start_ += now - wall_time(); }
  /// Time in which no frame runs, as in the background.
  void Skip(double seconds) { real_time_ += seconds; }

  void BeginFrame(double seconds) {
    const double played = std::min(seconds, kMaxFrameSeconds);
    ++frame_;
    real_time_ += seconds;
    game_time_ += played * time_scale_;
    real_delta_ = static_cast<float>(played);
    delta_ = static_cast<float>(played * time_scale_);
  }

  /// True while game time is a whole step ahead of the fixed steps taken.
  bool NextFixedStep() {
    in_fixed_step_ = (fixed_steps_ + 1) * double{kFixedStep} <= game_time_;
    fixed_steps_ += in_fixed_step_;
    return in_fixed_step_;
  }

 private:
  std::int64_t frame_ = 0;
  std::int64_t fixed_steps_ = 0;
  double game_time_ = 0;
  double real_time_ = 0;
  WallTime wall_start_;
  float delta_ = 0;
  float real_delta_ = 0;
  float time_scale_ = 1;
  bool in_fixed_step_ = false;
};

}  // namespace ZUVI
