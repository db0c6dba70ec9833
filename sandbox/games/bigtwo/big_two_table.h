// A BigTwo table of the sandbox: the server starts each match by itself once two sit, asks the seated users to
// confirm and deals; a watcher who comes in sees the running match through the resumed-session record.
#pragma once

#include <memory>
#include <string>

#include "sandbox/games/bigtwo/big_two_match.h"
#include "sandbox/games/shedding/shedding_table.h"

namespace ZUVI::sandbox::bigtwo {

/// What a control command asks of the next deal for the player.
enum class ForcedDeal { Leading, Following, InstantWin };
/// The player's hand of a forced deal: the lowest card, a pair, three of a kind, a straight and a flush to play; for
/// an instant win, all four 2s.
CARD::Cards ForcedHand(ForcedDeal deal);

class BigTwoTable : public shedding::SheddingTable {
 public:
  using SheddingTable::SheddingTable;

  void ForceDeal(ForcedDeal deal);
  /// The cards of the player's last play, in the order the request named them.
  const CARD::Cards& lastPlaySent() const { return lastPlaySent_; }

 private:
  std::unique_ptr<shedding::SheddingMatch> MakeMatch(const shedding::Seats& seated) override;
  std::unique_ptr<shedding::SheddingMatch> MakeMatch(std::vector<Hand> hands, int firstPn) override;
  std::string ResultFields(const Hand& hand, const std::string& name, std::int64_t change) const override;
  std::string ResultText(std::string rmi) const override { return rmi + "|"; }
  bool StartsByItself() const override { return true; }
  bool AfterDeal() override;
  void ShowRunningMatch(XarnPlayer& player) override { OnRestore(player); }
  bool OnGameCommand(XarnPlayer& player, const Hand* hand, int cmd, const json::Value& parameters) override;

  CARD::Cards lastPlaySent_;
};

}  // namespace ZUVI::sandbox::bigtwo
