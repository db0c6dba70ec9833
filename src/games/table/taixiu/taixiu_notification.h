// A short notice over the table. A notice of type 1 goes by itself after a few seconds; others stay.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ZUVI {
class Markup;
}

namespace ZUVI::XARN::TaiXiu {

class TaiXiuNotification : public Component {
 public:
  static constexpr int kSelfRemoving = 1;
  static constexpr double kShowSeconds = 3;

  void Read(const Markup& markup);
  void SetInfoNotifi(const std::string& info);

  int type = kSelfRemoving;

 private:
  void OnStarted() override;
};

}  // namespace ZUVI::XARN::TaiXiu
