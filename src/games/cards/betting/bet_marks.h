// The money that lies on a betting card table: one bet mark for each of the five places, showing what that place has
// put in during the betting round, the pot in the middle, and the chips that fly between them, lent by the table
// kit's `ChipPool` and given back.
//
//   <node name="Bets" script="BetMarks">
//     <panel name="Pot"><text name="_txt"/></panel>          the pot mark; "PotSpot" is where chips gather
//     <panel name="Mark0"><text name="_txt"/></panel> ...    one a place, where that place's chips land
//     <node name="Chips" script="ChipPool"><image name="_template" .../></node>
//   </node>
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace ZUVI::CARDS::BETTING {

class BetMarks : public Component {
 public:
  static constexpr int kPlaces = 5;

  /// The chip of an amount is `pictures` followed by its kind: the last of `steps` that it reaches (0 below the
  /// second). The sound, when set, plays for every chip that starts to fly: for a bet with what its mark will show,
  /// the place's total of the round, and with 0 for a chip on its way to the pot or a winner.
  void Setup(std::span<const int> steps, std::string pictures, std::function<void(std::int64_t)> sound = {});

  /// A chip for `chip` flies from `from` (a world position) to the mark of `place`, which then shows `mark`.
  void Bet(int place, Vec3 from, std::int64_t chip, std::int64_t mark);
  /// Every chip on the table flies to the pot, and the marks go; each chip that lands shows `pot` on the pot.
  void SweepToPot(std::int64_t pot);
  /// Every chip flies to a winner at `to` (a world position), shrinking, and the pot goes once they are there.
  void PayTo(Vec3 to);
  /// A chip that already lies on the pot, for a player who comes in during a hand.
  void PlaceOnPot(std::int64_t chip, std::int64_t pot);
  void ShowPot(std::int64_t pot);
  void ShowMark(int place, std::int64_t amount);
  void HideMarks();
  /// No chip, mark or pot left.
  void Clear();
  int ChipKind(std::int64_t amount) const;
  /// The chips in flight or lying on the table.
  int ChipsOut() const;

 private:
  void OnCreated() override;
  Node* Chip(std::int64_t amount);
  Vec3 Scatter() const;

  std::vector<int> steps_;
  std::string pictures_;
  std::function<void(std::int64_t)> sound_;
};

}  // namespace ZUVI::CARDS::BETTING
