// The coin pick's stay on the adapter: the session's options, the five commands the server answers or pushes, and
// what the session reports (errors, the jackpots, a login elsewhere, the lost connection). A handler finds the screen
// when it is called, so that one left registered after the scene has gone does nothing.
#pragma once

#include "framework/singleton.h"

namespace ZUVI::XARN::JACKPOT {

class JackpotHandleMessage : public SingletonBehaviour<JackpotHandleMessage> {
 private:
  void OnInstanceCreated() override;
};

}  // namespace ZUVI::XARN::JACKPOT
