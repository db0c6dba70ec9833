// XiTo itself, on the card room: the deal of two cards and the three that follow, a round of betting after each, the
// own card turned down that the player may look at, the chips that go to the bet marks and the pot, the show-down with
// its marked hands, the buy-in of table money, the last hand's history, a hand joined under way and a resumed one.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "games/cards/betting/action_badges.h"
#include "games/cards/betting/bet_marks.h"
#include "games/cards/betting/buy_in.h"
#include "games/cards/betting/five_place_desk.h"
#include "games/cards/kit/card_game.h"
#include "games/cards/kit/card_room.h"
#include "games/cards/xito/protocol/xito_records.h"
#include "games/cards/xito/xito_rules.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::XiTo {

class XiToRoomManager : public Component, public CARDS::CardGame {
 public:
  const CARDS::CardRoomProfile& Profile() const override;
  void RegisterCommands(CARDS::CardRoom& room) override;
  void Subscribe(CARDS::CardRoom& room) override;
  void OnTableEntered() override;
  void OnTableLeft() override;
  void OnSeatsPlaced() override;
  void OnOwnSeatedByRoom() override;
  void OnOwnSeatTaken() override;
  bool InMatch() const override { return !room_->endGame() && OwnPn() > 0; }
  void OnResult(const XarnMathResultInfoContent& result) override;
  void OnReconnectData(const std::string& body) override;
  void OnConnectionLost() override;
  void OnPlayerGone(std::int64_t uid) override;
  void OnPlayerStoodUp(std::int64_t uid) override;
  void OnTurnTimeUp(int pn) override;
  void OnTurnWarning(int pn) override;
  bool MaySitDown() const override { return room_->endGame() || !CardsComing(); }

 private:
  void OnCreated() override;
  void BindControls();
  /// A player left the table (`leaving`) or stood up to watch.
  void Gone(std::int64_t uid, bool leaving);
  void Sound(std::string_view name) const;
  /// `action` after `seconds`, unless a new hand, the table's end or a resume comes first.
  void Later(float seconds, std::function<void()> action);

  // Players and places
  int OwnPn() const;
  /// Where the player with this number sits now; -1 for none.
  int PlaceOf(int pn) const;
  CARDS::CardSeat* SeatOfPn(int pn) const;
  void SetTableMoney(std::int64_t uid, std::int64_t coins);
  /// The players of a deal, by number from 1, folded ones skipped: the numbers that its lists walk.
  std::vector<int> PlayersStillIn() const;
  /// A hand laid out again (a resume, a hand joined under way) names the players still in: every other number is out
  /// of it, and the next cards skip it.
  void OutUnless(const std::set<int>& named);

  // The server's answers (xito_room_manager.cpp)
  void OnCardList(const Response::CardListContent& deal);
  void OnNextCard(const Response::NextCardContent& next);
  void OnRaise(const Response::ActionContent& raise);
  void OnCall(const Response::CallContent& call);
  void OnCheck(const Response::ActionContent& check);
  void OnFold(const Response::ActionContent& fold);
  void OnOutGame(const Response::OutGameContent& out);
  void OnDonTay(const Response::DonTayContent& topUp);
  void OnMidGame(const XarnXiToMidGameDataContent& data);
  /// Whether an action record is the last one taken, told again; a new one becomes the last.
  bool ToldAgain(int cmd, int pn, std::int64_t coins, int np, std::int64_t follow, int mode);
  /// A bet of `coins` by `pn`: his round's total, his table money, the pot's total, and the chip that flies.
  void Bet(int pn, std::int64_t coins);
  void ShowBadge(const CARDS::CardSeat& seat, std::string_view key, int action);
  /// The turn goes to `np`, who must put in `follow` to follow, with the action mode `mode`.
  void HandTurn(int np, std::int64_t follow, int mode);
  void StartCountDown(int pn);
  /// Knocks while the seat of `pn` counts its turn's last seconds.
  Task Knock(int pn);
  void ResetMatch();

