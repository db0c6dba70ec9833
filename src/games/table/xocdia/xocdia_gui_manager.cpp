/*
 * Turns the player's taps into stakes and bet requests, and turns accepted bets and payouts into
 * sums and moving chips. A tap on a gate only sends a request; the totals grow in
 * UpdateUserCoinBet, which handles the player's own bets and those of others alike. The chosen
 * range sets minBet and maxBet, which the stake, the bet check, the bet sounds and the splitting
 * into chips all read. Chips and result labels come from pools under the table and go back through
 * RemoveAllCoin. XocDiaBetController drives the resets and the payout steps, so the waits here
 * have to fit between its own.
 */
#include "games/table/xocdia/xocdia_gui_manager.h"

#include <algorithm>

#include "base/log.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/notices/ticker.h"
#include "games/common/counting_label.h"
#include "games/common/host_bridge.h"
#include "games/table/kit/amounts.h"
#include "games/table/kit/chip_pool.h"
#include "games/table/kit/range_choice.h"
#include "games/table/kit/stake.h"
#include "games/table/kit/table_notice.h"
#include "games/table/xocdia/xocdia_bet_controller.h"
#include "games/table/xocdia/xocdia_popups.h"
#include "games/table/xocdia/xocdia_slot_manager.h"
#include "xarn/game_commands.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::XOCDIA {
namespace {

constexpr double kLoginWait = 20;
// Shorter than kPaidChipWait and the controller's kCollect, so a chip has arrived before its next
// step begins.
constexpr float kChipMove = 0.25f;
constexpr float kChipRadius = 20;
constexpr double kRefreshAfterBet = 0.8;
constexpr double kPaidChipWait = 0.8;
/// The paid chips' own steps: a new round ends them, so that they cannot put its chips away.
constexpr char kPaidTask[] = "paid";

std::int64_t MyCoin() { return XarnUserManager::Instance().Me().Coin(); }
std::int64_t MyId() { return XarnUserManager::Instance().Me().UserID(); }
XocDiaSlotManager& State() { return *XocDiaSlotManager::instance(); }

/// The counts of the table's coin texts: twenty steps a second.
constexpr GAMES::CountStyle kCount{.tick = 0.05f};

/// Writes `amount` at once, ending a count that would otherwise go on to an older amount.
void Write(const Node& root, std::string_view path, std::int64_t amount) {
  GAMES::CountingLabel::On(root.At(path)).Show(amount);
}

void Count(Node& text, std::int64_t to, double seconds, double delay = 0) {
  GAMES::CountingLabel::On(text).CountTo(to, static_cast<float>(seconds), static_cast<float>(delay), kCount);
}

/// A point of the gate's chip area where a whole chip lies inside it, clear of the gate's title, coins and sums.
Vec3 Scattered(Node& area) {
  // The range is half the area less one chip radius on each side: an area of 100 by 60 gives x
  // from -30 to 30 and y from -10 to 10. An area without a rectangle, or narrower than 40, gives 0
  // on that axis, so the chips land on its centre line instead of outside.
  const UiRect* rect = area.Peek<UiRect>();
  const Vec2 size = rect ? rect->Size() : Vec2(0, 0);
  const float halfWidth = std::max(0.f, size.x / 2 - kChipRadius);
  const float halfHeight = std::max(0.f, size.y / 2 - kChipRadius);
  Random& random = Rng();
  return area.ToWorld(Vec3(random.Real(-halfWidth, halfWidth), random.Real(-halfHeight, halfHeight), 0));
}

}  // namespace

std::string XocDiaGUIManager::Amount(std::int64_t coin) const { return TABLE::FormatNumber(coin * bet_rate); }

void XocDiaGUIManager::OnInstanceCreated() {
  bet_rate = 1;
  // The order found here is the seat index for the rest of the class: ReturnUserIndex answers with
  // a position in this list.
  for (const Ref<XocDiaUserInfo>& seat : node().GetAllBelow<XocDiaUserInfo>()) arrUserInfo.push_back(seat);
  BindControls();
}

