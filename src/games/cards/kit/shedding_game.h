// A shedding game on the card room (TienLen, BigTwo): the deal, the plays and passes, the turns, the cards left at the
// end, the play, pass and get-turn controls, and the table rebuilt after a resumed session. A game derives from it,
// gives it its rules and desk, and adds what is its own: the announcements of a play, instant wins, cuts, the check
// of a get-turn offer and how a result is shown.
//
//   <node name="Table/Desk" script="GameDesk"/>                 a SheddingDesk with the game's layout
//   <node name="Table/_play"><button name="_btnPlay"/><button name="_btnPass"/><button name="_btnGetTurn"/></node>
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/cards/kit/card_game.h"
#include "games/cards/kit/card_room.h"
#include "games/cards/kit/match_result.h"
#include "games/cards/kit/protocol/shedding_records.h"
#include "games/cards/kit/shedding_desk.h"
#include "games/cards/kit/shedding_match.h"
#include "xarn/xarn.h"

namespace ZUVI::CARDS {

/// The sounds of a shedding table, by what they are for.
struct SheddingSounds {
  std::string_view click = "buttonClick";
  std::string_view turn = "toiLuot";
  /// The own hand, sorted once the deal has landed.
  std::string_view sorted = "xepBai";
  /// A touched card of the own hand; none where empty.
  std::string_view select{};
  std::string_view pass = "boQua";
};

/// Sends the three requests of the shedding games, and shows the lost connection when one could not go out.
struct SheddingRequests {
  static void PlayCards(const CARD::Cards& cards, int pn, std::string dateTime);
  static void PassTurn(int pn, std::string dateTime);
  static void GetTurn();
};

class SheddingGame : public Component, public CardGame {
 public:
  explicit SheddingGame(const SheddingRules& rules) : rules_(&rules), match_(rules) {}

  void RegisterCommands(CardRoom& room) override;
  void OnTableEntered() override;
  void OnTableLeft() override;
  void OnSeatsPlaced() override;
  void OnOwnSeatTaken() override;
  bool InMatch() const override { return match_.isPlaying() && match_.ownPn() > 0; }
  void OnResult(const XARN::XarnMathResultInfoContent& result) override;
  void OnResultDropped() override;
  void OnReconnectData(const std::string& body) override;
  void OnConnectionLost() override { UpdateControls(); }
  void OnPlayerGone(std::int64_t uid) override;

  const SheddingMatch& match() const { return match_; }

 protected:
  void OnCreated() override;

  // What the game adds.
  /// How the server names the players of a cut.
  enum class CutsBy { Seat, Player };

  /// Its own commands, after the shared ones.
  virtual void RegisterOwnCommands(XARN::XarnGameEventManager& commands) {}
  virtual SheddingSounds Sounds() const { return {}; }
  /// A new deal came: the marks of the match before go.
  virtual void OnNewMatch() {}
  /// A new match is dealt: by default the table's notice says so.
  virtual void ShowNewMatch();
  /// The own lead takes the go-first notice away, where the hand played is shown in its place.
  virtual bool OwnLeadClearsNotice() const { return true; }
  /// The go-first notice shows as the deal comes, while the cards fly, where the new match has a banner of its own;
  /// by default it shows with the first turn, once the cards have landed.
  virtual bool GoFirstNoticeAtDeal() const { return false; }
  /// The deal has landed and the first turn is counted; `ownFirst` when the own player leads.
  virtual void OnFirstTurn(bool ownFirst) {}
  /// A play that the server accepted, before it is laid on the table: its announcement and sound.
  virtual void OnPlay(const SHEDDING::Response::ReceivePlayCardsResultContent& play) {}
  /// A play that the server refused; the cards are back in the hand and the controls with them. By default its
  /// reason shows in the error popup.
  virtual void OnPlayRefused(const SHEDDING::Response::ReceivePlayCardsResultContent& play);
  /// A refused play raises the cards that were sent again, and Play comes back for them.
  virtual bool RefusalKeepsSelection() const { return false; }
  /// Any player's pass, once the match has taken it.
  virtual void OnPass(const SHEDDING::Response::ReceivePassTurnResultContent& pass) {}
  /// The cards each player is dealt.
  virtual int CardsEach() const { return 13; }
  /// Who leads once the deal has landed, from the deal itself; none when the server names the first turn itself.
  virtual std::optional<int> FirstTurnOf(const SHEDDING::Response::ReceiveCardListContent& deal) const {
    return deal.pgf;
  }
  /// Sends the own play, `cards` in the order they were touched, and the own pass.
  virtual void SendPlay(const CARD::Cards& cards);
  virtual void SendPass();
  /// A pass that ends the round clears the table at once, before the next turn is named.
  virtual bool PassEndsRound() const { return false; }
  /// The turn after a player left always starts, not only when the server marks it as the round's.
  virtual bool NextPlayerAlwaysTurns() const { return false; }
  /// The seat whose countdown starts a whole turn plays the turn's sound, whatever record told of the turn.
  virtual bool SeatAnnouncesTurn() const { return false; }
  /// How long a watcher who comes in during a match waits before the table is cleared, and the hands and the table
  /// are laid out half a second later; 0 lays them at once.
  virtual double WatcherLayDelay() const { return 0; }
  /// How long the backs wait after the own user sat down during a match, while the seats turn.
  virtual double SeatTakenLayDelay() const { return 0; }
  /// A play that stays on the table once its round is over, until the next play pushes it aside.
  virtual bool StaysInView(const CARD::Cards& play) const { return false; }
  /// A get-turn offer (202) came: whether the own hand can take the turn over what lies on the table.
  virtual bool MayTakeTurn() const { return false; }
  /// While the cards fly the free seats take no tap.
  virtual bool LocksSeatsWhileDealing() const { return false; }
  /// The result's marks and texts at the seats; the match has ended and the countdowns stopped.
  virtual void ShowResult(const XARN::XarnMathResultInfoContent& result) = 0;

