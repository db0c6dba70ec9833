/*
 * Draws the dice table and turns taps into requests, dialogs and stake changes. Taps are bound in
 * OnInstanceCreated; OnStarted then sets up the chips, the chat and the seats. UpdateGameData
 * begins a round by clearing the last one and starting the clock, which OnLateUpdate advances
 * until it closes the manager's round; the result methods then show dice and money. The stake,
 * purse and betRate come from TaiXiuGameManager, the roster and last result from
 * TaiXiuDataSlotGame. Coins are kept raw and multiplied by betRate only for display.
 */
#include "games/table/taixiu/taixiu_ui_manager.h"

#include <cctype>
#include <cmath>
#include <map>

#include "base/digest.h"
#include "base/text.h"
#include "engine/anim/animator.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/render/picture.h"
#include "engine/render/text_block.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/loading/loader.h"
#include "framework/widgets/scroll_text_view.h"
#include "games/common/counting_label.h"
#include "games/common/host_bridge.h"
#include "games/common/popup_layer.h"
#include "games/common/profile_request.h"
#include "games/table/kit/amounts.h"
#include "games/table/kit/betting_records.h"
#include "games/table/kit/exit_buttons.h"
#include "games/table/kit/seat_row.h"
#include "games/table/kit/table_notice.h"
#include "games/table/taixiu/taixiu_data.h"
#include "games/table/taixiu/taixiu_game_manager.h"
#include "games/table/taixiu/taixiu_login.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::TaiXiu {
namespace {

// In seconds, counted from ShowResultDiceInfo: the banner appears after 2, stays for 3 and is
// hidden again at 5.
constexpr double kBannerDelay = 2, kBannerHold = 3;
// Bounds the chip nodes that OnStarted looks for, Chip0 to Chip5.
constexpr int kSeats = 6;
constexpr char kTickTask[] = "ticks";

TaiXiuGameManager& Manager() { return *TaiXiuGameManager::instance(); }
// Raw coins to the amount a player reads: 50 coins at a betRate of 10 are formatted as 500.
std::string Amount(std::int64_t coin) { return TABLE::FormatNumber(coin * Manager().betRate); }

/// Pictures of dice faces are named dice_1 to dice_6.
std::string Face(int value) { return "dice_" + std::to_string(value); }

}  // namespace

// Seats

void TaiXiuChair::OnCreated() {
  TableSeat::OnCreated();
  onTapped.Connect(this, [this](TableSeat&) { GetInforUser(); });
}

void TaiXiuChair::GetInforUser() {
  // A chair with no positive userID has nobody seated, so a tap on it opens no card.
  if (userID <= 0) return;
  // The level is known only to the user manager and stays blank if it has no such user; name and
  // coins come from the chair itself.
  const XarnUserInfo* user = XarnUserManager::Instance().GetUser(userID);
  TaiXiuUIManager::instance()->ShowUserInfo(name, userID, coin, user ? user->Level() : "", tempSprite);
}

// The view

void TaiXiuUIManager::OnInstanceCreated() {
  Node& root = node();
  // The chip's index is read from its node name after the first four letters, so Chip3 gives 3. A
  // bound node must keep that form, as std::stoi throws when no number follows.
  BindTap(root, "ChooseCoin", this, [this](Node& chip) { ChooseCoinPhinh(std::stoi(chip.name().substr(4))); });
  BindTap(root, "ClearCoin", this, [this] { ClearCoinPhinh(); });
  BindTap(root, "TestButtonRequest", this, [this] { TestButtonRequest(); });
  BindTap(root, "TestRequestInfoBest", this, [this] { testRequestInfoBest(); });
  BindTap(root, "TogglePage", this, [this] { ButtonClickCuocChinhPhu(); });
  BindTap(root, "PageMain", this, [this] { node().At<ScrollView>("Canvas/Table/Spots").GoToPage(0); });
  BindTap(root, "PageExtra", this, [this] { node().At<ScrollView>("Canvas/Table/Spots").GoToPage(1); });
  BindTap(root, "CloseSystem", this, [this] { systemPopups().Close(); });
  BindTap(root, "CloseContent", this, [this] {
    // The button serves whichever content popup is open, so the card is told of the closing here
    // as well.
    card_.Closed();
    contentPopups().Close();
  });
  TABLE::BindExitButtons(root, this, {.leave = "ReturnToPortal", .disconnected = "DisconnectOk", .topUp = "TopUp"},
                         TaiXiuSlotGameLogin::kProfile.host, {}, [this] { systemPopups().Close(); });
  BindTap(root, "ToggleChat", this, [this] { OnButtonShowHideChatPanelPressed(); });
  BindTap(root, "SendChat", this, [this] { UpdateChatPanel(); });
  BindTap(root, "CopyId", this, [this] { OnButtonCopyID(); });
  BindTap(root, "ShowOnline", this, [this] { ShowDialogUserOnline(); });
  // The page buttons only scroll. The caption, the arrows and keyCuocChinh follow from this event,
  // so they also stay right when the page changes in another way.
  root.At<ScrollView>("Canvas/Table/Spots").onPageChanged.Connect(this, [this](int page) {
    ChangeImageCuocChinhPhu(page);
  });
}

