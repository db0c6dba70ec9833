/*
 * Builds each popup afresh from its prefab under the scene's popup container, fills in its texts
 * and one tile per fish kind, then lets it grow into view. Closing forgets the popup at once and
 * leaves the node to fade and destroy itself, so `popup_` refers to the open popup and not to one
 * on its way out. The summary takes its figures from `BattleManager` at the moment it opens.
 * During the tutorial it also puts up the step that points at its leave button.
 */
#include "fish/room/fish_summary_popups.h"

#include "base/coin_text.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "fish/objects/fish_kinds.h"
#include "fish/room/battle_manager.h"
#include "fish/room/canvas_manager.h"
#include "framework/language/tr.h"
#include "framework/notify/key_action.h"
#include "framework/notify/notify.h"
#include "framework/scene_panels.h"
#include "framework/sound/sound_manager.h"
#include "net/config/game_config.h"

namespace ZUVI {
namespace {

// Times the growing, the fading, the delayed destruction and the tutorial's wait alike, so they
// stay in step when it changes.
constexpr float kShowSeconds = 0.5f;
constexpr float kSmallest = 0.35f;
const Color kNoCatch{1, 1, 1, 0.35f};
const Color kCaught{1, 0.86f, 0.2f, 1};

// Null when the scene offers no popup panel. Both `Show` methods test this before they destroy the
// old popup, so one that is already open stays.
Node* Container() {
  const Ref<Node> panel = GetParentContainerForPopup();
  return panel ? panel.get() : nullptr;
}

/// The body grows from a third and the popup fades in.
void PlayShow(Node& popup, Node& body) {
  popup.SetOpacity(0);
  body.SetScale(kSmallest);
  ScaleTo(body, 1, kShowSeconds).Eased(Ease::OutCirc);
  FadeTo(popup, 1, kShowSeconds).Eased(Ease::OutCirc);
}

/// A popup closed while it still grows shrinks from where it was.
void PlayHide(Node& popup, Node& body) {
  // Without this the opening tweens would go on driving the same scale and opacity against the
  // closing ones.
  KillTweens(popup);
  KillTweens(body);
  ScaleTo(body, 0.7f, kShowSeconds).Eased(Ease::InBack);
  FadeTo(popup, 0, kShowSeconds).Eased(Ease::InBack);
  // Matches the length of the fade, so the node goes when it has become invisible.
  popup.DestroyAfter(kShowSeconds);
}

// The kind's number picks the picture: kind 5 shows `CCFish5`.
void SetFishPicture(Node& tile, int kind) {
  Image& image = tile.At<Image>("imgFish");
  image.SetPictureNamed(fmt::format("CCFish{}", kind));
}

}  // namespace

std::vector<int> SummaryKinds() {
  std::vector<int> kinds;
  // The upper bound is included: 30 numbers less two leave 28, the count `kTiles` states.
  for (int kind = 0; kind <= 29; ++kind)
    if (kind != 23 && kind != 27) kinds.push_back(kind);
  return kinds;
}

// A reference alone is not enough, since it may still hold a node already marked for destruction.
bool PopupRateGillrun::IsShown() const { return popup_ && !popup_->IsDoomed(); }

void PopupRateGillrun::Show() {
  isAlowShow_ = true;
  Node* container = Container();
  if (!container) return;
  // A second call replaces the open popup at once, without the closing animation.
  if (popup_) popup_->Destroy();
  Node& popup = Service<Resources>().Get<Prefab>("UIGame_Ratepopup")->Instantiate(*container);
  popup_ = &popup;
  Node& body = popup.At("MainPanel");
  SetTextKey(popup, "MainPanel/btnThoat/key_Dong", "key_Dong");
  SetTextKey(popup, "MainPanel/key_rate_win", "key_rate_win");
  BindTap(popup, "OnTapCloseRate", this, [this] { Hide(); });
  Node& rows = popup.At("MainPanel/pnlFish");
  const auto row = Service<Resources>().Get<Prefab>("RateRow");
  // Stops at 27, so kinds 28 and 29 appear in the summary but get no rate row.
  for (int kind = 0; kind < kKinds; ++kind) {
    if (kind == kDeny1 || kind == kDeny2) continue;
    Node& shown = row->Instantiate(rows);
    SetFishPicture(shown, kind);
    SetText(shown, "txtFishMoney", RateLabel(kind));
  }
  PlayShow(popup, body);
}

void PopupRateGillrun::Hide() {
  isAlowShow_ = false;
  SoundManager::Instance().PlaySoundButtonClick();
  if (!IsShown()) return;
  PlayHide(*popup_, popup_->At("MainPanel"));
  // Cleared while the node still fades, so a second tap plays the click but starts no second
  // closing.
  popup_ = nullptr;
}

bool PopupExitGame::IsShown() const { return popup_ && !popup_->IsDoomed(); }

void PopupExitGame::Show() {
  isAlowShow_ = true;
  Node* container = Container();
  if (!container) return;
  if (popup_) popup_->Destroy();
  Node& popup = Service<Resources>().Get<Prefab>("UIGame_ExitPopup")->Instantiate(*container);
  popup_ = &popup;
  const BattleManager& battle = BattleManager::Instance();
  SetText(popup, "MainPanel/txtTotalXu", Tr("key_Xu") + ": " + GoldToStringWithComma(battle.CurrentMoney));
  SetText(popup, "MainPanel/txtFishMoney",
          Tr("key_tit_coin_bullets") + GoldToStringWithComma(battle.TotalCoinBulletFire));
  SetTextKey(popup, "MainPanel/imgTitle/key_userprofile_tab_thong_tin", "key_title_info");
  SetTextKey(popup, "MainPanel/btnDong/Label", "key_Dong");
  SetTextKey(popup, "MainPanel/btnThoat/Label", "key_Thoat");
  BindTap(popup, "OnTapStay", this, [this] { Close(); });
  BindTap(popup, "OnTapLeave", this, [] {
    if (CanvasManager* canvas = CanvasManager::Instance()) canvas->onBackButtonPressed();
  });
  Node& grid = popup.At("MainPanel/pnlFish");
  const auto tile = Service<Resources>().Get<Prefab>("FishTile");
  for (const int kind : SummaryKinds()) {
    Node& shown = tile->Instantiate(grid);
    SetFishPicture(shown, kind);
    // `find` adds no entry for a kind that was not caught; such a kind counts as 0 and shows a
    // faint "x0", while three catches show a yellow "x3".
    const auto caught = battle.mapFishDie.find(static_cast<FishKind>(kind));
    const int count = caught == battle.mapFishDie.end() ? 0 : caught->second;
    SetText(shown, "txtFishMoney", fmt::format("x{}", count));
    shown.At<Text>("txtFishMoney").SetColor(count == 0 ? kNoCatch : kCaught);
  }
  PlayShow(popup, popup.At("MainPanel"));
  if (GameConfig::Instance().IsOnFakeFishDie) {
    // Waits until the body has its full size, because the tutorial places its ring by the button's
    // position on the screen.
    After(kShowSeconds, [this] {
      // The popup may have been closed during the wait, which leaves `popup_` null.
      if (!IsShown()) return;
      // The controller reads these by position and type: target, checkpoint id, text. The number
      // is cast to the checkpoint enum and must follow it. This has to come before the next
      // notice, which takes the first pending checkpoint and does nothing when there is none.
      Notify(KeyAction::FishingTutorial_AddCheckpoint, Ref<Node>(popup_->At("MainPanel/btnThoat")), 8,
             Tr("key_fish_tut_confirm_back"));
      Notify(KeyAction::FishingTutorial_NextCheckpoint, 0.2f);
    });
  }
}

void PopupExitGame::Close() {
  isAlowShow_ = false;
  SoundManager::Instance().PlaySoundButtonClick();
  if (!IsShown()) return;
  PlayHide(*popup_, popup_->At("MainPanel"));
  popup_ = nullptr;
}

}  // namespace ZUVI
