// What a gift box gives, other than coins: it shows in the middle of the screen, then flies to the catcher's corner;
// a bullet bonus stays there and counts its seconds down while the seat fires free, fast or double.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"

namespace ZUVI {

enum class GiftType { GiftCoin, GiftCard, GiftBulletFree, GiftBulletFast, GiftBulletX2, GiftJackpot, GiftSpin };

class GiftAwardItem : public Component {
 public:
  /// `details` are the fields of the catch's text: type, value, notice, bonus factor.
  void InitData(std::vector<std::string> details, bool otherTable, float valueNumber, std::string valueText,
                GiftType type, int seatNo);

  static bool IsBulletGift(GiftType type) {
    return type == GiftType::GiftBulletFree || type == GiftType::GiftBulletFast || type == GiftType::GiftBulletX2;
  }
  /// The corner of the screen by the cannon at `muzzle`, where the gift stays.
  static Vec2 CornerOf(Vec2 muzzle);
  /// The text that the gift shows, from its value field: seconds for the bullet bonuses, coins for a card.
  static std::string ValueText(GiftType type, const std::string& value);
  /// The longest bullet bonus that a gift may give: a longer one from the server runs this long.
  static constexpr int kMostBonusSeconds = 3600;
  /// The most that a fast-bullet gift speeds the own cannon up by.
  static constexpr int kMostFireFactor = 10;
  /// A bullet bonus's seconds, from its value field in milliseconds: none for a value that is not a number or below
  /// 0, at most `kMostBonusSeconds`.
  static float BonusSeconds(std::string_view milliseconds);

 private:
  void OnStarted() override;
  Task Play();
  Task CountDown();
  void EndBonus();
  Task Disappear();

  std::vector<std::string> details_;
  bool otherTable_ = false;
  bool isMe_ = false;
  int seatNo_ = -1;
  float valueNumber_ = 0;
  int awardBulletSecond_ = 0;
  /// The clock's and the game's time when the gift came in.
  double arrivedReal_ = 0, arrivedGame_ = 0;
  std::string valueText_;
  GiftType type_ = GiftType::GiftCard;
  Vec2 posTarget_{0};
};

}  // namespace ZUVI
