// One seat of a betting table: the user's face, name and coins, a won or lost amount that rises over it, and the
// tap that opens the player card. The seat pieces of `content/games/table/kit` give it its nodes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/signal.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace ZUVI {
class Text;
}

namespace ZUVI::XARN::TABLE {

class TableSeat : public Component {
 public:
  /// Empty.
  void ResetChair();
  /// `avatar` is the link of the user's picture, empty when there is none.
  void Seat(std::int64_t id, std::int64_t coin, const std::string& name, const std::string& avatar);
  /// Shows the picture at `urlAvatar`; the seat keeps the face it shows when there is none or it cannot be had.
  void DownloadAvatar();
  /// The coins that the adapter knows of the user now.
  void UpdateMoney();
  /// Counts the shown coins to those that the adapter knows of the user now, in twenty steps a second.
  void CountToKnownCoin(float seconds = 1);
  void SetCoin(std::int64_t coin);
  /// A result rising over the seat: "+" and the amount for a win; nothing for 0.
  void ShowCoinResult(std::int64_t coin, float rise = 50);
  bool Empty() const { return userID == 0; }
  /// Where this seat's chips start and end.
  Node& originalPos() const;
  /// What the seat's face shows now: the downloaded picture, if it came.
  const std::optional<Picture>& face() const { return tempSprite; }

  std::int64_t userID = 0;
  std::string name;
  std::int64_t coin = 0;
  std::string urlAvatar;
  /// The last picture downloaded for the seat.
  std::optional<Picture> tempSprite;
  /// Amounts are shown multiplied by it.
  int betRate = 1;

  /// The seat of a user was tapped.
  Signal<TableSeat&> onTapped;

 protected:
  void OnCreated() override;
};

/// A face of the built-in set, the same for a user wherever shown, until the user's own picture comes.
std::string DefaultAvatarOf(std::int64_t userId);

/// A won or lost amount that rises `rise` over its place and fades.
void FlyAmount(Text& label, const std::string& text, float rise);

}  // namespace ZUVI::XARN::TABLE
