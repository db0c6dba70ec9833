// A player tile of the card table's lobby screen: the user's face, name, balance and level with its badge, the
// owner's mark, or, on a tile without a user, the sit-down button or the invite button.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace ZUVI {
class Markup;
}

namespace ZUVI::XARN {
class XarnUserInfo;
}

namespace ZUVI::XARN::Baccarat {

/// Levels 1-5, 6-15, 16-25 and 26-55 have a look each; every other level the last one.
int LevelTier(int level);
/// The level that the adapter's text names: 0 when it is not a number, and held within an int.
int LevelOf(std::string_view text);

class BaccaratChair : public Component {
 public:
  void Read(const Markup& markup);
  /// Fills the tile from what the adapter knows of the user; a user it does not know leaves the tile as it is.
  void UpdateUserInfo(std::int64_t userID);
  void UpdateUserInfo(const XarnUserInfo& user);
  /// No user: the tile offers its seat.
  void ResetChair();
  void UpdateStatusSitDown();
  void UpdateStatusInviteFriend();
  void ShowOwner(bool shown);

  std::int64_t UserID = 0;
  std::string UserName;
  std::int64_t UserCoin = 0;
  int UserLevel = 0;
  bool keyHasInfo = false;
  bool canInvite = true;
  /// The seat that the sit-down button asks for.
  int realPosInRoom = -1;

 private:
  void OnCreated() override;
  void OnButtonSitDownPressed();
  void OnButtonAvatarPressed();
};

}  // namespace ZUVI::XARN::Baccarat
