/*
 * Changes which lines are played, from the popup's buttons and the bar's steppers, in the
 * LineChoice that the stake holds. Single changes meet in SelectedLine, which lets Toggle decide
 * and turns a refusal into a notice or a top-up popup. Changes that go through end in Changed,
 * which redraws the markers before the machine's hook runs. Setup must come first, and the stake
 * and screen must outlive the panel.
 */
#include "games/slots/notify/line_panel.h"

#include <algorithm>
#include <limits>

#include "base/text.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/ui/handlers.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/slots/kit/rules/stake.h"
#include "games/slots/kit/slot_screen.h"

namespace ZUVI::SLOTS {

void LinePanel::Setup(LinePanelProfile profile, LinePanelHooks hooks, AddedLevelLineStake& stake, SlotScreen& screen) {
  profile_ = std::move(profile);
  hooks_ = std::move(hooks);
  stake_ = &stake;
  screen_ = &screen;
  Node& root = node();
  BindTap(root, "OnShowLines", this, [this] {
    Tap();
    if (Allowed()) Show(true);
  });
  BindTap(root, "OnCloseLines", this, [this] {
    Tap();
    Show(false);
  });
  BindTap(root, "OnLineToggle", this, [this](Node& sender) {
    // "Line7" is cut to 7 and becomes index 6 below, since names count from 1 and the choice from
    // 0.
    const std::optional<int> number = ParseNumber<int>(std::string_view(sender.name()).substr(4));
    if (!number || !Allowed()) return;
    Tap();
    SelectedLine(*number - 1);
  });
  BindTap(root, "OnChooseAll", this, [this] { ChooseAll(); });
  BindTap(root, "OnClearLines", this, [this] { UnChooseAll(); });
  BindTap(root, "OnChooseOdd", this, [this] { ChooseOdd(); });
  BindTap(root, "OnChooseEven", this, [this] { ChooseEven(); });
  BindTap(root, "OnUpLine", this, [this] { OnUpLineBetClicked(); });
  BindTap(root, "OnDownLine", this, [this] { OnDownLineBetClicked(); });
}

void LinePanel::Tap() const { profile_.tapSound.empty() ? screen_->PlayTap() : screen_->Play(profile_.tapSound); }

void LinePanel::Changed() {
  Mark();
  if (hooks_.changed) hooks_.changed();
}

void LinePanel::SelectedLine(int index, bool tested) {
  LineChoice& lines = stake_->lines();
  if (index < 0 || index >= lines.lines()) return;
  // The largest possible number of coins stands in for the real ones, so an untested line is not
  // refused for its price.
  const std::int64_t coins = tested ? screen_->Coins() : std::numeric_limits<std::int64_t>::max();
  switch (lines.Toggle(index, stake_->BetPerLine(), coins)) {
    case LineToggle::KeptLast: return screen_->ShowNotification(Tr(profile_.keptLastKey));
    case LineToggle::Unaffordable: return screen_->Show(PopupRole::TopUp, Tr(profile_.unaffordableKey));
    case LineToggle::NoSuchLine: return;
    case LineToggle::Added:
    case LineToggle::Dropped: break;
  }
  Changed();
  if (hooks_.toggled) hooks_.toggled(index);
}

void LinePanel::ChooseAll() {
  Tap();
  if (!Allowed()) return;
  // Changed still runs after the top-up popup, because the coins may have paid for some of the
  // lines.
  if (stake_->lines().ChooseAll(stake_->BetPerLine(), screen_->Coins()) == LineToggle::Unaffordable) {
    screen_->Show(PopupRole::TopUp, Tr(profile_.unaffordableKey));
  }
  Changed();
}

void LinePanel::UnChooseAll() {
  Tap();
  if (!Allowed()) return;
  stake_->lines().ChooseFirst();
  Changed();
}

void LinePanel::ChooseOdd() { ChooseAlternate(1); }
void LinePanel::ChooseEven() { ChooseAlternate(0); }

void LinePanel::ChooseAlternate(int first) {
  // Starting from all lines gives the same result whatever was chosen before; this call also plays
  // the tap.
  ChooseAll();
  if (!Allowed()) return;
  // Each line of the other half is dropped as a toggle would drop it, so the last one still stays.
  LineChoice& lines = stake_->lines();
  for (int line = first; line < lines.lines(); line += 2) {
    // Toggle works both ways, so without the test a line that the coins left out would be added
    // here instead of dropped.
    if (lines.IsChosen(line)) lines.Toggle(line, stake_->BetPerLine(), screen_->Coins());
  }
  // A line that the coins left out of all is taken up here when the half needs it.
  for (int line = 1 - first; line < lines.lines(); line += 2) {
    if (!lines.IsChosen(line)) lines.Toggle(line, stake_->BetPerLine(), screen_->Coins());
  }
  // The toggled hook is not called for these steps, so the reels do not show each line in turn.
  Changed();
}

void LinePanel::OnUpLineBetClicked() {
  if (!Allowed()) return;
  const LineChoice& lines = stake_->lines();
  if (lines.Count() >= lines.lines()) return Tap();
  // With 4 lines at 100 each, a fifth makes 500, and the coins must be more than 500.
  if (stake_->BetPerLine() * (lines.Count() + 1) >= screen_->Coins()) {
    Tap();
    return screen_->Show(PopupRole::TopUp, Tr(profile_.unaffordableKey));
  }
  int lowest = 0;
  while (lowest < lines.lines() - 1 && lines.IsChosen(lowest)) ++lowest;
  SelectedLine(lowest);
}

void LinePanel::OnDownLineBetClicked() {
  if (!Allowed()) return;
  const LineChoice& lines = stake_->lines();
  if (lines.Count() <= 1) return Tap();
  int highest = lines.lines() - 1;
  while (highest > 0 && !lines.IsChosen(highest)) --highest;
  SelectedLine(highest);
}

void LinePanel::Show(bool open) { SetVisible(node(), profile_.popup, open); }

bool LinePanel::IsOpen() const { return node().At(profile_.popup).active(); }

void LinePanel::Mark() {
  const LineChoice& lines = stake_->lines();
  for (int line = 1; line <= lines.lines(); ++line) {
    SetVisible(node(), profile_.popup + "/Box/Lines/Line" + std::to_string(line) + "/On", lines.IsChosen(line - 1));
  }
}

ZUVI_SCRIPT(LinePanel)

}  // namespace ZUVI::SLOTS