void XocDiaGUIManager::OnStarted() {
  chat_.Attach(Canvas().At("Chat"), Canvas().At("Hud/ChatToggle"));
  SetVisible(Canvas(), "Menu", false);
  SetVisible(Canvas(), "Strip/Panel", false);
  SetVisible(Canvas(), "Table/Gates", true);
  ResetAllBetValue();
  ResetAllBetButton();
  SetText(Canvas(), "Bar/Win/Value", "0");
  Write(Canvas(), "Bar/Total/Value", 0);
  SetText(Canvas(), "Bar/Stake/Value", "0");
  SetText(Canvas(), "Bar/MinBet/Value", "0");
  Start(StartUp());
}

Node& XocDiaGUIManager::Canvas() const { return node().At("Canvas"); }
Node& XocDiaGUIManager::Gate(int g) const { return Canvas().At("Table/Gates/Gate" + std::to_string(g)); }

// Prepares the table in steps over several frames: sound, login, chip buttons, then the purse.
// Until the chip values are read betCoinArray is empty, and the methods that use it have to cope
// with that.
Task XocDiaGUIManager::StartUp() {
  sound_.Attach(Canvas(), {"Menu/Bar/Sound/Icon"});
  sound_.Load();
  co_await NextFrame();
  // Real time bounds the wait at 20 s. If there is still no login, the host is told and the rest
  // of the set-up is skipped, so the chips get no values.
  const double started = TheClock().real_time();
  while (XarnAuthorManager::Instance().LoginUserId == 0 && TheClock().real_time() - started < kLoginWait)
    co_await NextFrame();
  if (XarnAuthorManager::Instance().LoginUserId == 0) {
    GAMES::HostBridge::CallDisconecHandle();
    co_return;
  }
  betCoinArray = Service<XarnGameConfigManager>().Config.XocDia.ListBet;
  for (std::size_t i = 0; i < 6; ++i) {
    const Ref<Node> chip = Canvas().Find("Bar/Chips/Chip" + std::to_string(i));
    if (!chip) continue;
    // Buttons beyond the configured list are hidden. With four values, Chip0 to Chip3 show and
    // Chip4 and Chip5 do not.
    chip->SetActive(i < betCoinArray.size());
    if (i < betCoinArray.size()) SetText(*chip, "Label", TABLE::FormatNumber(TABLE::ChipLabel(betCoinArray, i)));
  }
  while (XarnUserManager::Instance().Me().NickName().empty()) co_await NextFrame();
  // The purse waits for the nickname, and unlike the login this wait has no time limit.
  UpdateUserCoin();
}

// Numbered controls carry their index in the node's name, after a prefix of fixed length: "Chip3"
// gives 3 and "Range1" gives 1. Gates count from 0 but items from 1, so "Gate2" bets on item 3. A
// renamed node breaks this, as std::stoi throws when no digits follow the prefix.
void XocDiaGUIManager::BindControls() {
  Node& root = node();
  BindTap(root, "Chip", this, [this](Node& chip) { onInCreaseCoinBetClicked(std::stoi(chip.name().substr(4))); });
  BindTap(root, "DeleteBet", this, [this] { onDeleteBetClicked(); });
  BindTap(root, "Gate", this, [this](Node& gate) { onBetButtonClicked(std::stoi(gate.name().substr(4)) + 1); });
  BindTap(root, "RangeToggle", this, [this](Node& toggle) { onToggleChangeValue(std::stoi(toggle.name().substr(5))); });
  BindTap(root, "RangeOk", this, [this] { onButtonOkSelectMaxBetClicked(); });
  BindTap(root, "ToggleChat", this, [this] { onButtonShowHideChatClicked(); });
  BindTap(root, "SendChat", this, [this] { OnUpdateChatPanel(); });
  BindTap(root, "ToggleStrip", this, [this] { onButtonShowHideEvenAndOddClicked(); });
  BindTap(root, "Menu", this, [this] { onButtonMenuClicked(); });
  BindTap(root, "Sound", this, [this] { onButtonSoundClicked(); });
  BindTap(root, "Guide", this, [this] { onButtonGuide(); });
  BindTap(root, "Home", this, [this] { onButtonBackToDuvEzClicked(); });
  BindTap(root, "ShowOnline", this, [this] { onShowPopupUserOnlineClicked(); });
  BindTap(root, "ShowHistory", this, [this] { onShowPopupHistoryClicked(); });
  BindTap(root, "HideOnline", this, [this] { onHidePopupUserOnlineClicked(); });
  BindTap(root, "HideHistory", this, [this] { onHidePopupHistoryClicked(); });
  BindTap(root, "CopyId", this, [this] { onButtonCopyUserIdClicked(); });
  BindTap(root, "CloseUserInfo", this, [this] { onClosePopupUserInfoClicked(); });
}

