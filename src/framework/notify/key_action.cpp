/*
 * Builds a table of action names and ids from the same list that declares the constants, and
 * searches it from the front in either direction.
 */
#include "framework/notify/key_action.h"

#include <algorithm>

namespace ZUVI {
namespace {

struct NamedAction {
  std::string_view name;
  int id;
};

constexpr NamedAction kActions[] = {
#define ZUVI_ACTION(name, id) {#name, id},
#include "framework/notify/actions.def"
#undef ZUVI_ACTION
};

}  // namespace

std::string_view NameOfAction(int id) {
  // Were two names to share an id, the first one listed would be returned.
  const auto* action = std::ranges::find(kActions, id, &NamedAction::id);
  return action != std::end(kActions) ? action->name : std::string_view();
}

std::optional<int> FindAction(std::string_view name) {
  const auto* action = std::ranges::find(kActions, name, &NamedAction::name);
  if (action == std::end(kActions)) return std::nullopt;
  return action->id;
}

}  // namespace ZUVI
