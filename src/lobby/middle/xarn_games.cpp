/*
 * Answers the lobby's questions about games from the two lists in GetConfigModel. LinkOpenWeb
 * decides a game's kind: when filled, the game is found by GetOneDataOpenLinkWeb, when empty, by
 * GetDataOneGame. Nothing is cached here, so each call reads the lists as they stand at that
 * moment.
 */
#include "lobby/middle/xarn_games.h"

#include <algorithm>

#include "boot/get_config_model.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

/// Reads the start-up's slot and card lists: a game that names an article opens that web page, every other one is
/// a content bundle named by its id. The launch is handed on as an action, which the adapter serves.
class StartUpXarnGames : public IXarnGames {
 public:
  std::vector<std::string> GetListShowGame() const override {
    std::vector<std::string> ids;
    const auto add = [&](const std::string& id) {
      // Empty ids and repeats are dropped and the first place wins: slots A and W (a web game)
      // with cards B and A give A, B, W.
      if (!id.empty() && std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
    };
    for (const auto* list : Lists()) {
      for (const JSONAllSlotInfoDetail& game : list->Data) {
        if (game.LinkOpenWeb.empty()) add(game.GameId);
      }
    }
    for (const std::string& id : AllSlotOpenWeb()) add(id);
    for (const std::string& id : AllCardOpenWeb()) add(id);
    return ids;
  }

  std::optional<DataGameOpenLinkWeb> GetOneDataOpenLinkWeb(const std::string& id) const override {
    for (const auto* list : Lists()) {
      for (const JSONAllSlotInfoDetail& game : list->Data) {
        if (game.GameId == id && !game.LinkOpenWeb.empty()) {
          // Lists() points at the same config members on each call, so comparing pointers tells
          // whether the match came from the card list.
          return DataGameOpenLinkWeb{id, game.LinkOpenWeb, list == Lists()[1]};
        }
      }
    }
    return std::nullopt;
  }

  std::optional<DataOneGameXarn> GetDataOneGame(const std::string& id) const override {
    for (const auto* list : Lists()) {
      for (const JSONAllSlotInfoDetail& game : list->Data) {
        if (game.GameId == id && game.LinkOpenWeb.empty()) {
          // The id serves as the bundle's name too.
          return DataOneGameXarn{game.FullName, id, id, list == Lists()[1]};
        }
      }
    }
    return std::nullopt;
  }

  std::vector<std::string> AllSlotOpenWeb() const override { return WebLinks(*Lists()[0]); }
  std::vector<std::string> AllCardOpenWeb() const override { return WebLinks(*Lists()[1]); }

  void PlayXarnGame(int gameId) override { Notify(KeyAction::Xarn_PlayGame, gameId); }

 private:
  // Slots come first and cards second; the indexes 0 and 1 used above depend on this order.
  static std::array<const JSONAllSlotInfo*, 2> Lists() {
    const GetConfigModel& config = GetConfigModel::Instance();
    return {&config.dataJSONAllSlotInfo, &config.dataJSONAllCardInfo};
  }

  static std::vector<std::string> WebLinks(const JSONAllSlotInfo& list) {
    std::vector<std::string> ids;
    for (const JSONAllSlotInfoDetail& game : list.Data) {
      if (!game.LinkOpenWeb.empty()) ids.push_back(game.GameId);
    }
    return ids;
  }
};

}  // namespace

IXarnGames& XarnGames() {
  // The module is looked up on each call, so an adapter bound later takes over; a reference kept
  // by a caller would miss that change.
  if (IXarnGames* bound = GetModule<IXarnGames>()) return *bound;
  return Service<StartUpXarnGames>();
}

}  // namespace ZUVI
