/*
 * Opens, queues and closes the popups below one node. Show either refuses a popup, queues it or
 * hands it to Open, which sets the starting pose and runs the tweens. Close takes the last entry
 * of `open_`, lets it move out as `closing_`, and a delayed task then puts it away and opens the
 * next one waiting. `open_` is in opening order, its back being the top, and the dim follows
 * whether it is empty. The waiting panel runs beside this with its own tasks.
 */
#include "games/common/popup_layer.h"

#include <algorithm>
#include <utility>

#include "engine/content/script.h"
#include "engine/tween/transition.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace ZUVI::GAMES {
namespace {

constexpr float kScaleFrom = 0.7f;
constexpr float kSlideFrom = 720;
constexpr char kCloseTask[] = "close";
constexpr char kWaitingTask[] = "waiting";

}  // namespace

void GamePopupLayer::OnCreated() {
  dim_ = node().Find("_dim");
  waiting_ = node().Find("_waiting");
  // The waiting panel is hidden here too; the dim is left to `UpdateDim`.
  for (const auto& child : node().children()) {
    if (child.get() != dim_.get()) child->SetActive(false);
  }
  UpdateDim();
}

Node* GamePopupLayer::Box(Node& popup) const {
  // A popup without a `_box` is moved and scaled as a whole.
  const Ref<Node> box = popup.Find("_box");
  return box ? box.get() : &popup;
}

Node* GamePopupLayer::Show(std::string_view name, std::optional<std::string_view> text) {
  Node& popup = node().At(name);
  const bool shown = IsShown(name);
  // A popup still closing counts as open while others wait, so a newcomer cannot overtake the
  // queue. With an empty queue the newcomer opens at once and cuts the closing short.
  const bool othersFirst = AnyShown() || (closing_ && !waitingPopups_.empty());
  if (style_.order == PopupLayerStyle::Order::FirstStays && othersFirst && !shown) {
    // Nothing is lost: it opens in its turn, once those before it have been read and closed.
    Waiting next{std::string(name), text ? std::optional<std::string>(*text) : std::nullopt};
    // The same name with the same text waits only once; another text gets its own turn.
    if (std::ranges::find(waitingPopups_, next) == waitingPopups_.end()) waitingPopups_.push_back(std::move(next));
    return nullptr;
  }
  const Ref<Node> label = popup.FindNamed("_text");
  if (shown && text && style_.refuseSameText && label && TextAt(*label, "").GetText() == *text) return nullptr;
  if (shown && style_.keepsFirstText) return nullptr;
  FinishClosing();
  if (style_.order == PopupLayerStyle::Order::Replace) HideAll();
  if (text && label) SetText(*label, "", *text);
  // Reopening drops the old entry first, so a popup stands in the list once and becomes the top.
  std::erase_if(open_, [&](const Ref<Node>& open) { return !open || open.get() == &popup; });
  open_.emplace_back(popup);
  Open(popup);
  return &popup;
}

void GamePopupLayer::Open(Node& popup) {
  popup.SetActive(true);
  popup.MoveToFront();
  // Keeps the waiting panel above the popup that has just come to the front.
  if (waiting_) waiting_->MoveToFront();
  // Undoes what Close did to the touches when this popup last went away.
  SetTouchable(popup, true);
  Node& box = *Box(popup);
  // Old tweens must go before the starting pose is set, or they would pull the box away from it.
  KillTweens(popup);
  KillTweens(box);
  if (style_.motion == PopupLayerStyle::Motion::ScaleFade) {
    box.SetScale(kScaleFrom);
    ScaleTo(box, 1, style_.showSeconds)
        .Eased(style_.scaleOvershoots ? Ease::OutBack : Ease::OutCirc)
        .Id(kTransitionTween);
  } else if (style_.motion == PopupLayerStyle::Motion::Slide) {
    // The rest position is taken before the box is moved: with a rest at y 0, it starts at -720
    // and comes up to 0.
    const Vec3 rest = Rest(box);
    box.SetPosition(rest - Vec3(0, kSlideFrom, 0));
    MoveTo(box, rest, style_.showSeconds).Eased(Ease::OutCubic).Id(kTransitionTween);
  } else {
    const Vec3 rest = Rest(box);
    box.SetPosition(rest + Vec3(0, kSlideFrom, 0));
    MoveTo(box, rest, style_.showSeconds).Eased(Ease::OutBack).Id(kTransitionTween);
  }
  // A popup that drops in is whole all the way; the others fade in as they come.
  popup.SetOpacity(style_.motion == PopupLayerStyle::Motion::Drop ? 1.0f : 0.0f);
  if (style_.motion != PopupLayerStyle::Motion::Drop) {
    FadeTo(popup, 1, style_.showSeconds).Eased(Ease::OutCirc).Id(kTransitionTween);
  }
  UpdateDim();
}

