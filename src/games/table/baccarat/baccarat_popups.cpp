/*
 * Draws the card table's dialogs, notice banner, waiting panel, lobby and room screens, and the
 * board of past rounds. Taps bound in OnStarted either open something on the popup layer or send a
 * request and raise the waiting panel, which ends in the disconnect dialog if it times out. A paid
 * round enters through RoundOver, which keeps it for the end-of-match panel and then lets
 * RoundEnded carry out a leave that was put off until then. The board is fed separately:
 * UpdatePopupThongKe records a round in board_, and DrawBoard rebuilds the marks from it if the
 * panel is open.
 */
#include "games/table/baccarat/baccarat_popups.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/content/script.h"
#include "engine/render/picture.h"
#include "engine/render/text_block.h"
#include "engine/scene/world.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/widgets/scroll_text_view.h"
#include "games/common/host_bridge.h"
#include "games/common/popup_layer.h"
#include "games/table/baccarat/baccarat_chair.h"
#include "games/table/baccarat/baccarat_data.h"
#include "games/table/baccarat/baccarat_game_play.h"
#include "games/table/baccarat/baccarat_room_manager.h"
#include "games/table/kit/amounts.h"
#include "games/table/kit/exit_buttons.h"
#include "games/table/kit/range_choice.h"
#include "games/table/kit/rules_page.h"
#include "games/table/kit/table_seat.h"
#include "games/table/kit/users_online.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::Baccarat {
namespace rules = ::ZUVI::XARN::Baccarat;
namespace {

constexpr float kNoticeSeconds = 6;
// The bet range dialog has three slots, Range1 to Range3. The tap bindings in OnStarted count to
// the same three, so a fourth slot needs a change in both places.
constexpr std::size_t kRangeSlots = 3;

std::string Amount(std::int64_t coin) { return TABLE::FormatNumber(coin); }
std::int64_t Me() { return XarnUserManager::Instance().Me().UserID(); }

// The letter goes into the names of the drawn marks. A main result that is neither side nor a tie
// gives "X", so a round without one still gets a name.
std::string Letter(int main) {
  return main == rules::kPlayer ? "P" : main == rules::kBanker ? "B" : main == rules::kTie ? "T" : "X";
}

// None also gives the blue picture here, so a caller that can hold None has to test for it first,
// as the ask row in DrawBoard does.
std::string MarkOf(RoadColour colour) { return colour == RoadColour::Red ? "road_red" : "road_blue"; }

}  // namespace

GAMES::GamePopupLayer& BaccaratPopupManager::layer() const { return node().At<GAMES::GamePopupLayer>("Canvas/Popups"); }

void BaccaratPopupManager::OnInstanceCreated() {
  layer().SetStyle({.order = GAMES::PopupLayerStyle::Order::Stack,
                    .motion = GAMES::PopupLayerStyle::Motion::Slide,
                    .showSeconds = 0.25f,
                    .hideSeconds = 0,
                    .waitingLinger = 0.5f,
                    .waitingTimeout = 10});
  // A request that is never answered would leave the waiting panel up for good. Its timeout is
  // treated as a lost connection instead.
  layer().onWaitingTimedOut.Connect(this, [this] { ShowPopupDisconnect(); });
}

