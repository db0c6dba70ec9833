/*
 * Turns a link, from inside the client or from a push message, into the notification that opens
 * its target. A push is first stored by AddAcctionFromPush and waits there until
 * DeepLink_FecthPushLink sends it on as an internal link. FetchInternalLink then leaves the
 * target's id or code in DeepLinkModel, where needed, before it notifies.
 */
#include "boot/deep_link_controller.h"

#include "base/json.h"
#include "base/text.h"
#include "engine/scene/world.h"

namespace ZUVI {

DeepLinkModel& DeepLinkModel::Instance() { return Service<DeepLinkModel>(); }

// Text that is not a filled JSON object leaves an earlier pending action in place. Values are
// positional, so reading stops at the first gap: with "action" and "param_2" but no "param_1",
// only the action is kept.
void DeepLinkModel::AddAcctionFromPush(const std::string& data) {
  const std::optional<json::Value> parsed = json::ParseValue(data);
  if (!parsed || !parsed->is_object() || parsed->as_object().empty()) return;
  dataActionFromPush.clear();
  for (const char* key : {"action", "param_1", "param_2", "param_3"}) {
    const std::string value = json::Get<std::string>(*parsed, key).value_or("");
    if (value.empty()) break;
    dataActionFromPush.push_back(value);
  }
}

// A pending push action is not touched.
void DeepLinkModel::ResetAll() {
  idTargetEvent = idTargetShop = idTargetInventory = 0;
  giftCode.clear();
}

DeepLinkController::DeepLinkController() {
  AddEvent(KeyAction::DeepLink_Fecth, [] {});
  AddEvent(KeyAction::DeepLink_FecthInternalLink, &DeepLinkController::FetchInternalLink);
  AddEvent(KeyAction::DeepLink_FecthPushLink, [] {
    // Taken out before it is sent, so one push runs at most once. An action that is zero or not a
    // number is dropped.
    const std::vector<std::string> pending = std::exchange(DeepLinkModel::Instance().dataActionFromPush, {});
    if (pending.empty() || ParseNumber<int>(pending[0]).value_or(0) == 0) return;
    Args args;
    for (const std::string& value : pending) args.Add(value);
    NotifyWith(KeyAction::DeepLink_FecthInternalLink, args);
  });
}

void DeepLinkController::FetchInternalLink(const Args& args) {
  // The action may come as a number or, as from a push, as text.
  const int action = args.Get<int>(0).value_or(ParseNumber<int>(args.TextAt(0)).value_or(0));
  if (args.size() == 1) return Notify(action);
  if (args.size() != 2) return;
  const std::string parameter = args.TextAt(1);
  const std::optional<int> number = ParseNumber<int>(parameter);
  DeepLinkModel& model = DeepLinkModel::Instance();
  switch (action) {
    case KeyAction::CenterPanel_OnTapRoomGillrun:
      if (!number) return;
      // The room list is opened first, then the room within it.
      Notify(KeyAction::CenterPanel_OnTapButtonOpenListRoomGillrun);
      return Notify(action, *number);
    case KeyAction::CenterSlot_OnTapSlot:
    case KeyAction::CenterSlot_OnDeepLinkTapSlot:
      Notify(KeyAction::CenterPanel_OnListRoomGillrunBackMenu);
      return Notify(action, parameter);
    case KeyAction::PopupGroupTabEvents_TabEvents:
      if (!number) return;
      // Stored before the notification, so that its receivers can already read the target. The
      // parameter itself goes on as text.
      model.idTargetEvent = *number;
      return Notify(action, parameter);
    // A gift code may be any text, so it needs no number.
    case KeyAction::PopupGroupTabEvents_TabGiftCode: model.giftCode = parameter; return Notify(action, parameter);
    case KeyAction::Shop_ShowUI:
      if (!number) return;
      model.idTargetShop = *number;
      return Notify(action, parameter);
    case KeyAction::Inventory_ShowUI:
      if (!number) return;
      model.idTargetInventory = *number;
      return Notify(action, parameter);
    default: return Notify(action, parameter);
  }
}

}  // namespace ZUVI
