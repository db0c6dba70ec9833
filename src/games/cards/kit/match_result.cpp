/*
 * Turns a result's joined text into player entries and fills the popup's rows from them. Each text
 * piece pairs by index with a row of user id and coins, and only entries that pass the checks
 * reach the popup. An entry's number is its place or its turn from the end, and that number picks
 * the row node.
 */
#include "games/cards/kit/match_result.h"

#include <algorithm>
#include <charconv>

#include "base/log.h"
#include "base/text.h"
#include "engine/ui/ui.h"
#include "framework/widgets/scroll_text_view.h"
#include "games/common/money_text.h"

namespace ZUVI::CARDS {

// The whole field must be a number: "12" gives 12, while "12a", an empty or missing field and an
// overflow give 0, which is no valid place.
int PlayerResult::Number(std::size_t index) const {
  const std::string text = Field(index);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Empty pieces count too: "a|b|" gives 3, though it holds two players.
int CountEntries(std::string_view rmi) { return rmi.empty() ? 0 : static_cast<int>(Split(rmi, '|').size()); }

std::vector<PlayerResult> ReadResults(const XARN::XarnMathResultInfoContent& content, const ResultLayout& layout) {
  const auto rows = content.rdData();
  std::vector<PlayerResult> results;
  if (content.rmi.empty()) return results;
  const auto entries = Split(content.rmi, '|');
  // An empty piece is no player: some servers end the text with a "|". The rows still count every piece.
  const int players =
      layout.places > 0
          ? layout.places
          : static_cast<int>(std::ranges::count_if(entries, [](const auto& entry) { return !entry.empty(); }));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].empty()) continue;
    PlayerResult result;
    for (const auto& field : Split(entries[i], ',')) result.fields.emplace_back(field);
    const int place = result.Number(layout.place);
    // The row check also guards the `rows[i]` reads below. An unreadable place arrives as 0 and
    // fails `place < 1`.
    if (i >= rows.size() || result.fields.size() < layout.minFields || place < 1 || place > players) {
      Log::Warn("Skipped the result entry \"{}\": it has no row, too few fields or no place", entries[i]);
      continue;
    }
    result.userId = rows[i].USER_ID;
    result.coins = rows[i].WIN_COIN;
    results.push_back(std::move(result));
  }
  return results;
}

void ShowLastResult(GAMES::GamePopupLayer& popups, std::string_view popup, const ResultLayout& layout,
                    const std::optional<XARN::XarnMathResultInfoContent>& result,
                    const std::function<void(Node& row, const PlayerResult& entry)>& fill) {
  Node& shown = *popups.Show(popup);
  Node& rows = shown.At("_box/_rows");
  // Hidden before the early return, so rows of an earlier result don't linger; only those with an
  // entry come back.
  for (const Ref<Node>& row : rows.ChildList()) row->SetActive(false);
  SetVisible(shown, "_box/_empty", !result);
  if (!result) return;
  std::vector<PlayerResult> entries = ReadResults(*result, layout);
  if (layout.rowPerEntryFromLast) std::ranges::reverse(entries);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const PlayerResult& entry = entries[i];
    // With three entries taken from the last, the third fills Row1 and the first Row3; otherwise
    // an entry of place 2 fills Row2.
    const int number = layout.rowPerEntryFromLast ? static_cast<int>(i) + 1 : entry.Number(layout.place);
    const Ref<Node> row = rows.Find("Row" + std::to_string(number));
    if (!row) continue;
    row->SetActive(true);
    SetScrollingText(*row, "_mask/_txtName", EscapeTags(entry.Field(layout.name)), false);
    SetText(*row, "_txtCoin", GAMES::FormatMoney(entry.coins, layout.coinSign));
    if (fill) fill(*row, entry);
  }
}

}  // namespace ZUVI::CARDS