// Binds the buttons by name below the root, then brings the sound switch, the lobby tile, the
// board and the banner to their first state. Handlers that start a request show the waiting panel
// themselves.
void BaccaratPopupManager::OnStarted() {
  Node& root = node();
  const auto close = [this] {
    BaccaratSoundFxManager::Play("click");
    // The top dialog's name has to be read before Close takes that dialog away. The card is told
    // that it closed because it may still be waiting for the host's answer about the user it
    // showed.
    if (layer().Top() == "UserInfo") card_.Closed();
    layer().Close();
  };
  BindTap(root, "ClosePopup", this, close);
  // The way back to the portal stays open until the logout's answer hands the player to the host.
  TABLE::BindExitButtons(
      root, this, {.leave = "BackToHost", .disconnected = "Disconnected", .topUp = "TopUp", .leaveCloses = false}, {},
      [] { BaccaratSoundFxManager::Play("click"); }, [this] { layer().Close(); });
  BindTap(root, "Back", this, [this] {
    BaccaratSoundFxManager::Play("click");
    ShowPopupBackDuvEz();
  });
  BindTap(root, "OpenTopUp", this, [this] {
    BaccaratSoundFxManager::Play("click");
    ShowPopupNapXu();
  });
  BindTap(root, "QuickPlay", this, [this] {
    BaccaratSoundFxManager::Play("click");
    XarnRoomManager::Instance().RequestQuickPlay();
    ShowPanelWaiting();
  });
  BindTap(root, "Menu", this, [this] {
    BaccaratSoundFxManager::Play("click");
    ToggleMenu();
  });
  BindTap(root, "Settings", this, [this] {
    BaccaratSoundFxManager::Play("click");
    // The settings panel takes the menu's place, so the menu goes first. ToggleMenu does the
    // reverse and hides the settings, which keeps the two from being open together.
    SetVisible(node(), "Canvas/Room/Menu", false);
    Node& settings = node().At("Canvas/Room/Settings");
    settings.SetActive(!settings.active());
  });
  BindTap(root, "Guide", this, [this] {
    BaccaratSoundFxManager::Play("click");
    ShowGuide();
  });
  BindTap(root, "LastResult", this, [this] {
    BaccaratSoundFxManager::Play("click");
    ShowPanelEndMatch();
  });
  BindTap(root, "LeaveTable", this, [this] {
    BaccaratSoundFxManager::Play("click");
    SetVisible(node(), "Canvas/Room/Menu", false);
    ShowPopupBackLobby();
  });
  BindTap(root, "BackLobby", this, [this] {
    BaccaratSoundFxManager::Play("click");
    OnButtonBackLobby();
  });
  BindTap(root, "Sound", this, [this] {
    BaccaratSoundFxManager::Play("click");
    sound_.Flip();
  });
  BindTap(root, "Online", this, [this] {
    BaccaratSoundFxManager::Play("click");
    ShowPopupUserOnline();
  });
  BindTap(root, "Statistics", this, [this] {
    BaccaratSoundFxManager::Play("click");
    Node& stats = node().At("Canvas/Room/Statistics");
    stats.SetActive(!stats.active());
    // The draw comes after the toggle because DrawBoard returns at once on a hidden panel. Opening
    // therefore draws the rounds recorded while it was closed, and closing costs nothing.
    DrawBoard();
  });
  BindTap(root, "HistoryPrevious", this, [this] {
    // Paging moves the position inside board_ and redraws the cards alone. The roads do not depend
    // on which past round is being looked at.
    board_.ShowPrevious();
    DrawHistory();
  });
  BindTap(root, "HistoryNext", this, [this] {
    board_.ShowNext();
    DrawHistory();
  });
  for (int slot = 0; slot < 3; ++slot) {
    // The buttons are numbered from 1 and the slots from 0: a tap on Range2 calls ChooseRange(1).
    // The slot is captured by value, since the loop is long over when the tap comes.
    BindTap(root, "Range" + std::to_string(slot + 1), this, [this, slot] { ChooseRange(slot); });
  }
  BindTap(root, "CopyId", this, [this] {
    const std::int64_t copied = card_.CopyShownId();
    // Zero means that the card had no id to copy, so there is neither a sound nor a message of
    // success.
    if (copied == 0) return;
    BaccaratSoundFxManager::Play("click");
    ShowPopupMessageError(Tr("key_Baccarat_copysuccess", copied));
  });
  // One switch drives two icons, the one in the room's settings and the one in the lobby, so both
  // screens show the same state.
  sound_.Attach(node(), {"Canvas/Room/Settings/SoundRow/Sound/Icon", "Canvas/Lobby/Sound/Icon"});
  sound_.Load();
  UpdateLobbyUser();
  DrawBoard();
  // Notices that came in before the scene was ready are shown now. With none waiting, the task
  // just hides the banner and ends.
  Start(Notices(), "notices");
}

