#include "lobby/tutorial/tutorial_qelo_controller.h"

#include "account/login_model.h"
#include "base/math.h"
#include "engine/scene/world.h"
#include "engine/tasks/task.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/xarn_game_type.h"
#include "lobby/middle/xarn_games.h"
#include "lobby/tutorial/tutorial_qelo_views.h"
#include "net/web/web_service.h"

namespace ZUVI {
namespace {

constexpr char kTutorialSlot[] = "410";
constexpr char kLobbyScene[] = "NewLobby";
/// How long the slot list takes to bring a tile into view.
constexpr double kListFocusSeconds = 0.5;

bool InLobby() { return SceneRoot().name() == kLobbyScene; }

bool HasLiveTarget(const TutorialQeloCheckpoint* checkpoint) {
  return checkpoint && checkpoint->trans && checkpoint->trans->IsActive();
}

/// Whether the ring around a target at this place, 200 points across, lies wholly on the screen.
bool RingFitsAt(const Node& target) {
  constexpr float kRingHalf = 100;
  const float x = target.WorldPosition().x;
  return x >= kRingHalf && x <= kScreenWidth - kRingHalf;
}

}  // namespace

TutorialQeloController::TutorialQeloController() : model_(std::make_unique<TutorialQeloModel>()) {
  AddEvent(KeyAction::TutorialQelo_Hide, [this] {
    if (highlight_) highlight_->DestroyObject();
  });
  AddEvent(KeyAction::TutorialQelo_ShowFocus, &TutorialQeloController::ShowFocus);
  AddEvent(KeyAction::TutorialQelo_Skip, &TutorialQeloController::Skip);
  AddEvent(KeyAction::TutorialQelo_AddCheckpoint, [this](const Args& args) {
    const std::optional<TUT_CHECKPOINT> id = CheckpointOf(args, 0);
    if (args.size() < 2 || !id || *id == TUT_CHECKPOINT::InvalidID) return;
    model_->AddCheckpoint(args.Get<Node*>(1).value_or(nullptr), *id, args.Get<std::string>(2).value_or(""));
  });
  AddEvent(KeyAction::TutorialQelo_TapCheckPointID, &TutorialQeloController::TapCheckPoint);
  AddEvent(KeyAction::TutorialQelo_ShowOpenChooseDuvEz_Slot, &TutorialQeloController::ShowOpenChoose);
  AddEvent(KeyAction::TutorialQelo_ChooseDuvEz, [this] { Choose(TUT_CHECKPOINT::FocusGillrun); });
  AddEvent(KeyAction::TutorialQelo_ChooseSlot, [this] { Choose(TUT_CHECKPOINT::FocusRongVang); });
  AddEvent(KeyAction::TutorialQelo_GetServerStat, &TutorialQeloController::GetServerStat);
  AddEvent(KeyAction::TutorialQelo_GetRewardServer, &TutorialQeloController::GetRewardServer);
  AddEvent(KeyAction::TutorialQelo_HideOnDisconnect, [this] {
    // The login that follows the link takes the tutorial up again from what is stored; a ring on its way to the
    // next target would come back over the reconnection.
    Stop("next");
    if (const int saved = TutorialQeloModel::lastCheckpoint(); saved != -1)
      TutorialQeloModel::setLastCheckpoint(TutorialQeloModel::ResumeAfterLink(saved));
    if (choose_) choose_->Hide();
    if (highlight_) highlight_->DestroyObject();
  });
  AddEvent(KeyAction::TutorialQelo_CompleteTutorial, [] { TutorialQeloModel::setCanGetRewardServer(true); });
}

TutorialQeloController::~TutorialQeloController() = default;

void TutorialQeloController::OnCreated() {
  choose_ = node().Add<TutorialQeloPanelChooseDuvEz_SlotView>();
  highlight_ = node().Add<TutorialQeloHightlightView>();
}

std::optional<TUT_CHECKPOINT> TutorialQeloController::CheckpointOf(const Args& args, std::size_t index) {
  if (const auto id = args.Get<TUT_CHECKPOINT>(index)) return id;
  return std::nullopt;
}

void TutorialQeloController::SetLoginFlag(bool LoginModel::* flag) {
  if (LoginModel* login = GetModule<LoginModel>()) login->*flag = true;
}

void TutorialQeloController::GetServerStat() {
  WebCall call = WebService::Instance().GetTutorialStat(kTutorialGame);
  model_->ResetDataServer();
  call.Then<JSONGetTutorialStart_List>(this, [this](const auto& answer) {
    if (answer.Ok()) {
      for (const JSONGetTutorialStart_Data& record : answer.Data.List) model_->SetProgressTutorial(record);
    }
    const JSONGetTutorialStart_Data ours = model_->getProgressTutorial(TutorialQeloModel::ID_DUVEZ_TUTORIAL);
    if (ours.IdTutorial == TutorialQeloModel::ID_DUVEZ_TUTORIAL && !ours.IsDone &&
        TutorialQeloModel::lastCheckpoint() == -1) {
      TutorialQeloModel::setLastCheckpoint(static_cast<int>(TUT_CHECKPOINT::StartTutorial));
    }
    SetLoginFlag(&LoginModel::TutorialQelo_GetServerStat);
  });
}

void TutorialQeloController::ShowOpenChoose() {
  if (XarnGames().GetDataOneGame(kTutorialSlot)) {
    if (choose_) choose_->Show();
    return;
  }
  const bool fishShown = HasLiveTarget(model_->GetCheckpoint(TUT_CHECKPOINT::FocusGillrun));
  Notify(KeyAction::TutorialQelo_ShowFocus, fishShown ? TUT_CHECKPOINT::FocusGillrun : TUT_CHECKPOINT::Focus2DNor);
}

void TutorialQeloController::Choose(TUT_CHECKPOINT first) {
  Notify(KeyAction::TopPanel_ShowHome);
  Notify(KeyAction::CenterPanel_RestorePosiionContent);
  const TutorialQeloCheckpoint* checkpoint = model_->GetCheckpoint(first);
  if (first == TUT_CHECKPOINT::FocusRongVang && HasLiveTarget(checkpoint) && !RingFitsAt(*checkpoint->trans)) {
    // The portal may list the slot machine past the first screen, where the ring would stand half off it and the
    // dimmed screen lets nobody scroll: the list brings the machine's tile into view first.
    Notify(KeyAction::CenterSlot_ForcusSlot, XarnGameType::RongVangSlot);
    Stop("next");
    Start(
        []() -> Task {
          co_await Seconds(kListFocusSeconds);
          Notify(KeyAction::TutorialQelo_ShowFocus, TUT_CHECKPOINT::FocusRongVang);
        },
        "next");
  } else {
    Notify(KeyAction::TutorialQelo_ShowFocus, first);
  }
  if (choose_) choose_->Hide();
}

void TutorialQeloController::ShowFocus(const Args& args) {
  const std::optional<TUT_CHECKPOINT> id = CheckpointOf(args, 0);
  TutorialQeloCheckpoint* checkpoint = id ? model_->GetCheckpoint(*id) : nullptr;
  if (!checkpoint) {
    if (highlight_) highlight_->DestroyObject();
    return;
  }
  if (highlight_) highlight_->Show(*checkpoint);
  if (!checkpoint->isIngoreSaveState) TutorialQeloModel::setLastCheckpoint(static_cast<int>(*id));
}

void TutorialQeloController::TapCheckPoint(const Args& args) {
  const std::optional<TUT_CHECKPOINT> id = CheckpointOf(args, 0);
  TutorialQeloCheckpoint* checkpoint = id ? model_->GetCheckpoint(*id) : nullptr;
  if (!checkpoint) return;
  // The tap reaches the target while the ring still stands over it, so that a target that leaves its tap to the
  // tutorial (the events button at the end) knows it; the checkpoint's action may take the ring down.
  if (checkpoint->trans) {
    if (Button* button = checkpoint->trans->Peek<Button>()) {
      button->Click();
    } else if (Toggle* toggle = checkpoint->trans->Peek<Toggle>()) {
      toggle->SetOn(true);
    }
  }
  if (checkpoint->IDAction != -1) Notify(checkpoint->IDAction);
  if (*id == TUT_CHECKPOINT::FocusRongVang) {
    if (highlight_) highlight_->DisableActionClick();
    return;
  }
  Stop("next");
  const TUT_CHECKPOINT next = checkpoint->NextID;
  const float delay = checkpoint->delayShowNext;
  // The next target may only be built by this tap (the room list), so it is looked for after the delay.
  if (!model_->GetCheckpoint(next)) {
    if (highlight_) highlight_->DestroyObject();
    return;
  }
  if (highlight_) highlight_->HideWhithCover();
  Start(
      [this, next, delay]() -> Task {
        co_await Seconds(delay);
        const TutorialQeloCheckpoint* shown = model_->GetCheckpoint(next);
        if (shown && shown->trans) {
          Notify(KeyAction::TutorialQelo_ShowFocus, next);
        } else if (highlight_) {
          highlight_->DestroyObject();
        }
      },
      "next");
}

void TutorialQeloController::GetRewardServer() {
  const std::optional<bool> finished = TutorialQeloModel::isCanGetRewardServer();
  TutorialQeloModel::setCanGetRewardServer(std::nullopt);
  if (!finished || TutorialQeloModel::lastCheckpoint() == -1 || !InLobby()) {
    return SetLoginFlag(&LoginModel::TutorialQelo_GetRewardServer);
  }
  WebCall call =
      WebService::Instance().GetRewardTutorial(kTutorialGame, TutorialQeloModel::ID_DUVEZ_TUTORIAL, !*finished);
  TutorialQeloModel::setLastCheckpoint(-1);
  call.Then<VipObtainedData>(this, [this](const auto& answer) {
    SetLoginFlag(&LoginModel::TutorialQelo_GetRewardServer);
    if (answer.error.empty() || answer.Result != 0) {
      model_->listReward = {answer.Result, answer.Code, answer.Message, answer.Data};
    }
    Notify(KeyAction::GetUserBaseInfo_CallAPIFull);
  });
}

void TutorialQeloController::Skip(std::optional<bool> now) {
  // Only a running tutorial can be skipped: a failed download outside it asks nothing.
  if (TutorialQeloModel::lastCheckpoint() == -1 && !(highlight_ && highlight_->IsShown()) &&
      !(choose_ && choose_->IsShown())) {
    return;
  }
  if (now.value_or(false)) return SkipNow();
  ShowPopupTwoBtn(Tr("key_fish_tut_confirm_skip"), "tut.skip", [this] { SkipNow(); });
}

void TutorialQeloController::SkipNow() {
  // A ring still on its way to the next target would bring back the tutorial that the player left.
  Stop("next");
  TutorialQeloModel::setCanGetRewardServer(false);
  if (InLobby()) Notify(KeyAction::Login_ShowAllPopupConfigServer);
  if (choose_) choose_->Hide();
  if (highlight_) highlight_->DestroyObject();
  HideAllPopup();
}

}  // namespace ZUVI
