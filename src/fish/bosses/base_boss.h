// A boss of the fish room: a creature whose whole visit is a script of the client's, shot at like any fish. The
// server only says when it comes and when it dies.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "net/wire/records/kinds.h"

namespace ZUVI {

class BaseObject;

class BaseBoss : public Component {
 public:
  /// The server's death notice: the visit stops where it is, and the boss blinks and fades away.
  virtual void SetDead() {}

  /// The part of the boss that bullets hit and the fish registry holds.
  BaseObject* body() const;

 protected:
  /// The death of every boss: it blinks red, ever faster, and fades where it stands.
  void BlinkAndFade();
};

/// Where the boss fish of the CC2D view come from and what they play on arrival; null for a kind without one.
struct BossKind {
  FishKind kind;
  std::string_view prefab;
  std::string_view music;
};
const BossKind* FindBossKind(int kind, bool cc2d);

/// The boss-hit rule that every bullet follows.
constexpr bool IsBossKind(int kind) { return kind > 40 || kind == 33; }

}  // namespace ZUVI
