// The gun ring: a tap on the own cannon opens eight buttons round it, the normal cannon and the seven boss guns, and a
// tap on one puts the seat on that gun. Boss guns that the seat has not won are grey and only close the ring.
#pragma once

#include <array>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"
#include "framework/singleton.h"

namespace ZUVI {

class Gun;
class Markup;
class GamePlayer;

/// One button of the ring: `<script class="MemMenuGun" gun="103"/>`.
class MemMenuGun : public Component {
 public:
  void Read(const Markup& markup);
  /// 0 for the normal cannon, 101 to 107 for a boss gun.
  int gunType = 0;
  /// The normal cannon can always be used.
  bool isCanUse() const { return gunType == 0 || canUse_; }
  void SetCanUse(bool canUse);
  /// Shows the normal cannon at the seat's level; marks or unmarks the gun in use.
  void UpdateState(int cannonType);
  void SetChoose(bool chosen);

 private:
  bool canUse_ = false;
};

class GameMenuGun : public SingletonBehaviour<GameMenuGun> {
 public:
  static constexpr int kButtons = 8;
  /// Seconds of the ring's opening and closing.
  static constexpr float kAnimation = 0.5f;
  /// From the cannon to the buttons, in pixels, and the arc that they stand on, in degrees: 76-pixel buttons that
  /// neither touch nor leave the screen over a cannon by a corner.
  static constexpr float kRadius = 250, kArc = 130;

  /// The ring of the current room, or null.
  static GameMenuGun* Instance();

  /// Builds the ring round the own cannon; a tap on the cannon opens and closes it.
  void SetData(Gun& gun);
  /// The cannon's tap: closes the ring when it is open, else opens it.
  void Init();
  void Show();
  void Close();
  bool IsVisible() const;
  /// The own bet changed: the normal cannon's button shows its level.
  void UpdateSpriteGun();
  /// Marks the button of the gun in use.
  void UpdateLastChoose();
  /// Puts the own seat on a gun.
  void SettingButtonChooseGun(int gunType);

  /// Where a button stands in the ring of a cannon that faces `up`, from the cannon.
  static Vec2 RingPlace(int index, Vec2 up);

 private:
  void OnInstanceCreated() override;
  /// A cannon turned to stone closes its ring.
  void OnUpdate() override;
  void OnTap(MemMenuGun& button);
  GamePlayer* Seat() const;

  Ref<Node> menu_;
  Ref<Node> cover_;
  Ref<Node> gunTap_;
  Ref<Gun> gun_;
  std::vector<Ref<MemMenuGun>> listButton_;
  std::vector<Vec2> oriPos_;
};

}  // namespace ZUVI
