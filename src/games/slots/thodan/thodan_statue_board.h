// ThoDan's statue board, which a full star meter opens: coins and dream catchers on a board of cells, the golden
// statue on one of them, and three face-down buttons under it. The player turns one over (or one is turned for them
// after a while left idle); its arrow, which the server chose, walks the statue one cell, and the statue takes what
// lies there. The other two show their arrows, all three turn face down again, and the player picks again until the
// server ends the board. One pick is in flight at a time; a step that would leave the board leaves the statue where
// it stands, and the round still goes on to its end.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/singleton.h"
#include "games/slots/kit/bonus_board.h"
#include "games/slots/thodan/rules/thodan_rules.h"

namespace ZUVI::XARN::THODAN {

class ThoDanStatueBoard : public SingletonBehaviour<ThoDanStatueBoard, SLOTS::BonusBoard> {
 public:
  /// The board the server opened, with the coins its meter gathered, played until it has closed.
  Task Play(std::vector<std::vector<int>> board, std::int64_t pot);
  void OnPicked(const ThoDanChooseItemMiniGameResultContent& record);
  /// A tap on a button; nothing is sent while a pick is in flight or the buttons turn.
  void OnButton(int button);
  bool open() const { return open_; }
  /// What the board has won: coins, and free spins from its dream catchers.
  std::int64_t coins() const { return coins_; }
  int spins() const { return spins_; }
  BoardCell statue() const { return statue_; }

 private:
  void OnInstanceCreated() override;
  void Layout();
  void ArmAutoPick();
  Task FlyIn();
  void OnPickRefused() override;
  Task Reveal(int face);
  Task Collect();
  Task ShowResult();
  /// The three buttons turn face down, interactable from the turn's start.
  Task TurnBack();
  void TurnDown();
  Node& Button(int button) const;
  Node& Cell(const BoardCell& cell) const;
  static std::string FacePicture(int face);

  std::vector<std::vector<int>> board_;
  std::vector<int> faces_;
  BoardCell statue_{kStatueColumn, kStatueRow};
  std::int64_t coins_ = 0;
  std::int64_t shownCoins_ = 0;
  int spins_ = 0;
  int picked_ = -1;
  bool open_ = false;
  bool canPick_ = false;
  bool ended_ = false;
  bool closed_ = true;
};

}  // namespace ZUVI::XARN::THODAN
