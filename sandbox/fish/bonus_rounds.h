// The bonus rounds of the fish rooms: a pick bonus that a control command starts for the current player, settled
// when the player picks.
#pragma once

#include <map>
#include <optional>

#include "base/random.h"
#include "net/wire/records/bonus.h"
#include "sandbox/core/accounts.h"
#include "sandbox/core/sandbox.h"
#include "sandbox/game/game.h"

namespace ZUVI::sandbox {

class BonusRounds : public Feature {
 public:
  /// The items of the treasure pick and the multipliers that they hide.
  static constexpr int kPickItems = 5;
  static constexpr std::array<int, 5> kPickMultipliers{2, 3, 5, 8, 10};
  static constexpr int kPickType = 3;
  /// Seconds between the picks that come by themselves, and their stake.
  static constexpr double kPickEvery = 300;
  static constexpr std::int64_t kPickStake = 1000;
  /// The board's 30 s and a few seconds' grace, in which a chest that the player taps late is still answered.
  static constexpr double kPickSeconds = 36;

  /// The card flip: its cards, the faces' multipliers, and how many cards of a face end it.
  static constexpr int kFlipCards = 15;
  static constexpr std::array<int, 5> kFlipMultipliers{2, 3, 5, 8, 10};
  static constexpr int kFlipType = 1;
  static constexpr int kFlipEnds = 3;

  /// The lucky spin: at most this many users on the wheel, the seconds from its start until the wheel has shown the
  /// win, and the seconds between the spins that come to each desk by themselves, with their prize.
  static constexpr std::size_t kSpinUsers = 4;
  static constexpr double kSpinSeconds = 13;
  static constexpr double kSpinEvery = 420;
  static constexpr std::int32_t kSpinGold = 5000;

  /// The player's way to a pick bonus: catches needed, and the points that each catch adds to its stake.
  static constexpr int kProgressTarget = 40;
  static constexpr std::int64_t kProgressPoints = 50;

  explicit BonusRounds(Sandbox& sandbox);

 private:
  struct Pending {
    std::int32_t bonusId = 0;
    std::int64_t stake = 0;
  };
  void Begin(Peer& peer, std::int64_t stake);
  /// A catch of the player's counts towards the next pick bonus, which it starts at the target.
  void Caught(UserId user);
  void TellProgress(UserId user);
  /// Whether a pick bonus of the user's is being played.
  bool Playing(UserId user) const;
  struct Progress {
    int count = 0;
    std::int64_t points = 0;
  };
  std::map<UserId, Progress> progress_;
  /// Spins the wheel for the desk of `user`, who wins it, or else one of the desk's bots.
  void Spin(UserId user, std::int32_t gold, bool mine);
  void Pick(UserId user, const CMD_C_BonusGameZuvIzovChoice& choice);
  struct Flip {
    std::int32_t bonusId = 0;
    std::int64_t point = 0;
    std::array<int, 5> count{};
    std::array<bool, kFlipCards> picked{};
    bool over = false;  ///< Picks that were on their way when it ended are let be.
  };
  void BeginFlip(Peer& peer, std::int64_t point);
  /// The floors bonus: ten shells a floor, one of them the arrow up (none on the top floor), the others rates.
  struct Floors {
    std::int32_t bonusId = 0;
    std::int64_t stake = 0;
    int floor = 0;
    std::array<int, 10> values{};
    std::array<bool, 10> opened{};
    bool over = false;
  };
  /// `arrow`, when given, is the shell that hides the first floor's arrow.
  void BeginFloors(Peer& peer, std::int64_t stake, std::optional<int> arrow = std::nullopt);
  void LayFloor(Floors& floors);
  void OpenShell(UserId user, const CMD_C_BonusGameThanTaiChoice& choice);
  std::map<UserId, Floors> floors_;
  /// The shell game: whose round it is, the dish of the turtle and what it pays.
  struct Dish {
    UserId player = 0;
    UserId watcher = 0;  ///< The current player, at whose desk the round is told.
    int turtle = 0;
    std::int64_t gold = 0;
    bool over = true;
  };
  void BeginDish(UserId watcher, bool mine, std::int64_t gold);
  void PickDish(UserId user, int dish);
  Dish dish_{};
  void FlipCard(UserId user, const CMD_C_OpenImageChoice& choice);
  std::map<UserId, Flip> flips_;

  Game& server_;
  Random random_;
  std::map<UserId, Pending> pending_;
  /// The chest that the next treasure pick's answer names, whatever was picked: a wrong one tests the client.
  std::optional<int> answerItem_;
  bool spinOnEntry_ = false;
  static constexpr std::int32_t kSpinOnEntryGold = 5000;
  std::int32_t nextBonus_ = 1;
};

}  // namespace ZUVI::sandbox
