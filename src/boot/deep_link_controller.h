// Actions that arrive from outside, from an opened reminder or a banner: turned into the lobby's actions, with the
// target that the opened feature selects.
#pragma once

#include <string>
#include <vector>

#include "framework/notify/controller.h"

namespace ZUVI {

class DeepLinkModel : public IModel {
 public:
  static DeepLinkModel& Instance();

  int idTargetEvent = 0;
  int idTargetShop = 0;
  int idTargetInventory = 0;
  std::string giftCode;
  /// The action id first, then its parameters; empty when nothing waits.
  std::vector<std::string> dataActionFromPush;

  /// `data` is the reminder's JSON object of "action", "param_1", "param_2" and "param_3".
  void AddAcctionFromPush(const std::string& data);
  /// The targets go; a waiting action stays.
  void ResetAll();
};

class DeepLinkController : public Controller {
 public:
  DeepLinkController();

 private:
  void FetchInternalLink(const Args& args);
};

}  // namespace ZUVI
