/*
 * Picks a machine's settings by its markup number and shows a count that moves whenever a timer
 * runs out. Read has to come before OnStarted, since a number left at 0 matches no machine.
 */
#include "games/slots/fortune88/fortune88_online.h"

#include "engine/content/markup.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "xarn/config/games_config.h"

namespace ZUVI::XARN::FORTUNE88 {

void Fortune88Online::Read(const Markup& markup) { machine_ = markup.Int("machine", 0); }

void Fortune88Online::OnStarted() {
  const XarnBaseConfig& config = Service<XarnGameConfigManager>().Config.F88;
  const std::optional<XarnVirtualCCU>* machines[] = {&config.Machine1, &config.Machine2, &config.Machine3,
                                                     &config.Machine4};
  // Leaving here keeps band_ empty, which is what OnUpdate tests, so the node's text stays as it
  // was.
  if (machine_ < 1 || machine_ > 4 || !*machines[machine_ - 1]) return;
  const XarnVirtualCCU& ccu = **machines[machine_ - 1];
  // A wait of at least 1 keeps the timer above 0 after each reset; a negative step would swap
  // NextOnline's up and down moves.
  band_ = OnlineBand{.minimum = ccu.MinCCU,
                     .maximum = ccu.MaxCCU,
                     .seconds = std::max(ccu.SecondUpdate, 1),
                     .step = std::max(ccu.DeltaUpdate, 0)};
  random_ = Random(World::Current().random().Next());
  count_ = FirstOnline(*band_, random_);
  left_ = band_->seconds;
  SetText(node(), "", std::to_string(count_));
}

void Fortune88Online::OnUpdate() {
  if (!band_) return;
  left_ -= World::Current().clock().delta();
  if (left_ > 0) return;
  // Set anew, not added to, so a frame longer than the wait still makes one step.
  left_ = band_->seconds;
  count_ = NextOnline(count_, *band_, random_);
  SetText(node(), "", std::to_string(count_));
}

ZUVI_SCRIPT(Fortune88Online)

}  // namespace ZUVI::XARN::FORTUNE88
