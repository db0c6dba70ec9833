// Dispatch in two steps: a manager finds the module by main id, and the module finds the handler by sub id.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "net/wire/frame.h"

namespace ZUVI {

class BaseModule {
 public:
  using OnMessageHandler = std::function<void(const MessageBase&)>;

  BaseModule(std::int32_t mainId, std::string name) : main_id_(mainId), name_(std::move(name)) {}

  std::int32_t GetMainId() const { return main_id_; }
  const std::string& GetMainName() const { return name_; }

  void On(std::int32_t subId, OnMessageHandler handler) { events_[subId] = std::move(handler); }
  /// Hands `handler` the `Record` that is the whole body, and drops any other message.
  template <class Record, class Handler>
  void OnExact(std::int32_t subId, Handler handler) {
    On(subId, [handler](const MessageBase& message) {
      if (const auto record = wire::FromExactBytes<Record>(message.Data)) handler(*record);
    });
  }

  void OnMessage(const MessageBase& message) const;

 private:
  std::int32_t main_id_;
  std::string name_;
  std::map<std::int32_t, OnMessageHandler> events_;
};

class ModuleManager {
 public:
  /// Replaces the module of the same main id. Not from inside one of its handlers.
  void Register(BaseModule module);
  /// A message that nothing handles is ignored; a handler that throws is logged.
  void OnMessage(const MessageBase& message) const;

 private:
  /// Logs the exception being handled, which dropped a message of `module`.
  static void Dropped(const std::string& module, std::int32_t subId) noexcept;

  std::map<std::int32_t, BaseModule> modules_;
};

}  // namespace ZUVI