void BaccaratPopupManager::UpdateLobbyUser() {
  // The registry learns of the player with the first room; until then the login's own record shows.
  const XarnUserInfo* me = XarnUserManager::Instance().GetUser(Me());
  node().At<BaccaratChair>("Canvas/Lobby/Me").UpdateUserInfo(me ? *me : XarnUserManager::Instance().Me());
}

void BaccaratPopupManager::OnDestroyed() { sound_.Release(); }

void BaccaratPopupManager::ToggleMenu() {
  Node& menu = node().At("Canvas/Room/Menu");
  menu.SetActive(!menu.active());
  SetVisible(node(), "Canvas/Room/Settings", false);
}

void BaccaratPopupManager::ShowPopupBackLobby() {
  // A second call while the dialog is open must not run on, or it would set the toggles back and
  // lose the choice the player has just made.
  if (layer().IsShown("BackLobby")) return;
  Node* popup = layer().Show("BackLobby");
  if (!popup) return;
  // Each time it opens the choice is to leave when the round ends.
  popup->At<Toggle>("_box/Choices/QuitEndMatch").SetOnSilently(true);
  popup->At<Toggle>("_box/Choices/QuitNow").SetOnSilently(false);
}

// Carries out the choice made in the dialog. Leaving now sends the request at once; otherwise
// leaveAfterRound_ is set and RoundEnded acts on it later. Confirming again replaces the earlier
// choice, so "now" also cancels a leave that was still pending.
void BaccaratPopupManager::OnButtonBackLobby() {
  Node& popup = node().At("Canvas/Popups/BackLobby");
  // The toggle is read before the dialog closes, while its state is still the player's.
  const bool now = popup.At<Toggle>("_box/Choices/QuitNow").IsOn();
  layer().Close();
  leaveAfterRound_ = !now;
  if (now) LeaveForLobby();
}

void BaccaratPopupManager::RoundOver(const EndOfMatch& match) {
  // The round is stored before anything else because ShowPanelEndMatch reads lastMatch_. A panel
  // that is already open is refilled with the new round, and the leave comes last, after the
  // result is in place.
  lastMatch_ = match;
  SetVisible(node(), "Canvas/Room/Hud/Buttons/LastResult", true);
  if (layer().IsShown("EndMatch")) ShowPanelEndMatch();
  RoundEnded();
}

void BaccaratPopupManager::RoundEnded() {
  if (!leaveAfterRound_) return;
  // The flag is cleared before the request goes out, so one choice leads to one leave and does not
  // carry over to the next table.
  leaveAfterRound_ = false;
  LeaveForLobby();
}

void BaccaratPopupManager::ShowPanelEndMatch() {
  // Until a first round is paid there is nothing to show, and the call does nothing.
  if (!lastMatch_) return;
  // RoundOver calls this with the panel open to refresh it. The open panel is then used as it
  // stands, without being shown a second time.
  Node* panel = layer().IsShown("EndMatch") ? &layer().node().At("EndMatch") : layer().Show("EndMatch");
  if (!panel) return;
  Node& box = panel->At("_box");
  SetText(box, "Hands/Player/Points", std::to_string(lastMatch_->playerPoints));
  SetText(box, "Hands/Banker/Points", std::to_string(lastMatch_->bankerPoints));
  // Several areas can win in one round, for example a side together with a pair, so each line of
  // the panel looks up its own area in the list.
  const auto won = [this](int area) {
    return std::find(lastMatch_->winners.begin(), lastMatch_->winners.end(), area) != lastMatch_->winners.end();
  };
  SetVisible(box, "Hands/Player/Won", won(rules::kPlayer));
  SetVisible(box, "Hands/Banker/Won", won(rules::kBanker));
  SetVisible(box, "Hands/Tie", won(rules::kTie));
  SetVisible(box, "Pairs/Player", won(rules::kPlayerPair));
  SetVisible(box, "Pairs/Banker", won(rules::kBankerPair));
  // Having no net result differs from a net of zero. Without a bet the line is hidden; with a net
  // of 0 it shows the zero, with neither plus sign nor congratulations. A gain gets a leading "+"
  // and the congratulations, while a loss relies on the number's own sign.
  const std::optional<std::int64_t> net = lastMatch_->net;
  SetVisible(box, "Congrats", net && *net > 0);
  SetVisible(box, "Net", net.has_value());
  if (net) SetText(box, "Net", (*net > 0 ? "+" : "") + Amount(*net));
}

