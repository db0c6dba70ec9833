// One of the six seats of the table and whoever sits there.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/math.h"
#include "base/object.h"

namespace ZUVI {

class Gun;
class Node;

class GamePlayer {
 public:
  static constexpr std::int32_t kNobody = 0;
  /// The VIP badges that the theme draws, vip_0 to vip_6.
  static constexpr int kVipBadges = 7;

  GamePlayer(int seatNo, Ref<Gun> gun, Ref<Node> hud);

  int SeatNo() const { return seatNo_; }
  std::int32_t UserID = kNobody;
  bool isMe = false;
  /// The fish the seat is locked on; 0 for none.
  int LockFishId = 0;
  bool IsSeated() const { return UserID != kNobody; }

  void Sit(std::int32_t userId, std::string name, bool me);
  /// Empties the seat: nobody's money can reach it afterwards.
  void Clear();
  std::int64_t money() const { return money_; }
  /// The seat's coins as the server counts them. The own shots that it had not counted yet when it sent them are
  /// taken off: they are still to pay.
  void SetMoney(std::int64_t balance);
  /// The coins of a new count, such as an arena match's start coins or the seat's own again after it: the shots not
  /// yet echoed were paid from the old one.
  void ResetMoney(std::int64_t balance);
  /// Coins that the seat spends here before the server hears of it.
  void Spend(std::int64_t cost);
  /// An own shot, paid here at once: until the server echoes it, balances that the server sends do not count it.
  void PayShot(int bulletId, std::int64_t cost);
  /// The server's echo of an own shot with the seat's coins after it: that shot and every earlier one are counted.
  void AnswerShot(int bulletId, std::int64_t balance);
  void SetLevel(int level);
  /// Whether the bet buttons may change the bet: not while a bullet gift runs.
  void SetCanChangeGun(bool can);
  /// Shown only while the seat has any; a negative count is 0.
  void SetGem(int gem);
  int gem() const { return gem_; }
  /// The seat's VIP badge; level 0 hides it.
  void SetVip(int level);
  /// The level badge of a level: one for each band of three, the last from 15 on.
  static int LevelBand(int level) { return std::clamp(level / 3, 0, 5); }
  void SetBet(int bet);
  const std::string& name() const { return name_; }
  /// The coin icon on the seat's plate, on the screen: a catch's coins and amount fly there. The cannon stands in for a
  /// seat without a plate.
  Vec2 CoinIconPos() const;
  /// The place of the bet in the room's list: the normal cannon's level.
  int CurrentCannonType = 0;

  Gun* gun() const;
  Node* hud() const;

  /// Gives the cannon the look of a skill gun: a charged skill's barrel (1 to 4) with, for the torpedo, its glow at
  /// the muzzle, or the lightning gun's glow (106). `ResetSkillGunType` gives back the look of the gun in its hands.
  void setSkillGunType(int kind);
  void ResetSkillGunType();
  /// Takes the muzzle glows away.
  void ResetExtraEffect();
  Ref<Node> effectExtraForLightning;
  Ref<Node> effectExtraForGunTorpedo;

  /// The seat's cannon has been turned to stone.
  bool StoneState = false;
  /// Turns the seat's cannon to stone or back; a seat without a cannon keeps its state. A stone cannon's plus, minus
  /// and lock take no tap.
  void ChangeToStoneState(bool isStone);

 private:
  void ShowButtonsUsable();
  /// Whether plus and minus may change the bet, stone apart.
  bool betsUsable_ = true;
  int seatNo_;
  Ref<Gun> gun_;
  Ref<Node> hud_;
  std::string name_;
  void Show(std::int64_t money);

  std::int64_t money_ = 0;
  int gem_ = 0;
  struct UnansweredShot {
    int bulletId;
    std::int64_t cost;
  };
  /// Oldest first; the server answers shots in the order they were sent.
  std::vector<UnansweredShot> unanswered_;
};

}  // namespace ZUVI
