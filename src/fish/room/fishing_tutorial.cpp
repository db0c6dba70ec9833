#include "fish/room/fishing_tutorial.h"

#include <algorithm>
#include <span>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/handlers.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "fish/objects/base_object.h"
#include "fish/objects/context_fish_trace_manager.h"
#include "fish/objects/fish_manager.h"
#include "fish/room/canvas_manager.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/pos_converter.h"
#include "fish/weapons/gun.h"
#include "fish/weapons/touch_input.h"
#include "framework/language/tr.h"
#include "framework/notify/key_action.h"
#include "framework/notify/notify.h"
#include "framework/scene_panels.h"
#include "framework/stores/key_sattic_model.h"
#include "framework/stores/static_model.h"
#include "framework/widgets/tutorial_ring.h"
#include "net/config/game_config.h"
#include "net/game_callback.h"

namespace ZUVI {
namespace {

using Id = FISHING_TUTORIAL_CHECKPOINT_ID;
constexpr Vec2 kScreenCentre{640, 360};
constexpr float kRingHalf = 120;       ///< Half the ring's picture at scale 1.
constexpr float kRingMargin = 4;       ///< What a ring keeps clear of the screen's edge.
constexpr float kSmallestRing = 0.4f;  ///< A ring never shrinks below a finger's target.
constexpr float kBubbleRise = 95;      ///< The bubble's height above or below its target.
constexpr float kLowBubbleRise = 150;  ///< By a target at the bottom, clear of the seat's name plate.
constexpr float kLeftTalkerRise = 140;
constexpr float kButtonSide = 120;       ///< The click area's side at scale 1.
constexpr float kWholeScreenScale = 15;  ///< The steps whose ring stands for the whole sea.
/// The tutorial's lone fish swims in from the middle, and is held there.
constexpr FishKind kTutorialFish = FISH_KIND_17;
/// The bet that a kill without a bullet of its own is counted at.
constexpr int kSkillKillMultiple = 200;
/// The trace template that fills the sea once the second fish is caught, and the id its fish count down from.
constexpr char kTemplate[] = "5";
constexpr int kTemplateFirstId = 1000;

/// The own cannon's bullets leave the sea, so that none still bouncing takes the fish that comes next.
void ClearAllBullet() {
  GameTableUI* table = GameTableUI::Instance();
  if (Gun* gun = table && table->Me() ? table->Me()->gun() : nullptr) gun->ClearAllBullet();
}

void SetCanTouch(bool can) {
  if (TouchInput* input = World::Current().FindComponent<TouchInput>().get()) input->CanTouch = can;
}

GameTableUI* Table() { return GameTableUI::Instance(); }

Ref<Node> Find(std::string_view name) {
  const Ref<Node> found = World::Current().Find(name);
  return found;
}

}  // namespace

FishingTutorialModel::FishingTutorialModel() {
  mapCheckpointAction = {{Id::ShootAnywhere, KeyAction::FishingTutorial_ShootAnywhere},
                         {Id::IncreaseBullet, KeyAction::FishingTutorial_IncreaseBullet},
                         {Id::KillFish, KeyAction::FishingTutorial_ShowKillFish},
                         {Id::TurnOnLockFish, KeyAction::FishingTutorial_TurnOnLockFish},
                         {Id::SelectLockFish, KeyAction::FishingTutorial_SelectFishToLock},
                         {Id::PointToSkill, KeyAction::FishingTutorial_PointSkill},
                         {Id::ClickToFireSkill, KeyAction::FishingTutorial_ClickToFireSkill},
                         {Id::ShowMenu, KeyAction::FishingTutorial_ShowMenu},
                         {Id::ConfirmBack, KeyAction::FishingTutorial_ConfirmBack}};
  mapScaleHighlight = {{Id::ShootAnywhere, {15, 15, 1}},
                       {Id::IncreaseBullet, {0.3f, 0.3f, 1}},
                       {Id::ClickToFireSkill, {15, 15, 1}},
                       {Id::ShowMenu, {0.3f, 0.3f, 1}},
                       {Id::ConfirmBack, {0.7f, 0.7f, 1}}};
}

void FishingTutorialModel::Add(FishingTutorialCheckpoint checkpoint) {
  for (FishingTutorialCheckpoint& pending : listCheckpoint) {
    if (pending.ID == checkpoint.ID) {
      pending.trans = checkpoint.trans;
      return;
    }
  }
  listCheckpoint.push_back(std::move(checkpoint));
  for (std::size_t i = 0; i < listCheckpoint.size(); ++i) {
    for (std::size_t j = i + 1; j < listCheckpoint.size(); ++j) {
      if (listCheckpoint[j].ID < listCheckpoint[i].ID) std::swap(listCheckpoint[i], listCheckpoint[j]);
    }
  }
}

bool FishingTutorialModel::Advance() {
  if (listCheckpoint.empty()) return false;
  currentCheckpoint = listCheckpoint.front();
  listCheckpoint.erase(listCheckpoint.begin());
  canClick = true;
  return true;
}

int FishingTutorialModel::ActionOf(Id id) const {
  const auto found = mapCheckpointAction.find(id);
  return found == mapCheckpointAction.end() ? -1 : found->second;
}

Vec3 FishingTutorialModel::ScaleOf(Id id) const {
  const auto found = mapScaleHighlight.find(id);
  return found == mapScaleHighlight.end() ? Vec3(1) : found->second;
}

// The overlay.

void FishingTutorialView::Build() {
  const Ref<Node> container = GetParentContainerForPopup();
  if (!container) return;
  Node& popup = Service<Resources>().Get<Prefab>("FishTutorialOverlay")->Instantiate(*container);
  popup_ = &popup;
  NotifyOnTap(popup, "_btn", KeyAction::FishingTutorial_OnClickCheckpoint);
  NotifyOnTap(popup, "_skip", KeyAction::FishingTutorial_Skip);
  popup.At("_btn").GetOrAdd<PointerEvents>().onDown.Connect(
      this, [this](const PointerEvent& event) { lastTouchPos = event.position; });
  SetTextKey(popup, "_skip/Label", "key_skip");
  popup.At("_talker").SetActive(false);
}

void FishingTutorialView::Show() {
  if (!popup_) Build();
  if (!popup_) return;
  popup_->MoveToFront();
  popup_->SetActive(true);
  Notify(KeyAction::FishingTutorial_ShowOK);
}

void FishingTutorialView::Point(Vec2 at, Vec3 scale, std::string text, const Node* target) {
  if (!popup_) return;
  popup_->SetActive(true);
  popup_->MoveToFront();
  Node& highlight = popup_->At("_highlight");
  Node& button = popup_->At("_btn");
  Node& words = popup_->At("_text");
  Node& finger = popup_->At("_clickHere");
  Node& talker = popup_->At("_talker");
  talker.SetActive(true);
  // A slide still running ends where it was going, so that the talker's place does not drift.
  CompleteTweens(talker);
  const Vec3 rest = talker.position();
  // It comes in from its own width away, from the right or, mirrored, from the left.
  const float width = talker.Get<UiRect>() ? talker.Get<UiRect>()->Size().x : 0;
  talker.SetPosition(rest + Vec3(inverted_ ? -width : width, 0, 0));
  MoveTo(talker, rest, kMoveSeconds).Eased(Ease::Linear).OwnedBy(this);
  words.SetActive(false);
  finger.SetActive(false);
  button.SetActive(false);
  if (at == Vec2(0)) at = kScreenCentre + Vec2(inverted_ ? -150 : 150, 60);
  const Vec3 local(at - kScreenCentre, 0);
  // A step that asks for a tap anywhere takes it anywhere, though its ring is drawn smaller.
  const bool wholeScreen = scale.x >= kWholeScreenScale;
  // A ring by an edge shrinks to stay whole on the screen.
  const float room = std::min({at.x, 2 * kScreenCentre.x - at.x, at.y, 2 * kScreenCentre.y - at.y}) - kRingMargin;
  const float fits = std::max(kSmallestRing, room / kRingHalf);
  scale = Vec3(std::min(scale.x, fits), std::min(scale.y, fits), scale.z);
  // Nor does its band cut across a text of the room, such as the play-money notice or the seat's name and coins.
  std::vector<Rect> own;
  const std::vector<Rect> texts = TextsOnScreen(popup_.get(), target, own);
  const RingBand band = RingBand::OfRing(2 * kRingHalf);
  const float wide = (std::min(at.x, 2 * kScreenCentre.x - at.x) - kRingMargin) / kRingHalf;
  scale = Vec3(RingScaleHolding(at, Vec2(scale), own, std::max(wide, scale.x), band), scale.z);
  scale = Vec3(RingScaleClearOf(at, Vec2(scale), texts, kSmallestRing, band), scale.z);
  MoveTo(highlight, local, kMoveSeconds).Eased(Ease::Linear).OwnedBy(this);
  ScaleTo(highlight, scale, kMoveSeconds).Eased(Ease::Linear).OwnedBy(this);
  Stop("point");
  After(
      kMoveSeconds,
      [this, at, local, scale, wholeScreen, band, texts, text = std::move(text)] {
        if (!popup_) return;
        Node& words = popup_->At("_text");
        SetText(words, "Text", text);
        const float side = local.x > 0 ? -1.0f : 1.0f;
        const float up = local.y > 0 ? -1.0f : 1.0f;
        const float rise = at.y < kScreenCentre.y / 2 ? kLowBubbleRise : kBubbleRise;
        // Beside a ring larger than a target's, the bubble stands as far off its edge as beside a target's.
        const float aside = 230 + 70 * std::min(scale.x, 1.0f) + band.outer * std::max(scale.x - 1, 0.0f);
        words.SetPosition(local + Vec3(side * aside, up * rise, 0));
        words.SetActive(true);
        Node& finger = popup_->At("_clickHere");
        // Below the target it points up at it; where it would hide a text there, it stands above and points down.
        const Vec3 below(30, -40, 0);
        const Vec2 size = finger.Get<UiRect>() ? finger.Get<UiRect>()->Size() : Vec2(0);
        const bool hides = FingerHidesText(at + Vec2(below), size, Vec2(0.5f), texts);
        finger.SetPosition(local + (hides ? Vec3(below.x, -below.y, 0) : below));
        finger.SetScale(Vec3(1, hides ? -1 : 1, 1));
        finger.SetActive(scale.x < 2);
        Node& button = popup_->At("_btn");
        if (wholeScreen) {
          button.SetPosition(Vec3(0));
          button.SetScale(Vec3(2 * kScreenCentre.x / kButtonSide, 2 * kScreenCentre.y / kButtonSide, 1));
        } else {
          button.SetPosition(local);
          button.SetScale(Vec3(scale.x * 2, scale.y * 2, 1));
        }
        button.SetActive(true);
      },
      "point");
}

void FishingTutorialView::HideForNow() {
  if (!popup_) return;
  popup_->SetActive(false);
}

void FishingTutorialView::Remove() {
  StopAllTasks();
  if (popup_) popup_->Destroy();
  popup_ = nullptr;
}

void FishingTutorialView::Mirror() {
  inverted_ = true;
  if (!popup_) return;
  Node& talker = popup_->At("_talker");
  // On the left it stands above the own cannon and its lock, which it would hide at the bottom.
  talker.SetPosition(Vec3(-talker.position().x, talker.position().y + kLeftTalkerRise, 0));
  talker.SetScale(Vec3(-1, 1, 1));
}

// The controller.

FishingTutorialController::FishingTutorialController() {
  AddEvent(KeyAction::FishingTutorial_Start, [] { Notify(KeyAction::CenterPanel_OpenFishingTutorialRoom); });
  AddEvent(KeyAction::FishingTutorial_Show, [this] { Show(); });
  AddEvent(KeyAction::FishingTutorial_ShowOK, [this] { ShowOK(); });
  AddEvent(KeyAction::FishingTutorial_Hide, [this] {
    if (FishingTutorialView* view = View()) view->Remove();
    model.isShowing = false;
  });
  AddEvent(KeyAction::FishingTutorial_NextCheckpoint, [this](const Args& args) { Next(args.Get<float>(0)); });
  AddEvent(KeyAction::FishingTutorial_AddCheckpoint, [this](const Args& args) { AddCheckpoint(args); });
  AddEvent(KeyAction::FishingTutorial_OnClickCheckpoint, [this] { OnClick(); });
  // The lobby asks for the tutorial's reward with this once it is back; without it the server never hears that the
  // tutorial is over, and offers it again at the next start.
  AddEvent(KeyAction::FishingTutorial_CompleteTutorial,
           [] { StaticModel::Instance().updateValue(KeySatticModel::tutorialResult, 1); });
  AddEvent(KeyAction::FishingTutorial_ShootAnywhere, [this] {
    GameTableUI* table = Table();
    FishingTutorialView* view = View();
    if (table && view && table->Me() && table->Me()->gun()) {
      table->Me()->gun()->Shoot(view->lastTouchPos, table->Me()->money());
      // The ring round the cannon asked for the first shot; no server echoes this one.
      if (table->myBaseEffect) table->myBaseEffect->Destroy();
      table->myBaseEffect = nullptr;
    }
    Next(0.5f);
  });
  AddEvent(KeyAction::FishingTutorial_IncreaseBullet, [] {
    if (GameTableUI* table = Table()) table->ChangeBet(1);
    Notify(KeyAction::FishingTutorial_SpawnSingleFish, static_cast<int>(Id::KillFish));
  });
  AddEvent(KeyAction::FishingTutorial_SpawnSingleFish, [this](int next) { SpawnSingleFish(next); });
  AddEvent(KeyAction::FishingTutorial_KillFish, [this](const Args& args) { KillFish(args); });
  AddEvent(KeyAction::FishingTutorial_ShowKillFish, [this] {
    FishingTutorialView* view = View();
    if (!view || !model.isShowing) return;
    ClearAllBullet();
    view->HideForNow();
  });
  AddEvent(KeyAction::FishingTutorial_TurnOnLockFish, [] {
    ClearAllBullet();
    if (GameTableUI* table = Table()) table->lockFishReady();
    Notify(KeyAction::FishingTutorial_SpawnSingleFish, static_cast<int>(Id::SelectLockFish));
  });
  // The ring stands on the fish to lock: a tap on its centre locks on, as a tap on the fish does.
  AddEvent(KeyAction::FishingTutorial_SelectFishToLock, [this] {
    GameTableUI* table = Table();
    const BaseObject* fish = FishManager::Instance().Find(model.currentFishIDReleased);
    if (table && fish && table->IsReadyLock()) table->OnTouch(PosConverter::ScreenOf(*fish), true);
  });
  AddEvent(KeyAction::FishingTutorial_KillLockFish, [this](const Args& args) {
    if (args.size() > 0) KillLockFish();
  });
  AddEvent(KeyAction::FishingTutorial_PointSkill, [] {});
  AddEvent(KeyAction::FishingTutorial_HowToFireSkill, [this] {
    AddAt({}, Id::ClickToFireSkill, "key_fish_tut_click_to_fire_skill");
    Next(1.0f);
  });
  // The sea tapped where the bubble asks fires the armed skill there.
  AddEvent(KeyAction::FishingTutorial_ClickToFireSkill, [this] {
    GameTableUI* table = Table();
    if (FishingTutorialView* view = View(); table && view) table->FireArmedSkill(view->lastTouchPos);
  });
  AddEvent(KeyAction::FishingTutorial_FireSkillComplete, [this] {
    AddAt(Find("MenuButton"), Id::ShowMenu, "key_fish_tut_show_menu_0");
    Next(1.0f);
    if (FishingTutorialView* view = View()) view->Mirror();
  });
  AddEvent(KeyAction::FishingTutorial_ShowMenu, [this] { ShowMenu(); });
  AddEvent(KeyAction::FishingTutorial_ConfirmBack, [] {
    Notify(KeyAction::FishingTutorial_CompleteTutorial);
    if (CanvasManager* canvas = CanvasManager::Instance()) canvas->onBackButtonPressed();
  });
  AddEvent(KeyAction::FishingTutorial_Skip, [this] { Skip(); });
}

void FishingTutorialController::OnStarted() {
  if (World::Current().scene().name() == GameTableUI::kSceneTutorial) node().GetOrAdd<FishingTutorialView>();
}

FishingTutorialView* FishingTutorialController::View() { return node().Peek<FishingTutorialView>(); }

void FishingTutorialController::AddAt(Ref<Node> target, Id id, std::string_view key) {
  model.Add({std::move(target), id, Tr(key)});
}

void FishingTutorialController::Show() {
  GameConfig::Instance().IsOnFakeFishDie = true;
  if (model.isShowing) return;
  FishingTutorialView& view = node().GetOrAdd<FishingTutorialView>();
  SetCanTouch(false);
  view.Show();
}

void FishingTutorialController::ShowOK() {
  model.isShowing = true;
  model.currentUserCoin = FishingTutorialModel::kCoins;
  Next(std::nullopt);
  SetCanTouch(true);
  CMD_S_Skill_GetInfo skills{.iCurrentSkill = SKILL_KIND_SOUND_WAVE};
  skills.iListSkill.push_back({.iID = SKILL_KIND_SOUND_WAVE, .iScoreGetSkill = FishingTutorialModel::kSkillScore});
  Service<IGameCallback>().onReceiveSkillInfo(skills);
}

void FishingTutorialController::Next(std::optional<float> delay) {
  if (delay) {
    After(*delay, [this] { Next(std::nullopt); }, "next");
    return;
  }
  SetCanTouch(false);
  if (!model.Advance()) return;
  FishingTutorialView* view = View();
  if (!view) return;
  const FishingTutorialCheckpoint& checkpoint = *model.currentCheckpoint;
  Vec2 at(0);
  if (checkpoint.trans) at = Vec2(checkpoint.trans->WorldPosition());
  view->Point(at, model.ScaleOf(checkpoint.ID), checkpoint.content, checkpoint.trans.get());
}

void FishingTutorialController::AddCheckpoint(const Args& args) {
  if (args.size() < 2) return;
  const Ref<Node> target = args.Get<Ref<Node>>(0).value_or(Ref<Node>());
  const auto id = static_cast<Id>(args.Get<int>(1).value_or(-1));
  model.Add({target, id, args.Get<std::string>(2).value_or("")});
}

void FishingTutorialController::OnClick() {
  if (!model.canClick || !model.currentCheckpoint) return;
  SetCanTouch(true);
  const int action = model.ActionOf(model.currentCheckpoint->ID);
  const Id clicked = model.currentCheckpoint->ID;
  if (action >= 0) Notify(action);
  // The action may have read the checkpoint; it is over now, unless the action put up the next one already.
  if (model.currentCheckpoint && model.currentCheckpoint->ID == clicked) model.currentCheckpoint.reset();
  model.canClick = false;
  if (FishingTutorialView* view = View()) view->HideForNow();
}

void FishingTutorialController::SpawnSingleFish(int next) {
  const bool first = model.currentCheckpoint && model.currentCheckpoint->ID == Id::IncreaseBullet;
  const int fishId = first ? 1 : 2;
  model.currentFishIDReleased = fishId;
  Stop("spawn");
  Start(
      [this, fishId, next]() -> Task {
        CMD_S_FishTrace trace{.init_pos = {{{642, 360}, {641, 360}, {640, 360}}},
                              .init_count = 3,
                              .fish_kind = kTutorialFish,
                              .fish_id = fishId,
                              .trace_type = TRACE_LINEAR};
        ClearAllBullet();
        Service<IGameCallback>().dealAddFishInfo(std::span(&trace, 1));
        BaseObject* fish = nullptr;
        while (!(fish = FishManager::Instance().Find(fishId))) co_await NextFrame();
        co_await NextFrame();
        fish->Pause();
        fish->node().SetPosition(Vec3(kScreenCentre + Vec2(0, 40), 0));
        const auto id = static_cast<Id>(next);
        AddAt(&fish->node(), id, id == Id::KillFish ? "key_fish_tut_kill_fish" : "key_fish_tut_lock_fish_2");
        Next(std::nullopt);
      },
      "spawn");
}

void FishingTutorialController::KillFish(const Args& args) {
  if (args.size() == 0) return;
  const int fishId = args.Get<int>(0).value_or(0);
  if (!model.hasFireSkill) model.skillScoreAccumulated += FishingTutorialModel::kScorePerKill;
  const bool charged = model.skillScoreAccumulated >= FishingTutorialModel::kSkillScore;
  // The catch counts under the kind that was caught, the practice sea's fish too: the bullet names it, a skill's
  // catch leaves it to the fish itself.
  const BaseObject* shown = FishManager::Instance().Find(fishId);
  const int kind = args.size() >= 2 ? args.Get<int>(1).value_or(kTutorialFish) : shown ? shown->kind() : kTutorialFish;
  CMD_S_CatchFish_Skill caught{.chair_id = 0, .fish_id = fishId, .fish_kind = static_cast<FishKind>(kind)};
  caught.detail.fish_score = 100 * Rng().Int(10, 40);
  // Every made-up shot costs its bet, as a real one would: a kill takes the five shots that missed before it at the
  // bet of the killing bullet (200 when a skill made the kill), and adds what the fish won.
  const int multiple = args.size() >= 3 ? args.Get<int>(2).value_or(kSkillKillMultiple) : kSkillKillMultiple;
  model.currentUserCoin -= std::int64_t{5} * multiple;
  model.currentUserCoin += caught.detail.fish_score;
  caught.detail.i64UserFishScore_ = model.currentUserCoin;
  caught.detail.iScoreSkill = model.hasFireSkill ? 0 : model.skillScoreAccumulated;
  caught.detail.skill_kind = charged ? SKILL_KIND_SOUND_WAVE : SKILL_UNKNOW;
  Service<IGameCallback>().dealCatchFishSkill(caught);
  if (charged) {
    model.skillScoreAccumulated = 0;
    model.hasFireSkill = true;
  }
  if (fishId == 1) {
    GameTableUI* table = Table();
    Node* hud = table && table->Me() ? table->Me()->hud() : nullptr;
    AddAt(hud ? hud->Find("LockButton") : Ref<Node>(), Id::TurnOnLockFish, "key_fish_tut_lock_fish_1");
    Next(0.5f);
  } else if (fishId == 2) {
    Notify(KeyAction::FishingTutorial_KillLockFish, 2);
  }
}

void FishingTutorialController::KillLockFish() {
  // The built-in trace template gives the sea to practise on while the skill charges, from its start, with ids well
  // above the tutorial's own fish.
  ContextFishTraceManager& templates = ContextFishTraceManager::Instance();
  templates.currentMaxFishID = kTemplateFirstId;
  templates.currentTime = 0;
  templates.ReadDataFromResource(kTemplate);
  templates.ReleaseAllFishInData();
  AddAt(Find("SkillBar"), Id::PointToSkill, "key_fish_tut_point_skill");
  Next(0.5f);
}

void FishingTutorialController::ShowMenu() {
  ++model.countMenuShowed;
  CanvasManager* canvas = CanvasManager::Instance();
  switch (model.countMenuShowed) {
    case 1:
      if (canvas) canvas->onMenuButtonPressed();
      AddAt(Find("buttonRate"), Id::ShowMenu, "key_fish_tut_show_menu_1");
      return Next(0.5f);
    case 2: AddAt(Find("MusicOn"), Id::ShowMenu, "key_fish_tut_show_menu_2"); return Next(0.1f);
    case 3: AddAt(Find("buttonBack"), Id::ShowMenu, "key_fish_tut_show_menu_3"); return Next(0.1f);
    default:
      if (canvas) canvas->onShowPopupExitGame();
  }
}

void FishingTutorialController::Skip() {
  ShowPopupTwoBtn(
      Tr("key_fish_tut_confirm_skip"), "_sk",
      [] {
        HidePopup("_sk");
        StaticModel::Instance().updateValue(KeySatticModel::tutorialResult, -1);
        StaticModel::Instance().updateValue(KeySatticModel::isBackFromDuvEz, true);
        SetCanTouch(false);
        if (CanvasManager* canvas = CanvasManager::Instance()) canvas->onBackButtonPressed();
      },
      [] { HidePopup("_sk"); });
}

}  // namespace ZUVI
