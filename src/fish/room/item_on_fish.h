// Items that ride on fish: the server says that a fish carries one, its card swims along over the fish, and it flies
// to whoever catches the fish.
#pragma once

#include <map>

#include "base/math.h"
#include "engine/scene/component.h"
#include "net/wire/records/catches.h"

namespace ZUVI {

class BaseObject;

/// Keeps a HUD node over a fish's place on the screen, `offset` above it. Once the fish is caught it stays where it
/// was for `kCatchWait` seconds, for the catch's notice to send it on; a fish that leaves takes it away.
class Object2DFollowFish : public Component {
 public:
  static constexpr float kCatchWait = 1.5f;
  void Follow(BaseObject& fish);
  void StopFollow();
  Vec2 offset{0, 60};

 private:
  void OnLateUpdate() override;
  Ref<BaseObject> fish_;
  int fishId_ = 0;
  int life_ = 0;
  bool following_ = false;
};

class ItemOnFish : public Component {
 public:
  /// The table's items on fish, or null outside a room.
  static ItemOnFish* Instance();

  /// Two frames after the fish swims in, its card rides on it; an item the own bag does not know shows nothing.
  void AddItemToFish(int fishId, int kind, int itemId);
  /// The catch of a fish that carried an item: its card flies to the catcher.
  void dealCatchFishWithItem(const CMD_S_CatchFishSpecial& fish, int itemId);
  void RemoveItemOnFish(int fishId);

  /// The card's scale on a fish whose smaller side measures `side` pixels on the screen.
  static float ScaleFor(float side) { return std::clamp(side / 200 - 0.3f, 0.7f, 1.5f); }
  /// The item id that a notice carries as text; -1 when the text is not a number.
  static int ItemIdOf(std::string_view moreInfo);

 private:
  Task Attach(int fishId, int itemId);
  std::map<int, Ref<Node>> mapItemOnFish_;
};

}  // namespace ZUVI
