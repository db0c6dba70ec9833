/*
 * Switches one scene between a lobby and a card table, and keeps the seats, start button, panels
 * and connection popups in step with the server. OnCreated binds the views, Subscribe turns server
 * events into calls here, and the game on the same node is told through its CardGame hooks.
 * roomId_ and userInLobby_ say where the player is, and many handlers compare against them to
 * leave out news of other tables. isPlaying_ and endGame_ follow the match, which ResultFinished
 * or ResumedBetweenMatches closes. Leaving and joining are requests: the view changes when the
 * events that answer them arrive.
 */
#include "games/cards/kit/card_room.h"

#include <algorithm>
#include <utility>

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/content/script.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/do_main_thread.h"
#include "framework/language/tr.h"
#include "framework/notices/notify_manager.h"
#include "framework/scene_panels.h"
#include "games/cards/kit/banner_queue.h"
#include "games/cards/kit/card_sounds.h"
#include "games/common/host_bridge.h"
#include "games/common/money_text.h"

namespace ZUVI::CARDS {

using namespace XARN;

namespace {

// Names for delayed or repeating work. A later Stop with the same name cancels just that work, as
// UserJoinRoom does with what the table before has left running.
constexpr char kPingTask[] = "room-ping";
constexpr char kJoinTask[] = "join-delay";
constexpr char kNoticeTask[] = "notice";
constexpr char kLeaveAfterResultTask[] = "leave-after-result";
constexpr char kLeavingPanel[] = "Leaving";
constexpr char kSitTask[] = "sit-down";
constexpr char kSeatTurnTask[] = "seat-turn";
constexpr char kStartButtonTask[] = "start-button";
constexpr char kControlsTask[] = "controls";
constexpr char kStartAnswerTask[] = "start-answer";
/// How long the owner's start waits for its answer before the button takes a tap again.
constexpr float kStartAnswerSeconds = 10;
// UserJoinRoom hides these together for the profile's controlsAfterJoin seconds and then shows
// them together.
constexpr const char* kTableControls[] = {"_btnMenu", "_btnChat", "_btnEmo"};
constexpr float kSitPollSeconds = 0.5f;
constexpr float kSeatTurnSeconds = 0.5f;
constexpr float kMenuSeconds = 0.4f;
/// Where a sliding menu goes when it hides: up, off the screen.
constexpr Vec3 kMenuAway{0, 290, 0};
constexpr int kEmoticonCount = 12;

}  // namespace

// Silent on a node without a CardSounds component.
void CardRoom::Click() const {
  if (const Ref<CardSounds> sounds = node().Get<CardSounds>()) sounds->Play(game_->Profile().clickSound);
}

// An entry of its own in the profile wins over the prefix: with the prefix "abc_" and no entry for
// it, the role "rule_1" gives "abc_rule_1".
std::string CardRoom::Key(std::string_view role) const {
  for (const RoleKey& entry : game_->Profile().keys) {
    if (entry.role == role) return std::string(entry.key);
  }
  if (const std::string_view prefix = game_->Profile().keyPrefix; !prefix.empty()) {
    return std::string(prefix) + std::string(role);
  }
  // The role then shows as a missing language key, which a journey notices.
  Log::Error("The card room's profile has no language key for \"{}\"", role);
  return std::string(role);
}

// ---------------------------------------------------------------------------------------------------- Set-up

void CardRoom::OnCreated() {
  game_ = node().Peek<CardGame>();
  // The methods below use game_ without a test, so the set-up ends here when the node has no game.
  if (!game_) throw std::runtime_error("a CardRoom needs the game's component on its node");
  const CardRoomProfile& profile = game_->Profile();
  chat_ = GAMES::ChatLog(profile.chat);
  policy_.emplace(profile);
  lobby_ = node().Find("Lobby");
  table_ = node().Find("Table");
  popups_ = node().At("Popups").Get<GAMES::GamePopupLayer>();
  popups_->SetStyle(profile.popups);
  popups_->onWaitingTimedOut.Connect(this, [this] { ShowPopupDisconnect(); });

  // The order matters: the table of commands is one shared instance, and clearing it after
  // RegisterCommands would wipe the handlers the game has just put in.
  XarnGameEventManager::Instance().RemoveAllCommand();
  game_->RegisterCommands(*this);

  // The first row of the user list is a hidden template; FromRoomJoinLobby spares it when it
  // empties the list.
  UserRows().Child(0).SetActive(false);
  auto& cardPopups = node().At<GAMES::GamePopupLayer>("CardPopups");
  if (profile.cardPopups) cardPopups.SetStyle(*profile.cardPopups);
  cardPopups_.Bind(*this, cardPopups);
  BindLobby();
  BindTable();
  BindPopups();
  ShowLobby(true);
}

void CardRoom::OnEnabled() { Subscribe(); }
void CardRoom::OnDisabled() { Unsubscribe(this); }

void CardRoom::OnStarted() {
  Start([this]() -> Task {
    co_await EndOfFrame();
    // A nickname is the sign that the own user's data has arrived. Until then nothing is drawn
    // from an empty user, and nothing is asked of the lobby.
    co_await Until([] { return !XarnUserManager::Instance().Me().NickName().empty(); });
    started_ = true;
    UpdateCurrentUserInfo();
    RefreshTables();
    // The answer comes through onGetAllUserLobby, which fills the list as long as the player is in
    // the lobby.
    XarnLobbyManager::Instance().RequestGetAllUsersInLobby();
  });
}

// One press of the back key is answered by one thing, tried in this order: an open portal page,
// the popups of a lost session, the wait for the link, any other popup, the tutorial, and last the
// lobby or the table. Each case returns, so a press does not close two things.
void CardRoom::OnUpdate() {
  if (!World::Current().Service<Input>().KeyDown(Key::Back)) return;
  // A portal page over the room, such as the game's rules, takes the back key alone: it closes, and the room stays.
  if (const Ref<Node> portal = GetParentContainerForPopup()) {
    for (const std::unique_ptr<Node>& page : portal->children()) {
      if (page->active()) return;
    }
  }
  // A lost connection and a login elsewhere lead only out: the back key answers them as their buttons do. Closed
  // without that, they left a dead table behind, whose match no server plays any more.
  const std::string top = popups_->Top();
  if (top == "Disconnect") return LeaveDisconnected();
  if (top == "LoginOtherSession") return LeaveForOtherSession();
  // While the link comes back the room waits; once the wait offers its way out, the back key takes it.
  if (isDisconnect_) {
    if (top == "Reconnect" && reconnectWayOut_) LeaveDisconnected();
    // Returns even when nothing was done, so that the general Close below cannot dismiss the wait
    // for the link.
    return;
  }
  if (popups_->AnyShown()) return popups_->Close();
  if (node().At("Tutorial").active()) return ShowTutorial(false);
  if (userInLobby_) return ShowPopup("BackToDuvEz");
  ReturnToLobby();
}

// Choices read from `profile` here fix what is heard until the component is enabled again, while
// those read through game_->Profile() inside a handler are looked up at each event. A change to a
// profile's values must reckon with both.
void CardRoom::Subscribe() {
  auto& details = XarnDetailsEventListener::Instance();
  auto& universal = XarnUniversalEventListener::Instance();
  auto& slot = XarnSlotUniversalEventListener::Instance();
  auto& cards = XarnCardUniversalEventListener::Instance();
  auto& ping = XarnPingManager::Instance();
  const CardRoomProfile& profile = game_->Profile();

  // The socket may report from its own thread: the resume goes through the frame loop.
  XarnBaseServer::Instance().onConnect.Connect(this, [this](bool success) {
    if (!success) return;
    World::Current().Service<DoMainThread>().Post(Owned(this, [] {
      // The login is tested inside the posted call, so it is read in the frame loop at the moment
      // the resume is sent. Without a login there is no session to resume.
      if (XarnAuthorManager::Instance().IsLogin) XarnReconectManager::Instance().SendRequestReconnect();
    }));
  });
  details.onLogoutSuccess.Connect(this, [] { GAMES::HostBridge::CallBackDuvEz(); });
  details.onReceivedLobbyRoomList.Connect(this, [this] {
    // FromRoomJoinLobby sets userInLobby_, so when OnJoinRoomMe reports the same return
    // afterwards, the table is not cleared a second time.
    if (!userInLobby_ && game_->Profile().lobbyReturn.onLobbyJoin) FromRoomJoinLobby();
    RefreshTables();
    SetPlaying(false);
  });
  details.onRoomAdded.Connect(this, [this](int rid) { RefreshTable(rid); });
  details.onRoomRemoved.Connect(this, [this](int rid) { RemoveTable(rid); });
  details.onJoinRoomSuccessMe.Connect(this, &CardRoom::OnJoinRoomMe);
  details.onJoinRoomSuccess.Connect(this, &CardRoom::OnJoinRoomUser);
  details.onUserEnterRoom.Connect(this, [this](int rid, std::int64_t uid) {
    const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(rid);
    // A room that is no play room is the lobby, so whoever enters it joins the user list. In a
    // play room only others at the own table count here, as the own arrival is handled by
    // OnJoinRoomMe.
    if (room && !room->IsPlayRoom) return AddUserInLobby(uid);
    if (room && uid != XarnUserManager::Instance().Me().UserID() && rid == roomId_) {
      const XarnUserInfo* user = XarnUserManager::Instance().GetUser(uid);
      if (game_->Profile().chatJoinLines) AddComingLine(uid, GAMES::ChatLineKind::Joined, user);
      if (game_->Profile().seatsFrom == SeatsFrom::JoinEvents) SeatFromRoom(uid);
    }
  });
  details.onUserLeaveRoom.Connect(this, [this](int rid, std::int64_t uid) {
    const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(rid);
    if (!room) return;
    if (!room->IsPlayRoom) return RemoveUserInLobby(uid);
    UserLeaveRoom(uid);
    if (uid == XarnUserManager::Instance().Me().UserID()) {
      // Profiles differ in which event counts as the return: the own leave here, or the lobby's
      // join and room list elsewhere.
      if (game_->Profile().lobbyReturn.onOwnLeave) FromRoomJoinLobby();
      return;
    }
    if (rid == roomId_) {
      spectators_.erase(uid);
      const XarnUserInfo* user = XarnUserManager::Instance().GetUser(uid);
      if (game_->Profile().chatJoinLines) AddComingLine(uid, GAMES::ChatLineKind::Left, user);
    }
  });
  details.onRoomOwnerChange.Connect(this, [this](int rid, std::int64_t owner) {
    if (rid != roomId_) return;
    // Goes over all the seats, not just the new owner's, so that the former owner loses his mark.
    for (CardSeat* seat : Seats()) seat->SetOwner(seat->isTaken() && seat->uid() == owner);
    UpdateStartButton();
  });
  details.onPlayerToSpectator.Connect(this, &CardRoom::PlayerToSpectator);
  details.onSpectatorToPlayer.Connect(this, &CardRoom::SpectatorToPlayer);
  // The user may have been in the lobby or at the table, so both are tried; UserLeaveRoom does
  // nothing for someone without a seat here.
  details.onUserLostExitLogout.Connect(this, [this](int, std::int64_t uid) {
    RemoveUserInLobby(uid);
    UserLeaveRoom(uid);
  });
  details.onUserVariablesUpdateMe.Connect(this, [this](std::int64_t uid) {
    UpdateCoins(uid);
    UpdateCurrentUserInfo();
  });
  details.onUserVariablesUpdate.Connect(this, [this](std::int64_t uid) {
    if (!userInLobby_) return UpdateCoins(uid);
    // A row of the lobby's list follows the coins, such as the own row once a match that was left is settled.
    if (UserRows().Find("User" + std::to_string(uid))) AddUserInLobby(uid);
  });
  details.onRoomVariablesUpdate.Connect(this, [this](int rid) {
    const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(rid);
    if (!room || !room->IsPlayRoom) return;
    // At a table another table's variables are no news: its match and seats are not this table's.
    if (userInLobby_) return RefreshTable(rid);
    if (rid == roomId_) UpdateRoomVariables(rid);
  });

  universal.onGameErrorListener.Connect(this, [this](int, const std::string& message) {
    // A refused start may be asked for again.
    startAsked_ = false;
    ShowPopupError(message);
    popups_->HideWaiting();
  });
  universal.onBroadcastListener.Connect(this, [this](const std::vector<XarnBroadCastDataDetails>& lines) {
    if (game_->OnBroadcast(lines)) return;
    // A room with a banner of its own shows them there, one after another; otherwise they run in the ticker.
    const Ref<Node> banner = node().Find("Banner");
    // The queue stays empty when the room has no Banner node or the node has no BannerQueue, and
    // the lines then go on to the ticker below.
    if (const Ref<BannerQueue> queue = banner ? banner->Get<BannerQueue>() : Ref<BannerQueue>()) {
      for (const auto& line : lines) queue->Add(line.msg);
      return;
    }
    for (const auto& line : lines) NotifyManager::Instance().Notify(line.msg, 0);
  });
  universal.onUserLoginOtherSession.Connect(this, [this] {
    GAMES::HostBridge::LoggedInElsewhere(game_->Profile().host);
    ShowPopup("LoginOtherSession");
  });

  // A game with a result of its own leaves the common one unheard, so that the adapter offers its own.
  if (profile.result == ResultEvent::MatchResult) {
    slot.onMathResultInfo.Connect(this, [this](const XarnMathResultInfoContent& result) {
      std::string told = json::Serialize(result);
      // The whole result is compared as text, so any difference makes it a new one. UserJoinRoom
      // clears the stored text, so the first result at a newly joined table is not taken for a
      // copy.
      if (told == lastResult_) return Log::Info("Dropped a copy of the result of the match that has ended");
      lastResult_ = std::move(told);
      if (game_->Profile().start.resultNamesStarter) resultStarter_ = result.du;
      // Play ends here, but endGame_ waits for ResultFinished. While the result is on screen the
      // start button's policy still sees a running match, and coins held back from the seats stay
      // held.
      SetPlaying(false);
      game_->OnResult(result);
    });
    // A result dropped at the door still ended the match: the table must not stay dead until the player leaves.
    slot.onMathResultDropped.Connect(this, [this] {
      SetPlaying(false);
      game_->OnResultDropped();
      // Must come before the coins below: it sets endGame_, and until then UpdateCoins returns at
      // once for a seat look that holds the coins during a match.
      ResultFinished();
      // The coins that a match holds back from the seats show now, as the result would have counted them.
      for (const CardSeat* seat : Seats()) {
        if (seat->isTaken()) UpdateCoins(seat->uid());
      }
    });
  }
  cards.onChangeDealerUser.Connect(this, [this](std::int64_t uid) {
    dealer_ = uid;
    UpdateStartButton();
  });
  cards.onCMDStartGameFromDealer.Connect(this, [this] {
    // This command is the answer that the tap on the start button was waiting for.
    startAsked_ = false;
    ConfirmAutoStart();
    // The match is on its way: a second start would only be refused. Elsewhere the button stays until the deal.
    if (game_->Profile().start.dealerStartHidesButton) ShowStartButton(false);
  });
  // A start fired by the server is confirmed, or only offers the button, or goes unheard when the
  // profile asks for neither. Confirming wins when both are set.
  if (profile.start.confirmServerStart) {
    cards.onCMDStartGameServerAutoFire.Connect(this, [this] { ConfirmAutoStart(); });
  } else if (profile.start.serverStartShowsButton) {
    cards.onCMDStartGameServerAutoFire.Connect(this, [this] {
      if (!userInLobby_ && !isPlaying_) ShowStartButton(true);
    });
  }
  cards.onEmoticonReceived.Connect(this, [this](const XarnEmoticonReceivedContent& emoticon) {
    CardSeat* seat = SeatOf(emoticon.uid);
    // "7.swf" names picture emo_7.
    const std::string name = "emo_" + emoticon.v.substr(0, emoticon.v.find('.'));
    // The digits are looked for after the four characters of "emo_". The length needs its own
    // test, because all_of holds for an empty rest: ".swf" would otherwise pass as the picture
    // "emo_".
    if (seat && std::ranges::all_of(name.substr(4), [](char c) { return c >= '0' && c <= '9'; }) && name.size() > 4) {
      seat->PlayEmoticon(name, game_->Profile().emoticonSeconds);
    }
  });
  cards.onGetAllUserLobby.Connect(this, [this](const XarnGetAllUserLobbyContent& content) {
    // At a table the list is for an invitation, and only one that the player asked for: the lobby's own request
    // may still be answered after the player sat down.
    if (userInLobby_) return ShowAllUserInLobby(content);
    // The wish is cleared as it is read, so one tap on an invite seat opens one invitation list,
    // however many answers arrive.
    if (std::exchange(inviteAsked_, false)) cardPopups_.ShowRoomInvite(content);
  });
  cards.onConfirmInvitation.Connect(this, [this](const XarnConfirmInvitationContent& answer) {
    if (!answer.cft && game_->Profile().invitations.tellsAnswers) {
      ShowPopupError(Tr(Key("invite_declined"), EscapeTags(answer.nn)));
    }
  });
  cards.onInvitationReceived.Connect(
      this, [this](const XarnInviteContent& invitation) { cardPopups_.ShowInvitation(invitation); });
  cards.onNotifyUserLevelUp.Connect(this, [this](const XarnNotifyUserLevelUpContent& level) {
    if (game_->Profile().levelUpPopup) {
      ShowPopupError(Tr(Key("notify_level_up"), level.ln, GAMES::FormatMoney(level.c)));
    }
    game_->OnLevelUp(level);
  });
  cards.onReceiveChatMessage.Connect(this, &CardRoom::OnChat);
  cards.onReceiveReconnectData.Connect(this, [this](const std::string& body) {
    // A start lost with the link has no answer to come.
    startAsked_ = false;
    popups_->HideAll();
    popups_->HideWaiting();
    SetEndGame(false);
    // Comes after the popups are cleared, so that whatever the game opens while it reads the data
    // stays up.
    game_->OnReconnectData(body);
  });
  cards.onReconectFail.Connect(this, [this] {
    if (game_->Profile().refusedResumeEndsWatch) resumeRefused_ = true;
    ShowPopupReconnectFail();
  });
  cards.onGetListUserInRoom.Connect(this, &CardRoom::UpdateUserInRoom);
  ping.onReceivePongOK.Connect(this, [this] { OnConnectionBack(); });
  ping.onWaitPongTimeout.Connect(this, [this] { OnConnectionLost(); });
  game_->Subscribe(*this);
}

// ---------------------------------------------------------------------------------------------------- Table

void CardRoom::BindTable() {
  Node& table = *table_;
  const CardRoomProfile& profile = game_->Profile();
  // places_[n - 1] is the place where seat n is drawn. At first seat 1 lies at place 0, seat 2 at
  // place 1 and so on, until PlaceSeats turns them.
  places_.assign(profile.seats, 0);
  for (int seat = 1; seat <= profile.seats; ++seat) {
    places_[seat - 1] = seat - 1;
    table.At<CardSeat>("Seats/Seat" + std::to_string(seat))
        .Setup(seat, {.sit = Key("room_sit_down"), .invite = Key("room_invite")}, profile.moneySign, profile.seatLook,
               {.sit =
                    [this](int number) {
                      Click();
                      // In the lobby roomId_ is -1, and a tap then asks for nothing.
                      if (roomId_ > 0) SitDown(number);
                    },
                .invite =
                    [this](int number) {
                      Click();
                      cardPopups_.SetInvitePosition(number);
                      // Set before the request, since the list that answers it opens as an
                      // invitation only while this holds.
                      inviteAsked_ = true;
                      XarnLobbyManager::Instance().RequestGetAllUsersInLobby();
                    },
                .profile =
                    [this](std::int64_t uid) {
                      Click();
                      cardPopups_.ShowUserInfo(uid, false);
                    },
                .timeUp =
                    [this, seat] {
                      const std::string_view sound = game_->Profile().timeUpSound;
                      const Ref<CardSounds> sounds = node().Get<CardSounds>();
                      if (!sound.empty() && sounds) sounds->Play(sound);
                      // The callback keeps the seat's number and looks the player up when the time
                      // runs out, because playerNo may have changed since the set-up. The warning
                      // below does the same.
                      if (const CardSeat* shown = SeatWithNumber(seat)) game_->OnTurnTimeUp(shown->playerNo);
                    },
                .warn =
                    [this, seat] {
                      const std::string_view sound = game_->Profile().turn.warnSound;
                      const Ref<CardSounds> sounds = node().Get<CardSounds>();
                      if (!sound.empty() && sounds) sounds->Play(sound);
                      if (const CardSeat* shown = SeatWithNumber(seat)) game_->OnTurnWarning(shown->playerNo);
                    },
                .warnAt = profile.turn.warnAt,
                .warnsResumedTurn = profile.turn.warnsResumedTurn});
  }
  OnTap(table, "_btnBack", this, [this] { ReturnToLobby(); });
  OnTap(table, "_controls/_btnStart", this, [this] {
    const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(roomId_);
    // While an earlier start waits for its answer the tap is dropped, without even a click.
    if (!room || startAsked_) return;
    Click();
    // The request repeats the terms the room has now, so the match is asked for under the bet,
    // rules and turn time of this table.
    XarnRoomManager::Instance().RequestStartGameFromDealer({.bc = static_cast<int>(room->BetCoin()),
                                                            .rules = room->Rules(),
                                                            .to = room->TimeOut(),
                                                            .isolo = room->IsSolo(),
                                                            .isGopGa = room->IsGopGa()});
    // With the button gone there is no second tap to hold off, so startAsked_ is left alone.
    if (game_->Profile().start.hidesOnTap) return ShowStartButton(false);
    // A start that no answer follows may be asked for again after a while.
    startAsked_ = true;
    // An earlier wait may still be running after its answer came. Asked at 0 s, refused at 2 s and
    // asked again at 3 s, the old timer would free the button at 10 s instead of 13 s.
    Stop(kStartAnswerTask);
    After(kStartAnswerSeconds, [this] { startAsked_ = false; }, kStartAnswerTask);
  });
  // Noted before any panel has moved. SlidePanel measures from these positions and not from where
  // a panel happens to be, so slides broken off halfway do not add up to a drift.
  for (const char* panel : {"Menu", "Chat", "Emoticons"}) panelRest_[panel] = table.At(panel).position();
  OnTap(table, "_btnMenu", this, [this] {
    Click();
    menuShown_ = !menuShown_;
    if (game_->Profile().panelSlideSeconds > 0) return SlidePanel("Menu", menuShown_, kMenuAway);
    Node& menu = table_->At("Menu");
    menu.SetActive(true);
    // The menu is switched on above so that a fade in can be seen. The end of the fade reads
    // menuShown_ afresh, so after two quick taps the last one decides whether the menu stays
    // active.
    FadeTo(menu, menuShown_ ? 1 : 0, kMenuSeconds).OwnedBy(this).OnComplete([this] {
      table_->At("Menu").SetActive(menuShown_);
    });
  });
  table.At("Menu").SetActive(false);
  OnTap(table, "Menu/_btnTutorial", this, [this] {
    Click();
    ShowTutorial(true);
  });
  OnTap(node(), "Tutorial/_box/_btnClose", this, [this] {
    Click();
    ShowTutorial(false);
  });
  node().At("Tutorial").SetActive(false);
  OnTap(table, "_btnChat", this, [this] { ToggleChat(); });
  OnTap(table, "Chat/_btnSend", this, [this] { SendChat(); });
  table.At<InputField>("Chat/_input").onSubmit.Connect(this, [this] { SendChat(); });
  table.At("Chat").SetActive(false);
  OnTap(table, "_btnEmo", this, [this] { ShowEmoticons(!emoticonsShown_); });
  // The grid's children are named E1 to E12, and the same number goes to SendEmoticon.
  for (int i = 1; i <= kEmoticonCount; ++i) {
    OnTap(table, "Emoticons/_grid/E" + std::to_string(i), this, [this, i] { SendEmoticon(i); });
  }
  table.At("Emoticons").SetActive(false);
  SetVisible(table, "_notice", false);
  SetVisible(table, "_btnChat/_redDot", false);
  ShowStartButton(false);
}

void CardRoom::SitDown(int seat) {
  const int roomId = roomId_;
  if (game_->Profile().waiting.sitDown) popups_->ShowWaiting();
  // While cards are being dealt the seat is asked for once they lie; a table left meanwhile asks for nothing.
  Stop(kSitTask);
  // The lambda captures nothing and gets its values as parameters, which are copied into the
  // coroutine's frame. Captures would live in the temporary lambda, which is gone at the end of
  // this statement while the coroutine may still be waiting.
  Start(
      [](CardRoom* room, int roomId, int seat) -> Task {
        while (!room->game_->MaySitDown()) co_await Seconds(kSitPollSeconds);
        if (room->roomId_ == roomId) XarnRoomManager::Instance().RequestJoinRoom(roomId, seat);
      }(this, roomId, seat),
      kSitTask);
}

void CardRoom::ShowTutorial(bool shown) {
  Node& tutorial = node().At("Tutorial");
  Node& box = tutorial.At("_box");
  // A slide still under way would pull the box against the new one, and the end of a hide would
  // switch off a tutorial that has just been opened again.
  KillTweens(box);
  if (shown) {
    tutorial.SetActive(true);
    tutorial.MoveToFront();
    box.SetPosition(Vec2(0, -720));
    MoveTo(box, Vec2(0, 0), kMenuSeconds).Eased(Ease::OutBack).OwnedBy(this);
  } else {
    MoveTo(box, Vec2(0, -720), kMenuSeconds).Eased(Ease::InCubic).OwnedBy(this).OnComplete([this] {
      node().At("Tutorial").SetActive(false);
    });
  }
  // The tutorial is opened from the menu, so the menu goes at once, without its slide or fade.
  if (menuShown_) {
    menuShown_ = false;
    table_->At("Menu").SetActive(false);
  }
}

void CardRoom::SlidePanel(std::string_view path, bool shown, Vec3 away) {
  Node& panel = table_->At(path);
  KillTweens(panel);
  const float seconds = game_->Profile().panelSlideSeconds;
  const auto rest = panelRest_.find(path);
  // Without a slide time, or for a panel whose rest BindTable has not noted, the panel is simply
  // switched on or off.
  if (seconds <= 0 || rest == panelRest_.end()) return panel.SetActive(shown);
  // Only a hidden panel is put at its starting point; one caught halfway turns round from where it
  // is. With kMenuAway, a menu that rests at y = 100 starts at 390 and comes down to 100.
  if (shown && !panel.active()) panel.SetPosition(rest->second + away);
  panel.SetActive(true);
  // The end of the slide holds this reference and tests it first, as the panel may be gone by
  // then.
  const Ref<Node> target = panel;
  MoveTo(panel, shown ? rest->second : rest->second + away, seconds)
      .Eased(Ease::OutCubic)
      .OwnedBy(this)
      .OnComplete([target, shown] {
        if (target && !shown) target->SetActive(false);
      });
}

void CardRoom::ShowStartButton(bool shown) { SetVisible(*table_, "_controls/_btnStart", shown); }

// Looked up anew at each call and in order of seat number, so element i is seat i + 1.
// SeatWithNumber counts on that order.
std::vector<CardSeat*> CardRoom::Seats() const {
  std::vector<CardSeat*> seats;
  for (int seat = 1; seat <= game_->Profile().seats; ++seat) {
    seats.push_back(&table_->At<CardSeat>("Seats/Seat" + std::to_string(seat)));
  }
  return seats;
}

CardSeat* CardRoom::SeatOf(std::int64_t uid) const {
  for (CardSeat* seat : Seats()) {
    if (seat->isTaken() && seat->uid() == uid) return seat;
  }
  return nullptr;
}

CardSeat* CardRoom::SeatWithNumber(int number) const {
  return number >= 1 && number <= game_->Profile().seats ? Seats()[number - 1] : nullptr;
}

CardSeat* CardRoom::SeatWithPlayerNo(int pn) const {
  // Player numbers start at 1, so 0 or less finds nobody, whatever a seat without a player holds.
  if (pn <= 0) return nullptr;
  for (CardSeat* seat : Seats()) {
    if (seat->playerNo == pn) return seat;
  }
  return nullptr;
}

// Gives -1 for a seat the table does not have, which CardDeck leaves out when it deals.
int CardRoom::PlaceOfSeat(int seat) const {
  return seat >= 1 && seat <= static_cast<int>(places_.size()) ? places_[seat - 1] : -1;
}

bool CardRoom::ownUserSeated() const { return SeatOf(XarnUserManager::Instance().Me().UserID()) != nullptr; }

// The end of play brings no button back by itself. That is left to UpdateStartButton, which also
// weighs endGame_ and the profile's policy.
void CardRoom::SetPlaying(bool playing) {
  isPlaying_ = playing;
  if (playing) startAsked_ = false;
  if (playing) ShowStartButton(false);
}

void CardRoom::OnJoinRoomMe(int roomId, std::int64_t) {
  const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(roomId);
  // Has to stand before the branches below: userInLobby_ still tells here whether the player comes
  // from a table, and they overwrite it.
  if (room && !room->IsPlayRoom && !userInLobby_ && game_->Profile().lobbyReturn.onLobbyJoin) FromRoomJoinLobby();
  if (room && room->IsPlayRoom) {
    userInLobby_ = false;
    roomId_ = roomId;
    LockTransition();
    ShowLobby(false);
    UserJoinRoom();
    if (game_->Profile().roomPingSeconds > 0) {
      // A join straight from another table would otherwise leave that table's ping running beside
      // the new one.
      Stop(kPingTask);
      Every(0, game_->Profile().roomPingSeconds, [] { XarnRoomManager::Instance().RequestPing(); }, kPingTask);
    }
  } else {
    userInLobby_ = true;
    roomId_ = -1;
    Stop(kPingTask);
  }
  // Ends the wait that SitDown or JoinLobby has put up.
  popups_->HideWaiting();
}

void CardRoom::OnJoinRoomUser(int roomId, std::int64_t) {
  const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(roomId);
  if (!room) return;
  groupId_ = room->GroupId;
  if (room->IsPlayRoom) UpdateStartButton();
}

// Works the button out afresh from the present state, so a handler may call it after changing any
// part of that state. While resultStarter_ is empty its comparison with the own id is false;
// resultNamed lets the policy tell this from a result that names somebody else.
void CardRoom::UpdateStartButton() {
  // In the lobby the room stays null, and that alone hides the button.
  const XarnRoomInfo* room = userInLobby_ ? nullptr : XarnRoomManager::Instance().GetRoom(roomId_);
  const std::int64_t me = XarnUserManager::Instance().Me().UserID();
  // A match that runs without the own player, who came to watch it, cannot be started again either; after a result
  // the button may wait its moment.
  ShowStartButton(
      room && !startButtonHeld_ &&
      policy_->ShowsStartButton({.playing = isPlaying_ || !endGame_,
                                 .ownsTable = room->OwnerId == me,
                                 .isDealer = dealer_ == me,
                                 .seated = static_cast<int>(std::ranges::count_if(Seats(), &CardSeat::isTaken)),
                                 .resultNamed = resultStarter_.has_value(),
                                 .namedByResult = resultStarter_ == me}));
}

// Wipes what the table before has left, delayed work included, and then fills the new table. The
// order matters: OnTableEntered comes after the reset but before anyone is seated, so the game
// starts from empty seats and hears of the players afterwards.
void CardRoom::UserJoinRoom() {
  popups_->HideAll();
  // A notice of the table left before ("You lead first!") is not this table's.
  ShowNotice("", 0);
  for (CardSeat* seat : Seats()) seat->ResetValue(false);
  chat_.SetOpen(false);
  table_->At("Chat").SetActive(false);
  backToLobbyWhenFinish_ = false;
  requestedLobby_ = false;
  comings_.clear();
  Stop(kLeaveAfterResultTask);
  // Taken as between matches until a running one is known: coins show on the seats, and leaving
  // asks no question.
  endGame_ = true;
  lastResult_.reset();
  isPlaying_ = false;
  spectators_.clear();
  Stop(kSeatTurnTask);
  // Lays the seats as for someone who watches, with seat 1 as the own one. They turn once the own
  // seat is known.
  PlaceSeats(1);
  dealer_ = -1;
  resultStarter_.reset();
  startAsked_ = false;
  const StartPolicy& start = game_->Profile().start;
  // A negative confirmLock means the same time as confirmAfterJoin: -1 with a confirmAfterJoin of
  // 2 locks for 2 seconds, while 0 does not lock at all.
  const float confirmLock = start.confirmLock < 0 ? start.confirmAfterJoin : start.confirmLock;
  canConfirmStart_ = confirmLock <= 0;
  Stop(kJoinTask);
  Stop(kSitTask);
  if (confirmLock > 0) After(confirmLock, [this] { canConfirmStart_ = true; }, kJoinTask);
  // A hand dealt meanwhile does not keep them away.
  Stop(kControlsTask);
  const float controlsAfter = game_->Profile().controlsAfterJoin;
  for (const char* control : kTableControls) SetVisible(*table_, control, controlsAfter <= 0);
  if (controlsAfter > 0) {
    After(
        controlsAfter,
        [this] {
          for (const char* control : kTableControls) SetVisible(*table_, control, true);
        },
        kControlsTask);
  }
  game_->OnTableEntered();
  UpdateRoomVariables(roomId_);
  // UpdateRoomVariables seats nobody under such a profile, so the users already listed in the room
  // are seated here.
  if (game_->Profile().seatsFrom == SeatsFrom::JoinEvents) {
    if (const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(roomId_)) {
      for (const auto& [uid, seat] : room->Users) SeatFromRoom(uid);
    }
  }
}

// Runs once an event has confirmed the return; JoinLobby only asks for it. The timers stop first,
// as they would act on a table that is being cleared. The game hears OnTableLeft before the seats
// are reset, so it can still find who sat where.
void CardRoom::FromRoomJoinLobby() {
  Stop(kPingTask);
  Stop(kSeatTurnTask);
  Stop(kControlsTask);
  // Gone from the table already: a later table is not left for it.
  Stop(kLeaveAfterResultTask);
  StopAllCountDown();
  // A match left while it runs goes on without the player, and the server settles his part when it ends.
  if (std::exchange(heldCoinsTold_, false) && !game_->InMatch()) XarnApp::Instance().onTableHoldsCoins.Emit(false);
  game_->OnTableLeft();
  for (CardSeat* seat : Seats()) seat->ResetValue(false);
  chat_.Clear();
  // The first row is the template that lines are cloned from: it stays.
  Node& lines = table_->At<ScrollView>("Chat/_lines").Content();
  for (int i = 1; i < lines.ChildCount(); ++i) lines.Child(i).Destroy();
  popups_->HideAll();
  userInLobby_ = true;
  roomId_ = -1;
  LockTransition();
  ShowLobby(true);
  Node& rows = UserRows();
  for (int i = rows.ChildCount() - 1; i >= 1; --i) rows.Child(i).Destroy();
  // The answer finds userInLobby_ already true, so it fills the list instead of being taken for an
  // invitation.
  XarnLobbyManager::Instance().RequestGetAllUsersInLobby();
  RefreshTables();
}

// Only the first entry of the comma-separated rules counts: "1,5" gives rule_1, and "2,1" or any
// other start gives rule_2. Without rules the table's info line stays blank, while the popup after
// sitting down spells out rule_0.
std::string CardRoom::RuleText(const XarnRoomInfo& room, bool emptyIsRuleZero) const {
  const std::string rules = room.Rules();
  if (rules.empty()) return emptyIsRuleZero ? Tr(Key("rule_0")) : "";
  const auto first = Split(rules, ',').front();
  return Tr(first == "1" ? Key("rule_1") : Key("rule_2"));
}

void CardRoom::UpdateRoomVariables(int roomId) {
  const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(roomId);
  if (!room || !room->IsPlayRoom) return;
  Node& table = *table_;
  SetText(table, "_info/_txtRoom", RoomLine(room->RoomId, room->MatchID()));
  SetText(table, "_info/_txtTime", TurnLine(room->TimeOut()));
  SetText(table, "_info/_txtBet",
          Tr(Key("room_default_bet"), GAMES::FormatMoney(room->BetCoin(), game_->Profile().moneySign)));
  SetText(table, "_info/_txtRule", RuleText(*room, false));
  // Kept before the returns below, because the countdown of a turn needs it under either way of
  // seating.
  timeOut_ = room->TimeOut();
  if (game_->Profile().seatsFrom != SeatsFrom::RoomVariables) return;
  // An empty list is not read as an empty table, which would free the others' seats at once.
  if (room->Users.empty()) return;
  const std::int64_t me = XarnUserManager::Instance().Me().UserID();
  for (const auto& [uid, seat] : room->Users) {
    // The list may still name a seat for someone who has stood up to watch; the mark in
    // spectators_ keeps him from being seated again.
    if (seat < 1 || spectators_.contains(uid)) continue;
    if (!SeatWithNumber(seat)) {
      Log::Warn("Left out user {} at seat {} of room {}: the table has no such seat", uid, seat, roomId);
      continue;
    }
    // A user who is already where the list puts him is left alone, so an update does not reset his
    // seat. One who has moved gives up his old seat first and so does not show twice.
    if (CardSeat* shown = SeatOf(uid); shown && shown->seatNumber() == seat) continue;
    if (CardSeat* shown = SeatOf(uid)) shown->ResetValue(ownUserSeated());
    SeatUser(uid, seat);
    if (uid != me) continue;
    // The game hears of the seat before the turn, which the profile may hold back for some
    // seconds.
    game_->OnOwnSeatedByRoom();
    TurnSeats(seat, game_->Profile().seatsTurnAfterVariables);
  }
  // A seat whose user the room no longer lists is free again; the own player leaves his only when the server
  // stands him up or he leaves, so that a list spoilt on the way never shows him standing.
  for (CardSeat* seat : Seats()) {
    const auto listed = room->Users.find(seat->uid());
    // Holds when the list gives the own player no usable seat: he is missing, his number is below
    // 1, or the table has no such seat. Listed at another real seat, he gives up the old one like
    // anybody else.
    const bool ownUnseated =
        seat->uid() == me && (listed == room->Users.end() || listed->second < 1 || !SeatWithNumber(listed->second));
    if (seat->isTaken() && !ownUnseated && (listed == room->Users.end() || listed->second != seat->seatNumber())) {
      seat->ResetValue(ownUserSeated());
    }
  }
  // Meant for a player who sits alone: it goes as soon as the room lists two users, even if the
  // second one just watches.
  SetVisible(table, "_inviteHint", ownUserSeated() && room->Users.size() < 2);
  const bool seated = ownUserSeated();
  for (CardSeat* seat : Seats()) {
    // A free seat offers what the own player can do with it: invite somebody once he sits, or else
    // sit down himself.
    if (!seat->isTaken()) seat->ShowFreeAs(seated ? CardSeat::State::Invite : CardSeat::State::SitDown);
  }
  if (game_->Profile().start.button == StartPolicy::Button::Dealer) UpdateStartButton();
}

// Without a tableKey one language key takes both numbers. Otherwise the line is pieced together:
// with the words "Table" and "Match" and the separators " ", " - " and ": ", room 12 and match 345
// give "Table 12 - Match: 345".
std::string CardRoom::RoomLine(int roomId, std::int64_t matchId) const {
  const RoomCaption& caption = game_->Profile().caption;
  if (caption.tableKey.empty()) return Tr(Key("room_name_room_id"), roomId, matchId);
  return Tr(caption.tableKey) + std::string(caption.afterTable) + std::to_string(roomId) +
         std::string(caption.beforeMatch) + Tr(caption.matchKey) + std::string(caption.afterMatch) +
         std::to_string(matchId);
}

// With a turnKey for "Turn" and the separator ": ", 20 seconds give "Turn: 20s". The closing "s"
// is fixed and does not come from the language.
std::string CardRoom::TurnLine(int seconds) const {
  const RoomCaption& caption = game_->Profile().caption;
  if (caption.turnKey.empty()) return Tr(Key("time_out"), seconds);
  return Tr(caption.turnKey) + std::string(caption.afterTurn) + std::to_string(seconds) + "s";
}

// Has a separator of its own, so the lobby may write the table's name differently from the table's
// info line.
std::string CardRoom::TableName(int roomId) const {
  const RoomCaption& caption = game_->Profile().caption;
  if (caption.tableKey.empty()) return Tr(Key("table_name"), roomId);
  return Tr(caption.tableKey) + std::string(caption.lobbyAfterTable) + std::to_string(roomId);
}

// Seats a single user from the room's list, where UpdateRoomVariables goes through the whole of
// it. Nobody else's seat is freed here, and the own seat turns to the bottom at once instead of
// after a wait.
void CardRoom::SeatFromRoom(std::int64_t uid) {
  const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(roomId_);
  if (!room || spectators_.contains(uid)) return;
  const auto listed = room->Users.find(uid);
  if (listed == room->Users.end() || listed->second < 1 || !SeatWithNumber(listed->second)) return;
  if (CardSeat* shown = SeatOf(uid); shown && shown->seatNumber() == listed->second) return;
  if (CardSeat* shown = SeatOf(uid)) shown->ResetValue(ownUserSeated());
  SeatUser(uid, listed->second);
  if (uid == XarnUserManager::Instance().Me().UserID()) PlaceSeats(listed->second);
  const bool seated = ownUserSeated();
  SetVisible(*table_, "_inviteHint", seated && room->Users.size() < 2);
  for (CardSeat* seat : Seats()) {
    if (!seat->isTaken()) seat->ShowFreeAs(seated ? CardSeat::State::Invite : CardSeat::State::SitDown);
  }
  if (game_->Profile().start.button == StartPolicy::Button::Dealer) UpdateStartButton();
}

void CardRoom::SeatUser(std::int64_t uid, int seatNumber) {
  CardSeat* seat = SeatWithNumber(seatNumber);
  if (!seat) return;
  const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(roomId_);
  seat->SitDown(uid, room && room->OwnerId == uid);
}

// A newer turn replaces one that still waits, so the seats end up turned for the latest own seat.
void CardRoom::TurnSeats(int ownSeat, float after) {
  Stop(kSeatTurnTask);
  if (after <= 0) return PlaceSeats(ownSeat);
  After(after, [this, ownSeat] { PlaceSeats(ownSeat); }, kSeatTurnTask);
}

// Turns the picture and not the numbering: seat numbers stay the server's, and places_ maps them
// to where they are drawn. The places are set at once while the nodes glide for half a second, so
// OnSeatsPlaced and PlaceOfSeat already work with the new ones. A place without an anchor is still
// noted, but its seat does not move.
void CardRoom::PlaceSeats(int ownSeat) {
  for (CardSeat* seat : Seats()) {
    const int place = policy_->Place(seat->seatNumber(), ownSeat);
    places_[seat->seatNumber() - 1] = place;
    seat->place = place;
    const Ref<Node> anchor = table_->Find("Places/Place" + std::to_string(place));
    if (!anchor) continue;
    seat->side = SideOf(anchor->position());
    MoveTo(seat->node(), anchor->position(), kSeatTurnSeconds).OwnedBy(this);
  }
  // Told once, however often the seats turn: the flag stays set until FromRoomJoinLobby clears it.
  // Someone who just watches does not set it.
  if (!heldCoinsTold_ && ownUserSeated()) {
    heldCoinsTold_ = true;
    XarnApp::Instance().onTableHoldsCoins.Emit(true);
  }
  game_->OnSeatsPlaced();
}

void CardRoom::UserLeaveRoom(std::int64_t uid) {
  CardSeat* seat = SeatOf(uid);
  if (!seat) return;
  // The game is told while the seat still holds the player, so it can look up his number and place
  // before they are reset.
  game_->OnPlayerGone(uid);
  policy_->Forget(uid);
  // ownUserSeated() is still true while the seat being freed is the own one, so the own id has to
  // be ruled out separately.
  seat->ResetValue(ownUserSeated() && uid != XarnUserManager::Instance().Me().UserID());
}

void CardRoom::PlayerToSpectator(int roomId, std::int64_t uid) {
  if (roomId != roomId_) return;
  const bool own = uid == XarnUserManager::Instance().Me().UserID();
  CardSeat* seat = SeatOf(uid);
  if (!seat) return;
  game_->OnPlayerStoodUp(uid);
  // From here on room variables that still list him at a seat do not put him back. The mark goes
  // when he sits down again.
  spectators_.insert(uid);
  seat->ResetValue(false);
  for (CardSeat* free : Seats()) {
    if (!free->isTaken())
      free->ShowFreeAs(own || !ownUserSeated() ? CardSeat::State::SitDown : CardSeat::State::Invite);
  }
  if (!own) return;
  // A turn still waiting was for the seat just given up. Dropped first, it cannot undo the
  // watcher's view from seat 1 that follows.
  Stop(kSeatTurnTask);
  PlaceSeats(1);
}

void CardRoom::SpectatorToPlayer(int roomId, std::int64_t uid) {
  spectators_.erase(uid);
  // Whoever sits down, a turn still waiting is for seats that have changed since.
  if (game_->Profile().seatsTurnAfterSitting > 0) Stop(kSeatTurnTask);
  const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(roomId);
  if (!room || roomId != roomId_) return;
  const auto listed = room->Users.find(uid);
  if (listed == room->Users.end() || listed->second < 1) return;
  SeatUser(uid, listed->second);
  if (uid != XarnUserManager::Instance().Me().UserID()) return;
  // Without a wait the game gets OnSeatsPlaced here, before OnOwnSeatTaken below; with one, the
  // places change only later.
  TurnSeats(listed->second, game_->Profile().seatsTurnAfterSitting);
  const std::string text =
      Tr(Key("room_info"), room->TimeOut(), GAMES::FormatMoney(room->BetCoin()), RuleText(*room, true));
  if (!text.empty()) ShowPopup("SpectatorToPlayer", text);
  for (CardSeat* free : Seats()) {
    if (!free->isTaken()) free->ShowFreeAs(CardSeat::State::Invite);
  }
  game_->OnOwnSeatTaken();
}

// Brings the seats in line with a full list in passes: check the list, see whether the own player
// must go to the lobby, free the seats that no longer fit, then seat the rest. Freeing comes first
// so that players can swap: with A at seat 1 and B at seat 2 listed the other way round, both
// seats are empty before either is filled.
void CardRoom::UpdateUserInRoom(const std::vector<XarnUserStruct>& users) {
  const std::int64_t me = XarnUserManager::Instance().Me().UserID();
  // The list is the whole room as the server holds it: one that cannot be read whole would stand players up.
  std::set<int> seatsNamed;
  for (const XarnUserStruct& user : users) {
    // Users without a seat may be many, so numbers below 1 are not compared: the seats 1, 2, 2
    // drop the list, while 1, 0, 0 pass.
    if (user.Id <= 0 || (user.PlayerId >= 1 && !seatsNamed.insert(user.PlayerId).second)) {
      return Log::Warn("Dropped the user list of room {}: a user cannot be read or two share a seat", roomId_);
    }
  }
  for (const XarnUserStruct& user : users) {
    // A user without a place has lost his seat while away.
    if (user.Id == me && user.PlayerId < 0 && policy_->LeavesUnseated(SeatOf(me) != nullptr, userInLobby_)) {
      return JoinLobby();
    }
  }
  if (userInLobby_) return;
  // A list without the own seated player is no list of this table.
  if (ownUserSeated() && std::ranges::none_of(users, [me](const XarnUserStruct& user) { return user.Id == me; })) {
    return Log::Warn("Dropped a user list of {} users that does not name the own player", users.size());
  }
  XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(roomId_);
  std::map<std::int64_t, int> listed;
  for (const XarnUserStruct& user : users) {
    listed[user.Id] = user.PlayerId;
    if (!room) continue;
    // The room's own list is brought up to date as well. Otherwise the UpdateRoomVariables at the
    // end would work from the old seats and undo what is done here.
    room->UpdateUser(user.Id, user.PlayerId);
    if (user.PlayerId >= 1) spectators_.erase(user.Id);
  }
  // Whoever left or stood up while the link was down loses his seat, and his cards with it; the own player keeps
  // his unless the server moved him, as he goes to the lobby above when it stood him up.
  for (CardSeat* seat : Seats()) {
    if (!seat->isTaken()) continue;
    const auto found = listed.find(seat->uid());
    if (found != listed.end() && found->second == seat->seatNumber()) continue;
    if (seat->uid() == me) {
      // The own player is only moving, so his old seat is reset without telling the game that he
      // has gone. The loop below seats him again.
      if (found != listed.end() && SeatWithNumber(found->second)) seat->ResetValue(false);
      continue;
    }
    // Someone listed without a seat is still in the room, so only a user missing from the list is
    // taken out of it.
    if (room && found == listed.end()) room->RemoveUser(seat->uid());
    // Runs for a player listed at another seat too: the game hears that he is gone before the loop
    // below seats him there.
    UserLeaveRoom(seat->uid());
  }
  for (const auto& [uid, number] : listed) {
    CardSeat* seat = SeatWithNumber(number);
    if (!seat || spectators_.contains(uid)) continue;
    if (seat->isTaken() && seat->uid() == uid) {
      // Already seated: his name and coins are the server's now, not those of before the drop.
      seat->SitDown(uid, room && room->OwnerId == uid);
      continue;
    }
    SeatUser(uid, number);
    if (uid == me) {
      Stop(kSeatTurnTask);
      PlaceSeats(number);
    }
  }
  const bool seated = ownUserSeated();
  SetVisible(*table_, "_inviteHint", seated && listed.size() < 2);
  for (CardSeat* seat : Seats()) {
    if (!seat->isTaken()) seat->ShowFreeAs(seated ? CardSeat::State::Invite : CardSeat::State::SitDown);
  }
  if (game_->Profile().start.button == StartPolicy::Button::Dealer) UpdateStartButton();
  // The match number and the table's terms may have changed meanwhile too.
  UpdateRoomVariables(roomId_);
}

void CardRoom::UpdateCoins(std::int64_t uid) {
  // A seat that shows the money brought to the table hears of it from the game.
  if (game_->Profile().seatLook.money == SeatLook::Money::Table) return;
  // endGame_ is false until ResultFinished, so new coins do not give away the outcome before the
  // result is shown.
  if (game_->Profile().seatLook.heldDuringMatch && !endGame_) return;
  const XarnUserInfo* user = XarnUserManager::Instance().GetUser(uid);
  // The own user is read from Me(), so his coins follow even when the list of users does not hold
  // him.
  if (uid == XarnUserManager::Instance().Me().UserID()) user = &XarnUserManager::Instance().Me();
  if (!user) return;
  if (CardSeat* seat = SeatOf(uid)) seat->UpdateCoin(user->Coin());
}

// One countdown runs at a time, so the others stop first; a table without a turn time or a number
// nobody holds leaves none running. The units differ: a turn of 20 seconds with half of it left is
// passed on as 20 and 10000.
void CardRoom::StartCountDownPlayerTurn(int pn, int remainingMs) {
  StopAllCountDown();
  if (timeOut_ <= 0) return;
  if (CardSeat* seat = SeatWithPlayerNo(pn)) seat->StartCountDown(static_cast<float>(timeOut_), remainingMs);
}

void CardRoom::StopAllCountDown() {
  for (CardSeat* seat : Seats()) seat->StopCountDown();
}

void CardRoom::ShowNotice(std::string_view text, float seconds) {
  // The timer of the notice before would hide this one early. One shown at 0 s for 3 s and
  // replaced at 2 s by another for 3 s now goes at 5 s, not at 3 s. An empty text hides the notice
  // at once and needs no timer.
  Stop(kNoticeTask);
  SetText(*table_, "_notice/_text", text);
  SetVisible(*table_, "_notice", !text.empty());
  if (text.empty()) return;
  After(seconds, [this] { SetVisible(*table_, "_notice", false); }, kNoticeTask);
}

void CardRoom::ConfirmAutoStart() {
  // A player on his way out after the match does not agree to the next one, which would deal him in and settle his
  // hand without him.
  if (backToLobbyWhenFinish_) return;
  // A start asked for so soon after joining waits until the table has been laid.
  if (canConfirmStart_) return XarnRoomManager::Instance().RequestStartGameAutoConfirm();
  // The wait counts from this request and not from the join: with confirmAfterJoin at 3, a start
  // that comes 1 second after joining is confirmed at second 4.
  After(
      game_->Profile().start.confirmAfterJoin, [] { XarnRoomManager::Instance().RequestStartGameAutoConfirm(); },
      "confirm-start");
}

// Only asks: roomId_ and userInLobby_ keep their values until an event brings the player back.
// groupId_ is the group that OnJoinRoomUser noted last.
void CardRoom::JoinLobby() {
  XarnLobbyManager::Instance().RequestJoinLobby(groupId_);
  popups_->ShowWaiting();
}

void CardRoom::ReturnToLobby() {
  if (isMovingRoom_ || userInLobby_) return;
  Click();
  const CardSeat* own = SeatOf(XarnUserManager::Instance().Me().UserID());
  // The question is only for a player with a part in a running match. Someone who watches, sits
  // without a player number or is between matches leaves straight away.
  if (endGame_ || !game_->InMatch() || !own || own->playerNo < 1) {
    JoinLobby();
  } else {
    // Asking again withdraws an earlier choice to leave after the match, until the popup is
    // answered anew.
    backToLobbyWhenFinish_ = false;
    requestedLobby_ = false;
    ShowPopup("BackToLobby");
    Node& popup = popups_->node().At("BackToLobby");
    // Set silently, so that the toggles' handlers do not take this reset for the player's own
    // choice.
    popup.At<Toggle>("_box/_options/_togNow").SetOnSilently(false);
    popup.At<Toggle>("_box/_options/_togAfter").SetOnSilently(true);
  }
  if (menuShown_) {
    menuShown_ = false;
    table_->At("Menu").SetActive(false);
  }
}

// Closes the match once its result has been shown or dropped. endGame_ has to be set before
// UpdateStartButton, which would otherwise still count the match as running.
void CardRoom::ResultFinished() {
  endGame_ = true;
  StopAllCountDown();
  SetPlaying(false);
  if (game_->Profile().start.endMatchAfterResult) XarnRoomManager::Instance().RequestCommandEndMatch();
  if (const float later = game_->Profile().start.buttonAfterResult; later > 0) {
    // While this holds, UpdateStartButton hides the button for whoever calls it, so a change of
    // dealer or owner meanwhile does not bring it out early.
    startButtonHeld_ = true;
    After(
        later,
        [this] {
          startButtonHeld_ = false;
          UpdateStartButton();
        },
        kStartButtonTask);
  } else {
    UpdateStartButton();
  }
  if (!backToLobbyWhenFinish_) return;
  // A room that has the leaving panel says meanwhile why the table goes.
  if (popups_->node().Find(kLeavingPanel)) popups_->Show(kLeavingPanel);
  After(
      game_->Profile().leaveAfterResult,
      [this] {
        // Marked as asked in the same step as it is read, so the lobby is not asked for twice when
        // another way out was taken during the wait.
        if (std::exchange(requestedLobby_, true)) return;
        JoinLobby();
        if (popups_->IsShown(kLeavingPanel)) popups_->Close();
      },
      kLeaveAfterResultTask);
}

// Like ResultFinished for a session that comes back between matches, but the button does not wait
// and no end of match is sent to the server.
void CardRoom::ResumedBetweenMatches() {
  endGame_ = true;
  StopAllCountDown();
  SetPlaying(false);
  UpdateStartButton();
  // A player who chose to leave after the match goes now. The second exchange runs only if that
  // choice was set, so otherwise requestedLobby_ stays as it was.
  if (std::exchange(backToLobbyWhenFinish_, false) && !std::exchange(requestedLobby_, true)) JoinLobby();
}

ZUVI_SCRIPT(CardRoom)

}  // namespace ZUVI::CARDS
