/*
 * Turns a packed model into a flat list of parts, and that list into a tree of nodes wherever a
 * figure element asks for it. The loader and the element's reader meet only through the registered
 * resource. Parts name their parents by index, so their order must hold from the packed nodes to
 * the last node built.
 */
#include "engine/render/model.h"

#include "engine/content/format/packed_model.h"
#include "engine/content/markup.h"
#include "engine/content/resources.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/node.h"

namespace ZUVI {
namespace {

std::shared_ptr<const Model> LoadModel(const ResourceSource& source) {
  PackedModel packed = DecodeModel(source.ReadBytes(), source.Area() + '/' + source.Name());
  std::vector<Model::Part> parts;
  parts.reserve(packed.nodes.size());
  for (PackedModelNode& node : packed.nodes) {
    std::shared_ptr<const Mesh> mesh;
    // A node without indices keeps a null mesh, even if it has vertices, and `Build` then gives it
    // no view.
    if (!node.mesh.indices.empty()) {
      std::vector<MeshVertex> vertices;
      vertices.reserve(node.mesh.vertices.size());
      for (const auto& [position, normal, uv, color, flap, flapLag, glow] : node.mesh.vertices) {
        vertices.push_back({position, normal, uv, color, flap, flapLag, glow});
      }
      mesh = std::make_shared<Mesh>(std::move(vertices), std::move(node.mesh.indices), Picture{}, node.mesh.closed);
    }
    parts.push_back({.name = std::move(node.name),
                     .parent = node.parent,
                     .position = node.position,
                     .rotation = node.rotation,
                     .scale = node.scale,
                     .mesh = std::move(mesh)});
  }
  return std::make_shared<Model>(std::move(parts));
}

/// `<figure model="NAME" lit="false" emission="#201010"/>`: the node holds the model's nodes.
void ReadFigure(Node& node, const Markup& markup) {
  MeshLook look;
  look.tint = markup.Colour("color");
  look.emission = markup.Colour("emission", kClear);
  look.lit = markup.Bool("lit", true);
  markup.Resource<Model>("model")->Build(node, look);
}

// The element is registered only if registering the resource gave true.
const bool kRegistered = RegisterResource<Model>(kModelKind, LoadModel) && RegisterNodeElement("figure", ReadFigure);

}  // namespace

void Model::Build(Node& root, const MeshLook& look) const {
  std::vector<Node*> made;
  made.reserve(parts_.size());
  for (const Part& part : parts_) {
    // With parents -1, 0, 1 the third part hangs from `made[1]`, which exists because parents come
    // first.
    Node& parent = part.parent < 0 ? root : *made[static_cast<std::size_t>(part.parent)];
    Node& node = parent.AddChild(part.name);
    node.SetLayer(root.layer());
    node.SetPosition(part.position);
    node.SetRotation(part.rotation);
    node.SetScale(part.scale);
    if (part.mesh) {
      MeshView& view = node.Add<MeshView>(part.mesh);
      view.look = look;
      // `MeshView::Draw` overwrites the tint from the view's colour, so a tint set only in `look`
      // would be lost.
      view.SetColor(look.tint);
      // Parts do not swim: they move as their nodes turn.
      view.swim.SetRate(0);
    }
    // Parts without a mesh count too, or later parent indices would find the wrong nodes.
    made.push_back(&node);
  }
}

}  // namespace ZUVI
