// The adapter against a scripted socket, so that what goes out is compared with literal bytes.
#include <gtest/gtest.h>

#include "base/digest.h"
#include "base/text.h"
#include "platform/websocket.h"
#include "tests/support/logged_errors.h"
#include "xarn/connection/module_manager.h"
#include "xarn/protocol/bounds.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN {
namespace {

using namespace std::string_literals;

// Opens no connection: Connect keeps the url and the adapter's callbacks, and the tests raise
// those callbacks themselves. The sockets it hands out share one `open` flag and one `sent` list,
// so what is sent after a reconnect follows what was sent before it. They hold a reference to this
// object, which must outlive them.
struct ScriptedSockets : WebSockets {
  struct Socket : WebSocket {
    explicit Socket(ScriptedSockets& script) : script(script) {}
    bool IsOpen() const override { return script.open; }
    bool Send(std::span<const std::uint8_t> message) override {
      // emplace_back returns the stored text, so the message is recorded and the send counts as
      // successful unless it was empty. `open` is not looked at here.
      return !script.sent.emplace_back(AsText(message)).empty();
    }
    // Text messages are refused and not recorded, so a request that went out as text would be
    // missing from `sent`.
    bool SendText(std::string_view) override { return false; }
    void Close() override {}
    ScriptedSockets& script;
  };

  std::unique_ptr<WebSocket> Connect(Object&, std::string_view url, WebSocketEvents given, WebSocketOptions) override {
    urls.emplace_back(url);
    // A new connection replaces the callbacks of the one before, so Open and Break speak for the
    // latest.
    events = std::move(given);
    return std::make_unique<Socket>(*this);
  }
  void Open() {
    // The flag changes before the callback, so that a handler asking IsOpen() already sees the new
    // state. Break keeps the same order.
    open = true;
    events.onOpen();
  }
  void Break() {
    open = false;
    events.onError("broken");
  }

  bool open = false;
  WebSocketEvents events;
  std::vector<std::string> urls, sent;
};

// Logs in, feeds frames to the adapter and collects what it raises. It is an Object so that it can
// be the receiver of the signals it connects to.
class Adapter : public testing::Test, public Object {
 protected:
  Adapter() {
    // Connect has to come first, since Open raises the callback that Connect stored.
    XarnBaseServer::Instance().Connect("host", 3168);
    wire.Open();
  }
  // An error that a test leaves in the log fails it, so a test that provokes errors must check
  // them and then clear the lines.
  ~Adapter() override { EXPECT_EQ(errors.lines, std::vector<std::string>()); }

  // A frame is a controller byte, an event byte and the JSON body: System(2, "{}") sends the bytes
  // 0, 2, '{', '}'. The `s` suffix matters, because a plain literal would end at its first zero
  // byte.
  void System(int event, const std::string& body) { wire.events.onBinary(AsBytes("\0"s + char(event) + body)); }
  // Escapes in these literals are octal, so \15 is byte 13.
  void Extension(const std::string& body) { wire.events.onBinary(AsBytes("\1\15" + body)); }
  void LogIn() {
    // The request has to precede the answer: a login answer that nobody asked for is ignored.
    XarnAuthorManager::Instance().Login("An");
    System(1, R"({"id":42,"un":"An","st":"first","p":{"ud":{"uid":42,"nn":"An","c":1999.9,"lvn":3}}})");
  }
  /// Notes each raising of `event` as "name(arguments)".
  template <class... Args>
  void Trace(const char* name, Signal<Args...>& event) {
    // The traced signals append to one string, so a comparison covers their order as well as their
    // arguments. Each entry ends in a space, and a signal without arguments leaves "name()".
    event.Connect(this, [this, name](const Args&... values) {
      trace += fmt::format("{}({}) ", name, fmt::join(std::vector<std::string>{fmt::to_string(values)...}, ","));
    });
  }

