// The gems of a fish room: the server tells a desk a player's new total when a catch gives gems.
#include <map>

#include "net/wire/ids.h"
#include "net/wire/records/catches.h"
#include "sandbox/fish/fish_room.h"
#include "sandbox/game/game.h"

namespace ZUVI::sandbox {
namespace {

class RoomGems : public Feature {
 public:
  explicit RoomGems(Sandbox& sandbox) : Feature(sandbox), game_(Use<Game>()), room_(Use<FishRoom>()) {
    // The command names no player, so it acts on whoever logged in last; the id is 0 until someone
    // does.
    game_.OnLogin([this](Peer& peer) { player_ = peer.user; });
    Command("fish gems COUNT", "a catch gives the last player gems: the desk is told the player's new total",
            [this](Arguments& words) {
              const int gained = words.Int();
              if (gained < 0) throw CommandError("a catch gives no fewer than 0 gems");
              // A player without an entry starts at 0. The reference writes straight into the map,
              // so a player at 5 who gains 3 is told a gain of 3 and a total of 8.
              int& total = gems_[player_];
              total += gained;
              const std::optional<int> seat = room_.SeatOf(player_);
              if (!seat) throw CommandError("the player sits at no desk");
              room_.TellDeskOf(
                  player_, wire::game::kGemUp,
                  CMD_S_GemUp{.iUserID = player_, .iPosition = *seat, .iGemGet = gained, .iTotalGem = total});
            });
  }

 private:
  Game& game_;
  FishRoom& room_;
  UserId player_ = 0;
  // Keyed by user, so one player's login leaves the totals of the others as they were.
  std::map<UserId, int> gems_;
};

}  // namespace

ZUVI_SANDBOX_FEATURE(RoomGems);

}  // namespace ZUVI::sandbox
