/*
 * Runs the table's dialogs and panels and keeps two lists, past rounds and users online. The
 * dialogs and the panels each have their own layer, where a new entry replaces the one shown, so a
 * dialog does not put away a panel. Opening a panel clears the GUI manager's flags for the panels
 * it replaces, while the panel's own flag is left to the caller. The two lists only mark
 * themselves stale when their data changes; their late update then rebuilds the rows from the
 * stored data.
 */
#include "games/table/xocdia/xocdia_popups.h"

#include <algorithm>

#include "engine/content/script.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/common/host_bridge.h"
#include "games/table/kit/amounts.h"
#include "games/table/kit/exit_buttons.h"
#include "games/table/xocdia/xocdia_gui_manager.h"
#include "games/table/xocdia/xocdia_login.h"
#include "games/table/xocdia/xocdia_slot_manager.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::XOCDIA {
namespace {

void Click() { XocDiaSoundFxManager::Play(XocDiaSoundFxManager::clickButton); }
std::string Amount(std::int64_t coin) { return XocDiaGUIManager::instance()->Amount(coin); }
std::int64_t MyId() { return XarnUserManager::Instance().Me().UserID(); }

// Indexed by item number minus one, as items count from 1: item 1 is four red and item 6 is odd.
// The order must follow the item numbers, or the history would name the wrong bet.
constexpr const char* kItemKeys[kItems] = {"key_xocdia_gate_four_red",  "key_xocdia_gate_four_white",
                                           "key_xocdia_gate_three_red", "key_xocdia_gate_three_white",
                                           "key_xocdia_even_normal",    "key_xocdia_odd_normal"};

// Both layers use this style. The flag clearing in the panel methods relies on the Replace order,
// by which a newly shown panel puts away the previous one.
GAMES::PopupLayerStyle Style() {
  return {.order = GAMES::PopupLayerStyle::Order::Replace, .showSeconds = 0.5f, .hideSeconds = 0.5f};
}

}  // namespace

// The popups

void XocDiaPopupManager::OnInstanceCreated() {
  layer().SetStyle(Style());
  Node& root = layer().node();
  // The three exit buttons share one binding, which is given the click sound and the closing of
  // the popup as callbacks, along with the host profile that the Leave method uses too.
  TABLE::BindExitButtons(root, this, {.leave = "OkBackToDuvEz", .disconnected = "OkDisconnect", .topUp = "OkNapXu"},
                         XocDiaSlotGameLogin::kProfile.host, Click, [this] { EffectShow(false); });
  BindTap(root, "ClosePopup", this, [this] { EffectShow(false); });
  BindTap(root, "OkLoginOtherSession", this, [this] {
    Click();
    Leave();
    EffectShow(false);
  });
  BindTap(root, "OkError", this, [this] {
    Click();
    EffectShow(false);
  });
}

// Looked up on this script's own node at each call, so the popup layer must sit on the same node.
GAMES::GamePopupLayer& XocDiaPopupManager::layer() const { return node().Need<GAMES::GamePopupLayer>(); }

void XocDiaPopupManager::Leave() { GAMES::HostBridge::LeaveGame(XocDiaSlotGameLogin::kProfile.host); }

void XocDiaPopupManager::ShowPopupBackToDuvEz() {
  // Asking again while the dialog is open leaves it as it is instead of showing it anew.
  if (!layer().IsShown("BackToDuvEz")) layer().Show("BackToDuvEz");
}
void XocDiaPopupManager::ShowPopupDisconnect() { layer().Show("Disconnect"); }
void XocDiaPopupManager::ShowPopupNapXu(const std::string& content) { layer().Show("NapXu", content); }
void XocDiaPopupManager::ShowPopupLoginOtherSession() { layer().Show("LoginOtherSession"); }
void XocDiaPopupManager::ShowPopupError(const std::string& msg) { layer().Show("Error", msg); }
void XocDiaPopupManager::EffectShow(bool isShow) {
  // Only false has an effect. Opening goes through the methods that name a popup, so passing true
  // does nothing.
  if (!isShow) layer().Close();
}
void XocDiaPopupManager::HideAllPopup() { layer().HideAll(); }

// The panels

void XocDiaPopupManagerSpecial::OnInstanceCreated() { layer().SetStyle(Style()); }

GAMES::GamePopupLayer& XocDiaPopupManagerSpecial::layer() const { return node().Need<GAMES::GamePopupLayer>(); }

void XocDiaPopupManagerSpecial::ShowPopupHistory() {
  layer().Show("History");
  XocDiaGUIManager& view = *XocDiaGUIManager::instance();
  // One panel at a time: opening one puts away the others, so their flags go with them.
  view.isShowUserOnline = view.isShowUserInfo = view.isShowSelectBetRange = false;
}
void XocDiaPopupManagerSpecial::ShowPopupuserInfo() { layer().Show("UserInfo"); }
void XocDiaPopupManagerSpecial::ShowPopupSelectBetRange() {
  layer().Show("SelectRange");
  XocDiaGUIManager& view = *XocDiaGUIManager::instance();
  view.isShowUserOnline = view.isShowUserInfo = view.isShowHistory = false;
}
void XocDiaPopupManagerSpecial::ShowPopupUserOnline() {
  layer().Show("UserOnline");
  XocDiaGUIManager& view = *XocDiaGUIManager::instance();
  view.isShowHistory = view.isShowUserInfo = view.isShowSelectBetRange = false;
}
void XocDiaPopupManagerSpecial::EffectShow(bool isShow) {
  if (!isShow) layer().Close();
}
void XocDiaPopupManagerSpecial::HideAllPopup() { layer().HideAll(); }

