/*
 * Fits the kit's win popups to this machine when the instance is created: tiers from the
 * configuration, titles by language, and callbacks for music, bet and closing. Showing and hiding
 * are passed straight on to the kit's component on the same node. The callbacks look up the bet,
 * the sound setting and the machine's flags when they are called, so they follow changes made
 * after the setup.
 */
#include "games/slots/zuvizov/zuvizov_win_popups.h"
#include "games/slots/kit/slot_screen.h"

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/ui/ui.h"
#include "framework/language/language_manager.h"
#include "games/slots/kit/slot_notices.h"
#include "games/slots/kit/win_popups.h"
#include "games/slots/zuvizov/zuvizov_game.h"
#include "games/slots/zuvizov/zuvizov_gui_manager.h"
#include "games/slots/zuvizov/zuvizov_profile.h"
#include "games/slots/zuvizov/zuvizov_slot_manager.h"
#include "xarn/config/games_config.h"

namespace ZUVI::XARN::ZUVIZOV {

SLOTS::WinPopups& ZuvIzovWinPopups::popups() const { return node().Need<SLOTS::WinPopups>(); }
bool ZuvIzovWinPopups::IsShowing() const { return popups().IsShowing(); }

void ZuvIzovWinPopups::OnInstanceCreated() {
  const XarnBaseLineConfig& config = Service<XarnGameConfigManager>().Config.ZuvIzov;
  // The values in braces stand in only when the configuration leaves that tier out; a tier that is
  // present is taken whole, not mixed with them.
  const XarnWinConfig normal = config.NormalWin.value_or(XarnWinConfig{5, 4, 15, false});
  const XarnWinConfig big = config.BigWin.value_or(XarnWinConfig{10, 4, 15, true});
  // Both popups take the multiple and the cap of the normal win; the super popup counts at its own pace.
  popups().Setup({.bigCount = static_cast<double>(normal.DurationCountDown),
                  .superCount = static_cast<double>(big.DurationCountDown),
                  .multiple = normal.XTimeWinXu,
                  .cap = static_cast<double>(normal.MaxDurationCountDown),
                  .bigShakes = normal.IsShake,
                  .superShakes = big.IsShake,
                  .canCloseAfter = kCanCloseWinAfter,
                  .rate = ZuvIzovGame::FLAG_RATE_X10,
                  .countdown = "key_slot_ZuvIzov_notifyAutoOffBigWin"},
                 {.music =
                      [](bool on) {
                        // When the popup's music ends, the machine's own comes back: the free
                        // spins' tune while a free series runs, otherwise the main one.
                        ZuvIzovGUIManager::instance()->screen().PlayMusic(on ? kZuvIzovSounds.bigWinMusic
                                                                          : ZuvIzovSlotManager::instance()->keyScatter
                                                                              ? kZuvIzovSounds.freeSpinMusic
                                                                              : kZuvIzovSounds.mainMusic);
                      },
                  .tap = [] { ZuvIzovGUIManager::instance()->screen().PlayTap(); },
                  .totalBet = [] { return ZuvIzovGUIManager::instance()->bet().Total(); },
                  .closed =
                      [] {
                        ZuvIzovSlotManager& slots = *ZuvIzovSlotManager::instance();
                        // One callback serves both popups, so both flags are cleared whichever of
                        // them was shown. They are cleared before the winning amount is refreshed.
                        slots.keyCheckBigWin = slots.keyCheckBigBigWin = false;
                        ZuvIzovGUIManager::instance()->screen().UpdateWiningAmount();
                      },
                  .soundOn = [] { return ZuvIzovGame::isMusicEnabled; },
                  .notices = &node().At<SLOTS::SlotNotices>("Notices")});
  // The titles are set here once; after a change of language this has to be called again, as
  // nothing in this class watches for one.
  InitImageBigWinLangugae();
}

void ZuvIzovWinPopups::InitImageBigWinLangugae() {
  // The titles are lettered pictures: one set in Vietnamese, the other for every other language.
  const std::string set = Service<LanguageManager>().CurrentType() == LANGType::Vietnamese ? "_vi" : "_en";
  // The suffix completes the picture's name: the normal title is zv_title_normal_vi in Vietnamese
  // and zv_title_normal_en otherwise.
  SetPicture(*node().At("BigWin").FindNamed("Title"), "", "zv_title_normal" + set);
  SetPicture(*node().At("SuperBigWin").FindNamed("Title"), "", "zv_title_big" + set);
  SetPicture(*node().At("Jackpot").FindNamed("Title"), "", "zv_title_jackpot" + set);
}

Task ZuvIzovWinPopups::ShowBigWin(std::int64_t winningMoney, bool superBig) {
  return popups().Show(winningMoney, superBig);
}

void ZuvIzovWinPopups::CheckAndHideWinDialog() { popups().TapToClose(); }
void ZuvIzovWinPopups::HideWinDialog() { popups().Hide(); }

ZUVI_SCRIPT(ZuvIzovWinPopups)

}  // namespace ZUVI::XARN::ZUVIZOV