void TaiXiuUIManager::OnStarted() {
  CoinPhinhArray = Service<XarnGameConfigManager>().Config.TaiXiu.ListBet;
  if (!CoinPhinhArray.empty()) SetText(Hud(), "TableBet/Value", Amount(CoinPhinhArray[0]));
  for (std::size_t i = 0; i < kSeats; ++i) {
    const Ref<Node> chip = node().Find("Canvas/Bar/Chips/Chip" + std::to_string(i));
    if (!chip) continue;
    // A chip without a positive value in the settings is hidden: with four values, Chip4 and Chip5
    // disappear.
    chip->SetActive(i < CoinPhinhArray.size() && CoinPhinhArray[i] > 0);
    if (chip->active()) SetText(*chip, "Label", std::to_string(TABLE::ChipLabel(CoinPhinhArray, i)));
  }
  // Sets the caption and arrows for the first page without waiting for a page change.
  ChangeImageCuocChinhPhu(0);
  chat_.Attach(node().At("Canvas/Chat"), Hud().At("ChatToggle"));
  UpdateUsersOnTable();
}

Node& TaiXiuUIManager::Hud() const { return node().At("Canvas/Hud"); }
GAMES::GamePopupLayer& TaiXiuUIManager::systemPopups() const {
  return node().At<GAMES::GamePopupLayer>("Canvas/SystemPopups");
}
GAMES::GamePopupLayer& TaiXiuUIManager::contentPopups() const {
  return node().At<GAMES::GamePopupLayer>("Canvas/ContentPopups");
}

// Starts a betting phase of wbt seconds. The previous round's key, dice, bets and win are cleared
// here, so a new round must pass through this method before its own values are shown.
void TaiXiuUIManager::UpdateGameData(double wbt, const std::string& md5) {
  SetText(Hud(), "Md5", "MD5:" + md5);
  // The digest is shown from the start of the round, the key only once SetKey is called.
  SetText(Hud(), "Key", "");
  clock_.Start(wbt);
  // No second on the clock is -1, so the next OnLateUpdate writes the count even if it equals the
  // last one shown.
  lastShown_ = -1;
  SetVisible(node(), "Canvas/Table/Watch", true);
  Manager().HideHopXiNgau();
  ShowDice(std::nullopt);  // the last round's dice are not to be seen when the bowl opens for bets
  Manager().SetCoinBet(0);
  Manager().ResetAllItem();
  Manager().SetCoinWin(0);
  // With five seconds or less left, as when a player arrives late in the round, the bowl's opening
  // is not played.
  if (wbt > 5) {
    if (Ref<Animator> bowl = node().Find<Animator>("Canvas/Table/Bowl")) bowl->SetTrigger("open");
  }
  // Ticks still waiting from an earlier call would otherwise sound on top of the new ones.
  StopCorouTineSoundCountDown();
  // The time is cut to whole seconds, so 14.7 asks for the tick times of 14. Every tick shares one
  // task name, which lets StopCorouTineSoundCountDown cancel them together.
  for (const double at : clock_.TickTimes(static_cast<int>(wbt))) {
    After(at, [] { TaiXiuSoundFxManager::Play(TaiXiuSoundFxManager::soundTimeCountDown); }, kTickTask);
  }
}

