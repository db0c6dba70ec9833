// A coin label that counts to each new amount: <text script="TextGold"/>.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace ZUVI {

class TextGold : public Component {
 public:
  /// Counts there in 30 frames, pulsing; zero shows at once.
  void SetCoin(std::int64_t coin);
  std::int64_t Coin() const { return target_; }

 private:
  void OnUpdate() override;
  void Show();
  void Trigger(const char* name);

  std::int64_t from_ = 0;
  std::int64_t shown_ = 0;
  std::int64_t target_ = 0;
  int frames_ = 0;
};

}  // namespace ZUVI