// The bet range

void XocDiaGUIManager::ShowPopupSelectMaxBet() {
  // The rows are filled again even when the popup is already open, so new ranges show up without a
  // second opening effect.
  UpdateMaxBetValue();
  if (isShowSelectBetRange) return;
  XocDiaPopupManagerSpecial::instance()->ShowPopupSelectBetRange();
  isShowSelectBetRange = true;
}

// Writes one row for each range received, up to four, and hides the rows left over. It ends by
// selecting the first row, so a refresh drops a choice the player has not yet confirmed.
void XocDiaGUIManager::UpdateMaxBetValue() {
  Node& popup = XocDiaPopupManagerSpecial::instance()->node().At("SelectRange/_box");
  const auto& ranges = State().data.brd;
  for (int i = 0; i < 4; ++i) {
    const Ref<Node> toggle = popup.Find("Ranges/Range" + std::to_string(i));
    if (!toggle) continue;
    const bool shown = static_cast<std::size_t>(i) < ranges.size();
    toggle->SetActive(shown);
    if (!shown) continue;
    const XarnGameDataBetRangeContent& range = ranges[static_cast<std::size_t>(i)];
    SetText(*toggle, "Text",
            Tr("key_xocdia_gamekind" + std::to_string(range.brid)) + ": " + Amount(range.brmc) + " - " +
                Amount(range.brxc) + " " + Tr("key_xocdia_coin"));
  }
  onToggleChangeValue(0);
}

void XocDiaGUIManager::onToggleChangeValue(int index) {
  // Counted from 1, so that 0 can stand for no choice yet; the rows and the list of ranges count
  // from 0.
  currentBetRange = index + 1;
  Node& popup = XocDiaPopupManagerSpecial::instance()->node().At("SelectRange/_box");
  for (int i = 0; i < 4; ++i) {
    if (const Ref<Node> toggle = popup.Find("Ranges/Range" + std::to_string(i))) SetVisible(*toggle, "On", i == index);
  }
}

void XocDiaGUIManager::onButtonOkSelectMaxBetClicked() {
  XocDiaSoundFxManager::Play(XocDiaSoundFxManager::clickButton);
  const auto& ranges = State().data.brd;
  // The bounds are tested first, so the list is not indexed when nothing is chosen or the list has
  // become shorter. The purse must be larger than the minimum: with 1000 coins, a range that
  // starts at 1000 is not affordable.
  const bool affordable = currentBetRange > 0 && static_cast<std::size_t>(currentBetRange) <= ranges.size() &&
                          ranges[static_cast<std::size_t>(currentBetRange - 1)].brmc < MyCoin();
  const bool anyAffordable = std::any_of(
      ranges.begin(), ranges.end(), [&](const XarnGameDataBetRangeContent& range) { return range.brmc < MyCoin(); });
  // While a cheaper range is there the popup stays open for it; a player who can afford none may still close it
  // and watch the table.
  if ((affordable || !anyAffordable) && isShowSelectBetRange) {
    XocDiaPopupManagerSpecial::instance()->EffectShow(false);
    isShowSelectBetRange = false;
  }
  if (!affordable) {
    ShowNottifi(Tr("key_xocdia_not_enough_coin_to_bet"));
    return;
  }
  const XarnGameDataBetRangeContent& range = ranges[static_cast<std::size_t>(currentBetRange - 1)];
  // The position goes out counted from 0, unlike currentBetRange. From here on the limits are set
  // locally, and the stake restarts at the new minimum, so a stake built up under another range is
  // not carried over.
  TABLE::SendRangeChoice(TABLE::RangeMeaning::RangePosition, currentBetRange - 1, ranges);
  minBet = range.brmc;
  maxBet = range.brxc;
  roomName = Tr("key_xocdia_gamekind" + std::to_string(range.brid));
  SetText(Canvas(), "Bar/MinBet/Value", Amount(minBet));
  betCoin = minBet;
  UpdateBetCoin();
}

// The stake

