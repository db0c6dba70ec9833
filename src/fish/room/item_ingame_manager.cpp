/*
 * Turns item requests and the game server's item notices into changes of the own bag, the own
 * cannon and the HUD. A use only sends an id; the count and the effect change when the server's
 * notice for it arrives, and a timer frees the bag if none does. Notices concern any user, so the
 * handlers compare the user's id with the own one before they touch the bag or the fire rate,
 * while badges, throws and messages are shown for others too. A throw first goes through the
 * target panel, which keeps the chosen item in currentItemIDSelect until a target is tapped or the
 * panel is cancelled.
 */
#include "fish/room/item_ingame_manager.h"

#include "fish/bosses/lightning_chain.h"
#include "fish/room/table_skills.h"

#include <fmt/format.h>

#include "base/log.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/render/text_block.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tasks/countdown.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "fish/objects/fish_manager.h"
#include "fish/room/battle_manager.h"
#include "fish/room/button_item_ingame.h"
#include "fish/room/catch_awards.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/pos_converter.h"
#include "fish/weapons/gun.h"
#include "fish/weapons/hit_effects.h"
#include "framework/language/tr.h"
#include "framework/notices/notify_manager.h"
#include "framework/sound/sound_manager.h"
#include "net/gamer_manager.h"
#include "net/servers.h"

