// The master server and the portal over real sockets: the greeting, the ticket login, the pings, the room list and
// the web service's signature, checked byte by byte where the servers' layout matters.
#include <gtest/gtest.h>

#include <boost/beast/http.hpp>

#include "base/digest.h"
#include "net/wire/ids.h"
#include "net/wire/records/account.h"
#include "net/wire/records/lobby.h"
#include "sandbox/core/accounts.h"
#include "sandbox/core/web_server.h"
#include "sandbox/game/game.h"
#include "sandbox/master/master.h"
#include "sandbox/web/portal.h"
#include "tests/support/portal_call.h"
#include "tests/support/sandbox_client.h"

namespace ZUVI::sandbox {
namespace {

using namespace wire::master;

// Reads a T from the message body at a byte offset. The copy through memcpy works at unaligned
// offsets, but the caller must keep offset + sizeof(T) within Data.
template <class T>
T At(const MessageBase& message, std::size_t offset) {
  T value{};
  std::memcpy(&value, message.Data.data() + offset, sizeof value);
  return value;
}

// Reads up to the first zero byte, so the field must be zero-terminated inside Data.
std::string TextAt(const MessageBase& message, std::size_t offset) {
  return reinterpret_cast<const char*>(message.Data.data() + offset);
}

wire::Bytes Ticket(const std::string& ticket) {
  MSG_GP_S_LogonByFlashVars logon;
  logon.szFlashvar = ticket;
  return wire::GetBytes(logon);
}

// Members are initialised in the order written, and later ones need earlier ones: the master and
// the account come from the sandbox, the ticket from a web login of that account.
class MasterServer : public testing::Test {
 protected:
  Sandbox sandbox;
  Master& master = sandbox.Get<Master>();
  UserId me = sandbox.Get<Accounts>().Create({.name = "lan", .nickname = "Lan"})->id;
  std::string ticket = json::Get<std::string>(master.WebLogin(me).at("raw"), "FlashVar").value();

