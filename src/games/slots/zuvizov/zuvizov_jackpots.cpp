#include "games/slots/zuvizov/zuvizov_jackpots.h"

#include <array>

#include "base/text.h"

#include "engine/content/script.h"
#include "engine/particles/particle_emitter.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/common/counting_label.h"
#include "games/slots/zuvizov/zuvizov_data_slot_game.h"
#include "games/slots/zuvizov/zuvizov_game.h"
#include "games/slots/zuvizov/zuvizov_gui_manager.h"
#include "games/slots/zuvizov/zuvizov_profile.h"
#include "games/slots/zuvizov/zuvizov_slot_manager.h"
#include "xarn/config/games_config.h"

namespace ZUVI::XARN::ZUVIZOV {
namespace {

constexpr std::int64_t kClimb = 500;
constexpr double kClimbSeconds = 10;
constexpr double kShortClimbSeconds = 3;

/// Mini, minor, major, grand.
std::int64_t AmountOf(int tier) {
  const ZuvIzovSlotManager& slots = *ZuvIzovSlotManager::instance();
  const std::array<std::int64_t, 4> amounts{slots.MiniJackpot, slots.MinorJackpot, slots.MajorJackpot,
                                            slots.GrandJackpot};
  return amounts[tier];
}

std::string TierPath(int tier) { return "Top/Jackpots/Tier" + std::to_string(tier); }

}  // namespace

void ZuvIzovJackpots::OnInstanceCreated() {
  BindTap(node(), "OnCloseJackpot", this, [this] {
    ZuvIzovGUIManager::instance()->PlayTap();
    HideWinJackpot();
  });
  BindTap(node(), "OnJackpotTier", this, [this](Node& sender) {
    if (const std::optional<int> tier = ParseNumber<int>(sender.name().substr(4))) CountAgain(*tier);
  });
  SetVisible(node(), "Jackpot", false);
}

void ZuvIzovJackpots::StartCounters() {
  for (const int tier : {3, 2, 0, 1}) CountAgain(tier);
}

void ZuvIzovJackpots::CountAgain(int tier) {
  // One loop a tier: a second one would fight the first for the label.
  if (tier < 0 || tier >= 4) return;
  const std::string name = "counter" + std::to_string(tier);
  Stop(name);
  Start(CountTier(tier), name);
}

Task ZuvIzovJackpots::CountTier(int tier) {
  while (true) {
    co_await NextFrame();
    const std::int64_t amount = AmountOf(tier) * ZuvIzovGame::FLAG_RATE_X10;
    const bool climbs = amount >= kClimb;
    const double seconds = climbs ? kClimbSeconds : kShortClimbSeconds;
    GAMES::CountingLabel::On(node().At(TierPath(tier) + "/Amount"))
        .Count(climbs ? amount - kClimb : 0, amount, static_cast<float>(seconds));
    co_await Seconds(seconds);
  }
}

void ZuvIzovJackpots::UpdateTypeCurrentJackpot() {
  const std::vector<std::int64_t>& thresholds = ZuvIzovDataSlotGame::instance()->betEachBow;
  if (thresholds.empty()) return;
  const std::int64_t total = ZuvIzovGUIManager::instance()->bet().Total();
  int marked = 0;
  for (int tier = std::min<int>(3, static_cast<int>(thresholds.size()) - 1); tier >= 0; --tier) {
    if (thresholds[tier] <= total) {
      marked = tier;
      break;
    }
  }
  for (int tier = 0; tier < 4; ++tier) {
    SetVisible(node(), TierPath(tier) + "/Mark", tier == marked);
    TextAt(node(), TierPath(tier) + "/Name").SetColor(tier == marked ? Color::Hex(0xffe45c) : Color::Hex(0xffffff));
  }
}

Task ZuvIzovJackpots::ShowWinJackpot(std::int64_t amount) {
  const XarnWinConfig config =
      Service<XarnGameConfigManager>().Config.ZuvIzov.NoHu.value_or(XarnWinConfig{0, 4, 15, true});
  ZuvIzovGUIManager& gui = *ZuvIzovGUIManager::instance();
  isClosingJackpot = false;
  Node& dialog = node().At("Jackpot");
  dialog.SetActive(true);
  SetVisible(dialog, "Close", true);
  Node& box = dialog.At("Box");
  box.SetScale(0.3f);
  ScaleTo(box, 1, 0.5f).Eased(Ease::OutBack);
  if (config.IsShake) Shake(node().At("Frame"), Vec3(12, 12, 0), 2);
  gui.Play(ZuvIzovSound::soundOpenJackpotBowl);
  gui.PlayMusic(ZuvIzovSound::musicWinJackpot);
  if (const Ref<ParticleEmitter> coins = dialog.Find<ParticleEmitter>("Coins")) coins->Play();
  GAMES::CountingLabel::On(*box.FindNamed("Amount")).Count(0, amount * ZuvIzovGame::FLAG_RATE_X10, 1.5f);
  gui.ShowTimeCountdownNotification(Tr("key_slot_ZuvIzov_notifyAutoOffBigWin"), config.DurationCountDown);
  const double closeAt = World::Current().clock().game_time() + config.DurationCountDown;
  co_await Until([this, closeAt] { return isClosingJackpot || World::Current().clock().game_time() >= closeAt; });
  HideWinJackpot();
  co_await Seconds(0.25);
  dialog.SetActive(false);
  gui.UpdateWiningAmount();
}

void ZuvIzovJackpots::HideWinJackpot() {
  if (isClosingJackpot && !node().At("Jackpot").active()) return;
  const bool first = !isClosingJackpot;
  isClosingJackpot = true;
  if (!first) return;
  SetVisible(node(), "Jackpot/Close", false);
  if (const Ref<ParticleEmitter> coins = node().Find<ParticleEmitter>("Jackpot/Coins")) coins->Stop();
  KillTweens(node().At("Frame"));
  ZuvIzovGUIManager::instance()->ClearAllNotifications();
  ZuvIzovGUIManager::instance()->PlayMusic(ZuvIzovSlotManager::instance()->keyScatter
                                               ? ZuvIzovSound::musicBackgroundFreeSpin
                                               : ZuvIzovSound::musicBackgroundMainGame);
}

ZUVI_SCRIPT(ZuvIzovJackpots)

}  // namespace ZUVI::XARN::ZUVIZOV
