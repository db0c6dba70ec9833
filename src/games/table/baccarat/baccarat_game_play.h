// The play on the card table: a round opens and sweeps the last cards, the server's cards are dealt and turned by
// fixed times once the round is settled, the points and winning areas are shown, and the chips of every bet fly, lie
// regrouped in the fewest chips, go to the rack when they lose, are matched when they win and return to their owners.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tasks/task.h"
#include "framework/singleton.h"
#include "games/table/baccarat/baccarat_data.h"
#include "games/table/kit/bet_gate.h"
#include "games/table/kit/chip_layer.h"
#include "games/table/kit/round_sequence.h"
#include "games/table/kit/round_state.h"

namespace ZUVI {
class Markup;
}

namespace ZUVI::XARN::Baccarat {

/// One chip on the table.
struct BaccaratPhinh : public Component {
  std::int64_t userId = 0;
  int _typebet = 0;  ///< The area.
  std::int64_t coinPhinh = 0;
  int typePhinh = 0;  ///< Which rack spot it goes to.
  void Read(const Markup& markup);
};

class BaccaratGamePlay : public SingletonBehaviour<BaccaratGamePlay> {
 public:
  static constexpr float timeFlyCard = 0.5f;
  static constexpr float timeFlyPhinh = 0.2f;

  void StartNewMatch();
  void DealCardAndShowResult();
  void OnReceiveBet(std::int64_t userid, int idBet, std::int64_t coinBet, std::int64_t remainCoin);
  void instanceJoinMidGame(std::int64_t userid, int idbet, std::int64_t coinBet);
  /// The chips that a table state placed: the next state places them anew.
  void ClearJoinedChips();
  /// Every chip of a user, for a table state that lists the user's bets again.
  void ClearChipsOf(std::int64_t userid);
  /// Shows the total of `userid` on area `idbet` for a while; `isCheckMe` keeps it to the player's own stacks.
  void InstanceBarTotalBet(std::int64_t userid, int idbet, std::int64_t totalcoin, bool isCheckMe);
  void ShowBarOf(const BaccaratPhinh& chip);
  /// The picture of a card id's face.
  static std::string FaceOf(int id);

  /// From the scene's start, and from each round's start, until the round's end result.
  bool isBetting() const;
  int countCardPlayer = 0;
  int countCardBaker = 0;

 private:
  void OnStarted() override;

  /// The round's sequence: the deal of the stored cards, the result and the payout, in one task.
  Task DealAndPay();
  Task DealCard(bool banker, int id);
  Task FlipCard(Ref<Node> card, bool sideways);
  Task OpenAllCards();
  void ShowResultEndMatch();
  /// The round's last step, at the sequence's end or at its cut: the seats' coins, the statistics when they were
  /// not shown yet, and the end of the round for the popups.
  void EndRound();
  /// A round cut short by the next: its cards and chips go at once, and the seats show their coins.
  void PutAway();
  /// The cards of the round before fly off the table; the glows, points and figures are cleared.
  void SweepTable();

  void ChangePhinh(std::int64_t userid, int idbet);
  Node& MakeChip(int kind, std::int64_t owner, int area, Node& parent);
  std::vector<Ref<BaccaratPhinh>> ChipsOf(std::int64_t userid, int idbet) const;
  Vec3 SpotOf(int area, int seatIndex) const;
  Node& RackOf(int type) const;
  void CollectPhinhLose();
  void DeleteAllPhinhLose();
  void PayPhinh();
  void CollectPhinhWin();
  void DeleteAllPhinh();
  void UpdateAllCoinOfUsers();

  bool Won(int area) const;
  Node& Table() const;

  TABLE::TableRound round_;
  TABLE::UntilEndResult gate_;
  TABLE::RoundSequence sequence_;
  TABLE::SeatStacks layer_;
  std::vector<Ref<Node>> listCardPlayer;
  std::vector<Ref<Node>> listCardBanker;
  std::vector<Ref<BaccaratPhinh>> listPhinhInstance;
  std::vector<Ref<BaccaratPhinh>> joinedChips_;
  /// What the round being dealt settles, kept for its last step.
  struct Settling {
    std::uint64_t serial = 0;
    std::optional<BaccaratResultCardsMatchContent> cards;
    std::vector<int> winners;
    std::optional<ResultEndMatch> result;
    bool roads = false;  ///< The statistics took the round.
  };
  std::optional<Settling> settling_;
};

}  // namespace ZUVI::XARN::Baccarat
