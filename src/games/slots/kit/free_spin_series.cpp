/*
 * Drives a series of free spins from its call to its closing panel, reaching the machine through
 * hooks for locking, music, requests and spins. Choosing shows the types and waits; a pick sends
 * one, a refusal reopens the choice, and a grant starts the count, whose end releases whoever
 * waits on the counted flag. A series can also begin without the count panel. The end counts the
 * winnings up and closes by tap or by time. Setup comes first, since these steps use its profile
 * and hooks.
 */
#include "games/slots/kit/free_spin_series.h"

#include <algorithm>

#include "base/text.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/common/counting_label.h"
#include "games/slots/kit/panel_free_spin.h"
#include "games/slots/kit/rules/win_tiers.h"
#include "games/slots/kit/slot_count.h"
#include "games/slots/kit/slot_notices.h"
#include "games/slots/kit/spin_cycle.h"

namespace ZUVI::SLOTS {
namespace {

constexpr char kAutoChoice[] = "auto choice";
constexpr char kCountTask[] = "count spins";
constexpr char kIdleChoice[] = "idle choice";

/// Shows a panel, its box growing into place while the shade behind it stays still.
void PopIn(Node& panel) {
  panel.SetActive(true);
  const Ref<Node> box = panel.FindNamed("Box");
  Node& grows = box ? *box : panel;
  // A growth still running from an earlier showing would go on changing the scale against the new
  // one.
  KillTweens(grows);
  grows.SetScale(0.7f);
  ScaleTo(grows, 1, 0.4f).Eased(Ease::OutBack);
}

}  // namespace

double FreeSpinEndCount(std::int64_t won, std::int64_t totalBet, const FreeSpinProfile& profile) {
  // A series that won nothing still counts as one bet, so that the panel shows for a moment.
  const std::int64_t multiples = std::max<std::int64_t>(1, WholeMultiples(won, totalBet));
  return ProportionalCount(multiples, profile.countPerMultiple, profile.multiple, profile.countCap);
}

void FreeSpinSeries::Setup(FreeSpinProfile profile, FreeSpinHooks hooks) {
  profile_ = std::move(profile);
  hooks_ = std::move(hooks);
  BindTap(node(), "OnFreeType", this, [this](Node& sender) {
    // Skips the four letters of "Type", so "Type3" picks 3.
    if (const std::optional<int> type = ParseNumber<int>(sender.name().substr(4))) Pick(*type);
  });
  BindTap(node(), "OnFreeStart", this, [this] {
    // The flag also drops a second tap, and a tap that comes after the wait has timed out.
    if (started_) return;
    hooks_.tap();
    hooks_.notices->Clear();
    started_ = true;
  });
  BindTap(node(), "OnCloseFreeEnd", this, [this] {
    hooks_.tap();
    hooks_.notices->Clear();
    CloseEnd();
  });
  for (const char* panel : {"FreeIntro", "FreeChoice", "FreeCount", "FreeEnd"}) SetVisible(node(), panel, false);
}

Task FreeSpinSeries::Choose() {
  // Both flags may still be set from the last series: an old choice would block the new pick, and
  // an old count would end the wait below at once.
  chosen_ = counted_ = false;
  co_await Call();
  co_await Until([this] { return counted_; });
}

Task FreeSpinSeries::Won(int spins) {
  // Reset before the grant, so that the wait below sees this count's end and not the last one's.
  counted_ = false;
  hooks_.lock();
  Granted(spins);
  co_await Until([this] { return counted_; });
}

Task FreeSpinSeries::Begin(int spins, double after) {
  // A count still running would otherwise go on to announce the series again and try its own spin.
  Stop(kCountTask);
  hooks_.lock();
  hooks_.started(spins);
  if (profile_.wonSeriesMusic) hooks_.music(true);
  ShowCount(spins);
  // Releases a wait in Choose or Won, as the end of a count does.
  counted_ = true;
  co_await Seconds(after);
  // The machine may have started during the wait, and a choice made from idle spins by itself once
  // it returns.
  if (hooks_.cycle->IsIdle() && !IsRunning(kIdleChoice)) hooks_.cycle->Spin();
}

void FreeSpinSeries::Retriggered(int left, int added) {
  ShowCount(left);
  hooks_.play(profile_.soundCount);
  if (added > 0 && !profile_.retriggered.empty()) hooks_.notices->Show(Tr(profile_.retriggered, added));
}

bool SeriesIsOver(SeriesEnd end, int spinsLeft, bool flag) {
  // Only one source is heeded: with the server's flag the number left is ignored, and otherwise 0
  // left ends the series whatever the flag says.
  return end == SeriesEnd::ServerFlag ? flag : spinsLeft < 1;
}

void FreeSpinSeries::ChooseFromIdle() {
  Start(
      [this]() -> Task {
        co_await Choose();
        hooks_.cycle->Spin();
      },
      kIdleChoice);
}

Task FreeSpinSeries::Call() {
  hooks_.lock();
  hooks_.play(profile_.soundBegin);
  hooks_.play(profile_.soundFireball);
  SetVisible(node(), "FreeIntro", true);
  co_await Seconds(profile_.introSeconds[0]);
  hooks_.play(profile_.soundBanner);
  co_await Seconds(profile_.introSeconds[1]);
  if (profile_.wonSeriesMusic) hooks_.music(true);
  Node& panel = node().At("FreeChoice");
  PopIn(panel);
  // The pick of an earlier series left these buttons disabled.
  for (int type = 1; type <= profile_.types; ++type) {
    SetInteractable(*panel.FindNamed("Type" + std::to_string(type)), "", true);
  }
  co_await Seconds(profile_.introSeconds[2]);
  SetVisible(node(), "FreeIntro", false);
  // Set only after the intro, so a tap on a type while the intro still plays is dropped by Pick.
  choosing_ = true;
  ArmChoice();
}

void FreeSpinSeries::ArmChoice() {
  // Without a time for it, the choice waits for the player.
  if (profile_.choiceSeconds <= 0) return;
  hooks_.notices->Countdown(Tr(profile_.choiceNotice), profile_.choiceNoticeSeconds);
  After(profile_.choiceSeconds, [this] { Pick(profile_.defaultType); }, kAutoChoice);
}

bool FreeSpinSeries::Refused() {
  // True only when a choice was out; any other refusal is left to the caller.
  if (!choosing_ || !chosen_) return false;
  chosen_ = false;
  for (int button = 1; button <= profile_.types; ++button) {
    SetInteractable(*node().At("FreeChoice").FindNamed("Type" + std::to_string(button)), "", true);
  }
  // The countdown starts over, in place of the one that the choice stopped.
  hooks_.notices->Clear();
  ArmChoice();
  return true;
}

void FreeSpinSeries::Pick(int type) {
  // One request for each choice: a second tap, or the time-out after a tap, sends nothing.
  if (!choosing_ || chosen_ || type < 1 || type > profile_.types) return;
  chosen_ = true;
  Stop(kAutoChoice);
  hooks_.tap();
  for (int button = 1; button <= profile_.types; ++button) {
    SetInteractable(*node().At("FreeChoice").FindNamed("Type" + std::to_string(button)), "", false);
  }
  hooks_.send(type);
}

void FreeSpinSeries::Granted(int spins) {
  Stop(kAutoChoice);
  // From here neither a late tap nor a refusal can touch the choice.
  choosing_ = false;
  // With a count notice of its own, the notice stays up until Count clears it at its end.
  if (!profile_.ownCountNotice) hooks_.notices->Clear();
  Stop(kCountTask);
  Start(Count(spins), kCountTask);
}

Task FreeSpinSeries::Count(int spins) {
  SetVisible(node(), "FreeChoice", false);
  Node& dialog = node().At("FreeCount");
  PopIn(dialog);
  hooks_.started(spins);
  if (profile_.wonSeriesMusic) hooks_.music(true);
  hooks_.play(profile_.soundCount);
  GAMES::CountingLabel& count = GAMES::CountingLabel::On(*dialog.FindNamed("Count"));
  if (profile_.countsUp) {
    count.Count(0, spins, 0.5f, 0, profile_.count);
  } else {
    count.Show(spins);
  }
  ShowCount(spins);
  // Reset before the wait, or the start of an earlier series would end it at once.
  started_ = false;
  if (!profile_.countNotice.empty() && hooks_.notices) {
    hooks_.notices->Countdown(Tr(profile_.countNotice), profile_.countSeconds);
  }
  if (profile_.startButton) {
    // The deadline is in game time. When the series does not start by itself it is ignored, and
    // only the tap goes on.
    const double by = World::Current().clock().game_time() + profile_.countSeconds;
    const bool timesOut = profile_.startsByItself;
    co_await Until(
        [this, by, timesOut] { return started_ || (timesOut && World::Current().clock().game_time() >= by); });
    // After a time-out this makes the start button dead while the dialog leaves.
    started_ = true;
  } else {
    co_await Seconds(profile_.countSeconds);
  }
  if (const Ref<Node> box = profile_.countSlidesOut ? dialog.FindNamed("Box") : Ref<Node>()) {
    const Vec3 at = box->position();
    MoveTo(*box, Vec2(-1500, at.y), static_cast<float>(profile_.afterCount));
    co_await Seconds(profile_.afterCount);
    dialog.SetActive(false);
    // Put back only once the dialog is hidden, so that the box does not jump into view and the
    // next showing finds it in place.
    if (box) box->SetPosition(at);
  } else {
    dialog.SetActive(false);
    co_await Seconds(profile_.afterCount);
  }
  if (profile_.ownCountNotice) hooks_.notices->Clear();
  counted_ = true;
  // A series resumed on entry starts from an idle machine; one just won goes on inside its spin cycle.
  if (hooks_.cycle->IsIdle() && !IsRunning(kIdleChoice)) hooks_.cycle->Spin();
}

void FreeSpinSeries::ShowCount(int left) {
  SetVisible(node(), profile_.spinIcon, false);
  node().At<PanelFreeSpinScript>("FreeSwitch").ActivePanelFreeSpin();
  SetText(node(), profile_.counter, std::to_string(std::max(left, 0)));
}

Task FreeSpinSeries::End() {
  const std::int64_t won = hooks_.won();
  const bool fixed = profile_.endSeconds > 0;
  // A fixed stay without a count time of its own counts for a second less than it stays, leaving
  // the sum to be read: a stay of 5 counts for 4. The floor of 0.1 keeps a stay of 1 second or
  // less from a count of zero or below.
  const double count =
      fixed ? (profile_.endCountSeconds > 0 ? profile_.endCountSeconds : std::max(profile_.endSeconds - 1, 0.1))
            : FreeSpinEndCount(won, hooks_.totalBet(), profile_);
  const double stay = fixed ? profile_.endSeconds : StaySeconds(count);
  Node& panel = node().At("FreeEnd");
  PopIn(panel);
  // Opened again for this panel, since CloseEnd does nothing while it is set.
  closing_ = false;
  Node& counter = *panel.FindNamed("Counter");
  const bool inPanel = won < 1 && profile_.nothingWonInPanel;
  for (const char* part : {"Header", "Footer"}) {
    if (const Ref<Node> found = panel.FindNamed(part)) found->SetActive(!inPanel);
  }
  if (inPanel) {
    GAMES::CountingLabel::On(counter).Show(0);
    SetText(counter, "", Tr(profile_.nothingWon));
  } else {
    if (won < 1) hooks_.notices->Show(Tr(profile_.nothingWon));
    // The rate scales only the figure shown; the length of the count comes from the unscaled
    // winnings.
    GAMES::CountingLabel::On(counter).Count(0, won * profile_.rate, static_cast<float>(count), 0, profile_.count);
  }
  hooks_.notices->Countdown(Tr(profile_.endNotice), stay);
  const double closeAt = World::Current().clock().game_time() + stay;
  co_await Until([this, closeAt] { return closing_ || World::Current().clock().game_time() >= closeAt; });
  // After a tap the panel is closed already and this does nothing; after a time-out it does the
  // closing.
  CloseEnd();
}

void FreeSpinSeries::CloseEnd() {
  // Keeps the music change and the end hook to one run for each panel, whether the tap or the time
  // comes first.
  if (closing_) return;
  closing_ = true;
  SetVisible(node(), "FreeEnd", false);
  SetVisible(node(), "FreeChoice", false);
  SetVisible(node(), profile_.spinIcon, true);
  node().At<PanelFreeSpinScript>("FreeSwitch").DeactivePanelFreeSpin();
  hooks_.music(false);
  hooks_.ended();
}

ZUVI_SCRIPT(FreeSpinSeries)

}  // namespace ZUVI::SLOTS
