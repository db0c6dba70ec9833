/*
 * Holds the VIP model and spreads it: GetData fetches and converts the answer, then its
 * notifications lead to UpdateData for the view and the panels, and to SaveVipDataForSlot for the
 * stored icons. Opening takes two steps, since model_.isShowing becomes true only on
 * PopupVip_ShowSuccess, which the view sends once it is shown. Data and popup may therefore arrive
 * in either order, and UpdateData draws when both are there.
 */
#include "lobby/commerce/vip/popup_vip_controller.h"

#include "account/login_model.h"
#include "base/digest.h"
#include "boot/tracking.h"
#include "framework/duv_ez.h"
#include "framework/loading/loader.h"
#include "net/web/web_service.h"

namespace ZUVI {

PopupVipController::PopupVipController() : PopupController(KeyAction::PopupVip_Show, KeyAction::PopupVip_Hide) {
  AddEvent(KeyAction::PopupVip_GetData, &PopupVipController::GetData);
  AddEvent(KeyAction::PopupVip_UpdateData, &PopupVipController::UpdateData);
  AddEvent(KeyAction::PopupVip_Show, &PopupVipController::ShowUI);
  AddEvent(KeyAction::PopupVip_ShowSuccess, [this] {
    // Set before the update goes out, as UpdateData draws the view only while this is true.
    model_.isShowing = true;
    Notify(KeyAction::PopupVip_UpdateData);
  });
  AddEvent(KeyAction::PopupVip_Hide, &PopupVipController::HideUI);
  AddEvent(KeyAction::PopupVip_SaveVIPDataForSlot, &PopupVipController::SaveVipDataForSlot);
}

void PopupVipController::GetData() {
  WebService::Instance().GetVIPInfo().WhenDone(this, [this](const WebCall& call) {
    // The login goes on whatever the answer holds.
    if (LoginModel* login = GetModule<LoginModel>()) login->GetVipData = true;
    const std::optional<JSONVipInfoUser> answer = json::Parse<JSONVipInfoUser>(call.text());
    // Conversion comes before the notifications because UpdateData and SaveVipDataForSlot read
    // model_, not the answer.
    if (!answer || !model_.ConvertData(*answer)) return;
    Notify(KeyAction::PopupVip_UpdateData);
    Notify(KeyAction::PopupVip_SaveVIPDataForSlot);
    Notify(KeyAction::TopPanel_ConverDataFromPopupVip, *answer);
  });
}

// The bottom panel and the profile get the level even while the popup is closed; only the drawing
// depends on isShowing. With neither rows nor names there is nothing to send.
void PopupVipController::UpdateData() {
  if (model_.data.empty() && model_.nameVip.empty()) return;
  if (PopupVipView* view = Loaded(); view && model_.isShowing) view->UpdateData(model_);
  const auto link = model_.imglink.find(model_.VipLevel);
  const std::string image = link != model_.imglink.end() ? link->second : std::string();
  Notify(KeyAction::BotPanel_UpdateVIPinfo, model_.VipLevel, model_.GetNameVip(model_.VipLevel), image);
  Notify(KeyAction::InfoUserProfile_MyViP, model_.VipLevel, model_.GetNameVip(model_.VipLevel), image);
}

void PopupVipController::ShowUI() {
  Tracking::LogEvent("QELO_VIEW_VIP_INFO");
  // A popup that is already up is logged again, but neither fetched for nor opened a second time.
  if (model_.isShowing) return;
  Notify(KeyAction::PopupVip_GetData);
  Open();
}

void PopupVipController::HideUI() {
  model_.isShowing = false;
  Close();
  Notify(KeyAction::BannerAds_Show);
}

void PopupVipController::SaveVipDataForSlot() {
  for (const auto& [level, link] : model_.imglink) {
    if (link.empty()) continue;
    Loader::Instance().DownloadRuntime<Picture>(link, MD5String(link), this,
                                                [this, level](std::shared_ptr<const Picture> picture) {
                                                  // No picture gives an empty icon here. For level 3,
                                                  // vip_3 then keeps what it held, but my_VIP is
                                                  // overwritten with the empty icon if 3 is the
                                                  // player's level, so a former level's icon does not
                                                  // linger. VipLevel is read when the picture arrives,
                                                  // not when the download starts.
                                                  const Picture icon = picture ? *picture : Picture();
                                                  if (picture)
                                                    DuvEz::Instance().SetData("vip_" + std::to_string(level), icon);
                                                  if (level == model_.VipLevel)
                                                    DuvEz::Instance().SetData("my_VIP", icon);
                                                });
  }
}

}  // namespace ZUVI