  LoggedErrors errors;
  World world;
  // Needs `world`, so it must stay declared after it. The cast recovers the scripted type of the
  // object just handed over.
  ScriptedSockets& wire = static_cast<ScriptedSockets&>(world.Provide<WebSockets>(std::make_unique<ScriptedSockets>()));
  XarnDetailsEventListener& details = XarnDetailsEventListener::Instance();
  XarnCardUniversalEventListener& cards = XarnCardUniversalEventListener::Instance();
  XarnSlotUniversalEventListener& slots = XarnSlotUniversalEventListener::Instance();
  XarnRoomManager& rooms = XarnRoomManager::Instance();
  XarnUserManager& users = XarnUserManager::Instance();
  std::string trace;
};

TEST_F(Adapter, RequestsGoOutAsTheServerExpectsThem) {
  XarnAuthorManager::Instance().Login("Kelmo", "an", "", 42, "ticket", "", 40, "vi");
  world.Step();
  XarnPingManager::Instance().SetCurrentXarnServer(true);  // as a successful login has it
  // The first ping goes out in this step, which puts it second in the expected list, after the
  // login and before the requests below.
  world.Step();
  SendGameRequest(2, json::Object{{"bm", 2500}, {"st", "ệ"}});
  rooms.RequestRoomStateInfo();
  rooms.RequestSendChat(-2, "é");
  XarnMessageUtils::SendPublicMessage(5, "hi");
  // The id does not fit in 32 bits, so it shows that it is carried through at full width.
  XarnMessageUtils::SendPrivateMessage("psst", 7000000000);
  XarnLobbyManager::Instance().RequestGetAllUsersInLobby();
  XarnAuthorManager::Instance().Logout();

  // Each frame sent over this socket ends in four zero bytes after the JSON.
  const std::string tail(4, '\0');
  EXPECT_EQ(wire.urls, std::vector{"ws://host:3168"s});
  EXPECT_EQ(
      wire.sent,
      (std::vector{
          "\0\1"s +
              R"({"un":"an","pw":"","zn":"Kelmo","em":"","lang":"vi","ld":{"uid":42,"em":"","gid":40,"pass":"",)"
              R"("fvar":"ticket","icmb":false,"uslot":true,"lang":"vi","ud":null}})" +
              tail,
          "\1\15"s + R"({"c":"ping","p":{}})" + tail,
          "\1\15"s + R"({"c":"g","p":{"bm":2500,"st":"\u1ec7","cmd":2}})" + tail, "\1\15"s + R"({"c":"ggd"})" + tail,
          "\1\15"s + R"({"c":"ch","p":{"uid":-2,"mess":"é","encript":true,"nn":" "}})" + tail,
          "\0\24"s + R"({"m":"hi","r":5})" + tail, "\0\25"s + R"({"m":"psst","rc":7000000000})" + tail,
          "\1\15"s + R"({"c":"gauil","p":{"uifl":[],"ListUsers":[]}})" + tail, "\0\2{}"s + tail}));
}

// Some games repeat a parameter at the top level of the body, and one sends a body whose "p" is null.
TEST_F(Adapter, AGameBodyMayCarryTopLevelKeysAndANullContent) {
  XarnPingManager::Instance().SetCurrentXarnServer(true);
  world.Step();
  // The step above has sent the first ping; dropping it lets `sent` begin with the game's own
  // requests.
  wire.sent.clear();
  SendGameRequest(2, json::Object{{"bm", 5}}, {{"BetMoney", 5}});
  SendGameRequest(25, json::Object{{"itx", 3}}, {{"ItemMoneySelected", 3}});
  // A null body goes out as it is, with no `cmd`, whereas a request without parameters still gets
  // an object to hold its `cmd`.
  SendGameBody(nullptr);
  SendGameRequest(21);

  const std::string tail(4, '\0');
  EXPECT_EQ(wire.sent,
            (std::vector{"\1\15"s + R"({"c":"g","p":{"bm":5,"cmd":2},"BetMoney":5})" + tail,
                         "\1\15"s + R"({"c":"g","p":{"itx":3,"cmd":25},"ItemMoneySelected":3})" + tail,
                         "\1\15"s + R"({"c":"g","p":null})" + tail, "\1\15"s + R"({"c":"g","p":{"cmd":21}})" + tail}));
}

// An invitation of a game that sends no rules says so with null; the others carry their text.
TEST_F(Adapter, AnInvitationCarriesItsRulesOrNull) {
  XarnPingManager::Instance().SetCurrentXarnServer(true);
  world.Step();
  wire.sent.clear();
  XarnUserManager::Instance().RequestSendInvitation({.bc = 100, .to = 20, .cmp = 5, .pos = 2, .uid = 9});
  XarnUserManager::Instance().RequestSendInvitation({.rules = "1,0", .bc = 100, .to = 20, .cmp = 6, .uid = 9});

  ASSERT_EQ(wire.sent.size(), 2u);
  // Looks for a fragment rather than the whole frame, so it fixes how `rules` is written and its
  // place before `bc`, but not the other members.
  EXPECT_NE(wire.sent[0].find(R"("rules":null,"bc":100)"), std::string::npos) << wire.sent[0];
  EXPECT_NE(wire.sent[1].find(R"("rules":"1,0","bc":100)"), std::string::npos) << wire.sent[1];
}

// A game whose server reads the parameters before the command writes "p" first; the others' bytes stay as they are.
TEST_F(Adapter, AGameBodyMayPutItsParametersFirst) {
  XarnPingManager::Instance().SetCurrentXarnServer(true);
  world.Step();
  wire.sent.clear();
  SendGameRequest(3, json::Object{{"pn", 2}, {"rac", 500}, {"st", ""}}, {}, MemberOrder::PayloadFirst);
  // Even with no parameters of its own the payload is an object holding `cmd`. The request after
  // it uses the default order and shows that PayloadFirst applies to one call and does not stick.
  SendGameRequest(50, json::Object(), {}, MemberOrder::PayloadFirst);
  SendGameRequest(5, json::Object{{"pn", 2}});

  const std::string tail(4, '\0');
  EXPECT_EQ(wire.sent, (std::vector{"\1\15"s + R"({"p":{"pn":2,"rac":500,"st":"","cmd":3},"c":"g"})" + tail,
                                    "\1\15"s + R"({"p":{"cmd":50},"c":"g"})" + tail,
                                    "\1\15"s + R"({"c":"g","p":{"pn":2,"cmd":5}})" + tail}));
}

TEST_F(Adapter, RawFramesCarryTheirLength) {
  // A raw frame starts with its whole length in four bytes, lowest first: 4 for the length, 2 for
  // controller and event and 2 for "{}" make 8, which is \10 in octal. The four zero bytes at the
  // end of websocket frames are absent.
  EXPECT_EQ(WriteRequest({0, 2, "{}"}, XarnSocketType::Raw), "\10\0\0\0\0\2{}"s);
  Trace("out", details.onLogoutSuccess);
  auto& modules = XarnModuleManager::Instance();
  // The result is the number of bytes used, so the caller can go on at "more".
  EXPECT_EQ(modules.OnMessage("\10\0\0\0\0\2{}more"s, XarnSocketType::Raw), 8u);
  // In turn: a length of 9 with 8 bytes present, a length of 5 that is less than the six header
  // bytes, a length with all bits set, and one byte, too few to hold a length. Each uses nothing
  // and raises nothing.
  for (const std::string& bad : {"\11\0\0\0\0\2{}"s, "\5\0\0\0\0\2{}"s, "\377\377\377\377\0\2"s, "\0"s}) {
    EXPECT_EQ(modules.OnMessage(bad, XarnSocketType::Raw), 0u);
  }
  EXPECT_EQ(trace, "out() ");
}

TEST_F(Adapter, AModuleTakesTheFramesOfItsOwnControllerId) {
  Trace("out", details.onLogoutSuccess);
  XarnBaseModule replacement(SYSTEM::Cid_SYSTEM, "Test");
  replacement.AddEvent(SYSTEM::On_Rid_Logout, [this](const XarnMessageBase&) { trace += "replaced "; });
  // The new module has the controller id of the built-in one and takes its place. Were both kept,
  // the trace would also hold "out()".
  XarnModuleManager::Instance().AddModule(std::move(replacement));
  System(2, "{}");
  EXPECT_EQ(trace, "replaced ");
}

TEST_F(Adapter, AFrameWhoseHandlerRunsOutOfMemoryIsDroppedAndTheNextIsRead) {
  XarnBaseModule failing(SYSTEM::Cid_SYSTEM, "Test");
  failing.AddEvent(SYSTEM::On_Rid_Logout, [this](const XarnMessageBase&) {
    trace += "handled ";
    // "handled " is 8 characters, so the first frame throws bad_alloc. The later two find 16 and
    // 24 characters and throw an int, which a catch of std::exception would let through.
    if (trace.size() < 10) throw std::bad_alloc();
    throw 7;
  });
  XarnModuleManager::Instance().AddModule(std::move(failing));
  for (int i = 0; i < 3; ++i) System(2, "{}");
  EXPECT_EQ(trace, "handled handled handled ");
  // One line for each dropped frame. They are cleared below because the fixture's destructor
  // accepts none.
  ASSERT_EQ(errors.lines.size(), 3);
  EXPECT_NE(errors.lines[0].find("bad_alloc"), std::string::npos) << errors.lines[0];
  errors.lines.clear();
}

TEST_F(Adapter, ALobbyKeepsTheRoomsItCanShowAndDropsWhatNoFrameMayHold) {
  // Room 1 is known; a list of more new rooms than the table holds fills it, and still updates room 1 at its end.
  System(15, R"({"rl":[[1,"Table 1","g",true,false,false,0,4,[],0,10,-1]]})");
  std::string list;
  // Room 1 takes one place, so the new rooms fit up to id 100 + kMostListedRooms - 2. The id asked
  // for below is past that and must be absent.
  for (std::size_t id = 100; id < 100 + kMostListedRooms + 50; ++id) {
    list += fmt::format(R"([{},"Table","g",true,false,false,0,4,[],0,10,-1],)", id);
  }
  System(15, R"({"rl":[)" + list + R"([1,"Renamed","g",true,false,false,2,4,[],0,10,-1]]})");
  EXPECT_EQ(rooms.RoomInfos().size(), kMostListedRooms);
  ASSERT_NE(rooms.GetRoom(1), nullptr);
  EXPECT_EQ(rooms.GetRoom(1)->Name(), "Renamed");
  EXPECT_EQ(rooms.GetRoom(100 + kMostListedRooms), nullptr);

  Trace("list", details.onReceivedLobbyRoomList);
  // The spaces keep the JSON valid, so nothing but its size can be the reason for refusing it.
  System(15, R"({"rl":[)" + std::string(kMostFrameBytes, ' ') + "]}");
  EXPECT_EQ(trace, "") << "a frame past the bound is not read";
  System(15, R"({"rl":[]})");
  world.Step();  // a frame past the budget is read alone, and the list in the frame after it
  world.Step();
  EXPECT_EQ(trace, "list() ");
}

TEST_F(Adapter, ABurstOfLargeFramesIsReadOverSeveralFramesInOrder) {
  Trace("out", details.onLogoutSuccess);
  XarnBaseServer::Instance().onDisconnect.Connect(this, [this] { trace += "closed "; });
  // Two header bytes, "{}" and this padding make exactly half the budget, so two frames use it up.
  const std::string padding(XarnMobileSocketIO::kFrameBudget / 2 - 4, ' ');
  for (int i = 0; i < 4; ++i) System(2, "{}" + padding);
  // The close arrives while two frames still wait. It has to queue behind them, or their events
  // would be raised after the connection is reported closed.
  wire.events.onClose();
  EXPECT_EQ(trace, "out() out() ") << "the first frame reads half the burst";
  world.Step();
  EXPECT_EQ(trace, "out() out() out() out() closed ") << "the next reads the rest, and the close after it";
}

TEST_F(Adapter, ALoginSucceedsOnlyWithAUserAndWithoutAnError) {
  Trace("ok", details.onLoginSuccess);
  Trace("fail", details.onLoginFail);
  // An empty body and an id without a user both fail with 28. An error keeps its own code, and a
  // text without a code is reported as -1.
  for (const char* answer : {"", R"({"id":42,"p":{}})", R"({"ec":3,"ep":"x"})", R"({"ep":"x"})"}) {
    XarnAuthorManager::Instance().Login("An");
    System(1, answer);
  }
  EXPECT_FALSE(XarnAuthorManager::Instance().IsLogin);
  LogIn();
  EXPECT_EQ(trace, "fail(28,) fail(28,) fail(3,x) fail(-1,x) ok(42) ");
  // The server sent 1999.9, so the fraction is cut off, not rounded up.
  EXPECT_EQ(users.Me().Coin(), 1999);
  EXPECT_EQ(users.Me().Level(), "3");

  // An answer that no login asked for, such as one that a spoilt frame repeats, leaves the session as it was.
  for (const char* answer : {R"({"ec":3,"ep":"x"})", R"({"id":7,"p":{"ud":{"uid":7,"nn":"Bo","c":5}}})", "{"}) {
    System(1, answer);
  }
  EXPECT_EQ(trace, "fail(28,) fail(28,) fail(3,x) fail(-1,x) ok(42) ");
  EXPECT_TRUE(XarnAuthorManager::Instance().IsLogin);
  EXPECT_EQ(std::tuple(users.Me().UserID(), users.Me().Coin()), std::tuple(42, 1999));
}

TEST_F(Adapter, TheLatestVariableWinsAndABadOneCostsOnlyItself) {
  LogIn();
  // Entries are a key, a type and a value. `c` is set twice and the later value stays; `nn` with
  // type 7 and the bare [1] change nothing, yet `lvn` and `d` after them still apply.
  System(
      12,
      R"({"u":42,"vl":[["c",4,2.5],["c",3,7000000000],["gd",2,"x"],["nn",7,"?"],[1],["lvn",2,12],["d",8,"1970-01-02T00:00:01"]]})");
  EXPECT_EQ(users.Me().Coin(), 7000000000);
  EXPECT_EQ(users.Me().Level(), "12");
  EXPECT_EQ(users.Me().NickName(), "An");
  // One day and one second after the epoch is 86400 + 1, so the text is read without a time zone
  // shift.
  EXPECT_EQ(users.Me().GetDATE("d").time_since_epoch().count(), 86401);

  Trace("match", slots.onCMDUpdateMatchId);
  Trace("room", details.onRoomVariablesUpdate);
  // `arn` is JSON inside a JSON string, hence the escaped quotes. The match signal comes once for
  // each of the three variables, the broken one included, and the room signal once at the end.
  System(11, R"({"r":9,"vl":[["arn",5,"[{\"uid\":42,\"c\":5,\"pos\":3},{\"uid\":7}]"],["arn",5,"{"],["MID",3,77]]})");
  EXPECT_EQ(trace, "match(0) match(0) match(77) room(9) ");
  // A match id below zero is skipped, and the room keeps the one it had.
  System(11, R"({"r":9,"vl":[["MID",3,-9223372036854775808],["MID",3,"x"]]})");
  EXPECT_EQ(rooms.GetRoom(9)->MatchID(), 77);
  // User 7 came without `pos` and gets seat 0.
  EXPECT_EQ(rooms.GetRoom(9)->Users, (std::map<std::int64_t, int>{{7, 0}, {42, 3}}));
  EXPECT_EQ(users.Me().Coin(), 5);

