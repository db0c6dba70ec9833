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

/// Where `clip` (clip space) lies on the screen, in logical pixels.
Vec2 OnScreen(const Vec4& clip) { return (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(kScreenWidth, kScreenHeight); }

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
    const Vec2 screen = OnScreen(clip);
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

/// The texels (from the top left, the end excluded) that points of `uv` from `low` to `high` lie in.
std::pair<glm::ivec2, glm::ivec2> TexelsOf(const Texture& texture, Vec2 low, Vec2 high) {
  const Vec2 size(texture.width(), texture.height());
  const Vec2 from = glm::floor(glm::min(low, high) * size), to = glm::ceil(glm::max(low, high) * size);
  // Far outside the texture, or not numbers: nothing is known there.
  if (!(glm::all(glm::greaterThan(from, Vec2(-1))) && glm::all(glm::lessThan(to, size + 1.0f)))) {
    return {glm::ivec2(-1), glm::ivec2(-1)};
  }
  return {glm::ivec2(from), glm::ivec2(to)};
}

/// The indices of a quad's two triangles, as the draw list gives them.
constexpr std::array<std::uint32_t, 6> kQuadTriangles{0, 1, 2, 0, 2, 3};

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
  hidden_by_.fill(-1);
  std::swap(hidden_, last_hidden_);
  std::swap(hidden_cells_, last_hidden_cells_);
  std::ranges::sort(last_hidden_, {}, &HiddenCells::key);
  hidden_.clear();
  hidden_cells_.clear();
  has_backdrop_ = in_backdrop_ = false;
  in_veil_ = has_veil_ = false;
  veil_ = {};
  layer_ = nullptr;
  paused_layers_.clear();
  layer_quads_.clear();
  frame_layers_.clear();
  layer_sizes_.clear();
  layers_.clear();
}

bool FrameBuilder::BeginBackdrop() {
  if (layer_) return false;
  Pass& pass = passes_.back();
  const bool onlySolid = std::ranges::all_of(batches().subspan(pass.firstBatch, pass.batchCount), [](const Batch& b) {
    return b.kind == Batch::Kind::SolidMeshes || b.kind == Batch::Kind::JoinedMeshes;
  });
  // The image is black under a first pass without a background.
  const bool first = passes_.size() == 1 && pass.batchCount == 0;
  if (has_backdrop_ || in_backdrop_ || !(pass.view.background || first) || !onlySolid) return false;
  if (!backdrop_) backdrop_ = std::make_unique<FrameBuilder>();
  backdrop_->Begin(pixel_scale_);
  // Shapes take no light, and the light's pattern moves from frame to frame.
  View view = pass.view;
  view.background = pass.view.background.value_or(kBlack);
  view.lighting = {};
  view.depthTested = false;
  backdrop_->BeginPass(view);
  backdrop_->BeginSorted();
  pass.backdrop = has_backdrop_ = in_backdrop_ = true;
  return true;
}

void FrameBuilder::EndBackdrop() { in_backdrop_ = false; }

bool FrameBuilder::BeginVeil() {
  if (layer_ || in_backdrop_ || in_veil_ || has_veil_ || !has_backdrop_ || passes_.size() != 1) return false;
  const Pass& pass = passes_.back();
  if (!pass.backdrop || pass.view.eye || pass.view.depthTested) return false;
  const bool onlyShapes = std::ranges::all_of(batches(), [](const Batch& batch) {
    return batch.kind == Batch::Kind::Shapes || batch.kind == Batch::Kind::GreyShapes;
  });
  if (!onlyShapes) return false;
  in_veil_ = true;
  veil_failed_ = false;
  veil_corners_.clear();
  veil_triangles_.clear();
  return true;
}