void XocDiaGUIManager::onInCreaseCoinBetClicked(int index) {
  XocDiaSoundFxManager::Play(XocDiaSoundFxManager::clickButton);
  if (index < 0 || static_cast<std::size_t>(index) >= betCoinArray.size()) return;
  const std::int64_t coins = MyCoin();
  const std::int64_t chip = betCoinArray[static_cast<std::size_t>(index)];
  if (coins < minBet || betCoinArray.empty() || coins < betCoinArray[0]) {
    XocDiaPopupManager::instance()->ShowPopupNapXu(Tr("key_xocdia_not_enough_coin_to_bet"));
    return;
  }
  if (totalBetCoin >= maxBet) return ShowNottifi(Tr("key_xocdia_max_bet"));
  // A stake that would reach the purse becomes the whole purse: with 500 coins, a stake of 450 and
  // a chip of 100 give 500, not 550.
  if (betCoin + chip >= coins) {
    ShowNottifi(Tr("key_xocdia_not_enough_coin_to_bet"));
    betCoin = coins;
  } else if (betCoin + chip < maxBet - totalBetCoin) {
    betCoin += chip;
    ShowNottifi(Tr("key_xocdia_user_bet_more_coin", Amount(chip)));
  } else {
    // Only the room left under the maximum can be staked, counting the bets already accepted this
    // round. With a maximum of 1000, bets of 700 and a stake of 250, a chip of 100 would make 350,
    // so the stake stops at 300.
    betCoin = maxBet - totalBetCoin;
  }
  UpdateBetCoin();
}

void XocDiaGUIManager::onDeleteBetClicked() {
  XocDiaSoundFxManager::Play(XocDiaSoundFxManager::cancelBet);
  // Resets the stake and not the bets already placed. A purse above the minimum goes back to the
  // minimum stake; otherwise the stake falls to the first chip, or to 0 without chips, and the
  // top-up popup opens.
  if (minBet < MyCoin()) {
    betCoin = currentBetCoin = minBet;
    ShowNottifi(Tr("key_xocdia_user_cancel_bet"));
    UpdateBetCoin();
    return;
  }
  betCoin = betCoinArray.empty() ? 0 : betCoinArray[0];
  UpdateBetCoin();
  XocDiaPopupManager::instance()->ShowPopupNapXu(Tr("key_xocdia_min_coin_to_play", Amount(minBet)));
}

void XocDiaGUIManager::UpdateBetCoin() {
  // A stake below 1 is written at once, which also ends a count still running towards an older
  // stake; currentBetCoin then becomes 0.
  if (betCoin < 1) {
    Write(Canvas(), "Bar/Stake/Value", betCoin);
    currentBetCoin = 0;
    return;
  }
  CountText("Bar/Stake/Value", betCoin, 0.5);
  currentBetCoin = betCoin;
}

void XocDiaGUIManager::CountText(std::string_view path, std::int64_t to, double duration, double delay) {
  // The rate is applied here, so callers pass plain coins; multiplying beforehand would apply it
  // twice.
  Count(Canvas().At(path), to * bet_rate, duration, delay);
}

// Bets

void XocDiaGUIManager::onBetButtonClicked(int itemType) {
  XocDiaSoundFxManager::Play(XocDiaSoundFxManager::clickButton);
  UserBetCoin(itemType);
}

// Gathers the round's clock, the purse and the limits into one moment and lets the gate decide.
// Only the Send verdict reaches the server, and nothing on the table changes yet: sums and chips
// follow when UpdateUserCoinBet is called. The other verdicts just tell the player why the bet was
// not sent.
void XocDiaGUIManager::UserBetCoin(int itemType) {
  const XocDiaBetController& round = *XocDiaBetController::instance();
  const TABLE::BetMoment moment{.remaining = round.timer(),
                                .ticksOpen = round.canBet(),
                                .coins = MyCoin(),
                                .minBet = minBet,
                                .maxBet = maxBet,
                                .totalBet = totalBetCoin};
  switch (gate_.Check(moment)) {
    case TABLE::BetVerdict::Send:
      SendGameRequest(XocDiaCmdIndex::XocDiaUserBetCmdIndex, Request::XocDiaUserBetContent{itemType, betCoin});
      return;
    case TABLE::BetVerdict::TopUp: {
      // This minimum comes from the game's configuration and is not the minBet of the chosen
      // range, which BelowMinimum reports.
      const int least = Service<XarnGameConfigManager>().Config.XocDia.MinXuPlayGame;
      XocDiaPopupManager::instance()->ShowPopupNapXu(Tr("key_xocdia_min_coin_to_play", Amount(least)));
      return;
    }
    case TABLE::BetVerdict::AtMaximum: return ShowNottifi(Tr("key_xocdia_max_bet"));
    case TABLE::BetVerdict::BelowMinimum: return ShowNottifi(Tr("key_xocdia_min_coin_to_play", Amount(minBet)));
    case TABLE::BetVerdict::Closed: return ShowNottifi(Tr("key_xocdia_bet_time_out"));
  }
}

