// What start-up needs of the game catalogue, which the adapter of the card, table and slot games fills above it.
#pragma once

#include <string>
#include <vector>

#include "framework/notify/notify.h"

namespace ZUVI {

class IShownGames : public IModel {
 public:
  /// The games that the lobby shows, in its order, each once.
  virtual std::vector<std::string> GetListShowGame() const = 0;
};

}  // namespace ZUVI
