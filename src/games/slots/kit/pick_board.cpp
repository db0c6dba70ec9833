/*
 * Runs a board of hidden items: a pick is sent out, its answer turns the item over, and rows
 * collect the kinds found. `open_` marks items taken, `revealed_` those answered, and `pending_`
 * the last pick still out; Pick, Reveal and Refused move an item between these states, and Unlock
 * then works out which items take a tap. For a player who does nothing, an armed sweep makes the
 * picks through the same Pick. Setup comes first, as its Reset gives the lists their size.
 */
#include "games/slots/kit/pick_board.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/handlers.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/common/counting_label.h"
#include "games/common/money_text.h"
#include "games/slots/kit/slot_count.h"
#include "games/slots/kit/slot_notices.h"

namespace ZUVI::SLOTS {
namespace {

// The sweep and the delay before it run under separate names, so that arming anew can stop the
// delay and leave the sweep going.
constexpr char kSweep[] = "sweep";
constexpr char kArm[] = "arm sweep";
constexpr float kFlipSeconds = 0.3f;
constexpr int kMostKinds = 32;  ///< Kinds of a board's rows are looked for up to this.

/// An item's part that a board may leave out: a value board needs no face, a kind board no value.
void ShowPart(Node& item, std::string_view part, bool shown) {
  if (const Ref<Node> found = item.Find(part)) found->SetActive(shown);
}

}  // namespace

void PickBoard::Setup(PickBoardProfile profile, PickBoardHooks hooks) {
  profile_ = std::move(profile);
  hooks_ = std::move(hooks);
  // A path ending in "/Item" gives "Item", so a tap on "Item12" picks 12. With no slash, rfind's
  // npos plus 1 wraps to 0 and the whole path is the prefix.
  const std::string prefix = profile_.itemPath.substr(profile_.itemPath.rfind('/') + 1);
  BindTap(node(), "OnPickBoard", this, [this, prefix](Node& sender) {
    if (const std::optional<int> index = ParseNumber<int>(sender.name().substr(prefix.size()))) Pick(*index);
  });
  Reset();
}

Ref<Node> PickBoard::Part(std::string_view path) const {
  const Ref<Node> found = node().Find(path);
  return found ? found : node().FindNamed(path);
}

void PickBoard::Reset() {
  // Stopped first, or an armed sweep would go on to pick from the fresh board.
  StopSweep();
  open_.assign(profile_.items, false);
  revealed_.assign(profile_.items, false);
  shown_.assign(profile_.items, 0);
  rows_.clear();
  pending_ = -1;
  over_ = locked_ = false;
  for (int index = 0; index < profile_.items; ++index) {
    const Ref<Node> item = Part(Item(index));
    if (!item) continue;
    // A flip still running would go on changing the item, and one cut short leaves it almost
    // edge-on, hence the scale of 1.
    KillTweens(*item);
    item->SetScale(1);
    ShowPart(*item, "Back", true);
    ShowPart(*item, "Face", false);
    ShowPart(*item, "Value", false);
  }
  // Absent rows are skipped rather than ending the search, so a board's kinds may start at 1 or
  // have gaps.
  for (int kind = 0; kind <= kMostKinds; ++kind) {
    const Ref<Node> row = Part(Row(kind));
    if (!row) continue;
    for (int mark = 0; mark < profile_.rowLength; ++mark) {
      if (const Ref<Node> place = row->Find("Mark" + std::to_string(mark))) place->SetActive(false);
    }
    if (const Ref<Node> full = row->Find("Full")) full->SetActive(false);
  }
  Unlock();
}

void PickBoard::Pick(int index) {
  if (over_ || locked_ || index < 0 || index >= profile_.items || open_[index]) return;
  if (profile_.oneInFlight && pending_ >= 0) return;
  // Set before the send, so that an answer given within that call already finds the pick.
  open_[index] = true;
  pending_ = index;
  if (hooks_.tap) hooks_.tap();
  if (const Ref<Node> item = Part(Item(index))) PunchScale(*item, 0.15f, 0.4f);
  hooks_.send(index);
  Unlock();
}

bool PickBoard::Reveal(int index, int shown) {
  if (index < 0 || index >= profile_.items) {
    Log::Warn("Dropped the answer for an item the board lacks");
    return false;
  }
  if (revealed_[index]) {
    Log::Warn("Dropped a second answer for item {} of the board", index);
    return false;
  }
  // The item need not have been picked here: an answer for an untouched one opens it as well.
  open_[index] = revealed_[index] = true;
  // Only its own answer clears it: with several picks out, the answer for item 3 leaves a newer
  // pick of 5 pending.
  if (pending_ == index) pending_ = -1;
  Face(index, shown);
  Unlock();
  return true;
}

bool PickBoard::Refused() {
  // False tells the caller that no pick was waiting, so nothing was reopened.
  if (pending_ < 0 || revealed_[pending_]) return false;
  open_[pending_] = false;
  if (const Ref<Node> item = Part(Item(pending_))) {
    KillTweens(*item);
    item->SetScale(1);
  }
  pending_ = -1;
  Unlock();
  return true;
}

void PickBoard::RevealRest(std::span<const int> board) {
  for (int index = 0; index < profile_.items && index < static_cast<int>(board.size()); ++index) {
    // Items already taken keep their faces; a `board` shorter than the item count leaves the
    // others closed.
    if (open_[index]) continue;
    open_[index] = revealed_[index] = true;
    Face(index, board[index]);
  }
  Unlock();
}

void PickBoard::Face(int index, int shown) {
  // Kept at once, before the flip ends, so ItemsShowing can count the item while it still turns.
  shown_[index] = shown;
  const Ref<Node> found = Part(Item(index));
  if (!found) return;
  Node& item = *found;
  // The item turns edge-on, changes its face and turns back.
  KillTweens(item);
  ScaleTo(item, Vec3(0.01f, 1, 1), kFlipSeconds / 2).OwnedBy(this).OnComplete([this, index, shown] {
    const Ref<Node> turned = Part(Item(index));
    if (!turned) return;
    ShowPart(*turned, "Back", false);
    if (profile_.reveal == PickReveal::Kind) {
      ShowPart(*turned, "Face", true);
      SetPicture(*turned, "Face", profile_.kindPicture + std::to_string(shown));
    } else {
      ShowPart(*turned, "Value", true);
      SetText(*turned, "Value", profile_.valuePrefix + std::to_string(shown));
    }
    ScaleTo(*turned, 1, kFlipSeconds / 2).Eased(Ease::OutBack).OwnedBy(this);
  });
}

int PickBoard::RowCount(int kind) const {
  const auto row = std::ranges::find(rows_, kind, &std::pair<int, int>::first);
  return row == rows_.end() ? 0 : row->second;
}

bool PickBoard::RowFull(int kind) const { return RowCount(kind) >= profile_.rowLength; }

// Gives the row's new count, or 0 when there is no such row or it is full. With a length of 3, the
// first call lights "Mark0" and gives 1, the third lights "Mark2" and "Full" and gives 3, and a
// fourth gives 0.
int PickBoard::FillRow(int kind) {
  const Ref<Node> row = Part(Row(kind));
  if (!row || RowFull(kind)) return 0;
  auto found = std::ranges::find(rows_, kind, &std::pair<int, int>::first);
  if (found == rows_.end()) found = rows_.insert(rows_.end(), {kind, 0});
  const std::string mark = "Mark" + std::to_string(found->second);
  ++found->second;
  if (const Ref<Node> place = row->Find(mark)) {
    place->SetActive(true);
    SetPicture(*place, "", profile_.kindPicture + std::to_string(kind));
    place->SetScale(0.01f);
    ScaleTo(*place, 1, 0.3f).Eased(Ease::OutBack).OwnedBy(this);
  }
  if (found->second >= profile_.rowLength) {
    if (const Ref<Node> full = row->Find("Full")) full->SetActive(true);
  }
  return found->second;
}

void PickBoard::Over() {
  over_ = true;
  StopSweep();
  Unlock();
}

void PickBoard::Lock(bool locked) {
  // Kept apart from `over_`, so lifting the lock does not open a finished board.
  locked_ = locked;
  Unlock();
}

// Closes items as well as opening them, from the whole state at once; a method that changes
// `open_`, `pending_`, `locked_` or `over_` must call it afterwards.
void PickBoard::Unlock() {
  const bool blocked = over_ || locked_ || (profile_.oneInFlight && pending_ >= 0);
  for (int index = 0; index < profile_.items; ++index) {
    if (const Ref<Node> item = Part(Item(index))) SetInteractable(*item, "", !blocked && !open_[index]);
  }
}

std::vector<int> PickBoard::ItemsShowing(int shown) const {
  std::vector<int> items;
  for (int index = 0; index < profile_.items; ++index) {
    // `shown_` is 0 before an answer, so without the test of `open_` a search for 0 would also
    // find untouched items.
    if (open_[index] && shown_[index] == shown) items.push_back(index);
  }
  return items;
}

void PickBoard::ArmSweep(double delay) {
  // A sweep under way goes on until the armed one takes over; only the last arming is kept.
  Stop(kArm);
  After(
      delay,
      [this] {
        // The old sweep ends here, so two never pick side by side.
        Stop(kSweep);
        if (over_) return;
        if (!profile_.sweep.suggestion.empty() && hooks_.notices) hooks_.notices->Show(Tr(profile_.sweep.suggestion));
        Start(Sweep(), kSweep);
      },
      kArm);
}

void PickBoard::StopSweep() {
  Stop(kArm);
  Stop(kSweep);
}

// The delay counts too, so a touch before the sweep has begun also calls it off.
bool PickBoard::IsSweeping() const { return IsRunning(kSweep) || IsRunning(kArm); }

Task PickBoard::Sweep() {
  const PickSweep& sweep = profile_.sweep;
  co_await Seconds(sweep.idleSeconds);
  // The countdown is a notice of its own: it runs out even when a touch calls the sweep off.
  if (hooks_.notices && !sweep.countdown.empty())
    hooks_.notices->Countdown(Tr(sweep.countdown), sweep.countdownSeconds);
  co_await Seconds(sweep.countdownSeconds + sweep.holdSeconds);
  do {
    for (int index = 0; index < profile_.items && !over_; ++index) {
      // Read before Pick, which opens the item itself. With items 0 and 1 open and no
      // `waitsOnOpen`, the sweep passes straight on to 2 and pauses only after it.
      const bool wasOpen = open_[index];
      // A board of one pick at a time waits for the answer before the next.
      if (profile_.oneInFlight) co_await Until([this] { return pending_ < 0 || over_; });
      // The wait above also ends when the board is over, and then nothing more may be picked.
      if (over_) break;
      Pick(index);
      if (!wasOpen || sweep.waitsOnOpen) co_await Seconds(sweep.every);
    }
  } while (sweep.repeats && !over_);
}

void PickBoard::OnUpdate() {
  if (!IsSweeping()) return;
  // Any finger that comes down, on an item or anywhere else, says that the player is there.
  for (const Touch& touch : Service<Input>().Touches()) {
    // Only a finger coming down counts; one held since before does not stop the sweep.
    if (touch.phase == TouchPhase::Began) return StopSweep();
  }
}

void PickBoard::ShowPrizes(std::span<const std::int64_t> amounts, const PrizeLabels& labels) {
  for (int index = 0;; ++index) {
    const Ref<Node> label = Part(labels.path + std::to_string(index));
    if (!label) break;
    // Labels are taken from 0 to the first one missing. With 3 amounts and 5 labels, labels 3 and
    // 4 are blanked, so no old prize stays up.
    if (index >= static_cast<int>(amounts.size())) {
      SetText(*label, "", "");
      continue;
    }
    const std::int64_t amount = amounts[index];
    // A counted label takes its look from `kSlotCount`; `prefix` and `grouped` apply only to
    // amounts shown at once.
    if (labels.countSeconds > 0) {
      GAMES::CountingLabel::On(*label).Count(0, amount, labels.countSeconds, 0, kSlotCount);
      continue;
    }
    SetText(*label, "", labels.prefix + (labels.grouped ? GAMES::FormatMoney(amount) : std::to_string(amount)));
  }
}

ZUVI_SCRIPT(PickBoard)

}  // namespace ZUVI::SLOTS
