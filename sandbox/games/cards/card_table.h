// A card table of the sandbox: the start that the owner asks for and the seated humans confirm, a start by itself
// when a bot owns the table or the game starts every match, turns that run out on the server's clock, bots and autoplay
// that think before they play, and the table's control commands. A game derives its table and says how a match deals,
// plays and ends.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "sandbox/xarn/game.h"
#include "sandbox/xarn/room.h"

namespace ZUVI::sandbox {

class CardTable : public XarnRoom {
 public:
  using XarnRoom::XarnRoom;

  /// Asks the seated players to confirm, and deals when they have or once the wait is over.
  void Start();
  /// Ends the current turn as its time would.
  void ExpireTurn();
  /// Plays the humans' turns as the bots do.
  void SetAutoplay(bool on) { autoplay_ = on; }
  bool autoplay() const { return autoplay_; }
  /// How long a bot thinks before it plays.
  void SetThinkSeconds(double seconds) { think_ = seconds; }
  /// While held, a table that deals by itself waits; let go, it deals as it would have.
  void HoldDeals(bool held);

  virtual bool InMatch() const = 0;

  void OnOpen() override { ScheduleBotStart(); }
  void OnSit(XarnPlayer&) override { ScheduleBotStart(); }
  void OnStartRequest(XarnPlayer&) override { Start(); }
  void OnStartConfirm(XarnPlayer& player) override;

 protected:
  /// The match begins: the game deals and arms the first turn.
  virtual void Deal() = 0;
  /// The turn's time ran out.
  virtual void OnTurnExpired() = 0;
  /// A bot, or an autoplayed human, is to play the current turn.
  virtual void OnBotTurn() = 0;

  /// A new turn: its clock starts, and a bot (or autoplay) plays it after thinking.
  void ArmTurn(const XarnPlayer* player);
  void CancelTurn();
  /// What is left of the current turn, for a resumed session.
  int TurnMillisecondsLeft() const;
  /// A match starts without anyone's asking whenever two users sit, not only at a table that a bot owns.
  virtual bool StartsByItself() const { return false; }
  /// When a user sits and after a match: a table that a bot owns, or one that starts by itself, deals again soon.
  void ScheduleBotStart();
  /// The seated humans first, then the bots, each in seat order: who gets a hand made to order.
  std::vector<XarnPlayer*> HumansFirst() const;
  /// A player of the match, at the table, elsewhere on the server or gone back to the portal: a leaver still settles.
  XarnPlayer* PlayerOf(std::int64_t uid) const;

  /// After a result: the next match waits until each of `humans` has said that he saw it ("gecr"), `seconds` at the
  /// most; with nobody to wait for it is scheduled at once.
  void AwaitResultSeen(std::set<std::int64_t> humans, double seconds);
  /// A player said that he saw the result: true when he was waited for. The last one lets the next match come.
  bool ResultSeen(std::int64_t uid);
  bool AwaitsResult(std::int64_t uid) const { return awaitingResult_.contains(uid); }
  /// He has the result another way, such as with his resumed session: he is not waited for, and nothing starts.
  void ForgetResultSeen(std::int64_t uid) { awaitingResult_.erase(uid); }
  bool AwaitsAnyResult() const { return !awaitingResult_.empty(); }
  /// A new match: nobody is waited for any more.
  void StopAwaitingResults();

 private:
  bool StartsAlone() const;

  bool starting_ = false;
  bool autoplay_ = false;
  bool dealsHeld_ = false;
  double think_ = 1.2;
  TimerId turnTimer_ = 0;
  TimerId botTimer_ = 0;
  TimerId startTimer_ = 0;
  double turnStarted_ = 0;
  std::set<std::int64_t> awaitingResult_;
  TimerId resultTimer_ = 0;
};

/// Coins as the tables show them: 1.234.567, a loss with its minus.
std::string DottedCoins(std::int64_t coins);

/// A card game of the Xarn server, whose tables are `CardTable`s. It answers the commands that every card table
/// answers, under the game's folder name: "tienlen start", "tienlen autoplay on".
class CardTableGame : public XarnGame {
 public:
  CardTableGame(Sandbox& sandbox, XarnGameInfo info, const std::string& prefix);

 protected:
  /// The player's table.
  CardTable& Table() const { return CurrentRoom<CardTable>(); }
};

}  // namespace ZUVI::sandbox
