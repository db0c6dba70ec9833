// The red envelopes: eight of them, of which the player picks one, or one is picked when time runs out; the server
// says what each held, and the panel counts the win before the spins go on.
#pragma once

#include "framework/singleton.h"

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
  Task Reveal();

  bool open_ = false;
  bool keyCheckChoose = false;
  bool revealed_ = false;
};

}  // namespace ZUVI::XARN::ZUVIZOV