bool FrameBuilder::EndVeil() {
  if (!std::exchange(in_veil_, false) || veil_failed_ || veil_corners_.size() != 4 ||
      !std::ranges::equal(veil_triangles_, kQuadTriangles)) {
    return false;
  }
  const std::span<const ShapeVertex> corners = veil_corners_;
  const Texture& texture = *veil_texture_;
  // An upright quad of one colour, whose picture runs evenly across it.
  std::array<Vec2, 4> at, uv;
  for (std::size_t i = 0; i < 4; ++i) {
    at[i] = Vec2(corners[i].position);
    uv[i] = corners[i].uv;
  }
  const auto upright = [](const std::array<Vec2, 4>& p) {
    return p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x && p[0].x != p[1].x &&
           p[0].y != p[3].y;
  };
  if (!upright(at) || !upright(uv) ||
      std::ranges::any_of(corners, [&](const ShapeVertex& corner) { return corner.color != corners[0].color; })) {
    return false;
  }
  // Over all that it veils: beyond its edges a shape would read what lies beside its picture.
  const Rect quad{glm::min(at[0], at[2]), glm::max(at[0], at[2])};
  const bool over = std::ranges::all_of(batches(), [&](const Batch& batch) {
    return batch.bounds.min.x >= quad.min.x && batch.bounds.min.y >= quad.min.y && batch.bounds.max.x <= quad.max.x &&
           batch.bounds.max.y <= quad.max.y;
  });
  // Light added under it is cut at full white where it lies over more light, before the veil darkens it: seen through
  // the veil, it would not be, and would show brighter there.
  const bool addsLight = std::ranges::any_of(vertices_, [](const ShapeVertex& corner) {
    return corner.color.a == 0 && (corner.color.r > 0 || corner.color.g > 0 || corner.color.b > 0);
  });
  if (!over || addsLight) return false;
  const Vec2 scale = (Vec2(uv[2]) - uv[0]) / (at[2] - at[0]);
  veil_ = {.texture = texture.shared_from_this(), .from = {scale, uv[0] - at[0] * scale}, .color = corners[0].color};
  has_veil_ = true;
  backdrop_->AddShape(veil_kind_, &texture, corners, veil_triangles_);
  Pass& pass = passes_.back();
  for (Batch& batch : std::span(batches_).subspan(pass.firstBatch, pass.batchCount)) batch.veiled = true;
  // No later shape joins a veiled batch.
  covered_by_.fill(static_cast<std::int32_t>(pass.batchCount));
  covered_where_.fill(Rect::Screen());
  // What it covers changes with it, as it would drawn over them.
  FrameHash print;
  print.Add(view_print_);
  print.Add(veil_kind_);
  print.Add(TextureCache::Stamp(texture));
  print.AddAll(corners);
  damage_.Mark(quad.Intersection(Rect::Screen()), print.value());
  return true;
}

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
  print.Add(view.lighting.patternByTexel);
  if (const Texture* pattern = view.lighting.pattern.texture()) {
    print.Add(TextureCache::Stamp(*pattern));
    print.Add(view.lighting.pattern.uv());
  }
  view_print_ = print.value();
  // A background covers the whole screen.
  if (view.background) damage_.MarkAll(view_print_ ^ FrameHash::Of(*view.background));
  clips_.assign(1, Rect::Screen());
  covered_by_.fill(0);
  covered_where_.fill(kNowhere);
  sorted_ = false;
}

void FrameBuilder::BeginSorted() {
  if (!sorted_ && !passes_.empty()) JoinSolidMeshes();
  sorted_ = true;
}

void FrameBuilder::AddShape(Batch::Kind kind, const Texture* texture, std::span<const ShapeVertex> corners,
                            std::span<const std::uint32_t> triangles) {
  if (layer_) {
    // A shape that reads the image drawn so far would read the layer's picture instead.
    if (kind == Batch::Kind::Refraction) layer_failed_ = true;
    return layer_->AddShape(kind, texture, corners, triangles);
  }
  if (in_backdrop_) return backdrop_->AddShape(kind, texture, corners, triangles);
  if (in_veil_) {
    // Kept as it comes: one quad, laid into the backdrop as it would be drawn.
    veil_failed_ |= !veil_corners_.empty() || (kind != Batch::Kind::Shapes) || !texture || clips_.size() > 1;
    veil_kind_ = kind;
    veil_texture_ = texture;
    veil_corners_.assign(corners.begin(), corners.end());
    veil_triangles_.assign(triangles.begin(), triangles.end());
    return;
  }
  ScreenBounds bounds(view().viewProjection);
  for (const ShapeVertex& corner : corners) bounds.Add(corner.position);
  const bool shrunk = texture && TexelsAcross(*texture, corners) > 2 * glm::length(bounds.rect().size()) * pixel_scale_;
  // A shape that shows its texture below half size has the batch draw it from smaller copies, whatever part of it
  // shows, so it is kept whole.
  // What the shape is, for its print and for what it hides, whatever pieces of it are drawn.
  const std::span<const ShapeVertex> shape = corners;
  const std::span<const std::uint32_t> shapeTriangles = triangles;
  Rect where = bounds.rect();
  if (texture && kind != Batch::Kind::Refraction && !shrunk) {
    triangles = Showing(*texture, corners, triangles);
    if (triangles.empty()) return;
    if (CutClear(*texture, corners, triangles)) {
      corners = pieces_;
      triangles = piece_triangles_;
      if (triangles.empty()) return;
      ScreenBounds pieces(view().viewProjection);
      for (const ShapeVertex& corner : corners) pieces.Add(corner.position);
      where = pieces.rect();
    }
  }
  Batch* const batch = Place(kind, texture, nullptr, where);
  if (!batch) return;
  placed_batch_ = static_cast<std::int32_t>(batch - batches_.data());
  if (shrunk && !batch->shrunk) {
    // Every shape of the batch is now drawn from the texture's smaller copies where it is drawn small in either
    // direction, and may look different. The shapes that it held before this one say where they are in their own
    // prints; this one only says that they are drawn so, and stays the same while they are, however the shape that
    // shrinks them moves.
    batch->shrunk = true;
    if (placed_before_.min.x < placed_before_.max.x) {
      FrameHash print;
      print.Add(view_print_);
      print.Add(kind);
      print.Add(texture ? TextureCache::Stamp(*texture) : 0);
      print.Add(batch->clip);
      damage_.Mark(placed_before_, print.value());
    }
  }

  const auto first = static_cast<std::uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
  for (const std::uint32_t index : triangles) batch->indices.push_back(first + index);

  FrameHash print;
  print.Add(view_print_);
  print.Add(kind);
  print.Add(texture ? TextureCache::Stamp(*texture) : 0);
  print.Add(batch->clip);
  print.Add(batch->shrunk);
  print.AddAll(shape);
  print.AddAll(shapeTriangles);
  if (kind == Batch::Kind::Layers) print.Add(layer_print_);
  damage_.Mark(placed_, print.value());
  placed_print_ = print.value();
  // What a layer's picture covers is not known here.
  if (kind != Batch::Kind::Refraction && kind != Batch::Kind::Layers && !view().depthTested) {
    Hide(texture, shape, shapeTriangles, print.value(), static_cast<std::int32_t>(batch - batches_.data()));
  }
}

