// ZarodIdidudi's jackpot pick: twelve coins show the four jackpot kinds three by three, turn face down and shuffle,
// then the player turns them one by one, the server saying what each holds. Each find lights the next gem of its
// kind, the coins of a kind glowing more as its row fills; the answer that wins lays the rest of the board open and
// shows the won jackpot's panel, which closes by itself after a countdown or by its button. Left alone, the board
// picks the coins in order, once, until a touch calls it off.
#pragma once

#include <cstdint>

#include "framework/singleton.h"
#include "games/slots/zarodididudi/rules/records.h"

namespace ZUVI::SLOTS {
class PickBoard;
}

namespace ZUVI::XARN::ZARODIDIDUDI {

class ZarodIdidudiMiniGame : public SingletonBehaviour<ZarodIdidudiMiniGame> {
 public:
  /// From the panel sliding in to its sliding away.
  Task Play(std::int64_t micoin);
  /// The answer to a pick; one for a coin not on the board is dropped.
  void OnPicked(const ZarodIdidudiChooseItemMiniGameResultContent& record);
  /// The server refused the last coin picked: it closes again, and the sweep comes back if the player leaves it.
  void Refused();
  void Close();

 private:
  void OnInstanceCreated() override;
  SLOTS::PickBoard& board() const;
  /// Line `line` of the table, from the bottom, stands for `kind`.
  void NameLine(int line, int kind);
  Task Shuffle();
  Task RevealAndShow(ZarodIdidudiChooseItemMiniGameResultContent record);

  std::int64_t micoin_ = 0;
  bool open_ = false;
  bool ended_ = false;
  bool closing_ = false;
};

}  // namespace ZUVI::XARN::ZARODIDIDUDI