void TaiXiuUIManager::UpdateRoomInfo(int waitingTime) {
  SetText(Hud(), "TableInfo", Tr("key_taixiu_banvip", waitingTime));
}

void TaiXiuUIManager::UpdateTxtIDVan(std::int64_t idVan) { SetText(Hud(), "IdVan/Value", std::to_string(idVan)); }

void TaiXiuUIManager::ShowStatus(std::string_view key) {
  // An empty key blanks the caption directly, as there is no translation to look up.
  if (key.empty()) return SetText(node(), "Canvas/Table/Status", "");
  SetTextKey(node(), "Canvas/Table/Status", std::string(key));
}

void TaiXiuUIManager::SetKey(const std::string& key) { SetText(Hud(), "Key", "KEY:" + key); }

void TaiXiuUIManager::StopCorouTineSoundCountDown() { Stop(kTickTask); }

void TaiXiuUIManager::OnLateUpdate() {
  if (!clock_.Running()) return;
  // Advance reports the end of the countdown. The round is closed here, on the local clock,
  // without waiting for a message from the server.
  if (clock_.Advance(TheClock().delta())) {
    Manager().round.Close();
    ShowStatus("");
  }
  const int shown = clock_.Shown();
  // The label is rewritten only when the number changes. The colour is set below this check, so it
  // too changes only along with the number.
  if (shown == lastShown_) return;
  lastShown_ = shown;
  Text& count = TextAt(node(), "Canvas/Table/Watch/Count");
  count.SetText(std::to_string(shown));
  count.SetColor(clock_.Urgent() ? Color{1, 0.25f, 0.2f, 1} : Color{1, 1, 1, 1});
}

void TaiXiuUIManager::ShowDice(const std::optional<Dice>& dice) {
  for (int i = 0; i < 3; ++i) {
    const std::string path = "Canvas/Table/Bowl/Dice/Die" + std::to_string(i);
    SetVisible(node(), path, dice.has_value());
    if (dice) SetPicture(node(), path, Face((*dice)[static_cast<std::size_t>(i)]));
  }
}

// Uses the stored last result, so that must be set before the call. If it has no dice, neither the
// status nor the banner changes.
void TaiXiuUIManager::ShowResultDiceInfo() {
  const auto& dice = TaiXiuDataSlotGame::instance()->lastResult.listKQLacXiNgau;
  if (!dice) return;
  // The triple is tested before the sum: 2, 2, 2 is announced as a triple and not as small.
  // Otherwise 10 is the highest small sum and 11 the lowest big one.
  const char* verdict = IsTriple(*dice)   ? "Key_taixiu_bao"
                        : Sum(*dice) < 11 ? "Key_taixiu_xiuthuong"
                                          : "Key_taixiu_taithuong";
  ShowStatus("");
  Start(ResultBanner(Sum(*dice), verdict));
}

// The verdict is taken by value because the task goes on after its caller has returned; a
// reference to the caller's text would dangle after the first wait.
Task TaiXiuUIManager::ResultBanner(int sum, std::string verdict) {
  SetText(node(), "Canvas/Table/Banner/Text", std::to_string(sum) + " " + Tr("key_taixiu_diem") + " " + Tr(verdict));
  co_await Seconds(kBannerDelay);
  Node& banner = node().At("Canvas/Table/Banner");
  banner.SetActive(true);
  banner.SetScale(0.6f);
  ScaleTo(banner, 1, 0.35f).Eased(Ease::OutBack);
  co_await Seconds(kBannerHold);
  banner.SetActive(false);
}

// A zero result shows and plays nothing. Only a win needs its sign added, since a loss is already
// negative.
void TaiXiuUIManager::ShowResultCoinWin(std::int64_t coin) {
  if (coin > 0) {
    TABLE::FlyAmount(TextAt(node(), "Canvas/Table/MyResult/Win"), "+" + Amount(coin), 90);
    TaiXiuSoundFxManager::Play(TaiXiuSoundFxManager::soundWin);
  } else if (coin < 0) {
    TABLE::FlyAmount(TextAt(node(), "Canvas/Table/MyResult/Loss"), Amount(coin), 90);
    TaiXiuSoundFxManager::Play(TaiXiuSoundFxManager::soundLose);
  }
}

