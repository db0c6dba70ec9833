// A machine's four jackpots beside its reels: the counters, the marker of the tier that the bet plays for, and the
// dialog of a jackpot won. How a counter moves is the machine's: climbing its last stretch again and again, drifting
// just below the amount, or holding it.
//
// Its node holds "Top/Jackpots/Tier0" (mini) to "Tier3" (grand), each with "Amount", "Name" and "Mark", and the dialog
// "Jackpot" with "Box" (holding "Amount"), "Close" and the particles "Coins".
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "games/slots/kit/slot_count.h"

namespace ZUVI::SLOTS {

class SlotNotices;

/// How the tiers' labels count: Climb counts the last `climb` coins again and again; Drift wanders just below the
/// server's amount; Hold shows it; Straight counts from what it shows to each new amount of the server in
/// `shortClimbSeconds`, then holds it; Roll counts to each new amount in `rollSeconds`, and at each word of the server
/// that leaves it as it was climbs to it again from `idlePercent` below over `idleSeconds`.
enum class JackpotCounting { Climb, Drift, Hold, Straight, Roll };

struct JackpotProfile {
  JackpotCounting counting = JackpotCounting::Climb;
  std::int64_t climb = 500;  ///< Climb: the stretch counted again.
  double climbSeconds = 10;
  double shortClimbSeconds = 3;  ///< An amount below the stretch climbs from nothing, this fast.
  double rollSeconds = 10.5;
  double idleSeconds = 40;
  int idlePercent = 2;
  double dialogSeconds = 4;   ///< The dialog closes by itself after this.
  double countSeconds = 1.5;  ///< The amount won counts up this long.
  bool shakes = true;
  double shakeSeconds = 2;  ///< Closing the dialog earlier stills it.
  bool marksNone = false;   ///< A bet below every tier lights none; otherwise the lowest.
  bool marksAbove = false;  ///< A tier is marked only for a total bet above its least bet, not equal to it.
  int rate = 1;
  GAMES::CountStyle count = kSlotCount;  ///< How its amounts count, as the machine's others do.
  std::string shakeNode = "Frame";
  std::string countdown;  ///< Language key.
  std::string soundOpen;
};

struct JackpotHooks {
  std::function<void(bool on)> music;
  std::function<void()> tap;
  std::function<std::int64_t()> totalBet;
  /// The machine's own shake of the screen for so many seconds, when it has one: true when it shook, false to leave
  /// it to the dialog.
  std::function<bool(double seconds)> shake;
  /// Ends the machine's own shake when the dialog closes early.
  std::function<void()> still;
  SlotNotices* notices = nullptr;
};

class JackpotBoard : public Component {
 public:
  void Setup(JackpotProfile profile, JackpotHooks hooks);
  /// Mini, minor, major, grand.
  void SetAmounts(const std::vector<std::int64_t>& amounts);
  /// The least total bet of each tier.
  void SetThresholds(std::vector<std::int64_t> thresholds);
  std::int64_t Amount(int tier) const { return amounts_.at(tier); }

  void StartCounters();
  /// A tier's counter starts afresh.
  void CountAgain(int tier);
  /// Marks the highest tier whose least bet the total bet reaches.
  void MarkTier();
  /// Until the dialog has closed, by itself or by its button.
  Task ShowWon(std::int64_t amount);

 private:
  Task CountTier(int tier);
  void Close();

  JackpotProfile profile_;
  JackpotHooks hooks_;
  std::array<std::int64_t, 4> amounts_{};
  std::array<int, 4> updates_{};  ///< How many times the server has told each tier's amount.
  std::vector<std::int64_t> thresholds_;
  bool closing_ = true;
};

/// The tier that a total bet plays for: the highest whose least bet it reaches; `none` when it reaches none.
int JackpotTierOf(const std::vector<std::int64_t>& thresholds, std::int64_t totalBet, int none = 0);

}  // namespace ZUVI::SLOTS
