// A loaded CC2D fish room with the own player seated, for the tests of what plays in it.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <utility>

#include "app/client.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "fish/objects/base_object.h"
#include "fish/objects/fish_manager.h"
#include "fish/room/battle_manager.h"
#include "fish/room/game_table_ui.h"
#include "net/game_callback.h"
#include "net/gamer_manager.h"
#include "tests/support/offline_client.h"

namespace ZUVI {

struct CCRoom : testing::Test {
  /// The own user first, at seat 0; then others as (user, seat).
  /// In the CC2D room unless another of the room's scenes is named.
  explicit CCRoom(std::int32_t me, std::initializer_list<std::pair<std::int32_t, int>> others = {},
                  const char* scene = GameTableUI::kSceneCC) {
    GamerManager& gamers = GamerManager::Instance();
    gamers.UserInfo.dwUserID = me;
    gamers.UpdateGamer(User(me, 0));
    for (const auto& [user, seat] : others) gamers.UpdateGamer(User(user, seat));
    BattleManager::Instance().MySeatNo = 0;
    Service<Scenes>().Load(scene);
    world.Run(0.2);
  }
  static UserInfoStruct User(std::int32_t id, int seat) {
    UserInfoStruct user{
        .dwUserID = id, .i64Money = 10'000, .bDeskNO = 0, .bDeskStation = static_cast<std::uint8_t>(seat)};
    user.nickName = "Seat";
    return user;
  }
  IGameCallback& sink() { return Service<IGameCallback>(); }
  /// Fish of a kind released and then held still at screen points, by id.
  void HoldFish(const std::map<int, Vec2>& places, FishKind kind = FISH_KIND_3) {
    std::map<int, std::pair<FishKind, Vec2>> kinds;
    for (const auto& [id, at] : places) kinds[id] = {kind, at};
    HoldFish(kinds);
  }
  void HoldFish(const std::map<int, std::pair<FishKind, Vec2>>& places) {
    std::vector<CMD_S_FishTrace> traces;
    for (const auto& [id, place] : places)
      traces.push_back({.init_pos = {{{-100, 360}, {640, 360}, {1380, 360}}},
                        .init_count = 3,
                        .fish_kind = place.first,
                        .fish_id = id});
    sink().dealAddFishInfo(traces);
    world.Run(0.5);
    for (BaseObject* fish : FishManager::Instance().Living()) {
      if (!places.contains(fish->id())) continue;
      fish->Pause();
      fish->node().SetPosition(places.at(fish->id()).second);
    }
  }

  OfflineClient client;
  World& world = client.world();
};

}  // namespace ZUVI
