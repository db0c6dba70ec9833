// The card of a player at a table: what the seat knows at once (name, id, level, coins, face), then the flag of the
// player's country and the VIP badge, once the host has answered for that same player.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/picture.h"
#include "games/common/popup_layer.h"

namespace ZUVI::XARN::TABLE {

struct PlayerCardData {
  std::int64_t userId = 0;
  std::string name;
  std::int64_t coin = 0;
  std::string level;  ///< As shown; empty shows no level.
  std::optional<Picture> face;
};

class PlayerCard {
 public:
  /// The card is the popup `popup` of `layer`, holding the kit's player-card piece, `Card`, under `_box`;
  /// `idText` and `levelText` are the game's texts, filled with the id and the level.
  void Show(GAMES::GamePopupLayer& layer, std::string_view popup, const PlayerCardData& data, const std::string& idText,
            const std::string& levelText, int betRate = 1);
  /// The user shown, 0 for none.
  std::int64_t shown() const { return shown_; }
  void Closed() { shown_ = 0; }
  /// Puts the id of the user shown on the device's clipboard, as decimal text; the id, 0 when none is shown.
  std::int64_t CopyShownId() const;

 private:
  Ref<GAMES::GamePopupLayer> layer_;
  std::string popup_;
  std::int64_t shown_ = 0;
};

/// The flag that the host keeps for `country` ("global" when the profile names none); none when it keeps no such flag.
Picture HostFlag(const std::string& country);

}  // namespace ZUVI::XARN::TABLE
