/*
 * Takes a machine's band from the settings once at the start, then steps the count from its
 * previous value whenever the frame timer runs out. An empty band_ keeps updates off, so a label
 * without settings stays idle.
 */
#include "games/slots/rongvang/rongvang_user_count.h"

#include "engine/content/markup.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "xarn/config/games_config.h"

namespace ZUVI::XARN::RONGVANG {

void RongVangUserCount::Read(const Markup& markup) { machine_ = markup.Int("machine", 0); }

void RongVangUserCount::OnStarted() {
  const XarnBaseConfig& config = Service<XarnGameConfigManager>().Config.RongVang;
  // Machine numbers start at 1: number 3 reads index 2, Machine3. The range test below must come
  // before the lookup.
  const std::optional<XarnVirtualCCU>* machines[] = {&config.Machine1, &config.Machine2, &config.Machine3,
                                                     &config.Machine4};
  // A label of no machine keeps what the scene wrote in it.
  if (machine_ < 1 || machine_ > 4 || !*machines[machine_ - 1]) return;
  const XarnVirtualCCU& ccu = **machines[machine_ - 1];
  band_ = UserBand{.minimum = ccu.MinCCU, .maximum = ccu.MaxCCU, .seconds = ccu.SecondUpdate, .delta = ccu.DeltaUpdate};
  random_ = Random(World::Current().random().Next());
  count_ = FirstUserCount(*band_, random_);
  Show();
}

void RongVangUserCount::OnUpdate() {
  if (!band_) return;
  timer_ += World::Current().clock().delta();
  if (timer_ < band_->seconds) return;
  // Time past the interval is dropped, so a long frame gives one step: with 5 seconds set, a timer
  // at 12 redraws once.
  timer_ = 0;
  count_ = NextUserCount(count_, *band_, random_);
  Show();
}

void RongVangUserCount::Show() { SetText(node(), "", std::to_string(count_)); }

ZUVI_SCRIPT(RongVangUserCount)

}  // namespace ZUVI::XARN::RONGVANG
