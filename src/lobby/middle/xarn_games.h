// What the lobby needs of the card, table and slot games: which exist, which open a web page instead, and how one is
// launched. The adapter of the Xarn games binds its model as this interface; until it does, the start-up's game
// lists stand in for it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "boot/shown_games.h"

namespace ZUVI {

struct DataOneGameXarn {
  std::string Name{};
  std::string ID{};
  std::string nameAssetBundle{};
  bool isCardGame = false;
};

struct DataGameOpenLinkWeb {
  std::string ID{};
  /// The decimal number of the game's info article.
  std::string linkOpenWeb{};
  bool isCardGame = false;
};

/// `GetListShowGame`: the slot list's games, then the card list's, then the web-link games, each once.
class IXarnGames : public IShownGames {
 public:
  virtual std::optional<DataGameOpenLinkWeb> GetOneDataOpenLinkWeb(const std::string& id) const = 0;
  virtual std::optional<DataOneGameXarn> GetDataOneGame(const std::string& id) const = 0;
  virtual std::vector<std::string> AllSlotOpenWeb() const = 0;
  virtual std::vector<std::string> AllCardOpenWeb() const = 0;
  /// Starts opening the game; the lobby's part of the launch ends here.
  virtual void PlayXarnGame(int gameId) = 0;
};

/// The scene's bound catalogue, or the one made from the start-up's game lists.
IXarnGames& XarnGames();

}  // namespace ZUVI
