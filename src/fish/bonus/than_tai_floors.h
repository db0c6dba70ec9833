// The floors bonus: closed shells on the current one of five floors. Every pick goes to the server, which answers
// with the shell's value: an arrow climbs into the next arrow slot, and when the server says so the bonus goes up a
// floor with a fresh countdown; a rate is a number, and the rate that ends the round pays the stake times it.
#pragma once

#include <array>
#include <vector>

#include "fish/bonus/pick_panel.h"
#include "net/wire/records/bonus.h"

namespace ZUVI {

class BonusGameThanTaiManager : public PickPanel {
 public:
  static constexpr std::string_view kPrefab = "BonusGameThanTai";
  static constexpr int kFloors = 5;
  static constexpr int kArrowSlots = 4;
  /// The server's word in a result: the round ends, or the bonus goes up a floor.
  static constexpr int kEnd = 1, kNextFloor = 2;

  void SetData(const CMD_S_BonusGameBegin& begin);
  void onItemClick(int index) override;
  /// A shell's answer: an arrow (0) climbs into the next slot, a rate shows as a number, a value below 0 shows nothing.
  void ShowResultChoice(int index, int itemValue, bool end);
  /// Every shell of the floor opens, fades and comes back closed for the next floor; the countdown starts again.
  void PlayNextFloorAnim(const CMD_S_BonusGameThanTaiResult& result);
  /// The final shell and an earlier one of its rate fly onto the rate, the win beats on its plate, and as the board
  /// slides away the win grows in the middle and flies to the winner's gun.
  void ShowResultEndGame(const CMD_S_BonusGameThanTaiResult& result);

  int floor() const { return floor_; }
  int arrows() const { return arrows_; }
  bool answered(int shell) const { return shell >= 0 && shell < std::ssize(answered_) && answered_[shell]; }
  int NextAutoPick() const;

 protected:
  void SendPick(std::int32_t bonusId, int index) override;
  void OnCountdownEnd() override;
  std::string_view InstructionKey() const override { return "key_bonusgame_thantai_instruction"; }
  std::string_view ClosedPicture() const override { return "bonus_shell_closed"; }
  std::string_view OpenPicture() const override { return "bonus_shell_open"; }

 private:
  void Reveal(int index, int value);
  void ResetShells();
  /// The floor's values from a result's list, kept when the list is empty or not all numbers.
  void SetDataToListValue(const CMD_S_BonusGameThanTaiResult& result);
  void ShowFloors();

  int floor_ = 0;
  int arrows_ = 0;
  bool enableAutoOpen_ = false;
  std::vector<bool> answered_;
  std::vector<bool> picked_;
  std::vector<int> values_;
  /// The two numbers that fly onto the rate at the end, and the shells they came from.
  struct FlownNumber {
    Ref<Node> number;
    int shell = -1;
  };
  std::array<FlownNumber, 2> pair_{};
  /// The flown numbers back on their shells.
  void BringPairHome();
  std::vector<Vec3> markHome_;
  std::vector<Vec3> valueHome_;
};

namespace BonusGames {

void BeginThanTai(const CMD_S_BonusGameBegin& begin);
void dealBonusGameThanTaiResult(const CMD_S_BonusGameThanTaiResult& result);

}  // namespace BonusGames
}  // namespace ZUVI
