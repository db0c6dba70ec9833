// HoaQua's stay on the adapter: the session's options and the two commands the server sends, the first info and a
// spin's result. A handler finds the machine when it is called, so that one left registered after the scene has gone
// does nothing.
#pragma once

#include "framework/singleton.h"

namespace ZUVI::SLOTS {
class SlotSession;
}

namespace ZUVI::XARN::HOAQUA {

class HoaQuaSlotGameLogin : public SingletonBehaviour<HoaQuaSlotGameLogin> {
 public:
  SLOTS::SlotSession& session() const;

 private:
  void OnInstanceCreated() override;
};

}  // namespace ZUVI::XARN::HOAQUA
