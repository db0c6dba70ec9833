// The end of a XiTo hand: the amounts won and lost at the seats, the hidden cards turned up, the hands named and
// marked, the table money after the hand, the buy-in for a player left with less than the bet, and the history of the
// last hand.
#include <array>
#include <string_view>

#include "base/log.h"
#include "base/text.h"
#include "engine/render/text_block.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/widgets/scroll_text_view.h"
#include "games/cards/xito/xito_room_manager.h"
#include "games/common/money_text.h"

namespace ZUVI::XARN::XiTo {
namespace {

constexpr float kDealPoll = 0.5f;
constexpr float kAfterSweep = 0.5f;
constexpr float kBadgesLinger = 1.0f;
constexpr float kBuyInAfterResult = 0.5f;
constexpr float kBeforeNextStart = 1.0f;
constexpr int kHistoryRows = 5;

/// The keys of the hand types the server names, by type: 0 folded, 1 high card up to 9 a straight flush. The types
/// above (no result, left the table) name no hand.
constexpr std::array<std::string_view, 10> kHandKeys{
    "key_xito_card_type_0", "key_xito_card_type_1", "key_xito_card_type_2", "key_xito_card_type_3",
    "key_xito_card_type_4", "key_xito_card_type_5", "key_xito_card_type_6", "key_xito_card_type_7",
    "key_xito_card_type_8", "key_xito_card_type_9",
};

/// The word of a hand type for the history, where a fold is named too, or nothing for a type that names no hand.
std::string HandNote(int type) {
  return type >= 0 && type < static_cast<int>(kHandKeys.size()) ? Tr(kHandKeys[type]) : "";
}

/// The name of a hand shown at a seat: a fold, like a type that names no hand, shows none.
std::string HandName(int type) { return type >= 1 ? HandNote(type) : ""; }

}  // namespace

void XiToRoomManager::OnResult(const XarnMathResultInfoContent& result) {
  if (!result.suc) {
    room_->ShowPopupError(result.mess);
    return;
  }
  lastResult_ = result;
  lastEntries_.clear();
  HidePanel();
  room_->StopAllCountDown();
  room_->SetEndGame(true);
  const std::int64_t me = XarnUserManager::Instance().Me().UserID();
  bool undecided = true;
  for (const XarnMathResultDetail& row : result.rdData()) {
    if (row.WIN_COIN != 0) undecided = false;
    if (row.USER_ID == me) ownWin_ = row.WIN_COIN;
    CARDS::CardSeat* seat = room_->SeatOf(row.USER_ID);
    // A player who put nothing in and won nothing, having folded at once, neither won nor lost.
    if (!seat || seat->playerNo < 1 || row.WIN_COIN == 0) continue;
    seat->FloatCoins(row.WIN_COIN);
    row.WIN_COIN < 0 ? seat->ShowLose(Tr("key_xito_lose")) : seat->ShowWin(Tr("key_xito_win"));
    // Under a top seat the mark stands where the badge does: the hand's end takes the place of the last action.
    badges_->Hide(seat->place);
  }
  ShowWallet();
  std::vector<ResultEntry> entries;
  for (const std::string& piece : Split(result.rmi, '|')) {
    if (piece.empty()) continue;
    if (auto entry = ParseResultEntry(piece)) {
      entries.push_back(std::move(*entry));
    } else {
      Log::Warn("Left out a XiTo result entry that is no player: {}", piece);
    }
  }
  lastEntries_ = entries;
  Stop("result");
  Start(FinishResult(std::move(entries), undecided), "result");
}

Task XiToRoomManager::FinishResult(std::vector<ResultEntry> entries, bool undecided) {
  // Cards still on their way land first; a hand that everyone folded has no more cards to wait for.
  while (CardsComing()) co_await Seconds(kDealPoll);
  bets_->SweepToPot(totalBet_);
  co_await Seconds(kAfterSweep);
  badges_->HideAllAfter(kBadgesLinger);
  for (const ResultEntry& entry : entries) ShowResultEntry(entry);
  if (undecided) ShowBestHands(entries);
  OfferBuyInIfShort(kBuyInAfterResult);
  co_await Seconds(kBeforeNextStart);
  room_->ResultFinished();
}

void XiToRoomManager::ShowResultEntry(const ResultEntry& entry) {
  if (entry.hidden) {
    for (std::size_t i = 0; i < entry.hidden->lpn.size(); ++i) {
      const int pn = entry.hidden->lpn[i];
      const int card = entry.hidden->lc[i];
      const auto row = cards_.find(pn);
      if (row == cards_.end() || row->second.empty() || card < 0 || card >= kBack) continue;
      row->second[0] = card;
      if (pn == OwnPn()) {
        ownDown_ = card;
        ownFaceUp_ = true;
      }
      if (const int place = PlaceOf(pn); place >= 0) desk_->Show(place, 0, card);
    }
  }
  ShowPeek(false);
  CARDS::CardSeat* seat = room_->SeatOf(entry.uid);
  if (!seat) return;
  if (seat->playerNo > 0) {
    if (seat->place >= 0) desk_->ShowHand(seat->place, HandName(entry.type));
    MarkHand(seat->playerNo, static_cast<CardType>(entry.type));
  }
  if (entry.money) SetTableMoney(entry.uid, *entry.money);
}

void XiToRoomManager::ShowBestHands(const std::vector<ResultEntry>& entries) {
  // Everyone checked to the end: the pot is empty and the rows say no one won, yet the best hand did.
  std::vector<ShownHand> hands;
  for (const ResultEntry& entry : entries) {
    const CARDS::CardSeat* seat = room_->SeatOf(entry.uid);
    if (!seat || seat->playerNo < 1 || folded_.contains(seat->playerNo)) continue;
    const auto cards = cards_.find(seat->playerNo);
    hands.push_back({.pn = seat->playerNo,
                     .type = static_cast<CardType>(entry.type),
                     .cards = cards == cards_.end() ? std::vector<int>{} : cards->second});
  }
  if (hands.size() < 2) return;
  for (const int pn : BestHands(hands)) {
    if (CARDS::CardSeat* seat = SeatOfPn(pn)) {
      seat->ShowWin(Tr("key_xito_win"));
      badges_->Hide(seat->place);
    }
  }
}

void XiToRoomManager::FillHistory() {
  Node& box = node().At("CardPopups/History/_box");
  for (int row = 1; row <= kHistoryRows; ++row) SetVisible(box, "_rows/Row" + std::to_string(row), false);
  SetVisible(box, "_empty", !lastResult_);
  SetVisible(box, "_title", static_cast<bool>(lastResult_));
  if (!lastResult_) return;
  const auto details = lastResult_->rdData();
  for (const ResultEntry& entry : lastEntries_) {
    if (entry.row < 1 || entry.row > kHistoryRows) continue;
    for (const XarnMathResultDetail& detail : details) {
      if (detail.USER_ID != entry.uid) continue;
      Node& row = box.At("_rows/Row" + std::to_string(entry.row));
      row.SetActive(true);
      SetScrollingText(row, "_mask/_txtName", EscapeTags(detail.NICK_NAME), false);
      const std::int64_t won = detail.WIN_COIN;
      // The amount has no sign: its colour tells a win from a loss.
      SetText(row, "_txtCoin", GAMES::FormatMoney(won, GAMES::MoneySign::Dropped));
      TextAt(row, "_txtCoin").SetColor(won >= 1 ? Color::Hex(0x8dff7a) : Color::Hex(0xff7a6b));
      SetText(row, "_txtNote", HandNote(entry.type));
    }
  }
}

void XiToRoomManager::ShowHistory() {
  node().At<GAMES::GamePopupLayer>("CardPopups").Show("History");
  FillHistory();
}

}  // namespace ZUVI::XARN::XiTo
