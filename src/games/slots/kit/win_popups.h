// The big-win and super-big-win popups of a machine: a count of the win that lasts longer the more bets it holds, then
// a second to read it; they close by themselves, by their button, or by a tap once they have shown for a while.
//
// Its node holds the panels `big` and `superBig`, each with a "Group" holding an "Amount" text, and "Coins" particles;
// the node `shakes` shakes under a popup that shakes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "games/slots/kit/slot_count.h"

namespace ZUVI::SLOTS {

class SlotNotices;

struct WinPopupProfile {
  /// Seconds of counting for each `multiple` total bets won, by popup; the big one stops at `cap`, the super one at
  /// `superCap`.
  double bigCount = 4;
  double superCount = 4;
  int multiple = 5;
  double cap = 15;
  double superCap = 15;
  /// The count grows by whole steps of `multiple` bets (one step at least), rather than in proportion.
  bool wholeSteps = false;
  /// The count follows the win's exact ratio to the bet, fractions of a bet included.
  bool exactRatio = false;
  /// The popup stays its count and a second more, as it stands; otherwise the count rounded to a whole second, and a
  /// second more.
  bool staysExactly = false;
  bool bigShakes = false;
  bool superShakes = true;
  double shakeSeconds = 3;  ///< Closing the popup earlier stills it.
  /// When set, a shake lasts the count and so many seconds more instead.
  std::optional<double> shakePastCount;
  double canCloseAfter = 6;  ///< A tap closes a popup only after this.
  bool tapCloses = true;     ///< Otherwise only the popup's close button and its time close it.
  int rate = 1;
  GAMES::CountStyle count = kSlotCount;  ///< How its amounts count, as the machine's others do.
  std::string big = "BigWin";
  std::string superBig = "SuperBigWin";
  std::string shakes = "Frame";
  std::string countdown;  ///< Language key of the notice that counts down to the close.
  /// When above 0, the win counts this long whatever it holds...
  double fixedCount = 0;
  /// ...and when above 0, the count is followed by a countdown of so many seconds in the popup's own text
  /// `countdownText`, the `countdown` key's text and the seconds left, each number standing a second; the popup closes
  /// a second after the last, and no notice counts.
  int countdownAfterCount = 0;
  std::string countdownText = "Group/Countdown";
  /// The close button, while the win still counts, shows the whole amount and starts the countdown; the next closes.
  bool closeEndsCountFirst = false;
};

struct WinPopupHooks {
  std::function<void(bool on)> music;  ///< The win's music, or the machine's own again.
  std::function<void()> tap;
  std::function<std::int64_t()> totalBet;
  std::function<void()> closed;  ///< The machine's win flags are spent.
  /// Whether the popup's own sound, the source "Sound" of each popup, is to be heard. Unset: always.
  std::function<bool()> soundOn;
  /// The machine's own shake of the screen for so many seconds, when it has one: true when it shook, false to leave
  /// it to the popup.
  std::function<bool(double seconds)> shake;
  /// Ends the machine's own shake when the popup closes early.
  std::function<void()> still;
  SlotNotices* notices = nullptr;
};

/// How long a popup counts a win up, and how long it stays.
struct PopupTiming {
  double count = 0;
  double stay = 0;
};
PopupTiming PopupTimingOf(std::int64_t won, std::int64_t totalBet, bool superBig, const WinPopupProfile& profile);

class WinPopups : public Component {
 public:
  void Setup(WinPopupProfile profile, WinPopupHooks hooks);
  /// As soon as the win is known: the popup's group scales in from nothing, and its pages get their smaller copies
  /// meanwhile.
  void Prepare(bool superBig);
  /// Until the popup has closed.
  Task Show(std::int64_t won, bool superBig);
  /// A tap on the popup: it closes only once it may.
  void TapToClose();
  void Hide();
  bool IsShowing() const { return showing_; }

 private:
  /// The countdown after the count, in the popup, until it closes.
  Task CountDown(Node& popup);
  /// The popup's amount, while it shows.
  Ref<Node> Amount() const;

  WinPopupProfile profile_;
  WinPopupHooks hooks_;
  bool showing_ = false;
  bool canHide_ = false;
  bool superBig_ = false;
  std::int64_t won_ = 0;
};

}  // namespace ZUVI::SLOTS
