/*
 * Answers the game client's frames from login up to the choice of a room. WebLogin gives the
 * client this server's address and a ticket; the client logs in with that or with its name, and
 * Login accepts it, notes it at the portal, admits it and sends the kinds and games. A room
 * request is then answered with the address of the Game server. The constructor sets up the
 * handlers, and console commands either push frames at once or change the stored refusal, room
 * flag and notice that later answers read.
 */
#include "sandbox/master/master.h"

#include "net/wire/records/account.h"
#include "net/wire/records/lobby.h"
#include "sandbox/core/wallet.h"
#include "sandbox/game/game.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {
namespace {

using namespace wire::master;

// Codes sent with kLoginRefused; a ticket without an owner is reported with the password's code.
constexpr int kWrongName = 2;
constexpr int kWrongPassword = 3;

}  // namespace

Master::Master(Sandbox& sandbox) : FrameServer(sandbox, "master", 8472) {
  // The handlers below capture this reference and run long after the constructor has returned.
  // That works because it refers to the Accounts object itself, not to a local copy.
  auto& accounts = Use<Accounts>();
  Use<Portal>().config.GameIpServer = Link::kHost;
  // Both settings get the port actually in use, which need not be the 8472 above when the system
  // chooses the ports.
  Use<Portal>().config.GamePortServer = Use<Portal>().config.ServerPort = std::to_string(port());

  const auto byTicket = [&](Peer& peer, const MSG_GP_S_LogonByFlashVars& logon) {
    Login(peer, accounts.TokenOwner(logon.szFlashvar.str(), "ticket"), kWrongPassword);
  };
  const auto byName = [&](Peer& peer, const MSG_GP_S_LogonByNameStruct& logon) {
    const auto account = accounts.FindByName(logon.szName.str());
    // The 0 is never sent: with a user given, Login refuses only on a forced code, and then sends
    // that one.
    if (account && accounts.CheckPassword(account->id, logon.szMD5Pass.str(), "master"))
      return Login(peer, account->id, 0);
    Login(peer, std::nullopt, account ? kWrongPassword : kWrongName);
  };
  // Logins must be open to peers that have no user yet. The password change below leaves
  // Access::Anyone out, since it relies on peer.user.
  On<MSG_GP_S_LogonByFlashVars>(kLoginByTicket, byTicket, Access::Anyone);
  On<MSG_GP_S_LogonByNameStruct>(kLoginByName, byName, Access::Anyone);
  On<MSG_GP_S_ChPassword>(kChangePassword, [&](Peer& peer, const auto& change) {
    const bool right = accounts.CheckPassword(peer.user, change.szMD5OldPass.str(), "master");
    if (right) accounts.SetPassword(peer.user, change.szMD5NewPass.str(), "master");
    peer.Send(right ? kPasswordAccepted : kPasswordRefused);
  });
  On(kClientPing, [](Peer& peer, const MessageBase&) { peer.Send(kClientPing); }, Access::Anyone);
  // The client answers each one it receives, so answering this would loop.
  On(kServerPing, [](Peer&, const MessageBase&) {}, Access::Anyone);

  Command("master refuse-login CODE", "refuses the next login", [this](Arguments& words) { refusal_ = words.Int(); });
  Command("master ping", "pings every client", [this] { Push(kServerPing); });
  ServeRoomLists();
  ServeNotices();
  // Everyone in the lobby hears how many are online whenever a player comes or goes.
  OnLogin([this](Peer&) { PushOnline(); });
  OnLeave([this](Peer&) { PushOnline(); });
}

void Master::PushOnline() { Push(kOnlineCount, ONLINEUSERSCOUNT{static_cast<std::uint32_t>(Peers().size())}); }

json::Object Master::WebLogin(UserId user) {
  auto& accounts = Use<Accounts>();
  const Account account = accounts.Get(user);
  // Issued once and used twice, so the endpoint and the top level of the answer carry the same web
  // token.
  const std::string token = accounts.IssueToken(user, "web");
  const json::Object endpoint{{"IP", Link::kHost},
                              {"Port", std::to_string(port())},
                              {"FlashVar", accounts.IssueToken(user, "ticket")},
                              {"token", token}};
  return {{"raw", endpoint},
          {"ws", endpoint},
          {"wss", nullptr},
          {"userid", user},
          {"token", token},
          {"nickname", account.name},
          {"displayName", account.nickname}};
}

void Master::Login(Peer& peer, std::optional<UserId> user, int refusal) {
  // The exchange empties refusal_ at every login, so "master refuse-login" hits just the next one,
  // even if that would have failed anyway. After "master refuse-login 7" a correct login gets code
  // 7, and the one after it is accepted.
  if (const auto forced = std::exchange(refusal_, std::nullopt); forced || !user) {
    return peer.Send(kLoginRefused, wire::ByteView(), forced.value_or(refusal));
  }
  auto& accounts = Use<Accounts>();
  const Account account = accounts.Get(*user);
  // The acceptance goes out before the catalogue, so the client knows its account first. szMD5Pass
  // carries a fresh "room" token here, not a password's digest.
  peer.Send(kLoginAccepted, MSG_GP_UserInfo{.dwUserID = *user,
                                            .szName = account.name,
                                            .szMD5Pass = accounts.IssueToken(*user, "room"),
                                            .nickName = account.nickname,
                                            .i64Money = Use<Wallet>().Balance(*user),
                                            .szZipCode = "S1",
                                            .szTokenWebservice = accounts.IssueToken(*user, "web"),
                                            .iLevel = account.level,
                                            .iExperence = account.experience});
  Use<Portal>().NoteMasterLogin(*user);
  Admit(peer, *user);
  SendCatalogue(peer);
}

