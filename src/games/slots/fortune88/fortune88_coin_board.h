// Fortune88's coin board: a door slides open onto fifteen coins under the five prizes the server pushed; each tap asks
// the server which face the coin shows, and the faces fill their rows of three. The first face starts a countdown of
// five seconds, which taps do not reset; when it runs out the board picks the coins left, one a second, in their
// order. In auto spin the countdown runs from the start. The server's win ends the board: its amount is shown, and the
// door closes over it. A refused coin closes again, to be picked once more. A board that the server leaves without a
// win, every coin open or an answer lost, closes on nothing after a while, so that the machine goes on.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/singleton.h"
#include "games/slots/fortune88/rules/records.h"

namespace ZUVI::SLOTS {
class PickBoard;
}

namespace ZUVI::XARN::FORTUNE88 {

class Fortune88CoinBoard : public SingletonBehaviour<Fortune88CoinBoard> {
 public:
  /// From the door opening to its closing again; `won()` then holds the server's amount.
  Task Play(F88StartMiniGameResultContent start);
  /// An answer of the server: a face turned, or the board's win.
  void OnPicked(const F88ChooseItemMiniGameResultContent& record);
  /// The server refused the coin that was out: it closes again, and the board goes on. False when none was out.
  bool Refused();
  bool IsOpen() const { return open_; }
  std::int64_t won() const { return won_; }

 private:
  void OnInstanceCreated() override;
  SLOTS::PickBoard& board() const;
  /// The halves close, the board comes or goes `swapAfter` seconds from their start, and they open again.
  Task Door(bool toBoard, double swapAfter);
  void Arm();
  /// The countdown, then the picks of the coins left, then the wait for the server's win.
  Task AutoPick();
  void CloseOnNothing(std::string_view why);
  Task Finish();

  std::int64_t won_ = 0;
  bool open_ = false;
  bool paid_ = false;      ///< The server's win has come: the one ending of the board.
  bool finished_ = false;  ///< The result is shown and the door closed.
  bool armed_ = false;     ///< The countdown to the automatic picks has started.
  bool inFlight_ = false;  ///< A pick waits for the server's answer.
};

}  // namespace ZUVI::XARN::FORTUNE88
