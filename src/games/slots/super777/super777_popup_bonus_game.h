// Super777's ship bonus: twelve ships on the sea, each hiding a gem of one of four kinds. The player picks them one at
// a time (or a ship is picked after a while left idle); a picked ship blows up and its gem flies to the counter of its
// kind. The server says which pick was the last: then every ship shows its gem and the bonus's win is counted.
// One pick is in flight at a time, and a gem that the machine cannot name still ends its pick. A pick that the server
// cannot answer ends the board: the ships offered are the ones left, so a refusal means that no board is held.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/singleton.h"
#include "games/slots/kit/bonus_board.h"
#include "games/slots/super777/rules/super777_rules.h"

namespace ZUVI::XARN::SUPER777 {

class Super777PopupBonusGame : public SingletonBehaviour<Super777PopupBonusGame, SLOTS::BonusBoard> {
 public:
  /// Red, violet, green, pink, as the first info tells them.
  void SetGemValues(const std::array<int, kGemKinds>& values);
  /// The ships the server has opened, for `stake`, played until the bonus has closed.
  Task Play(std::int64_t stake);
  void OnPicked(const Super777ChooseItemMiniGameResultContent& record);
  /// A tap on a ship; it sends nothing while a pick is in flight or a gem flies.
  void OnShip(int ship);
  /// The server holds no board for the player any more, as after a new login: the board closes unplayed.
  void Abandon();
  bool inBonusGame() const { return open_; }
  bool canClick() const { return canClick_; }

 private:
  void OnInstanceCreated() override;
  void Reset();
  void ArmAutoPick();
  void OnPickRefused() override;
  void OnPickLost() override;
  void Pick(int ship);
  Task Explode(int ship, int value, bool last);
  void ShowGem(int ship, int value);
  Task Reveal();
  void Close();
  Node& Ship(int ship) const;

  std::array<int, kGemKinds> gems_{};
  std::array<int, kGemKinds> collected_{};
  std::vector<int> left_;  ///< Ships not picked yet.
  std::vector<int> revealed_;
  std::int64_t stake_ = 0;
  std::int64_t won_ = 0;
  bool open_ = false;
  bool canClick_ = true;
  bool ended_ = false;  ///< The last pick's answer has come.
  bool closed_ = false;
};

}  // namespace ZUVI::XARN::SUPER777