  /// A client of the master, logged in as me.
  void LogIn(std::optional<FrameClient>& client) {
    // The optional lets the connection be made inside the callback and stay open for the test's
    // later WithClient calls.
    WithClient(sandbox, [&] {
      client.emplace(master.port());
      client->Send(kLoginByTicket, Ticket(ticket));
      client->Next(kLoginAccepted);
    });
  }
};

TEST_F(MasterServer, SpeaksFirstAndTakesTheSameTicketTwice) {
  WithClient(sandbox, [&] {
    for (int visit = 0; visit < 2; ++visit) {
      FrameClient client(master.port());
      const MessageBase hello = client.Next(wire::kConnectSuccess);
      // MessageSize counts the 20-byte header as well as the 16 bytes of body.
      EXPECT_EQ(hello.Header.MessageSize, 20 + 16);
      EXPECT_EQ(hello.Data.size(), 16u);

      client.Send(kLoginByTicket, Ticket(ticket));
      const MessageBase user = client.Next(kLoginAccepted);
      // The size is asserted first because the reads below go as far as offset 1424.
      ASSERT_EQ(user.Data.size(), 1968u);
      EXPECT_EQ(At<std::int32_t>(user, 0), me);
      EXPECT_EQ(TextAt(user, 33), "lan");
      EXPECT_EQ(TextAt(user, 272), "Lan");
      EXPECT_FALSE(TextAt(user, 222).empty()) << "the room logon's credential";
      EXPECT_FALSE(TextAt(user, 1424).empty()) << "the web service's token";
    }
  });
  // Each client is destroyed at the end of its round, and the master must have noticed both
  // leaving.
  EXPECT_EQ(sandbox.Run("master players"), "0");
}

TEST_F(MasterServer, AnswersTheClientsPingButNeverItsOwn) {
  WithClient(sandbox, [&] {
    FrameClient client(master.port());
    client.Send(kLoginByTicket, Ticket(ticket));
    client.Next(kLoginAccepted);
    // The server ping goes first: once the answer to the client ping is back, a wrong answer to
    // the earlier frame would already be in received.
    client.Send(kServerPing);
    client.Send(kClientPing);
    const MessageBase pong = client.Next(kClientPing);
    EXPECT_EQ(pong.Header.MessageSize, 20);
    for (const wire::Bytes& bytes : client.received) {
      const MessageHeader header = wire::CutMessage(bytes).message.Header;
      EXPECT_FALSE(header.MainID == kServerPing.main && header.AssistantID == kServerPing.sub);
    }
  });
  // The master's own counts must agree: it got the 1728/1 frame once, sent none, and did not
  // complain of it.
  EXPECT_EQ(sandbox.Run("master received 1728/1"), "1");
  EXPECT_EQ(sandbox.Run("master sent 1728/1"), "0");
  EXPECT_TRUE(sandbox.TakeComplaints().empty());
}

TEST_F(MasterServer, ChangesThePasswordOnlyForTheRightOldOne) {
  Accounts& accounts = sandbox.Get<Accounts>();
  accounts.SetPassword(me, "OLD", "master");
  std::optional<FrameClient> client;
  LogIn(client);
  const auto change = [&](const char* old, const char* next) {
    MSG_GP_S_ChPassword request{.dwUserID = static_cast<std::uint32_t>(me)};
    request.szMD5OldPass = old;
    request.szMD5NewPass = next;
    client->Send(kChangePassword, wire::GetBytes(request));
  };
  WithClient(sandbox, [&] {
    change("WRONG", "NEW");
    client->Next(kPasswordRefused);
    // The same client tries again, so a refusal must neither close the connection nor touch the
    // stored password.
    change("OLD", "NEW");
    client->Next(kPasswordAccepted);
  });
  EXPECT_TRUE(accounts.CheckPassword(me, "NEW", "master"));
  EXPECT_FALSE(accounts.CheckPassword(me, "OLD", "master"));
}

TEST_F(MasterServer, PushesAnyMessageThatAJourneyAsksFor) {
  std::optional<FrameClient> client;
  LogIn(client);
  // An id needs both halves, main/sub, and the body is hex with two digits a byte, so 9999 alone
  // and a lone 0 are refused.
  EXPECT_THROW(sandbox.Run("master send 9999 00"), CommandError);
  EXPECT_THROW(sandbox.Run("master send 9999/7 0"), CommandError);
  // 01ff makes a body of two bytes, and the last number, 5, goes out as the handle code.
  sandbox.Run("master send 9999/7 01ff 5");
  WithClient(sandbox, [&] {
    const MessageBase stranger = client->Next({9999, 7});
    EXPECT_EQ(stranger.Header.HandleCode, 5);
    EXPECT_EQ(wire::Bytes(stranger.Data.begin(), stranger.Data.end()), (wire::Bytes{0x01, 0xff}));
  });
}

TEST_F(MasterServer, CutsACorruptedFrameToAShortFrameThatTheNextOneFollowsWhole) {
  std::optional<FrameClient> client;
  LogIn(client);
  // The corruption is armed for one frame of this id: the first send is cut, the second is not.
  sandbox.Run("master corrupt 9999/7");
  sandbox.Run("master send 9999/7 01020304 5");
  sandbox.Run("master send 9999/7 0a0b");
  WithClient(sandbox, [&] {
    const MessageBase cut = client->Next({9999, 7});
    // Four body bytes are cut to two and the header says 20 + 2 = 22, the length really sent. If
    // it still said 24, the client would take the next frame's first two bytes as body and lose
    // its place.
    EXPECT_EQ(cut.Header.MessageSize, 22);
    EXPECT_EQ(cut.Header.HandleCode, 5);
    EXPECT_EQ(wire::Bytes(cut.Data.begin(), cut.Data.end()), (wire::Bytes{0x01, 0x02}));
    EXPECT_EQ(client->received.back().size(), 22u);
    const MessageBase whole = client->Next({9999, 7});
    EXPECT_EQ(wire::Bytes(whole.Data.begin(), whole.Data.end()), (wire::Bytes{0x0a, 0x0b}));
  });
}

TEST_F(MasterServer, RefusesAnUnknownTicketWithItsReasonInTheHandleCode) {
  WithClient(sandbox, [&] {
    FrameClient client(master.port());
    client.Send(kLoginByTicket, Ticket("not a ticket"));
    const MessageBase refusal = client.Next(kLoginRefused);
    EXPECT_EQ(refusal.Header.HandleCode, 3);
    EXPECT_TRUE(refusal.Data.empty());
  });
}

TEST_F(MasterServer, NamesTheGameServerInTheTwoDimensionalRoomList) {
  const std::uint16_t gamePort = sandbox.Get<Game>().port();
  WithClient(sandbox, [&] {
    FrameClient client(master.port());
    client.Send(kLoginByTicket, Ticket(ticket));
    client.Next(kLoginAccepted);
    for (const auto& [game, room] : {std::pair{Game::kFreeGame, 1u}, std::pair{Game::kRichGame, 2u}}) {
      // Kind 1 goes with the free game and kind 4 with the rich one, as in the kind and game lists
      // sent after a login.
      const std::uint32_t kind = game == Game::kFreeGame ? 1 : 4;
      client.Send(kRoom2D, wire::GetBytes(MSG_GP_SR_GetRoom2DStruct{kind, game, 1, 0}));
      const MessageBase answer = client.Next(kRoom2D);
      EXPECT_EQ(At<std::uint32_t>(answer, 0), kind);
      EXPECT_EQ(At<std::uint32_t>(answer, 4), game);
      EXPECT_EQ(At<std::uint32_t>(answer, 8), room);
      // The port must be that of the sandbox's own game server, so that a client can connect from
      // this answer.
      EXPECT_EQ(At<std::uint32_t>(answer, 16), gamePort);
      EXPECT_EQ(TextAt(answer, 20), "127.0.0.1");
    }
  });
}

TEST_F(MasterServer, CountsThePlayersOnlineAndListsTheRoomKindsAndTheirGamesAfterALogin) {
  WithClient(sandbox, [&] {
    FrameClient client(master.port());
    client.Send(kLoginByTicket, Ticket(ticket));
    client.Next(kLoginAccepted);
    EXPECT_EQ(At<std::uint32_t>(client.Next(kOnlineCount), 0), 1u);
    const MessageBase kinds = client.Next(kKindList);
    ASSERT_EQ(kinds.Data.size(), 2u * 88);
    EXPECT_EQ(At<std::uint32_t>(kinds, 0), 88u);
    EXPECT_EQ(At<std::uint32_t>(kinds, 8), 1u);
    EXPECT_EQ(TextAt(kinds, 12), "Fish rooms");
    EXPECT_EQ(At<std::uint32_t>(kinds, 88 + 8), 4u);
    const MessageBase games = client.Next(kGameList);
    ASSERT_EQ(games.Data.size(), 2u * 148);
    EXPECT_EQ(At<std::uint32_t>(games, 8), 1u);
    EXPECT_EQ(At<std::uint32_t>(games, 12), Game::kFreeGame);
    // With 148 bytes a record, the second game's kind is at 156 and its id at 160; the kinds match
    // those listed above.
    EXPECT_EQ(At<std::uint32_t>(games, 148 + 8), 4u);
    EXPECT_EQ(At<std::uint32_t>(games, 148 + 12), Game::kRichGame);
    EXPECT_EQ(TextAt(games, 148 + 16), "Rich fish");
    EXPECT_EQ(At<std::uint32_t>(games, 140), 1u) << "the player itself is online";
  });
}

TEST(Portal, TakesOnlyACallSignedByAUserThatMayBeNamed) {
  Sandbox sandbox;
  sandbox.Get<Portal>();
  const json::Value listed = json::ParseValue(PortalCall(sandbox, "GetListCountry", "-1")).value();
  EXPECT_EQ(json::Get<int>(listed, "Result"), 1);
  EXPECT_EQ(json::Find(*json::Find(listed, "Data"), "CountryList")->as_array().size(), 200u);
  EXPECT_TRUE(sandbox.TakeComplaints().empty());

  // A call in the name of user 7 is answered with Result 0, not dropped, and leaves one complaint.
  const json::Value forged = json::ParseValue(PortalCall(sandbox, "GetListCountry", "7")).value();
  EXPECT_EQ(json::Get<int>(forged, "Result"), 0);
  EXPECT_EQ(sandbox.TakeComplaints().size(), 1u);
}

TEST(Portal, SaysItsRefusalsAndSuccessesInTheLanguageOfTheCall) {
  Sandbox sandbox;
  auto& portal = sandbox.Get<Portal>();
  // One call for each way a message arises: a refusal with a translation, one without, a success,
  // and a call that needs a login.
  portal.OpenApi("Refuse", [](const ApiCall&) { throw ApiRefusal{"This gift code does not exist."}; });
  portal.OpenApi("Given", [](const ApiCall&) { throw ApiRefusal{"Closed by the journey"}; });
  portal.OpenApi("Credit",
                 [](const ApiCall& call) { call.successMessage = "This purchase has already been credited."; });
  portal.Api("Private", [](const ApiCall&) {});
  const auto message = [&](const std::string& api, std::string_view language) {
    return json::Get<std::string>(json::ParseValue(PortalCall(sandbox, api, "-1", language)).value(), "Message")
        .value();
  };
  EXPECT_EQ(message("Refuse", "vi"), "Mã quà tặng này không tồn tại.");
  EXPECT_EQ(message("Refuse", "zh"), "该礼包码不存在。");
  EXPECT_EQ(message("Refuse", "en"), "This gift code does not exist.");
  // A text with no translation goes out as it was written.
  EXPECT_EQ(message("Given", "vi"), "Closed by the journey");
  EXPECT_EQ(message("Credit", "th"), "การซื้อนี้ได้รับเครดิตแล้ว");
  // Private is registered with Api, not OpenApi, so the user -1 is told that the session has
  // expired although the handler refuses nothing.
  EXPECT_EQ(message("Private", "km"), "សម័យប្រើប្រាស់បានផុតកំណត់");
  EXPECT_TRUE(sandbox.TakeComplaints().empty());
}

}  // namespace
}  // namespace ZUVI::sandbox
