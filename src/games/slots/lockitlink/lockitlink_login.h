// LockItLink's stay on the adapter: the session's options and the commands the server sends (the entry information,
// a spin's result, the bonus round's opening and its respins, the winners' feed), registered as soon as the scene
// starts so that nothing the server sends in its first frames is lost. A handler finds the machine when it is called,
// so that one left registered after the scene has gone does nothing.
#pragma once

#include "framework/singleton.h"

namespace ZUVI::SLOTS {
class SlotSession;
}

namespace ZUVI::XARN::LOCKITLINK {

class LockItLinkLogin : public SingletonBehaviour<LockItLinkLogin> {
 public:
  SLOTS::SlotSession& session() const;

 private:
  void OnInstanceCreated() override;
};

}  // namespace ZUVI::XARN::LOCKITLINK