std::span<const std::uint32_t> FrameBuilder::Showing(const Texture& texture, std::span<const ShapeVertex> corners,
                                                     std::span<const std::uint32_t> triangles) {
  // A triangle that shows only clear texels adds nothing, however it blends: its pixels stay as they were.
  const auto clear = [&](std::span<const std::uint32_t> triangle) {
    if (std::ranges::any_of(triangle, [&](std::uint32_t index) { return index >= corners.size(); })) return false;
    Vec2 low = corners[triangle[0]].uv, high = low;
    for (const std::uint32_t index : triangle) {
      low = glm::min(low, corners[index].uv);
      high = glm::max(high, corners[index].uv);
    }
    const auto [from, to] = TexelsOf(texture, low, high);
    return texture.ShowsOnlyClear(from, to);
  };
  shown_.clear();
  for (std::size_t first = 0; first + 3 <= triangles.size(); first += 3) {
    const std::span<const std::uint32_t> triangle = triangles.subspan(first, 3);
    if (!clear(triangle)) shown_.insert(shown_.end(), triangle.begin(), triangle.end());
  }
  if (shown_.size() + triangles.size() % 3 == triangles.size()) return triangles;
  return shown_;
}

bool FrameBuilder::CutClear(const Texture& texture, std::span<const ShapeVertex> corners,
                            std::span<const std::uint32_t> triangles) {
  // An upright quad, whose picture and colours run evenly across it, on a screen's canvases.
  if (corners.size() != 4 || !std::ranges::equal(triangles, kQuadTriangles) || view().eye || view().depthTested) {
    return false;
  }
  std::array<Vec2, 4> at;
  for (std::size_t i = 0; i < 4; ++i) {
    const Vec4 clip = view().viewProjection * Vec4(corners[i].position, 1);
    if (!(clip.w > 0)) return false;
    at[i] = OnScreen(clip);
  }
  const auto upright = [](const std::array<Vec2, 4>& p) {
    return p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
  };
  const std::array<Vec2, 4> uv{corners[0].uv, corners[1].uv, corners[2].uv, corners[3].uv};
  if (!upright(at) || !upright(uv) || corners[0].color + corners[2].color != corners[1].color + corners[3].color) {
    return false;
  }
  // Only over much of the screen is there enough to leave out for what finding it costs.
  const Rect quad{glm::min(at[0], at[2]), glm::max(at[0], at[2])};
  const Rect seen = quad.Intersection(Rect::Screen());
  const Vec2 screen(kScreenWidth, kScreenHeight);
  if (!(seen.width() * seen.height() >= 0.25f * screen.x * screen.y) || quad.width() > 2 * screen.x ||
      quad.height() > 2 * screen.y) {
    return false;
  }
  // Pieces of four cells of the damage grid, on the screen.
  constexpr float kPiece = 2 * DamageGrid::kCellSize;
  const auto along = [&](Vec2 point) { return (point - at[0]) / (at[2] - at[0]); };
  const auto cornerAt = [&](Vec2 place) {
    const auto mix = [&](const auto& a, const auto& b, const auto& c) {
      return a + (b - a) * place.x + (c - a) * place.y;
    };
    return ShapeVertex{mix(corners[0].position, corners[1].position, corners[3].position),
                       mix(corners[0].uv, corners[1].uv, corners[3].uv),
                       mix(corners[0].color, corners[1].color, corners[3].color)};
  };
  const auto cuts = [&](float low, float high, std::vector<float>& into) {
    into.assign(1, low);
    for (float cut = (std::floor(low / kPiece) + 1) * kPiece; cut < high; cut += kPiece) into.push_back(cut);
    into.push_back(high);
  };
  cuts(quad.min.x, quad.max.x, cuts_x_);
  cuts(quad.min.y, quad.max.y, cuts_y_);
  const std::vector<float>& xs = cuts_x_;
  const std::vector<float>& ys = cuts_y_;
  pieces_.clear();
  piece_triangles_.clear();
  bool cut = false;
  for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
    const auto clear = [&](std::size_t column) {
      const Vec2 low = along({xs[column], ys[row]}), high = along({xs[column + 1], ys[row + 1]});
      const auto [from, to] = TexelsOf(texture, uv[0] + (uv[1] - uv[0]) * low.x + (uv[3] - uv[0]) * low.y,
                                       uv[0] + (uv[1] - uv[0]) * high.x + (uv[3] - uv[0]) * high.y);
      return texture.ShowsOnlyClear(from, to);
    };
    for (std::size_t column = 0; column + 1 < xs.size();) {
      if (clear(column)) {
        cut = true;
        ++column;
        continue;
      }
      // A run of pieces that show something is one quad.
      const std::size_t first = column;
      while (column + 1 < xs.size() && !clear(column)) ++column;
      const Vec2 low = along({xs[first], ys[row]}), high = along({xs[column], ys[row + 1]});
      const auto base = static_cast<std::uint32_t>(pieces_.size());
      pieces_.insert(pieces_.end(),
                     {cornerAt(low), cornerAt({high.x, low.y}), cornerAt(high), cornerAt({low.x, high.y})});
      for (const std::uint32_t index : kQuadTriangles) piece_triangles_.push_back(base + index);
    }
  }
  return cut;
}

