#include "lobby/top/settling_tables.h"

#include <span>

#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "framework/notify/key_action.h"
#include "framework/notify/notify.h"
#include "lobby/lobby_user.h"
#include "platform/key_value_store.h"
#include "session/session.h"

namespace ZUVI {

void AskCoinsWhileGamesSettle(Component& owner) {
  KeyValueStore& store = Service<KeyValueStore>();
  std::span<const double> checks;
  if (store.GetInt(kTableSettlesLaterKey) == 1) {
    // Once is enough: a table that settles at all does so within the checks.
    store.Delete(kTableSettlesLaterKey);
    checks = kSettleChecks;
  } else if (Session::Instance().isLoggedIn) {
    // The session, not the account's model: the lobby binds that only after its bars.
    checks = kLeftGameChecks;
  }
  for (const double at : checks) {
    owner.After(
        at,
        [] {
          if (IsLoggedIn()) Notify(KeyAction::GetUserBaseInfo_CallAPIBase);
        },
        "settle-checks");
  }
}

}  // namespace ZUVI
