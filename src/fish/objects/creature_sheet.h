// A contact sheet of one view's creatures: every kind's template in a grid, swimming in place, under its number and
// its payout.
#pragma once

#include <string>

#include "base/math.h"
#include "engine/scene/component.h"

namespace ZUVI {

class Markup;
enum class EnumViewMode;

/// `<script class="CreatureSheet" view="3D" cell="3.2 2.88" columns="8" captions="Sheet/Captions"/>`: lays kinds 0 to
/// 39 of the view out row by row from the top left, centred on the node, each as the room would show it, and writes
/// "12  x15" in the caption `Kind12` under `captions`; a kind the view has no template for is captioned "12  -". A body
/// longer than `widest` world units is shrunk to it.
class CreatureSheet : public Component {
 public:
  void Read(const Markup& markup);

 private:
  void OnCreated() override;

  EnumViewMode view_{};
  Vec2 cell_{1, 1};
  int columns_ = 8;
  std::string captions_;
  float widest_ = 0;
};

}  // namespace ZUVI
