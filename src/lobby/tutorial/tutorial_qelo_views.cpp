#include "lobby/tutorial/tutorial_qelo_views.h"

#include <algorithm>

#include "engine/content/prefab.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/loading/loader.h"
#include "framework/scene_panels.h"
#include "framework/widgets/tutorial_ring.h"
#include "lobby/lobby_element.h"

namespace ZUVI {
namespace {

constexpr float kRingSeconds = 0.5f;
constexpr float kTextGap = 150;
constexpr float kSlideSeconds = 1;
/// How far the overlay's ring swells as it pulses.
constexpr float kRingPulse = 1.05f;
/// A ring at the very edge still shows, as a glow on the button.
constexpr float kSmallestRing = 0.2f;
/// A ring that shrinks to clear a text stays large enough to ring a finger's target.
constexpr float kSmallestClearRing = 0.4f;
/// A ring that has to fit itself again once the lobby is still goes there this fast; nearer than this it stays.
constexpr float kRingSettleSeconds = 0.2f;
constexpr float kRingSettled = 0.01f;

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

/// The popup that `target` stands in, such as the login's, or none for a target of the lobby itself.
const Node* PopupHolding(const Node* target) {
  const Ref<Node> popups = GetParentContainerForPopup();
  for (const Node* up = target; up && popups; up = up->parent()) {
    if (up->parent() == popups.get()) return up;
  }
  return nullptr;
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
  const Vec2 at(checkpoint.trans->WorldPosition());
  highlightTrans->SetWorldPosition(at);
  KillTweens(*highlightTrans);
  highlightTrans->SetScale(0.0f);
  ScaleTo(*highlightTrans, Vec3(FitRing(), 1), kRingSeconds).Eased(Ease::Linear).OwnedBy(this).OnComplete([this] {
    TutMoveDone();
  });
}

Vec2 TutorialQeloHightlightView::FitRing() {
  const Vec2 at(highlightTrans->WorldPosition());
  const Vec2 ringSize = highlightTrans->Peek<UiRect>() ? highlightTrans->Peek<UiRect>()->Size() : Vec2();
  const float onScreen = RingScaleOnScreen(at, ringSize);
  // Nor does its band cut across a text of the lobby, such as a room tile's name under its picture; the target's own
  // label it holds in its hole where the screen leaves room, and else keeps off as it keeps off the others.
  std::vector<Rect> own;
  texts_ = TextsOnScreen(popup.get(), curent.trans.get(), own, PopupHolding(curent.trans.get()));
  texts_.insert(texts_.end(), own.begin(), own.end());
  const RingBand band = RingBand::OfRing(ringSize.y, kRingPulse);
  const float wide = ringSize.x > 0 ? std::min(at.x, kScreenWidth - at.x) / (ringSize.x / 2 * kRingPulse) : onScreen;
  const Vec2 scale = RingScaleHolding(at, Vec2(onScreen), own, std::max(wide, onScreen), band);
  return RingScaleClearOf(at, scale, texts_, std::min(onScreen, kSmallestClearRing), band);
}

float RingScaleOnScreen(Vec2 at, Vec2 ringSize) {
  const float reach = std::max(ringSize.x, ringSize.y) / 2 * kRingPulse;
  if (reach <= 0) return 1;
  const float room = std::min({at.x, kScreenWidth - at.x, at.y, kScreenHeight - at.y});
  return std::clamp(room / reach, kSmallestRing, 1.0f);
}

void PlaceTutorialHint(const Node& ring, Node* text, bool showText, Node* hand, Node* tapArea,
                       std::span<const Rect> texts) {
  static constexpr float kMargin = 8;
  constexpr float kEdgeShare = 0.15f;
  // Under a button of the top bar stands its word: the finger points at it from below rather than lie over it.
  constexpr float kUnderWord = 40;  // below the word, also at the top of its bob
  constexpr float kHandLength = 94;
  const Vec3 at = ring.WorldPosition();
  const float ringHalf = ring.Peek<UiRect>() ? ring.Peek<UiRect>()->Size().y / 2 * ring.scale().y : 0;
  const bool nearTop = at.y > kScreenHeight * (1 - kEdgeShare);
  const float handDrop = nearTop && hand ? ringHalf + kUnderWord : 0;
  if (text) {
    const Vec2 size = text->Peek<UiRect>() ? text->Peek<UiRect>()->Size() : Vec2();
    const float side = at.x > kScreenWidth / 2 ? -1.0f : 1.0f;
    Vec2 place(at.x + side * (size.x / 2 + kTextGap), at.y);
    // A ring near the top or the bottom edge, where the bars and the titles are, has its text under or over it.
    if (nearTop) place = Vec2(at.x, at.y - (handDrop > 0 ? handDrop + kHandLength : ringHalf) - size.y / 2);
    if (at.y < kScreenHeight * kEdgeShare) place = Vec2(at.x, at.y + ringHalf + size.y / 2);
    const auto inside = [](float value, float half, float length) {
      return std::clamp(value, half + kMargin, std::max(half + kMargin, length - half - kMargin));
    };
    text->SetWorldPosition(Vec2(inside(place.x, size.x / 2, kScreenWidth), inside(place.y, size.y / 2, kScreenHeight)));
    text->SetActive(showText);
  }
  if (hand) {
    // Up from below it points at its target; where it would hide a text there, it stands above and points down,
    // but under the top bar's word, where above is off the screen.
    const Vec2 place(at.x, at.y - handDrop);
    const UiRect* rect = hand->Peek<UiRect>();
    const Vec2 size = rect ? rect->Size() : Vec2();
    const Vec2 pivot = rect && size.x > 0 && size.y > 0 ? -rect->LocalRect().min / size : Vec2(0.5f);
    const bool above = handDrop == 0 && TextHiddenByFinger(place, size, Vec2(pivot.x, 1 - pivot.y), texts) <
                                            TextHiddenByFinger(place, size, pivot, texts);
    hand->SetWorldPosition(place);
    hand->SetScale(Vec3(1, above ? -1 : 1, 1));
    hand->SetActive(true);
  }
  if (tapArea) {
    tapArea->SetWorldPosition(Vec2(at));
    tapArea->SetActive(true);
  }
}

void TutorialQeloHightlightView::TutMoveDone() {
  if (!highlightTrans) return;
  const auto place = [this] {
    if (!highlightTrans) return;
    PlaceTutorialHint(*highlightTrans, txtInfo.get(), !curent.content.empty(), clickAnim.get(), buttonHighlight.get(),
                      texts_);
  };
  // The lobby may still have been coming in as the ring grew (the tiles' own entrance): the ring fits itself again
  // to the texts where they have come to rest.
  const Vec2 settled = FitRing();
  if (glm::length(settled - Vec2(highlightTrans->scale())) < kRingSettled) return place();
  ScaleTo(*highlightTrans, Vec3(settled, 1), kRingSettleSeconds).Eased(Ease::Linear).OwnedBy(this).OnComplete(place);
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