void XocDiaGUIManager::PlayBetSound(std::int64_t coin) {
  // The border between the two sounds is minBet times the second-largest position in the chip
  // list, that is, the last value but one. With chips 1, 5, 10, 50 and a minBet of 100 it is 1000,
  // so 999 sounds low and 1000 high. With fewer than two chips the border is 0 and any positive
  // bet sounds high.
  const std::int64_t high = betCoinArray.size() >= 2 ? betCoinArray[betCoinArray.size() - 2] : 0;
  XocDiaSoundFxManager::Play(coin < minBet * high ? XocDiaSoundFxManager::lowBet : XocDiaSoundFxManager::highBet);
}

// Shows one bet, from the player or anyone else. The player's own bet also raises totalBetCoin,
// which the maximum is checked against, and the gate's "Mine" sum; every bet on a known item
// raises "All".
void XocDiaGUIManager::UpdateUserCoinBet(int cid, std::int64_t coin, std::int64_t uid) {
  const bool own = uid == MyId();
  if (own) totalBetCoin = TABLE::AddCapped(totalBetCoin, coin);
  UpdateTotalBetCoin();
  // The bettor's coins are refreshed 0.8 s later, when the chips, which fly for 0.25 s, have
  // landed.
  After(kRefreshAfterBet, [this, uid] { UpdateUserBetWithUserId(uid); });
  PlayBetSound(coin);
  // This has to come before the index is formed: an item of 0 would give gate -1, which turns into
  // a huge array index. The total and the sound above have already taken the bet into account.
  if (!IsItem(cid)) {
    Log::Warn("XocDia: a bet on the unknown item {} was not shown", cid);
    return;
  }
  const int g = cid - 1;
  const auto gi = static_cast<std::size_t>(g);
  if (own) {
    SetVisible(Gate(g), "Marker", true);
    currentUserBetCoinArr[gi] = TABLE::AddCapped(currentUserBetCoinArr[gi], coin);
    Count(Gate(g).At("Mine"), currentUserBetCoinArr[gi] * bet_rate, 0.5, 0.5);
  }
  AllUserBetCoinArr[gi] = TABLE::AddCapped(AllUserBetCoinArr[gi], coin);
  Count(Gate(g).At("All"), AllUserBetCoinArr[gi] * bet_rate, 0.5, 0.5);
  Node& from = SeatOrBank(uid);
  const Ref<Node> start = &from;
  // One bet becomes several chips, each starting at the bettor's place and landing on its own
  // random point, so that they do not cover each other exactly.
  for (const TABLE::ChipPiece& piece : chips_.BetChips({betCoinArray, minBet}, coin)) {
    Node& chip = Chip(piece, *start);
    ZUVI::MoveTo(chip, Scattered(Gate(g).At("Coins")), kChipMove, Space::World).Eased(Ease::Linear);
  }
}

// Refreshes a user wherever the coins are shown: the online list, the purse if it is the player,
// and the seat. The search ends at the first seat with that id.
void XocDiaGUIManager::UpdateUserBetWithUserId(std::int64_t userID) {
  XocDiaPopupUserOnlineManager::instance()->UpdateUserValue(userID);
  if (userID == MyId()) UpdateUserCoin();
  for (const Ref<XocDiaUserInfo>& seat : arrUserInfo) {
    if (seat && seat->userID == userID) {
      seat->UpdateUserCoin();
      break;
    }
  }
}

Node& XocDiaGUIManager::SeatOrBank(std::int64_t userID) const {
  // A bettor without a seat bets from the edge of the table, where the others' chips come from.
  const int seat = ReturnUserIndex(userID);
  if (seat >= 0) return arrUserInfo[static_cast<std::size_t>(seat)]->originalPos();
  // The player without a seat bets from the purse instead of the others' edge.
  return Canvas().At(userID == MyId() ? "Table/Anchors/Purse" : "Table/Anchors/Others");
}

