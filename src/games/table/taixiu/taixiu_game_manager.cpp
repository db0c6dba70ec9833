/*
 * Runs the betting and the payout show of the dice table. A bet confirmed by the server starts
 * FlyBet, which raises the totals at once and then sends chips out one by one. An accepted result
 * starts Reveal, which shakes the bowl, clears the losing spots, pays the winning ones from the
 * bank and sends their chips to the owners. Moving chips hang under Flights and landed ones under
 * their spot, so a new round has to empty both. The waits are coroutines, and a node may be gone
 * after one, which is why Refs are held across them and tested.
 */
#include "games/table/taixiu/taixiu_game_manager.h"

#include "base/log.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "games/table/kit/amounts.h"
#include "games/table/kit/seat_row.h"
#include "games/table/kit/stake.h"
#include "games/table/taixiu/taixiu_data.h"
#include "games/table/taixiu/taixiu_panels.h"
#include "games/table/taixiu/taixiu_ui_manager.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::TaiXiu {
namespace {

// Seconds between two chips of one bet. It is far shorter than a flight, so the chips overlap in
// the air: three of them leave at 0, 0.1 and 0.2 s, and the last lands at 1.2 s.
constexpr double kChipGap = 0.1;
constexpr float kFlySeconds = 1;
constexpr float kPayoutSeconds = 1.5f;

std::int64_t MyCoin() { return XarnUserManager::Instance().Me().Coin(); }

}  // namespace

// The host's sound manager is silenced while a game runs; the table's own switch mutes the whole output instead.
void TaiXiuSoundFxManager::Play(std::string_view sound) {
  Service<Audio>().Play("games/table/taixiu/" + std::string(sound));
}

void TaiXiuGameManager::OnInstanceCreated() {
  betRate = 1;
  table_ = node().Find("Canvas/Table");
  // Spots and chairs are collected once, as Refs, so the later loops test each entry instead of
  // assuming that it still exists.
  for (const Ref<TaiXiuItem>& spot : node().GetAllBelow<TaiXiuItem>()) listItemCuoc.push_back(spot);
  for (const Ref<TaiXiuChair>& chair : node().GetAllBelow<TaiXiuChair>()) listChair.push_back(chair);
}

void TaiXiuGameManager::OnStarted() {
  SetCoinWin(0);
  const std::vector<int>& values = chips();
  // The first configured value becomes the stake. Without one the stake stays 0, and a tap on a
  // spot asks the player to choose instead of sending a bet.
  if (!values.empty() && values[0] > 0) SetCoinPhinh(values[0]);
  SetCoinBet(0);
  UpdatePhinh();
}

bool TaiXiuGameManager::isBetting() const {
  // The time left on the view's clock counts as well as the round's state, so the answer can
  // change with no new message from the server.
  return gate_.Accepts({.state = round.state(), .remaining = TaiXiuUIManager::instance()->clock().Remaining()});
}

const std::vector<int>& TaiXiuGameManager::chips() const {
  return Service<XarnGameConfigManager>().Config.TaiXiu.ListBet;
}

void TaiXiuGameManager::SetTotalCoin(std::int64_t coin) {
  totalCoin_ = coin;
  TaiXiuUIManager::instance()->UpdateTextTotalCoin(coin);
}
void TaiXiuGameManager::SetCoinWin(std::int64_t coin) {
  coinWin_ = coin;
  TaiXiuUIManager::instance()->UpdateTxtCoinWin(coin);
}
void TaiXiuGameManager::SetCoinBet(std::int64_t coin) {
  coinBet_ = coin;
  TaiXiuUIManager::instance()->UpdateTxtCoinBet(coin);
}
void TaiXiuGameManager::SetCoinPhinh(std::int64_t coin) {
  coinPhinh_ = coin;
  TaiXiuUIManager::instance()->UpdateTxtCoinPhinh(coin);
}

Node& TaiXiuGameManager::Chip(int kind) const { return table_->At("Templates/Chip" + std::to_string(kind)); }

void TaiXiuGameManager::UpdatePhinh() {
  const std::vector<int>& values = chips();
  if (values.empty()) return;
  // Labels Chip0 to Chip5 by index. With four configured values, Chip4 and Chip5 keep the label
  // they had.
  for (int i = 0; i < 6; ++i) {
    const Ref<Node> chip = table_->Find("Templates/Chip" + std::to_string(i));
    if (!chip) continue;
    if (static_cast<std::size_t>(i) < values.size()) {
      if (TaiXiuPhinh* face = chip->Peek<TaiXiuPhinh>()) face->updateCoinOfPhinh(TABLE::ChipLabel(values, i));
    }
  }
}