// The labels count towards the new amount instead of jumping to it, and the target is already in
// display units.
void TaiXiuUIManager::Roll(std::string_view path, std::int64_t coin) {
  GAMES::CountingLabel::On(node().At(path)).CountTo(coin * Manager().betRate, 1, 0, {.tick = 0.05f});
}

void TaiXiuUIManager::UpdateTextTotalCoin(std::int64_t coin) { Roll("Canvas/Bar/Purse/Value", coin); }
void TaiXiuUIManager::UpdateTxtCoinWin(std::int64_t coin) { Roll("Canvas/Bar/Win/Value", coin); }
void TaiXiuUIManager::UpdateTxtCoinBet(std::int64_t coin) { Roll("Canvas/Bar/Bet/Value", coin); }
void TaiXiuUIManager::UpdateTxtCoinPhinh(std::int64_t coin) { Roll("Canvas/Bar/Stake/Value", coin); }

void TaiXiuUIManager::ChooseCoinPhinh(int index) {
  // Chip nodes and configured values are separate lists, so an index without a value is refused
  // before anything is sent.
  if (index < 0 || static_cast<std::size_t>(index) >= CoinPhinhArray.size()) return;
  // The server hears of every chip tapped, also of one that the purse cannot cover.
  SendGameRequest(TABLE::CmdIndex::ChooseRangeBet, TABLE::Request::ChooseBettingContent{index});
  TaiXiuSoundFxManager::Play(TaiXiuSoundFxManager::soundClick);
  std::int64_t stake = Manager().CoinPhinh();
  // ChooseChip works on a local copy of the stake. Only Changed hands it back to the manager; the
  // other two answers leave the manager's stake as it was and tell the player why.
  switch (TABLE::ChooseChip(stake_, stake, Manager().TotalCoin(), CoinPhinhArray, index)) {
    case TABLE::StakeAnswer::Changed: return Manager().SetCoinPhinh(stake);
    case TABLE::StakeAnswer::NeedTopUp: return ShowPopupNapXu();
    case TABLE::StakeAnswer::TooLarge: return ShowNotice(Tr("key_taixiu_stake_too_large"));
  }
}

void TaiXiuUIManager::ClearCoinPhinh() { Manager().SetCoinPhinh(0); }

void TaiXiuUIManager::TestButtonRequest() {
  SendGameRequest(TABLE::CmdIndex::ChooseRangeBet, TABLE::Request::ChooseBettingContent{2});
}

void TaiXiuUIManager::testRequestInfoBest() {
  SendGameRequest(TABLE::CmdIndex::GetInfoListBet, TABLE::Request::GetInfoBetContent{});
}

void TaiXiuUIManager::ButtonClickCuocChinhPhu() {
  TaiXiuSoundFxManager::Play(TaiXiuSoundFxManager::soundClick);
  // Goes to the other page. The flag is not changed here but in ChangeImageCuocChinhPhu, once the
  // page has changed.
  node().At<ScrollView>("Canvas/Table/Spots").GoToPage(keyCuocChinh ? 0 : 1);
}

void TaiXiuUIManager::ChangeImageCuocChinhPhu(int page) {
  keyCuocChinh = page == 1;
  SetTextKey(node(), "Canvas/Bar/Pages", keyCuocChinh ? "key_taixiu_cuocchinh" : "key_taixiu_cuocthem");
  SetVisible(node(), "Canvas/Table/Left", keyCuocChinh);
  SetVisible(node(), "Canvas/Table/Right", !keyCuocChinh);
}

// The online count covers the whole roster, not just those who get a chair. SeatUsers decides who
// sits where and calls back with each chair to fill.
void TaiXiuUIManager::UpdateUsersOnTable() {
  const auto& users = TaiXiuDataSlotGame::instance()->listUsersInRoom.users();
  SetText(Hud(), "Online/Text", std::to_string(users.size()) + " " + Tr("key_taixiu_online"));
  // Every seat shows its user afresh: the roster's order moves with the users' coins.
  TABLE::SeatUsers(
      Manager().listChair, seating_, users, TaiXiuDataSlotGame::instance()->yourID,
      [&users](TaiXiuChair& chair, std::int64_t seated) {
        const auto user =
            std::find_if(users.begin(), users.end(), [&](const UserInRoom& u) { return u.userID == seated; });
        // A seated id that is not in the roster empties its chair.
        if (user == users.end()) return chair.ResetChair();
        const XarnUserInfo* info = XarnUserManager::Instance().GetUser(user->userID);
        // The user manager's coins are preferred to the roster's, and without its record the chair
        // gets the roster's coins and no avatar.
        chair.Seat(user->userID, info ? info->Coin() : user->coinOfUser, user->userName,
                   info ? info->Avatar() : std::string());
      },
      TABLE::Refresh::All);
}

