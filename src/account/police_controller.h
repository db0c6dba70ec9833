// The player's acceptance of the privacy terms, and the overlay that shows them.
#pragma once

#include <string>

#include "framework/notify/controller.h"

namespace ZUVI {

class PoliceModel : public IModel {
 public:
  static constexpr char OK[] = "OK";
  static constexpr char DENIDE[] = "NO";
  std::string choose;
};

class PoliceController : public Controller {
 public:
  /// 1 once accepted, 0 when declined or never asked.
  static constexpr char kAgreeKey[] = "key_agree_policy";

  PoliceController();

 private:
  void Policy_Show();
  void Policy_Hide();
  void Policy_Choose(bool accepted);
  void Accept();
};

}  // namespace ZUVI