TaiXiuItem* TaiXiuGameManager::SearchItemID(int spotId) const {
  for (const Ref<TaiXiuItem>& spot : listItemCuoc) {
    if (spot && spot->put.id == spotId) return spot.get();
  }
  return nullptr;
}

Node& TaiXiuGameManager::SearchPosByUserId(std::int64_t userId) const {
  for (const Ref<TaiXiuChair>& chair : listChair) {
    if (chair && chair->userID == userId) return chair->originalPos();
  }
  // Players without a chair share this anchor, so their bets still have a place to fly from.
  return table_->At("Anchors/Others");
}

Node& TaiXiuGameManager::SearchPosCollectMoneyByUserId(std::int64_t userId) const {
  for (const Ref<TaiXiuChair>& chair : listChair) {
    if (!chair || chair->userID != userId) continue;
    // The player's own chips go back to the purse, where FlyBet started them. The check comes
    // after a chair with this user was found; without a chair the chips go to the shared anchor.
    if (userId == TaiXiuDataSlotGame::instance()->yourID) return table_->At("Anchors/Purse");
    return chair->originalPos();
  }
  return table_->At("Anchors/Others");
}

Node& TaiXiuGameManager::Bank() const { return table_->At("Anchors/Bank"); }
Node& TaiXiuGameManager::Flights() const { return table_->At("Flights"); }

int TaiXiuGameManager::SearchTypeCoin(std::int64_t amount) const { return TABLE::ChipKindOf(chips(), amount); }

void TaiXiuGameManager::UpdateCoinChairUserID(std::int64_t userId) {
  if (TaiXiuChair* chair = TABLE::SeatOf(listChair, userId)) chair->UpdateMoney();
}

void TaiXiuGameManager::ResetAllItem() {
  // The last reveal is cut short, and its chips go with it, so that it cannot act on this round's chips.
  reveal_.Finish();
  // Comes after Finish, so that nothing of the old reveal adds chips to a spot that was just
  // emptied.
  for (const Ref<TaiXiuItem>& spot : listItemCuoc) {
    if (!spot) continue;
    spot->ClearChips();
    spot->ResetItem();
  }
  // Chips on their way to the bank or to an owner have already left their spot's list, so emptying
  // the spots does not reach them.
  Flights().DestroyChildren();
}

void TaiXiuGameManager::delayCreateYourCoinBet(std::int64_t userId, int spotId, std::int64_t amount) {
  Start(FlyBet(userId, spotId, amount, true));
}

void TaiXiuGameManager::delayCreateCoinBetOtherUser(std::int64_t userId, int spotId, std::int64_t amount) {
  Start(FlyBet(userId, spotId, amount, false));
}

void TaiXiuGameManager::MakeChip(TaiXiuItem& spot, int kind, std::int64_t owner, Node& from, Vec3 landing,
                                 float seconds) {
  // The chip flies above the pages, which cut off what lies outside them, and then lies down on its spot.
  Node& chip = Chip(kind).Clone(Flights());
  chip.SetActive(true);
  chip.SetWorldPosition(from.WorldPosition());
  TaiXiuPhinh& face = chip.Need<TaiXiuPhinh>();
  face.userID = owner;
  // The chip belongs to the spot from take-off, not from landing, so that a collection or a new
  // round that comes during the flight takes it too.
  spot.AddCoinImageToList(face);
  // The template's scale is read before the chip is enlarged, because it is the size the chip
  // shrinks back to.
  const Vec3 scale = chip.scale();
  chip.SetScale(Vec3(2, 2, 1));
  const Ref<Node> coins = &spot.parentContainCoins();
  // The landing point is in the coordinates of the spot's coins, but the chip still hangs under
  // Flights, so the move runs in world space. On landing the chip changes parent and keeps its
  // place on the screen, unless the spot has gone meanwhile.
  ZUVI::MoveTo(chip, coins->ToWorld(landing), seconds, Space::World).Eased(Ease::OutCubic).OnComplete([&chip, coins] {
    if (coins && chip.parent() != coins.get()) chip.SetParent(*coins, Node::Keep::World);
  });
  ScaleTo(chip, scale, 1);
}

