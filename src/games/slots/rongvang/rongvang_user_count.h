// The players shown on one of the machines: a count drawn within the machine's band of the settings and redrawn every
// few seconds, a little up or down. It is not the server's; the scene puts it where the machines are named.
//   <text script="RongVangUserCount" machine="1"/>
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "games/slots/rongvang/rules/rongvang_rules.h"

namespace ZUVI {
class Markup;
}

namespace ZUVI::XARN::RONGVANG {

class RongVangUserCount : public Component {
 public:
  void Read(const Markup& markup);
  int count() const { return count_; }

 private:
  void OnStarted() override;
  void OnUpdate() override;
  void Show();

  int machine_ = 0;
  std::optional<UserBand> band_;
  int count_ = 0;
  double timer_ = 0;
  Random random_;
};

}  // namespace ZUVI::XARN::RONGVANG
