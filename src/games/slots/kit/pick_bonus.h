// A pick bonus: items laid out for the player to pick, picked for the player when time runs out; the server says
// what every item held, the picked one lights up, the others follow, and the win is counted before the spins go on.
// Only the picks and their answers go to the server, and only one pick is in flight at a time. A bonus of one pick
// ends with its answer; one of many picks goes on, pick after pick, until an answer says it was the last, and one
// that the server still holds on entry opens again with the items already picked.
//
// Its node holds the panel `PickBonusProfile::panel`, with the text "Won", the particles "Coins" and the buttons
// `items` + index, each with "Body", "Value" and "Halo".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace ZUVI::SLOTS {

class SlotNotices;

struct PickBonusProfile {
  int items = 8;
  double openAfter = 3;      ///< The machine stands a moment before the panel comes.
  double liveAfter = 1.5;    ///< The items come in, then may be picked.
  double pickSeconds = 10;   ///< From then on, for each pick.
  bool manyPicks = false;    ///< Picks go on until an answer says it was the last.
  double countdownFrom = 5;  ///< The last seconds of the pick are counted down.
  double othersAfter = 1;    ///< The other items show their values this long after the picked one.
  double coinsAfter = 3;
  double closeAfter = 2;
  int rate = 1;  ///< Every amount shown is the stored one times this.
  std::string panel = "MiniGame";
  std::string itemPath = "MiniGame/Envelopes/Env";
  std::string countdown;  ///< Language key.
  std::string soundOpen, soundWin, soundEnd;
};

struct PickBonusHooks {
  std::function<void(int index)> send;
  std::function<void(std::string_view)> play;
  std::function<void(bool open)> music;
  std::function<void()> lock;
  std::function<void()> tap;
  std::function<void()> closed;  ///< The panel has gone: the machine's counter is no longer full.
  SlotNotices* notices = nullptr;
};

/// The server's answer to a pick.
struct PickResult {
  int picked = 0;
  std::int64_t coins = 0;   ///< What the bonus has won so far.
  std::vector<int> values;  ///< By item: every item's on the last pick, or the picked one's alone before it.
  bool last = true;         ///< Whether the bonus ends with this pick.
};

/// An item that was picked before: where the bonus is resumed.
struct PickedItem {
  int index = 0;
  int value = 0;
};

class PickBonus : public Component {
 public:
  void Setup(PickBonusProfile profile, PickBonusHooks hooks);

  /// From opening to closing. A second opening while one is on does nothing. `picked` are the items that a bonus
  /// resumed on entry had picked already; they stay open and cannot be picked again.
  Task Play(std::vector<PickedItem> picked = {});
  void Pick(int index);
  /// The answer to the pick that was sent; any other is dropped.
  void Revealed(PickResult result);
  /// The server refused the pick that was out: its item closes again, and the player, or the countdown, picks again.
  /// False when no pick was out.
  bool Refused();
  bool IsOpen() const { return open_; }
  /// Items picked since the bonus opened, the resumed ones included.
  const std::vector<int>& opened() const { return opened_; }

 private:
  Task Reveal();
  void ShowValue(int index, int value, bool picked);
  void ArmPick();
  void Unlock();
  std::string Item(int index) const { return profile_.itemPath + std::to_string(index); }

  PickBonusProfile profile_;
  PickBonusHooks hooks_;
  PickResult result_;
  std::vector<int> opened_;
  bool open_ = false;
  bool picked_ = false;
  bool revealed_ = false;
};

}  // namespace ZUVI::SLOTS
