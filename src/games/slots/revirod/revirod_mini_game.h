// ReviRod's coin board: two doors close over the machine and open on the board, with the prizes of the server's
// table; the player turns coins one by one, each answer showing one of the five beasts and filling that beast's status
// row; the answer that carries a win shows the result, and the doors close over the board and open on the machine.
// Left alone, the board suggests a pick and then picks by itself, coin after coin, until a touch calls it off; each
// answer arms it again.
#pragma once

#include <cstdint>

#include "framework/singleton.h"
#include "games/slots/revirod/rules/records.h"

namespace ZUVI::SLOTS {
class PickBoard;
}

namespace ZUVI::XARN::REVIROD {

class ReviRodMiniGame : public SingletonBehaviour<ReviRodMiniGame> {
 public:
  /// From the doors closing to their opening on the machine again.
  Task Play(ReviRodStartMiniGameResultContent start);
  /// The answer to a pick; one for a coin not on the board is dropped.
  void OnPicked(const ReviRodChooseItemMiniGameResultContent& record);
  /// The server refused the last coin picked: it closes again, and the sweep comes back if the player leaves it.
  void Refused();
  bool IsOpen() const { return open_; }
  void OnGuideButtonPressed();

 private:
  void OnInstanceCreated() override;
  SLOTS::PickBoard& board() const;
  Task FlipUpCoinStatus(int kind);
  Task Doors(bool close);

  ReviRodStartMiniGameResultContent start_;
  std::int64_t won_ = 0;
  bool open_ = false;
  bool ended_ = false;
  bool showResult_ = false;
  bool resultShown_ = false;
  bool guideShown_ = false;
};

}  // namespace ZUVI::XARN::REVIROD
