// BigTwo itself, on the kit's shedding game: its profile, the row of hand-type buttons, the banner of a played hand,
// instant wins, the coins of a turn's end, and the result popup after every match, which the history button opens
// again.
#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "games/cards/bigtwo/big_two_card_type_manager.h"
#include "games/cards/bigtwo/big_two_play_rules.h"
#include "games/cards/kit/shedding_game.h"

namespace ZUVI::XARN::BigTwo {

class BigTwoSlotManager : public CARDS::SheddingGame {
 public:
  BigTwoSlotManager() : SheddingGame(kPlayRules) {}

  const CARDS::CardRoomProfile& Profile() const override;

 private:
  void OnCreated() override;
  void OnUpdate() override;
  CARDS::SheddingSounds Sounds() const override;
  void RegisterOwnCommands(XarnGameEventManager& commands) override;
  void OnNewMatch() override;
  void OnPlay(const CARDS::SHEDDING::Response::ReceivePlayCardsResultContent& play) override;
  void ShowResult(const XarnMathResultInfoContent& result) override;
  void ShowNewMatch() override;
  /// The hand played shows on a banner of its own: the go-first notice stays.
  bool OwnLeadClearsNotice() const override { return false; }
  bool GoFirstNoticeAtDeal() const override { return true; }
  bool SeatAnnouncesTurn() const override { return true; }
  /// The banner of a hand type or a new match, for a moment.
  void ShowTableBanner(const std::string& text);
  void OnTableLeft() override;
  void OnReconnectData(const std::string& body) override;
  void OnTurnWarning(int pn) override;
  /// A watcher's table is cleared once it has come into view, and the running match laid half a second later; the
  /// backs are dealt again once the seats have turned round the own seat.
  double WatcherLayDelay() const override { return 2.0; }
  double SeatTakenLayDelay() const override { return 1.5; }

  void OnReceiveAutoWinResult(const CARDS::SHEDDING::Response::ReceiveAutoWinContent& win);
  /// The cards that a hand-type button chose, and nothing else, rise.
  void SelectExactly(const CARD::Cards& cards);
  void ShowResultPopup();
  /// The close button at the end of the row of the result's last player; with no result, under the empty text.
  void PlaceResultClose();
  /// The light over the first winner's row of the result.
  void SweepWinnersRow();
  /// The last five seconds of a turn have their own sound, once a turn, which stops with the turn; a turn resumed
  /// part-way has none.
  void WatchTurnTime();

  static const BigTwoPlayRules kPlayRules;
  BigTwoCardTypeManager cardTypes_;
  /// Who laid what lies on the table; 0 once a round has been cleared, or for a table that a resumed session found.
  int tablePn_ = 0;
  bool isAutoWin_ = false;
  /// The clock of a turn that runs out.
  Ref<AudioSource> hurry_;
  int timedPn_ = 0;
};

}  // namespace ZUVI::XARN::BigTwo
