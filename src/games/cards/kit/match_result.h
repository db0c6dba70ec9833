// The result of a match as the card servers send it: one text for each player, joined by "|", fields by ",", with
// a parallel list of [user id, coin change] rows.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "games/common/money_text.h"
#include "games/common/popup_layer.h"
#include "xarn/protocol/extension_records.h"

namespace ZUVI::CARDS {

struct PlayerResult {
  std::vector<std::string> fields;
  std::int64_t userId = 0;
  std::int64_t coins = 0;

  std::string Field(std::size_t index) const { return index < fields.size() ? fields[index] : std::string(); }
  int Number(std::size_t index) const;
};

/// Where a game keeps the name and the place in a player's fields.
struct ResultLayout {
  std::size_t name = 1;
  std::size_t place = 11;
  std::size_t minFields = 12;
  /// The highest place an entry may take; 0 for the number of entries. A game whose result may leave out players
  /// who left still places the rest among all the seats.
  int places = 0;
  /// The rows of the result popup: each entry in the next row, from the last entry to the first, so that players
  /// who share a place have a row each; otherwise each entry in the row of its place.
  bool rowPerEntryFromLast = false;
  /// How a row of the result popup writes the coins won or lost.
  GAMES::MoneySign coinSign = GAMES::MoneySign::Shown;
};

/// The entries that have a row and the fields the layout needs, with a place from 1 to the layout's places: a bad
/// entry is skipped and logged, so that it cannot put a row out of range. An empty piece is no player and is passed
/// over quietly; entry i still goes with row i.
std::vector<PlayerResult> ReadResults(const XARN::XarnMathResultInfoContent& content, const ResultLayout& layout = {});
/// What `rmi` holds, good or bad.
int CountEntries(std::string_view rmi);

/// Opens `popup` of the layer with a row for each player of `result`: "Row" and the place (or the row's number, as the
/// layout says) under "_box/_rows", with the
/// name ("_mask/_txtName") and the coin change ("_txtCoin"); `fill` writes the game's own fields. "_box/_empty" shows
/// while there is no result yet.
void ShowLastResult(GAMES::GamePopupLayer& popups, std::string_view popup, const ResultLayout& layout,
                    const std::optional<XARN::XarnMathResultInfoContent>& result,
                    const std::function<void(Node& row, const PlayerResult& entry)>& fill);

}  // namespace ZUVI::CARDS
