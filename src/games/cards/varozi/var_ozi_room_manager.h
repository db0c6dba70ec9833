// VarOzi itself, on the kit's shedding game: ten cards each, the offer to announce going out first right after the
// deal, the one-card warning and the announce mark at the seats, the four of a kind and the chopped 2, the instant
// wins and the notes of the result, the result popup after the first match and the history button, and the table
// rebuilt from the game's own record of a resumed session.
//
//   <node name="Table/_marks"><node name="Place0"><panel name="_sam"/><panel name="_bao"/></node> ... Place3</node>
//   <node name="CardPopups/Announce">_box/_txtTime, _box/_btnAccept, _box/_btnDecline</node>
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "games/cards/kit/shedding_game.h"
#include "games/cards/varozi/protocol/var_ozi_records.h"
#include "games/cards/varozi/var_ozi_play_rules.h"

namespace ZUVI::XARN::VAROZI {

class VarOziRoomManager : public CARDS::SheddingGame {
 public:
  VarOziRoomManager() : SheddingGame(kPlayRules) {}

  const CARDS::CardRoomProfile& Profile() const override;
  void Subscribe(CARDS::CardRoom& room) override;

  /// The line of the result that says what a seat shows, by its fields; empty for none.
  static std::string ResultNote(const CARDS::PlayerResult& entry);
  /// The result popup's note of a player: his instant win, the 2s and fours of a kind he chopped, his leaving; else
  /// whether he won.
  static std::string ResultPopupNote(const CARDS::PlayerResult& entry);
  /// The caption of an instant win by its kind; empty for none.
  static std::string InstantWinText(int kind);
  /// The medal of an instant win of `kind` with `hand` dealt; -1 for a kind without one.
  static int InstantWinPicture(int kind, const CARD::Cards& hand);
  void ShowInstantWin(int pn, int kind);

 private:
  void OnCreated() override;
  CARDS::SheddingSounds Sounds() const override;
  void RegisterOwnCommands(XarnGameEventManager& commands) override;
  void OnTableEntered() override;
  void OnTableLeft() override;
  void OnSeatsPlaced() override;
  void OnNewMatch() override;
  bool LocksSeatsWhileDealing() const override { return true; }
  void OnPlay(const CARDS::SHEDDING::Response::ReceivePlayCardsResultContent& play) override;
  /// The server's refusal is dropped: the cards stay in the hand, raised as they were with Play, and the turn goes on.
  void OnPlayRefused(const CARDS::SHEDDING::Response::ReceivePlayCardsResultContent&) override {}
  bool RefusalKeepsSelection() const override { return true; }
  void OnPass(const CARDS::SHEDDING::Response::ReceivePassTurnResultContent& pass) override;
  int CardsEach() const override { return 10; }
  /// The first turn comes as a turn of its own once the offer to announce is over.
  std::optional<int> FirstTurnOf(const CARDS::SHEDDING::Response::ReceiveCardListContent&) const override {
    return std::nullopt;
  }
  void SendPlay(const CARD::Cards& cards) override;
  void SendPass() override;
  bool PassEndsRound() const override { return true; }
  bool NextPlayerAlwaysTurns() const override { return true; }
  void OnReconnectData(const std::string& body) override;
  void ShowResult(const XarnMathResultInfoContent& result) override;

  void OnAnnounced(const Response::VarOziResponseAnnouceSamContent& announce);
  void OfferAnnounce();
  void AnswerAnnounce(bool announce);
  void CloseAnnounce();
  void ShowResultPopup();
  /// A match that runs as the own user comes to the table: its players' hands, face down, at once.
  void OnMidGame(const XarnSLMidGameDataContent& data);
  void UpdateDataMidGame();
  /// The marks of the seat where player `pn` sits.
  void ShowMark(int pn, std::string_view mark, bool shown);
  void HideAllMarks();

  static const VarOziCardLogicManager kPlayRules;
  /// The first result after joining a table opens the result popup by itself.
  bool isFirstMatch_ = true;
  int announceLeft_ = 0;
  /// The players of this match who announced that they go out first.
  std::set<int> announced_;
  /// The running match as the server last gave it to a newcomer; laid out once the own user is at a table.
  std::optional<XarnSLMidGameDataContent> midGame_;
};

}  // namespace ZUVI::XARN::VAROZI