void BaccaratPopupManager::ShowGuide() {
  SetVisible(node(), "Canvas/Room/Menu", false);
  TABLE::OpenRulesPage(XarnGameType::Baccarat);
}

// Asks for the lobby and waits. The screen does not change here: that is left to BackScreenLobby,
// so the room stays visible behind the waiting panel until then.
void BaccaratPopupManager::LeaveForLobby() {
  XarnLobbyManager::Instance().RequestJoinLobby(BaccaratDataGame::instance()->groupIDLobby);
  ShowPanelWaiting();
}

// The back key is offered in a fixed order: to the rules page, then to the open dialogs through
// LeaveOnBackKey, and last to the question about going back to the portal. Each taker ends the
// method, so one press does one thing.
void BaccaratPopupManager::OnUpdate() {
  // The host's rules page, over the table, closes by itself on the back key; the player stays at the table.
  if (!Service<Input>().KeyDown(Key::Back) || TABLE::RulesPageShown()) return;
  if (TABLE::LeaveOnBackKey(layer(), "Disconnect", [] { BaccaratSoundFxManager::Play("click"); })) return;
  ShowPopupBackDuvEz();
}

void BaccaratPopupManager::ShowPopupMessageError(const std::string& msg) {
  // The error is often the answer to a request that raised the waiting panel. The panel is taken
  // down first, so it neither covers the message nor times out later into the disconnect dialog.
  HidePanelWaiting();
  layer().Show("Error", msg);
}
void BaccaratPopupManager::ShowPopupInfo(const std::string& text) { layer().Show("Info", text); }
void BaccaratPopupManager::ShowPopupDisconnect() {
  layer().HideWaiting();
  layer().Show("Disconnect");
}
void BaccaratPopupManager::ShowPopupLoginOtherDevices() { layer().Show("LoginOther"); }
void BaccaratPopupManager::ShowPopupBackDuvEz() {
  // The back key and the Back button both lead here, so pressing again while the question is open
  // must not show it a second time.
  if (!layer().IsShown("BackDuvEz")) layer().Show("BackDuvEz");
}
void BaccaratPopupManager::ShowPopupNapXu() { layer().Show("NapXu"); }

void BaccaratPopupManager::ShowPopupRoomInfo(int roomID) {
  const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(roomID);
  // A room that the manager does not know gives no dialog at all. Empty rules are different: they
  // are replaced by a text saying that there are none.
  if (!room) return;
  const std::string rules = room->Rules().empty() ? Tr("key_Baccarat_roominfoNoRule") : room->Rules();
  layer().Show("RoomInfo", Tr("key_Baccarat_roominfotext", room->TimeOut(), room->BetCoin(), rules));
}

// Shows the card of a user, who need not be seated. A user the registry does not know gets no
// card, and one without a seat gets a card without a face from the table.
void BaccaratPopupManager::ShowPopupUserInfo(std::int64_t userID, bool canInvite) {
  const XarnUserInfo* user = XarnUserManager::Instance().GetUser(userID);
  if (!user) return;
  const BaccaratRoomChairInfo* seat = BaccaratRoomManager::instance()->SeatOf(userID);
  const int level = LevelOf(user->Level());
  // The card asks the host for the flag and the VIP badge, and puts the answer only on the card of that same user.
  card_.Show(layer(), "UserInfo",
             {userID, user->NickName(), user->Coin(), std::to_string(level), seat ? seat->face() : std::nullopt},
             "ID: " + std::to_string(userID), Tr("key_Baccarat_level", level));
  Node& box = layer().node().At("UserInfo/_box");
  SetPicture(box, "LevelBadge", "level_tier_" + std::to_string(LevelTier(level)));
  // The invitation needs both the caller's consent and another user: nobody is offered an
  // invitation to themselves.
  SetVisible(box, "Invite", canInvite && userID != Me());
}