// The history

void XocDiaPopupHistoryManager::AddHistoryChild() {
  const XocDiaSlotManager& state = *XocDiaSlotManager::instance();
  // The line starts with a result of 0 and no bets, and stays so when the player has no record in
  // the round. The red count comes from the state holder, not from the result string.
  Line line{std::string(ResultMatchId(state.resultString)), state.redItemCount, 0, {}};
  const std::vector<XocDiaResultUser> users = ReadResultUsers(state.resultString);
  const auto mine =
      std::find_if(users.begin(), users.end(), [](const XocDiaResultUser& u) { return u.userID == MyId(); });
  if (mine != users.end()) {
    line.result = mine->result;
    for (const TABLE::ResultBet& bet : mine->bets) line.bets.emplace_back(bet.idbet, bet.coinbet);
    // The total grows only when the player has a record: results of -500 and then 800 leave it at
    // 300. AddCapped does the sum, so plain addition should not replace it.
    UpdateTotalHistoryCoin(mine->result);
  }
  lines_.Add(std::move(line));
  Show();
}

// The text is written at once, without waiting for the list to be redrawn; the late update writes
// it again from the same total.
void XocDiaPopupHistoryManager::UpdateTotalHistoryCoin(std::int64_t coin) {
  currentTotalCoin = TABLE::AddCapped(currentTotalCoin, coin);
  SetText(node(), "_box/Total", Tr("key_xocdia_total_coin") + Amount(currentTotalCoin));
}

void XocDiaPopupHistoryManager::OnLateUpdate() {
  if (!stale_) return;
  // Cleared before the rows are built, so a change marked from here on leads to another rebuild
  // instead of being lost.
  stale_ = false;
  SetText(node(), "_box/Total", Tr("key_xocdia_total_coin") + Amount(currentTotalCoin));
  SetVisible(node(), "_box/Empty", lines_.empty());
  // Lines are stored oldest first and shown in reverse: with 5 lines, row 0 shows lines_[4] and
  // row 4 shows lines_[0].
  FillList(node().At<ScrollView>("_box/List").Content(), lines_.size(), [&](Node& row, std::size_t i) {
    // The newest first.
    const Line& line = lines_[lines_.size() - 1 - i];
    SetText(row, "MatchId", line.matchId);
    // The red coins fill the row from the left: a count of 3 paints coins 0 to 2 red and the rest
    // white.
    for (int c = 0; c < kCoins; ++c) {
      SetPicture(row, "Coins/Coin" + std::to_string(c), c < line.red ? "xocdia_coin_red" : "xocdia_coin_white");
    }
    SetTextKey(row, "Parity", IsOdd(line.red) ? "key_xocdia_odd_normal" : "key_xocdia_even_normal");
    // Every item is hidden first and only those with a bet are shown below. A row that had been
    // filled before would otherwise keep the items of another round.
    for (int item = BON_DO; item <= LE; ++item) SetVisible(row, "Bets/Item" + std::to_string(item), false);
    for (const auto& [item, coins] : line.bets) {
      // The number comes from the server's text, where any integer is accepted. This check must
      // stay ahead of the kItemKeys lookup, as item 0 would index -1. A second bet on the same
      // item overwrites the amount of the first.
      if (!IsItem(item)) continue;
      const std::string path = "Bets/Item" + std::to_string(item);
      SetVisible(row, path, true);
      // The amount as the server gave it, under the item's name.
      SetTextKey(row, path + "/Name", kItemKeys[item - 1]);
      SetText(row, path + "/Amount", TABLE::FormatNumber(coins));
    }
    Text& result = TextAt(row, "Result");
    // Only a result above 0 gets a plus sign and the green tint; 0 is shown like a loss, with
    // whatever sign Amount gives it.
    result.SetText(line.result > 0 ? "+" + Amount(line.result) : Amount(line.result));
    result.SetColor(line.result > 0 ? Color{0.5f, 1, 0.45f, 1} : Color{1, 0.85f, 0.7f, 1});
  });
}

// Users online

void XocDiaPopupUserOnlineManager::AddUserOnline(std::int64_t userID) {
  const XarnUserInfo* user = XarnUserManager::Instance().GetUser(userID);
  // Someone the user manager does not know is left out of this list, although the same person may
  // already have a seat.
  if (!user) return;
  // The list is marked for redrawing only when the user was really added.
  if (users_.Add({userID, user->NickName(), user->Coin()})) Show();
}

void XocDiaPopupUserOnlineManager::UpdateUserValue(std::int64_t uid) {
  users_.Refresh(uid);
  Show();
}

void XocDiaPopupUserOnlineManager::RemoveUser(std::int64_t userID) {
  if (users_.Remove(userID)) Show();
}

void XocDiaPopupUserOnlineManager::OnLateUpdate() {
  if (!stale_) return;
  stale_ = false;
  SetText(node(), "_box/Count", Tr("key_xocdia_user_online", currentUser()));
  // The bet rate is read when the rows are made, so a change of rate alone does not redraw them;
  // the next stale mark does.
  users_.Fill(node().At<ScrollView>("_box/Online/List").Content(), this, XocDiaGUIManager::instance()->bet_rate);
}

ZUVI_SCRIPT(XocDiaPopupManager)
ZUVI_SCRIPT(XocDiaPopupManagerSpecial)
ZUVI_SCRIPT(XocDiaPopupHistoryManager)
ZUVI_SCRIPT(XocDiaPopupUserOnlineManager)

}  // namespace ZUVI::XARN::XOCDIA
