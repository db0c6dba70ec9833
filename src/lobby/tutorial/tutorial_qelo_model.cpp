/*
 * Holds the table of first-run checkpoints and maps progress to and from its stored form. The
 * constructor fixes the ids, their order and their actions; AddCheckpoint later only attaches
 * nodes and texts to those entries. The last checkpoint and the result live in shared stores
 * behind static methods, so they do not depend on a model object.
 */
#include "lobby/tutorial/tutorial_qelo_model.h"

#include "framework/duv_ez.h"
#include "framework/notify/key_action.h"
#include "framework/stores/static_model.h"

namespace ZUVI {

TutorialQeloModel::TutorialQeloModel() {
  using T = TUT_CHECKPOINT;
  // A step without NextID ends its chain, since InvalidID has no entry. StartTutorial has none
  // either: it is only a progress mark.
  const auto add = [this](TutorialQeloCheckpoint checkpoint) { mapCheckpointAction[checkpoint.ID] = checkpoint; };
  add({.ID = T::LoginHightLightPolice, .isIngoreSaveState = true, .isHideSkipBtn = true});
  add({.ID = T::FocusGillrun, .NextID = T::Focus2DNor, .delayShowNext = 1.2f});
  add({.ID = T::FocusRongVang});
  add({.ID = T::Focus2DNor, .IDAction = KeyAction::FishingTutorial_Start});
  add({.ID = T::FocusRongVang_Spin, .IDAction = KeyAction::TutorialQelo_CompleteTutorial});
  add({.ID = T::FocusRongVang_BackDuvEz, .isHideSkipBtn = true});
  add({.ID = T::RoomDuvEz_BackLobby});
  add({.ID = T::FocusLobby_Event, .IDAction = KeyAction::Login_ShowAllPopupConfigServer, .isHideSkipBtn = true});
}

int TutorialQeloModel::lastCheckpoint() { return LastTutorialCheckpoint(); }

std::optional<bool> TutorialQeloModel::isCanGetRewardServer() {
  const int result = StaticModel::Instance().getValue<int>(KeySatticModel::tutorialResult);
  // Three states share one int: 1 is finished, -1 is skipped and 0 is no result.
  if (result == 0) return std::nullopt;
  return result > 0;
}

void TutorialQeloModel::setCanGetRewardServer(std::optional<bool> finished) {
  if (!finished) return StaticModel::Instance().RemoveKey(KeySatticModel::tutorialResult);
  // A skip must not be stored as 0, which would read back as no result.
  StaticModel::Instance().updateValue(KeySatticModel::tutorialResult, *finished ? 1 : -1);
}

int TutorialQeloModel::ResumeAfterLink(int saved) {
  using T = TUT_CHECKPOINT;
  // For example, 201 becomes 104 and 301 becomes 203, while 202 and -1 pass unchanged.
  switch (static_cast<T>(saved)) {
    case T::FocusGillrun:
    case T::FocusRongVang: return static_cast<int>(T::StartTutorial);
    // The login rings the events from the slot machine's way back.
    case T::FocusLobby_Event: return static_cast<int>(T::FocusRongVang_BackDuvEz);
    default: return saved;
  }
}

void TutorialQeloModel::setLastCheckpoint(int checkpoint) {
  DuvEz::Instance().SetData(DuvEz::kTutorialProgressKey, checkpoint);
}

TutorialQeloCheckpoint* TutorialQeloModel::GetCheckpoint(TUT_CHECKPOINT id) {
  const auto found = mapCheckpointAction.find(id);
  // The pointer goes into the map itself, so changes through it last; adding other entries does
  // not move it.
  return found == mapCheckpointAction.end() ? nullptr : &found->second;
}

void TutorialQeloModel::AddCheckpoint(Node* target, TUT_CHECKPOINT id, std::string text) {
  // An id outside the constructor's table is ignored.
  if (TutorialQeloCheckpoint* checkpoint = GetCheckpoint(id)) {
    checkpoint->trans = target ? Ref<Node>(*target) : Ref<Node>();
    checkpoint->content = std::move(text);
  }
}

void TutorialQeloModel::SetProgressTutorial(const JSONGetTutorialStart_Data& record) {
  // Id 0 is kept out because getProgressTutorial returns a default record, with id 0, for an
  // unknown tutorial.
  if (record.IdTutorial > 0) mapData[record.IdTutorial] = record;
}

JSONGetTutorialStart_Data TutorialQeloModel::getProgressTutorial(int id) const {
  const auto found = mapData.find(id);
  return found == mapData.end() ? JSONGetTutorialStart_Data{} : found->second;
}

}  // namespace ZUVI
