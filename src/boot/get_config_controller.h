// The start-up fetch steps: each writes its result into `GetConfigModel`, which the start-up chain waits on.
#pragma once

#include <optional>
#include <string>

#include "framework/notify/controller.h"
#include "net/wire/server_config.h"

namespace ZUVI {

class GetConfigModel;

class GetConfigController : public Controller {
 public:
  GetConfigController();

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  void GetConfig_CheckIP();
  void GetConfig_CheckPermision();
  void GetConfig_GetConfigDuvEz();
  void GetConfig_UpdateLang();
  void GetConfig_GetLinkContainResources();
  void GetConfig_GetConfigBundle();
  void GetConfig_GetLinkAlternative();
  void GetConfig_GetDataResourcesXarnGame();
  void GetConfig_GetConfigIgnoreXarnGame();
  void GetConfig_GetConfigSlotGame();
  void GetConfig_GetConfigSlotUI();
  void GetConfig_GetConfigCardUI();
  void GetConfig_GetListSupportLanguages(const Args& args);

  void ProcessLanguages(const std::string& codes);
  void onServerConfigUpdateHandler(const std::optional<JSONServerConfigDataContent>& config);
  /// Plain GETs of the content; `done` has the body, or nothing after any failure.
  void Get(const std::string& url, std::function<void(std::optional<std::string>)> done);

  GetConfigModel& model_;
};

}  // namespace ZUVI
