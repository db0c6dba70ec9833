// The 3D view's creatures: low-poly bodies made from a few parameters a kind, whose tails and fins beat as they swim.
#pragma once

#include <map>
#include <memory>

#include "engine/scene/component.h"

namespace ZUVI {

class Mesh;
class Markup;

/// The shape and colours of a kind.
struct FishShape {
  float length = 1;     ///< World units, head to tail.
  float height = 0.4f;  ///< Of the body, as a share of the length.
  float width = 0.5f;   ///< Of the body, as a share of its height.
  std::uint32_t back = 0xff9a2eff, belly = 0xfff1c8ff, fin = 0xff5a1eff;
  bool stripes = false;
};

/// The shape of each kind that the 3D view shows.
const FishShape& ShapeOf(int kind);
/// Made once a kind, and shared by every fish of it. Seen from above, a body is broader and its tail lies flat.
std::shared_ptr<const Mesh> FishMesh(int kind, bool fromAbove = false);

/// `<script class="FishModel" kind="12" above="true"/>`: gives the node its kind's mesh, swimming, and a collider that
/// fits it; `above` for the view from above.
class FishModel : public Component {
 public:
  void Read(const Markup& markup);
  int kind = 0;
  bool fromAbove = false;

 private:
  void OnCreated() override;
};

}  // namespace ZUVI
