// LockItLink's hold-and-respin round. Six hearts open it: the hearts of each row gather onto the cells that the
// server locks, the open cells turn in place one by one at each respin, a heart that lands locks its cell and gives the
// respins back, a border grows point by point around each group of locked hearts with a padlock on it, and when the
// respins run out the round pays what its hearts hold.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/singleton.h"
#include "games/slots/kit/rules/board.h"
#include "games/slots/lockitlink/rules/lockitlink_rules.h"

namespace ZUVI::XARN::LOCKITLINK {

class LockItLinkRespins : public SingletonBehaviour<LockItLinkRespins> {
 public:
  /// The whole round, from its request to its pay; `shown` is what the reels show when it opens.
  Task Play(SLOTS::Board shown);
  void OnOpened(const LockItLinkBonusStartContent& record);
  void OnRespun(const LockItLinkRespinContent& record);
  /// Every border and padlock goes.
  void ClearBorders();
  bool IsDrawing() const { return drawing_; }

 private:
  void OnInstanceCreated() override;
  /// Sends the request and waits for its answer; false when the server refused it.
  Task Ask(int cmd);
  Task Open(const SLOTS::Board& shown);
  Task Respin();
  Task DrawBorders();
  void ShowMarkers();
  void HideMarkers();
  void ShowLocked(int column, int row);
  Vec3 CornerAt(int x, int y) const;

  std::optional<LockItLinkBonus> pending_;  ///< The answer to the request out.
  bool waiting_ = false;
  bool refused_ = false;
  bool errored_ = false;  ///< The server said no, as against an answer that could not be read or a request not sent.
  bool drawing_ = false;
  SLOTS::Board before_{kReels, kRows, -1};  ///< The locked board before the last respin.
};

}  // namespace ZUVI::XARN::LOCKITLINK
