// The turn countdown of a seat. It counts by the time gone since it started, so slow frames cannot stretch it.
#pragma once

namespace ZUVI::CARDS {

/// What a turn that started `elapsed` seconds ago shows, when the whole turn lasts `turnSeconds` and `remaining`
/// of it were left when the count began (a resumed turn). Seconds are whole and rounded up, so 0.3 s left shows 1.
struct TurnClock {
  float turnSeconds = 0;
  float remaining = 0;

  /// A fresh turn, or one resumed with `remainingMs` left; nothing left counts as a fresh turn.
  static TurnClock Start(float turnSeconds, int remainingMs = 0);

  bool IsFresh() const { return remaining >= turnSeconds; }
  float Left(float elapsed) const;
  int SecondsShown(float elapsed) const;
  /// The part of the ring already gone: 0 at a fresh start, 1 at the end.
  float Progress(float elapsed) const;
  bool IsOver(float elapsed) const { return Left(elapsed) <= 0; }
};

}  // namespace ZUVI::CARDS
