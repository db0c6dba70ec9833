// ZuvIzov's server side, with no network in sight: the reel strips, free spins with their wilds, the red-envelope
// counter and the bows that win a jackpot. The slot-machine base feeds it requests, pays the jackpots and sends what
// it answers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/random.h"
#include "games/slots/zuvizov/rules/zuvizov_rules.h"

namespace ZUVI::sandbox {

/// What the server keeps for each player between logins.
struct ZuvIzovSaved {
  int fstyp = -1;  ///< -1 no free spins, 0 waiting for a choice, above 0 the type.
  int fs = 0;
  std::int64_t bm = 0;
  int lines = 0;
  int migp = 0;
  std::int64_t micoin = 0;
};
BOOST_DESCRIBE_STRUCT(ZuvIzovSaved, (), (fstyp, fs, bm, lines, migp, micoin))

/// What the next spin must show, by order of a control command.
enum class ZuvIzovOutcome { Any, Lose, Line, Big, Super, Scatter, Jackpot, Envelopes };

class ZuvIzovMachine {
 public:
  static constexpr int kCounterMax = 40;
  /// The least total bet of each jackpot tier: mini, minor, major, grand.
  static constexpr std::array<std::int64_t, 4> kTierBets{500, 5'000, 25'000, 100'000};
  static constexpr std::array<std::int64_t, 4> kJackpotSeeds{50'000, 500'000, 2'500'000, 10'000'000};

  struct Spin {
    XARN::ZUVIZOV::ZuvIzovSpinSlotResultContent result;
    std::int64_t debit = 0;  ///< What the spin costs: nothing during free spins.
    bool jackpot = false;    ///< The bows won the tier that the bet plays for.
  };

  explicit ZuvIzovMachine(std::vector<SLOTS::PayLine> lines);

  /// Nothing for a bet that the lists do not hold, or one that differs from a free series'.
  std::optional<Spin> Play(ZuvIzovSaved& saved, std::int64_t bm, int lines, Random& random,
                           ZuvIzovOutcome outcome = ZuvIzovOutcome::Any);
  /// Free spins of a type, for a series that waits for its choice. Nothing when none waits or the type is unknown.
  std::optional<int> ChooseFreeSpins(ZuvIzovSaved& saved, int type) const;
  /// The envelope picked, when the counter is full: what each held, and what the player wins.
  std::optional<XARN::ZUVIZOV::ZuvIzovChooseItemMiniGameResultContent> PickEnvelope(ZuvIzovSaved& saved, int index,
                                                                                    Random& random) const;

  /// The highest tier that `total` plays for, or -1.
  static int TierOf(std::int64_t total);
  const std::vector<SLOTS::PayLine>& lines() const { return lines_; }

  /// The strips, one symbol list a reel.
  static const std::vector<std::vector<int>>& Strips();

 private:
  SLOTS::Board Draw(Random& random) const;
  SLOTS::Board Shape(ZuvIzovOutcome outcome, Random& random) const;
  std::int64_t Evaluate(const SLOTS::Board& board, int lines, std::int64_t betPerLine) const;

  std::vector<SLOTS::PayLine> lines_;
};

}  // namespace ZUVI::sandbox
