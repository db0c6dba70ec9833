// A coin label that rolls from the amount it shows to a new one: twenty steps a second, ending exactly on the target.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace ZUVI {
class Text;
}

namespace ZUVI::XARN::TABLE {

class RollingNumber : public Component {
 public:
  static constexpr double kStep = 0.05;

  /// Rolls the text on `label`'s node to `finalScore` over `duration`, after `initialDelay`, starting from what it
  /// shows now. A new roll replaces a running one.
  static void Scroll(Text& label, std::int64_t finalScore, double duration = 1, double initialDelay = 0);

  std::int64_t shown() const { return shown_; }

 private:
  void Begin(std::int64_t from, std::int64_t to, double duration, double delay);
  void Show(std::int64_t amount);

  std::int64_t start_ = 0;
  std::int64_t target_ = 0;
  std::int64_t shown_ = 0;
  int steps_ = 0;
  int step_ = 0;
};

}  // namespace ZUVI::XARN::TABLE
