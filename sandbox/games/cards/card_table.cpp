/*
 * Takes a table from waiting to dealing and through the clock of each turn, leaving the play
 * itself to the derived game. A start comes from the owner, a command or the countdown of
 * ScheduleBotStart, and Start then deals after a wait for confirmation. The countdown and that
 * wait share startTimer_, and starting_ tells which of them is running. After a result,
 * awaitingResult_ can put off the next countdown. The callbacks that start or deal check the state
 * anew, since it can change while they wait.
 */
#include "sandbox/games/cards/card_table.h"

#include <algorithm>
#include <utility>

#include "sandbox/xarn/server.h"

namespace ZUVI::sandbox {
namespace {

constexpr double kBotStartSeconds = 4;
constexpr double kConfirmWaitSeconds = 3;
/// Once the humans have confirmed, the deal need not wait any longer.
constexpr double kConfirmedSeconds = 0.5;
/// The server waits a little past the client's countdown, so that a play sent at the last moment still counts.
constexpr double kTurnGraceSeconds = 1;

}  // namespace

// A hold overrides both reasons to start alone.
bool CardTable::StartsAlone() const { return !dealsHeld_ && (StartsByItself() || (owner() && owner()->IsBot())); }

void CardTable::HoldDeals(bool held) {
  dealsHeld_ = held;
  // Holding cancels nothing: a countdown already running ends without a start, because its
  // callback asks StartsAlone() again.
  if (!held) ScheduleBotStart();
}

void CardTable::ScheduleBotStart() {
  // A start that waits for its confirmation keeps its own timer: someone sitting down meanwhile is dealt in by it.
  if (starting_) return;
  // Cancelled before the checks, so that a countdown whose reasons are gone does not linger, and
  // each new sitter restarts the four seconds.
  timers.Cancel(startTimer_);
  if (InMatch() || Seated().size() < 2 || !StartsAlone()) return;
  startTimer_ = timers.After(kBotStartSeconds, [this] {
    if (StartsAlone()) Start();
  });
}

void CardTable::AwaitResultSeen(std::set<std::int64_t> humans, double seconds) {
  timers.Cancel(resultTimer_);
  awaitingResult_ = std::move(humans);
  if (awaitingResult_.empty()) return ScheduleBotStart();
  // The timeout empties the set, so a later ResultSeen returns false and cannot restart the
  // countdown.
  resultTimer_ = timers.After(seconds, [this] {
    awaitingResult_.clear();
    ScheduleBotStart();
  });
}

bool CardTable::ResultSeen(std::int64_t uid) {
  if (awaitingResult_.erase(uid) == 0) return false;
  if (awaitingResult_.empty()) {
    timers.Cancel(resultTimer_);
    ScheduleBotStart();
  }
  return true;
}

void CardTable::StopAwaitingResults() {
  timers.Cancel(resultTimer_);
  awaitingResult_.clear();
}

void CardTable::Start() {
  if (InMatch() || starting_ || Seated().size() < 2) return;
  starting_ = true;
  // The base class is named because a virtual call would reach this class's override, which only
  // calls Start() again.
  XarnRoom::OnStartRequest(*owner());
  timers.Cancel(startTimer_);
  startTimer_ = timers.After(kConfirmWaitSeconds, [this] {
    // Cleared before the check, so that a table that lost its players meanwhile can be started
    // again.
    starting_ = false;
    if (Seated().size() >= 2 && !InMatch()) Deal();
  });
}

void CardTable::OnStartConfirm(XarnPlayer&) {
  // A late confirmation must stop here: startTimer_ may by now hold a bot countdown, which would
  // be replaced by a deal.
  if (!starting_) return;
  timers.Cancel(startTimer_);
  startTimer_ = timers.After(kConfirmedSeconds, [this] {
    starting_ = false;
    if (Seated().size() >= 2 && !InMatch()) Deal();
  });
}

void CardTable::ArmTurn(const XarnPlayer* player) {
  CancelTurn();
  turnStarted_ = game().clock().Now();
  turnTimer_ = timers.After(setup().turnSeconds + kTurnGraceSeconds, [this] { ExpireTurn(); });
  // The hand of a player whose session has ended is played as a bot's.
  if (!player || player->IsBot() || !player->game || autoplay_) {
    // At the default 1.2 the pause lies between 1.2 and 1.92 seconds. The turn timer runs on
    // beside it, so the turn still expires if nothing is played.
    botTimer_ = timers.After(think_ * (1 + random.Real(0, 0.6f)), [this] { OnBotTurn(); });
  }
}

void CardTable::CancelTurn() {
  timers.Cancel(turnTimer_);
  timers.Cancel(botTimer_);
}

void CardTable::ExpireTurn() {
  // The expire command can arrive between matches, when there is no turn to end.
  if (InMatch()) OnTurnExpired();
}

int CardTable::TurnMillisecondsLeft() const {
  const double left = setup().turnSeconds - (game().clock().Now() - turnStarted_);
  // The grace second is left out: 4.5 seconds into a 15-second turn this gives 10500, and during
  // the grace it gives 0.
  return static_cast<int>(std::max(0.0, left) * 1000);
}

std::vector<XarnPlayer*> CardTable::HumansFirst() const {
  std::vector<XarnPlayer*> order;
  for (XarnPlayer* player : Seated()) {
    if (!player->IsBot()) order.push_back(player);
  }
  for (XarnPlayer* player : Seated()) {
    if (player->IsBot()) order.push_back(player);
  }
  return order;
}

XarnPlayer* CardTable::PlayerOf(std::int64_t uid) const {
  for (XarnPlayer* member : members()) {
    if (member->id == uid) return member;
  }
  return game().server().KnownPlayer(uid);
}

std::string DottedCoins(std::int64_t coins) {
  std::string digits = std::to_string(coins < 0 ? -coins : coins);
  // Works from the right, so a new dot does not shift the places still to come: 1234567 becomes
  // 1234.567, then 1.234.567. Stopping at 0 keeps 123 from getting a leading dot.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ".");
  return coins < 0 ? "-" + digits : digits;
}

CardTableGame::CardTableGame(Sandbox& sandbox, XarnGameInfo info, const std::string& prefix)
    : XarnGame(sandbox, std::move(info)) {
  // Table() is evaluated when a command runs, so the command acts on the table the player is at by
  // then.
  Command(prefix + " start", "deals at the player's table now", [this] { Table().Start(); });
  Command(prefix + " autoplay FLAG", "plays the humans' turns at the player's table as the bots do",
          [this](Arguments& words) { Table().SetAutoplay(words.Flag()); });
  Command(prefix + " think SECONDS", "how long the bots at the player's table think before they play (1.2)",
          [this](Arguments& words) { Table().SetThinkSeconds(std::max(0.05, words.Number())); });
  Command(prefix + " hold FLAG", "while on, the player's table deals only when its owner starts: no match by itself",
          [this](Arguments& words) { Table().HoldDeals(words.Flag()); });
  Command(prefix + " expire", "ends the current turn as its time would", [this] { Table().ExpireTurn(); });
  Command(prefix + " coins [NAME]",
          "prints the player's coins, or those of the one named NAME at his table, as the table shows them: 1.234.567",
          [this](Arguments& words) {
            if (words.Empty()) return DottedCoins(server().Current().Coins());
            const std::string name = words.Word();
            for (const XarnPlayer* member : Table().members()) {
              if (member->name == name) return DottedCoins(member->Coins());
            }
            throw CommandError("nobody named {} is at the player's table", name);
          });
  Command(prefix + " playing", "prints whether a match is running at the player's table",
          [this]() -> std::string { return Table().InMatch() ? "yes" : "no"; });
}

}  // namespace ZUVI::sandbox
