// The fish that a desk releases: schools on their traces, red fish, tides, a fish that carries an item, and one sent
// straight across the middle of the sea.
#include <algorithm>

#include "sandbox/fish/fish_room.h"
#include "sandbox/fish/fish_rules.h"

namespace ZUVI::sandbox {

using namespace wire::game;

void FishRoom::ReleaseStep() {
  for (auto& [game, desk] : desks_) {
    std::erase_if(desk.fish, [now = clock().Now()](const auto& fish) { return fish.second.until < now; });
    if (!releasing_ || PeersAt(desk).empty() || clock().Now() < desk.tideUntil) continue;
    if (desk.running && clock().Now() < desk.running->until) continue;
    desk.running.reset();
    if (++desk.releases % kTideEvery == 0) {
      Tide(desk, random_.Int(0, 9));
    } else if (desk.releases % kBossEvery == 0 && clock().Now() > desk.bossUntil) {
      SendBoss(desk, fish::kBosses[random_.Int(0, fish::kBosses.size())], random_.Int(0, 2));
    } else if (desk.releases % kTemplateEvery == 0) {
      if (!StartTemplate(desk, std::to_string(1 + random_.Index(10)))) Release(desk);
    } else if (desk.fish.size() < kMostFish) {
      Release(desk);
    }
  }
}

void FishRoom::Release(Desk& desk, std::optional<int> kind, int count) {
  std::vector<CMD_S_FishTrace> release = fish::MakeRelease(desk.nextFishId, random_);
  // The god of wealth draws the small fish, which it keeps until its rain of gold gives them back.
  const bool thanTai = !kind && ThanTaiVisits(desk);
  if (thanTai) kind = random_.Int(0, 3), count = random_.Int(2, 5);
  if (kind) {
    const CMD_S_FishTrace path = fish::MakeTrace(static_cast<FishKind>(*kind), desk.nextFishId, random_);
    release.assign(count, path);
    for (int i = 0; i < count; ++i) release[i].fish_id = desk.nextFishId + i;
  }
  desk.nextFishId += static_cast<int>(release.size());
  if (!kind && desk.releases % kRedEvery == 0) ReleaseRed(desk);
  // A kept fish swims as a gold bar once the visit's rain comes, for a while after the boss has gone.
  const double kept = thanTai ? desk.bossUntil + kGoldBarSwims : 0;
  for (const CMD_S_FishTrace& trace : release) {
    desk.fish[trace.fish_id] = {trace.fish_kind,
                                std::max(kept, clock().Now() + fish::SwimSeconds(trace.fish_kind) + 5)};
    if (thanTai) desk.goldBarFish.insert(trace.fish_id);
  }
  Tell(desk, kFishTraces, wire::ListToBytes(release));
}

std::optional<int> FishRoom::ReleaseCarrier(UserId user, int kind, int itemId) {
  Desk* desk = DeskOfUser(user);
  if (!desk) return std::nullopt;
  // Straight across the middle of the sea, where a player's shots find it.
  CMD_S_FishTrace trace = fish::MakeTrace(static_cast<FishKind>(kind), desk->nextFishId++, random_);
  trace.init_pos[0] = {-870, 0};
  trace.init_pos[1] = {0, 0};
  trace.init_pos[2] = {870, 0};
  desk->fish[trace.fish_id] = {trace.fish_kind, clock().Now() + fish::SwimSeconds(trace.fish_kind) + 5};
  desk->carriers[trace.fish_id] = itemId;
  CMD_S_AddFishSpecial carrier{.x0 = trace.init_pos[0].x,
                               .y0 = trace.init_pos[0].y,
                               .x1 = trace.init_pos[1].x,
                               .y1 = trace.init_pos[1].y,
                               .x2 = trace.init_pos[2].x,
                               .y2 = trace.init_pos[2].y,
                               .fishKind = kind,
                               .fishID = trace.fish_id,
                               .Type = 3};
  carrier.more_info = std::to_string(itemId);
  Tell(*desk, kAddItemFish, carrier);
  return trace.fish_id;
}

void FishRoom::Tide(Desk& desk, int sceneKind) {
  CMD_S_SwitchScene tide{.scene_kind = static_cast<SceneKind>(sceneKind)};
  // Scene kind 3 has no formation of its own; the others bring a great school of small fish, whose lines and rings
  // leave a small fish's room between them. The CC2D view's formation takes the counted entries; the other views'
  // choreographies take entries up to the record's last, and swim grand fish on paths of their own at a few of them.
  // The CC2D view swims a formation only when the count matches its traces.
  constexpr std::array<int, 9> kFormationSizes{234, 244, 0, 232, 161, 124, 108, 46, 136};
  tide.fish_count = kFormationSizes[sceneKind];
  const auto grand = [sceneKind](int entry) {
    switch (sceneKind) {
      case 5: return entry >= 110 && entry <= 123;
      case 0: return entry >= 210 && entry <= 220;
      case 1: return entry == 120 || entry == 242;
      case 4: return entry == 160;
      case 6: return entry >= 105 && entry <= 107;
      default: return false;
    }
  };
  desk.fish.clear();
  const int entries = sceneKind == 2 ? 0 : kTideEntries;
  for (int i = 0; i < entries; ++i) {
    // The schools' tide and the columns that hold take the two smallest kinds: a school of 112 has room for no more.
    const int small = sceneKind == 5 || sceneKind == 1 ? random_.Int(0, 2) : random_.Int(0, 8);
    const int kind = grand(i) ? 15 + random_.Int(0, 5) : small;
    tide.fish_id[i] = desk.nextFishId++;
    tide.fish_kind[i] = static_cast<FishKind>(kind);
    desk.fish[tide.fish_id[i]] = {kind, clock().Now() + kTideStays};
  }
  desk.tideUntil = clock().Now() + kTideSeconds / 2;
  Tell(desk, kSwitchScene, tide);
}

void FishRoom::ReleaseRed(Desk& desk) {
  // A red fish comes alone, on a path in the world's own units, and takes the fish of its kind when it is caught.
  const int kind = random_.Int(0, 12);
  CMD_S_FishTrace path = fish::MakeTrace(static_cast<FishKind>(kind), desk.nextFishId, random_);
  CMD_S_RedFishTrace red{.fish_kind = static_cast<FishKind>(kind), .fish_id = desk.nextFishId++};
  // A red fish's points are the fish canvas's own, from its bottom left.
  for (int i = 0; i < 3; ++i)
    red.init_pos[i] = {(path.init_pos[i].x + fish::kWidth / 2) * 1280 / fish::kWidth,
                       (path.init_pos[i].y + fish::kHeight / 2) * 720 / fish::kHeight};
  desk.fish[red.fish_id] = {kind, clock().Now() + fish::SwimSeconds(kind) * 1.6 + 5, true};
  Tell(desk, kRedFishTrace, red);
}

void FishRoom::ReleaseAcross(Desk& desk, int kind, bool red) {
  const FishKind fishKind = static_cast<FishKind>(kind);
  const int id = desk.nextFishId++;
  if (red) {
    CMD_S_RedFishTrace trace{.fish_kind = fishKind, .fish_id = id};
    trace.init_pos = {{{-130, 360}, {640, 360}, {1410, 360}}};
    desk.fish[id] = {kind, clock().Now() + fish::SwimSeconds(kind) * 1.6 + 5, true};
    return Tell(desk, kRedFishTrace, trace);
  }
  CMD_S_FishTrace trace = fish::MakeTrace(fishKind, id, random_);
  trace.init_pos[0] = {-870, 0};
  trace.init_pos[1] = {0, 0};
  trace.init_pos[2] = {870, 0};
  trace.init_count = 3;
  desk.fish[id] = {kind, clock().Now() + fish::SwimSeconds(kind) + 5};
  Tell(desk, kFishTraces, wire::ListToBytes(std::vector{trace}));
}

void FishRoom::ReleaseAt(Desk& desk, int kind, float x, float y) {
  const FishKind fishKind = static_cast<FishKind>(kind);
  const int id = desk.nextFishId++;
  CMD_S_FishTrace trace = fish::MakeTrace(fishKind, id, random_);
  // The design space is 1440x900 centred on the player's screen, y up. A way of two units is walked over the kind's
  // whole time, so the fish stays about its point.
  const FPoint at{(x - 640) * fish::kWidth / 1280, (y - 360) * fish::kHeight / 720};
  trace.init_pos[0] = {at.x - 1, at.y};
  trace.init_pos[1] = at;
  trace.init_pos[2] = {at.x + 1, at.y};
  trace.init_count = 3;
  desk.fish[id] = {kind, clock().Now() + fish::SwimSeconds(kind) + 5};
  Tell(desk, kFishTraces, wire::ListToBytes(std::vector{trace}));
}

}  // namespace ZUVI::sandbox
