/*
 * Draws the bet spots of the dice table and moves the chips that lie on them. A tap only sends a
 * bet; the totals, the selected look and the chips follow when the game manager handles the
 * server's answer and calls back into the spot. A spot lists its chips from take-off until they
 * are collected, when they pass to the Flights layer with a timed destruction. The id read from
 * the markup ties a spot to its rule, its bets and the winners of a result.
 */
#include "games/table/taixiu/taixiu_item.h"

#include "base/log.h"
#include "engine/content/markup.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/table/kit/amounts.h"
#include "games/table/kit/betting_records.h"
#include "games/table/taixiu/rules/taixiu_rules.h"
#include "games/table/taixiu/taixiu_game_manager.h"
#include "games/table/taixiu/taixiu_ui_manager.h"
#include "xarn/game_commands.h"

namespace ZUVI::XARN::TaiXiu {
namespace {

constexpr float kChipMargin = 26;
constexpr float kCollectSeconds = 1.5f;
constexpr float kReturnSeconds = 4;

}  // namespace

void TaiXiuPhinh::Read(const Markup& markup) { indexType = markup.Int("kind"); }

void TaiXiuPhinh::updateCoinOfPhinh(std::int64_t coin) {
  if (Ref<Text> label = node().Find<Text>("Label")) label->SetText(std::to_string(coin));
}

void TaiXiuItem::Read(const Markup& markup) { put.id = markup.Int("spot"); }

void TaiXiuItem::OnCreated() {
  OnTap(node(), "", this, [this] { StatusSelected(); });
  // What a spot pays is the rules' to say, which the server deals by too.
  const Spot* spot = FindSpot(put.id);
  if (!spot) Log::Error("{}: the dice table has no spot {}", node().Path(), put.id);
  // A spot whose rule pays 3 reads 1 : 3. A spot unknown to the rules keeps whatever its label
  // says.
  if (spot && node().Find("Odds")) SetText(node(), "Odds", "1 : " + std::to_string(spot->pays));
  // The setters it calls read betRate from the game manager, which must therefore exist before a
  // spot is created.
  ResetItem();
}

void TaiXiuItem::StatusSelected() {
  auto& manager = *TaiXiuGameManager::instance();
  if (!manager.isBetting()) return;
  if (manager.CoinPhinh() < 1) {
    return TaiXiuUIManager::instance()->ShowDialogErrorLocal(Tr("key_taixiu_chonmuccuocdechoi"));
  }
  // The stake is held in 64 bits; one above this limit ends the tap with no message and no dialog.
  if (manager.CoinPhinh() > TABLE::kMaxWireStake) return;
  SendGameRequest(TABLE::CmdIndex::UserBetting, TABLE::Request::UserBettingContent{put.id, manager.CoinPhinh()});
}

void TaiXiuItem::ShowLook(const char* look) {
  // Any other name, such as idle, matches neither look and hides both.
  SetVisible(node(), "Selected", std::string_view(look) == "selected");
  SetVisible(node(), "Win", std::string_view(look) == "win");
}

void TaiXiuItem::UpdateStatusSelected() {
  // Later bets of the same round find the look already set; ResetItem clears the flag.
  if (keyChooseItem) return;
  ShowLook("selected");
  keyChooseItem = true;
}

void TaiXiuItem::UpdateStatusWin() { ShowLook("win"); }

void TaiXiuItem::ResetItem() {
  ShowLook("idle");
  keyChooseItem = keyCoCuoc = false;
  SetTotalCoin(0);
  SetCoinBetOFYou(0);
  // Has to follow the setters, which have just written a formatted zero, so that a spot without
  // bets shows no number.
  SetText(node(), "Total", "");
  SetText(node(), "Mine", "");
}

void TaiXiuItem::SetCoinBetOFYou(std::int64_t coin) {
  coinBetOfYou_ = coin;
  // The rate applies to the label alone: at a betRate of 10, 500 coins are shown as 5000 while the
  // stored amount stays 500.
  SetText(node(), "Mine", TABLE::FormatNumber(coin * TaiXiuGameManager::instance()->betRate));
}

void TaiXiuItem::SetTotalCoin(std::int64_t coin) {
  totalCoinBet_ = coin;
  SetText(node(), "Total", TABLE::FormatNumber(coin * TaiXiuGameManager::instance()->betRate));
}

Vec3 TaiXiuItem::returnRanPos() const {
  const Vec2 size = parentContainCoins().Need<UiRect>().Size();
  // Keeps chips off the edge. A width of 200 gives 100 - 26 = 74, so x lies between -74 and 74; at
  // 52 or less the range shrinks to 0 and chips land on the centre line.
  const float halfWidth = std::max(0.f, size.x / 2 - kChipMargin);
  const float halfHeight = std::max(0.f, size.y / 2 - kChipMargin);
  Random& random = Rng();
  return Vec3(random.Real(-halfWidth, halfWidth), random.Real(-halfHeight, halfHeight), 0);
}

std::vector<Ref<TaiXiuPhinh>> TaiXiuItem::Chips() const {
  std::vector<Ref<TaiXiuPhinh>> chips;
  for (const Ref<TaiXiuPhinh>& chip : listCoinOnItem) {
    if (chip) chips.push_back(chip);
  }
  return chips;
}

void TaiXiuItem::CollectCoins() {
  if (Chips().empty()) return;
  Node& bank = TaiXiuGameManager::instance()->Bank();
  for (const Ref<TaiXiuPhinh>& chip : Chips()) {
    Node& coin = chip->node();
    coin.SetParent(parentCoinCollect(), Node::Keep::World);
    // A chip may still be flying in. Its old move must stop, or it would compete with the new one.
    KillTweens(coin);
    ZUVI::MoveTo(coin, bank.WorldPosition(), kCollectSeconds, Space::World).Eased(Ease::InQuad);
    ScaleTo(coin, Vec3(1.5f, 1.5f, 1), 1);
    coin.DestroyAfter(kCollectSeconds);
  }
  // The spot forgets the chips at once, though they exist until their flight ends, so no later
  // step collects them again.
  listCoinOnItem.clear();
}

void TaiXiuItem::DelayCollectCoinWin() {
  auto& manager = *TaiXiuGameManager::instance();
  for (const Ref<TaiXiuPhinh>& chip : Chips()) {
    Node& coin = chip->node();
    Node& owner = manager.SearchPosCollectMoneyByUserId(chip->userID);
    coin.SetParent(parentCoinCollect(), Node::Keep::World);
    // Payout chips need 1.5 s to arrive but are collected 1 s after the first one left, so some
    // are turned around in mid-air here.
    KillTweens(coin);
    ZUVI::MoveTo(coin, owner.WorldPosition(), kReturnSeconds, Space::World).Eased(Ease::InOutQuad);
    // The flight lasts 4 s while the reveal waits 2 s, so the coin counters change before the
    // chips arrive.
    coin.DestroyAfter(kReturnSeconds);
  }
  listCoinOnItem.clear();
}

Node& TaiXiuItem::parentCoinCollect() const { return TaiXiuGameManager::instance()->Flights(); }

void TaiXiuItem::ClearChips() {
  // Chips still in flight are not children of the spot and can be reached only through the list;
  // the next line takes what lies under the spot.
  for (const Ref<TaiXiuPhinh>& chip : Chips()) chip->node().Destroy();
  parentContainCoins().DestroyChildren();
  listCoinOnItem.clear();
}

ZUVI_SCRIPT(TaiXiuPhinh)
ZUVI_SCRIPT(TaiXiuItem)

}  // namespace ZUVI::XARN::TaiXiu