// Takes a chip from the pool and dresses it for its piece. Pooled chips are used again, so
// position, picture and label must all be set each time, or the chip would show what it last stood
// for.
Node& XocDiaGUIManager::Chip(const TABLE::ChipPiece& piece, Node& from) {
  Node& chip = *TABLE::ChipPool::Of(Canvas().At("Table/Pools/Chips")).GetObject();
  chip.SetWorldPosition(from.WorldPosition());
  SetPicture(chip, "", "xocdia_chip_" + std::to_string(piece.kind));
  SetText(chip, "Label", TABLE::FormatNumber(TABLE::ChipLabel(betCoinArray, static_cast<std::size_t>(piece.kind))));
  return chip;
}

// Coins

void XocDiaGUIManager::UpdateTotalBetCoin() {
  // Zero is written at once, so a new round does not count down from the last total.
  if (totalBetCoin == 0) {
    Write(Canvas(), "Bar/Total/Value", 0);
    return;
  }
  CountText("Bar/Total/Value", totalBetCoin, 1);
}

void XocDiaGUIManager::UpdateUserCoin() {
  const std::int64_t coins = MyCoin();
  for (const Ref<XocDiaUserInfo>& seat : arrUserInfo) {
    if (seat && seat->userID == MyId()) seat->UpdateUserCoin();
  }
  CountText("Bar/Purse/Value", coins, 1);
  // The top-up prompt waits until bets are closed, so it does not cover the table while the player
  // can still bet. With minBet at its initial 0, a purse of 0 or more does not bring it up.
  if (coins < minBet && !XocDiaBetController::instance()->canBet()) {
    XocDiaPopupManager::instance()->ShowPopupNapXu(Tr("key_xocdia_min_coin_to_play", Amount(minBet)));
  }
}

void XocDiaGUIManager::ShowNottifi(const std::string& msg) { TABLE::ShowTableNotice(Canvas(), msg, false); }

void XocDiaGUIManager::Notify(const std::string& text, int repeat) {
  Canvas().At("Ticker").Need<Ticker>().Queue(text, repeat);
}

// The round

void XocDiaGUIManager::ResetAllBetButton() {
  for (int g = 0; g < kItems; ++g) SetVisible(Gate(g), "Marker", false);
}

// Clears each gate's sums in memory and on screen together; clearing only one would make the next
// bet count on from a figure the player does not see. It also puts out the winning lights that
// PayCoin switched on.
void XocDiaGUIManager::ResetAllBetValue() {
  currentUserBetCoinArr.fill(0);
  AllUserBetCoinArr.fill(0);
  for (int g = 0; g < kItems; ++g) {
    Write(Gate(g), "Mine", 0);
    Write(Gate(g), "All", 0);
    SetVisible(Gate(g), "Win", false);
  }
}

void XocDiaGUIManager::ResetAllValueToStartNewRound() {
  // Comes first, because a paid chip still waiting would later call RemoveAllCoin and sweep away
  // the new round's chips.
  Stop(kPaidTask);
  totalBetCoin = 0;
  UpdateTotalBetCoin();
  UpdateUserCoin();
  RemoveAllCoin();
  for (const Ref<XocDiaUserInfo>& seat : arrUserInfo) {
    if (seat) seat->UpdateUserCoin();
  }
  // PayOut adds results with emplace, which keeps an entry that is already there. Without this
  // clearing, a user's result from the last round would be shown again in place of the new one.
  State().userCoin.clear();
  UpdateMd5Text("");
  SetText(Canvas(), "Hud/Digest/Key", "");
  SetText(Canvas(), "Bar/Win/Value", "0");
  // PayOut takes an empty string as no payout, so a result left here would be paid a second time
  // if the next one failed to arrive.
  State().resultString.clear();
}

// Sends the chips in use to the collecting point but leaves them out of the pool; PayOut calls
// RemoveAllCoin 1.2 s later, after the flight. Inactive children are pooled chips and are passed
// over.
void XocDiaGUIManager::GetAllCoinInTable() {
  const Node& point = Canvas().At("Table/Anchors/Collect");
  for (const Ref<Node>& chip : Canvas().At("Table/Pools/Chips").ChildList()) {
    if (chip && chip->active()) ZUVI::MoveTo(*chip, point.WorldPosition(), kChipMove, Space::World).Eased(Ease::Linear);
  }
}

