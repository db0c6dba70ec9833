/*
 * Answers room logons and pings, then hands the peer to the listeners by way of Admit. A logon
 * passes only with a known game id and a room token that belongs to the user it names.
 */
#include "sandbox/game/game.h"

#include "sandbox/core/wallet.h"

namespace ZUVI::sandbox {

using namespace wire::game;

Game::Game(Sandbox& sandbox) : FrameServer(sandbox, "game", 8473) {
  On<MSG_GR_S_RoomLogon>(kLogon, [this](Peer& peer, const auto& logon) { Logon(peer, logon); }, Access::Anyone);
  On(kPing, [](Peer& peer, const MessageBase&) { peer.Send(kPing); }, Access::Anyone);
  Command("game refuse-logon CODE [TEXT]", "refuses the next room logon; code 20 carries a text",
          [this](Arguments& arguments) { refusal_ = {arguments.Int(), arguments.Word("")}; });
}

UserInfoStruct Game::UserRecord(UserId user) const {
  const Account account = Use<Accounts>().Get(user);
  return {.dwUserID = user,
          .i64Money = Use<Wallet>().Balance(user),
          .bDeskNO = 255,
          .bDeskStation = 255,
          .bUserState = 1,
          .nickName = account.nickname,
          .iVipTime = account.vip,
          .iLevelUserInfo = account.level,
          .i64ExpUserInfo = account.experience};
}

void Game::Logon(Peer& peer, const MSG_GR_S_RoomLogon& logon) {
  // The exchange empties the refusal, so it hits one logon, good or bad, and the next is judged
  // normally.
  if (const auto refusal = std::exchange(refusal_, std::nullopt)) {
    return peer.Send(kLogonRefused, MSG_GR_S_RoomLogon_Level_Error{refusal->second}, refusal->first);
  }
  const bool known = logon.uNameID == kFreeGame || logon.uNameID == kRichGame;
  if (!known || Use<Accounts>().TokenOwner(logon.szMD5Pass.str(), "room") != logon.dwUserID) {
    Complain("game: a logon of user {} names a wrong game or credential", logon.dwUserID);
    return peer.Send(kLogonRefused);
  }
  // The game is set and both answers are sent before Admit, because its listeners may read
  // peer.game, and what they send must come after the logon's answers.
  peer.game = logon.uNameID;
  peer.Send(kLogonAccepted, MSG_GR_R_LogonResult{.pUserInfoStruct = UserRecord(logon.dwUserID)});
  peer.Send(kLogonFinished);
  Admit(peer, logon.dwUserID);
}

ZUVI_SANDBOX_FEATURE(Game);

}  // namespace ZUVI::sandbox
