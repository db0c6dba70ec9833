#include "engine/render/frame_builder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/gl/texture_cache.h"

namespace ZUVI {
namespace {

/// The bounds of nothing, which any union replaces.
constexpr Rect kNowhere{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

/// How far a swimming mesh may reach beyond its box, as a share of the box's diagonal.
constexpr float kSwimMargin = 0.25f;

/// Grows to the screen rectangle around the points it is given.
class ScreenBounds {
 public:
  explicit ScreenBounds(const Mat4& toClip) : to_clip_(toClip) {}

  void Add(const Vec3& point) {
    const Vec4 clip = to_clip_ * Vec4(point, 1);
    cut_near_ |= clip.z < -clip.w;
    if (!(clip.w > 0)) {
      behind_ = true;
      return;
    }
    const Vec2 screen = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(kScreenWidth, kScreenHeight);
    rect_ = {glm::min(rect_.min, screen), glm::max(rect_.max, screen)};
    ahead_ = true;
  }

  /// A shape that passes beside the eye may cover anything.
  Rect rect() const { return behind_ && ahead_ ? Rect::Screen() : rect_; }
  /// Whether some of the points lie nearer than the view's nearest plane, where the view cuts a shape open.
  bool cut_near() const { return cut_near_; }

 private:
  const Mat4& to_clip_;
  Rect rect_{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  bool ahead_ = false;
  bool behind_ = false;
  bool cut_near_ = false;
};

/// The diagonal of the part of `texture` that a shape shows.
float TexelsAcross(const Texture& texture, std::span<const ShapeVertex> corners) {
  Rect uv{corners.front().uv, corners.front().uv};
  for (const ShapeVertex& corner : corners) uv = {glm::min(uv.min, corner.uv), glm::max(uv.max, corner.uv)};
  return glm::length(uv.size() * Vec2(texture.width(), texture.height()));
}

bool Joinable(const Batch& batch) {
  return batch.kind == Batch::Kind::JoinedMeshes ||
         (batch.kind == Batch::Kind::SolidMeshes && batch.instances.size() == 1);
}

bool LookAlike(const Batch& one, const Batch& other) {
  const MeshInstance& a = one.instances.front();
  const MeshInstance& b = other.instances.front();
  return one.texture == other.texture && one.clip == other.clip && one.frontsOnly == other.frontsOnly &&
         a.tint == b.tint && a.emission == b.emission;
}

/// Adds the mesh of `from` to `into` as the mesh shader would place, bend and colour it.
void Join(const Batch& from, Batch& into) {
  constexpr float kTurn = 6.2831853f;
  const Mesh& mesh = *from.mesh;
  const MeshInstance& instance = from.instances.front();
  const Vec3 boxMax = mesh.max();
  const Vec3 boxSize = glm::max(mesh.max() - mesh.min(), 1e-6f);
  const Vec4& bend = instance.bend;
  const Vec4& region = instance.region;
  const Vec2& style = instance.style;
  const auto place = [&](const Vec4& point) {
    return Vec3(glm::dot(point, instance.world[0]), glm::dot(point, instance.world[1]),
                glm::dot(point, instance.world[2]));
  };
  const auto first = static_cast<std::uint32_t>(into.meshVertices.size());
  for (const MeshVertex& vertex : mesh.vertices()) {
    const Vec3 fromCorner = (boxMax - vertex.position) / boxSize;
    const float along = fromCorner.z;
    const float wave = (0.1f + 0.9f * along * along) * std::sin((bend.w - along * bend.z) * kTurn);
    const Vec3 bent = vertex.position + Vec3(Vec2(bend) * boxSize.z * wave, 0) +
                      vertex.flap * style.x * std::sin((bend.w - vertex.flapLag) * kTurn);
    const Vec2 skinUv(along, 1 - 0.5f * (fromCorner.x + fromCorner.y));
    const float underSkin =
        0.7f + 0.4f * glm::dot(Vec3(vertex.color.r, vertex.color.g, vertex.color.b), Vec3(0.299f, 0.587f, 0.114f));
    MeshVertex& joined = into.meshVertices.emplace_back();
    joined.position = place(Vec4(bent, 1));
    joined.normal = place(Vec4(vertex.normal, 0));
    joined.uv = Vec2(region) + Vec2(region.z, region.w) * glm::mix(vertex.uv, skinUv, style.y);
    joined.color = {glm::mix(vertex.color.r, underSkin, style.y), glm::mix(vertex.color.g, underSkin, style.y),
                    glm::mix(vertex.color.b, underSkin, style.y), vertex.color.a};
    joined.glow = vertex.glow;
  }
  for (const std::uint32_t index : mesh.indices()) into.meshIndices.push_back(first + index);
}

}  // namespace

void FrameBuilder::Begin(float pixelScale) {
  for (Batch& batch : std::span(batches_).first(batch_count_)) {
    batch.texture.reset();
    batch.mesh.reset();
    batch.indices.clear();
    batch.instances.clear();
    batch.meshVertices.clear();
    batch.meshIndices.clear();
  }
  batch_count_ = 0;
  passes_.clear();
  vertices_.clear();
  pixel_scale_ = pixelScale;
  ++number_;
  damage_.Clear();
  has_backdrop_ = in_backdrop_ = false;
}

bool FrameBuilder::BeginBackdrop() {
  Pass& pass = passes_.back();
  const bool onlySolid = std::ranges::all_of(batches().subspan(pass.firstBatch, pass.batchCount), [](const Batch& b) {
    return b.kind == Batch::Kind::SolidMeshes || b.kind == Batch::Kind::JoinedMeshes;
  });
  if (has_backdrop_ || in_backdrop_ || !pass.view.background || !onlySolid) return false;
  if (!backdrop_) backdrop_ = std::make_unique<FrameBuilder>();
  backdrop_->Begin(pixel_scale_);
  // Shapes take no light, and the light's pattern moves from frame to frame.
  View view = pass.view;
  view.lighting = {};
  view.depthTested = false;
  backdrop_->BeginPass(view);
  backdrop_->BeginSorted();
  pass.backdrop = has_backdrop_ = in_backdrop_ = true;
  return true;
}

void FrameBuilder::EndBackdrop() { in_backdrop_ = false; }

void FrameBuilder::BeginPass(const View& view) {
  in_backdrop_ = false;
  if (!passes_.empty() && !sorted_) JoinSolidMeshes();
  passes_.push_back({.view = view, .firstBatch = batch_count_});
  FrameHash print;
  print.Add(passes_.size());
  print.Add(view.viewProjection);
  print.Add(view.rotation);
  print.Add(view.eye.value_or(Vec3(-1e30f)));
  print.Add(view.depthTested);
  print.Add(view.lighting.direction);
  print.Add(view.lighting.color);
  print.Add(view.lighting.ambient);
  print.Add(view.lighting.patternSize);
  if (const Texture* pattern = view.lighting.pattern.texture()) {
    print.Add(TextureCache::Stamp(*pattern));
    print.Add(view.lighting.pattern.uv());
  }
  view_print_ = print.value();
  // A background covers the whole screen.
  if (view.background) damage_.MarkAll(view_print_ ^ FrameHash::Of(*view.background));
  clips_.assign(1, Rect::Screen());
  covered_by_.fill(0);
  sorted_ = false;
}

void FrameBuilder::BeginSorted() {
  if (!sorted_ && !passes_.empty()) JoinSolidMeshes();
  sorted_ = true;
}

void FrameBuilder::AddShape(Batch::Kind kind, const Texture* texture, std::span<const ShapeVertex> corners,
                            std::span<const std::uint32_t> triangles) {
  if (in_backdrop_) return backdrop_->AddShape(kind, texture, corners, triangles);
  ScreenBounds bounds(view().viewProjection);
  for (const ShapeVertex& corner : corners) bounds.Add(corner.position);
  Batch* const batch = Place(kind, texture, nullptr, bounds.rect());
  if (!batch) return;
  if (texture && !batch->shrunk) {
    batch->shrunk = TexelsAcross(*texture, corners) > 2 * glm::length(bounds.rect().size()) * pixel_scale_;
  }

  const auto first = static_cast<std::uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
  for (const std::uint32_t index : triangles) batch->indices.push_back(first + index);

  FrameHash print;
  print.Add(view_print_);
  print.Add(kind);
  print.Add(texture ? TextureCache::Stamp(*texture) : 0);
  print.Add(batch->clip);
  print.AddAll(corners);
  print.AddAll(triangles);
  damage_.Mark(placed_, print.value());
}

void FrameBuilder::AddMesh(const Mesh& mesh, const Texture* texture, const Mat4& world, const MeshInstance& instance) {
  if (in_backdrop_) return backdrop_->AddMesh(mesh, texture, world, instance);
  const Mat4 toClip = view().viewProjection * world;
  const float margin = glm::distance(mesh.min(), mesh.max()) * kSwimMargin;
  ScreenBounds bounds(toClip);
  for (int corner = 0; corner < 8; ++corner) {
    bounds.Add(glm::mix(mesh.min() - margin, mesh.max() + margin, glm::bvec3(corner & 1, corner & 2, corner & 4)));
  }
  const Batch::Kind kind = sorted_ ? Batch::Kind::SortedMeshes : Batch::Kind::SolidMeshes;
  // A mirrored copy turns its triangles the other way round, and one that the near plane cuts open shows its inside.
  const bool frontsOnly = mesh.closed() && glm::determinant(glm::mat3(world)) > 0 && !bounds.cut_near();
  if (Batch* const batch = Place(kind, texture, &mesh, bounds.rect(), frontsOnly)) {
    batch->instances.push_back(instance);
    FrameHash print;
    print.Add(view_print_);
    print.Add(kind);
    print.Add(texture ? TextureCache::Stamp(*texture) : 0);
    print.Add(mesh.id());
    print.Add(batch->clip);
    print.Add(frontsOnly);
    print.Add(instance);
    damage_.Mark(placed_, print.value());
  }
}

void FrameBuilder::PushClip(std::span<const Vec3> corners) {
  if (in_backdrop_) return backdrop_->PushClip(corners);
  ScreenBounds bounds(view().viewProjection);
  for (const Vec3& corner : corners) bounds.Add(corner);
  clips_.push_back(bounds.rect().Intersection(clips_.back()));
}

void FrameBuilder::PopClip() {
  if (in_backdrop_) return backdrop_->PopClip();
  if (clips_.size() > 1) clips_.pop_back();
}

Batch* FrameBuilder::Place(Batch::Kind kind, const Texture* texture, const Mesh* mesh, const Rect& bounds,
                           bool frontsOnly) {
  const Rect seen = bounds.Intersection(clips_.back());
  // Written so that a shape with a coordinate that is not a number is dropped too.
  if (!(seen.min.x < seen.max.x && seen.min.y < seen.max.y)) return nullptr;
  placed_ = seen;
  const std::size_t first = passes_.back().firstBatch;
  if (kind == Batch::Kind::SolidMeshes) {
    Batch& batch = batches_[first + BatchFrom(0, kind, texture, mesh, frontsOnly)];
    batch.bounds = Union(batch.bounds, seen);
    return &batch;
  }

  const glm::ivec2 from(seen.min / float{kCellSize});
  const glm::ivec2 to(glm::ceil(seen.max / float{kCellSize}));
  std::int32_t earliest = 0;
  for (int row = from.y; row < to.y; ++row) {
    const std::int32_t* cells = covered_by_.data() + row * kColumns;
    for (int column = from.x; column < to.x; ++column) earliest = std::max(earliest, cells[column]);
  }
  const std::size_t number = BatchFrom(earliest, kind, texture, mesh, frontsOnly);
  for (int row = from.y; row < to.y; ++row) {
    std::fill_n(covered_by_.data() + row * kColumns + from.x, to.x - from.x, static_cast<std::int32_t>(number));
  }
  Batch& batch = batches_[first + number];
  batch.bounds = Union(batch.bounds, seen);
  return &batch;
}

void FrameBuilder::JoinSolidMeshes() {
  Pass& pass = passes_.back();
  const std::span<Batch> batches = std::span(batches_).subspan(pass.firstBatch, pass.batchCount);
  std::size_t kept = 0;
  for (Batch& batch : batches) {
    Batch* const into = !Joinable(batch) ? nullptr : [&]() -> Batch* {
      for (Batch& earlier : batches.first(kept)) {
        if (Joinable(earlier) && LookAlike(earlier, batch)) return &earlier;
      }
      return nullptr;
    }();
    if (!into) {
      std::swap(batches[kept++], batch);
      continue;
    }
    if (into->kind == Batch::Kind::SolidMeshes) {
      Join(*into, *into);
      into->kind = Batch::Kind::JoinedMeshes;
      into->mesh.reset();
      MeshInstance& instance = into->instances.front();
      instance.world = {Vec4(1, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 1, 0)};
      instance.bend = Vec4(0);
      instance.region = {0, 0, 1, 1};
      instance.style = Vec2(0);
    }
    Join(batch, *into);
    into->bounds = Union(into->bounds, batch.bounds);
    batch.texture.reset();
    batch.mesh.reset();
    batch.instances.clear();
  }
  batch_count_ -= pass.batchCount - kept;
  pass.batchCount = kept;
}

std::size_t FrameBuilder::BatchFrom(std::size_t earliest, Batch::Kind kind, const Texture* texture, const Mesh* mesh,
                                    bool frontsOnly) {
  Pass& pass = passes_.back();
  for (std::size_t number = earliest; number < pass.batchCount; ++number) {
    const Batch& batch = batches_[pass.firstBatch + number];
    if (batch.texture.get() == texture && batch.kind == kind && batch.mesh.get() == mesh &&
        batch.frontsOnly == frontsOnly && batch.clip == clips_.back()) {
      return number;
    }
  }
  if (batch_count_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[batch_count_];
  batch.kind = kind;
  batch.texture = texture ? texture->shared_from_this() : nullptr;
  batch.mesh = mesh ? mesh->shared_from_this() : nullptr;
  batch.clip = clips_.back();
  batch.bounds = kNowhere;
  batch.shrunk = false;
  batch.frontsOnly = frontsOnly;
  ++batch_count_;
  return pass.batchCount++;
}

}  // namespace ZUVI
