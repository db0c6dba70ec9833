// Phom itself, on the card room: the server's Phom answers go into the match, the desk shows it, and the table's
// controls send what the match offers: draw, eat, discard, lay down (with the choice between two melds that share a
// card), send cards, swap an eaten meld and U. Then the result: marks at the seats, and the result popup.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "games/cards/kit/card_game.h"
#include "games/cards/kit/card_room.h"
#include "games/cards/kit/card_wallet.h"
#include "games/cards/kit/match_timers.h"
#include "games/cards/melding/meld_desk.h"
#include "games/cards/melding/meld_match.h"
#include "games/cards/phom/phom_meld_rules.h"
#include "games/cards/phom/protocol/phom_records.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::Phom {

class PhomRoomManager : public Component, public CARDS::CardGame {
 public:
  const CARDS::CardRoomProfile& Profile() const override;
  void RegisterCommands(CARDS::CardRoom& room) override;
  void Subscribe(CARDS::CardRoom& room) override;
  void OnTableEntered() override;
  void OnTableLeft() override;
  void OnSeatsPlaced() override { Redraw(); }
  void OnOwnSeatTaken() override { Redraw(); }
  bool InMatch() const override { return match_.isPlaying() && match_.ownPn() > 0; }
  void OnResult(const XarnMathResultInfoContent& result) override;
  void OnResultDropped() override;
  void OnReconnectData(const std::string& body) override;
  void OnPlayerGone(std::int64_t uid) override { Redraw(); }

  const CARDS::MeldMatch& match() const { return match_; }

 private:
  void OnCreated() override;
  void BindControls();
  /// The own money at the table: balance, the last match's gain and the bet.
  CARDS::CardWallet& Wallet() const;

  // Answers
  void OnDeal(const CARDS::PHOM::Response::DealCardsContent& deal);
  void OnChangeTurn(const CARDS::PHOM::Response::ChangeTurnContent& turn);
  void OnPlay(const CARDS::PHOM::Response::PlayCardsContent& play);
  void OnDraw(const CARDS::PHOM::Response::GetCardContent& draw);
  void OnEat(const CARDS::PHOM::Response::GetPhomContent& eat);
  void OnLayDown(const CARDS::PHOM::Response::HaPhomContent& laid);
  void OnSwap(const CARDS::PHOM::Response::DoiPhomContent& swap);
  void OnSend(const CARDS::PHOM::Response::SendCardToPhomContent& sent);
  void OnPassSend(const CARDS::PHOM::Response::PassSendCardToPhomContent& pass);
  void OnRemaining(const CARDS::PHOM::Response::RemainCardsContent& remaining);
  void OnUPossible(const CARDS::PHOM::Response::InfoUsersUContent& notice);
  void OnU(const CARDS::PHOM::Response::UserUContent& u);
  void OnPlayerQuit(const CARDS::PHOM::Response::QuitGameContent& quit);
  void OnMidGame(const XarnMathDataPhomContent& data, bool resumed,
                 const CARDS::PHOM::Response::ReconnectMatchData* mt);

  // The turn
  /// The turn passes from `currentPn` to `nextPn`, who may do `na`, with `remainingMs` of his time left (0: all).
  void Turn(int currentPn, int nextPn, int na, int remainingMs = 0);
  void FirstTurn(int pn);
  void MarkStarter(int pn);

  // The own moves
  void Touch(int card);
  void Draw();
  void Discard();
  void Eat();
  void LayDown();
  void ChooseMeld(bool first);
  void SendCards();
  void PassSend();
  void DeclareU();
  void OpenSwap();
  void TouchSwapCard(bool meldRow, int card);
  void ConfirmSwap();
  void SendLayDown(const CARD::Cards& cards);

  // The view
  void Redraw(bool dealing = false);
  /// What every end of a match does, whether or not its result can be shown.
  void EndMatch();
  void UpdateControls();
  int PlaceOf(int pn) const;
  /// The players of a record whose play numbers and users are sound: from 1 to 4, each once, each seated.
  std::vector<CARDS::MeldPlayer> Players(const std::vector<std::pair<int, std::int64_t>>& entries);
  void ShowMarks(const XarnMathResultInfoContent& result);
  void ShowResultPopup();
  void ShowLayDownRound();
  void Sound(std::string_view name) const;
  void ClearMatch();

  static const PhomMeldRules kRules;
  CARDS::CardRoom* room_ = nullptr;
  Ref<CARDS::MeldDesk> desk_;
  CARDS::MeldMatch match_{kRules};
  /// Where each player of the match sat, so that his cards stay at his place after he stood up.
  std::map<int, int> seatOfPn_;
  std::optional<XarnMathResultInfoContent> lastResult_;
  std::optional<CARDS::LayDownChoice> choice_;
  std::optional<CARDS::SwapOffer> swapShown_;
  std::vector<int> swapMeldChosen_;
  std::vector<int> swapHandChosen_;
  /// Steps that run later, unless the match ends, the player leaves or the session resumes first.
  CARDS::MatchTimers later_{*this};
  bool dealt_ = false;  ///< A match was dealt and has not ended: a resumed session rebuilds it.
  bool firstResult_ = true;
  bool layDownRoundShown_ = false;
};

}  // namespace ZUVI::XARN::Phom
