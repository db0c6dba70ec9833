// TienLen itself, on the card room shell: its commands and what they do to the match, the desk and the seats, its
// results, instant wins, get-turn and the restored table after a resumed session.
#pragma once

#include <cstdint>
#include <string>

#include "games/cards/kit/card_game.h"
#include "games/cards/kit/card_room.h"
#include "games/cards/kit/match_result.h"
#include "games/cards/kit/protocol/shedding_records.h"
#include "games/cards/kit/shedding_match.h"
#include "games/cards/tienlen/tien_len_desk.h"
#include "games/cards/tienlen/tien_len_play_rules.h"

namespace ZUVI::XARN::TienLen {

namespace Request = CARDS::SHEDDING::Request;
namespace Response = CARDS::SHEDDING::Response;

/// The room's numbers for TienLen.
const CARDS::CardRoomProfile& TienLenRoomProfile();

/// Sends the three game requests, and shows the lost connection when one could not go out.
struct TienLenSlotHandleMessage {
  static void RequestPlayCards(const CARD::Cards& cards, int pn, std::string dateTime);
  static void RequestPassTurn(int pn, std::string dateTime);
  static void RequestGetTurn();
};

class TienLenSlotManager : public Component, public CARDS::CardGame {
 public:
  TienLenSlotManager();

  const CARDS::CardRoomProfile& Profile() const override { return TienLenRoomProfile(); }
  void RegisterCommands(CARDS::CardRoom& room) override;
  void Subscribe(CARDS::CardRoom& room) override;
  void OnTableEntered() override;
  void OnTableLeft() override;
  void OnSeatsPlaced() override;
  void OnOwnSeatTaken() override;
  bool InMatch() const override { return match_.isPlaying() && match_.ownPn() > 0; }
  void OnResult(const XarnMathResultInfoContent& result) override;
  void OnReconnectData(const std::string& body) override;
  void OnConnectionLost() override;
  void OnPlayerGone(std::int64_t uid) override;

  const CARDS::SheddingMatch& match() const { return match_; }

 private:
  void OnCreated() override;

  // The game's commands.
  void OnReceiveCardList(const Response::ReceiveCardListContent& deal);
  void OnReceivePlayCardsResult(const Response::ReceivePlayCardsResultContent& play);
  void OnReceivePassTurnResult(const Response::ReceivePassTurnResultContent& pass);
  void OnReceiveAutoWinResult(const Response::ReceiveAutoWinContent& win);
  void OnReceiveGetTurnFourPairsResult();
  void OnReceiveEndOfTurnResult(const Response::ReceiveEndOfTurnResultContent& cut);
  void OnReceiveUserCardLeftResult(const Response::ReceiveUserCardLeftContent& left);
  void OnReceiveMidGameData(const XarnTLMidGameDataContent& data);
  /// Answers 10 and 4.
  void StartTurn(int pn, bool roundEnded);

  void OnCardTouched(int card);
  void UpdateControls();
  void ShowControl(std::string_view name, bool shown);
  void PlaySelected();
  void Pass();
  void ShowHistory();
  void UpdateUserPlayerNo(std::int64_t uid, int pn);
  int PlaceOfPlayer(int pn) const;
  std::string AutoWinText(int awk) const;
  void Sound(std::string_view name) const;

  TienLenPlayRules rules_;
  CARDS::SheddingMatch match_;
  CARDS::CardRoom* room_ = nullptr;
  Ref<TienLenDeskManager> desk_;
  bool isAutoWin_ = false;
  bool dealing_ = false;
  /// The turns that have started since the deal; the server may hand one on while the cards are still flying.
  int turnsSinceDeal_ = 0;
  std::vector<int> cardsLeftShown_;
  std::optional<XarnMathResultInfoContent> lastResult_;
};

}  // namespace ZUVI::XARN::TienLen
