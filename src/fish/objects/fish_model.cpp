#include "fish/objects/fish_model.h"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "engine/content/markup.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

/// The body plans in content/fish/creatures.xml, one a kind; a kind past them looks like the last.
constexpr int kKinds = 36;

/// Below this length on the screen, in the window's pixels, a body is drawn in its coarse cut: its rings and fins
/// then lie a few pixels apart, and the finer cut's extra triangles cost drawing and show nothing more.
constexpr float kFarBelow = 240;

/// One mesh a kind, a side it is seen from and a cut, for the run; and the choice of cut that each kind's bodies share.
struct FishMeshes {
  std::map<std::tuple<int, bool, bool>, std::shared_ptr<const Mesh>> made;
  std::map<std::pair<int, bool>, std::shared_ptr<MeshCuts>> cuts;
};

}  // namespace

std::shared_ptr<const Mesh> FishMesh(int kind, bool fromAbove, bool far) {
  auto& mesh = Service<FishMeshes>().made[{kind, fromAbove, far}];
  if (!mesh) {
    const int plan = std::clamp(kind, 0, kKinds - 1);
    mesh = Service<Resources>().Get<Mesh>(
        fmt::format("fish/creature_{}{}{}", plan, fromAbove ? "_above" : "", far ? "_far" : ""));
  }
  return mesh;
}

void FishModel::Read(const Markup& markup) {
  kind = markup.Int("kind", 0);
  fromAbove = markup.Bool("above", false);
}

void FishModel::OnCreated() {
  const std::shared_ptr<const Mesh> mesh = FishMesh(kind, fromAbove);
  // The head ends the body at half its length; the tail fin reaches further back.
  const float length = 2 * mesh->max().z;
  MeshView& view = node().GetOrAdd<MeshView>();
  view.SetMesh(mesh);
  std::shared_ptr<MeshCuts>& cuts = Service<FishMeshes>().cuts[{kind, fromAbove}];
  if (!cuts) cuts = std::make_shared<MeshCuts>(FishMesh(kind, fromAbove, true), kFarBelow);
  view.cuts = cuts;
  view.look.bend = {.amount = kind == 20 || kind == 21 ? 0.25f : 0.12f, .waves = 0.8f};
  view.swim.SetRate(1.6f + 1.2f / length);
  if (!node().Peek<Collider>()) node().Add<Collider>(length * 0.35f);
}

ZUVI_SCRIPT(FishModel)

}  // namespace ZUVI
