// Fetches the server configuration, and looks for the web service elsewhere when it does not answer.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/signal.h"
#include "net/web/web_call.h"
#include "net/wire/server_config.h"
#include "platform/websocket.h"

namespace ZUVI {

class ConfigFetch : public Object {
 public:
  using Config = std::optional<JSONServerConfigDataContent>;

  static ConfigFetch& Instance();

  /// With `checkUpdate`, always ends in `onServerConfigCheckUpdateHandler`, with nothing when it failed. Without, it
  /// tries no other address and raises `onServerConfigHandler` only when it succeeds.
  void GetConfig(bool checkUpdate);
  Signal<Config> onServerConfigCheckUpdateHandler;
  Signal<JSONServerConfigDataContent> onServerConfigHandler;

  /// Asks the lookup service for the web service's new base link. `found` is always called once: with an empty text
  /// when there is none.
  void RequestAlternativeLink(const Object* owner, std::function<void(const std::string&)> found);
  /// The lookup has answered in this run, so asking again is no use.
  bool HasRequestAlternativeLink = false;

 private:
  void onGetConfigUpdate(const WebCall& call);
  void FinishLookup(const std::string& link);

  std::unique_ptr<WebSocket> lookup_;
  Signal<std::string> looked_up_;
  double lookup_deadline_ = 0;
};

}  // namespace ZUVI
