// The lobby chat on the master server: a line goes back to everyone in its area, the sender included.
#include <fmt/format.h>

#include "base/digest.h"
#include "net/wire/records/lobby.h"
#include "sandbox/master/master.h"
#include "sandbox/social/guilds.h"

namespace ZUVI::sandbox {
namespace {

constexpr int kWorld = 1;
constexpr int kGuild = 2;

// Lines reach Broadcast by two ways: from a client through Receive, which decodes and checks them,
// and from "chat say", whose text is already plain and which needs no VIP level.
class LobbyChat : public Feature {
 public:
  explicit LobbyChat(Sandbox& sandbox) : Feature(sandbox) {
    Use<Master>().On<CMD_C_ChatLobby>(wire::master::kChat,
                                      [this](Peer& peer, const CMD_C_ChatLobby& line) { Receive(peer, line); });
    Command("chat say NAME AREA TEXT", "has the account NAME say TEXT in area 1 (world) or 2 (its guild)",
            [this](Arguments& words) {
              const auto account = Use<Accounts>().FindByName(words.Word());
              if (!account) throw CommandError("no such account");
              const int area = words.Int();
              const auto rest = words.Rest();
              std::string text;
              for (const auto& word : rest) text += (text.empty() ? "" : " ") + word;
              Broadcast(account->id, area, text);
            });
    Command("chat lines", "how many lines the master server has passed on", [this] { return lines_; });
  }

 private:
  // A wrong ChatType is only reported and the line still goes on, while bad base64, an unknown
  // area or a VIP level below 1 drops it. The sender is the peer's own user, as the line is not
  // asked who wrote it.
  void Receive(Peer& peer, const CMD_C_ChatLobby& line) {
    if (line.ChatType != 1) Complain("master: a chat line of type {}", line.ChatType);
    const auto text = Base64Decode(line.Content.str());
    if (!text) return Complain("master: a chat line that is not base64");
    if (line.Area != kWorld && line.Area != kGuild) return Complain("master: a chat line to area {}", line.Area);
    if (Use<Accounts>().Get(peer.user).vip < 1) return Complain("master: a chat line below VIP 1");
    Broadcast(peer.user, line.Area, *text);
  }

  void Broadcast(UserId sender, int area, const std::string& text) {
    const Account account = Use<Accounts>().Get(sender);
    const std::string guild = Use<Guilds>().Of(sender);
    // Guilds::Of gives an empty name for a player without a guild, so without this check his line
    // would match every other peer who has none.
    if (area == kGuild && guild.empty()) return Complain("master: a guild line from {}, who has no guild", sender);
    CMD_S_ChatLobby out;
    out.Area = area;
    out.UserID = static_cast<std::int32_t>(sender);
    out.DisplayName = account.nickname.empty() ? account.name : account.nickname;
    out.ChatType = 1;
    out.Content = text;
    // Counts a line once, however many peers get it, and not at all when it was refused above.
    ++lines_;
    for (const Peer* peer : Use<Master>().Peers()) {
      // The guild is looked up for each peer at each line, so a player who joins or leaves is in
      // or out from the next line on.
      if (area == kGuild && Use<Guilds>().Of(peer->user) != guild) continue;
      peer->Send(wire::master::kChat, out);
    }
  }

  int lines_ = 0;
};

}  // namespace

ZUVI_SANDBOX_FEATURE(LobbyChat);

}  // namespace ZUVI::sandbox