void BaccaratPopupManager::ShowPopupUserOnline() {
  Node* popup = layer().Show("Online");
  if (!popup) return;
  // The users of the table in the order they came, each once, with what the adapter knows of them now.
  TABLE::UsersOnline users;
  for (const TABLE::UserInRoom& entry : BaccaratDataGame::instance()->listUsersInRoom.users()) {
    // A user on the table's list whom the registry does not know is left out, since there would be
    // neither a name nor a coin to show.
    if (const XarnUserInfo* user = XarnUserManager::Instance().GetUser(entry.userID)) {
      users.Add({entry.userID, user->NickName(), user->Coin()});
    }
  }
  Node& list = popup->At<ScrollView>("_box/Online/List").Content();
  users.Fill(list, this);
  // The list is striped: the even rows lie on the bare well.
  std::size_t number = 0;
  // Inactive rows are passed over without being counted, so the stripes follow what is visible:
  // the plates of rows 1, 3 and 5 are on, those of 2 and 4 off.
  for (const Ref<Node>& row : list.ChildList()) {
    if (!row || !row->active()) continue;
    if (Image* plate = row->Peek<Image>()) plate->SetEnabled(++number % 2 == 1);
  }
}

void BaccaratPopupManager::ShowPopupInvite() {
  // Until the lobby's users come, the list says that there is nobody to invite.
  Node* popup = layer().Show("Invite");
  if (!popup) return;
  // Filling with a count of zero takes away the names of an earlier opening. The real list is put
  // in later by CreteUserInviteLobby, which also decides again whether the "nobody" text stays.
  FillList(popup->At<ScrollView>("_box/List").Content(), 0, [](Node&, std::size_t) {});
  SetVisible(*popup, "_box/None", true);
}

// Fills the slots first and shows the dialog afterwards, so it does not open with old figures.
// Without game data the span is empty and the three slots are hidden; with two ranges offered,
// Range1 and Range2 show and Range3 is hidden. An open dialog is simply updated.
void BaccaratPopupManager::ShowPopupBetRange() {
  const auto& data = BaccaratDataGame::instance()->dataGame;
  Node& box = layer().node().At("BetRange/_box");
  const auto ranges = data ? TABLE::OfferedRanges(*data, kRangeSlots) : std::span<const XarnGameDataBetRangeContent>();
  // A range that the server does not offer leaves its slot out, so that no choice can name a range of none.
  for (std::size_t slot = 0; slot < kRangeSlots; ++slot) {
    const std::string name = "Ranges/Range" + std::to_string(slot + 1);
    SetVisible(box, name, slot < ranges.size());
    if (slot < ranges.size())
      SetText(box, name + "/Value", Amount(ranges[slot].brmc) + " - " + Amount(ranges[slot].brxc));
  }
  if (!layer().IsShown("BetRange")) layer().Show("BetRange");
}

void BaccaratPopupManager::ChooseRange(int slot) {
  const auto& data = BaccaratDataGame::instance()->dataGame;
  if (!data) return;
  const auto ranges = TABLE::OfferedRanges(*data, kRangeSlots);
  // A choice that was not sent leaves the dialog open and the table's range as it was. The range
  // is also indexed after this check, once the slot has been accepted.
  if (!TABLE::SendRangeChoice(TABLE::RangeMeaning::RangeId, slot, ranges)) return;
  BaccaratSoundFxManager::Play("click");
  layer().Close();
  const XarnGameDataBetRangeContent& range = ranges[static_cast<std::size_t>(slot)];
  // The range shown at the table changes at once, without waiting for an answer from the server.
  BaccaratRoomManager::instance()->UpdateMinMaxBet(range.brmc, range.brxc);
}

void BaccaratPopupManager::HideAllPopupFunction() { layer().HideAll(); }

void BaccaratPopupManager::ShowNotice() {
  // A running task rereads the list after each notice and so finds the new one by itself. A second
  // task would write to the same banner and remove entries twice as fast.
  if (!IsRunning("notices")) Start(Notices(), "notices");
}

