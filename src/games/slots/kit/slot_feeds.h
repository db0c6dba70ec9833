// What others say and win beside a machine: the winners' feed in two lists, the room chat and the portal's news strip.
// Names and texts from other players are shown as written, never as markup.
//
// Its node holds "Feed/Honour/Special", "Feed/Honour/Normal" and "Feed/Chat/Lines", each with a row template "_row"
// holding a text "Text"; the chat's "Feed/Chat/Input"; the tabs "HonourTab" and "ChatTab", each with a "Selected" lit
// while its list is open; and the strip "Broadcast" with "Window/Text".
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <string>

#include "engine/scene/component.h"
#include "games/slots/kit/rules/records.h"

namespace ZUVI::SLOTS {

class SlotSession;

struct FeedProfile {
  /// The language key of each kind of winners' line, from `HonourKind::kMiniGame` to `kLarge`: {0} the effect, {1} the
  /// name, {2} the amount, {3} the free spins. A free-spins line of one spin takes the key followed by "_one" when the
  /// language files define it.
  std::array<std::string, 5> honourKeys;
  /// A free-spins line whose spin won no coins, with the same arguments, so that it names only the spins; the free
  /// spins' key when empty.
  std::string freeSpinsOnlyKey;
  double honourDelay = 7;  ///< As the big screens of the hall show a win, a while after it...
  /// ...and, when 0 or more, a bonus's or a free series' (the special lines) after this instead.
  double specialHonourDelay = -1;
  std::size_t mostSpecial = 11;
  std::size_t mostNormal = 21;
  std::size_t mostChat = 51;
  float broadcastSpeed = 110;  ///< Pixels a second.
  int rate = 1;
  std::string nameColour = "#ffd75e";
};

class SlotFeeds : public Component {
 public:
  void Setup(FeedProfile profile, SlotSession& session);
  void OnHonour(const HonourContent& record);
  void OnChat(const std::string& sender, const std::string& text);
  /// Queued behind the news on show; with `repeats` it comes back that many times more, each time behind what was
  /// queued before its last showing.
  void AddBroadcast(const std::string& text, int repeats = 0);

 private:
  void AddRow(const std::string& list, const std::string& text, std::size_t most);
  void ShowBroadcast();

  FeedProfile profile_;
  SlotSession* session_ = nullptr;
  struct Broadcast {
    std::string text;
    int repeats = 0;
  };
  std::deque<Broadcast> broadcasts_;
  bool showing_ = false;
};

}  // namespace ZUVI::SLOTS
