#include "games/slots/zuvizov/zuvizov_free_spins.h"

#include <cmath>

#include "engine/content/script.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/common/counting_label.h"
#include "games/slots/kit/panel_free_spin.h"
#include "games/slots/kit/rules/win_tiers.h"
#include "games/slots/zuvizov/zuvizov_data_slot_game.h"
#include "games/slots/zuvizov/zuvizov_game.h"
#include "games/slots/zuvizov/zuvizov_gui_manager.h"
#include "games/slots/zuvizov/zuvizov_profile.h"
#include "games/slots/zuvizov/zuvizov_slot_handle_message.h"
#include "games/slots/zuvizov/zuvizov_slot_manager.h"
#include "xarn/config/games_config.h"

namespace ZUVI::XARN::ZUVIZOV {
namespace {

constexpr char kAutoChoice[] = "auto choice";
constexpr char kCountTask[] = "count spins";

ZuvIzovGUIManager& Gui() { return *ZuvIzovGUIManager::instance(); }

/// Shows a panel, its box growing into place while the shade behind it stays still.
void PopIn(Node& panel) {
  panel.SetActive(true);
  const Ref<Node> box = panel.FindNamed("Box");
  Node& grows = box ? *box : panel;
  KillTweens(grows);
  grows.SetScale(0.7f);
  ScaleTo(grows, 1, 0.4f).Eased(Ease::OutBack);
}
ZuvIzovSlotManager& Slots() { return *ZuvIzovSlotManager::instance(); }

}  // namespace

void ZuvIzovFreeSpins::OnInstanceCreated() {
  BindTap(node(), "OnFreeType", this, [this](Node& sender) {
    if (const std::optional<int> type = ParseNumber<int>(sender.name().substr(4))) Choose(*type);
  });
  BindTap(node(), "OnCloseFreeEnd", this, [this] {
    Gui().PlayTap();
    Gui().ClearAllNotifications();
    CloseFreeSpinPanel();
  });
  for (const char* panel : {"FreeChoice", "FreeCount", "FreeEnd"}) SetVisible(node(), panel, false);
}

Task ZuvIzovFreeSpins::ChooseType() {
  chosen_ = counted_ = false;
  co_await StartEffectShowChooseTypeOfFreeSpin();
  co_await Until([this] { return counted_; });
}

void ZuvIzovFreeSpins::StartChoiceFromIdle() {
  Start(
      [this]() -> Task {
        co_await ChooseType();
        Slots().cycle().Spin();
      },
      "idle choice");
}

Task ZuvIzovFreeSpins::StartEffectShowChooseTypeOfFreeSpin() {
  Gui().SetGuiButtonState(false);
  Gui().Play(ZuvIzovSound::soundFreeSpinBegin);
  Gui().Play(ZuvIzovSound::ZuvIzovDragonFireBall);
  SetVisible(node(), "FreeIntro", true);
  co_await Seconds(1.5);
  Gui().Play(ZuvIzovSound::ZuvIzovDragonBanner);
  co_await Seconds(0.5);
  Gui().PlayMusic(ZuvIzovSound::musicBackgroundFreeSpin);
  Node& panel = node().At("FreeChoice");
  PopIn(panel);
  for (int type = 1; type <= 3; ++type) SetInteractable(*panel.FindNamed("Type" + std::to_string(type)), "", true);
  co_await Seconds(1);
  SetVisible(node(), "FreeIntro", false);
  choosing_ = true;
  Gui().ShowTimeCountdownNotification(Tr("key_slot_ZuvIzov_notifyAutoChooseFreeSpin"), kFreeChoiceNotice);
  After(kFreeChoiceSeconds, [this] { Choose(kDefaultFreeSpinType); }, kAutoChoice);
}

void ZuvIzovFreeSpins::Choose(int type) {
  // One request for each choice: a second tap, or the time-out after a tap, sends nothing.
  if (!choosing_ || chosen_) return;
  chosen_ = true;
  Stop(kAutoChoice);
  Gui().PlayTap();
  for (int button = 1; button <= 3; ++button) {
    SetInteractable(*node().At("FreeChoice").FindNamed("Type" + std::to_string(button)), "", false);
  }
  ZuvIzovSlotHandleMessage::instance()->RequestChooseFreeSpin(type);
}

void ZuvIzovFreeSpins::ShowDialogFreeSpinTypeSelected() {
  Stop(kAutoChoice);
  choosing_ = false;
  Gui().ClearAllNotifications();
  Start(CountSpins(), kCountTask);
}

Task ZuvIzovFreeSpins::CountSpins() {
  const int spins = ZuvIzovDataSlotGame::instance()->freeSpinCount;
  SetVisible(node(), "FreeChoice", false);
  Node& dialog = node().At("FreeCount");
  PopIn(dialog);
  Slots().keyScatter = true;
  Slots().countScatter = spins;
  Gui().PlayMusic(ZuvIzovSound::musicBackgroundFreeSpin);
  Gui().Play(ZuvIzovSound::ZuvIzovPop8FreeStart);
  GAMES::CountingLabel::On(dialog.At("Count")).Count(0, spins, 0.5f, 0, 0.05f);
  UpdateTextCountFreeSpin(spins);
  co_await Seconds(3);
  dialog.SetActive(false);
  co_await Seconds(1);
  counted_ = true;
  // A series resumed on entry starts from an idle machine; one just won goes on inside its spin cycle.
  if (Slots().cycle().IsIdle() && !IsRunning("idle choice")) Slots().cycle().Spin();
}

void ZuvIzovFreeSpins::UpdateTextCountFreeSpin(int count) {
  SetVisible(node(), "Bottom/Spin/Icon", false);
  node().At<SLOTS::PanelFreeSpinScript>("FreeSwitch").ActivePanelFreeSpin();
  SetText(node(), "Bottom/Spin/Free/Count", std::to_string(std::max(count, 0)));
}

Task ZuvIzovFreeSpins::ShowResultEndFreeSpin() {
  const XarnBaseLineConfig& config = Service<XarnGameConfigManager>().Config.ZuvIzov;
  const XarnWinConfig normal = config.NormalWin.value_or(XarnWinConfig{5, 4, 15, false});
  const XarnWinConfig big = config.BigWin.value_or(XarnWinConfig{10, 4, 15, true});
  const std::int64_t won = Slots().currentSpinWinningAmount;
  const std::int64_t multiples = std::max<std::int64_t>(1, SLOTS::WholeMultiples(won, Gui().bet().Total()));
  const double count =
      SLOTS::ProportionalCount(multiples, big.DurationCountDown, normal.XTimeWinXu, big.MaxDurationCountDown);
  const int stay = static_cast<int>(std::nearbyint(count)) + 1;
  Node& panel = node().At("FreeEnd");
  PopIn(panel);
  isClosingFreeSpin = false;
  if (won < 1) Gui().ShowNotification(Tr("key_slot_ZuvIzov_maymanlansau"));
  GAMES::CountingLabel::On(*panel.FindNamed("Counter"))
      .Count(0, won * ZuvIzovGame::FLAG_RATE_X10, static_cast<float>(count));
  Gui().ShowTimeCountdownNotification(Tr("key_slot_ZuvIzov_notifyAutoOffBigWin"), stay);
  const double closeAt = World::Current().clock().game_time() + stay;
  co_await Until([this, closeAt] { return isClosingFreeSpin || World::Current().clock().game_time() >= closeAt; });
  CloseFreeSpinPanel();
}

void ZuvIzovFreeSpins::CloseFreeSpinPanel() {
  if (isClosingFreeSpin && !node().At("FreeEnd").active()) return;
  isClosingFreeSpin = true;
  SetVisible(node(), "FreeEnd", false);
  SetVisible(node(), "FreeChoice", false);
  SetVisible(node(), "Bottom/Spin/Icon", true);
  node().At<SLOTS::PanelFreeSpinScript>("FreeSwitch").DeactivePanelFreeSpin();
  Slots().keyScatter = false;
  Slots().countScatter = -1;
  Gui().PlayMusic(ZuvIzovSound::musicBackgroundMainGame);
  Slots().ResetAllAmount();
}

ZUVI_SCRIPT(ZuvIzovFreeSpins)

}  // namespace ZUVI::XARN::ZUVIZOV
