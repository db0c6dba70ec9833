// ZuvIzov's four jackpots, on the kit's board: its counters climb their last 500 again and again, the bet marks its
// tier by the server's thresholds, and a jackpot won opens the bowl's dialog.
#pragma once

#include <cstdint>

#include "framework/singleton.h"

namespace ZUVI::SLOTS {
class JackpotBoard;
}

namespace ZUVI::XARN::ZUVIZOV {

class ZuvIzovJackpots : public SingletonBehaviour<ZuvIzovJackpots> {
 public:
  void StartCounters();
  /// The machine's jackpot amounts and the server's thresholds, as they stand.
  /// Until the dialog has closed.
  Task ShowWinJackpot(std::int64_t amount);

 private:
  void OnInstanceCreated() override;
  SLOTS::JackpotBoard& board() const;
};

}  // namespace ZUVI::XARN::ZUVIZOV
