/*
 * Builds a grid of creatures from the settings that `Read` stores, so those must be in place when
 * `OnCreated` runs. For each kind it works out a cell, writes the caption, and then instantiates
 * the view's template, turned and scaled for that view. The names, scales and payout labels come
 * from the shared tables of fish kinds.
 */
#include "fish/objects/creature_sheet.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/markup.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "fish/objects/fish_kinds.h"
#include "fish/objects/spawn_manager.h"
#include "net/config/game_config.h"

namespace ZUVI {
namespace {

constexpr int kSheetKinds = 40;

}  // namespace

void CreatureSheet::Read(const Markup& markup) {
  view_ =
      markup.Enum("view", {{"3D", EnumViewMode::View3D}, {"2D", EnumViewMode::View2D}, {"CC", EnumViewMode::ViewCC2D}},
                  EnumViewMode::View3D);
  cell_ = markup.Vector2("cell", cell_);
  // At least one column, since the layout divides by this number.
  columns_ = std::max(1, markup.Int("columns", columns_));
  captions_ = markup.String("captions");
  widest_ = markup.Float("widest", 0);
}

void CreatureSheet::OnCreated() {
  Resources& resources = Service<Resources>();
  const Ref<Node> captions = captions_.empty() ? Ref<Node>() : SceneRoot().Find(captions_);
  // Rounded up, so a part-filled last row counts. Eight columns give five rows; with cells of 3.2
  // by 2.88 the first cell lies at (-11.2, 5.76), and kind 12, in column 4 of row 1, at (1.6,
  // 2.88).
  const int rows = (kSheetKinds + columns_ - 1) / columns_;
  const Vec2 first(-cell_.x * (columns_ - 1) / 2, cell_.y * (rows - 1) / 2);
  for (int kind = 0; kind < kSheetKinds; ++kind) {
    const Vec3 at(first.x + cell_.x * (kind % columns_), first.y - cell_.y * (kind / columns_), 0);
    const auto prefab = resources.Find<Prefab>(FishTemplateName(view_, kind));
    const std::string label = RateLabel(kind);
    if (captions) {
      if (const Ref<Node> caption = captions->Find(fmt::format("Kind{}", kind)))
        SetText(*caption, "", fmt::format("{}  {}", kind, !prefab ? "-" : label.empty() ? "" : label));
    }
    // The caption is already written by now. The cell stays empty, and later kinds keep their
    // places because these follow from the kind's number.
    if (!prefab) continue;
    Node& fish = prefab->Instantiate(node());
    fish.SetPosition(at);
    // Each faces right, as it would crossing the sea left to right.
    switch (view_) {
      // The small z part turns the body about 19 degrees out of the sheet's plane.
      case EnumViewMode::View3D: fish.LookAt(fish.WorldPosition() + Vec3(1, 0, 0.35f)); break;
      case EnumViewMode::View2D:
        fish.SetScale(kTopViewUnit * TopFishScale(kind));
        fish.LookAt(fish.WorldPosition() + Vec3(1, 0, 0), Vec3(0, 0, -1));
        break;
      case EnumViewMode::ViewCC2D: break;
    }
    // The longest bodies are shown smaller rather than over their neighbours.
    const Ref<MeshView> body = fish.Peek<MeshView>();
    // Length runs along the mesh's z axis and takes in the scale set above, so this must follow
    // the switch. A node without a mesh counts as 0 and is never shrunk.
    const float length = body && body->mesh() ? (body->mesh()->max().z - body->mesh()->min().z) * fish.scale().x : 0;
    if (widest_ > 0 && length > widest_) fish.SetScale(fish.scale() * (widest_ / length));
  }
}

ZUVI_SCRIPT(CreatureSheet)

}  // namespace ZUVI
