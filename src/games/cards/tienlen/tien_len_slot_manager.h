// TienLen itself, on the kit's shedding game: its profile, the announcement of a play, instant wins, cuts, the check of
// a get-turn offer, its result texts and history, and a player who comes in during a match.
#pragma once

#include <cstdint>
#include <string>

#include "games/cards/kit/shedding_game.h"
#include "games/cards/tienlen/tien_len_play_rules.h"

namespace ZUVI::XARN::TienLen {

/// The room's numbers for TienLen.
const CARDS::CardRoomProfile& TienLenRoomProfile();

class TienLenSlotManager : public CARDS::SheddingGame {
 public:
  TienLenSlotManager() : SheddingGame(kPlayRules) {}

  const CARDS::CardRoomProfile& Profile() const override { return TienLenRoomProfile(); }
  void Subscribe(CARDS::CardRoom& room) override;

 private:
  void OnCreated() override;
  void RegisterOwnCommands(XarnGameEventManager& commands) override;
  void OnNewMatch() override { isAutoWin_ = false; }
  void ShowNewMatch() override;
  bool OwnLeadClearsNotice() const override { return false; }
  bool GoFirstNoticeAtDeal() const override { return true; }
  bool SeatAnnouncesTurn() const override { return true; }
  /// The backs go round a watcher who sat down once the seats have turned.
  double SeatTakenLayDelay() const override { return 1.5; }
  void OnTableLeft() override;
  void OnPlay(const CARDS::SHEDDING::Response::ReceivePlayCardsResultContent& play) override;
  bool StaysInView(const CARD::Cards& play) const override { return TienLenPlayRules::StaysInView(play); }
  bool MayTakeTurn() const override;
  void ShowResult(const XarnMathResultInfoContent& result) override;

  void OnReceiveAutoWinResult(const CARDS::SHEDDING::Response::ReceiveAutoWinContent& win);
  void OnReceiveMidGameData(const XarnTLMidGameDataContent& data);
  void ShowHistory();
  std::string AutoWinText(int awk) const;
  void ShowEffect(const std::string& text);

  static const TienLenPlayRules kPlayRules;
  bool isAutoWin_ = false;
};

}  // namespace ZUVI::XARN::TienLen
