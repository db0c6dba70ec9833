#include "net/web/config_fetch.h"

#include "base/log.h"
#include "engine/scene/world.h"
#include "net/config/game_config.h"
#include "net/web/web_service.h"
#include "net/wire/scramble.h"

namespace ZUVI {
namespace {

constexpr double kLookupSeconds = 10;

ConfigFetch::Config ReadConfig(const WebAnswer<>& answer) {
  if (!answer.Ok()) return std::nullopt;
  if (!json::Get<bool>(answer.Data, "IsEncrypt").value_or(false)) {
    return json::Get<JSONServerConfigDataContent>(answer.Data, "Content");
  }
  const std::string scrambled = json::Get<std::string>(answer.Data, "Content").value_or("");
  return json::Parse<JSONServerConfigDataContent>(wire::Decrypt(GameConfig::Instance().keys.KeyWebService, scrambled));
}

}  // namespace

ConfigFetch& ConfigFetch::Instance() { return Service<ConfigFetch>(); }

void ConfigFetch::GetConfig(bool checkUpdate) {
  WebService::Instance().GetConfigServer().WhenDone(this, [this, checkUpdate](const WebCall& call) {
    if (checkUpdate) return onGetConfigUpdate(call);
    if (const Config config = ReadConfig(call.Answer())) onServerConfigHandler.Emit(*config);
  });
}

void ConfigFetch::onGetConfigUpdate(const WebCall& call) {
  const WebAnswer<> answer = call.Answer();
  const Config config = ReadConfig(answer);
  const bool refused = answer.error.empty() && !answer.Ok();
  if (!config && !refused && call.error().empty()) {
    Log::Warn("WebService.onGetConfigUpdate exception : the configuration could not be read");
  }
  if (config || refused || HasRequestAlternativeLink) return onServerConfigCheckUpdateHandler.Emit(config);
  if (!onServerConfigCheckUpdateHandler.HasListeners()) return;
  RequestAlternativeLink(this, [this](const std::string& link) {
    if (!link.empty() && GameConfig::Instance().ReplaceAPILink(link)) return GetConfig(true);
    onServerConfigCheckUpdateHandler.Emit(std::nullopt);
  });
}

void ConfigFetch::RequestAlternativeLink(const Object* owner, std::function<void(const std::string&)> found) {
  looked_up_.Connect(owner, std::move(found));
  if (lookup_) return;
  const auto ask = [this] {
    lookup_->SendText(
        fmt::format(R"({{"a":"{}", "b": "{}", "c": "true"}})", GameConfig::AppName, GameConfig::AppNumber));
  };
  const auto read = [this](std::string_view text) {
    HasRequestAlternativeLink = true;
    const auto answer = json::Parse<JSONRequestAlternativeLink>(text);
    if (!answer) Log::Warn("WebService.RequestAlternativeLink exception : the answer could not be read");
    FinishLookup(answer && IsHttpLink(answer->Url) ? answer->Url : "");
  };
  const auto fail = [this](auto&&...) { FinishLookup(""); };
  lookup_ = Service<WebSockets>().Connect(*this, GameConfig::Instance().WSLinkAlternative,
                                          {.onOpen = ask, .onText = read, .onError = fail, .onClose = fail});
  lookup_deadline_ = RealTime() + kLookupSeconds;
  World::Current().On(Phase::Update).Connect(this, [this] {
    if (RealTime() >= lookup_deadline_) FinishLookup("");
  });
}

void ConfigFetch::FinishLookup(const std::string& link) {
  World::Current().On(Phase::Update).Disconnect(this);
  lookup_.reset();
  std::exchange(looked_up_, {}).Emit(link);
}

}  // namespace ZUVI