  // A user list with a user or a seat that cannot be read, or with two users on one seat, is dropped whole: its other
  // rows would stand players up.
  for (const char* list :
       {R"([{\"uid\":42,\"c\":6,\"pos\":3},{\"uid\":\"?\",\"pos\":2}])",
        R"([{\"uid\":42,\"c\":6,\"pos\":[1]},{\"uid\":7,\"pos\":1}])", R"([{\"uid\":-9223372036854775808,\"pos\":1}])",
        R"([{\"pos\":1}])", R"([{\"uid\":42,\"pos\":1},{\"uid\":7,\"pos\":1}])"}) {
    System(11, R"({"r":9,"vl":[["arn",5,")" + std::string(list) + R"("]]})");
  }
  EXPECT_EQ(rooms.GetRoom(9)->Users, (std::map<std::int64_t, int>{{7, 0}, {42, 3}}));
  // Two of the refused lists give the logged-in user 6 coins, so the 5 shows that nothing of them
  // was applied.
  EXPECT_EQ(users.Me().Coin(), 5);
}

TEST_F(Adapter, RoomsFollowTheSystemEvents) {
  LogIn();
  Trace("me", details.onJoinRoomSuccessMe);
  Trace("user", details.onJoinRoomSuccess);
  Trace("said", details.onReceivedPublicMessage);
  Trace("lost", details.onUserLostExitLogout);
  Trace("whispered", details.onReceivedPrivateMessage);
  System(4, R"({"r":[5,"T","g",true,false,false,2,4,[["bc",3,100]],0,9,7],"ul":[[7,"Bo",0,1,[]],[42,"",0,2,[]]]})");
  // Being listed in the room is not yet joining it; the user's own entry, sent next, sets the
  // current room.
  EXPECT_EQ(rooms.CurrentJoinRoomId, -1);
  System(41, R"({"r":5,"u":[42,"",0,2]})");
  EXPECT_EQ(rooms.CurrentJoinRoomId, 5);
  // An entry onto a seat that another user holds, such as a repeated one whose seat was spoilt to `true`, leaves
  // the user where the room has him.
  System(41, R"({"r":5,"u":[42,"",0,true]})");
  System(41, R"({"r":5,"u":[42,"",0,1]})");
  EXPECT_EQ(rooms.GetRoom(5)->Users, (std::map<std::int64_t, int>{{7, 1}, {42, 2}}));
  // The two escapes are the UTF-8 bytes of é, each sent as a character of its own, and they must
  // be joined again. The sender's id arrives as text and is looked up to give "Bo".
  System(20, R"({"r":5,"u":"7","m":"\u00c3\u00a9"})");
  System(21, R"({"u":"7","m":"psst"})");
  // No user 0 is known, so the id itself serves as the name.
  System(21, R"({"u":"0","m":"hi"})");
  System(43, R"({"u":[7],"ljr":[5],"lro":[42]})");
  System(44, R"({"r":5})");
  System(47, R"({"r":5,"ron":1,"ec":22})");
  EXPECT_EQ(trace, "me(5,42) user(5,7) user(5,42) said(é,Bo,5) whispered(psst,Bo,-1) whispered(hi,0,-1) lost(5,7) ");
  EXPECT_EQ(users.Me().DicPrivateMessages.at("Bo").front().text, "psst") << "kept under the sender's name";
  const XarnRoomInfo& room = *rooms.GetRoom(5);
  EXPECT_EQ(std::tuple(room.BetCoin(), room.OwnerId, room.ReferenceCount, room.Users.size()),
            std::tuple(100, 42, 0, 1u));
}

