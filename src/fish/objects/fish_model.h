// The 3D view's creatures: the packer's low-poly bodies, one a kind, whose tails and fins beat as they swim.
#pragma once

#include <map>
#include <memory>

#include "engine/scene/component.h"

namespace ZUVI {

class Mesh;
class Markup;

/// Loaded once a kind, and shared by every fish of it. Seen from above, a body is broader and its tail lies flat; `far`
/// gives its coarse cut, for when it shows small.
std::shared_ptr<const Mesh> FishMesh(int kind, bool fromAbove = false, bool far = false);

/// `<script class="FishModel" kind="12" above="true"/>`: gives the node its kind's mesh and its coarse cut, swimming,
/// and a collider that fits it; `above` for the view from above.
class FishModel : public Component {
 public:
  void Read(const Markup& markup);
  int kind = 0;
  bool fromAbove = false;

 private:
  void OnCreated() override;
};

}  // namespace ZUVI
