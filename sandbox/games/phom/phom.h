// Phom on the sandbox's Xarn server: its lasting tables, the tables that players may open, and the deals made to
// order.
#pragma once

#include "sandbox/games/cards/card_table.h"

namespace ZUVI::sandbox::phom {

class Phom : public CardTableGame {
 public:
  explicit Phom(Sandbox& sandbox);

  std::optional<std::string> RefuseTable(const RoomSetup& setup) const override;

 private:
  std::unique_ptr<XarnRoom> MakeRoom(const RoomSetup& setup) override;
};

}  // namespace ZUVI::sandbox::phom
