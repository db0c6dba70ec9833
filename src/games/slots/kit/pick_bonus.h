// A pick bonus: items laid out for the player to pick one, picked for the player when time runs out; the server says
// what every item held, the picked one lights up, the others follow, and the win is counted before the spins go on.
// Only the pick and its answer go to the server, and only one pick an opening.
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
  double pickSeconds = 10;   ///< From then on.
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
  std::int64_t coins = 0;
  std::vector<int> values;  ///< By item.
};

class PickBonus : public Component {
 public:
  void Setup(PickBonusProfile profile, PickBonusHooks hooks);

  /// From opening to closing. A second opening while one is on does nothing.
  Task Play();
  void Pick(int index);
  /// The answer to the pick that was sent; any other is dropped.
  void Revealed(PickResult result);
  bool IsOpen() const { return open_; }

 private:
  Task Reveal();
  std::string Item(int index) const { return profile_.itemPath + std::to_string(index); }

  PickBonusProfile profile_;
  PickBonusHooks hooks_;
  PickResult result_;
  bool open_ = false;
  bool picked_ = false;
  bool revealed_ = false;
};

}  // namespace ZUVI::SLOTS
