// How much table money a player brings: a share, from 0 to 1, of the most the table takes, set by a slider and by
// plus and minus in tenths.
#pragma once

#include <cstdint>

namespace ZUVI::CARDS::BETTING {

class BuyIn {
 public:
  BuyIn() = default;
  /// Starts at all of `most`.
  explicit BuyIn(std::int64_t most) : most_(most) {}

  std::int64_t most() const { return most_; }
  double share() const { return share_; }
  /// The coins that the share stands for, to the nearest coin (a half to the even one).
  std::int64_t Amount() const;
  void SetShare(double share);
  /// A tenth up or down from the share rounded to tenths, within 0 and 1.
  void StepUp();
  void StepDown();

 private:
  std::int64_t most_ = 0;
  double share_ = 1;
};

}  // namespace ZUVI::CARDS::BETTING
