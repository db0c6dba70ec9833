// Vazizuz's server side, with no network in sight: six reels of three to seven rows with covered cells, free series on
// the mirrored machine, the sword meter and its prize wheel. The slot-machine base feeds it requests, pays the jackpots
// and sends what it answers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/random.h"
#include "games/slots/vazizuz/rules/vazizuz_rules.h"

namespace ZUVI::sandbox {

struct VazizuzSaved {
  int fs = 0;
  std::int64_t bm = 0;
  int lines = 0;
  int migp = 0;
  std::int64_t micoin = 0;
  bool wheel = false;      ///< The meter is full: the wheel waits for its stop.
  int nextMultiplier = 0;  ///< Where the next wheel lands, when a control command says; 0 for a draw.
};
BOOST_DESCRIBE_STRUCT(VazizuzSaved, (), (fs, bm, lines, migp, micoin, wheel, nextMultiplier))

enum class VazizuzOutcome { Any, Lose, Line, Big, Scatter, Swords, Warriors, Covers, Jackpot };

class VazizuzMachine {
 public:
  static constexpr int kMeterMax = 10;
  static constexpr int kFreeSpins = 8;
  static constexpr std::array<std::int64_t, 4> kTierBets{1'000, 10'000, 50'000, 200'000};
  static constexpr std::array<std::int64_t, 4> kJackpotSeeds{100'000, 1'000'000, 5'000'000, 20'000'000};

  struct Spin {
    XARN::SAMURAI::SamuraiSpinSlotResultContent result;
    std::int64_t debit = 0;
    bool jackpot = false;
  };

  explicit VazizuzMachine(std::vector<SLOTS::PayLine> lines);

  /// With `count` 1, a jackpot comes with a line of wilds that is a big win of its own.
  std::optional<Spin> Play(VazizuzSaved& saved, std::int64_t bm, int lines, Random& random,
                           VazizuzOutcome outcome = VazizuzOutcome::Any, int count = 0) const;
  /// The wheel's stop: where it lands and what it pays.
  std::optional<XARN::SAMURAI::SamuraiChooseItemMiniGameResultContent> StopWheel(VazizuzSaved& saved,
                                                                                 Random& random) const;
  static const std::vector<std::vector<int>>& Strips();

 private:
  SLOTS::Board Draw(Random& random) const;
  std::vector<SLOTS::PayLine> lines_;
};

}  // namespace ZUVI::sandbox
