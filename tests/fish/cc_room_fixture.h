// A loaded CC2D fish room with the own player seated, for the tests of what plays in it.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "app/client.h"
#include "engine/scene/scenes.h"
#include "fish/room/battle_manager.h"
#include "fish/room/game_table_ui.h"
#include "net/game_callback.h"
#include "net/gamer_manager.h"

namespace ZUVI {

struct CCRoom : testing::Test {
  /// The own user first, at seat 0; then others as (user, seat).
  explicit CCRoom(std::int32_t me, std::initializer_list<std::pair<std::int32_t, int>> others = {}) {
    GamerManager& gamers = GamerManager::Instance();
    gamers.UserInfo.dwUserID = me;
    gamers.UpdateGamer(User(me, 0));
    for (const auto& [user, seat] : others) gamers.UpdateGamer(User(user, seat));
    BattleManager::Instance().MySeatNo = 0;
    Service<Scenes>().Load(GameTableUI::kSceneCC);
    world.Run(0.2);
  }
  static UserInfoStruct User(std::int32_t id, int seat) {
    UserInfoStruct user{
        .dwUserID = id, .i64Money = 10'000, .bDeskNO = 0, .bDeskStation = static_cast<std::uint8_t>(seat)};
    user.nickName = "Seat";
    return user;
  }
  IGameCallback& sink() { return Service<IGameCallback>(); }

  Client client{ClientOptions{.offscreen = true}};
  World& world = client.world();
};

}  // namespace ZUVI
