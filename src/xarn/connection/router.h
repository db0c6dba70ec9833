// Routes the extension channel by command key: to a hub, to the watchdog, or to the game's own handlers.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/signal.h"
#include "xarn/protocol/command.h"
#include "xarn/protocol/frame.h"
#include "xarn/shared.h"

namespace ZUVI::XARN {

class XarnGameDataFilterManager : public Shared<XarnGameDataFilterManager> {
 public:
  XarnGameDataFilterManager();

  void onEXTENSION(const XarnMessageBase& message);

  Signal<> onPong;
  /// After the hubs have had the table's state that follows a resumed session.
  Signal<> onRestored;

 private:
  /// False when the parameters are unreadable.
  using Filter = std::function<bool(const json::Value& parameters, const std::string& body)>;

  void AddUniversalFilters();
  void AddSlotFilters();
  void AddCardFilters();

  std::map<std::string_view, Filter, std::less<>> filters_;
};

}  // namespace ZUVI::XARN