namespace ZUVI {
namespace {

using enum ITEM_TYPE;

// The size that screen points are measured in. HUD positions count from its middle, so the screen
// point (1280, 720) becomes (640, 360) on the HUD.
constexpr Vec2 kScreen{1280, 720};
constexpr float kBadgeShrink = 1, kBadgeGrow = 0.5f;
// The flight lasts as long as kSplatDelay, 1.8 s, so the first splat appears as the thrown item
// arrives. Change the two together.
constexpr float kThrowFlight = 1.8f, kThrowLanding = 0.1f, kThrowGrowth = 6;
constexpr int kFewestSplats = 10, kMostSplats = 14;
constexpr float kSplatStep = 0.1f;
constexpr char kReEnableTask[] = "ReEnableBag", kUseWatchTask[] = "UseWatch";

std::int32_t MyUserId() { return GamerManager::Instance().UserInfo.dwUserID; }

GameTableUI* Table() { return GameTableUI::Instance(); }

Node* Hud() { return World::Current().Find("HudCanvas").get(); }

/// HUD elements stand from the screen's centre.
void PlaceOnHud(Node& node, Vec2 screen) { node.SetPosition(Vec3(screen - kScreen * 0.5f, 0)); }

// Null when the prefab is not found; the callers then skip their effect and go on without it.
Node* Make(std::string_view prefab, Node& parent) {
  const auto found = Service<Resources>().Find<Prefab>(prefab);
  return found ? &found->Instantiate(parent) : nullptr;
}

/// Up from a cannon, towards the middle of the sea.
Vec2 UpOf(int seat) { return IsTopSeat(seat) ? Vec2(0, -1) : Vec2(0, 1); }

}  // namespace

ItemIngameManager* ItemIngameManager::Instance() { return World::Exists() ? instance() : nullptr; }

void ItemIngameManager::OnInstanceCreated() { CanClickUseItem = true; }

// The target panel is a child of the HUD and not of this node, so it has to be destroyed here by
// hand.
void ItemIngameManager::OnDisabled() {
  StopAllTasks();
  HidePanelSelectTargetUser();
}

// Leaves the count alone: dealUserUseItem writes the server's own number when the answer comes.
void ItemIngameManager::SendUserUseItem(int itemId) {
  GameServer::Instance().Send(wire::game::kUseItem, CMD_C_UserUseItem{itemId});
  WatchUse();
  if (ButtonItemIngame* bag = ButtonItemIngame::Instance()) bag->Close();
}

void ItemIngameManager::SendUserUseItemWithTarget(int itemId, int userId) {
  GameServer::Instance().Send(wire::game::kUseItemWithTarget, CMD_C_UserUseItemWithTarget{itemId, userId});
  WatchUse();
}

// The notices for the own user stop this timer, in dealUserUseItem and dealUserUseItemWithTarget.
// Both ways of sending start it.
void ItemIngameManager::WatchUse() {
  // A use that gets no answer, as when the link drops with it on the way, frees the bag; the server may or may not
  // have taken the item, so the bag asks it for the counts the next time it opens.
  Start(AfterClock(kUseWait,
                   [this] {
                     Log::Info("fish room: an item use got no answer; the bag asks for its counts again");
                     CanClickUseItem = true;
                     SetBagClickable(true);
                     // From here FindItem returns null, so no stale count is changed until the
                     // list has been fetched again.
                     loaded = false;
                   }),
        kUseWatchTask);
}

// Expects currentItemIDSelect to hold the item, already taken off its count: each way out without
// a throw adds one back. A panel still open is replaced.
void ItemIngameManager::DisplayPanelSelectTargetUser() {
  HidePanelSelectTargetUser();
  Node* hud = Hud();
  GameTableUI* table = Table();
  if (!hud || !table) return;
  Node* panel = Make("ItemTargetPanel", *hud);
  if (!panel) return;
  targetPanel_ = panel;
  CanClickUseItem = true;
  int targets = 0;
  for (int seat = 0; seat < GameTableUI::kSeats; ++seat) {
    const Ref<Node> button = panel->FindNamed(fmt::format("Target{}", seat));
    if (!button) continue;
    const GamePlayer* player = table->getPlayerFromSeatNo(seat);
    // Buttons stand only for seats that are taken, are not the own one and have a cannon to stand
    // over.
    const bool shown = player && player->IsSeated() && !player->isMe && HasCannon(seat);
    button->SetActive(shown);
    if (!shown) continue;
    ++targets;
    PlaceOnHud(*button, SeatPosition(seat) + UpOf(seat) * 150.0f);
    SetText(*button, "Name", player->name());
    // Keeps the seat and not the player: the tap looks the player up again, since the seat may
    // have emptied while the panel was open.
    OnTap(*button, "", this, [this, seat] { CallbackSelectTargetUser(seat); });
  }
  OnTap(*panel, "Cancel", this, [this] {
    // Nothing was thrown: the item goes back to the bag's count.
    if (ItemUserGetInfoData* item = FindItem(currentItemIDSelect)) ++item->Quantity;
    currentItemIDSelect = -1;
    HidePanelSelectTargetUser();
  });
  if (targets > 0) return;
  // Nobody to throw at: the item stays in the bag.
  if (ItemUserGetInfoData* item = FindItem(currentItemIDSelect)) ++item->Quantity;
  currentItemIDSelect = -1;
  HidePanelSelectTargetUser();
  ShowNotify(Tr("key_no_user_active"));
}

// The id is cleared only after the send has read it. CanClickUseItem goes off after the send as
// well, and comes back with the answer or when the timer of WatchUse runs out.
void ItemIngameManager::CallbackSelectTargetUser(int seatNo) {
  SoundManager::Instance().PlaySoundButtonClick();
  GameTableUI* table = Table();
  if (const GamePlayer* player = table ? table->getPlayerFromSeatNo(seatNo) : nullptr; player && player->IsSeated()) {
    SendUserUseItemWithTarget(currentItemIDSelect, player->UserID);
    currentItemIDSelect = -1;
    // Until the server answers the throw.
    CanClickUseItem = false;
  }
  HidePanelSelectTargetUser();
}

void ItemIngameManager::HidePanelSelectTargetUser() {
  if (targetPanel_) targetPanel_->Destroy();
  targetPanel_ = {};
}

// Null when the bag is not loaded or has no such item. The pointer leads into the UserItemInfo
// vector, so use it at once and don't keep it across a refill of the list.
ItemUserGetInfoData* ItemIngameManager::FindItem(int itemId) {
  if (!loaded) return nullptr;
  for (ItemUserGetInfoData& item : UserItemInfo)
    if (item.ID == itemId) return &item;
  return nullptr;
}

ItemUserGetInfoData ItemIngameManager::GetItemInfoViaId(int itemId) const {
  if (loaded)
    for (const ItemUserGetInfoData& item : UserItemInfo)
      if (item.ID == itemId) return item;
  return {};
}

void ItemIngameManager::SetBagClickable(bool clickable) {
  if (ButtonItemIngame* bag = ButtonItemIngame::Instance()) bag->SetButtonClickable(clickable);
}

// Gives back both locks together: the bag's button and CanClickUseItem.
void ItemIngameManager::ReEnableAfter(int seconds) {
  Start(AfterClock(seconds,
                   [this] {
                     SetBagClickable(true);
                     CanClickUseItem = true;
                   }),
        kReEnableTask);
}

void ItemIngameManager::dealUserUseItem(const CMD_S_UserUseItem& item) {
  // EffectTime is in milliseconds and the division drops the rest: 8500 gives 8 seconds. The badge
  // gets its time from BadgeSeconds instead, which is given the undivided value.
  const int seconds = item.EffectTime / 1000;
  const ITEM_TYPE type = TypeItemSuport(item.ItemType);
  ShowBadge(item.UserID, type, BadgeSeconds(type, item.EffectTime));
  const bool mine = item.UserID == MyUserId();
  if (mine) {
    Stop(kUseWatchTask);
    // The bag stays shut while the own item works; ReEnableAfter in the branches below opens it
    // again.
    SetBagClickable(false);
    // Takes the server's count as it is and doesn't subtract one, so a local count that had
    // drifted is put right.
    if (ItemUserGetInfoData* held = FindItem(item.ItemID)) held->Quantity = item.Quantity;
  }
  GameTableUI* table = Table();
  switch (type) {
    case FreeBullet:
      if (!mine || !table) break;
      table->IsFreeFire = true;
      // A timer left from an earlier use would end the new one early: with 10 s items used at 0 s
      // and at 6 s, free fire would stop at 10 s and not at 16 s.
      Stop("DelayTurnOffFreeFire");
      Start(AfterClock(seconds,
                       [table = Ref<GameTableUI>(table)] {
                         // The table is held by a Ref and tested, because it may be gone when the
                         // time is up.
                         if (table) table->IsFreeFire = false;
                       }),
            "DelayTurnOffFreeFire");
      ReEnableAfter(seconds);
      break;
    case SpeedBullet:
      if (!mine || !table) break;
      // A second use starts the time again.
      Stop("DelayTurnOffFastFire");
      // Works from the constant and not from the current interval, so a second use gives 0.105 s
      // again and not 0.0735 s.
      if (Gun* gun = table->Me() ? table->Me()->gun() : nullptr) gun->fireInterval = Gun::kFireInterval * kSpeedFactor;
      Start(AfterClock(seconds,
                       [table = Ref<GameTableUI>(table)] {
                         // Asks for the own cannon afresh, as the one from the start may no longer
                         // be there.
                         if (Gun* gun = table && table->Me() ? table->Me()->gun() : nullptr)
                           gun->fireInterval = Gun::kFireInterval;
                       }),
            "DelayTurnOffFastFire");
      ReEnableAfter(seconds);
      break;
    // The qualified names are needed: with the enumerators of ITEM_TYPE brought in above,
    // LightningChain names both an item type and a class.
    case ITEM_TYPE::LightningChain:
      if (mine) ReEnableAfter(seconds);
      if (table) ZUVI::LightningChain::Instance()->ItemUsed(item.UserID, seconds);
      break;
    case Stun:
      if (mine) ReEnableAfter(seconds);
      // Runs for any user's freeze item, since the fish are shared by the whole table; only the
      // bag's timer is kept to the own user.
      if (table) table->node().Need<CatchAwards>().FreezeAll();
      break;
    // Nothing but the badge and the bag's lock happens here for these two.
    case DoubleBullet:
    case DoubleExp:
      if (mine) ReEnableAfter(seconds);
      break;
    case Skill_Laze:
    case Skill_Electric:
    case Skill_Bom:
    case Torpedo:
      // Only the own seat is armed with the skill. Its badge may go before its time, through
      // SkillShotOver.
      if (mine && table) table->node().Need<TableSkills>().UseSkillItem(static_cast<SkillKind>(SkillOfItem(type)));
      if (mine) ReEnableAfter(seconds);
      break;
    default:
      if (mine) ReEnableAfter(seconds);
      break;
  }
}

// Makes a badge for any user, seated or not, and lets its own countdown remove it.
void ItemIngameManager::ShowBadge(std::int32_t userId, ITEM_TYPE type, int seconds) {
  Node* hud = Hud();
  if (!hud) return;
  Node* badge = Make("ItemBadge", *hud);
  if (!badge) return;
  badge->SetName(fmt::format("Item {} {}", ItemTypeName(type), userId));
  SetPicture(*badge, "Picture", ItemPicture(static_cast<int>(type)));
  SetText(*badge, "TextTime", std::to_string(seconds));
  // One entry per user: a newer badge takes the place of the older one, and SkillShotOver reaches
  // only the latest.
  MapItemDisplay[userId] = badge;
  // SkillOfItem gives 0 for an item that is no skill.
  skillBadge_[userId] = SkillOfItem(type) != 0;
  GameTableUI* table = Table();
  const int seat = table ? table->getSeatNoFromUserId(userId) : -1;
  if (GameTableUI::IsValidSeat(seat) && HasCannon(seat)) {
    // Over the seat's skill bar, clear of the cannon and the bag.
    const float side = seat == 0 || seat == 5 ? 1.0f : -1.0f;
    // Seats 0 and 5 move the badge by +230 in x, the others by -230; all move it 170 from the
    // cannon towards the middle of the sea.
    PlaceOnHud(*badge, SeatPosition(seat) + UpOf(seat) * 170.0f + Vec2(side * 230, 0));
    // Starts at three times its size and settles to normal in half a second.
    badge->SetScale(Vec3(3, 3, 1));
    ScaleTo(*badge, 1, kBadgeGrow).Eased(Ease::InQuart).OwnedBy(badge);
  } else {
    // Without a cannon to stand by, the badge is hidden, but it still counts down and is destroyed
    // at the end.
    badge->SetActive(false);
  }
  // The count goes by the clock, whatever speed the sea plays at and the background included: the server ends the
  // item by its own clock, and the badge goes with it.
  Start(ZUVI::CountDown(ZUVI::Countdown(seconds),
                        [this, shown = Ref<Node>(badge)](int left) {
                          // The badge may already be gone, for example after SkillShotOver.
                          if (!shown) return;
                          SetText(*shown, "TextTime", std::to_string(left));
                          if (left == 0) HideUserItem(*shown, 0);
                        }),
        "CountdownText");
}

// Ignores a badge that is not a skill's, so a plain shot leaves a timed item's badge alone.
void ItemIngameManager::SkillShotOver(int seatNo) {
  GameTableUI* table = Table();
  const GamePlayer* seat = table && GameTableUI::IsValidSeat(seatNo) ? table->getPlayerFromSeatNo(seatNo) : nullptr;
  if (!seat || !seat->IsSeated()) return;
  const auto skill = skillBadge_.find(seat->UserID);
  if (skill == skillBadge_.end() || !skill->second) return;
  // Cleared first, so that further shots of this seat don't hide the same badge again.
  skill->second = false;
  const auto shown = MapItemDisplay.find(seat->UserID);
  // The flag can outlast a badge whose countdown has ended; the Ref then tests as null and nothing
  // is hidden.
  if (shown != MapItemDisplay.end() && shown->second) HideUserItem(*shown->second, 0);
}

// The node lives until the shrinking is done: with no delay it is destroyed after 1 s. The entry
// in MapItemDisplay stays behind as an empty Ref.
void ItemIngameManager::HideUserItem(Node& badge, float delay) {
  ScaleTo(badge, 0, kBadgeShrink).Eased(Ease::InOutBack).Delay(delay).OwnedBy(&badge);
  badge.DestroyAfter(delay + kBadgeShrink);
}

std::string ItemIngameManager::FullNameOf(std::int32_t userId) const {
  GameTableUI* table = Table();
  if (GamePlayer* player = table ? table->getPlayerFromUserId(userId) : nullptr) return player->name();
  // For a user not at the table the nickname comes from the gamer list, escaped so that tags in it
  // are not read as markup by the notice.
  return EscapeTags(GamerManager::Instance().GetGamerViaId(userId).nickName.str());
}

void ItemIngameManager::dealUserUseItemWithTarget(const CMD_S_UserUseItemWithTarget& item) {
  SetBagClickable(true);
  CanClickUseItem = true;
  const ITEM_TYPE type = TypeItemSuport(item.ItemType);
  const std::int32_t me = MyUserId();
  // Another player's throw must not stop the timer of an own use that still waits.
  if (item.UserIDSend == me) Stop(kUseWatchTask);
  if (item.UserIDSend == me)
    if (ItemUserGetInfoData* held = FindItem(item.ItemID)) held->Quantity = item.Quantity;
  if (IsThrowingItem(type)) {
    GameTableUI* table = Table();
    const int from = table ? table->getSeatNoFromUserId(item.UserIDSend) : -1;
    const int to = table ? table->getSeatNoFromUserId(item.UserIDReceive) : -1;
    // Equal seats mean a throw at oneself, or two users who are both not at the table (-1 and -1);
    // neither has a path to fly.
    if (from != to) PlayThrowItemToOtherUser(type, from, to);
    if (item.UserIDReceive == me) PlaySplats(type, kSplatDelay);
  }
  const std::string name = WithoutNul(item.ItemName.raw());
  // The sender is tested first, so a player who is both sender and receiver reads the sender's
  // wording.
  if (item.UserIDSend == me) {
    ShowNotify(Tr("key_msg_item_me_attack", name, FullNameOf(item.UserIDReceive)));
  } else if (item.UserIDReceive == me) {
    ShowNotify(Tr("key_msg_item_be_attacked", FullNameOf(item.UserIDSend), name));
  } else {
    ShowNotify(Tr("key_msg_item_other_attack", FullNameOf(item.UserIDSend), name, FullNameOf(item.UserIDReceive)));
  }
}

void ItemIngameManager::PlayThrowItemToOtherUser(ITEM_TYPE type, int fromSeat, int toSeat) {
  if (!GameTableUI::IsValidSeat(fromSeat) || !GameTableUI::IsValidSeat(toSeat) || !IsThrowingItem(type)) return;
  Node* thrown = Make(type == Brick ? "ThrownBrick" : "ThrownTomato", EffectLayer());
  if (!thrown) return;
  PosConverter::AdoptLayer(*thrown);
  // It comes at the player's face: it grows as it flies, and lands.
  thrown->SetPosition(Vec3(SeatPosition(fromSeat), -6));
  MoveTo(*thrown, Vec3(SeatPosition(toSeat), -6), kThrowFlight).Eased(Ease::Linear).OwnedBy(thrown);
  // The two scalings follow each other on the same node: up to 6 times the size until 1.7 s, then
  // back to 1 by 1.8 s, when the flight ends. The node goes at 1.9 s.
  ScaleTo(*thrown, kThrowGrowth, kThrowFlight - kThrowLanding).Eased(Ease::Linear).OwnedBy(thrown);
  ScaleTo(*thrown, 1, kThrowLanding).Delay(kThrowFlight - kThrowLanding).Eased(Ease::Linear).OwnedBy(thrown);
  thrown->DestroyAfter(kThrowFlight + kThrowLanding);
}

void ItemIngameManager::PlaySplats(ITEM_TYPE type, float delay) {
  // The upper bound is not included, hence the + 1. With 14 splats and a delay of 1.8 s, the last
  // one starts 1.3 s after the first, at 3.1 s.
  const int count = Rng().Int(kFewestSplats, kMostSplats + 1);
  for (int i = 0; i < count; ++i) {
    After(delay + kSplatStep * i, [type] {
      // Looked up anew for every splat, since the HUD may have gone between the notice and the
      // splat.
      Node* hud = Hud();
      if (!hud) return;
      Node& thrown = hud->AddChild(type == Brick ? "BrickEffect" : "TomatoEffect");
      if (type == Brick) {
        thrown.Add<BrickEffect>();
      } else {
        thrown.Add<TomatoEffect>();
      }
    });
  }
}

// Cards are kept per item type and used again: an inactive one is taken if there is one, otherwise
// a new card joins the pool.
void ItemIngameManager::dealUserReceiveItem(const CMD_S_ReceiveItem& item) {
  Node* hud = Hud();
  if (!hud) return;
  const ITEM_TYPE type = TypeItemSuport(item.ItemType);
  std::vector<Ref<Node>>& pool = MapItemReceive[static_cast<int>(type)];
  // Cards destroyed along with their HUD leave empty Refs, which have to go before the search
  // below reads active().
  std::erase_if(pool, [](const Ref<Node>& card) { return !card; });
  Node* card = nullptr;
  for (const Ref<Node>& each : pool)
    if (!each->active()) card = each.get();
  if (!card) {
    card = Make("ItemReceiveCard", *hud);
    if (!card) return;
    pool.push_back(card);
  }
  card->SetActive(true);
  const ItemUserGetInfoData* held = FindItem(item.ItemID);
  // The level is known only from the own bag; an item that is not in it, or has no name there,
  // gets the frame of level 0.
  const int level = held && !held->Name.empty() ? held->ItemLevel : 0;
  SetPicture(*card, "ItemFrame", fmt::format("item_frame_{}", FrameIndex(level, 3)));
  SetText(*card, "ItemName", WithoutNul(item.ItemName.raw()));
  SetPicture(*card, "ItemImage", ItemPicture(item.ItemType));
  // The card must not be destroyed at the end, because the pool keeps it. This call also adds the
  // item to the own count.
  PlayEffectItemMoveToUser(*card, item.FishID, item.UserID, item.ItemID, true, false);
}

// The card's timeline: it grows until 0.25 s, rests until 1 s, flies until 1.75 s, and shrinks
// from 2 s to 2.5 s. Then it is put away at 2.5 s or destroyed at 2.75 s.
void ItemIngameManager::PlayEffectItemMoveToUser(Node& card, int fishId, std::int32_t userId, int itemId,
                                                 bool scaleFromZero, bool destroyItem, std::optional<Vec2> from) {
  const BaseObject* fish = FishManager::Instance().Find(fishId);
  // A given point wins over the fish; if the fish is gone too, the card starts from the middle of
  // the screen.
  const Vec2 start = from ? *from : fish ? PosConverter::ScreenOf(*fish) : kScreen * 0.5f;
  GameTableUI* table = Table();
  const int seat = table ? table->getSeatNoFromUserId(userId) : -1;
  // For a user without a cannon on show the card flies up by a whole screen height, and so out of
  // sight.
  const Vec2 end = GameTableUI::IsValidSeat(seat) && HasCannon(seat) ? SeatPosition(seat) : start + Vec2(0, kScreen.y);
  if (scaleFromZero) card.SetScale(Vec3(0, 0, 1));
  PlaceOnHud(card, start);
  ScaleTo(card, 1, 0.25f).Eased(Ease::OutBack).OwnedBy(&card);
  // The same shift as in PlaceOnHud, since the tween sets the node's HUD position directly.
  MoveTo(card, end - kScreen * 0.5f, 0.75f).Delay(1).Eased(Ease::Linear).OwnedBy(&card);
  ScaleTo(card, 0, 0.5f).Delay(2).Eased(Ease::InOutBack).OwnedBy(&card);
  if (destroyItem) {
    card.DestroyAfter(2.75);
  } else {
    const Ref<Node> pooled = &card;
    After(2.5, [pooled] {
      if (!pooled) return;
      // A tween still running would go on moving or scaling the card after the pool has handed it
      // out again.
      KillTweensBelow(*pooled);
      pooled->SetActive(false);
    });
  }
  // Counted at once, not when the card lands. An item that the loaded bag does not list is not
  // added.
  if (userId == MyUserId())
    if (ItemUserGetInfoData* held = FindItem(itemId)) ++held->Quantity;
}

}  // namespace ZUVI
