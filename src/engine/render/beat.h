// A value that grows steadily with game time without being updated: the beat of a swim, the scroll of a texture.
#pragma once

namespace ZUVI {

class Beat {
 public:
  explicit Beat(float rate = 0) : rate_(rate) {}

  /// From 0 up to 1.
  float Phase() const;
  void SetPhase(float phase);
  /// Beats a second. Changing it causes no jump, and 0 holds the phase.
  float rate() const { return rate_; }
  void SetRate(float rate);

 private:
  float rate_;
  float phase_ = 0;
  double since_ = 0;
};

}  // namespace ZUVI