// Shows one confirmed bet. The totals rise before the first wait, so they are right even while
// chips are still to come.
Task TaiXiuGameManager::FlyBet(std::int64_t userId, int spotId, std::int64_t amount, bool own) {
  if (own) TaiXiuSoundFxManager::Play(TaiXiuSoundFxManager::soundCuoc);
  UpdateCoinChairUserID(userId);
  TaiXiuItem* spot = SearchItemID(spotId);
  if (!spot) {
    Log::Warn("A bet on the unknown spot {} was not shown", spotId);
    co_return;
  }
  spot->SetTotalCoin(TABLE::AddCapped(spot->TotalCoin(), amount));
  // TraTienItemTrung and CollectMoneyItemWin pass over a winning spot without this flag.
  spot->keyCoCuoc = true;
  if (own) {
    // The player's own share rises here, on the server's answer, and not at the tap, which changes
    // no total.
    spot->SetCoinBetOFYou(TABLE::AddCapped(spot->CoinBetOFYou(), amount));
    SetCoinBet(TABLE::AddCapped(CoinBet(), amount));
    spot->UpdateStatusSelected();
  }
  // Picked once per bet, so the bet's chips pile up on one point.
  const Vec3 landing = spot->returnRanPos();
  // The spot or the starting node may be destroyed during the waits below; the Refs then make the
  // remaining chips drop out.
  const Ref<TaiXiuItem> target = spot;
  Node& from = own ? table_->At("Anchors/Purse") : SearchPosByUserId(userId);
  const Ref<Node> start = &from;
  for (const TABLE::ChipPiece& chip : chipLayer_.BetChips({chips()}, amount)) {
    if (target && start) MakeChip(*target, chip.kind, userId, *start, landing, kFlySeconds);
    co_await Seconds(kChipGap);
  }
  // The purse is read anew from the account, not reduced by the amount. That happens after the
  // last gap, about 0.3 s into a bet of three chips.
  if (own) SetTotalCoin(MyCoin());
}

void TaiXiuGameManager::UpdateHistory() {
  const auto& data = *TaiXiuDataSlotGame::instance();
  const ResultUserInfo* mine = TABLE::FindPlayer(data.lastResult.listResultUserInfo, data.yourID);
  // A player with no entry in the result gets no line in the history.
  if (!mine) return;
  std::vector<int> spots;
  std::vector<std::int64_t> amounts;
  // The two lists run in parallel: the amount at an index belongs to the spot at the same index.
  for (const auto& bet : mine->listResultHistory) {
    spots.push_back(bet.idbet);
    amounts.push_back(bet.coinbet);
  }
  if (TaiXiuLichSu* history = TaiXiuLichSu::instance()) {
    history->AddData(data.matchID, spots, amounts, data.cmd3Content.md5r, data.cmd3Content.ek,
                     data.lastResult.listKQLacXiNgau, mine->winCoin);
  }
}

void TaiXiuGameManager::Bowl(std::string_view trigger) {
  // A table without a bowl animator ignores the triggers, and the reveal keeps its timing.
  if (Ref<Animator> bowl = table_->Find<Animator>("Bowl")) bowl->SetTrigger(trigger);
}

void TaiXiuGameManager::HideHopXiNgau() { Bowl("exit"); }

void TaiXiuGameManager::ShowLacXiNgau() {
  SetVisible(*table_, "Watch", false);
  // The view gets the dice before the shake; ShowResultDiceInfo follows in Reveal when the shake
  // is over.
  TaiXiuUIManager::instance()->ShowDice(TaiXiuDataSlotGame::instance()->lastResult.listKQLacXiNgau);
  TaiXiuUIManager::instance()->StopCorouTineSoundCountDown();
  TaiXiuUIManager::instance()->ShowStatus("key_taixiu_lacxingau");
  round.Reveal();
  // A reveal cut short by the next round still gives every seat its result and coins, with no chips flying.
  reveal_.Start(*this, Reveal(round.serial()), [this] { UpdateCoinAllUsers(); });
}

// Counted from the start, the result shows at 3 s, lost chips leave at 7 s, payouts start at 8 s,
// winners' chips leave at 9 s and the coins are updated at 11 s. Each wait belongs to the step
// before it, so a longer one delays the whole rest.
Task TaiXiuGameManager::Reveal(std::uint64_t serial) {
  TaiXiuSoundFxManager::Play(TaiXiuSoundFxManager::soundLacXiNgau);
  // An exit trigger still pending from HideHopXiNgau could otherwise take effect during this
  // shake.
  if (Ref<Animator> bowl = table_->Find<Animator>("Bowl")) bowl->ResetTrigger("exit");
  Bowl("play");
  co_await Seconds(kShake);
  TaiXiuUIManager::instance()->ShowResultDiceInfo();
  Bowl("stop");
  co_await Seconds(kShowResult);
  CollectMoneyItemLost();
  co_await Seconds(kCollectLost);
  TraTienItemTrung();
  co_await Seconds(kPayWinners);
  CollectMoneyItemWin();
  co_await Seconds(kReturnWinners);
  UpdateCoinAllUsers();
  // Hands back the serial this reveal was started with, not the current one, so that the round can
  // tell which reveal has ended.
  round.Revealed(serial);
  reveal_.Done();
}

