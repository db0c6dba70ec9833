// A boss of the fish room: a creature whose whole visit is a script of the client's, shot at like any fish. The
// server only says when it comes and when it dies.
#pragma once

#include <functional>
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
  /// The death blink of the bosses of the 2D and 3D views: 21 changes between `look(true)`, the dead look, first, and
  /// `look(false)`, the first wait 0.5 s and each next one 0.9 times the one before, so that it ends on the dead
  /// look about 4.4 s later. `atOnce` makes the first change at once rather than after the first wait.
  void Blink(std::function<void(bool dead)> look, bool atOnce);
  /// The 2D view's light and shadow over the floor, which a boss switches off while it is there.
  static void ShowLightShadow(bool on);
  /// The boss's arrival in the 2D and 3D views: the floor's light and shadow go.
  void EnableInRoom();
  /// A visit of the 2D and 3D views run to its end: the registry lets the boss go as not dead, and it goes a second
  /// later.
  void EndVisit();
  /// The boss's going in the 2D and 3D views, also with its room: the floor's light and shadow come back; unless the
  /// room is going too, the spawner's flag, the music and the health bar are put back.
  void DisableInRoom();
  /// Whether the boss's body has been registered and is alive.
  bool IsAliveInRoom() const;
};

/// Where the boss fish of a view come from and what they play on arrival; null for a kind without one there.
struct BossKind {
  FishKind kind;
  std::string_view prefab;
  std::string_view music;
};
const BossKind* FindBossKind(int kind, bool cc2d);

/// The boss-hit rule that every bullet follows.
constexpr bool IsBossKind(int kind) { return kind > 40 || kind == 33; }

}  // namespace ZUVI
