// The shell game that the game server gives one player of a room: a turtle goes under one of three dishes, the
// dishes swap places in the server's order, and the player has ten seconds to pick the dish that hides it. Every
// client watches the round; only the player's may pick, and a player who does not pick picks the middle dish.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"
#include "net/wire/records/bonus.h"

namespace ZUVI {

class XocRuaLayer : public Component {
 public:
  static constexpr int kDishes = 3;
  /// Seconds of one swap and of the rest after it, of the pick, and until a round is closed whatever happens.
  static constexpr float kSwap = 0.13f, kRest = 0.1f, kPickSeconds = 10, kLongest = 30;
  /// The dish that a player who lets the time run out picks.
  static constexpr int kTimeoutDish = 2;

  /// A round starts: `mine` when the own player plays it.
  void setDataStart(const CMD_S_XocRuaBonus& start, bool mine);
  /// The server's end of the round: the chosen dish opens, and the line says whether it won.
  void setDataResult(const CMD_S_XocRuaBonusResult& result);
  /// The player's tap on a dish, by its number (1 to 3).
  void OntapDish(int dish);

  bool IsVisible() const;
  std::int32_t userId() const { return userId_; }
  std::int32_t moneyWin() const { return moneyWin_; }
  bool canPick() const { return choiceOpen_ && mine_ && !selected_; }
  /// The swaps of the round: pairs of dish numbers; pairs that are not two different dishes of 1 to 3 are left out.
  static std::vector<std::pair<int, int>> SwapsOf(const std::vector<std::int32_t>& digits);

 private:
  /// The dishes' places and taps, once.
  void Init();
  void StartRound();
  void Shuffle(std::size_t next);
  void Countdown(int left);
  void OpenDish(int dish);
  void Remove(float after);
  Node* Dish(int number) const;

  std::array<Vec3, kDishes> home_{};
  std::vector<std::pair<int, int>> swaps_;
  std::string name_;
  int turtle_ = 0;
  std::int32_t userId_ = 0;
  std::int32_t moneyWin_ = 0;
  bool mine_ = false;
  bool selected_ = false;
  bool choiceOpen_ = false;
  bool initialised_ = false;
};

namespace BonusGames {

void dealXocRuaDetail(const CMD_S_XocRuaBonus& start);
void dealXocRuaResult(const CMD_S_XocRuaBonusResult& result);

}  // namespace BonusGames
}  // namespace ZUVI
