/*
 * Walks a highlight over registered checkpoints, driven by notifications. Tutorial_Show makes the
 * view load its overlay, and the view answers Tutorial_ShowOK once it stands; that marks the
 * tutorial as showing and asks for the next checkpoint. The controller then takes the smallest id
 * from the model's list and sends the ring to its target. A tap on the overlay's button comes back
 * as Tutorial_OnClickCheckpoint, which runs the step's action and clears the current checkpoint.
 * The click does not itself ask for the next step: that needs another Tutorial_NextCheckpoint.
 */
#include "lobby/tutorial/tutorial_controller.h"

#include <algorithm>

#include "engine/content/prefab.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/loading/loader.h"
#include "framework/scene_panels.h"
#include "lobby/tutorial/tutorial_qelo_views.h"
#include "platform/key_value_store.h"

namespace ZUVI {
namespace {

constexpr float kMoveSeconds = 0.5f;

}  // namespace

TutorialModel::TutorialModel() {
  using T = TUTORIAL_CHECKPOINT_ID;
  // A step with -1 has no notification of its own: OnClickCheckpoint presses the target's Button
  // instead.
  mapCheckpointAction = {{T::LuckyWheel, KeyAction::LuckyWheel_TapButtonGetReward},
                         {T::PopupSettingShow, KeyAction::PopupSetting_Show},
                         {T::PopupSettingClose, KeyAction::PopupSetting_Hide},
                         {T::OpenSlot, KeyAction::CenterSlot_OnTapSlot},
                         {T::SpinSlot, -1},
                         {T::BackToLobby, -1},
                         {T::ConfirmBackToLobby, -1}};
}

void TutorialModel::AddCheckpoint(Node* target, TUTORIAL_CHECKPOINT_ID id, std::string text) {
  const auto known = std::ranges::find(listCheckpoint, id, &TutorialCheckpoint::ID);
  if (known != listCheckpoint.end()) {
    // Registering a waiting id again swaps only its node; the first text stays and the new one is
    // dropped.
    known->trans = target ? Ref<Node>(*target) : Ref<Node>();
    return;
  }
  // Ids are unique in the list, so it stays sorted by inserting in place.
  const auto place = std::ranges::upper_bound(listCheckpoint, id, {}, &TutorialCheckpoint::ID);
  // With LuckyWheel (0) and OpenSlot (3) waiting, PopupSettingShow (1) goes in between them,
  // whatever the order of registration.
  listCheckpoint.insert(place, {target ? Ref<Node>(*target) : Ref<Node>(), id, std::move(text)});
}

std::optional<TutorialCheckpoint> TutorialModel::TakeNext() {
  if (listCheckpoint.empty()) return std::nullopt;
  // Copied before the erase, which ends the front element. Once taken, the id is no longer known
  // to AddCheckpoint, so registering it again queues it anew.
  TutorialCheckpoint first = listCheckpoint.front();
  listCheckpoint.erase(listCheckpoint.begin());
  return first;
}

int TutorialModel::ActionOf(TUTORIAL_CHECKPOINT_ID id) const {
  const auto found = mapCheckpointAction.find(id);
  return found == mapCheckpointAction.end() ? -1 : found->second;
}

void TutorialView::Show() {
  // The first call finds no overlay and loads it; the load's callback calls Show again, which then
  // takes this branch and reports ShowOK.
  if (overlay_) {
    overlay_->MoveToFront();
    overlay_->SetActive(true);
    return Notify(KeyAction::Tutorial_ShowOK);
  }
  Loader::Instance().LoadAsync<Prefab>(KeyResLobby::LOADER_TutorialPanel, this,
                                       [this](std::shared_ptr<const Prefab> prefab) {
                                         const Ref<Node> parent = GetParentContainerForPopup();
                                         // Two calls before the first load ends start two loads:
                                         // the later result finds the overlay in place and is
                                         // dropped. Without a prefab or a parent, no ShowOK is
                                         // sent.
                                         if (!prefab || !parent || overlay_) return;
                                         overlay_ = prefab->Instantiate(*parent);
                                         if (Ref<Node> skip = overlay_->Find("_skip")) skip->SetActive(false);
                                         if (overlay_->Find("_highlight") && overlay_->Find("_btn")) {
                                           NotifyOnTap(*overlay_, "_btn", KeyAction::Tutorial_OnClickCheckpoint);
                                         }
                                         Show();
                                       });
}

void TutorialView::Hide() {
  StopAllTasks();
  if (overlay_) overlay_->Destroy();
  // Emptied so that the next Show loads a new overlay; TempHide keeps the reference, so Enable can
  // bring the same one back.
  overlay_ = {};
}

void TutorialView::TempHide() {
  if (overlay_) overlay_->SetActive(false);
}

void TutorialView::Enable() {
  if (!overlay_) return;
  overlay_->SetActive(true);
  overlay_->MoveToFront();
}

void TutorialView::UpdateTextInfo(const std::string& text) {
  if (overlay_ && overlay_->Find("_text")) SetText(*overlay_, "_text", text);
}

void TutorialView::UpdateHighlightPosition(Vec3 position) {
  if (!overlay_) return;
  const Ref<Node> ring = overlay_->Find("_highlight");
  if (!ring) return;
  // The text and the hand stay hidden while the ring travels; PlaceTutorialHint puts them back at
  // its new place.
  for (const char* part : {"_text", "_clickHere"}) {
    if (Ref<Node> hidden = overlay_->Find(part)) hidden->SetActive(false);
  }
  MoveTo(*ring, Vec2(position), kMoveSeconds, Space::World).Eased(Ease::Linear).OwnedBy(this).OnComplete([this] {
    // The overlay may have gone during the move, so it is checked and its parts are looked up
    // afresh.
    if (!overlay_) return;
    const Ref<Node> ring = overlay_->Find("_highlight");
    const Ref<Node> text = overlay_->Find("_text");
    if (ring) {
      // The text is read on arrival, because NextCheckpoint sets it only after starting the move;
      // an empty one stays hidden.
      PlaceTutorialHint(*ring, text.get(), text && text->Peek<Text>() && !text->Peek<Text>()->GetText().empty(),
                        overlay_->Find("_clickHere").get(), overlay_->Find("_btn").get());
    }
  });
}

TutorialController::TutorialController() {
  AddEvent(KeyAction::Tutorial_Show, [this] {
    if (!model_.isShowing && view_) view_->Show();
  });
  AddEvent(KeyAction::Tutorial_ShowOK, [this] {
    model_.isShowing = true;
    Notify(KeyAction::Tutorial_NextCheckpoint);
  });
  AddEvent(KeyAction::Tutorial_Hide, [this] {
    if (view_) view_->Hide();
    model_.isShowing = false;
  });
  AddEvent(KeyAction::Tutorial_NextCheckpoint, &TutorialController::NextCheckpoint);
  AddEvent(KeyAction::Tutorial_AddCheckpoint, [this](const Args& args) {
    const auto id = args.Get<TUTORIAL_CHECKPOINT_ID>(1);
    // The arguments are target, id and optional text. The id is required, while a null target
    // still registers the step with an empty reference.
    if (args.size() < 2 || !id) return;
    model_.AddCheckpoint(args.Get<Node*>(0).value_or(nullptr), *id, args.Get<std::string>(2).value_or(""));
  });
  AddEvent(KeyAction::Tutorial_OnClickCheckpoint, &TutorialController::OnClickCheckpoint);
  AddEvent(KeyAction::Tutorial_CompleteTutorial, [] { Service<KeyValueStore>().SetInt(TutorialModel::kDoneKey, 1); });
}

void TutorialController::OnCreated() { view_ = node().Add<TutorialView>(); }

void TutorialController::NextCheckpoint(std::optional<float> seconds) {
  if (seconds) {
    // The delayed notification carries no seconds, so it takes the step instead of waiting again.
    After(*seconds, [] { Notify(KeyAction::Tutorial_NextCheckpoint); });
    return;
  }
  // An empty list leaves no current checkpoint: the overlay stays as it is and taps are ignored.
  model_.currentCheckpoint = model_.TakeNext();
  model_.canClick = true;
  const auto& current = model_.currentCheckpoint;
  if (!current || !current->trans || !view_) return;
  view_->Enable();
  view_->UpdateHighlightPosition(current->trans->WorldPosition());
  view_->UpdateTextInfo(current->content);
}

void TutorialController::OnClickCheckpoint() {
  if (!model_.canClick || !model_.currentCheckpoint) return;
  const TutorialCheckpoint current = *model_.currentCheckpoint;
  const int action = model_.ActionOf(current.ID);
  // Ids above OpenSlot (3) record completion, so SpinSlot (4) already sets the done key, before
  // the two steps back to the lobby.
  if (current.ID > TUTORIAL_CHECKPOINT_ID::OpenSlot) Notify(KeyAction::Tutorial_CompleteTutorial);
  if (action == -1) {
    if (current.trans) {
      if (Button* button = current.trans->Peek<Button>()) button->Click();
    }
  } else if (current.ID == TUTORIAL_CHECKPOINT_ID::OpenSlot) {
    // The slot's action gets the target's node name, or an empty string if the target is gone.
    // This branch returns early and so leaves the overlay up, unlike the other steps.
    Notify(action, current.trans ? current.trans->name() : std::string());
    model_.currentCheckpoint.reset();
    model_.canClick = false;
    return;
  } else {
    Notify(action);
  }
  model_.currentCheckpoint.reset();
  model_.canClick = false;
  if (view_) view_->TempHide();
}

}  // namespace ZUVI
