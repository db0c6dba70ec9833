#include "lobby/tutorial/tutorial_qelo_views.h"

#include "engine/content/prefab.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/loading/loader.h"
#include "framework/scene_panels.h"
#include "lobby/lobby_element.h"

namespace ZUVI {
namespace {

constexpr float kRingSeconds = 0.5f;
constexpr float kTextGap = 150;
constexpr float kSlideSeconds = 1;

/// Loads `prefab` once under the popup panel; `made` gets the copy, then `done` runs.
void LoadOnce(Element& view, bool& loading, Ref<Node>& popup, const char* prefab, std::function<void(Node&)> made,
              std::function<void()> done) {
  if (loading || popup) return;
  loading = true;
  Loader::Instance().LoadAsync<Prefab>(
      prefab, &view,
      [&loading, &popup, made = std::move(made), done = std::move(done)](std::shared_ptr<const Prefab> asset) {
        loading = false;
        const Ref<Node> parent = GetParentContainerForPopup();
        if (!asset || popup || !parent) return;
        popup = asset->Instantiate(*parent);
        made(*popup);
        if (done) done();
      });
}

}  // namespace

void TutorialQeloHightlightView::Init(std::function<void()> loadDone) {
  LoadOnce(
      *this, isProgressInit, popup, KeyResLobby::LOADER_TutorialPanel,
      [this](Node& overlay) {
        highlightTrans = overlay.Find("_highlight");
        clickAnim = overlay.Find("_clickHere");
        txtInfo = overlay.Find("_text");
        buttonHighlight = overlay.Find("_btn");
        if (Ref<Node> skip = overlay.Find("_skip")) {
          skip->SetActive(!curent.isHideSkipBtn);
          NotifyOnTap(*skip, "", KeyAction::TutorialQelo_Skip);
          SetText(*skip, "", Tr("key_skip"));
        }
      },
      std::move(loadDone));
}

void TutorialQeloHightlightView::Show(const TutorialQeloCheckpoint& checkpoint) {
  curent = checkpoint;
  if (!checkpoint.trans) return DestroyObject();
  if (!popup) return Init([this] { Show(curent); });
  popup->MoveToFront();
  popup->SetActive(true);
  if (txtInfo) {
    SetText(*txtInfo, "", checkpoint.content);
    txtInfo->SetActive(false);
  }
  if (clickAnim) clickAnim->SetActive(false);
  if (buttonHighlight) {
    buttonHighlight->SetActive(true);
    OnTap(*buttonHighlight, "", this, [this] { Notify(KeyAction::TutorialQelo_TapCheckPointID, curent.ID); });
  }
  if (!highlightTrans) return;
  highlightTrans->SetActive(true);
  highlightTrans->SetWorldPosition(Vec2(checkpoint.trans->WorldPosition()));
  KillTweens(*highlightTrans);
  highlightTrans->SetScale(0.0f);
  ScaleTo(*highlightTrans, 1, kRingSeconds).Eased(Ease::Linear).OwnedBy(this).OnComplete([this] { TutMoveDone(); });
}

void TutorialQeloHightlightView::TutMoveDone() {
  if (!highlightTrans) return;
  const Vec3 ring = highlightTrans->WorldPosition();
  if (txtInfo) {
    const float width = txtInfo->Peek<UiRect>() ? txtInfo->Peek<UiRect>()->Size().x : 0;
    const float side = ring.x > kScreenWidth / 2 ? -1.0f : 1.0f;
    txtInfo->SetWorldPosition(Vec2(ring.x + side * (width / 2 + kTextGap), ring.y));
    txtInfo->SetActive(!curent.content.empty());
  }
  if (clickAnim) {
    clickAnim->SetWorldPosition(Vec2(ring));
    clickAnim->SetActive(true);
  }
  if (buttonHighlight) buttonHighlight->SetWorldPosition(Vec2(ring));
}

void TutorialQeloHightlightView::HideWhithCover() {
  for (const Ref<Node>& part : {highlightTrans, txtInfo, buttonHighlight, clickAnim}) {
    if (part) part->SetActive(false);
  }
}

void TutorialQeloHightlightView::DisableActionClick() {
  if (buttonHighlight) OnTap(*buttonHighlight, "", this, [] {});
}

void TutorialQeloHightlightView::DestroyObject() {
  StopAllTasks();
  if (popup) popup->Destroy();
  popup = {};
  isProgressInit = false;
}

void TutorialQeloPanelChooseDuvEz_SlotView::Init(std::function<void()> loadDone) {
  LoadOnce(
      *this, isProgressInit, popup, KeyResLobby::LOADER_TutorialChooseDuvEz_Slot,
      [this](Node& panel) {
        panel.MoveToFront();
        if (panel.FindNamed("_header")) SetText(*panel.FindNamed("_header"), "", Tr("key_tutorial_choose_first_game"));
        if ((btnDuvEz = panel.FindNamed("_btnDuvEz"))) NotifyOnTap(*btnDuvEz, "", KeyAction::TutorialQelo_ChooseDuvEz);
        if ((btnSlot = panel.FindNamed("_btnSlot"))) {
          PlayLanguageClip(*btnSlot, {"china", "vietnam", "english"});
          NotifyOnTap(*btnSlot, "", KeyAction::TutorialQelo_ChooseSlot);
        }
      },
      std::move(loadDone));
}

void TutorialQeloPanelChooseDuvEz_SlotView::Show() {
  if (!popup) return Init([this] { Show(); });
  popup->MoveToFront();
  popup->SetActive(true);
  for (const auto& [button, side] : {std::pair{btnDuvEz, -1.5f}, {btnSlot, 1.5f}}) {
    if (!button) continue;
    const float home = button->position().x;
    button->SetX(home + side * kScreenWidth);
    MoveXTo(*button, home, kSlideSeconds).Eased(Ease::OutCubic);
  }
}

void TutorialQeloPanelChooseDuvEz_SlotView::Hide() {
  if (!popup) return;
  for (const auto& [button, side] : {std::pair{btnDuvEz, -1.5f}, {btnSlot, 1.5f}}) {
    if (button) MoveXTo(*button, button->position().x + side * kScreenWidth, kSlideSeconds).Eased(Ease::InCubic);
  }
  popup->DestroyAfter(kSlideSeconds);
  popup = {};
  isProgressInit = false;
}

}  // namespace ZUVI