void FrameBuilder::Hide(const Texture* texture, std::span<const ShapeVertex> corners,
                        std::span<const std::uint32_t> triangles, std::uint64_t print, std::int32_t batch) {
  // Only an upright quad, of whole opacity, that blends as usual: it then leaves nothing of what lies under it.
  if (corners.size() != 4 || !std::ranges::equal(triangles, kQuadTriangles)) return;
  if (!std::ranges::all_of(corners, [](const ShapeVertex& corner) { return corner.color.a >= 1; })) return;
  // The print holds the quad, its texture's writes and its view; what it fills depends besides on its clip, the
  // window's pixels and whether the texture's pixels are decoded yet.
  FrameHash what;
  what.Add(print);
  what.Add(clips_.back());
  what.Add(pixel_scale_);
  what.Add(texture && texture->KnowsWhatItShows());
  const std::uint64_t key = what.value();
  const auto first = static_cast<std::uint32_t>(hidden_cells_.size());
  if (const auto found = std::ranges::lower_bound(last_hidden_, key, {}, &HiddenCells::key);
      found != last_hidden_.end() && found->key == key) {
    const auto cells = std::span(last_hidden_cells_).subspan(found->first, found->count);
    hidden_cells_.insert(hidden_cells_.end(), cells.begin(), cells.end());
  } else {
    FindHidden(texture, corners, hidden_cells_);
  }
  hidden_.push_back({key, first, static_cast<std::uint32_t>(hidden_cells_.size() - first)});
  for (const std::uint16_t cell : std::span(hidden_cells_).subspan(first)) {
    damage_.Hide(cell % DamageGrid::kColumns, cell / DamageGrid::kColumns, print);
    std::int32_t& hider = hidden_by_[cell];
    hider = std::max(hider, batch);
  }
}

void FrameBuilder::FindHidden(const Texture* texture, std::span<const ShapeVertex> corners,
                              std::vector<std::uint16_t>& cells) const {
  std::array<Vec2, 4> at;
  for (std::size_t i = 0; i < 4; ++i) {
    const Vec4 clip = view().viewProjection * Vec4(corners[i].position, 1);
    if (!(clip.w > 0)) return;
    at[i] = OnScreen(clip);
  }
  const std::array<Vec2, 4> uv{corners[0].uv, corners[1].uv, corners[2].uv, corners[3].uv};
  const auto upright = [](const std::array<Vec2, 4>& p) {
    return p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
  };
  if (!upright(at) || !upright(uv) || at[0].x == at[1].x || at[0].y == at[3].y) return;
  // A pixel lies in the cell whose rectangle holds its corner nearest the origin, and is filled when its centre lies
  // inside the shape: the shape reaches a little past each cell it fills.
  const float margin = std::max(1.0f, 1 / pixel_scale_);
  const Rect quad{glm::min(at[0], at[2]), glm::max(at[0], at[2])};
  Rect filled{quad.min + margin, quad.max - margin};
  // Past the edges of the screen there are no pixels to fill.
  const Rect screen = Rect::Screen();
  filled.min = glm::mix(filled.min, screen.min, glm::lessThanEqual(quad.min, screen.min));
  filled.max = glm::mix(filled.max, screen.max, glm::greaterThanEqual(quad.max, screen.max));
  filled = filled.Intersection(clips_.back());
  if (!(filled.min.x < filled.max.x && filled.min.y < filled.max.y)) return;
  const DamageGrid::Cells inside = DamageGrid::Inside(filled);
  // The smallest copy of the texture that the quad may be drawn from: the device picks the copy nearest its size on
  // the screen, a little larger.
  int smallest = 0;
  if (texture) {
    const float across = std::abs(uv[1].x - uv[0].x) * static_cast<float>(texture->width()) /
                         (std::abs(at[1].x - at[0].x) * pixel_scale_);
    const float down = std::abs(uv[3].y - uv[0].y) * static_cast<float>(texture->height()) /
                       (std::abs(at[3].y - at[0].y) * pixel_scale_);
    const float most = std::max(across, down);
    if (!std::isfinite(most)) return;
    if (most > 1) smallest = static_cast<int>(std::ceil(std::log2(most) - 0.05f));
  }
  const auto uAt = [&](float x) { return uv[0].x + (x - at[0].x) / (at[1].x - at[0].x) * (uv[1].x - uv[0].x); };
  const auto vAt = [&](float y) { return uv[0].y + (y - at[0].y) / (at[3].y - at[0].y) * (uv[3].y - uv[0].y); };
  for (int row = inside.y0; row < inside.y1; ++row) {
    for (int column = inside.x0; column < inside.x1; ++column) {
      if (texture) {
        const Rect cell = DamageGrid::RectOf({column, row, column + 1, row + 1});
        const auto [from, to] = TexelsOf(*texture, {uAt(cell.min.x - margin), vAt(cell.min.y - margin)},
                                         {uAt(cell.max.x + margin), vAt(cell.max.y + margin)});
        if (!texture->ShowsOnlyOpaque(from, to, smallest)) continue;
      }
      cells.push_back(static_cast<std::uint16_t>(DamageGrid::Index(column, row)));
    }
  }
}

