#include "fish/room/canvas_manager.h"

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/handlers.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "fish/room/button_item_ingame.h"
#include "fish/room/fish_summary_popups.h"
#include "fish/room/game_table_ui.h"
#include "framework/notify/key_action.h"
#include "framework/notify/notify.h"
#include "framework/popups/popup_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/stores/key_sattic_model.h"
#include "framework/stores/static_model.h"
#include "net/config/game_config.h"
#include "platform/key_value_store.h"

namespace ZUVI {
namespace {

/// How far the menu slides, in logical pixels.
constexpr float kMenuSlide = 336;
constexpr double kLeavingWait = 30;
constexpr char kSlideId[] = "menu-slide";
constexpr char kChargingId[] = "charging";
constexpr float kChargingBeat = 1.12f;

}  // namespace

CanvasManager* CanvasManager::Instance() { return World::Exists() ? instance() : nullptr; }

void CanvasManager::OnInstanceCreated() {
  node().GetOrAdd<PopupRateGillrun>();
  node().GetOrAdd<PopupExitGame>();
  BindTap(node(), "OnTapMenu", this, [this] { onMenuButtonPressed(); });
  BindTap(node(), "OnTapRate", this, [this] { OnTapRateGillrun(); });
  BindTap(node(), "OnTapMusic", this, [this] { onClickMusicButton(); });
  BindTap(node(), "OnTapOthersSound", this, [this] { onClickOthersSoundButton(); });
  BindTap(node(), "OnTapBack", this, [this] {
    // Leaving the tutorial's room before its end gives up the tutorial and its reward: the player is asked first,
    // as its skip button asks, rather than finding himself back in the lobby with neither.
    const bool unfinished = World::Current().scene().name() == GameTableUI::kSceneTutorial &&
                            StaticModel::Instance().getValue<int>(KeySatticModel::tutorialResult) == 0;
    if (unfinished) return Notify(KeyAction::FishingTutorial_Skip);
    onBackButtonPressed();
  });
  Service<Input>().onKey.Connect(this, [this](Key key) {
    if (key != Key::Back || !IsLive() || GameConfig::Instance().IsOnFakeFishDie) return;
    // The payout rates, over the room, go first; the summary may have been closed by its own button since.
    if (PopupRateGillrun& rates = node().Need<PopupRateGillrun>(); rates.IsShown()) {
      rates.Hide();
      return;
    }
    hasShowExitGame_ = node().Need<PopupExitGame>().IsShown();
    if (hasShowExitGame_) {
      node().Need<PopupExitGame>().Close();
    } else {
      onShowPopupExitGame();
    }
    hasShowExitGame_ = !hasShowExitGame_;
  });
  ShowMusic();
  // The reminder that the room's coins are for play only, where the canvas has a place for it.
  const Ref<Node> notice = node().FindNamed("key_notice_fake_money");
  if (Text* text = notice ? notice->Peek<Text>() : nullptr) text->SetKey("key_notice_fake_money");
}

void CanvasManager::ShowMusic() {
  const bool on = !SoundManager::Instance().isMuted();
  if (const Ref<Node> button = node().FindNamed("MusicOn")) button->SetActive(on);
  if (const Ref<Node> button = node().FindNamed("MusicOff")) button->SetActive(!on);
  const bool others = GameConfig::Instance().isEnableSoundOrtherPlayer;
  if (const Ref<Node> button = node().FindNamed("OthersSoundOn")) button->SetActive(others);
  if (const Ref<Node> button = node().FindNamed("OthersSoundOff")) button->SetActive(!others);
}

void CanvasManager::onClickOthersSoundButton() {
  SoundManager::Instance().PlaySoundButtonClick();
  bool& others = GameConfig::Instance().isEnableSoundOrtherPlayer;
  others = !others;
  ShowMusic();
}

void CanvasManager::onMenuButtonPressed() {
  SoundManager::Instance().PlaySoundButtonClick();
  ToggleMenu();
}

void CanvasManager::ToggleMenu() {
  const Ref<Node> button = node().FindNamed("MenuButton");
  const Ref<Node> group = node().FindNamed("MenuGroup");
  if (!button || !group) return;
  // A press while the menu still slides lands it where that slide was going, and turns nothing back.
  if (IsTweening(TweenFilter(this, kSlideId))) return CompleteTweens(TweenFilter(this, kSlideId));
  const float way = showingMenu_ ? -kMenuSlide : kMenuSlide;
  MoveXTo(*button, button->position().x + way, kSlideSeconds).Eased(Ease::Linear).Id(kSlideId).OwnedBy(this);
  RotateBy(*button, showingMenu_ ? -180.0f : 180.0f, kSlideSeconds).Eased(Ease::Linear).Id(kSlideId).OwnedBy(this);
  MoveXTo(*group, group->position().x + way, kSlideSeconds).Eased(Ease::Linear).Id(kSlideId).OwnedBy(this);
  showingMenu_ = !showingMenu_;
}

void CanvasManager::onClickMusicButton() {
  SoundManager& sound = SoundManager::Instance();
  const bool on = sound.isMuted();
  sound.SwitchSound(on);
  Service<KeyValueStore>().SetInt(SoundManager::kStoreKey, on ? 1 : 0);
  ShowMusic();
}

void CanvasManager::OnTapRateGillrun() {
  SoundManager::Instance().PlaySoundButtonClick();
  node().Need<PopupRateGillrun>().Show();
}

void CanvasManager::onShowPopupExitGame() {
  // The summary comes over the room: an open bag goes first rather than stand over it.
  if (ButtonItemIngame* bag = ButtonItemIngame::Instance(); bag && bag->isShowing()) bag->Close();
  SoundManager::Instance().PlaySoundButtonClick();
  node().Need<PopupExitGame>().Show();
}

void CanvasManager::onBackButtonPressed() {
  SoundManager::Instance().PlaySoundButtonClick();
  PopupManager::Instance().CreatePopup_Wating(kLeavingWait, "");
  if (GameTableUI* table = GameTableUI::Instance()) table->BackToLobbyScreen(false);
}

void CanvasManager::PlayChargingAnim() {
  charging_ = true;
  elapsed_ = 0;
  count_ = kChargeCount;
  if (const Ref<Node> text = node().FindNamed("ChargeSkill")) {
    text->SetActive(true);
    SetText(*text, "Text", std::to_string(count_));
    // The countdown beats with the seconds while the skill waits to be fired.
    KillTweens(TweenFilter(this, kChargingId));
    text->SetScale(1);
    ScaleTo(*text, kChargingBeat, 0.5f).Eased(Ease::InOutSine).PingPong().Id(kChargingId).OwnedBy(this);
  }
}

void CanvasManager::StopChargingAnim() {
  charging_ = false;
  KillTweens(TweenFilter(this, kChargingId));
  if (const Ref<Node> text = node().FindNamed("ChargeSkill")) {
    text->SetScale(1);
    text->SetActive(false);
  }
}

void CanvasManager::OnUpdate() {
  if (!charging_) return;
  // The player reads the count: it keeps to the clock, whatever pace a tide gives the sea.
  elapsed_ += TheClock().real_delta();
  while (elapsed_ >= 1 && count_ > 0) {
    elapsed_ -= 1;
    --count_;
    if (const Ref<Node> text = node().FindNamed("ChargeSkill")) SetText(*text, "Text", std::to_string(count_));
  }
  if (count_ > 0) return;
  if (GameTableUI* table = GameTableUI::Instance()) table->FireArmedSkill(Vec2(640, 360));
  StopChargingAnim();
  count_ = kChargeCount;
}

ZUVI_SCRIPT(CanvasManager)

}  // namespace ZUVI
