// The players shown on one machine of the choice: a count drawn in the machine's band of the settings and moved a
// step now and then. It is not the server's; the scene puts it on the machine's tile.
//   <text script="Fortune88Online" machine="1"/>
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "games/slots/fortune88/rules/fortune88_rules.h"

namespace ZUVI {
class Markup;
}

namespace ZUVI::XARN::FORTUNE88 {

class Fortune88Online : public Component {
 public:
  void Read(const Markup& markup);
  int count() const { return count_; }

 private:
  void OnStarted() override;
  void OnUpdate() override;

  int machine_ = 0;
  std::optional<OnlineBand> band_;
  int count_ = 0;
  double left_ = 0;  ///< Seconds to the next step.
  Random random_;
};

}  // namespace ZUVI::XARN::FORTUNE88
