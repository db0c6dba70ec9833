// ZarodIdidudi's server side, with no network in sight: three reels paid by ways at the bet level, free spins of a
// type the player chooses, and the twelve-coin jackpot pick of three bonus symbols. The slot-machine base feeds it
// requests, pays the jackpots and sends what it answers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/random.h"
#include "games/slots/zarodididudi/rules/zarodididudi_rules.h"

namespace ZUVI::sandbox {

/// What the server keeps for each player between logins.
struct ZarodIdidudiSaved {
  int fstyp = -1;  ///< -1 no free spins, 0 waiting for a choice, 1 to 3 the type.
  int fs = 0;
  std::int64_t bm = 0;
  int level = 0;            ///< The series' bet level, from 1.
  bool pick = false;        ///< The jackpot pick is open.
  std::int64_t micoin = 0;  ///< Its base amount.
  std::vector<int> board;   ///< What each coin holds.
  std::vector<int> opened;
};
BOOST_DESCRIBE_STRUCT(ZarodIdidudiSaved, (), (fstyp, fs, bm, level, pick, micoin, board, opened))

enum class ZarodIdidudiOutcome { Any, Lose, Ways, Big, Super, Scatter, Bonus, Jackpot };

class ZarodIdidudiMachine {
 public:
  static constexpr std::array<std::int64_t, 4> kTierBets{880, 8'800, 44'000, 176'000};
  static constexpr std::array<std::int64_t, 4> kJackpotSeeds{100'000, 1'000'000, 5'000'000, 20'000'000};

  struct Spin {
    XARN::ZARODIDIDUDI::ZarodIdidudiSpinSlotResultContent result;
    std::int64_t debit = 0;
    bool jackpot = false;
  };

  /// Nothing for a bet the lists do not hold, one that differs from a free series', or while a choice or the pick
  /// waits. A big or super win pays this many tenths of the total bet: 0 pays 6 or 12.5 total bets, the least of each
  /// tier at the first level being out of the ways' reach.
  std::optional<Spin> Play(ZarodIdidudiSaved& saved, std::int64_t bm, int level, Random& random,
                           ZarodIdidudiOutcome outcome = ZarodIdidudiOutcome::Any, int tenths = 0) const;
  std::optional<XARN::ZARODIDIDUDI::ZarodIdidudiChooseFreeSpinTypeResultContent> Choose(ZarodIdidudiSaved& saved,
                                                                                        int type) const;
  /// The pick that three bonus symbols dealt.
  std::optional<XARN::ZARODIDIDUDI::ZarodIdidudiStartMiniGameResultContent> StartPick(
      const ZarodIdidudiSaved& saved) const;
  std::optional<XARN::ZARODIDIDUDI::ZarodIdidudiChooseItemMiniGameResultContent> Pick(ZarodIdidudiSaved& saved,
                                                                                      int index) const;
  static const std::vector<std::vector<int>>& Strips();
  /// Whether drawn boards may hold scatters: a long run of auto play leaves them out, as the cards wait for a tap.
  bool scatters = true;

 private:
  SLOTS::Board Shape(ZarodIdidudiOutcome outcome, Random& random) const;
};

}  // namespace ZUVI::sandbox
