// A TienLen table of the sandbox: the owner starts its matches, four consecutive pairs may take the turn over a 2,
// a deal may win at once, and the result says who won with the thirteen cards dealt.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sandbox/games/shedding/shedding_table.h"
#include "sandbox/games/tienlen/tien_len_match.h"

namespace ZUVI::sandbox::tienlen {

/// What a control command asks of the next deal.
enum class ForcedDeal { None, Leading, Following, FourPairs, InstantWin, BotInstantWin };
/// The first seat's hand of a forced deal; empty for none.
Cards ForcedHand(ForcedDeal deal);

class TienLenTable : public shedding::SheddingTable {
 public:
  using SheddingTable::SheddingTable;

  /// `bot` picks the bot of a bot's deal, 1 for the first seated.
  void ForceDeal(ForcedDeal deal, int bot = 1);
  /// The next result gives `uid` these fields for the thirteen cards and the 3 of spades, whatever the match was.
  void ForceMarks(std::int64_t uid, int thirteen, int spades) { forcedMarks_ = {uid, thirteen, spades}; }
  const TienLenMatch* match() const { return static_cast<const TienLenMatch*>(SheddingTable::match()); }

 private:
  std::unique_ptr<shedding::SheddingMatch> MakeMatch(const shedding::Seats& seated) override;
  std::unique_ptr<shedding::SheddingMatch> MakeMatch(std::vector<Hand> hands, int firstPn) override;
  std::string ResultFields(const Hand& hand, const std::string& name, std::int64_t change) const override;
  bool AfterDeal() override;
  void AfterTurn() override;
  bool OnGameCommand(XarnPlayer& player, const Hand* hand, int cmd, const json::Value& parameters) override;
  void ShowRunningMatch(XarnPlayer& player) override;
  void AfterResult() override { forcedMarks_.reset(); }

  struct Marks {
    std::int64_t uid;
    int thirteen;
    int spades;
  };
  std::optional<Marks> forcedMarks_;
};

}  // namespace ZUVI::sandbox::tienlen
