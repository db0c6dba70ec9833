/*
 * Turns daily mission records into a short stack of cards, one for each fish kind on show. AddItem
 * refreshes the card of that kind or puts a new one at the end, and the card's own "fade" task
 * shows it, holds it and ends it. Ending marks the card as not live and calls back to ReAnchor,
 * which drops it from the list and slides the rest up; a card's place in the list is thus its slot
 * on screen.
 */
#include "fish/room/ui_mission_ingame.h"

#include <fmt/format.h>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace ZUVI {
namespace {

/// The kinds that have a picture of their own.
constexpr int kPicturedKinds = 32;
/// The cards stand one under another from the slot markers "Slot0"..."Slot2".
constexpr float kSlideFrom = 72;

}  // namespace

UIMissionInGameManager* UIMissionInGameManager::Instance() { return World::Exists() ? instance() : nullptr; }

void UIMissionInGameManager::OnInstanceCreated() {}

// Without a marker the slots lie 120 apart going down: index 2 gives y = -240.
Vec3 UIMissionInGameManager::Slot(std::size_t index) const {
  const Ref<Node> marker = node().FindNamed(fmt::format("Slot{}", index));
  return marker ? marker->position() : Vec3(0, -static_cast<float>(index) * 120, 0);
}

void UIMissionInGameManager::AddItem(const CMD_S_UpdateDailyMissionInfo& record) {
  bool matched = false;
  for (const Ref<UIMemMissionInGame>& card : listManager) {
    if (!card || card->data.FishKind != record.FishKind) continue;
    card->SetData(*this, record);
    matched = true;
  }
  if (!matched) {
    const auto prefab = Service<Resources>().Find<Prefab>("UIMemMissionInGame");
    if (!prefab) return;
    Node& made = prefab->Instantiate(node());
    UIMemMissionInGame& card = made.GetOrAdd<UIMemMissionInGame>();
    card.SetData(*this, record);
    // The oldest card stands first and makes room, so with three showing the newcomer takes index
    // 2.
    if (static_cast<int>(listManager.size()) >= MAX_SHOW) {
      if (listManager.front()) listManager.front()->node().Destroy();
      listManager.erase(listManager.begin());
    }
    listManager.push_back(&card);
    const Vec3 slot = Slot(listManager.size() - 1);
    made.SetPosition(slot - Vec3(0, kSlideFrom, 0));
    MoveTo(made, slot, kSlide).Eased(Ease::OutExpo).OwnedBy(&made);
  }
  ReAnchor();
}

void UIMissionInGameManager::ReAnchor() {
  std::erase_if(listManager, [](const Ref<UIMemMissionInGame>& card) {
    // References whose card is already gone are dropped along with the cards that have ended.
    if (card && !card->isLive) card->node().Destroy();
    return !card || !card->isLive;
  });
  for (std::size_t i = 0; i < listManager.size(); ++i) {
    Node& card = listManager[i]->node();
    if (static_cast<int>(i) >= MAX_SHOW) {
      card.Destroy();
      continue;
    }
    MoveTo(card, Slot(i), kSlide).Eased(Ease::OutExpo).OwnedBy(&card);
  }
  if (static_cast<int>(listManager.size()) > MAX_SHOW) listManager.resize(MAX_SHOW);
}

void UIMemMissionInGame::SetData(UIMissionInGameManager& manager, const CMD_S_UpdateDailyMissionInfo& record) {
  data = record;
  manager_ = &manager;
  SetText(node(), "txtCount", fmt::format("{}/{}", record.CurrentQuantity, record.TargetQuantity));
  // Kind 31 shows CCFish31; kind 32 or a negative one hides the avatar and leaves only the count.
  const bool pictured = record.FishKind >= 0 && record.FishKind < kPicturedKinds;
  if (pictured) SetPicture(node(), "_mainAvatar", fmt::format("CCFish{}", record.FishKind));
  SetVisible(node(), "_mainAvatar", pictured);
  // A refreshed card may be fading or holding: its old task has to stop first, or it would remove
  // the card while the new count shows.
  Stop("fade");
  isLive = true;
  node().SetOpacity(0);
  Start(
      [this]() -> Task {
        while (node().opacity() < 1) {
          co_await NextFrame();
          node().SetOpacity(std::min(1.0f, node().opacity() + DeltaTime()));
        }
        co_await Seconds(kHold);
        DestroyOrDisablle();
      },
      "fade");
}

void UIMemMissionInGame::DestroyOrDisablle() {
  // Cleared before ReAnchor, which keeps the live cards in the list.
  isLive = false;
  if (manager_) manager_->ReAnchor();
  StopAllTasks();
  node().Destroy();
}

void UIMemMissionInGame::OnDisabled() {
  isLive = false;
  StopAllTasks();
  if (manager_) manager_->ReAnchor();
}

ZUVI_SCRIPT(UIMissionInGameManager)

}  // namespace ZUVI