namespace {

bool Won(const TaiXiuItem& spot) {
  const auto& winners = TaiXiuDataSlotGame::instance()->lastResult.listItemTrung;
  // With an empty list of winners no spot counts as won, and the chips of the whole table go to
  // the bank.
  return std::find(winners.begin(), winners.end(), spot.put.id) != winners.end();
}

}  // namespace

void TaiXiuGameManager::CollectMoneyItemLost() {
  for (const Ref<TaiXiuItem>& spot : listItemCuoc) {
    if (!spot) continue;
    // A winning spot lights up even if nobody bet on it. Its chips stay until CollectMoneyItemWin.
    if (Won(*spot)) {
      spot->UpdateStatusWin();
    } else {
      spot->CollectCoins();
      TaiXiuSoundFxManager::Play(TaiXiuSoundFxManager::soundCuocNhieu);
    }
  }
}

void TaiXiuGameManager::TraTienItemTrung() {
  for (const Ref<TaiXiuItem>& spot : listItemCuoc) {
    if (!spot || !Won(*spot) || !spot->keyCoCuoc) continue;
    // A copy taken before paying, because MakeChip adds the payout chips to the same spot and
    // those must not be paid in turn. The index in payout.matches refers to this copy.
    const std::vector<Ref<TaiXiuPhinh>> lying = spot->Chips();
    std::vector<int> kinds;
    for (const Ref<TaiXiuPhinh>& chip : lying) kinds.push_back(chip->indexType);
    // A bet of three chips draws three more from the bank, so a spot with two bets goes from six
    // chips to twelve.
    for (const TABLE::PayoutChips& payout : chipLayer_.Payout(kinds)) {
      // The payout takes the owner of the chip it matches, so that both later fly to the same
      // player.
      const std::int64_t owner = lying[payout.matches]->userID;
      const Vec3 landing = spot->returnRanPos();
      const Ref<TaiXiuItem> target = spot;
      // The values are passed as parameters, not captured: a coroutine keeps its parameters across
      // a wait, while captures would die with the temporary lambda.
      reveal_.Also([](TaiXiuGameManager* self, Ref<TaiXiuItem> target, TABLE::PayoutChips payout, std::int64_t owner,
                      Vec3 landing) -> Task {
        for (int k = 0; k < payout.count; ++k) {
          if (target) self->MakeChip(*target, payout.kind, owner, self->Bank(), landing, kPayoutSeconds);
          co_await Seconds(kChipGap);
        }
      }(this, target, payout, owner, landing));
    }
    TaiXiuSoundFxManager::Play(TaiXiuSoundFxManager::soundCuocNhieu);
  }
}

void TaiXiuGameManager::CollectMoneyItemWin() {
  for (const Ref<TaiXiuItem>& spot : listItemCuoc) {
    if (!spot || !Won(*spot) || !spot->keyCoCuoc) continue;
    // Takes stakes and payouts alike, since MakeChip put both on the spot's list.
    spot->DelayCollectCoinWin();
    TaiXiuSoundFxManager::Play(TaiXiuSoundFxManager::soundCuocNhieu);
  }
}

// Runs at the end of a reveal, or in its place when the reveal is cut short, so it depends on
// lastResult and not on chips having arrived.
void TaiXiuGameManager::UpdateCoinAllUsers() {
  const auto& data = *TaiXiuDataSlotGame::instance();
  for (const ResultUserInfo& entry : data.lastResult.listResultUserInfo) {
    for (const Ref<TaiXiuChair>& chair : listChair) {
      if (!chair || chair->userID != entry.userID) continue;
      if (entry.userID == data.yourID) {
        // For the player's own seat, a winCoin of 300 with a returnCoin of 100 shows 400 in the
        // popup and on the chair, but the win total becomes 300. A winCoin of -200 shows as -200
        // with nothing added, and 0 shows nothing. Other seats show the sum in each case.
        if (entry.winCoin > 0) {
          TaiXiuUIManager::instance()->ShowResultCoinWin(entry.winCoin + entry.returnCoin);
          chair->ShowCoinResult(entry.winCoin + entry.returnCoin);
          SetCoinWin(entry.winCoin);
        } else if (entry.winCoin < 0) {
          TaiXiuUIManager::instance()->ShowResultCoinWin(entry.winCoin);
          chair->ShowCoinResult(entry.winCoin);
        }
      } else {
        chair->ShowCoinResult(entry.winCoin + entry.returnCoin);
      }
      break;
    }
  }
  // Outside the loop, so the purse follows the account even when the player has no entry.
  SetTotalCoin(MyCoin());
}

ZUVI_SCRIPT(TaiXiuSoundFxManager)
ZUVI_SCRIPT(TaiXiuGameManager)

}  // namespace ZUVI::XARN::TaiXiu