// Shows the waiting notices one after the other, six seconds each, so three of them take 18
// seconds. A notice stays at the front of the list while it is on display and is removed
// afterwards. The list is held by reference, which lets notices added meanwhile join the same run.
Task BaccaratPopupManager::Notices() {
  auto& pending = BaccaratDataGame::instance()->listTextInfomation;
  Node& banner = node().At("Canvas/Notice");
  while (!pending.empty()) {
    // Notice text comes from outside the scene, so its tags are escaped and appear as plain
    // characters instead of formatting the banner.
    SetText(banner, "Text", EscapeTags(pending.front()));
    banner.SetActive(true);
    co_await Seconds(kNoticeSeconds);
    // The list may have been emptied during the wait, and erasing from an empty vector is
    // undefined, hence the second test.
    if (!pending.empty()) pending.erase(pending.begin());
  }
  banner.SetActive(false);
}

void BaccaratPopupManager::ShowPanelWaiting() { layer().ShowWaiting(); }
void BaccaratPopupManager::HidePanelWaiting() { layer().HideWaiting(); }

void BaccaratPopupManager::MoveToScreenRoom() {
  SetVisible(node(), "Canvas/Room", true);
  SetVisible(node(), "Canvas/Lobby", false);
}

void BaccaratPopupManager::BackScreenLobby() {
  SetVisible(node(), "Canvas/Room", false);
  SetVisible(node(), "Canvas/Lobby", true);
}

// The statistics board

void BaccaratPopupManager::UpdatePopupThongKe(const std::vector<int>& winners, const RoundCards& cards) {
  // The round is recorded whether or not the panel is open, so the board misses nothing while it
  // is hidden.
  board_.Record(winners, cards);
  DrawBoard();
}

