// The end of a Poker hand, pot by pot: the winners' hole cards turned up, the pots' total on the ribbon, a notice for
// each win with its hand and the cards that won it, twenty coins flying from the pot to each winner and his table money
// growing by it, the own best cards marked, the history of the last fifty wins, and the buy-in for a player left with
// less than the bet.
#include <algorithm>

#include "base/log.h"

#include "engine/render/text_block.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/widgets/scroll_text_view.h"
#include "games/cards/poker/poker_room_manager.h"
#include "games/common/money_text.h"
#include "games/table/kit/chip_pool.h"

namespace ZUVI::XARN::Poker {
namespace {

constexpr float kPoll = 0.5f;
constexpr float kAfterTurnUp = 2.0f;
constexpr float kBuyInAfterResult = 7.0f;
/// Twenty coins leave the pot 0.05 s apart, the last 0.95 s after the first, and each flies 0.5 s at an even speed,
/// so they land as they left.
constexpr int kFlyingCoins = 20;
constexpr float kCoinStagger = 0.05f;
constexpr float kCoinSeconds = 0.5f;
constexpr std::size_t kHistoryWins = 50;
constexpr int kWinnerNotices = 4;

bool IsCard(int card) { return card >= 0 && card < 52; }

}  // namespace

void PokerRoomManager::OnPokerResult(const XarnPokerMatchResultInfoContent& result) {
  // One result ends a hand: a copy of it would show and pay its wins again.
  if (resultTaken_) return Log::Info("Dropped a copy of the result of Poker hand {}", result.du);
  resultTaken_ = true;
  room_->SetEndGame(true);
  room_->SetPlaying(false);
  CloseChooser();
  ResetPanel();
  room_->StopAllCountDown();
  StartPotResults(result.rd);
  Stop(kResultTask);
  // The hand is over once every pot's winners are shown: one who chose to leave goes from then.
  Start(
      [](PokerRoomManager* self) -> Task {
        co_await NextFrame();
        while (self->IsRunning(kPotsTask)) co_await NextFrame();
        self->room_->ResultFinished();
      }(this),
      kResultTask);
}

void PokerRoomManager::OnPokerResultDropped() {
  // The hand is over all the same: with nothing of its result to trust, its pots and cards go, nothing is paid on the
  // screen, and the table waits for the next hand, which brings every seat's money again.
  room_->SetEndGame(true);
  room_->SetPlaying(false);
  CloseChooser();
  Stop(kResultTask);
  ResetMatch();
  room_->ResultFinished();
}

void PokerRoomManager::StartPotResults(const std::vector<std::vector<XarnPokerMatchResultData>>& pots) {
  // The hand that the result ends, before the next one's number comes.
  const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(room_->roomId());
  resultMatch_ = room ? room->MatchID() : 0;
  for (const auto& pot : pots) {
    potsToSettle_.emplace_back(pot);
    Start(ShowPotResults(potsToSettle_.size() - 1), kPotsTask);
  }
}

void PokerRoomManager::SettleCutPots() {
  for (std::optional<std::vector<XarnPokerMatchResultData>>& pot : potsToSettle_) {
    if (!pot) continue;
    const std::vector<XarnPokerMatchResultData> rows = *std::exchange(pot, std::nullopt);
    for (const XarnPokerMatchResultData& row : rows) {
      std::optional<Win> win = WinOf(row);
      if (!win) continue;
      RecordWin(row, std::move(*win));
      const CARDS::CardSeat* seat = room_->SeatWithPlayerNo(row.pn);
      SetTableMoney(seat->uid(), tableMoney_[seat->uid()] + row.wcoin);
    }
  }
  ShowWallet();
}

std::optional<PokerRoomManager::Win> PokerRoomManager::WinOf(const XarnPokerMatchResultData& row) const {
  const CARDS::CardSeat* seat = room_->SeatWithPlayerNo(row.pn);
  if (!seat || row.wcoin <= 0) return std::nullopt;
  const XarnUserInfo* user = XarnUserManager::Instance().GetUser(seat->uid());
  // The winning cards, highest first, when the row names both its own and the table's.
  std::vector<int> best;
  if (!row.ustc.empty() && !row.tstc.empty()) {
    best = row.ustc;
    best.insert(best.end(), row.tstc.begin(), row.tstc.end());
    best = HighestFirst(std::move(best));
  }
  return Win{.match = resultMatch_,
             .name = EscapeTags(user ? user->NickName() : ""),
             .coins = row.wcoin,
             .hand = HandKey(row.ty).empty() ? "" : Tr(HandKey(row.ty)),
             .cards = std::move(best)};
}

void PokerRoomManager::RecordWin(const XarnPokerMatchResultData& row, Win win) {
  history_.push_front(std::move(win));
  if (history_.size() > kHistoryWins) history_.pop_back();
  if (row.pn == OwnPn()) ownWin_ = row.wcoin;
}

Task PokerRoomManager::ShowPotResults(std::size_t pot) {
  const std::vector<XarnPokerMatchResultData> rows =
      pot < potsToSettle_.size() && potsToSettle_[pot] ? *potsToSettle_[pot] : std::vector<XarnPokerMatchResultData>{};
  // Cards still being dealt land first, and the table's cards begin to turn; a hand that everyone folded has no table
  // cards to wait for.
  while (dealing_ || boardWaits_) co_await Seconds(kPoll);
  // The hand is over: the cards that made it lie down again, and the winning ones rise below.
  Stop(kMarksTask);
  MarkCards({}, {});
  room_->StopAllCountDown();
  const int own = OwnPn();
  for (const XarnPokerMatchResultData& row : rows) {
    const int place = PlaceOf(row.pn);
    if (place < 0 || row.pn == own || row.lc.size() != 2 || !std::ranges::all_of(row.lc, IsCard)) continue;
    holes_[row.pn] = row.lc;
    desk_->Flip(place, 0, row.lc[0]);
    desk_->Flip(place, 1, row.lc[1]);
  }
  co_await Seconds(kAfterTurnUp);
  Node& table = node().At("Table");
  std::int64_t pots = 0;
  for (const std::int64_t pot : pots_) pots += pot;
  const std::string won = GAMES::FormatMoney(std::max(pots, totalPot_));
  SetVisible(table, "_ribbon", true);
  SetText(table, "_ribbon/_txtCoin", "+" + won);
  // The player who is out of money by the time the ribbon has stood a while is offered the buy-in.
  const XarnRoomInfo* shownRoom = XarnRoomManager::Instance().GetRoom(room_->roomId());
  OfferBuyIn(kBuyInAfterResult, shownRoom ? shownRoom->BetCoin() : 1);
  // From here on the pot's figures are set by this show.
  if (pot < potsToSettle_.size()) potsToSettle_[pot].reset();
  for (const XarnPokerMatchResultData& row : rows) {
    CARDS::CardSeat* seat = room_->SeatWithPlayerNo(row.pn);
    std::optional<Win> win = WinOf(row);
    if (!seat || !win) continue;
    const std::string name = win->name;
    const std::string hand = win->hand;
    const std::vector<int> best = win->cards;
    SetText(table, "_ribbon/_txtHand", hand);
    // Another player's win names him, so that it does not read as the player's own.
    SetText(table, "_ribbon/_txtCoin",
            row.pn == own ? "+" + won : Tr("key_poker_user_win_coin", name, GAMES::FormatMoney(row.wcoin)));
    RecordWin(row, std::move(*win));
    const std::string line =
        best.empty() ? Tr("key_poker_user_win_coin", name, GAMES::FormatMoney(row.wcoin))
                     : Tr("key_poker_user_win_coin_with_card_type", name, GAMES::FormatMoney(row.wcoin), hand);
    ShowWinnerNotice(line, best);
    if (row.pn == own) MarkCards(row.ustc, row.tstc);
    // Twenty coins from the pot to the winner, one after another.
    XARN::TABLE::ChipPool& coins = XARN::TABLE::ChipPool::Of(table.At("Coins"));
    const Vec3 from = table.At("Bets/PotSpot").WorldPosition();
    const Vec3 to = seat->node().WorldPosition();
    for (int i = 0; i < kFlyingCoins; ++i) {
      Node* coin = coins.GetObject();
      if (!coin) break;
      coin->SetWorldPosition(from);
      const Ref<Node> flown = coin;
      MoveTo(*coin, to, kCoinSeconds, Space::World)
          .Delay(i * kCoinStagger)
          .Eased(Ease::Linear)
          .OwnedBy(this)
          .OnComplete([flown, &coins] {
            if (flown) coins.PoolObject(*flown);
          });
    }
    const std::int64_t uid = seat->uid();
    const std::int64_t won = row.wcoin;
    Later(0.5f, [this, uid, won] {
      Sound("poker_win");
      SetTableMoney(uid, tableMoney_[uid] + won);
      if (CARDS::CardSeat* winner = room_->SeatOf(uid)) {
        winner->FloatCoins(won);
        winner->ShowWin(Tr("key_poker_win"));
      }
    });
  }
  // The bets still on their marks go; the pot stays in the middle until the next hand.
  bets_->HideMarks();
  ShowWallet();
}

void PokerRoomManager::ShowWinnerNotice(const std::string& line, const std::vector<int>& cards) {
  // Every pot's winners get a notice of their own, as many as the table has room for.
  if (winnerNotices_ >= kWinnerNotices) return;
  Node& notice = node().At("Table/_winners/Notice" + std::to_string(winnerNotices_++));
  notice.SetActive(true);
  SetText(notice, "_txt", line);
  for (int k = 0; k < 5; ++k) {
    const bool shown = k < static_cast<int>(cards.size()) && IsCard(cards[k]);
    SetVisible(notice, "_cards/C" + std::to_string(k), shown);
    if (shown) SetPicture(notice, "_cards/C" + std::to_string(k), "bet_card_" + std::to_string(cards[k]));
  }
}

void PokerRoomManager::HideWinnerNotices() {
  winnerNotices_ = 0;
  for (int i = 0; i < kWinnerNotices; ++i) SetVisible(node().At("Table/_winners"), "Notice" + std::to_string(i), false);
}

void PokerRoomManager::ShowHistory() {
  Node& popup = *node().At<GAMES::GamePopupLayer>("CardPopups").Show("History");
  SetVisible(popup, "_box/_empty", history_.empty());
  SetVisible(popup, "_box/_title", !history_.empty());
  FillList(popup.At<ScrollView>("_box/_rows").Content(), history_.size(), [&](Node& row, std::size_t i) {
    const Win& win = history_[i];
    const std::string coins = GAMES::FormatMoney(win.coins);
    SetText(row, "_txtContent",
            win.cards.empty() ? Tr("key_poker_history_item_content", win.match, win.name, coins)
                              : Tr("key_poker_history_content_with_card_type", win.match, win.name, coins, win.hand));
    for (int k = 0; k < 5; ++k) {
      const bool shown = k < static_cast<int>(win.cards.size()) && IsCard(win.cards[k]);
      SetVisible(row, "_cards/C" + std::to_string(k), shown);
      if (shown) SetPicture(row, "_cards/C" + std::to_string(k), "bet_card_" + std::to_string(win.cards[k]));
    }
  });
}

}  // namespace ZUVI::XARN::Poker