TEST_F(Adapter, AGameReadsItsCommandsWithinTheBounds) {
  Trace("error", XarnUniversalEventListener::Instance().onGameErrorListener);
  XarnGameEventManager::Instance().On<XarnGameErrorContent>(9, this, [this](const auto& answer) {
    // "…" takes three bytes in UTF-8, so the last three bytes show whether the text was cut.
    // TextLength counts it as one character, which gives kLongestText + 1.
    trace += fmt::format("{}:{} ", TextLength(answer.msg), answer.msg.substr(answer.msg.size() - 3));
  });
  const std::string longText(kLongestText + 10, 'W');
  Extension(R"({"c":"pm","p":{"cmd":9,"msg":")" + longText + R"("}})");
  EXPECT_EQ(trace, fmt::format("{}:… ", kLongestText + 1)) << "a text past the bound reaches the game cut";

  trace.clear();
  const auto list = [](std::size_t items) {
    std::string numbers = "0";
    for (std::size_t i = 1; i < items; ++i) numbers += ",0";
    return R"({"c":"pm","p":{"cmd":9,"msg":"x","ec":[)" + numbers + "]}}";
  };
  Extension(list(kMostListItems + 1));
  EXPECT_EQ(trace, "") << "a list past the bound drops its command";
  Extension(R"({"c":"err","p":{"ec":1,"msg":")" + longText + R"("}})");
  // A general error is cut at kLongestMessage, a bound of its own, and not at the one for a game's
  // answer.
  EXPECT_EQ(trace, fmt::format("error(1,{}…) ", longText.substr(0, kLongestMessage)));
}