// Rebuilds the whole board from board_: the beads, the big road, the three derived roads and the
// ask rows, then the history. Old marks are destroyed and new ones cloned from the templates, so
// no mark depends on an earlier draw.
void BaccaratPopupManager::DrawBoard() {
  Node& stats = node().At("Canvas/Room/Statistics");
  if (!stats.active()) return;
  Node& beads = stats.At("_box/Beads/Marks");
  beads.DestroyChildren();
  const float bead = 34;
  for (std::size_t i = 0; i < board_.Beads().size(); ++i) {
    const Bead& mark = board_.Beads()[i];
    Node& cell = stats.At("Templates/Bead").Clone(beads);
    cell.SetActive(true);
    // Each mark is named for what it shows, so that a reader of the tree finds the board as drawn.
    cell.SetName("Bead" + std::to_string(i) + Letter(mark.main) + (mark.playerPair ? "p" : "") +
                 (mark.bankerPair ? "b" : ""));
    // Beads run down a column of six before the next column starts. Bead 13 has column 13 / 6 = 2
    // and row 13 % 6 = 1, and so lies at x = 68, y = -34; y is negative because rows go downwards.
    const int column = static_cast<int>(i) / 6, row = static_cast<int>(i) % 6;
    cell.SetPosition(bead * static_cast<float>(column), -bead * static_cast<float>(row));
    const char* picture = mark.main == rules::kPlayer   ? "bead_player"
                          : mark.main == rules::kBanker ? "bead_banker"
                          : mark.main == rules::kTie    ? "bead_tie"
                                                        : "bead_none";
    SetPicture(cell, "Mark", picture);
    SetTextKey(cell, "Mark/Letter",
               mark.main == rules::kPlayer   ? "key_Baccarat_p"
               : mark.main == rules::kBanker ? "key_Baccarat_b"
               : mark.main == rules::kTie    ? "key_Baccarat_t"
                                             : "key_Baccarat_none");
    SetVisible(cell, "PlayerPair", mark.playerPair);
    SetVisible(cell, "BankerPair", mark.bankerPair);
  }
  Node& big = stats.At("_box/BigRoad/Marks");
  big.DestroyChildren();
  const float cellBig = 20;
  // The big road is a list of columns, each filled from the top. The mark in column 3, row 2 lies
  // at x = 60, y = -40.
  const auto& columns = board_.BigRoad().columns;
  for (std::size_t x = 0; x < columns.size(); ++x) {
    for (std::size_t y = 0; y < columns[x].size(); ++y) {
      const BigRoadMark& mark = columns[x][y];
      Node& cell = stats.At("Templates/Ring").Clone(big);
      cell.SetActive(true);
      cell.SetName(fmt::format("{}{}_{}", Letter(mark.side), x, y));
      cell.SetPosition(cellBig * static_cast<float>(x), -cellBig * static_cast<float>(y));
      SetPicture(cell, "Mark", mark.side == rules::kPlayer ? "ring_player" : "ring_banker");
      // A single tie is drawn as a sign. From two on the number takes its place, and with none
      // both stay empty.
      SetVisible(cell, "Tie", mark.ties == 1);
      SetText(cell, "Ties", mark.ties > 1 ? std::to_string(mark.ties) : "");
    }
  }
  // Both arrays are read with k - 1 and must keep the order of board_.Derived(k) and board_.Ask.
  // They hold three entries, so kDerivedRoads may not go beyond 3 without new names.
  const char* roads[] = {"BigEye", "Small", "Cockroach"};
  const char* marks[] = {"eye", "dot", "slash"};
  const float cellSmall = 12;
  for (int k = 1; k <= kDerivedRoads; ++k) {
    Node& road = stats.At(std::string("_box/") + roads[k - 1] + "/Marks");
    road.DestroyChildren();
    const auto& derived = board_.Derived(k).columns;
    for (std::size_t x = 0; x < derived.size(); ++x) {
      for (std::size_t y = 0; y < derived[x].size(); ++y) {
        Node& cell = stats.At("Templates/Small").Clone(road);
        cell.SetActive(true);
        cell.SetName(fmt::format("{}{}_{}", derived[x][y] == RoadColour::Red ? "Red" : "Blue", x, y));
        cell.SetPosition(cellSmall * static_cast<float>(x), -cellSmall * static_cast<float>(y));
        SetPicture(cell, "Mark", std::string(marks[k - 1]) + "_" + MarkOf(derived[x][y]));
      }
    }
    for (const int side : {rules::kPlayer, rules::kBanker}) {
      // The ask rows show, for a next round won by either side, the colour that each derived road
      // would get.
      const RoadColour ask = board_.Ask(side)[static_cast<std::size_t>(k - 1)];
      // The picture is found by its position in the row, not by its name, because the name is
      // rewritten below on each draw.
      Node& image =
          stats.At(side == rules::kPlayer ? "_box/Ask/PlayerRow/Player" : "_box/Ask/BankerRow/Banker").Child(k - 1);
      image.SetName(std::string(roads[k - 1]) + (ask == RoadColour::Red ? "Red" : "Blue"));
      image.SetActive(ask != RoadColour::None);
      // The test for None is needed because MarkOf would otherwise give a blue mark for a road
      // that has no answer yet.
      if (ask != RoadColour::None) SetPicture(image, "", std::string(marks[k - 1]) + "_" + MarkOf(ask));
    }
  }
  DrawHistory();
}

void BaccaratPopupManager::DrawHistory() {
  Node& history = node().At("Canvas/Room/Statistics/_box/History");
  // Null means that there is no round to look at; the six card places are then hidden.
  const RoundCards* shown = board_.Shown();
  for (int side = 0; side < 2; ++side) {
    for (int i = 0; i < 3; ++i) {
      const std::string path = std::string(side ? "Banker" : "Player") + "/Card" + std::to_string(i);
      const std::vector<int>* cards = shown ? (side ? &shown->banker : &shown->player) : nullptr;
      // A place shows a card if the hand reaches that far and the value is not negative. A hand of
      // {12, 30, -1} shows two cards, as does one of {12, 30}.
      const bool has = cards && static_cast<std::size_t>(i) < cards->size() && (*cards)[i] >= 0;
      SetVisible(history, path, has);
      if (has) SetPicture(history, path, BaccaratGamePlay::FaceOf((*cards)[i]));
    }
  }
  // The arrows appear only where there is a round to go to, so paging stops at both ends.
  SetVisible(history, "Previous", board_.History().previous);
  SetVisible(history, "Next", board_.History().next);
}

ZUVI_SCRIPT(BaccaratPopupManager)

}  // namespace ZUVI::XARN::Baccarat
