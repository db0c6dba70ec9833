/*
 * Fits the kit's FreeSpinSeries, a component of the same node, to this machine. OnInstanceCreated
 * gives it a profile of times, texts and sounds and a set of callbacks into the screen, the slot
 * manager and the message handler. The other methods only forward to the series, which reports its
 * start and end back through the callbacks.
 */
#include "games/slots/zuvizov/zuvizov_free_spins.h"
#include "games/slots/kit/slot_screen.h"

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "games/slots/kit/free_spin_series.h"
#include "games/slots/kit/slot_notices.h"
#include "games/slots/zuvizov/rules/zuvizov_rules.h"
#include "games/slots/zuvizov/zuvizov_data_slot_game.h"
#include "games/slots/zuvizov/zuvizov_game.h"
#include "games/slots/zuvizov/zuvizov_gui_manager.h"
#include "games/slots/zuvizov/zuvizov_profile.h"
#include "games/slots/zuvizov/zuvizov_slot_handle_message.h"
#include "games/slots/zuvizov/zuvizov_slot_manager.h"
#include "xarn/config/games_config.h"

namespace ZUVI::XARN::ZUVIZOV {
namespace {

// The singletons are looked up at each call and not tested for null, so both must exist before any
// of this runs.
ZuvIzovGUIManager& Gui() { return *ZuvIzovGUIManager::instance(); }
ZuvIzovSlotManager& Slots() { return *ZuvIzovSlotManager::instance(); }

}  // namespace

SLOTS::FreeSpinSeries& ZuvIzovFreeSpins::series() const { return node().Need<SLOTS::FreeSpinSeries>(); }

void ZuvIzovFreeSpins::OnInstanceCreated() {
  const XarnBaseLineConfig& config = Service<XarnGameConfigManager>().Config.ZuvIzov;
  // The numbers in braces serve only when the configuration has no entry for that win.
  const XarnWinConfig normal = config.NormalWin.value_or(XarnWinConfig{5, 4, 15, false});
  const XarnWinConfig big = config.BigWin.value_or(XarnWinConfig{10, 4, 15, true});
  // The count draws on both win settings: the multiple comes from the normal win, the duration for
  // it and the cap from the big one.
  SLOTS::FreeSpinProfile profile{.types = static_cast<int>(kFreeSpinTypes.size()),
                                 .defaultType = kDefaultFreeSpinType,
                                 .choiceSeconds = kFreeChoiceSeconds,
                                 .choiceNoticeSeconds = kFreeChoiceNotice,
                                 .countPerMultiple = static_cast<double>(big.DurationCountDown),
                                 .multiple = normal.XTimeWinXu,
                                 .countCap = static_cast<double>(big.MaxDurationCountDown),
                                 .rate = ZuvIzovGame::FLAG_RATE_X10,
                                 .choiceNotice = "key_slot_ZuvIzov_notifyAutoChooseFreeSpin",
                                 .endNotice = "key_slot_ZuvIzov_notifyAutoOffBigWin",
                                 .nothingWon = "key_slot_ZuvIzov_maymanlansau",
                                 .soundBegin = kZuvIzovSounds.freeSpinBegin,
                                 .soundFireball = ZuvIzovSound::ZuvIzovDragonFireBall,
                                 .soundBanner = ZuvIzovSound::ZuvIzovDragonBanner,
                                 .soundCount = ZuvIzovSound::ZuvIzovPop8FreeStart};
  // The callbacks capture nothing and find their singletons when they run. The notices and the
  // cycle at the end are plain pointers taken now, so the Notices node and the slot manager must
  // be there already and outlive the series' use of them.
  series().Setup(
      std::move(profile),
      {.send = [](int type) { ZuvIzovSlotHandleMessage::instance()->RequestChooseFreeSpin(type); },
       .play = [](std::string_view sound) { Gui().screen().Play(sound); },
       .music =
           [](bool free) { Gui().screen().PlayMusic(free ? kZuvIzovSounds.freeSpinMusic : kZuvIzovSounds.mainMusic); },
       .lock = [] { Gui().screen().SetGuiButtonState(false); },
       .tap = [] { Gui().screen().PlayTap(); },
       .started =
           [](int spins) {
             // Flag and count are set together here and undone together by the ended callback,
             // which leaves the count at -1, not 0.
             Slots().keyScatter = true;
             Slots().countScatter = spins;
           },
       .won = [] { return Slots().currentSpinWinningAmount; },
       .totalBet = [] { return Gui().bet().Total(); },
       .ended =
           [] {
             Slots().keyScatter = false;
             Slots().countScatter = -1;
             Slots().ResetAllAmount();
           },
       .notices = &node().At<SLOTS::SlotNotices>("Notices"),
       .cycle = &Slots().cycle()});
}

Task ZuvIzovFreeSpins::ChooseType() { return series().Choose(); }
void ZuvIzovFreeSpins::StartChoiceFromIdle() { series().ChooseFromIdle(); }

void ZuvIzovFreeSpins::ShowDialogFreeSpinTypeSelected() {
  // The count is read from the stored data, not passed in, so UpdateResultChooseTypeFreeSpin must
  // have run on the answer first; otherwise the series would be granted an older count.
  series().Granted(ZuvIzovDataSlotGame::instance()->freeSpinCount);
}

// Passes the number on for display; neither the stored freeSpinCount nor countScatter is changed
// here.
void ZuvIzovFreeSpins::UpdateTextCountFreeSpin(int count) { series().ShowCount(count); }
Task ZuvIzovFreeSpins::ShowResultEndFreeSpin() { return series().End(); }

ZUVI_SCRIPT(ZuvIzovFreeSpins)

}  // namespace ZUVI::XARN::ZUVIZOV
