/*
 * Puts an item card over a fish on the HUD, keeps it there while the fish lives, and hands it over
 * or removes it when the fish goes. The map from fish id to card is the shared state: Attach fills
 * it, while a catch or a removal erases the entry. Each card's Object2DFollowFish places it in
 * late update and, when its fish is lost or caught without a notice in time, asks ItemOnFish to
 * remove it by fish id.
 */
#include "fish/room/item_on_fish.h"

#include <fmt/format.h>

#include "base/text.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/item_ingame_manager.h"
#include "fish/room/item_rules.h"
#include "fish/room/pos_converter.h"

namespace ZUVI {
namespace {

constexpr Vec2 kScreen{kScreenWidth, kScreenHeight};

/// The fish's smaller side on the screen, in pixels.
float ScreenSide(const BaseObject& fish) {
  const Collider* collider = fish.node().Peek<Collider>();
  // Without a collider on the fish's own node, the first one that the walk meets below it counts.
  if (!collider) fish.node().Walk([&](Node& each) { collider = collider ? collider : each.Peek<Collider>(); });
  if (!collider) return 0;
  const Vec3 scale = collider->node().WorldScale();
  if (collider->shape() == Collider::Shape::Box)
    return std::min(collider->size().x * std::abs(scale.x), collider->size().y * std::abs(scale.y));
  // A sphere: its size in the sea, seen at the fish's depth.
  if (!PosConverter::Is3D()) return 2 * collider->Reach();
  const Ref<Camera> camera = Camera::Main();
  // The sphere's radius in pixels is the distance between the screen points of the centre and of a
  // point one reach along x, so a fish farther from a perspective camera measures smaller.
  const Vec3 edge = fish.node().WorldPosition() + Vec3(collider->Reach(), 0, 0);
  return camera ? 2 * glm::distance(PosConverter::ScreenOf(fish), Vec2(camera->WorldToScreen(edge))) : 0;
}

}  // namespace

void Object2DFollowFish::Follow(BaseObject& fish) {
  fish_ = &fish;
  fishId_ = fish.id();
  life_ = fish.life();
  following_ = true;
  Stop("wait");
}

void Object2DFollowFish::StopFollow() {
  following_ = false;
  Stop("wait");
}

void Object2DFollowFish::OnLateUpdate() {
  if (!following_) return;
  // The id and the life noted in Follow must both still match; a fish object that now has another
  // id or life is not the fish this card belongs to.
  const bool same = fish_ && fish_->id() == fishId_ && fish_->life() == life_;
  if (same && fish_->IsAlive() && fish_->node().active()) {
    // Screen points count from a corner, while the card's position counts from the screen's
    // centre, so half the screen is taken off: a fish in the middle puts its card at (0, 60) with
    // the default offset.
    node().SetPosition(Vec3(PosConverter::ScreenOf(*fish_) + offset - kScreen * 0.5f, 0));
    return;
  }
  // Cleared first, so that the next late update returns early and the wait below is started once,
  // not anew each frame.
  following_ = false;
  // A fish that swam away takes its card; a caught one leaves it for the catch's notice.
  const bool caught = same && fish_->node().active();
  if (!caught) {
    if (ItemOnFish* items = ItemOnFish::Instance()) return items->RemoveItemOnFish(fishId_);
    return node().Destroy();
  }
  // The timer bears the name "wait", by which Follow and StopFollow cancel it; a catch notice
  // within the wait thus keeps the card from being destroyed in flight.
  After(
      kCatchWait,
      [this] {
        if (ItemOnFish* items = ItemOnFish::Instance()) items->RemoveItemOnFish(fishId_);
      },
      "wait");
}

ItemOnFish* ItemOnFish::Instance() {
  GameTableUI* table = GameTableUI::Instance();
  return table ? &table->node().GetOrAdd<ItemOnFish>() : nullptr;
}

int ItemOnFish::ItemIdOf(std::string_view moreInfo) { return ParseNumber<int>(WithoutNul(moreInfo)).value_or(-1); }

void ItemOnFish::AddItemToFish(int fishId, int, int itemId) { Start(Attach(fishId, itemId)); }

Task ItemOnFish::Attach(int fishId, int itemId) {
  co_await NextFrame();
  co_await NextFrame();
  // The fish, the manager and the HUD are looked up after the two waits, so a fish that went away
  // in between ends the task here.
  BaseObject* fish = FishManager::Instance().Find(fishId);
  ItemIngameManager* manager = ItemIngameManager::Instance();
  const Ref<Node> hud = World::Current().Find("HudCanvas");
  if (!fish || !fish->node().active() || !manager || !hud) co_return;
  const ItemUserGetInfoData item = manager->GetItemInfoViaId(itemId);
  if (item.Name.empty() || TypeItemSuport(item.Type) == ITEM_TYPE::UnSuport) co_return;
  // The lookup creates an empty entry for a new fish, and it stays empty if the prefab is not
  // found; the catch and the removal therefore check the reference too.
  Ref<Node>& card = mapItemOnFish_[fishId];
  if (!card) {
    const auto made = Service<Resources>().Find<Prefab>("ItemOnFish");
    if (!made) co_return;
    card = &made->Instantiate(*hud);
    card->MoveToBack();
    SetPicture(*card, "ItemImage", ItemPicture(item.Type));
    SetPicture(*card, "ItemFrame", fmt::format("item_frame_{}", FrameIndex(item.ItemLevel, 3)));
    SetText(*card, "ItemName", item.Name);
  }
  card->SetActive(true);
  // A side of 200 pixels gives 0.7, 300 gives 1.2, and 360 or more stays at 1.5; a fish without a
  // collider measures 0 and gets 0.7.
  const float scale = ScaleFor(ScreenSide(*fish));
  card->SetScale(Vec3(scale, scale, 1));
  // Runs for a card that already existed as well, binding it to the fish's present life and
  // cancelling a pending removal.
  card->GetOrAdd<Object2DFollowFish>().Follow(*fish);
}

void ItemOnFish::dealCatchFishWithItem(const CMD_S_CatchFishSpecial& fish, int itemId) {
  const auto found = mapItemOnFish_.find(fish.fishId);
  if (found == mapItemOnFish_.end() || !found->second) return;
  Node& card = *found->second;
  // The entry goes before the flight starts, so a later RemoveItemOnFish for this id finds nothing
  // and leaves the flying card alone.
  mapItemOnFish_.erase(found);
  if (Object2DFollowFish* follower = card.Peek<Object2DFollowFish>()) follower->StopFollow();
  ItemIngameManager* manager = ItemIngameManager::Instance();
  if (!manager) return card.Destroy();
  // Half the screen is added back, turning the card's centred position into screen pixels.
  manager->PlayEffectItemMoveToUser(card, fish.fishId, fish.userId, itemId, false, true,
                                    Vec2(card.position()) + kScreen * 0.5f);
}

void ItemOnFish::RemoveItemOnFish(int fishId) {
  const auto found = mapItemOnFish_.find(fishId);
  if (found == mapItemOnFish_.end()) return;
  if (found->second) found->second->Destroy();
  mapItemOnFish_.erase(found);
}

}  // namespace ZUVI
