// Monopoly's server side, with no network in sight: the reel strips of five reels of four, wins by ways, the money
// collected at each bet, the prize strip, the utility bonus with its hands and wheel, free spins with a money card each
// and extra free spins. The slot-machine base feeds it requests, pays the jackpots and sends what it answers.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/random.h"
#include "games/slots/monopoly/rules/monopoly_rules.h"

namespace ZUVI::sandbox {

/// What the server keeps for each player between spins and logins.
struct MonopolySaved {
  int fs = 0;           ///< Free spins owed.
  int exfs = 0;         ///< Extra free spins owed.
  std::int64_t bm = 0;  ///< The stake of the spins owed.
  int itx = 0;          ///< The money card of the running free spins, and the values the cards held.
  std::vector<int> rd;
  int card = 0;     ///< The value of the card turned for the next free spin; 0 for none.
  int strip = 0;    ///< 1: the prize strip waits to be spun.
  int utility = 0;  ///< 1: the utility bonus waits to open; 2: it is open.
  int extra = 0;    ///< 1: the extra spins wait to be drawn.
  std::int64_t micoin = 0;
  std::vector<std::int64_t> wcoins;
  int picks = 0;
  bool scripted = false;  ///< The utility bonus that a journey asked for: two wheel spins, then its end.
  std::map<std::int64_t, std::map<int, std::int64_t>> collected;  ///< By stake, by money kind.
};
BOOST_DESCRIBE_STRUCT(MonopolySaved, (),
                      (fs, exfs, bm, itx, rd, card, strip, utility, extra, micoin, wcoins, picks, scripted, collected))

enum class MonopolyOutcome { Any, Lose, Ways, Big, Strip, Free, Extra, Jackpot, Malformed };

class MonopolyMachine {
 public:
  static constexpr std::array<std::int64_t, 4> kTierBets{200, 800, 2'000, 8'000};
  static constexpr std::array<std::int64_t, 4> kJackpotSeeds{40'000, 400'000, 2'000'000, 8'000'000};
  static constexpr int kFreeSpins = 8;
  static constexpr int kExtraSpins = 3;

  struct Spin {
    XARN::MONOPOLY::MonopolySpinResultContent result;
    std::string refused;
    bool complaint = false;
    std::int64_t debit = 0;
    bool paid = false;
    bool jackpot = false;
    int freeSpinsWon = 0;
  };

  /// A spin at stake `bm`, which must be one of the list: free while free or extra spins are owed.
  Spin Play(MonopolySaved& saved, std::int64_t bm, Random& random,
            MonopolyOutcome outcome = MonopolyOutcome::Any) const;
  /// The strip lands on `prize` (0: one drawn); a money prize pays what was collected of it, and is then collected
  /// anew. Nothing when no strip waits.
  std::optional<XARN::MONOPOLY::MonopolyPrizeStripContent> SpinStrip(MonopolySaved& saved, int prize,
                                                                     Random& random) const;
  std::optional<XARN::MONOPOLY::MonopolyUtilityContent> OpenUtility(MonopolySaved& saved) const;
  /// A hand of the open utility bonus: a wheel spin, or its end, whose `micoin` is then paid.
  std::optional<XARN::MONOPOLY::MonopolyPickHandContent> PickHand(MonopolySaved& saved, Random& random) const;
  std::optional<XARN::MONOPOLY::MonopolyMoneyCardsContent> TurnCard(MonopolySaved& saved, int itx,
                                                                    Random& random) const;
  std::optional<XARN::MONOPOLY::MonopolyExtraSpinsContent> DrawExtraSpins(MonopolySaved& saved) const;
  static const std::vector<std::vector<int>>& Strips();
};

}  // namespace ZUVI::sandbox