void FrameBuilder::AddMesh(const Mesh& mesh, const Texture* texture, const Mat4& world, const MeshInstance& instance) {
  if (layer_) {
    // Kept with the layer's shapes, for a parted layer to draw as usual.
    layer_failed_ = true;
    return layer_->AddMesh(mesh, texture, world, instance);
  }
  if (in_veil_) {
    veil_failed_ = true;
    return;
  }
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
  if (layer_) return layer_->PushClip(corners);
  if (in_backdrop_) return backdrop_->PushClip(corners);
  // A veil under a clip of its own is not laid.
  veil_failed_ |= in_veil_;
  ScreenBounds bounds(view().viewProjection);
  for (const Vec3& corner : corners) bounds.Add(corner);
  clips_.push_back(bounds.rect().Intersection(clips_.back()));
}

void FrameBuilder::PopClip() {
  if (layer_) return layer_->PopClip();
  if (in_backdrop_) return backdrop_->PopClip();
  if (clips_.size() > 1) clips_.pop_back();
}

Batch* FrameBuilder::Place(Batch::Kind kind, const Texture* texture, const Mesh* mesh, const Rect& bounds,
                           bool frontsOnly) {
  const Rect seen = bounds.Intersection(clips_.back());
  // Written so that a shape with a coordinate that is not a number is dropped too.
  if (!(seen.min.x < seen.max.x && seen.min.y < seen.max.y)) return nullptr;
  placed_ = seen;
  // A shape that lies wholly within its clip is drawn the same under any clip that holds it whole.
  placed_within_clip_ = seen == bounds;
  const std::size_t first = passes_.back().firstBatch;
  const glm::ivec2 from(seen.min / float{kCellSize});
  const glm::ivec2 to(glm::ceil(seen.max / float{kCellSize}));
  if (kind == Batch::Kind::SolidMeshes) {
    Batch& batch = batches_[first + BatchFrom(0, kind, texture, mesh, frontsOnly)];
    placed_before_ = batch.bounds;
    batch.bounds = Union(batch.bounds, seen);
    for (int row = from.y; row < to.y; ++row) {
      for (int column = from.x; column < to.x; ++column) batch.cells.set(row * kColumns + column);
    }
    return &batch;
  }

  // Of a cell, only the batches of what the shape lies over count: rows of a list a few pixels apart, which share
  // cells, still share their batches.
  const auto overlaps = [](const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  };
  std::int32_t earliest = 0;
  for (int row = from.y; row < to.y; ++row) {
    for (int column = from.x; column < to.x; ++column) {
      const int cell = row * kColumns + column;
      if (overlaps(covered_where_[cell], seen)) earliest = std::max(earliest, covered_by_[cell]);
    }
  }
  const std::size_t number = BatchFrom(earliest, kind, texture, mesh, frontsOnly);
  Batch& batch = batches_[first + number];
  for (int row = from.y; row < to.y; ++row) {
    for (int column = from.x; column < to.x; ++column) {
      const int cell = row * kColumns + column;
      batch.cells.set(cell);
      // A batch earlier than the cell's last may take a shape that lies beside what that one draws there.
      covered_by_[cell] = std::max(covered_by_[cell], static_cast<std::int32_t>(number));
      const Rect box{Vec2(column, row) * float{kCellSize}, Vec2(column + 1, row + 1) * float{kCellSize}};
      covered_where_[cell] = Union(covered_where_[cell], seen.Intersection(box));
    }
  }
  placed_before_ = batch.bounds;
  batch.bounds = Union(batch.bounds, seen);
  return &batch;
}

Rect Batch::Within(const Rect& region) const {
  const Rect seen = bounds.Intersection(region);
  if (!(seen.min.x < seen.max.x && seen.min.y < seen.max.y)) return kNowhere;
  const glm::ivec2 from = glm::max(glm::ivec2(seen.min / float{kPlacingCell}), 0);
  const glm::ivec2 to =
      glm::min(glm::ivec2(glm::ceil(seen.max / float{kPlacingCell})), {kPlacingColumns, kPlacingRows});
  Rect reached = kNowhere;
  for (int row = from.y; row < to.y; ++row) {
    for (int column = from.x; column < to.x; ++column) {
      if (!cells.test(row * kPlacingColumns + column)) continue;
      const Rect cell{Vec2(column, row) * float{kPlacingCell}, Vec2(column + 1, row + 1) * float{kPlacingCell}};
      reached = Union(reached, cell.Intersection(seen));
    }
  }
  return reached;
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
    into->cells |= batch.cells;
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
        batch.frontsOnly == frontsOnly &&
        (batch.clip == clips_.back() ||
         (placed_within_clip_ && batch.clip.min.x <= placed_.min.x && batch.clip.min.y <= placed_.min.y &&
          placed_.max.x <= batch.clip.max.x && placed_.max.y <= batch.clip.max.y))) {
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
  batch.cells.reset();
  batch.shrunk = false;
  batch.veiled = false;
  batch.frontsOnly = frontsOnly;
  ++batch_count_;
  return pass.batchCount++;
}

}  // namespace ZUVI