void GamePopupLayer::Close() {
  std::erase_if(open_, [](const Ref<Node>& open) { return !open; });
  if (open_.empty()) return;
  Node& popup = *open_.back();
  // It leaves the list before its motion starts, so `IsShown`, `Top` and the dim already treat it
  // as closed.
  open_.pop_back();
  UpdateDim();
  if (style_.hideSeconds <= 0) {
    Finish(popup);
    return ShowNextWaiting();
  }
  SetTouchable(popup, false);
  Node& box = *Box(popup);
  if (style_.motion == PopupLayerStyle::Motion::ScaleFade) {
    ScaleTo(box, kScaleFrom, style_.hideSeconds).Eased(Ease::InBack).Id(kTransitionTween);
  } else if (style_.motion == PopupLayerStyle::Motion::Slide) {
    MoveTo(box, Rest(box) - Vec3(0, kSlideFrom, 0), style_.hideSeconds).Eased(Ease::InCubic).Id(kTransitionTween);
  } else {
    MoveTo(box, Rest(box) + Vec3(0, kSlideFrom, 0), style_.hideSeconds).Eased(Ease::InBack).Id(kTransitionTween);
  }
  if (style_.motion != PopupLayerStyle::Motion::Drop) {
    FadeTo(popup, 0, style_.hideSeconds).Eased(Ease::InBack).Id(kTransitionTween);
  }
  // Puts away a popup that was still closing from an earlier call. This has to come before
  // `closing_` is set, or the new one would vanish without its motion.
  FinishClosing();
  closing_ = popup;
  After(
      style_.hideSeconds,
      [this] {
        PutAwayClosing();
        ShowNextWaiting();
      },
      kCloseTask);
}

void GamePopupLayer::ShowNextWaiting() {
  if (AnyShown() || waitingPopups_.empty()) return;
  // Moved into a local because Show takes views of the strings, which must outlive the queue's
  // entry.
  const Waiting next = std::move(waitingPopups_.front());
  waitingPopups_.pop_front();
  if (next.text) {
    Show(next.name, *next.text);
  } else {
    Show(next.name);
  }
}

void GamePopupLayer::FinishClosing() {
  Stop(kCloseTask);
  PutAwayClosing();
}

void GamePopupLayer::PutAwayClosing() {
  const Ref<Node> closing = std::exchange(closing_, nullptr);
  // A popup whose name is open again is left alone.
  if (closing && !IsShown(closing->name())) Finish(*closing);
}

// Records the position on the first call only, so that call must come while the box stands at
// rest; later calls return the same place even in mid-motion.
Vec3 GamePopupLayer::Rest(Node& box) { return rests_.try_emplace(&box, box.position()).first->second; }

void GamePopupLayer::Finish(Node& popup) {
  KillTweens(popup);
  Node& box = *Box(popup);
  KillTweens(box);
  // A box stopped partway goes back to its rest, ready for the next opening.
  if (const auto rest = rests_.find(&box); rest != rests_.end()) box.SetPosition(rest->second);
  popup.SetActive(false);
}

void GamePopupLayer::HideAll() {
  // Emptied along with the close task, so nothing queued opens afterwards. Show takes this path
  // too under `Replace`.
  waitingPopups_.clear();
  FinishClosing();
  for (const Ref<Node>& open : open_) {
    if (open) Finish(*open);
  }
  open_.clear();
  UpdateDim();
}

bool GamePopupLayer::IsShown(std::string_view name) const {
  return std::ranges::any_of(open_, [&](const Ref<Node>& open) { return open && open->name() == name; });
}

std::string GamePopupLayer::Top() const {
  for (auto open = open_.rbegin(); open != open_.rend(); ++open) {
    if (*open) return (*open)->name();
  }
  return {};
}

void GamePopupLayer::UpdateDim() {
  if (dim_) dim_->SetActive(AnyShown());
}

void GamePopupLayer::ShowWaiting() {
  if (!waiting_ || IsWaiting()) return;
  Stop(kWaitingTask);
  waiting_->SetActive(true);
  waiting_->MoveToFront();
  if (style_.waitingTimeout > 0) {
    After(
        style_.waitingTimeout,
        [this] {
          // Hidden before the signal, so listeners find `IsWaiting` false.
          waiting_->SetActive(false);
          onWaitingTimedOut.Emit();
        },
        kWaitingTask);
  }
}

void GamePopupLayer::HideWaiting() {
  // A repeated call does not restart the linger, and the timeout is dropped once the panel is due
  // to go.
  if (!IsWaiting() || IsRunning("linger")) return;
  Stop(kWaitingTask);
  After(style_.waitingLinger, [this] { waiting_->SetActive(false); }, "linger");
}

bool GamePopupLayer::IsWaiting() const { return waiting_ && waiting_->active(); }

ZUVI_SCRIPT(GamePopupLayer)

}  // namespace ZUVI::GAMES
