// A shedding game on the sandbox's Xarn server: four lasting tables with bots, reached through the game's lobby, and
// the control commands of the card tables and of the shedding ones, named after the game: "tienlen refuse-next ...".
#pragma once

#include <string>

#include "sandbox/games/cards/card_table.h"
#include "sandbox/games/shedding/shedding_table.h"

namespace ZUVI::sandbox::shedding {

class SheddingGame : public CardTableGame {
 public:
  /// The commands take the title in lower case as their first word.
  SheddingGame(Sandbox& sandbox, int id, const std::string& title);

 protected:
  SheddingTable& Table() const { return CurrentRoom<SheddingTable>(); }
  /// "tienlen deal KIND" and the like.
  std::string Usage(std::string_view rest) const { return prefix_ + " " + std::string(rest); }

 private:
  std::string prefix_;
};

}  // namespace ZUVI::sandbox::shedding
