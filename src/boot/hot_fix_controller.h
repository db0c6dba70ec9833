// Stop-gaps that features reach by action: a coming-soon popup or notice, and a link for the browser.
#pragma once

#include "framework/notify/controller.h"

namespace ZUVI {

class HotFixController : public Controller {
 public:
  HotFixController();
};

}  // namespace ZUVI
