#include "lobby/top/settling_tables.h"

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/tasks/task.h"
#include "framework/notify/key_action.h"
#include "framework/notify/notify.h"
#include "lobby/lobby_user.h"
#include "platform/key_value_store.h"
#include "session/session.h"

namespace ZUVI {

namespace {

/// When a lobby last opened with the mark, on the real clock: later lobbies go on with the checks still ahead of it,
/// so that a game played in between does not end them.
std::optional<double> settleStart;

void AskCoinsAt(Component& owner, std::span<const double> checks) {
  for (const double at : checks) {
    owner.After(
        at,
        [] {
          if (IsLoggedIn()) Notify(KeyAction::GetUserBaseInfo_CallAPIBase);
        },
        "settle-checks");
  }
}

}  // namespace

void AskCoinsWhileGamesSettle(Component& owner) {
  KeyValueStore& store = Service<KeyValueStore>();
  const double now = RealTime();
  std::vector<double> checks;
  const bool marked = store.GetInt(kTableSettlesLaterKey) == 1;
  if (marked) {
    // Once is enough: a table that settles at all does so within the checks.
    store.Delete(kTableSettlesLaterKey);
    settleStart = now;
  }
  if (settleStart) {
    for (const double at : kSettleChecks) {
      if (*settleStart + at > now) checks.push_back(*settleStart + at - now);
    }
    if (checks.empty()) settleStart.reset();
  }
  // The session, not the account's model: the lobby binds that only after its bars.
  if (!marked && Session::Instance().isLoggedIn)
    checks.insert(checks.end(), kLeftGameChecks.begin(), kLeftGameChecks.end());
  AskCoinsAt(owner, checks);
  // A lobby that opens signed out is a start's: the last run may have left a round or a spin to settle, which the
  // login's own fetch of the coins comes too early for.
  if (!marked && !Session::Instance().isLoggedIn) {
    owner.Start(
        [&owner]() -> Task {
          co_await Until([] { return Session::Instance().isLoggedIn; });
          AskCoinsAt(owner, kLeftGameChecks);
        },
        "settle-after-login");
  }
}

}  // namespace ZUVI
