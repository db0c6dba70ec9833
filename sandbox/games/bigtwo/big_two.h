// BigTwo on the sandbox's Xarn server: its lasting tables, and the deals made to order.
#pragma once

#include "sandbox/games/shedding/shedding_game.h"

namespace ZUVI::sandbox::bigtwo {

class BigTwo : public shedding::SheddingGame {
 public:
  explicit BigTwo(Sandbox& sandbox);

 private:
  std::unique_ptr<XarnRoom> MakeRoom(const RoomSetup& setup) override;
};

}  // namespace ZUVI::sandbox::bigtwo
