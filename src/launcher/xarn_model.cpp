/*
 * Builds the lobby's game list from the start-up configuration and answers lookups on it by id.
 * Init goes over the slot list and then the card list twice: first for web and help links, then
 * for the games that are supported, opened and have their content. The lookups read the two stores
 * that Init fills, so they find nothing before it has run. A launch is passed on to
 * XarnAppManager, and the tracking names come from a fixed table that needs no Init.
 */
#include "launcher/xarn_model.h"

#include <algorithm>
#include <map>

#include "base/text.h"
#include "boot/get_config_model.h"
#include "engine/scene/world.h"
#include "framework/duv_ez.h"
#include "launcher/xarn_app_manager.h"

namespace ZUVI {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id) {
  return std::ranges::find(list, id) != list.end();
}
bool Contains(const std::vector<int>& list, int id) { return std::ranges::find(list, id) != list.end(); }

struct TrackingNames {
  const char* play;
  const char* download;
};

// Built on the first call and shared from then on, so an iterator from one call may be compared
// with the end() of another, as the two Key functions do.
const std::map<int, TrackingNames>& Tracking() {
  static const std::map<int, TrackingNames> names{
      {402, {"QELO_PLAY_BAR", "QELO_DOWNLOAD_BAR"}},
      {406, {"QELO_PLAY_GONG", "QELO_DOWNLOAD_GONG"}},
      {408, {"QELO_PLAY_LUCKY", "QELO_DOWNLOAD_LUCKY"}},
      {410, {"QELO_PLAY_GOLDEN_FANG", "QELO_DOWNLOAD_GOLDEN_FANG"}},
      {411, {"QELO_PLAY_THREE_KINGDOOMS", "QELO_DOWNLOAD_THREE_KINGDOOMS"}},
      {416, {"QELO_PLAY_GOLDEN_DRAGON", "QELO_DOWNLOAD_GOLDEN_DRAGON"}},
      {419, {"QELO_PLAY_INDIAN", "QELO_DOWNLOAD_INDIAN"}},
      {420, {"QELO_PLAY_SUMURAI", "QELO_DOWNLOAD_SUMURAI"}},
      {422, {"QELO_PLAY_SUPPER_FORTUNES", "QELO_DOWNLOAD_SUPPER_FORTUNES"}},
  };
  return names;
}

}  // namespace

const std::vector<std::string> XarnModel::listSupport{"-1",  "402", "406", "407", "408", "410", "411",
                                                      "416", "417", "419", "420", "421", "422", "423",
                                                      "424", "209", "48",  "430", "431"};
const std::vector<std::string> XarnModel::listCardSupport{"409", "200", "34", "425", "201", "40",
                                                          "41",  "42",  "48", "209", "430", "431"};

XarnModel& XarnModel::Instance() { return Service<XarnModel>(); }

