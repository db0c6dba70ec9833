// The betting half of the dice table: the purse, the round's totals and stake, the chips that fly, and the reveal.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/singleton.h"
#include "games/table/kit/bet_gate.h"
#include "games/table/kit/chip_layer.h"
#include "games/table/kit/round_sequence.h"
#include "games/table/kit/round_state.h"
#include "games/table/taixiu/taixiu_item.h"

namespace ZUVI::XARN::TaiXiu {

class TaiXiuChair;

/// The game's sounds, muted with the host's.
class TaiXiuSoundFxManager : public SingletonBehaviour<TaiXiuSoundFxManager> {
 public:
  static constexpr std::string_view soundCuoc = "soundCuoc";
  static constexpr std::string_view soundCuocNhieu = "soundCuocNhieu";
  static constexpr std::string_view soundTimeCountDown = "soundTimeCountDown";
  static constexpr std::string_view soundLacXiNgau = "soundLacXiNgau";
  static constexpr std::string_view soundWin = "soundWin";
  static constexpr std::string_view soundLose = "soundLose";
  static constexpr std::string_view soundClick = "soundClick";

  static void Play(std::string_view sound);
};

class TaiXiuGameManager : public SingletonBehaviour<TaiXiuGameManager> {
 public:
  /// Seconds from the end result to each step of the reveal.
  static constexpr double kShake = 3, kShowResult = 4, kCollectLost = 1, kPayWinners = 1, kReturnWinners = 2;

  std::int64_t TotalCoin() const { return totalCoin_; }
  void SetTotalCoin(std::int64_t coin);
  std::int64_t CoinWin() const { return coinWin_; }
  void SetCoinWin(std::int64_t coin);
  std::int64_t CoinBet() const { return coinBet_; }
  void SetCoinBet(std::int64_t coin);
  std::int64_t CoinPhinh() const { return coinPhinh_; }
  void SetCoinPhinh(std::int64_t coin);

  /// Whether a tap on a spot sends a bet now.
  bool isBetting() const;
  const std::vector<int>& chips() const;

  void UpdatePhinh();
  void delayCreateYourCoinBet(std::int64_t userId, int spotId, std::int64_t amount);
  void delayCreateCoinBetOtherUser(std::int64_t userId, int spotId, std::int64_t amount);
  TaiXiuItem* SearchItemID(int spotId) const;
  Node& SearchPosByUserId(std::int64_t userId) const;
  Node& SearchPosCollectMoneyByUserId(std::int64_t userId) const;
  /// Where lost chips go and payouts come from.
  Node& Bank() const;
  /// The layer of chips in flight.
  Node& Flights() const;
  int SearchTypeCoin(std::int64_t amount) const;
  void UpdateCoinChairUserID(std::int64_t userId);
  /// A new round: the spots are emptied, and whatever the last reveal had still to do is done at once.
  void ResetAllItem();

  /// The player's entry of the last result goes to the bet history.
  void UpdateHistory();
  void ShowLacXiNgau();
  void HideHopXiNgau();

  bool isLogin = false;
  TABLE::TableRound round;
  std::vector<Ref<TaiXiuItem>> listItemCuoc;
  std::vector<Ref<TaiXiuChair>> listChair;
  int betRate = 1;

 private:
  void OnInstanceCreated() override;
  void OnStarted() override;

  Task FlyBet(std::int64_t userId, int spotId, std::int64_t amount, bool own);
  Task Reveal(std::uint64_t serial);
  Node& Chip(int kind) const;
  void MakeChip(TaiXiuItem& spot, int kind, std::int64_t owner, Node& from, Vec3 landing, float seconds);
  void CollectMoneyItemLost();
  void TraTienItemTrung();
  void CollectMoneyItemWin();
  void UpdateCoinAllUsers();
  void Bowl(std::string_view trigger);

  /// Three chips of one kind a bet, and three from the bank for each winning bet.
  TABLE::ChipsPerBet chipLayer_{3};
  TABLE::UntilLastSeconds gate_;
  TABLE::RoundSequence reveal_{"reveal"};
  std::int64_t totalCoin_ = 0;
  std::int64_t coinWin_ = 0;
  std::int64_t coinBet_ = 0;
  std::int64_t coinPhinh_ = 0;
  Ref<Node> table_;
};

}  // namespace ZUVI::XARN::TaiXiu