void Master::SendCatalogue(Peer& peer) {
  // The two kinds of fish room that the lobby opens, each with its one game.
  constexpr std::uint32_t kFreeKind = 1;
  constexpr std::uint32_t kRichKind = 4;
  // Every record begins with a header that holds its own size. The kind ids must match those in
  // the games below, as that is what ties a game to its kind.
  const std::vector<ComKindInfo> kinds{
      {.Head = {wire::kSize<ComKindInfo>}, .uKindID = kFreeKind, .szKindName = "Fish rooms"},
      {.Head = {wire::kSize<ComKindInfo>}, .uKindID = kRichKind, .szKindName = "Rich fish rooms"}};
  const auto online = static_cast<std::uint32_t>(Peers().size());
  const std::vector<ComNameInfo> games{{.Head = {wire::kSize<ComNameInfo>},
                                        .uKindID = kFreeKind,
                                        .uNameID = Game::kFreeGame,
                                        .szGameName = "Fish",
                                        .szGameProcess = "fish",
                                        .m_uOnLineCount = online},
                                       {.Head = {wire::kSize<ComNameInfo>},
                                        .uKindID = kRichKind,
                                        .uNameID = Game::kRichGame,
                                        .szGameName = "Rich fish",
                                        .szGameProcess = "fish",
                                        .m_uOnLineCount = online}};
  peer.Send(kKindList, wire::ListToBytes(kinds));
  peer.Send(kGameList, wire::ListToBytes(games));
}

void Master::ServeRoomLists() {
  auto& game = Use<Game>();
  On<MSG_GP_SR_GetRoomStruct>(kRoomList, [&](Peer& peer, const auto& asked) {
    // The two room requests differ in this flag, kept for each user: this one sets it, the 2D one
    // clears it, and the latest request counts.
    game.wants3D[peer.user] = true;
    const ComRoomInfo room{.Head = {wire::kSize<ComRoomInfo>},
                           .uKindID = asked.uKindID,
                           .uNameID = asked.uNameID,
                           .uRoomID = Game::RoomOf(asked.uNameID),
                           .uDeskPeople = 6,
                           .uServicePort = game.port(),
                           .szServiceIP = Link::kHost};
    // The answer repeats the request and appends the room. With "master rooms" off the body stays
    // the same and only the code changes to 0, so the code alone says whether a room was found.
    peer.Send(kRoomList, wire::GetBytes(asked, room), hasRooms_ ? kRoomsFound : 0);
  });
  On<MSG_GP_SR_GetRoom2DStruct>(kRoom2D, [&](Peer& peer, const auto& asked) {
    game.wants3D[peer.user] = false;
    const MSG_GP_ReceiveGetRoom2D room{asked.uKindID, asked.uNameID, Game::RoomOf(asked.uNameID), 0,
                                       game.port(),   Link::kHost};
    peer.Send(kRoom2D, room, hasRooms_ ? kRoomsFound : 0);
  });
  Command("master rooms FLAG", "whether a room list holds a room",
          [this](Arguments& words) { hasRooms_ = words.Flag(); });
}

void Master::ServeNotices() {
  On<MSG_GP_S_Alet_Info_Game>(
      kNotice, [this](Peer& peer, const auto&) { peer.Send(kNotice, MSG_GP_S_Alet_Info_Game{notice_}); });
  On<MSG_GP_S_Alet_Info_Game>(
      kOldNotice, [this](Peer& peer, const auto&) { peer.Send(kOldNotice, MSG_GP_S_Old_Alet_Info{0, notice_}); });
  Command("master notice TEXT [TYPE]", "pushes a system notice", [this](Arguments& arguments) {
    // Stored before the push, so that clients asking later get the same text, in the older form
    // too. TYPE goes out with this push only and is not kept.
    notice_ = arguments.Word();
    Push(kNotice, MSG_GP_S_Alet_Info_Game{notice_, 0, static_cast<std::uint32_t>(arguments.Int(0))});
  });
  // Pushes its text without storing it; a client that asks for the old notice still gets the last
  // text of "master notice".
  Command("master old-notice TEXT", "pushes a system notice in its older form",
          [this](Arguments& arguments) { Push(kOldNotice, MSG_GP_S_Old_Alet_Info{0, arguments.Word()}); });
  Command("master popup TEXT", "pushes a lobby popup",
          [this](Arguments& arguments) { Push(kShowPopup, CMD_S_ShowPopupMaster{arguments.Word()}); });
  // The number lasts only until the next player comes or goes, when PushOnline sends the real
  // count.
  Command("master online COUNT", "pushes the number of users online", [this](Arguments& arguments) {
    Push(kOnlineCount, ONLINEUSERSCOUNT{static_cast<std::uint32_t>(arguments.Int())});
  });
}

ZUVI_SANDBOX_FEATURE(Master);

}  // namespace ZUVI::sandbox