void XarnModel::Init() {
  const GetConfigModel& config = GetConfigModel::Instance();
  // Only the game list starts over; the web links stay, and the first link stored for an id is the
  // one that is kept.
  map_.clear();
  const auto links = [&](const JSONAllSlotInfo& list, bool cards) {
    for (const JSONAllSlotInfoDetail& entry : list.Data) {
      // Ids come as text. An entry whose id is no number is passed over here and in the second
      // pass.
      const auto id = ParseNumber<int>(entry.GameId);
      if (!id) continue;
      const bool known = std::ranges::any_of(mapOpenWeb_, [&](const auto& web) { return web.ID == entry.GameId; });
      if (!entry.LinkOpenWeb.empty() && !known) mapOpenWeb_.push_back({entry.GameId, entry.LinkOpenWeb, cards});
      // Stored for each entry with a numeric id, even one that has no web link or that this build
      // does not run.
      DuvEz::Instance().SetData(DuvEz::HelpLinkKey(static_cast<XarnGameType>(*id)), entry.UrlIns);
    }
  };
  // Slots go before cards in both passes, and that order decides which list an id found in both
  // belongs to.
  links(config.dataJSONAllSlotInfo, false);
  links(config.dataJSONAllCardInfo, true);

  const XarnGameOpenByVersion& open = config.dataJsonConfigIgnoreSlot;
  // 48, 209, 430 and 431 run from either list, and show in the list that the portal puts them in.
  const auto games = [&](const JSONAllSlotInfo& list, const std::vector<std::string>& supported, bool cards) {
    for (const JSONAllSlotInfoDetail& entry : list.Data) {
      const auto id = ParseNumber<int>(entry.GameId);
      if (!id || !Contains(supported, entry.GameId)) continue;
      const auto& bundles = config.dataJsonResourcesXarnGame.Data;
      // A game that the list of bundles leaves out came with the client; one listed without a link cannot be had.
      const auto bundle = std::ranges::find(bundles, entry.GameId, &JSONMiniGameResources::gameId);
      if (bundle != bundles.end() && bundle->link.empty()) continue;
      // One of the three configuration lists is enough to make a game available: an id found only
      // in `New` is both new and available, while one in none of them is dropped below.
      XarnModelGame game{
          .data = {entry.TitleGame, entry.GameId, entry.GameId, cards},
          .isNewGame = Contains(open.New, *id),
          .isCleanGame = Contains(open.IgnoreExtCheck, *id),
          .isSupportGame = Contains(listSupport, entry.GameId) || Contains(listCardSupport, entry.GameId),
          .isAvailable = Contains(open.IgnoreExtCheck, *id) || Contains(open.Normal, *id) || Contains(open.New, *id)};
      // The first entry of an id wins. If 48 stands in both lists, the slot pass adds it with
      // `cards` false and the card pass leaves it alone.
      const bool known = std::ranges::any_of(map_, [&](const auto& kept) { return kept.data.ID == entry.GameId; });
      if (game.isAvailable && !known) map_.push_back(std::move(game));
    }
  };
  games(config.dataJSONAllSlotInfo, listSupport, false);
  games(config.dataJSONAllCardInfo, listCardSupport, true);
}

// The games that run in the client come first, then web slots, then web card games. An id that is
// both runnable and a web page is listed once, at its place among the runnable games.
std::vector<std::string> XarnModel::GetListShowGame() const {
  std::vector<std::string> ids;
  for (const XarnModelGame& game : map_) ids.push_back(game.data.ID);
  for (const std::string& id : AllSlotOpenWeb()) {
    if (!Contains(ids, id)) ids.push_back(id);
  }
  for (const std::string& id : AllCardOpenWeb()) {
    if (!Contains(ids, id)) ids.push_back(id);
  }
  return ids;
}

// Hands out a copy, so the result stays valid when a later Init adds entries to the vector.
std::optional<DataGameOpenLinkWeb> XarnModel::GetOneDataOpenLinkWeb(const std::string& id) const {
  const auto found = std::ranges::find(mapOpenWeb_, id, &DataGameOpenLinkWeb::ID);
  return found == mapOpenWeb_.end() ? std::nullopt : std::optional(*found);
}

// Knows only the games that Init kept; an id that opens solely as a web page gives nullopt here.
std::optional<DataOneGameXarn> XarnModel::GetDataOneGame(const std::string& id) const {
  const auto found = std::ranges::find_if(map_, [&](const XarnModelGame& game) { return game.data.ID == id; });
  return found == map_.end() ? std::nullopt : std::optional(found->data);
}

std::vector<std::string> XarnModel::OpenWeb(bool cards) const {
  std::vector<std::string> ids;
  for (const DataGameOpenLinkWeb& web : mapOpenWeb_) {
    if (web.isCardGame == cards) ids.push_back(web.ID);
  }
  return ids;
}

void XarnModel::PlayXarnGame(int gameId) { XarnAppManager::Instance().PlayXarnGame(static_cast<XarnGameType>(gameId)); }

// Text that is no number takes the same way out as an id without an entry: "402" gives
// QELO_PLAY_BAR, while "407" and "abc" give an empty string, which the launcher takes as nothing
// to log.
std::string Key::GetKeyTrackingPlay(const std::string& gameID) {
  const auto id = ParseNumber<int>(gameID);
  const auto found = id ? Tracking().find(*id) : Tracking().end();
  return found == Tracking().end() ? std::string() : found->second.play;
}

std::string Key::GetKeyTrackingDownload(const std::string& gameID) {
  const auto id = ParseNumber<int>(gameID);
  const auto found = id ? Tracking().find(*id) : Tracking().end();
  return found == Tracking().end() ? std::string() : found->second.download;
}

}  // namespace ZUVI