TEST_F(Adapter, CommandsReachTheirListeners) {
  Trace("pots", slots.onJackpotInfo);
  XarnExtensionEventListener::Instance().onOtherEXTENSION.Connect(this, [this] { trace += "other "; });
  cards.onPokerMatchResultInfo.Connect(this, [this] { trace += "poker "; });
  XarnGameEventManager::Instance().On<XarnGameErrorContent>(9, this, [this](const auto& answer) {
    trace += answer.msg;
    // Clears the adapter from inside one of its own handlers, so the dispatch has to survive
    // losing its subscriptions while it runs.
    ClearXarnData();
  });
  // Two of four amounts are sent: 2.0 is read as 2 and the absent ones are reported as 0.
  Extension(R"({"c":"jpin","p":{"jpd":[1,2.0]}})");
  Extension(R"({"c":"umi","p":{"rid":5}})");
  Extension(R"({"c":"em","p":{}})");
  slots.onMathResultInfo.Connect(this, [this](const auto& result) { trace += result.rdData().at(0).NICK_NAME; });
  // The poker listener is still connected but stays silent; this `em` goes to onMathResultInfo
  // alone.
  Extension(R"({"c":"em","p":{"rd":[[1,2,3,4,5,"row "]]}})");
  // Silences the signals, so the `em` after it leaves no trace. The handler registered for command
  // 9 stays and still receives "left".
  Unsubscribe(this);
  Extension(R"({"c":"em","p":{}})");
  // A list where `ec` should be a number leaves nothing in the trace, and the next answer is read
  // as usual.
  Extension(R"({"c":"pm","p":{"cmd":9,"ec":[]}})");
  Extension(R"({"c":"pm","p":{"cmd":9,"msg":"left"}})");
  EXPECT_EQ(trace, "pots(1,2,0,0) other poker row left");
  EXPECT_FALSE(SendGameRequest(2));
}

