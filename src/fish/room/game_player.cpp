#include "fish/room/game_player.h"

#include <fmt/format.h>
#include <algorithm>

#include "base/coin_text.h"
#include "engine/render/label.h"
#include "engine/render/text_block.h"
#include "engine/scene/node.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "fish/room/battle_manager.h"
#include "fish/room/game_menu_gun.h"
#include "fish/room/game_table_ui.h"
#include "fish/weapons/gun.h"
#include "framework/loading/loading_logic.h"
#include "framework/widgets/scroll_text_view.h"
#include "net/gamer_manager.h"

namespace ZUVI {
namespace {

/// Far more shots than can be on their way to the server at once.
constexpr std::size_t kMostUnanswered = 256;

}  // namespace

GamePlayer::GamePlayer(int seatNo, Ref<Gun> gun, Ref<Node> hud)
    : seatNo_(seatNo), gun_(std::move(gun)), hud_(std::move(hud)) {
  Clear();
}

Gun* GamePlayer::gun() const { return gun_.get(); }
Node* GamePlayer::hud() const { return hud_.get(); }

void GamePlayer::ChangeToStoneState(bool isStone) {
  Gun* cannon = gun();
  if (!cannon) return;
  cannon->SetGunToStoneState(isStone);
  StoneState = isStone;
  ShowButtonsUsable();
}

void GamePlayer::ShowButtonsUsable() {
  if (!hud_) return;
  for (const char* name : {"BetDown", "BetUp"})
    if (const Ref<Control> button = hud_->Find<Control>(name)) button->SetInteractable(betsUsable_ && !StoneState);
  for (const char* name : {"LockButton", "UnlockButton"})
    if (const Ref<Control> button = hud_->Find<Control>(name)) button->SetInteractable(!StoneState);
}

void GamePlayer::Sit(std::int32_t userId, std::string name, bool me) {
  ChangeToStoneState(false);
  UserID = userId;
  isMe = me;
  unanswered_.clear();
  // Another player's name shows as it was typed, tags and all.
  name_ = EscapeTags(name);
  if (gun_) {
    gun_->isMe = me;
    gun_->node().SetActive(true);
    if (const Ref<Node> mark = gun_->node().Find("MyBase")) mark->SetActive(me);
    // The own cannon is ready: the room may be seen.
    if (me) Loading_Logic::ReportReady();
  }
  if (hud_) {
    hud_->SetActive(true);
    if (hud_->Find("NameMask/Name")) SetScrollingText(*hud_, "NameMask/Name", name_);
    for (const char* button : {"BetDown", "BetUp", "LockButton"})
      if (const Ref<Node> bet = hud_->Find(button)) bet->SetActive(me);
  }
}

void GamePlayer::Clear() {
  UserID = kNobody;
  isMe = false;
  LockFishId = 0;
  name_.clear();
  money_ = 0;
  unanswered_.clear();
  SetGem(0);
  SetVip(0);
  if (gun_) gun_->node().SetActive(false);
  if (hud_) {
    hud_->SetActive(false);
    if (const Ref<Node> unlock = hud_->Find("UnlockButton")) unlock->SetActive(false);
  }
}

void GamePlayer::SetMoney(std::int64_t balance) {
  for (const UnansweredShot& shot : unanswered_) balance -= shot.cost;
  Show(balance);
}

void GamePlayer::ResetMoney(std::int64_t balance) {
  unanswered_.clear();
  Show(balance);
}

void GamePlayer::Spend(std::int64_t cost) { Show(money_ - cost); }

void GamePlayer::PayShot(int bulletId, std::int64_t cost) {
  // Shots that never come back (the server refused them) must not hold coins back for ever.
  if (unanswered_.size() >= kMostUnanswered) unanswered_.erase(unanswered_.begin());
  unanswered_.push_back({bulletId, cost});
  Spend(cost);
}

void GamePlayer::AnswerShot(int bulletId, std::int64_t balance) {
  const auto answered = std::ranges::find(unanswered_, bulletId, &UnansweredShot::bulletId);
  if (answered != unanswered_.end()) unanswered_.erase(unanswered_.begin(), answered + 1);
  SetMoney(balance);
}

void GamePlayer::Show(std::int64_t money) {
  // Shots paid ahead of the server's balance may take more than it says; the seat never shows a debt.
  money_ = std::max<std::int64_t>(money, 0);
  // The room's record of the own coins is what the seat shows: the visit's summary reads it, whatever paid last.
  if (isMe) BattleManager::Instance().CurrentMoney = money_;
  if (hud_) SetText(*hud_, "Coins", GoldToStringWithComma(money_));
}

Vec2 GamePlayer::CoinIconPos() const {
  if (hud_)
    if (const Ref<Node> icon = hud_->Find("CoinIcon")) return Vec2(icon->WorldPosition());
  return gun_ ? gun_->Position() : Vec2(0);
}

void GamePlayer::SetLevel(int level) {
  // The own level that the room learns goes into the lobby's record of the user.
  if (isMe) GamerManager::Instance().UserInfo.iLevel = level;
  if (!hud_) return;
  SetText(*hud_, "LevelBadge/Level", std::to_string(level));
  if (const Ref<Image> badge = hud_->Find<Image>("LevelBadge"))
    badge->SetPictureNamed(fmt::format("level_band_{}", LevelBand(level)));
}

void GamePlayer::SetCanChangeGun(bool can) {
  betsUsable_ = can;
  ShowButtonsUsable();
}

void GamePlayer::SetGem(int gem) {
  gem_ = std::max(gem, 0);
  if (!hud_) return;
  if (const Ref<Node> box = hud_->Find("GemBox")) box->SetActive(gem_ > 0);
  SetText(*hud_, "GemBox/Gem", GroupDigits(gem_));
}

void GamePlayer::SetVip(int level) {
  if (!hud_) return;
  const Ref<Image> icon = hud_->Find<Image>("IconVip");
  if (!icon) return;
  icon->node().SetActive(level > 0);
  // The badges run to the richest; a higher level shows that one.
  if (level > 0) icon->SetPictureNamed(fmt::format("vip_{}", std::min(level, kVipBadges - 1)));
}

void GamePlayer::SetBet(int bet) {
  if (gun_) gun_->bet = bet;
  if (!gun_) return;
  if (const Ref<Label> label = gun_->node().Find<Label>("Bet")) label->SetText(GroupDigits(bet));
  if (const GameTableUI* table = GameTableUI::Instance()) CurrentCannonType = table->CannonTypeOf(bet);
  gun_->SetLevel(CurrentCannonType);
  if (isMe)
    if (GameMenuGun* menu = GameMenuGun::Instance()) menu->UpdateSpriteGun();
}

}  // namespace ZUVI
