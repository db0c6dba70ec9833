// A VarOzi table of the sandbox: after each deal the seated players have a window to announce that they go out first
// (silence is a no), then the first turn is named; plays carry no player number, a chop names the players by number,
// the result holds sixteen fields a player and names the owner to start the next match.
#pragma once

#include <memory>
#include <string>

#include "sandbox/games/shedding/shedding_table.h"
#include "sandbox/games/varozi/var_ozi_match.h"

namespace ZUVI::sandbox::varozi {

/// What a control command asks of the next deal for the player.
enum class ForcedDeal { Leading, Following, Chop, Announce };
/// The player's hand of a forced deal: a pair, three of a kind and a run of five to lead; for `Chop`, singles and a
/// lone 2, while the next hand holds four 10s to chop it with; for `Announce`, a hand strong enough to go out.
CARD::Cards ForcedHand(ForcedDeal deal);

class VarOziTable : public shedding::SheddingTable {
 public:
  /// How long the players may announce after a deal.
  static constexpr double kAnnounceSeconds = 12;

  using SheddingTable::SheddingTable;

  void ForceDeal(ForcedDeal deal);
  /// The next deal wins at once for the player, of that kind.
  void ForceInstantWin(int kind);
  /// The bots announce whenever they may.
  void SetBotsAnnounce(bool on) { botsAnnounce_ = on; }

 private:
  std::unique_ptr<shedding::SheddingMatch> MakeMatch(const shedding::Seats& seated) override;
  std::unique_ptr<shedding::SheddingMatch> MakeMatch(std::vector<Hand> hands, int firstPn) override;
  std::string ResultFields(const Hand& hand, const std::string& name, std::int64_t change) const override;
  bool AfterDeal() override;
  bool OnGameCommand(XarnPlayer& player, const Hand* hand, int cmd, const json::Value& parameters) override;
  void ShowRunningMatch(XarnPlayer& player) override;
  void OnRestore(XarnPlayer& player) override;
  bool StartsByItself() const override { return true; }
  int CardsEach() const override { return VarOziMatch::kCardsEach; }
  bool RequestsNamePlayer() const override { return false; }
  bool CutsByPlayer() const override { return true; }
  bool ArmsFirstTurn() const override { return false; }
  std::int64_t StarterAfterResult() const override;
  void AfterResult() override { timers.Cancel(announceTimer_); }

  VarOziMatch* Running() { return static_cast<VarOziMatch*>(runningMatch()); }
  void OpenFirstTurn();
  /// The hand after the user's holds the four 10s.
  static void GiveNextFourTens(std::vector<Hand>& hands, std::int64_t uid);

  int instantKind_ = 0;
  bool chopNext_ = false;
  bool botsAnnounce_ = false;
  bool announcing_ = false;
  TimerId announceTimer_ = 0;
};

}  // namespace ZUVI::sandbox::varozi