  // The cards (xito_cards.cpp)
  Task FirstDeal();
  /// Deals the next cards told, one record after another, in the order they came.
  Task NextDeals();
  /// A deal runs, or cards told are still to be dealt.
  bool CardsComing() const { return dealing_ || !nextDeals_.empty(); }
  /// Every card of the players where their seats are now.
  void LayAll(bool fly);
  void ShowPeek(bool shown);
  void Peek();
  void TurnOwnCard();
  void MarkHand(int pn, CardType type);

  // The betting panel (xito_betting_panel.cpp)
  void PrepareRaise(std::int64_t follow, int mode);
  void ShowPanel();
  void HidePanel();
  /// The raise's amount panel out or back; `slide` moves it back as it came, else it goes at once.
  void ShowAmount(bool out, bool slide = false);
  void OnSlider(double value);
  void SendRaise();
  void SendFold();
  void SendCheck();
  void SendFollow();
  /// The own table money, the hand's bet and the last hand's win, beside the own seat.
  void ShowWallet();

  // The buy-in (xito_betting_panel.cpp)
  void OfferBuyIn(float after);
  /// The buy-in again, `after` seconds from now, for a seated player with less than the bet at the table: after a
  /// hand, and after a resume, whatever became of the one offered before.
  void OfferBuyInIfShort(float after);
  /// Seated by the room's variables or a resume while no hand runs: the buy-in follows, once.
  void OfferBuyInAfterSeated();
  void ShowBuyIn();
  void UpdateBuyIn();
  void AcceptBuyIn();

  // The result (xito_result.cpp)
  void ShowResultEntry(const ResultEntry& entry);
  /// `undecided`: no coin moved, so the best hand shown is named the winner here.
  Task FinishResult(std::vector<ResultEntry> entries, bool undecided);
  void ShowBestHands(const std::vector<ResultEntry>& entries);
  void FillHistory();
  void ShowHistory();

  CARDS::CardRoom* room_ = nullptr;
  Ref<CARDS::BETTING::FivePlaceDesk> desk_;
  Ref<CARDS::BETTING::BetMarks> bets_;
  Ref<CARDS::BETTING::ActionBadges> badges_;
  int epoch_ = 0;

  // The hand
  /// Each player's cards by number, in slot order: the card turned down first (the back for the others').
  std::map<int, std::vector<int>> cards_;
  /// What each player put in during the betting round, by number.
  std::map<int, std::int64_t> roundBets_;
  /// The table money by user, as last told.
  std::map<std::int64_t, std::int64_t> tableMoney_;
  std::set<int> folded_;
  std::int64_t totalBet_ = 0;
  std::int64_t ownTotalBet_ = 0;
  std::int64_t ownWin_ = 0;
  int ownDown_ = -1;
  bool ownFaceUp_ = false;
  bool flipping_ = false;
  /// Cards are being dealt, or moved to seats that turned.
  bool dealing_ = false;
  /// The third card came: the betting and the countdowns of the hand have begun.
  bool firstBet_ = false;
  int cardsEach_ = 2;
  /// One card to each player still in: the player's number and the slot his card goes to.
  using NextDeal = std::vector<std::pair<int, int>>;
  /// The next cards told and not yet dealt, oldest first: a record may come while the one before is being dealt.
  std::deque<NextDeal> nextDeals_;
  /// The cards of the last next-card record: the same cards told again are the deal already made.
  std::vector<int> lastNextCards_;
  /// The last action told (its command, actor, coins, next player, his follow and mode): a copy of it is not taken.
  std::optional<std::array<std::int64_t, 6>> lastAction_;
  int turnPn_ = 0;

  // The panel
  RaiseOffer offer_{};
  bool panelShown_ = false;
  bool amountOut_ = false;
  /// Where the amount panel stands once out.
  Vec3 amountAt_{};
  std::int64_t raise_ = 0;

  // The buy-in and the result
  CARDS::BETTING::BuyIn buyIn_{};
  bool buyInOffered_ = false;
  std::optional<XarnMathResultInfoContent> lastResult_;
  std::vector<ResultEntry> lastEntries_;
};

}  // namespace ZUVI::XARN::XiTo
