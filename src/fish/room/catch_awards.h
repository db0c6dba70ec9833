// What a catch looks like: the seat's new money, the fish's death, the coins and the won amount; the bomb fish that
// takes its neighbours, the red fish that takes its kind, the ice fish that freezes the sea and the gift box.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"
#include "net/wire/records/catches.h"

namespace ZUVI {

class BaseObject;
class GamePlayer;

class CatchAwards : public Component {
 public:
  static constexpr int kBombFish = 23;
  static constexpr int kIceFish = 18;
  /// The most fish that a bomb or a red fish takes with it.
  static constexpr int kMostTaken = 20;
  /// A bomb takes the fish closer than this share of the screen's height.
  static constexpr float kBombReach = 0.35f;
  /// The ice fish freezes the sea after a moment, until this long after its catch.
  static constexpr float kFreezeDelay = 1.5f, kFreezeEnd = 11.5f;
  /// How many of the last catches a copy is looked for among.
  static constexpr std::size_t kToldKept = 64;

  void Catch(const CMD_S_CatchFish_Skill& caught);
  /// A fish given for nothing: it dies and pays as a catch does, and half a second later its gift shows.
  void FreeAward(const CMD_S_CatchFish_Skill& award);
  /// The server's answer to a bomb or red fish report.
  void SpecialResult(const CMD_S_CatchRedFishResult& result);
  /// The fish that a bomb at `bomb` takes, in registry order.
  static std::vector<int> BombVictims(const BaseObject& bomb);
  static std::vector<int> RedVictims(const BaseObject& red);
  /// The screen point that a catch's coins come from: the fish's, or that of the boss that carries it.
  static Vec2 AwardPoint(const BaseObject& fish);
  /// Every fish freezes after `kFreezeDelay` and thaws at `kFreezeEnd`, with the ice's fall: the ice fish and the
  /// freeze item.
  void FreezeAll();
  /// The own level-up: fireworks, golden dust and a glow over the middle of the sea.
  static void PlayLevelUpCelebration();
  /// Pays a catch that was kept for later, as a catch pays: the lightning chain's fish at its end.
  void PlayAward(int seat, std::int64_t money, std::int64_t userMoney, int fishId);
  /// The sea ripples out from a bomb's blast for a while, on devices of medium quality or better: a bomb fish's and
  /// the bomb skill's.
  void PlayFishBombEffect(Vec2 screen);
  /// A catch's new balance for a seat: the seat shows it, and for the own seat the room's and the lobby's records
  /// keep it too.
  void SetMoney(int seat, std::int64_t userMoney);

 private:
  struct ToldCatch {
    std::uint16_t seat;
    std::int32_t fish;
    std::int64_t balance;
    bool operator==(const ToldCatch&) const = default;
  };
  /// Whether this catch was told already; remembers it otherwise.
  bool Told(const CMD_S_CatchFish_Skill& caught);

  void Award(int seat, std::int64_t money, std::int64_t userMoney, BaseObject& fish, std::string_view moreInfo,
             bool setDie);
  void SetFishDie(BaseObject& fish);
  void OpenGift(BaseObject& box, int seat, std::int64_t money, std::string moreInfo);
  /// A short-lived effect over the sea at a screen point.
  void ShowEffect(std::string_view prefab, Vec2 at, float depth, float seconds);
  /// What a gift's text gives, after `delay`: coins from the middle to the seat, or the gift's panel.
  void GiftReward(float delay, int seat, std::int64_t money, std::string moreInfo);
  void BombResult(BaseObject& bomb, int seat, const CMD_S_CatchRedFishResult& result);
  void RedResult(BaseObject& red, int seat, const CMD_S_CatchRedFishResult& result);
  Vec2 MoneyPoint(int seat) const;

  std::deque<ToldCatch> told_;
};

}  // namespace ZUVI
