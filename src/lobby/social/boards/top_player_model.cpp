/*
 * Splits one answer into two forms: a flat map of the leading places over the boards for the
 * strip, and full lists by board type for the popup. The two getters also record the popup's
 * choice and return nothing when it is repeated, so calling them changes state.
 */
#include "lobby/social/boards/top_player_model.h"

#include "base/digest.h"
#include "net/web/web_call.h"

namespace ZUVI {

void TopPlayerModel::ConvertData(std::string_view text) {
  mapData.clear();
  if (text.empty()) return;
  const auto document = json::ParseValue(text);
  if (!document || !document->is_object()) return;
  JSONWrapper wrapper;
  std::vector<JsonEventBoxTopPage> boards;
  const json::Value* data = json::Find(*document, "Data");
  // The strip's map is already empty by now, but the boards of the last good answer stay until
  // this check passes.
  if (!json::ReadInto(*document, wrapper) || wrapper.Result != 1 || !data || !json::ReadInto(*data, boards)) return;
  listTopType.clear();
  listTopActiveAndNo.clear();
  int key = 0;
  for (const JsonEventBoxTopPage& board : boards) {
    if (!board.Data) continue;
    listTopType[board.Type] = *board.Data;
    listTopActiveAndNo.push_back({.type = board.Type, .title = board.Title, .isActive = board.IsActive});
    for (const JsonEventBoxTopDetail& entry : *board.Data) {
      // Stops at the first place beyond 3, so the entries must come ordered by Index. Keys run on
      // across boards: after a first board with three places, the second starts at key 3.
      if (entry.Index > 3) break;
      mapData[key++] = {.Image = entry.EmotionPath,
                        .Checksum = MD5String(entry.EmotionPath),
                        .UserID = entry.UserId,
                        .NameUser = entry.DisplayName,
                        .NameEvent = board.Title,
                        .Rank = entry.Index,
                        .Type = board.Type};
    }
  }
}

std::optional<std::vector<JsonEventBoxTopDetail>> TopPlayerModel::GetDataType(const std::string& type) {
  if (currentType == type) return std::nullopt;
  // Recorded before the lookups, so a type without data also counts as chosen when it is asked for
  // again.
  currentType = type;
  if (mapData.empty()) return std::nullopt;
  const auto found = listTopType.find(type);
  if (found == listTopType.end()) return std::nullopt;
  return found->second;
}

std::optional<std::vector<DataTopTypeActive>> TopPlayerModel::getListTypeActive(bool active) {
  if (active == isActive) return std::nullopt;
  isActive = active;
  std::vector<DataTopTypeActive> boards;
  for (const DataTopTypeActive& board : listTopActiveAndNo)
    if (board.isActive == active) boards.push_back(board);
  return boards;
}

}  // namespace ZUVI
