/*
 * Shows one user at a betting table and keeps the seat's fields in step with its nodes. Seat fills
 * in the user and a built-in face, then DownloadAvatar replaces that face if a picture arrives;
 * ResetChair returns everything to empty, with userID 0 as the mark of it. Coins are stored as the
 * adapter gives them and multiplied by betRate only for display.
 */
#include "games/table/kit/table_seat.h"

#include "base/digest.h"
#include "base/text.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "framework/loading/loader.h"
#include "framework/widgets/scroll_text_view.h"
#include "games/common/counting_label.h"
#include "games/table/kit/amounts.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::TABLE {

// The second modulo keeps the result in 0 to 7 for negative ids too: 10 gives avatar_2, and -3
// gives -3 + 8 = 5, so avatar_5.
std::string DefaultAvatarOf(std::int64_t userId) { return "avatar_" + std::to_string((userId % 8 + 8) % 8); }

void FlyAmount(Text& label, const std::string& text, float rise) {
  label.SetText(text);
  Node& fly = label.node();
  // An earlier flight may still be running on this label; its fade would otherwise dim the new
  // amount and its completion would hide it.
  KillTweens(fly);
  fly.SetActive(true);
  fly.SetOpacity(1);
  fly.SetPosition(0, 0);
  ZUVI::MoveTo(fly, Vec2(0, rise), 1.8f).Eased(Ease::OutCubic);
  // The rise ends at 1.8 s, the amount rests for 0.4 s, and the fade runs from 2.2 s to 2.8 s.
  FadeTo(fly, 0, 0.6f).Delay(2.2f).OnComplete([&fly] { fly.SetActive(false); });
}

void TableSeat::OnCreated() {
  OnTap(node(), "Avatar", this, [this] {
    if (userID > 0) onTapped.Emit(*this);
  });
  ResetChair();
}

Node& TableSeat::originalPos() const { return node().At("Avatar"); }

void TableSeat::ResetChair() {
  userID = 0;
  name.clear();
  coin = 0;
  urlAvatar.clear();
  tempSprite.reset();
  SetText(node(), "Coin", "");
  SetText(node(), "Name/Text", "");
  SetVisible(node(), "Avatar/Face", false);
  SetVisible(node(), "Avatar/Empty", true);
}

void TableSeat::Seat(std::int64_t id, std::int64_t coins, const std::string& nick, const std::string& avatar) {
  userID = id;
  name = nick;
  SetCoin(coins);
  SetScrollingText(node(), "Name/Text", EscapeTags(nick));
  SetVisible(node(), "Avatar/Empty", false);
  urlAvatar = avatar;
  // Cleared so that face() does not give the previous user's picture while the new one loads.
  tempSprite.reset();
  SetPicture(node(), "Avatar/Face", DefaultAvatarOf(id));
  DownloadAvatar();
}

void TableSeat::DownloadAvatar() {
  SetVisible(node(), "Avatar/Face", true);
  if (urlAvatar.empty()) return;
  // The link names the picture, so it keys the cache too. A seat given to someone else meanwhile ignores the answer.
  Loader::Instance().DownloadRuntime<Picture>(urlAvatar, MD5Hex(urlAvatar), this,
                                              [this, link = urlAvatar](std::shared_ptr<const Picture> picture) {
                                                if (!picture || link != urlAvatar) return;
                                                tempSprite = *picture;
                                                node().At<Image>("Avatar/Face").SetPicture(*picture);
                                              });
}

void TableSeat::SetCoin(std::int64_t coins) {
  coin = coins;
  SetText(node(), "Coin", FormatNumber(coins * betRate));
}

void TableSeat::UpdateMoney() {
  if (userID == 0) return;
  if (const XarnUserInfo* user = XarnUserManager::Instance().GetUser(userID)) SetCoin(user->Coin());
}

void TableSeat::CountToKnownCoin(float seconds) {
  if (userID == 0) return;
  const XarnUserInfo* user = XarnUserManager::Instance().GetUser(userID);
  if (!user) return;
  // The field takes the final value at once; only the label counts up to it.
  coin = user->Coin();
  GAMES::CountingLabel::On(node().At("Coin")).CountTo(coin * betRate, seconds, 0, {.tick = 0.05f});
}

void TableSeat::ShowCoinResult(std::int64_t amount, float rise) {
  if (amount != 0) {
    const std::string shown = FormatNumber(amount * betRate);
    FlyAmount(TextAt(node(), amount > 0 ? "Win" : "Loss"), amount > 0 ? "+" + shown : shown, rise);
  }
  // Runs for an amount of 0 as well, so the coins are brought up to date after each result.
  UpdateMoney();
}

ZUVI_SCRIPT(TableSeat)

}  // namespace ZUVI::XARN::TABLE
