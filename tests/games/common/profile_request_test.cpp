// What a game's profile popup hands to the host: the ids go out whole, whatever their size.
#include "games/common/profile_request.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "engine/scene/world.h"
#include "framework/notify/boostrap.h"
#include "framework/notify/key_action.h"

namespace ZUVI::GAMES {
namespace {

class NoBindings : public Boostrap {
  void Bind() override {}
};

/// Stands in for the host: keeps the id that each friend request carries.
class HeldIds : public Controller {
 public:
  HeldIds() {
    for (const int key : {KeyAction::TransferSlot_KEY_ORTHER_USER_DATA, KeyAction::TransferSlot_KEY_ADD_FRIEND,
                          KeyAction::TransferSlot_KEY_REMOVE_FRIEND, KeyAction::TransferSlot_KEY_ACCEPT_FRIEND}) {
      AddEvent(key, [this, key](const Args& args) {
        const auto values = args.Get<Args>(1);
        ids[key] = values ? values->Get<std::int64_t>(0).value_or(-1) : -1;
      });
    }
  }
  std::map<int, std::int64_t> ids;
};

TEST(ProfileRequests, CarryIdsBeyondThirtyTwoBitsWhole) {
  World world;
  world.scene().AddChild("_popupCanvas");  // the layer of the host's popups
  Boostrap& root = world.scene().AddChild("root").Add<NoBindings>();
  HeldIds& host = root.BindingController<HeldIds>();
  // Cut to 32 bits, the first would fetch another player's profile and the second remove another friendship.
  constexpr std::int64_t kUser = 4'294'967'298;
  constexpr std::int64_t kFriendship = 6'000'000'001;
  RequestProfile(&root, kUser, [](const PlayerProfile&) {});
  RequestAddFriend(&root, kUser);
  RequestAnswerFriend(&root, kUser, true);
  RequestRemoveFriend(kFriendship);
  EXPECT_EQ(host.ids[KeyAction::TransferSlot_KEY_ORTHER_USER_DATA], kUser);
  EXPECT_EQ(host.ids[KeyAction::TransferSlot_KEY_ADD_FRIEND], kUser);
  EXPECT_EQ(host.ids[KeyAction::TransferSlot_KEY_ACCEPT_FRIEND], kUser);
  EXPECT_EQ(host.ids[KeyAction::TransferSlot_KEY_REMOVE_FRIEND], kFriendship);
}

}  // namespace
}  // namespace ZUVI::GAMES
