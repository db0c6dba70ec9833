// The Xarn games that this build can run and that the start-up configuration opens, with their content bundles, and
// the games that open as web pages instead. The lobby draws its game lists from it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lobby/middle/xarn_games.h"

namespace ZUVI {

struct XarnModelGame {
  DataOneGameXarn data{};
  bool isNewGame = false;
  bool isCleanGame = false;
  bool isSupportGame = false;
  bool isAvailable = false;
};

class XarnModel : public IXarnGames {
 public:
  /// Slot and table games, then card games, that this build runs. 48, 209, 430 and 431 are in both.
  static const std::vector<std::string> listSupport;
  static const std::vector<std::string> listCardSupport;

  static XarnModel& Instance();

  /// Rebuilds the list from the start-up configuration, and stores each game's help link for the games. `Xarn_Init`
  /// calls it, once start-up has fetched the game lists.
  void Init();

  std::vector<std::string> GetListShowGame() const override;
  std::optional<DataGameOpenLinkWeb> GetOneDataOpenLinkWeb(const std::string& id) const override;
  std::optional<DataOneGameXarn> GetDataOneGame(const std::string& id) const override;
  std::vector<std::string> AllSlotOpenWeb() const override { return OpenWeb(false); }
  std::vector<std::string> AllCardOpenWeb() const override { return OpenWeb(true); }
  void PlayXarnGame(int gameId) override;

  const std::vector<XarnModelGame>& map() const { return map_; }

 private:
  std::vector<std::string> OpenWeb(bool cards) const;

  std::vector<XarnModelGame> map_;               ///< In the order found.
  std::vector<DataGameOpenLinkWeb> mapOpenWeb_;  ///< Kept across rebuilds.
};

/// The analytics events of the slot games that have them; empty for every other id, and for text that is no id.
namespace Key {
std::string GetKeyTrackingPlay(const std::string& gameID);
std::string GetKeyTrackingDownload(const std::string& gameID);
}  // namespace Key

}  // namespace ZUVI
