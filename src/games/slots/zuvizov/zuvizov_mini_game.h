// ZuvIzov's red envelopes on the kit's pick bonus: eight of them, opened when the counter is full, whose pick and
// answer go through the machine's own command 21.
#pragma once

#include "framework/singleton.h"

namespace ZUVI::SLOTS {
class PickBonus;
}

namespace ZUVI::XARN::ZUVIZOV {

class ZuvIzovMiniGame : public SingletonBehaviour<ZuvIzovMiniGame> {
 public:
  /// Inside the spin cycle: until the panel has closed.
  Task Play();
  /// A counter that was full on entry opens the game from an idle machine.
  void StartMiniGame();
  void ChooseBaoLiXi(int index);
  /// The server's answer to the pick.
  void UpdateResultMiniGame();

 private:
  void OnInstanceCreated() override;
  SLOTS::PickBonus& bonus() const;
};

}  // namespace ZUVI::XARN::ZUVIZOV
