// The lobby's start-up check: it renders the three bars for a guest, waits until each has reported ready, then starts
// the game lists, the sound and the automatic login.
#pragma once

#include "framework/notify/controller.h"

namespace ZUVI {

class CheckResourcesLobbyModel : public IModel {
 public:
  bool isTopReady = false;
  bool isMidReady = false;
  bool isBotReady = false;

  bool AllReady() const { return isTopReady && isMidReady && isBotReady; }
};

class CheckResourcesLobbyController : public Controller {
 public:
  CheckResourcesLobbyController();

 private:
  void CheckResources();
};

}  // namespace ZUVI