  // What the game uses.
  CardRoom& room() const { return *room_; }
  SheddingDesk& desk() const { return *desk_; }
  /// Where player `pn` sits at the table; -1 for none.
  int PlaceOfPlayer(int pn) const;
  void UpdateControls();
  void ShowControl(std::string_view name, bool shown);
  void Sound(std::string_view name) const;
  void UpdateUserPlayerNo(std::int64_t uid, int pn);
  /// The table as a resumed session finds it: the players still in the match, the own cards, whose turn it is and
  /// for how long yet, and the play on the table.
  void Resume(std::vector<SheddingPlayer> players, CARD::Cards own, int turnPn, CARD::Cards table, int msLeft);
  /// Drops what a deal, a row of cards left or a laying-out still on its way would show.
  void StopPending();
  /// The coins of a cut over the two seats.
  void ShowCut(const SHEDDING::Response::ReceiveEndOfTurnResultContent& cut, CutsBy by);
  /// Clears the desk `clearAfter` seconds from now and lays the running match's hands and table `layAfter` seconds
  /// after that, the backs gliding in from the deck; leaving, a new deal, a resume or the end of the match call it
  /// off.
  void LayMatchAfter(double clearAfter, double layAfter);
  /// Opens `popup` of the second popup layer with a row for each player of the last result: "Row" and the place under
  /// "_box/_rows", with the name ("_mask/_txtName") and the coin change ("_txtCoin"); `fill` writes the game's own
  /// fields. "_box/_empty" shows while there is no result yet.
  void ShowLastResult(std::string_view popup, const ResultLayout& layout,
                      const std::function<void(Node& row, const PlayerResult& entry)>& fill);

  const SheddingRules* rules_;
  SheddingMatch match_;
  std::optional<XARN::XarnMathResultInfoContent> lastResult_;

 private:
  void OnReceiveCardList(const SHEDDING::Response::ReceiveCardListContent& deal);
  void OnReceivePlayCardsResult(const SHEDDING::Response::ReceivePlayCardsResultContent& play);
  void OnReceivePassTurnResult(const SHEDDING::Response::ReceivePassTurnResultContent& pass);
  void OnReceiveUserCardLeftResult(const SHEDDING::Response::ReceiveUserCardLeftContent& left);
  /// Answers 10 and 4.
  void StartTurn(int pn, bool roundEnded);
  /// The hands of the running match at the seats' places, the own face up.
  void LayHands();
  void OnCardTouched(int card);
  void PlaySelected();
  void Pass();
  /// What every end of a match does, whether or not its result can be shown: the deal and the turns stop.
  void EndMatch();

  CardRoom* room_ = nullptr;
  Ref<SheddingDesk> desk_;
  bool dealing_ = false;
  /// Cards fly or not; the free seats follow where the game locks them meanwhile.
  void SetDealing(bool dealing);
  /// The turns that have started since the deal; the server may hand one on while the cards are still flying.
  int turnsSinceDeal_ = 0;
  std::vector<int> cardsLeftShown_;
};

}  // namespace ZUVI::CARDS
