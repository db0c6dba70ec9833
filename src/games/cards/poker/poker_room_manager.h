// Poker itself, on the card room: two hole cards each and five on the table turned in rounds, the blinds, the turn
// with its time left and the own options after every move, the actions chosen ahead of the own turn, the raise chooser,
// bets and pots, the result pot by pot with the coins that fly to each winner, the own best hand named and marked, the
// buy-in of table money, the history of wins, a resumed hand, and the room's state asked again when the window comes
// back to the front.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "games/cards/betting/action_badges.h"
#include "games/cards/betting/bet_marks.h"
#include "games/cards/betting/five_place_desk.h"
#include "games/cards/kit/card_game.h"
#include "games/cards/kit/card_room.h"
#include "games/cards/poker/poker_rules.h"
#include "games/cards/poker/protocol/poker_records.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::Poker {

class PokerRoomManager : public Component, public CARDS::CardGame {
 public:
  const CARDS::CardRoomProfile& Profile() const override;
  void RegisterCommands(CARDS::CardRoom& room) override;
  void Subscribe(CARDS::CardRoom& room) override;
  void OnTableEntered() override;
  void OnTableLeft() override;
  void OnSeatsPlaced() override;
  void OnOwnSeatTaken() override;
  bool InMatch() const override { return !room_->endGame() && OwnPn() > 0 && !folded_.contains(OwnPn()); }
  void OnReconnectData(const std::string& body) override;
  void OnPlayerGone(std::int64_t uid) override;
  void OnPlayerStoodUp(std::int64_t uid) override;
  void OnTurnWarning(int pn) override;

 private:
  void OnCreated() override;
  void Gone(std::int64_t uid, std::string_view notice);
  void BindControls();
  void Sound(std::string_view name) const;
  void Later(float seconds, std::function<void()> action);

  int OwnPn() const;
  int PlaceOf(int pn) const;
  void SetTableMoney(std::int64_t uid, std::int64_t coins);
  std::int64_t OwnMoney() const;

  // Answers (poker_room_manager.cpp)
  void OnCardList(const Response::CardListContent& deal);
  void OnCardInTable(const Response::CardInTableContent& table);
  void OnBet(const Response::BetContent& bet, bool raise);
  void OnCheck(const Response::PlayerContent& check);
  void OnFold(const Response::PlayerContent& fold);
  void OnChangeTurn(const Response::ChangeTurnContent& turn);
  void OnRoundInfo(const Response::RoundInfoContent& round);
  void OnGroupPot(const Response::GroupPotContent& pots);
  void OnDonTay(const Response::DonTayContent& topUp);
  void ResetMatch();
  /// The buy-in after `after` seconds, when the own table money is below `below` by then.
  void OfferBuyIn(float after, std::int64_t below);
  Task Deal(std::vector<int> places);
  void LayAll();
  void ShowHand(int type, const std::vector<int>& fromHand, const std::vector<int>& fromTable);
  /// The own cards and the table's that make the hand rise, at once, and every other card lies down.
  void MarkCards(const std::vector<int>& fromHand, const std::vector<int>& fromTable);
  /// The word of an action on the seat's plate for a moment; a fold dims the seat's name and money.
  void ShowAction(CARDS::CardSeat& seat, std::string_view key, UserAction action);
  void Dim(CARDS::CardSeat& seat, bool dimmed);
  void OnFocus(bool focused) override;

  // The panel (poker_panel.cpp)
  void EvaluatePanel();
  void ShowPanelLater();
  void ResetPanel();
  void FastActions();
  /// The own turn's buttons; `keepChoice` leaves a choice made ahead that the turn did not allow as it was.
  void ShowButtons(bool keepChoice);
  void Choose(Preselect choice);
  void Send(TurnMove move);
  void OpenChooser();
  void CloseChooser();
  void SetChosen(std::int64_t amount, bool moveSlider);
  void ConfirmRaise();
  Preselect Chosen() const;
  void ClearPreselection();
  void ShowBuyIn();
  void UpdateBuyIn();
  void ShowWallet();

  // The best-hand guide (poker_guide.cpp)
  void BindGuide();
  void ResetGuide();
  void ShowGuide(int type, const std::vector<int>& fromHand, const std::vector<int>& fromTable);

  // The result (poker_result.cpp)
  void OnPokerResult(const XarnPokerMatchResultInfoContent& result);
  void OnPokerResultDropped();
  /// Shows the pot of `potsToSettle_` at `pot`, and settles it.
  Task ShowPotResults(std::size_t pot);
  void StartPotResults(const std::vector<std::vector<XarnPokerMatchResultData>>& pots);
  /// The pots whose figures are still to be set: a new hand that cuts their show short sets them at once.
  void SettleCutPots();
  struct Win;
  /// A winner's line of the history, from a row of the result; nothing for a row that won nothing or has no seat.
  std::optional<Win> WinOf(const XarnPokerMatchResultData& row) const;
  void RecordWin(const XarnPokerMatchResultData& row, Win win);
  void ShowHistory();
  /// A winner's notice: the line that names the win, and the cards that won it.
  void ShowWinnerNotice(const std::string& line, const std::vector<int>& cards);
  void HideWinnerNotices();
  static constexpr char kResultTask[] = "result";
  static constexpr char kPotsTask[] = "pots";
  static constexpr char kMarksTask[] = "marks";

  CARDS::CardRoom* room_ = nullptr;
  Ref<CARDS::BETTING::FivePlaceDesk> desk_;
  Ref<CARDS::BETTING::BetMarks> bets_;
  Ref<CARDS::BETTING::ActionBadges> badges_;
  int epoch_ = 0;

  std::map<std::int64_t, std::int64_t> tableMoney_;
  std::map<int, std::vector<int>> holes_;  ///< By player number; the backs of the others'.
  std::vector<int> board_;
  std::set<int> folded_;
  std::map<int, std::int64_t> roundBets_;
  /// The last bet laid: a copy of it (a resend, a server's retry) is not laid again.
  std::optional<std::tuple<int, std::int64_t, std::int64_t, bool, bool, bool>> lastBet_;
  std::vector<std::int64_t> pots_;
  std::int64_t totalPot_ = 0;
  std::int64_t ownTotalBet_ = 0;
  std::int64_t ownWin_ = 0;
  bool dealing_ = false;
  /// Table cards are told and wait for the deal before they begin to turn.
  bool boardWaits_ = false;
  int handType_ = 0;  ///< The hand whose name the table shows.
  int resultsShowing_ = 0;
  /// The hand's result was taken: a copy of it changes nothing.
  bool resultTaken_ = false;
  std::vector<std::optional<std::vector<XarnPokerMatchResultData>>> potsToSettle_;
  std::int64_t resultMatch_ = 0;
  /// The winners' notices shown for the hand so far.
  int winnerNotices_ = 0;
  /// The own user holds a seat at this table.
  bool seated_ = false;

  // The panel
  std::optional<Response::ChangeTurnContent> turn_;
  std::optional<Response::RoundInfoContent> round_;
  /// What the call toggle reads, and so what a tick of it pays; -1 before it reads any amount.
  std::int64_t callShown_ = -1;
  Chooser chooser_{};
  std::int64_t chosen_ = 0;
  bool chooserOpen_ = false;
  int buyInSteps_ = 1;
  bool lostFocus_ = false;
  bool buyInOffered_ = false;

  struct Win {
    std::int64_t match = 0;
    std::string name;
    std::int64_t coins = 0;
    std::string hand;
    std::vector<int> cards;
  };
  std::deque<Win> history_;
};

}  // namespace ZUVI::XARN::Poker
