// The items that players use in the fish room: the own use requests, the game server's notices that a player used or
// threw an item or was given one by a fish, each user's countdown badge by the cannon, and the item's effect.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "fish/room/item_rules.h"
#include "framework/singleton.h"
#include "net/wire/records/equipment.h"

namespace ZUVI {

class Node;

class ItemIngameManager : public SingletonBehaviour<ItemIngameManager> {
 public:
  /// Seconds after a freeze item's notice until the sea freezes, and until it thaws.
  static constexpr float kFreezeDelay = 1.5f, kFreezeEnd = 11.5f;
  /// A fast-fire item's factor on the interval between shots: 0.15 s becomes 0.105 s.
  static constexpr float kSpeedFactor = 0.7f;
  /// Seconds from a throw's notice until its splats cover the hit player's screen.
  static constexpr float kSplatDelay = 1.8f;
  /// Seconds of the clock that a use waits for its answer before the bag is freed.
  static constexpr double kUseWait = 10;

  /// The manager of the room on screen, or null.
  static ItemIngameManager* Instance();

  /// The own bag as last fetched, by the lobby's bag or the room's; `loaded` once an answer with a list came.
  bool& loaded = Service<UserItemStore>().loaded;
  std::vector<ItemUserGetInfoData>& UserItemInfo = Service<UserItemStore>().items;
  bool IsShowingItemPanel = false;
  /// Off from a use until the server has answered it.
  bool CanClickUseItem = true;
  /// The throwing item waiting for its target; -1 for none.
  int currentItemIDSelect = -1;

  void SendUserUseItem(int itemId);
  void SendUserUseItemWithTarget(int itemId, int userId);
  /// Asks which player to throw at: a button over each other seated player, and a way out.
  void DisplayPanelSelectTargetUser();
  void CallbackSelectTargetUser(int seatNo);
  void HidePanelSelectTargetUser();

  void dealUserUseItem(const CMD_S_UserUseItem& item);
  void dealUserUseItemWithTarget(const CMD_S_UserUseItemWithTarget& item);
  void dealUserReceiveItem(const CMD_S_ReceiveItem& item);

  /// The bag entry with this id, or an empty entry.
  ItemUserGetInfoData GetItemInfoViaId(int itemId) const;
  ItemUserGetInfoData* FindItem(int itemId);

  /// Flies an item's card from its fish, or from `from` when given, to the cannon of `userId`; the own bag counts
  /// one more of it.
  void PlayEffectItemMoveToUser(Node& card, int fishId, std::int32_t userId, int itemId, bool scaleFromZero,
                                bool destroyItem, std::optional<Vec2> from = std::nullopt);
  /// A seat's skill shot is over: the badge of a skill item that its user used goes at once.
  void SkillShotOver(int seatNo);

 private:
  void OnInstanceCreated() override;
  void OnDisabled() override;

  void ShowBadge(std::int32_t userId, ITEM_TYPE type, int seconds);
  void HideUserItem(Node& badge, float delay);
  /// Frees the bag when the use just sent gets no answer.
  void WatchUse();
  /// After `seconds` the bag may use an item again.
  void ReEnableAfter(int seconds);
  void SetBagClickable(bool clickable);
  void PlayThrowItemToOtherUser(ITEM_TYPE type, int fromSeat, int toSeat);
  /// 10 to 14 splats over the own screen, from `delay` on, one every 0.1 s.
  void PlaySplats(ITEM_TYPE type, float delay);
  std::string FullNameOf(std::int32_t userId) const;

  std::map<std::int32_t, Ref<Node>> MapItemDisplay;
  /// The users whose badge on show is that of a skill item.
  std::map<std::int32_t, bool> skillBadge_;
  std::map<int, std::vector<Ref<Node>>> MapItemReceive;
  Ref<Node> targetPanel_;
};

}  // namespace ZUVI
