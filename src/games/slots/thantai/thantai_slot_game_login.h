// ThanTai's stay on the adapter: the session's options and the commands the server sends (the first info, a spin's
// result, the tower's opening and its peaches, the winners' feed). A handler finds the machine when it is called, so
// that one left registered after the scene has gone does nothing.
#pragma once

#include "framework/singleton.h"

namespace ZUVI::SLOTS {
class SlotSession;
}

namespace ZUVI::XARN::THANTAI {

class ThanTaiSlotGameLogin : public SingletonBehaviour<ThanTaiSlotGameLogin> {
 public:
  SLOTS::SlotSession& session() const;

 private:
  void OnInstanceCreated() override;
};

}  // namespace ZUVI::XARN::THANTAI
