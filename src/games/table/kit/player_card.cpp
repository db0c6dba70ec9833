/*
 * Fills a player's card in two passes: Show writes at once what the caller already holds, then
 * requests the profile, whose answer adds the flag and VIP badge. The layer, popup name and user
 * id are stored before the request, because the callback compares them with what is on screen when
 * it runs. CopyShownId reads that same stored id.
 */
#include "games/table/kit/player_card.h"

#include "base/text.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "framework/duv_ez.h"
#include "framework/widgets/scroll_text_view.h"
#include "games/common/profile_request.h"
#include "games/table/kit/amounts.h"
#include "games/table/kit/table_seat.h"

namespace ZUVI::XARN::TABLE {

Picture HostFlag(const std::string& country) { return DuvEz::Instance().GetData<Picture>("flag_" + country); }

std::int64_t PlayerCard::CopyShownId() const {
  if (shown_ <= 0) return 0;
  DuvEz::Instance().CopyToTextToClipboard(std::to_string(shown_));
  return shown_;
}

void PlayerCard::Show(GAMES::GamePopupLayer& layer, std::string_view popup, const PlayerCardData& data,
                      const std::string& idText, const std::string& levelText, int betRate) {
  Node* card = layer.Show(popup);
  if (!card) return;
  layer_ = &layer;
  popup_ = std::string(popup);
  shown_ = data.userId;
  Node& box = card->At("_box/Card");
  SetScrollingText(box, "Name/Text", EscapeTags(data.name));
  SetText(box, "Id", idText);
  SetText(box, "Level", data.level.empty() ? "" : levelText);
  SetText(box, "Coin/Value", FormatNumber(data.coin * betRate));
  if (data.face) {
    box.At<Image>("Avatar/Face").SetPicture(*data.face);
  } else {
    SetPicture(box, "Avatar/Face", DefaultAvatarOf(data.userId));
  }
  // The callback only turns these two on, so without hiding them here a reused card could keep the
  // flag or badge of the player before.
  SetVisible(box, "Flag", false);
  SetVisible(box, "Vip", false);
  // An answer that comes after the card was closed, or opened for someone else, is not shown on it.
  GAMES::RequestProfile(&layer, data.userId, [this, uid = data.userId](const GAMES::PlayerProfile& profile) {
    // The id is captured by value, as `data` is only a reference and need not outlive this call.
    if (!layer_ || shown_ != uid || !layer_->IsShown(popup_)) return;
    Node& shown = layer_->node().At(popup_ + "/_box/Card");
    if (const Picture flag = HostFlag(profile.country)) {
      SetPicture(shown, "Flag", flag);
      SetVisible(shown, "Flag", true);
    }
    const std::string vip = "vip_" + std::to_string(profile.vipLevel);
    // The host's picture wins over the bundled resource, and with neither the badge stays hidden:
    // level 3 looks for "vip_3" in both.
    if (const Picture badge = DuvEz::Instance().GetData<Picture>(vip)) {
      SetPicture(shown, "Vip", badge);
      SetVisible(shown, "Vip", true);
    } else if (Service<Resources>().Find<Picture>(vip)) {
      SetPicture(shown, "Vip", vip);
      SetVisible(shown, "Vip", true);
    }
  });
}

}  // namespace ZUVI::XARN::TABLE
