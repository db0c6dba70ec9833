#include "net/connection/module_manager.h"

#include "base/log.h"

namespace ZUVI {

void BaseModule::OnMessage(const MessageBase& message) const {
  if (const auto found = events_.find(message.Header.AssistantID); found != events_.end()) found->second(message);
}

void ModuleManager::Register(BaseModule module) {
  const std::int32_t id = module.GetMainId();
  modules_.insert_or_assign(id, std::move(module));
}

void ModuleManager::OnMessage(const MessageBase& message) const {
  const auto found = modules_.find(message.Header.MainID);
  if (found == modules_.end()) return;
  try {
    found->second.OnMessage(message);
  } catch (const std::exception& error) {
    Log::Error("ModuleManager.OnMessage exception : {} ({}/{})", error.what(), found->second.GetMainName(),
               message.Header.AssistantID);
  }
}

}  // namespace ZUVI