void TaiXiuUIManager::ShowDialogError(const std::string& content) {
  SetText(systemPopups().node(), "Error/_box/_text", content);
  systemPopups().Show("Error");
}
void TaiXiuUIManager::ShowDialogErrorLocal(const std::string& content) {
  SetText(systemPopups().node(), "ErrorLocal/_box/_text", content);
  systemPopups().Show("ErrorLocal");
}
void TaiXiuUIManager::ShowDialogLoginOtherSesssion() { systemPopups().Show("LoginOtherSession"); }
void TaiXiuUIManager::ShowPopupDisconnect() { systemPopups().Show("Disconnect"); }
void TaiXiuUIManager::ShowPopupNapXu() { systemPopups().Show("NapXu"); }

void TaiXiuUIManager::ShowNotice(const std::string& text) {
  // The same refusal again replaces its notice rather than stacking another.
  TABLE::ShowTableNotice(node().At("Canvas"), text, true);
}

// Chat

void TaiXiuUIManager::OnReceivedPublicMessage(const std::string& userName, const std::string& msg) {
  chat_.OnMessage(userName, msg);
}
void TaiXiuUIManager::OnChatUserJoinRoom(const std::string& userName) { chat_.OnJoined(userName); }
void TaiXiuUIManager::OnChatUserLeaveRoom(const std::string& userName) { chat_.OnLeft(userName); }

// The room is read at each send, so a message goes to the room the player is in at that moment.
void TaiXiuUIManager::UpdateChatPanel() { chat_.Send(TaiXiuDataSlotGame::instance()->roomId); }

void TaiXiuUIManager::OnButtonShowHideChatPanelPressed() {
  TaiXiuSoundFxManager::Play(TaiXiuSoundFxManager::soundClick);
  isShowedChatPanel = chat_.Toggle();
}

// The player card

void TaiXiuUIManager::ShowUserInfo(const std::string& name, std::int64_t userId, std::int64_t coin,
                                   const std::string& level, const std::optional<Picture>& avatar) {
  card_.Show(contentPopups(), "UserInfo", {userId, name, coin, level, avatar}, "ID: " + std::to_string(userId),
             Tr("key_taixiu_level", level), Manager().betRate);
  TaiXiuSoundFxManager::Play(TaiXiuSoundFxManager::soundClick);
}

void TaiXiuUIManager::OnButtonCopyID() {
  const std::int64_t copied = card_.CopyShownId();
  // Zero means there was no id to copy, so neither the sound nor the confirmation follows.
  if (copied == 0) return;
  TaiXiuSoundFxManager::Play(TaiXiuSoundFxManager::soundClick);
  ShowDialogError(Tr("key_taixiu_copysuccess", copied));
}

// Who is online

void TaiXiuUIManager::AddUserOnlineToDialog(std::int64_t userId, const std::string& userName, std::int64_t coin) {
  listUserOnline.Add({userId, userName, coin});
}

void TaiXiuUIManager::RemoveUserOnlineToDialog(std::int64_t userId) { listUserOnline.Remove(userId); }

void TaiXiuUIManager::ShowDialogUserOnline() {
  Node& dialog = *contentPopups().Show("UserOnline");
  TaiXiuSoundFxManager::Play(TaiXiuSoundFxManager::soundClick);
  // The entries are refreshed before the rows are built, so the dialog does not open on the values
  // they were added with.
  listUserOnline.RefreshAll();
  listUserOnline.Fill(dialog.At<ScrollView>("_box/Online/List").Content(), this, Manager().betRate);
}

ZUVI_SCRIPT(TaiXiuChair)
ZUVI_SCRIPT(TaiXiuUIManager)

}  // namespace ZUVI::XARN::TaiXiu
