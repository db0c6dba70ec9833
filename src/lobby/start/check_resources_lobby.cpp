/*
 * Turns one event into the start-up sequence: notifications sent at once, then a task that polls
 * the model's flags and sends the rest in order.
 */
#include "lobby/start/check_resources_lobby.h"

#include "engine/tasks/task.h"
#include "framework/loading/loading_logic.h"

namespace ZUVI {

CheckResourcesLobbyController::CheckResourcesLobbyController() {
  AddEvent(KeyAction::CheckResourcesLobby_CheckResources, &CheckResourcesLobbyController::CheckResources);
}

void CheckResourcesLobbyController::CheckResources() {
  Notify(KeyAction::TopPanel_RenderNotLogin);
  Notify(KeyAction::CenterPanel_RenderNotLogin);
  Notify(KeyAction::BotPanel_RenderNotLogin);
  Start(
      []() -> Task {
        Notify(KeyAction::BotPanel_Init);
        co_await Until([] {
          // A model that is not bound yet counts as not ready, so the wait goes on.
          const auto* check = GetModule<CheckResourcesLobbyModel>();
          return check && check->AllReady();
        });
        Notify(KeyAction::CenterSlot_GetDataAllSlot);
        Notify(KeyAction::CenterSlot_GetDataAllCardGame);
        Notify(KeyAction::Sound_Init);
        Notify(KeyAction::Login_AutoLogin);
        Loading_Logic::ReportReady();
        Notify(KeyAction::Loading_Destroy);
      },
      "check");
}

}  // namespace ZUVI
