/*
 * Runs the handler for a message's two ids inside a timed, guarded call, so an exception ends here
 * instead of unwinding the socket's cut loop.
 */
#include "net/connection/module_manager.h"

#include "base/guard.h"
#include "base/handling_time.h"
#include "base/log.h"

namespace ZUVI {

void BaseModule::OnMessage(const MessageBase& message) const {
  if (const auto found = events_.find(message.Header.AssistantID); found != events_.end()) found->second(message);
}

// Replacing a module overwrites its handler map, which would destroy a handler that is still
// running.
void ModuleManager::Register(BaseModule module) {
  const std::int32_t id = module.GetMainId();
  modules_.insert_or_assign(id, std::move(module));
}

void ModuleManager::OnMessage(const MessageBase& message) const {
  const auto found = modules_.find(message.Header.MainID);
  if (found == modules_.end()) return;
  // Whatever a handler throws, out of memory too, ends with its message: the frames after it are read as ever.
  HandlingTime::Measure([&] {
    try {
      found->second.OnMessage(message);
    } catch (...) {
      // Must be called inside the catch block: `Dropped` rethrows the current exception to learn
      // its type, and a bare `throw` with none active terminates the program.
      Dropped(found->second.GetMainName(), message.Header.AssistantID);
    }
  });
}

void ModuleManager::Dropped(const std::string& module, std::int32_t subId) noexcept {
  // Logging may itself throw, for instance when memory is short, and an exception leaving a
  // `noexcept` function would terminate.
  try {
    try {
      throw;
    } catch (const std::exception& error) {
      Log::Error("ModuleManager.OnMessage exception : {} ({}/{})", error.what(), module, subId);
    } catch (...) {
      Log::Error("ModuleManager.OnMessage exception : not a standard one ({}/{})", module, subId);
    }
  } catch (...) {
    LogCaught("A message's handler", nullptr);
  }
}

}  // namespace ZUVI