// Empties the chips and all four kinds of result label, whichever step they are in.
void XocDiaGUIManager::RemoveAllCoin() {
  for (const char* pool : {"Chips", "OwnWin", "OwnLoss", "OtherWin", "OtherLoss"}) {
    TABLE::ChipPool::Of(Canvas().At(std::string("Table/Pools/") + pool)).PoolAllObject();
  }
}

// Lights the winning gate and brings the paid chips from the collecting point to it, then on to
// the winner's seat. It runs once for each winning bet, so a user with two of them gets two sets
// of chips.
void XocDiaGUIManager::PayCoin(int item, std::int64_t coin, std::int64_t userID) {
  PlayBetSound(coin);
  if (!IsItem(item)) return;
  const int g = item - 1;
  SetVisible(Gate(g), "Win", true);
  const int seat = ReturnUserIndex(userID);
  // Stays empty for a winner without a seat, which the task below reads as no second flight.
  const Ref<Node> to = seat >= 0 ? Ref<Node>(&arrUserInfo[static_cast<std::size_t>(seat)]->originalPos()) : Ref<Node>();
  for (const TABLE::ChipPiece& piece : chips_.PaidChips({betCoinArray, minBet}, coin)) {
    Node& chip = Chip(piece, Canvas().At("Table/Anchors/Collect"));
    ZUVI::MoveTo(chip, Scattered(Gate(g).At("Coins")), kChipMove, Space::World).Eased(Ease::Linear);
    // The lambda captures nothing and takes its values as parameters, because a coroutine copies
    // its parameters into its own frame, while captures would stay in the temporary lambda and be
    // gone after the first wait. The task name lets a new round stop all of these at once.
    Start(
        [](XocDiaGUIManager* self, Ref<Node> chip, Ref<Node> to) -> Task {
          // The chip lands at the gate after 0.25 s, rests there until 0.8 s and then leaves for
          // the seat; the purse is refreshed at 1.6 s.
          co_await Seconds(kPaidChipWait);
          // A winner without a seat leaves the chips at the gate until the pools take them back.
          if (chip && to) ZUVI::MoveTo(*chip, to->WorldPosition(), kChipMove, Space::World).Eased(Ease::Linear);
          co_await Seconds(kPaidChipWait);
          self->UpdateUserCoin();
          self->RemoveAllCoin();
        }(this, &chip, to),
        kPaidTask);
  }
}

void XocDiaGUIManager::ShowResultCoin(std::int64_t coin, std::int64_t userID) {
  XocDiaPopupUserOnlineManager::instance()->UpdateUserValue(userID);
  const bool own = userID == MyId();
  // A result of 0 counts as not won: it uses the loss label and gets no plus sign.
  const bool won = coin >= 1;
  Node& pool = Canvas().At(std::string("Table/Pools/") +
                           (own ? (won ? "OwnWin" : "OwnLoss") : (won ? "OtherWin" : "OtherLoss")));
  Node* label = TABLE::ChipPool::Of(pool).GetObject();
  if (!label) return;
  const int seat = ReturnUserIndex(userID);
  // The player's own result has its fixed place even when the player is seated. Others show theirs
  // at the seat, or at the table's edge without one.
  const Node& at = own ? Canvas().At("Table/Anchors/MyResult")
                       : (seat >= 0 ? arrUserInfo[static_cast<std::size_t>(seat)]->originalPos()
                                    : Canvas().At("Table/Anchors/Others"));
  label->SetWorldPosition(at.WorldPosition());
  SetText(*label, "", won ? "+" + Amount(coin) : Amount(coin));
  if (own && won) SetText(Canvas(), "Bar/Win/Value", Amount(coin));
  // The label rises for 2 s from the position just set, 250 units for the player and 50 for
  // others, so the position has to be set before this line.
  ZUVI::MoveTo(*label, label->WorldPosition() + Vec3(0, own ? 250 : 50, 0), 2, Space::World);
}

ZUVI_SCRIPT(XocDiaGUIManager)

}  // namespace ZUVI::XARN::XOCDIA
