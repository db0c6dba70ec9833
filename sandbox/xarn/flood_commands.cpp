// A hostile Xarn server's long lists and texts: a game's lobby told of more tables and users than any real one
// holds, and errors longer than any screen.
#include "sandbox/core/hostile.h"
#include "sandbox/xarn/room.h"
#include "sandbox/xarn/server.h"
#include "xarn/protocol/ids.h"
#include "xarn/protocol/positional.h"

namespace ZUVI::sandbox {

using namespace XARN;
using namespace XARN::XarnCommandKey;

namespace {

/// Made-up tables and users take ids far from the server's own, so that none stands for a real one.
constexpr std::int64_t kFirstMadeUpId = 1'000'000;

// Reads the next argument as a count and throws a CommandError outside 0 to 1,000,000, so callers
// can cast the result to an unsigned size without a negative number wrapping. Zero passes and
// gives an empty list. With the largest count, the made-up ids run from 1,000,000 to 1,999,999.
int CountOf(Arguments& arguments) {
  const int count = arguments.Int();
  if (count < 0 || count > 1'000'000) throw CommandError("{} is no count of 0 to 1,000,000", count);
  return count;
}

// Takes the first play room in the order of Rooms(), which leaves out the lobby. A player who is
// in no game gets an empty list to search and so ends at the same error as a game without tables.
XarnRoom& ModelTable(const XarnPlayer& player) {
  for (XarnRoom* room : player.game ? player.game->Rooms() : std::vector<XarnRoom*>()) {
    if (room->IsPlayRoom()) return *room;
  }
  throw CommandError("{}'s game has no table to copy", player.name);
}

// Builds the same positional layout as XarnPlayer::Record. The length is a minimum in bytes,
// reached by adding whole words so that no character is cut: for 20, "flood1000000" has 12 bytes,
// the first word makes it 19 and the second 32. Length 0 leaves the plain name.
json::Array MadeUpUser(std::int64_t id, int seat, std::size_t length = 0) {
  std::string name = fmt::format("flood{}", id);
  // Letters of several scripts, which the text shaper takes longest over.
  for (std::size_t i = 0; name.size() < length; ++i) name += i % 3 == 0 ? "Việt " : i % 3 == 1 ? "ภาษา " : "ខ្មែរ ";
  const json::Array variables{{"uid", int{TYPE_LONG}, id},  {"nn", int{TYPE_STRING}, name},
                              {"c", int{TYPE_LONG}, 1000},  {"lvn", int{TYPE_INT}, 1},
                              {"pos", int{TYPE_INT}, seat}, {"ava", int{TYPE_STRING}, ""}};
  return {id, name, 0, seat, variables};
}

}  // namespace

// The made-up tables and users exist only in the messages sent: no room or player is created for
// them, so a client that tries to join such a table is refused.
void XarnServer::AddFloodCommands() {
  Command("xarn flood rooms COUNT", "sends the player a lobby room list of COUNT tables, copies of its game's first",
          [this](Arguments& arguments) {
            const int count = CountOf(arguments);
            const XarnPlayer& player = Current();
            const json::Array model = ModelTable(player).Record();
            json::Array list;
            list.reserve(static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i) {
              json::Array& room = list.emplace_back(model).as_array();
              // The places 0, 1 and 8 follow the order of XarnRoom::Record: id, name and
              // variables. A change of that order has to be made here too.
              room[0] = kFirstMadeUpId + i;
              room[1] = fmt::format("Table {}", kFirstMadeUpId + i);
              room[8] = json::Array();  // no variables, so that the list stays within what a message may hold
            }
            player.SendEvent(SYSTEM::On_Rid_ReceivedLobbyRoomList, json::Object{{"rl", list}});
          });
  Command("xarn flood users COUNT", "answers the player's lobby user list with COUNT made-up users",
          [this](Arguments& arguments) {
            const int count = CountOf(arguments);
            json::Array users;
            users.reserve(static_cast<std::size_t>(count));
            for (std::int64_t id = kFirstMadeUpId; id < kFirstMadeUpId + count; ++id) {
              // These seven places match what ListLobby sends: id, name, avatar, coins, level as
              // text and two zeros.
              users.push_back({id, fmt::format("flood{}", id), "", 1000, "1", 0, 0});
            }
            Current().Push(CMDGetAllUserLobby, json::Object{{"uifl", users}});
          });
  Command("xarn long-error COUNT", "sends a game error of COUNT characters, one sentence over and over",
          [this](Arguments& arguments) { Current().Error(LongText(static_cast<std::size_t>(CountOf(arguments)))); });
  Command("xarn flood arrivals COUNT", "tells the player's lobby, in one update, of COUNT made-up users coming in",
          [this](Arguments& arguments) {
            const int count = CountOf(arguments);
            const XarnPlayer& player = Current();
            // Each entry names the room that the user comes into, so there has to be one.
            if (!player.room) throw CommandError("{} is in no room", player.name);
            json::Array entries;
            entries.reserve(static_cast<std::size_t>(count));
            for (std::int64_t id = kFirstMadeUpId; id < kFirstMadeUpId + count; ++id) {
              entries.push_back(json::Object{
                  {"a", int{SYSTEM::On_Rid_UserEnterRoom}}, {"r", player.room->id()}, {"u", MadeUpUser(id, 0)}});
            }
            player.SendEvent(SYSTEM::On_Rid_LobbyUpdate, json::Object{{"ul", entries}});
          });
  Command("xarn long-arrivals COUNT LENGTH",
          "has COUNT made-up watchers come into the player's table, one message each, named in LENGTH bytes",
          [this](Arguments& arguments) {
            const int count = CountOf(arguments);
            // Read in a statement of its own after the first, which keeps COUNT before LENGTH.
            const int length = CountOf(arguments);
            const XarnPlayer& player = Current();
            if (!player.room) throw CommandError("{} is in no room", player.name);
            for (std::int64_t id = kFirstMadeUpId; id < kFirstMadeUpId + count; ++id) {
              // The name stands twice in each record, so 100 watchers of 1,000 bytes send at least
              // 200,000 bytes of names.
              player.SendEvent(
                  SYSTEM::On_Rid_UserEnterRoom,
                  json::Object{{"r", player.room->id()}, {"u", MadeUpUser(id, -1, static_cast<std::size_t>(length))}});
            }
          });
}

}  // namespace ZUVI::sandbox
