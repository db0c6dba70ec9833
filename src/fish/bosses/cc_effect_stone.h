// The stone looks of the CC2D fish, one picture a kind: a fish turned to stone shows its kind's picture while the
// stone lasts. Kinds without one keep their look under a grey tint.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace ZUVI {

class Markup;

/// `<script class="CCEffectStone" pictures="CCStone" count="33"/>`: the pictures "CCStone0" onwards, by kind.
class CCEffectStone : public Component {
 public:
  /// The scene's one registry, or null.
  static CCEffectStone* instance();

  void Read(const Markup& markup);
  /// The stone look of a fish of `kind`, when there is one.
  std::optional<Picture> StoneOf(int kind) const;

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  std::vector<std::string> listSpriteStone_;
};

}  // namespace ZUVI
