// Hands each received frame to the module of its controller id, and there to the handler of its request id.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "xarn/protocol/frame.h"
#include "xarn/shared.h"

namespace ZUVI::XARN {

class XarnBaseModule {
 public:
  using Handler = std::function<void(const XarnMessageBase&)>;

  XarnBaseModule(std::uint8_t mainId, std::string name) : main_id_(mainId), name_(std::move(name)) {}

  /// The controller id of the frames it takes.
  std::uint8_t GetMainId() const { return main_id_; }
  const std::string& GetMainName() const { return name_; }

  void AddEvent(std::uint8_t requestId, Handler handler) { events_[requestId] = std::move(handler); }
  /// A handler that throws costs its own frame only.
  void OnMessage(const XarnMessageBase& message) const;

 private:
  std::uint8_t main_id_;
  std::string name_;
  std::map<std::uint8_t, Handler> events_;
};

class XarnModuleManager : public Shared<XarnModuleManager> {
 public:
  XarnModuleManager();

  /// Replaces the module of the same id.
  void AddModule(XarnBaseModule module) {
    const std::uint8_t id = module.GetMainId();
    modules_.insert_or_assign(id, std::move(module));
  }
  /// Returns the bytes taken: 0 for a malformed frame.
  std::size_t OnMessage(std::string_view frame, XarnSocketType socketType = XarnSocketType::WS);

 private:
  std::map<std::uint8_t, XarnBaseModule> modules_;
};

}  // namespace ZUVI::XARN
