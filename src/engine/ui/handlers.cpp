/*
 * Stores bindings in a component on the node they are made for, and finds one by climbing from the
 * sender through its parents.
 */
#include "engine/ui/handlers.h"

#include <map>

#include "base/log.h"

namespace ZUVI {
namespace {

class Bindings final : public Component {
 public:
  struct Binding {
    Ref<const Object> owner;
    TapHandler handler;
  };

  std::map<std::string, Binding, std::less<>> byName;
};

}  // namespace

void NamedHandler::Call(Node& sender) const {
  if (name.empty()) return;
  for (const Node* node = &sender; node; node = node->parent()) {
    const Bindings* bindings = node->Peek<Bindings>();
    if (!bindings || !bindings->byName.contains(name)) continue;
    // A copy, because the handler may bind the name anew.
    const Bindings::Binding binding = bindings->byName.at(name);
    // A binding whose owner is gone still ends the search: nothing is called, no ancestor is tried
    // and no error is logged.
    if (binding.owner) Guard("A bound handler", [&] { binding.handler(sender); });
    return;
  }
  Log::Error("{}: no handler '{}' is bound at or above {}", where, name, sender.Path());
}

void BindHandler(Node& node, std::string_view name, const Object* owner, TapHandler handler) {
  node.GetOrAdd<Bindings>().byName[std::string(name)] = {owner, std::move(handler)};
}

}  // namespace ZUVI
