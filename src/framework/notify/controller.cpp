/*
 * Keeps a controller's handlers by action id and runs them, holding the controller to the block of
 * its first handler.
 */
#include "framework/notify/controller.h"

#include "base/log.h"
#include "base/type_name.h"

namespace ZUVI {

void Controller::NotifySingle(int id, const Args& args) {
  const auto found = handlers_.find(id);
  if (found == handlers_.end()) return;
  // The copied pointer keeps the handler alive while it runs, even if it replaces itself or clears
  // the map.
  const std::shared_ptr<Adapted> handler = found->second;
  if (!(*handler)(args)) Log::Warn("{} dropped: its handler does not take {}", NameOfAction(id), args.Describe());
}

void Controller::SetHandler(int id, Adapted handler) {
  if (block() != 0 && block() != BlockOfAction(id)) {
    return Log::Error("{} serves block {} and cannot also serve action {}", TypeName(typeid(*this)), block(), id);
  }
  handlers_[id] = std::make_shared<Adapted>(std::move(handler));
}

}  // namespace ZUVI
