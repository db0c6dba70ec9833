#include "games/slots/zuvizov/zuvizov_win_popups.h"

#include "engine/content/script.h"
#include "engine/particles/particle_emitter.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/language_manager.h"
#include "framework/language/tr.h"
#include "games/common/counting_label.h"
#include "games/slots/kit/rules/win_tiers.h"
#include "games/slots/zuvizov/zuvizov_game.h"
#include "games/slots/zuvizov/zuvizov_gui_manager.h"
#include "games/slots/zuvizov/zuvizov_profile.h"
#include "games/slots/zuvizov/zuvizov_slot_manager.h"
#include "xarn/config/games_config.h"

namespace ZUVI::XARN::ZUVIZOV {
namespace {

constexpr char kNotifyAutoOffBigWin[] = "key_slot_ZuvIzov_notifyAutoOffBigWin";

}  // namespace

void ZuvIzovWinPopups::OnInstanceCreated() {
  BindTap(node(), "OnCloseBigWin", this, [this] {
    ZuvIzovGUIManager::instance()->PlayTap();
    HideWinDialog();
  });
  BindTap(node(), "OnTapBigWin", this, [this] { CheckAndHideWinDialog(); });
  SetVisible(node(), "BigWin", false);
  SetVisible(node(), "SuperBigWin", false);
  InitImageBigWinLangugae();
}

void ZuvIzovWinPopups::InitImageBigWinLangugae() {
  // The titles are lettered pictures: one set in Vietnamese, the other for every other language.
  const std::string set = Service<LanguageManager>().CurrentType() == LANGType::Vietnamese ? "_vi" : "_en";
  SetPicture(*node().At("BigWin").FindNamed("Title"), "", "zv_title_normal" + set);
  SetPicture(*node().At("SuperBigWin").FindNamed("Title"), "", "zv_title_big" + set);
  SetPicture(*node().At("Jackpot").FindNamed("Title"), "", "zv_title_jackpot" + set);
}

Task ZuvIzovWinPopups::ShowBigWin(std::int64_t winningMoney, bool superBig) {
  const XarnBaseLineConfig& config = Service<XarnGameConfigManager>().Config.ZuvIzov;
  const XarnWinConfig normal = config.NormalWin.value_or(XarnWinConfig{5, 4, 15, false});
  const XarnWinConfig tier = superBig ? config.BigWin.value_or(XarnWinConfig{10, 4, 15, true}) : normal;
  ZuvIzovGUIManager& gui = *ZuvIzovGUIManager::instance();

  // Both popups take the multiple and the cap of the normal win; the super popup counts with its own pace.
  const double count = SLOTS::ProportionalCount(SLOTS::WholeMultiples(winningMoney, gui.bet().Total()),
                                                tier.DurationCountDown, normal.XTimeWinXu, normal.MaxDurationCountDown);
  const int stay = SLOTS::StaySeconds(count);
  Node& popup = node().At(superBig ? "SuperBigWin" : "BigWin");
  popup.SetActive(true);
  SetTouchable(popup, true);
  showing_ = true;
  canHideWinDialog = false;
  Node& group = popup.At("Group");
  group.SetScale(0.01f);
  ScaleTo(group, 1, 0.25f).Eased(Ease::OutBack);
  popup.SetOpacity(0);
  FadeTo(popup, 1, 0.2f);
  GAMES::CountingLabel::On(*popup.FindNamed("Amount"))
      .Count(0, winningMoney * ZuvIzovGame::FLAG_RATE_X10, static_cast<float>(count));
  if (const Ref<ParticleEmitter> coins = popup.Find<ParticleEmitter>("Coins")) coins->Play();
  gui.PlayMusic(ZuvIzovSound::musicBigWin);
  if (tier.IsShake) Shake(node().At("Frame"), Vec3(12, 12, 0), 3);
  gui.ShowTimeCountdownNotification(Tr(kNotifyAutoOffBigWin), stay);
  After(kCanCloseWinAfter, [this] { canHideWinDialog = showing_; }, "can hide");

  const double closeAt = World::Current().clock().game_time() + stay;
  co_await Until([this, closeAt] { return !showing_ || World::Current().clock().game_time() >= closeAt; });
  if (showing_) HideWinDialog();
  gui.UpdateWiningAmount();
  co_await Seconds(0.5);
}

void ZuvIzovWinPopups::CheckAndHideWinDialog() {
  if (showing_ && canHideWinDialog) HideWinDialog();
}

void ZuvIzovWinPopups::HideWinDialog() {
  if (!showing_) return;
  showing_ = false;
  canHideWinDialog = false;
  Stop("can hide");
  ZuvIzovSlotManager& slots = *ZuvIzovSlotManager::instance();
  slots.keyCheckBigWin = slots.keyCheckBigBigWin = false;
  ZuvIzovGUIManager& gui = *ZuvIzovGUIManager::instance();
  gui.ClearAllNotifications();
  gui.PlayMusic(slots.keyScatter ? ZuvIzovSound::musicBackgroundFreeSpin : ZuvIzovSound::musicBackgroundMainGame);
  KillTweens(node().At("Frame"));
  for (const char* name : {"BigWin", "SuperBigWin"}) {
    Node& popup = node().At(name);
    if (!popup.active()) continue;
    SetTouchable(popup, false);  // a closing popup no longer stands in the way of the machine
    if (const Ref<ParticleEmitter> coins = popup.Find<ParticleEmitter>("Coins")) coins->Stop();
    ScaleTo(popup.At("Group"), 0.01f, 0.2f).Eased(Ease::InBack);
    FadeTo(popup, 0, 0.4f).OnComplete([&popup] { popup.SetActive(false); });
  }
}

ZUVI_SCRIPT(ZuvIzovWinPopups)

}  // namespace ZUVI::XARN::ZUVIZOV