namespace ZUVI {
namespace {

/// Positions in a layer's own space count as equal within this, so that carrying them to the screen and back leaves
/// their print as it was.
constexpr float kLocalStep = 1.0f / 16;

Vec3 Rounded(const Vec3& point) { return glm::round(point / kLocalStep) * kLocalStep; }

bool Overlaps(const std::pair<glm::ivec2, glm::ivec2>& a, const std::pair<glm::ivec2, glm::ivec2>& b) {
  return a.first.x < b.second.x && b.first.x < a.second.x && a.first.y < b.second.y && b.first.y < a.second.y;
}

}  // namespace

bool FrameBuilder::BeginLayer(std::uint64_t id, const Mat4& world) {
  if (layer_ || in_backdrop_ || passes_.empty()) return false;
  const View& screen = passes_.back().view;
  if (screen.depthTested || screen.eye || screen.background) return false;
  if (!layer_frame_) layer_frame_ = std::make_unique<FrameBuilder>();
  layer_frame_->Begin(pixel_scale_);
  layer_frame_->BeginPass(screen);
  layer_frame_->BeginSorted();
  layer_ = layer_frame_.get();
  layer_id_ = layer_group_ = id;
  layer_world_ = world;
  layer_failed_ = false;
  layer_parted_ = false;
  layer_pieces_ = 0;
  return true;
}

bool FrameBuilder::EndLayer() {
  FrameBuilder* const shapes = std::exchange(layer_, nullptr);
  if (!shapes) return std::exchange(unresumed_, false);
  if (PlaceLayer(*shapes)) return true;
  // The pictures put in the frame before stand for what the group drew before them: only this one's shapes are drawn
  // as usual, in its place.
  if (!layer_parted_) return false;
  AddAsUsual(*shapes);
  return true;
}

void FrameBuilder::PauseLayer() {
  if (!layer_) return;
  // The clips that the group pushed hold what comes next too.
  PausedLayer paused{.id = layer_group_,
                     .world = layer_world_,
                     .pieces = layer_pieces_ + 1,
                     .clips = {layer_->clips_.begin() + 1, layer_->clips_.end()}};
  layer_parted_ = true;
  EndLayer();
  for (const Rect& clip : paused.clips) clips_.push_back(clip.Intersection(clips_.back()));
  paused_layers_.push_back(std::move(paused));
}

void FrameBuilder::ResumeLayer() {
  if (layer_ || paused_layers_.empty()) return;
  const PausedLayer paused = std::move(paused_layers_.back());
  paused_layers_.pop_back();
  clips_.resize(std::max<std::size_t>(1, clips_.size() - paused.clips.size()));
  FrameHash id;
  id.Add(paused.id);
  id.Add(paused.pieces);
  // It began where it was paused, so it begins again; were it not to, the rest of the group is drawn as usual here.
  if (!BeginLayer(id.value(), paused.world)) {
    unresumed_ = true;
    return;
  }
  layer_group_ = paused.id;
  layer_pieces_ = paused.pieces;
  layer_parted_ = true;
  for (const Rect& clip : paused.clips) layer_->clips_.push_back(clip.Intersection(layer_->clips_.back()));
}

void FrameBuilder::AddAsUsual(const FrameBuilder& shapes) {
  const std::span<const ShapeVertex> vertices = shapes.vertices();
  std::vector<std::uint32_t> triangles;
  for (const Batch& batch : shapes.batches()) {
    clips_.push_back(batch.clip.Intersection(clips_.back()));
    for (const MeshInstance& instance : batch.instances) {
      const Mat4 world =
          glm::transpose(Mat4(instance.world[0], instance.world[1], instance.world[2], Vec4(0, 0, 0, 1)));
      AddMesh(*batch.mesh, batch.texture.get(), world, instance);
    }
    // Each shape's corners follow those of the shapes added before it, and its triangles index only its own: a
    // triangle that reaches past every corner so far begins the next shape.
    for (std::size_t first = 0; first < batch.indices.size();) {
      std::uint32_t low = batch.indices[first], high = low;
      std::size_t end = first;
      while (end + 3 <= batch.indices.size()) {
        const auto triangle = std::span(batch.indices).subspan(end, 3);
        if (end > first && std::ranges::min(triangle) > high) break;
        low = std::min(low, std::ranges::min(triangle));
        high = std::max(high, std::ranges::max(triangle));
        end += 3;
      }
      if (end == first) break;
      triangles.clear();
      for (std::size_t i = first; i < end; ++i) triangles.push_back(batch.indices[i] - low);
      AddShape(batch.kind, batch.texture.get(), vertices.subspan(low, high - low + 1), triangles);
      first = end;
    }
    clips_.pop_back();
  }
}

bool FrameBuilder::PlaceLayer(FrameBuilder& layer) {
  FrameBuilder* const shapes = &layer;
  if (layer_failed_) return false;
  if (shapes->batches().empty()) return true;
  Rect bounds = kNowhere;
  for (const Batch& batch : shapes->batches()) bounds = Union(bounds, batch.bounds);
  // A clear pixel all round, which smooth filtering blends in at the picture's edges as it moves.
  const glm::ivec2 from = glm::ivec2(glm::floor(bounds.min * pixel_scale_)) - 1;
  const glm::ivec2 to = glm::ivec2(glm::ceil(bounds.max * pixel_scale_)) + 1;
  layer_sizes_.push_back(to - from);
  if (!PackInRows(layer_sizes_, layer_places_)) {
    layer_sizes_.pop_back();
    return false;
  }

  const std::uint64_t local = LocalPrint(*shapes, layer_world_);
  auto state = std::ranges::find(layer_states_, layer_id_, &LayerState::id);
  if (state == layer_states_.end()) state = layer_states_.insert(layer_states_.end(), LayerState{.id = layer_id_});
  // The picture is kept while the group's shapes are the same in its own space: drawn as composed while the group
  // stands where it stood, and moved with it while it moves as a whole. Once it rests elsewhere, it is composed there,
  // each pixel as drawing the shapes would fill it.
  bool keep = state->shapes && state->local == local;
  const bool moved = keep && state->composedAt != layer_world_;
  if (moved) keep = state->whole && state->lastAt != layer_world_;
  if (!keep) {
    std::swap(state->shapes, layer_frame_);
    const Rect box{Vec2(from) / pixel_scale_, Vec2(to) / pixel_scale_};
    if (state->to - state->from != to - from) state->from = state->to = glm::ivec2(0);
    FrameHash print;
    print.Add(local);
    print.Add(layer_world_);
    print.Add(box);
    state->local = local;
    state->print = print.value();
    state->composedAt = layer_world_;
    state->box = box;
    state->whole = bounds.min.x > 0 && bounds.min.y > 0 && bounds.max.x < kScreenWidth && bounds.max.y < kScreenHeight;
  }
  state->lastAt = layer_world_;
  state->seen = number_;
  const auto number = static_cast<std::size_t>(state - layer_states_.begin());
  frame_layers_.push_back(number);

  const Mat4 move = keep && moved ? layer_world_ * glm::inverse(state->composedAt) : Mat4(1);
  const Rect& box = state->box;
  const std::array<Vec2, 4> at{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
  const std::array<Vec2, 4> uv{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
  std::array<ShapeVertex, 4> corners;
  for (std::size_t i = 0; i < 4; ++i) corners[i] = {Vec3(move * Vec4(at[i], 0, 1)), uv[i], Vec4(1)};
  layer_print_ = state->print;
  const std::size_t firstVertex = vertices_.size();
  AddShape(Batch::Kind::Layers, nullptr, corners, kQuadTriangles);
  if (vertices_.size() > firstVertex) {
    layer_quads_.push_back({number, firstVertex});
    if (!view().depthTested) HideUnderLayer(*state, move, placed_print_, placed_batch_);
  }
  return true;
}

void FrameBuilder::HideUnderLayer(const LayerState& state, const Mat4& move, std::uint64_t print, std::int32_t batch) {
  // Only a picture drawn upright: where it stood, or moved and scaled along the screen's sides.
  if (move[0][1] != 0 || move[1][0] != 0 || !(move[0][0] > 0) || !(move[1][1] > 0)) return;
  const std::span<const std::int32_t> composed = state.shapes->hidden_by();
  const Mat4 back = glm::inverse(move);
  const Rect& box = state.box;
  const Rect quad{Vec2(move * Vec4(box.min, 0, 1)), Vec2(move * Vec4(box.max, 0, 1))};
  const DamageGrid::Cells cells = DamageGrid::Inside(quad.Intersection(clips_.back()));
  constexpr float kCell = DamageGrid::kCellSize;
  // A cell filled opaquely where the picture was composed is so with a pixel's margin all round: enough for a picture
  // drawn moved, which reads the texel beside each pixel's centre.
  constexpr float kInside = 1.0f / 64;
  for (int row = cells.y0; row < cells.y1; ++row) {
    for (int column = cells.x0; column < cells.x1; ++column) {
      const Rect cell = DamageGrid::RectOf({column, row, column + 1, row + 1});
      const Vec2 low = Vec2(back * Vec4(cell.min, 0, 1)) + kInside, high = Vec2(back * Vec4(cell.max, 0, 1)) - kInside;
      // The cells of the screen where the picture was composed that the cell's pixels read, each filled opaquely.
      const glm::ivec2 from(glm::floor(low / kCell)), to(glm::ceil(high / kCell));
      bool opaque = from.x >= 0 && from.y >= 0 && to.x <= DamageGrid::kColumns && to.y <= DamageGrid::kRows &&
                    from.x < to.x && from.y < to.y;
      for (int y = from.y; opaque && y < to.y; ++y) {
        for (int x = from.x; opaque && x < to.x; ++x) {
          opaque = composed[static_cast<std::size_t>(DamageGrid::Index(x, y))] >= 0;
        }
      }
      if (!opaque) continue;
      damage_.Hide(column, row, print);
      std::int32_t& hider = hidden_by_[static_cast<std::size_t>(DamageGrid::Index(column, row))];
      hider = std::max(hider, batch);
    }
  }
}

void FrameBuilder::End() {
  layer_ = nullptr;
  if (!frame_layers_.empty()) {
    // The pictures keep their places where they can, and are placed afresh, and composed again, where they cannot.
    std::vector<std::pair<glm::ivec2, glm::ivec2>> taken;
    std::vector<glm::ivec2> sizes;
    std::vector<std::size_t> placing;
    for (std::size_t i = 0; i < frame_layers_.size(); ++i) {
      LayerState& state = layer_states_[frame_layers_[i]];
      if (state.to != state.from) {
        taken.emplace_back(state.from, state.to);
      } else {
        placing.push_back(frame_layers_[i]);
        sizes.push_back(layer_sizes_[i]);
      }
    }
    std::vector<glm::ivec2> places;
    if (Pack(sizes, taken, places)) {
      for (std::size_t i = 0; i < placing.size(); ++i) {
        LayerState& state = layer_states_[placing[i]];
        state.from = places[i];
        state.to = places[i] + sizes[i];
      }
    } else {
      PackInRows(layer_sizes_, places);
      for (std::size_t i = 0; i < frame_layers_.size(); ++i) {
        LayerState& state = layer_states_[frame_layers_[i]];
        state.from = places[i];
        state.to = places[i] + layer_sizes_[i];
      }
    }
    const Vec2 atlas(kLayerAtlasSize);
    for (const LayerQuad& quad : layer_quads_) {
      const LayerState& state = layer_states_[quad.state];
      for (std::size_t i = 0; i < 4; ++i) {
        ShapeVertex& corner = vertices_[quad.firstVertex + i];
        corner.uv = (Vec2(state.from) + corner.uv * Vec2(state.to - state.from)) / atlas;
      }
    }
    for (const std::size_t number : frame_layers_) {
      const LayerState& state = layer_states_[number];
      layers_.push_back(
          {.shapes = state.shapes.get(), .print = state.print, .box = state.box, .from = state.from, .to = state.to});
    }
  }
  std::erase_if(layer_states_, [&](const LayerState& state) { return state.seen != number_; });
}

std::uint64_t FrameBuilder::LocalPrint(const FrameBuilder& shapes, const Mat4& world) {
  const Mat4 toLocal = glm::inverse(world);
  FrameHash print;
  print.Add(shapes.pixel_scale());
  for (const Batch& batch : shapes.batches()) {
    print.Add(batch.kind);
    print.Add(batch.texture ? TextureCache::Stamp(*batch.texture) : 0);
    print.Add(batch.shrunk);
    // The screen's edges, which clip every layer, move in the layer's own space as the layer moves.
    if (batch.clip != Rect::Screen()) {
      print.Add(Rounded(Vec3(toLocal * Vec4(batch.clip.min, 0, 1))));
      print.Add(Rounded(Vec3(toLocal * Vec4(batch.clip.max, 0, 1))));
    }
    print.AddAll(std::span(batch.indices));
  }
  for (const ShapeVertex& vertex : shapes.vertices()) {
    print.Add(Rounded(Vec3(toLocal * Vec4(vertex.position, 1))));
    print.Add(vertex.uv);
    print.Add(vertex.color);
  }
  return print.value();
}

bool FrameBuilder::Pack(std::span<const glm::ivec2> sizes, std::span<const std::pair<glm::ivec2, glm::ivec2>> taken,
                        std::vector<glm::ivec2>& places) {
  std::vector<std::pair<glm::ivec2, glm::ivec2>> used(taken.begin(), taken.end());
  places.clear();
  std::vector<glm::ivec2> candidates;
  for (const glm::ivec2& size : sizes) {
    // The lowest place, then the leftmost, beside or above a box already placed.
    candidates.assign(1, glm::ivec2(0));
    for (const auto& [from, to] : used) {
      candidates.insert(candidates.end(), {{to.x, from.y}, {from.x, to.y}, {0, to.y}, {to.x, 0}});
    }
    std::optional<glm::ivec2> best;
    for (const glm::ivec2& at : candidates) {
      if (best && (at.y > best->y || (at.y == best->y && at.x >= best->x))) continue;
      const std::pair<glm::ivec2, glm::ivec2> box{at, at + size};
      if (box.second.x > kLayerAtlasSize.x || box.second.y > kLayerAtlasSize.y) continue;
      if (std::ranges::any_of(used, [&](const auto& other) { return Overlaps(box, other); })) continue;
      best = at;
    }
    if (!best) return false;
    places.push_back(*best);
    used.emplace_back(*best, *best + size);
  }
  return true;
}

bool FrameBuilder::PackInRows(std::span<const glm::ivec2> sizes, std::vector<glm::ivec2>& places) {
  places.clear();
  glm::ivec2 at(0);
  int row = 0;
  for (const glm::ivec2& size : sizes) {
    if (at.x + size.x > kLayerAtlasSize.x) at = {0, at.y + std::exchange(row, 0)};
    if (size.x > kLayerAtlasSize.x || at.y + size.y > kLayerAtlasSize.y) return false;
    places.push_back(at);
    at.x += size.x;
    row = std::max(row, size.y);
  }
  return true;
}

}  // namespace ZUVI
