// The result popup: a row for each player of the last match, in the order of their ranks, with the coins won or lost
// and the notes of what happened to him.
#include <algorithm>
#include <tuple>

#include "base/text.h"
#include "engine/scene/visual.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/widgets/scroll_text_view.h"
#include "games/cards/phom/phom_result.h"
#include "games/cards/phom/phom_room_manager.h"
#include "games/common/money_text.h"

namespace ZUVI::XARN::Phom {

namespace {

constexpr Color kWinColor{1.0f, 0.85f, 0.35f, 1};
constexpr Color kLoseColor{1.0f, 0.45f, 0.45f, 1};

}  // namespace

void PhomRoomManager::ShowResultPopup() {
  Node& popup = *node().At<GAMES::GamePopupLayer>("CardPopups").Show("Result");
  Node& rows = popup.At("_box/_rows");
  std::vector<PhomResultEntry> entries =
      lastResult_ ? ReadPhomResult(lastResult_->rmi) : std::vector<PhomResultEntry>{};
  // The rows go by rank, as the seats name the places, and each is numbered with its rank.
  std::ranges::sort(entries, [](const PhomResultEntry& a, const PhomResultEntry& b) {
    return std::tie(a.rank, a.number) < std::tie(b.rank, b.number);
  });
  SetVisible(popup, "_box/_empty", entries.empty());
  for (int i = 0; i < rows.ChildCount(); ++i) {
    Node& row = rows.Child(i);
    const bool shown = i < static_cast<int>(entries.size());
    row.SetActive(shown);
    if (!shown) continue;
    const PhomResultEntry& entry = entries[i];
    SetText(row, "_txtStt", std::to_string(entry.rank) + ".");
    SetScrollingText(row, "_mask/_txtName", EscapeTags(entry.name), false);
    SetText(row, "_txtCoin", GAMES::FormatMoney(entry.coins));
    if (Visual* coins = row.At("_txtCoin").Peek<Visual>()) coins->SetColor(entry.coins < 1 ? kLoseColor : kWinColor);
    SetText(row, "_txtNotes", EscapeTags(ResultNotes(entry, [](std::string_view key) { return Tr(key); })));
  }
}

}  // namespace ZUVI::XARN::Phom
