/*
 * Takes the daily reward popup through one round: fill the lists, count down, spin, count the
 * award up, close. Taps and steps leave through Send as actions, and whoever drives the popup
 * answers by calling the LuckyWheel_ methods with the server's records. state_ goes from NotSpin
 * to Spinning to SpinDone and decides what Spin and Collect may do. The timed steps are tasks that
 * check IsLoaded before they touch a node, since the popup may have gone while they waited.
 */
#include "lobby/commerce/wheel/lucky_wheel_view.h"

#include "base/coin_text.h"
#include "engine/tasks/countdown.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/duv_ez.h"
#include "framework/language/tr.h"
#include "framework/notices/notify_manager.h"
#include "framework/sound/sound_manager.h"
#include "lobby/commerce/wheel/wheel_parts.h"
#include "lobby/tutorial/tut_checkpoint.h"

namespace ZUVI {
namespace {

constexpr int kDays = 7;
constexpr double kRedSlot = 100'000;
constexpr float kCountSeconds = 1;
constexpr char kBot[] = "Main/BotBar/";
constexpr char kTop[] = "Main/TopBar/";

}  // namespace

LuckyWheelView::LuckyWheelView() : PopupView(PopupStyle{.prefab = "ZUVI.PopupLuckWheelV4_UI_Global", .box = "Main"}) {}

bool LuckyWheelView::InCheckpointWalk() const {
  // Only the first-run tutorial walks the wheel's Collect; a player past it is shown no hint.
  return play_.checkpoints && DuvEz::Instance().GetData<int>(DuvEz::kTutorialProgressKey) > 0;
}

// A controller that set play_.send gets the action alone; Notify is then not called, so its taps
// do not reach the daily wheel's actions as well.
void LuckyWheelView::Send(int action) const {
  if (play_.send) return play_.send(action);
  Notify(action);
}

// Starts a fresh round: a state or a collected mark left from an earlier showing would block the
// spin or the Collect. Labels and buttons are looked up first, so a prefab without one loses only
// that part.
void LuckyWheelView::Bind(Node& popup) {
  wheel_ = popup.Find<PopupLuckWheelV4_Wheel>("Main/Wheel/Content");
  state_ = StateSpin::NotSpin;
  collected_ = false;
  for (const char* key : {"key_dailybonus_dailybonus", "key_dailybonus_dailybonuscombo"}) {
    if (popup.Find(std::string(kTop) + key)) SetText(popup, std::string(kTop) + key, Tr(key));
  }
  for (const char* key : {"key_dailybonus_basicaward", "key_dailybonus_vipbonus", "key_dailybonus_loginbonuscombo"}) {
    if (popup.Find(std::string(kBot) + key)) SetText(popup, std::string(kBot) + key, Tr(key));
  }
  if (popup.Find(std::string(kBot) + "key_dailybonus_tooltip")) {
    SetText(popup, std::string(kBot) + "key_dailybonus_tooltip",
            Tr("key_dailybonus_basicaward") + " = " + Tr("key_dailybonus_totalpoint") + " x 1.200");
  }
  if (popup.Find("Main/ButtonSpin/key_dailybonus_spin")) {
    SetText(popup, "Main/ButtonSpin/key_dailybonus_spin", Tr("key_dailybonus_spin"));
  }
  if (popup.Find("Main/BotBar/ButtonCollect/key_dailybonus_collect")) {
    SetText(popup, "Main/BotBar/ButtonCollect/key_dailybonus_collect", Tr("key_dailybonus_collect"));
  }
  if (popup.Find("Main/ButtonSpin")) OnTap(popup, "Main/ButtonSpin", this, [this] { TapSpin(); });
  if (popup.Find("Main/BotBar/ButtonCollect")) {
    OnTap(popup, "Main/BotBar/ButtonCollect", this, [this] { Send(KeyAction::LuckyWheel_TapButtonGetReward); });
  }
  for (const char* path : {"Main/Vipdetail/_btnClose", "Main/BotBar/btnDetailVip"}) {
    if (popup.Find(path)) OnTap(popup, path, this, [this] { Send(KeyAction::LuckyWheel_ViewVIPBonus); });
  }
  if (Ref<Node> row = popup.Find("Main/Vipdetail/_transViewVIPBonus/_item")) row->SetActive(false);
  if (Ref<Node> collect = popup.Find("Main/BotBar/ButtonCollect"); collect && InCheckpointWalk()) {
    Notify(KeyAction::Tutorial_AddCheckpoint, collect.get(), TUTORIAL_CHECKPOINT_ID::LuckyWheel,
           Tr("key_tutorial_getreward_luckywheel"));
  }
}

void LuckyWheelView::SetCollectable(bool on) {
  if (IsLoaded() && popup().Find("Main/BotBar/ButtonCollect"))
    SetInteractable(popup(), "Main/BotBar/ButtonCollect", on);
}

// secondAutoSpin_ is set before the countdown starts, because CountDown reads it as its first
// number. shown_ tells OnHidden that the popup did stand.
void LuckyWheelView::OnShown() {
  shown_ = true;
  popup().MoveToFront();
  if (popup().Find("Main/Vipdetail")) SetVisible(popup(), "Main/Vipdetail", false);
  secondAutoSpin_ = play_.autoSpinSeconds;
  Send(KeyAction::LuckyWheel_UpdateUIListReward);
  Start(CountDown(), "countdown");
}

// A spin runs the world's clock at 3 or 20 times its pace, so a popup that goes in mid-spin must
// put it back to 1, or the rest of the game would stay fast. Bind finds the wheel again.
void LuckyWheelView::OnHidden() {
  TheClock().SetTimeScale(1);
  wheel_ = nullptr;
  // A popup that could not be built is a step of the login that failed: the queue goes on.
  if (!std::exchange(shown_, false)) Send(KeyAction::LuckyWheel_Close);
}

void LuckyWheelView::OnDisabled() {
  TheClock().SetTimeScale(1);
  PopupView::OnDisabled();
}

void LuckyWheelView::LuckyWheel_UpdateUIListReward(const JsonDataGetInfoOfUserBonusDailyDay_Wrapper& info) {
  if (!IsLoaded() || info.Result != 1) return;
  Node& root = popup();
  const auto& days = info.Data.Bonus.LoginBonus;
  const int today = info.Data.UserBonus.DayLogin;
  for (int i = 0; i < kDays; ++i) {
    const std::string n = std::to_string(i + 1);
    if (Ref<Node> line = root.Find(std::string(kTop) + "CheckDaily/line" + n)) {
      line->SetActive(i + 1 < today);
    }
    // A list of fewer than seven days leaves the remaining texts and balls as they were; their
    // lines are already set above.
    if (i >= static_cast<int>(days.size())) continue;
    if (root.Find(std::string(kTop) + "TextDay" + n)) {
      SetText(root, std::string(kTop) + "TextDay" + n, KhmerUtil::Convert(days[static_cast<std::size_t>(i)].Name));
    }
    if (root.Find(std::string(kTop) + "Percent" + n)) {
      SetText(root, std::string(kTop) + "Percent" + n, std::to_string(days[static_cast<std::size_t>(i)].Number) + "%");
    }
    if (Ref<Node> ball = root.Find(std::string(kTop) + "CheckDaily/Ball" + n)) {
      const std::string look = i == today - 1 ? "current" : i < today - 1 ? "before" : "after";
      for (const char* kind : {"current", "before", "after"}) {
        if (ball->Find(kind)) SetVisible(*ball, kind, look == kind);
      }
      ball->SetScale(i == today - 1 && i >= 1 ? 1.2f : 1.0f);
    }
  }
  if (Ref<Node> list = root.Find("Main/Vipdetail/_transViewVIPBonus")) {
    const auto& rows = info.Data.Bonus.VipBonus;
    FillList(*list, rows.size(), [&](Node& row, std::size_t i) {
      if (auto* view = row.Peek<PopupLuckWheelV4_MemVipView>()) {
        // The row's position stands for the VIP level, so the list must come in level order from
        // 0: the row's own VipLevel is not read.
        view->UpdateValue(KhmerUtil::Convert(rows[i].Name), WheelSlotText(rows[i].Number),
                          static_cast<int>(i) == info.Data.UserBonus.VipLevel);
      }
    });
  }
  const auto& slots = info.Data.Bonus.RotateRingBonus;
  for (std::size_t i = 0; i < slots.size() && i < PopupLuckWheelV4_Wheel::kSlots; ++i) {
    const Ref<Node> label = root.Find("Main/Wheel/Content/coin" + std::to_string(i + 1));
    if (!label) continue;
    SetText(*label, "", WheelSlotText(slots[i].Number));
    // A slot of exactly 100,000 coins is already red; 99,999 is still yellow.
    TextAt(*label, "").SetColor(slots[i].Number >= kRedSlot ? Color::Hex(0xff4a4a) : Color::Hex(0xffe04a));
    label->SetScale(0.7f);
    ScaleTo(*label, 1, 1).Eased(Ease::Linear).OwnedBy(this);
  }
}

Task LuckyWheelView::CountDown() {
  const std::string path = "Main/_txtAutoSpin";
  co_await ZUVI::CountDown(Countdown(secondAutoSpin_), [this, path](int left) {
    secondAutoSpin_ = left;
    if (left > 0 && play_.countdownText && IsLoaded() && popup().Find(path))
      SetText(popup(), path, Tr("key_luckywheel_autospin", left));
  });
  if (IsLoaded() && popup().Find(path)) SetText(popup(), path, "");
  if (play_.autoSpinOnlyInLobby && !HasReceiver(KeyAction::BannerAds_Show)) co_return;
  // If the player tapped during the countdown, the state has left NotSpin and this call does
  // nothing.
  TapSpin();
}

void LuckyWheelView::TapSpin() {
  if (state_ != StateSpin::NotSpin) return;
  // Set before the request goes out, so that a second tap or the end of the countdown cannot ask
  // for another spin while the first is pending.
  state_ = StateSpin::Spinning;
  Send(KeyAction::LuckyWheel_Spin);
}

void LuckyWheelView::LuckyWheel_UpdateUIBonusDaily(const JsonBonusDailyDay_Wapper& spin) {
  state_ = StateSpin::Spinning;
  SetCollectable(true);
  // The callback keeps its own copy of the answer, as it runs long after this call returns. When
  // ButtonSpin refuses the slot or finds no body, the callback will not come, so the popup is
  // closed here instead.
  if (!wheel_ || !wheel_->ButtonSpin(spin.Data.RotationID, [this, spin] { Start(ShowResult(spin), "result"); })) {
    Send(KeyAction::LuckyWheel_Close);
  }
}

// Counts the parts one after another, then the total. Each part above 0 takes a second: with basic
// 1200, VIP 0 and login 300 the total starts after two seconds. The record is taken by value
// because the task outlives the caller's argument.
Task LuckyWheelView::ShowResult(JsonBonusDailyDay_Wapper spin) {
  state_ = StateSpin::SpinDone;
  if (InCheckpointWalk()) Notify(KeyAction::Tutorial_Show);
  if (spin.Result != 1) {
    Send(KeyAction::LuckyWheel_Close);
    co_return;
  }
  SetCollectable(true);
  const std::pair<const char*, double> parts[] = {{"BasicAward", spin.Data.TotalBasicAward},
                                                  {"VipBonus", spin.Data.TotalVip},
                                                  {"LoginBonus", spin.Data.TotalCombo}};
  for (const auto& [name, amount] : parts) {
    if (amount > 0 && IsLoaded() && popup().Find(std::string(kBot) + name)) {
      co_await CountUp(std::string(kBot) + name, amount);
    }
  }
  if (IsLoaded() && popup().Find(std::string(kBot) + "Total")) {
    SoundManager::Instance().PlaySFX("CoinCollectSmall");
    const std::string path = std::string(kBot) + "Total";
    TweenValue(this, 0, spin.Data.Total, kCountSeconds, [this, path](double value) {
      if (IsLoaded()) SetText(popup(), path, WheelSlotText(value));
    }).Eased(Ease::OutExpo);
  }
}

Task LuckyWheelView::CountUp(std::string path, double amount) {
  SoundManager::Instance().PlaySFX("CoinCollectSmall");
  TweenValue(this, 0, amount, kCountSeconds, [this, path](double value) {
    if (IsLoaded()) SetText(popup(), path, WheelSlotText(value));
  }).Eased(Ease::OutExpo);
  // The wait runs beside the tween and lasts as long; the exact amount is written after it, so the
  // text cannot end on an in-between value.
  co_await Seconds(kCountSeconds);
  if (IsLoaded()) SetText(popup(), path, WheelSlotText(amount));
}

// The state decides what Collect means: during a spin it can only hurry the wheel, before one it
// shows a hint, and after one it settles the amounts and closes.
void LuckyWheelView::LuckyWheel_TapButtonGetReward(const JsonBonusDailyDay_Wapper& spin) {
  switch (state_) {
    case StateSpin::Spinning:
      if (wheel_ && play_.fastForward) wheel_->ForceDoneSpin();
      return;
    case StateSpin::NotSpin: return ShowNotify(Tr("key_dailybonus_spintoreward"));
    case StateSpin::SpinDone: break;
  }
  // Collected once: a second Collect or back key would put off the close.
  if (!IsLoaded() || std::exchange(collected_, true)) return;
  // The counting has to stop first, or a running tween would write a partial value over the final
  // amounts set below.
  Stop("result");
  KillTweens(this);
  const std::pair<const char*, double> parts[] = {{"BasicAward", spin.Data.TotalBasicAward},
                                                  {"VipBonus", spin.Data.TotalVip},
                                                  {"LoginBonus", spin.Data.TotalCombo},
                                                  {"Total", spin.Data.Total}};
  for (const auto& [name, amount] : parts) {
    if (popup().Find(std::string(kBot) + name)) SetText(popup(), std::string(kBot) + name, WheelSlotText(amount));
  }
  if (Ref<Node> effect = popup().Find(std::string(kBot) + "EffectRewardLuckyWheel")) effect->SetActive(true);
  SetCollectable(false);
  Start(CloseSoon(), "close");
}

Task LuckyWheelView::CloseSoon() {
  // A delay of 0 sends the close without waiting.
  if (play_.closeDelay > 0) co_await Seconds(play_.closeDelay);
  Send(KeyAction::LuckyWheel_Close);
}

void LuckyWheelView::LuckyWheel_ViewVIPBonus() {
  if (!IsLoaded() || !popup().Find("Main/Vipdetail")) return;
  Node& panel = popup().At("Main/Vipdetail");
  panel.SetActive(!panel.active());
}

}  // namespace ZUVI
