/*
 * Opens the daily wheel's popup from a tap on its own control and acts as the popup's controller.
 * Show loads the week's record and, if it is whole, puts up a LuckyWheelView whose actions come
 * back through Receive. The view asks for its lists, then for a spin, which DoSpins requests and
 * SpinAnswered judges, and finally for the close. week_ and spin_ keep the latest answers, both
 * for the view and for listeners of the two signals.
 */
#include "lobby/commerce/wheel/popup_luck_wheel_data.h"

#include "boot/tracking.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/notices/notify_manager.h"
#include "lobby/commerce/wheel/wheel_parts.h"
#include "net/web/web_service.h"

namespace ZUVI {
namespace {

constexpr float kFadeSeconds = 0.9f;

// An answer is usable with result 1, one to seven login days and exactly sixteen slots: eight days
// or fifteen slots fail.
bool IsWhole(const JsonDataGetInfoOfUserBonusDailyDay_Wrapper& info) {
  const auto& bonus = info.Data.Bonus;
  return info.Result == 1 && !bonus.LoginBonus.empty() && bonus.LoginBonus.size() <= 7 &&
         bonus.RotateRingBonus.size() == PopupLuckWheelV4_Wheel::kSlots;
}

}  // namespace

void PopupLuckWheelV4_Data::OnCreated() {
  // The control that carries it opens it.
  OnTap(node(), "", this, [this] { Show(); });
}

void PopupLuckWheelV4_Data::Read(const Markup& markup) { _buttonQuaDiemDanh = markup.String("check-in"); }

void PopupLuckWheelV4_Data::OnEnabled() { DropCheckInButton(); }

// The button may stand after this control in the scene, so it is looked for again once the scene is whole.
void PopupLuckWheelV4_Data::OnStarted() { DropCheckInButton(); }

// The path is taken from the parent. It is cleared only once the button is destroyed, so a first
// try that finds nothing leaves the work to the next, and a try after a success does nothing.
void PopupLuckWheelV4_Data::DropCheckInButton() {
  if (_buttonQuaDiemDanh.empty() || !node().parent()) return;
  if (const Ref<Node> button = node().parent()->Find(_buttonQuaDiemDanh)) {
    button->Destroy();
    _buttonQuaDiemDanh.clear();
  }
}

void PopupLuckWheelV4_Data::OnDisabled() { StopAllTasks(); }

void PopupLuckWheelV4_Data::Show() {
  Stop("show");
  Start(
      [this]() -> Task {
        co_await NextFrame();
        isShow_ = true;
        week_ = {};
        WebCall call = WebService::Instance().GetInfoOfUserBonusDailyDay();
        co_await call;
        bool good = false;
        if (call.error().empty() && !call.text().empty()) {
          if (const auto answer = json::Parse<JsonDataGetInfoOfUserBonusDailyDay_Wrapper>(call.text())) week_ = *answer;
          // A list of the wrong length is a broken answer, as for the lobby's wheel.
          good = IsWhole(week_);
        }
        isShow_ = good;
        if (!good) co_return;
        // The view is made once and kept for later showings, so its settings are given only here.
        if (!ui_) {
          ui_ = node().Add<LuckyWheelView>();
          ui_->SetPlay({.send = [this](int action) { Receive(action); },
                        .autoSpinSeconds = 1,
                        .countdownText = false,
                        .fastForward = false,
                        .closeDelay = 0,
                        .autoSpinOnlyInLobby = true,
                        .checkpoints = false});
          filled_ = false;
        }
        // week_ must be filled by now: once shown, the view asks for its lists, and Receive serves
        // them from week_.
        onWeekDailyBonusDay.Emit(week_);
        ui_->Show();
      },
      "show");
}

void PopupLuckWheelV4_Data::Receive(int action) {
  switch (action) {
    case KeyAction::LuckyWheel_UpdateUIListReward:
      // Shown again, the popup keeps what it was filled with.
      if (ui_ && !std::exchange(filled_, true)) ui_->LuckyWheel_UpdateUIListReward(week_);
      return;
    case KeyAction::LuckyWheel_Spin: return DoSpins();
    case KeyAction::LuckyWheel_TapButtonGetReward:
      if (ui_) ui_->LuckyWheel_TapButtonGetReward(spin_);
      return;
    case KeyAction::LuckyWheel_ViewVIPBonus:
      if (ui_) ui_->LuckyWheel_ViewVIPBonus();
      return;
    case KeyAction::LuckyWheel_Close: return Close();
    default: return;
  }
}

void PopupLuckWheelV4_Data::DoSpins() {
  // An empty record has Result 0 and RotationID -1, so a failed or unreadable answer cannot pass
  // for an earlier win.
  spin_ = {};
  WebService::Instance().BonusDailyDay().WhenDone(this, [this](const WebCall& call) {
    if (call.error().empty() && !call.text().empty()) {
      if (const auto answer = json::Parse<JsonBonusDailyDay_Wapper>(call.text())) spin_ = *answer;
    }
    if (spin_.Result == 1)
      Tracking::LogEvent("QELO_RECIEVE_DAILYBONUS", static_cast<float>(spin_.Data.Total), "ValueToSum",
                         static_cast<float>(spin_.Data.Total));
    // Sent for refusals and failures too, so listeners have to check Result.
    onMyBonusDailyDay.Emit(spin_);
    SpinAnswered(spin_);
  });
}

void PopupLuckWheelV4_Data::SpinAnswered(const JsonBonusDailyDay_Wapper& spin) {
  // The wheel has slots 1 to 16: any other is a refusal, shown as the server's message or the network's.
  const bool slot = spin.Data.RotationID >= 1 && spin.Data.RotationID <= PopupLuckWheelV4_Wheel::kSlots;
  if (spin.Result == 1 && slot && ui_) return ui_->LuckyWheel_UpdateUIBonusDaily(spin);
  // A failed request leaves the answer empty; a refusal says why, whatever its result.
  ShowNotify(spin.Message.empty() ? Tr("key_popup_err_network") : KhmerUtil::Convert(spin.Message));
  CloseFast();
}

void PopupLuckWheelV4_Data::Close() {
  if (!ui_) return;
  TheClock().SetTimeScale(1);
  ui_->Hide();
  filled_ = false;
  // isShow() goes on returning true for 0.9 seconds after Hide, while the popup fades.
  Start(
      [this]() -> Task {
        co_await Seconds(kFadeSeconds);
        isShow_ = false;
      },
      "fade");
  // Sent only where something handles the action, as the scene that carries this control may have
  // no receiver for it.
  if (HasReceiver(KeyAction::GetUserBaseInfo_CallAPIBase)) Notify(KeyAction::GetUserBaseInfo_CallAPIBase);
}

void PopupLuckWheelV4_Data::CloseFast() {
  TheClock().SetTimeScale(1);
  if (ui_) ui_->Hide();
  filled_ = false;
}

ZUVI_SCRIPT(PopupLuckWheelV4_Data)

}  // namespace ZUVI
