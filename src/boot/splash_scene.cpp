// The older splash scene: a percentage while the server configuration arrives, then the older login scene.
#include "boot/older_server_config.h"
#include "engine/content/script.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "net/config/game_config.h"
#include "net/web/config_fetch.h"
#include "net/web/web_service.h"

namespace ZUVI {

// The login scene opens once two things hold, in whichever order they come: the countdown has run
// out, and a configuration has arrived that forces no update and names this build's version.
class SplashScene : public Component {
  static constexpr double kSplashTime = 3;

  void OnStarted() override {
    WebService::Instance();
    ConfigFetch::Instance().GetConfig(true);
  }

  void OnEnabled() override {
    ConfigFetch::Instance().onServerConfigCheckUpdateHandler.Connect(
        this, [this](const ConfigFetch::Config& config) { onServerConfigUpdateHandler(config); });
  }
  void OnDisabled() override { ConfigFetch::Instance().onServerConfigCheckUpdateHandler.Disconnect(this); }

  void OnUpdate() override {
    // Stops the scene from being loaded again in the frames before it changes.
    if (loading_) return;
    loadingTime_ -= DeltaTime();
    // Half the time left shows 50%. The clamp holds the figure at 100% while the configuration is
    // still awaited, as the countdown then runs below zero.
    const double shown = 1 - std::clamp(loadingTime_ / kSplashTime, 0.0, 1.0);
    if (const Ref<Node> percent = SceneRoot().Find("_splash/txtPercent")) {
      SetText(*percent, "", fmt::format("{}%", static_cast<int>(shown * 100)));
    }
    if (loadingTime_ <= 0 && isHaveConfig_) {
      loading_ = true;
      Service<Scenes>().Load("Scenes/LoginScene");
    }
  }

  void onServerConfigUpdateHandler(const ConfigFetch::Config& received) {
    if (!received) return;
    const JSONServerConfigDataContent& config = *received;
    ApplyOlderServerConfig(config, {.masterAddress = true, .splashExtras = true});
    // Worked out afresh for each configuration received, so a later one can also withdraw the
    // permission to go on.
    isHaveConfig_ = config.ForceUpdate != "1" && config.VersionAndroid == GameConfig::VersionGame;
  }

  double loadingTime_ = kSplashTime;
  bool isHaveConfig_ = false;
  bool loading_ = false;
};

ZUVI_SCRIPT(SplashScene)

}  // namespace ZUVI