TEST_F(Adapter, TheWatchdogPingsAndRetriesEveryThreeSeconds) {
  Trace("lost", XarnPingManager::Instance().onWaitPongTimeout);
  Trace("back", XarnPingManager::Instance().onReceivePongOK);
  world.Run(4);
  EXPECT_EQ(wire.sent.size(), 0u) << "nothing is pinged before the login";
  LogIn();
  XarnPingManager::Instance().SetCurrentXarnServer(true);
  // Pings go out at once, after 3 s and after 6 s, which is three within 7 s.
  world.Run(7);
  EXPECT_EQ(wire.sent.size(), 4u) << "the login and three pings";

  wire.Break();
  world.Run(1);
  // A second error within the retry interval must not start another connection: the count below
  // allows the first url and one retry.
  wire.Break();
  world.Run(1);
  EXPECT_EQ(wire.urls.size(), 2u);
  world.Run(8);
  EXPECT_EQ(wire.urls.size(), 3u) << "an attempt under way is not interrupted";
  wire.Open();

  XarnBaseServer::Instance().Disconnect();
  ClearXarnData();
  // Longer than the three-second interval, so a watchdog still running after the disconnect would
  // show up as a fourth url.
  world.Run(4);
  EXPECT_EQ(trace, "lost() lost() back() ");
  EXPECT_EQ(wire.urls.size(), 3u);
}

}  // namespace
}  // namespace ZUVI::XARN
