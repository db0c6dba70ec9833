#include "engine/render/backdrop.h"

#include <cmath>

#include "engine/scene/node.h"

namespace ZUVI {
namespace {

/// Far below what one step of a picture's 255 shows, and above the rounding of a colour times its cover.
constexpr float kSameLight = 1e-4f;

/// A corner of a shape that covers what lies under it; one that has no cover adds light, or nothing.
bool Covers(const ShapeVertex& corner) { return corner.color.a > 0; }

}  // namespace

bool Backdrop::Holds(const Node& node) {
  for (const Node* at = &node; at; at = at->parent()) {
    if (const Backdrop* backdrop = at->Peek<Backdrop>()) return backdrop->enabled();
  }
  return false;
}

std::optional<float> Backdrop::CommonShade(const FrameBuilder& backdrop) {
  for (const Batch& batch : backdrop.batches()) {
    if (batch.kind != Batch::Kind::Shapes && batch.kind != Batch::Kind::GreyShapes) return std::nullopt;
  }
  // The colours are premultiplied: a corner of grey g and cover a has each of its red, green and blue at g times a.
  const ShapeVertex* densest = nullptr;
  for (const ShapeVertex& corner : backdrop.vertices()) {
    if (Covers(corner) && (!densest || corner.color.a > densest->color.a)) densest = &corner;
  }
  if (!densest) return std::nullopt;
  const float shade = densest->color.r / densest->color.a;
  if (!(shade < 1 - kSameLight)) return std::nullopt;
  for (const ShapeVertex& corner : backdrop.vertices()) {
    if (!Covers(corner)) continue;
    const float light = shade * corner.color.a;
    if (std::abs(corner.color.r - light) > kSameLight || std::abs(corner.color.g - light) > kSameLight ||
        std::abs(corner.color.b - light) > kSameLight) {
      return std::nullopt;
    }
  }
  return shade;
}

ShapeVertex Backdrop::Unshaded(ShapeVertex corner) {
  if (Covers(corner)) corner.color = Vec4(corner.color.a);
  return corner;
}

ShapeVertex Backdrop::AtFullLight(ShapeVertex corner) {
  corner.color = Covers(corner) ? Vec4(corner.color.a) : Vec4(0);
  return corner;
}

ShapeVertex Backdrop::AsCover(ShapeVertex corner) {
  if (Covers(corner)) corner.color = Vec4(0, 0, 0, corner.color.a);
  return corner;
}

}  // namespace ZUVI
