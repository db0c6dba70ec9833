#include "lobby/top/settling_tables.h"

#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "framework/notify/key_action.h"
#include "framework/notify/notify.h"
#include "lobby/lobby_user.h"
#include "platform/key_value_store.h"

namespace ZUVI {

void AskCoinsWhileTablesSettle(Component& owner) {
  KeyValueStore& store = Service<KeyValueStore>();
  if (store.GetInt(kTableSettlesLaterKey) != 1) return;
  // Once is enough: a table that settles at all does so within the checks.
  store.Delete(kTableSettlesLaterKey);
  for (const double at : kSettleChecks) {
    owner.After(
        at,
        [] {
          if (IsLoggedIn()) Notify(KeyAction::GetUserBaseInfo_CallAPIBase);
        },
        "settle-checks");
  }
}

}  // namespace ZUVI
