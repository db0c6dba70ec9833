#include "engine/render/gl/device.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <initializer_list>
#include <limits>
#include <optional>
#include <ranges>
#include <string_view>
#include <utility>

#include "base/text.h"
#include "engine/render/backdrop.h"

namespace ZUVI {
namespace {

bool HasMeshes(std::span<const Batch> batches) { return std::ranges::any_of(batches, &Batch::HasMeshes); }

/// Whether the view shows the world as in a mirror, so that a triangle turning counter-clockwise towards the eye
/// turns clockwise in the image: a camera may look along either way of an axis.
bool Mirrors(const View& view) {
  const Vec3 ahead = view.rotation * kForward;
  const Vec3 right = view.rotation * kRight, up = view.rotation * kUp;
  const Vec3 at = view.eye.value_or(Vec3(0)) + ahead;
  const auto onScreen = [&](const Vec3& point) {
    const Vec4 clip = view.viewProjection * Vec4(point, 1);
    return Vec2(clip) / clip.w;
  };
  const Vec2 a = onScreen(at), b = onScreen(at + right), c = onScreen(at + up);
  const bool turnsLeftOnScreen = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0;
  const bool turnsLeftToEye = glm::dot(glm::cross(right, up), -ahead) > 0;
  return turnsLeftOnScreen != turnsLeftToEye;
}

/// The software renderer fills a frame's pixels only once it is flushed, on its own threads. Handing it the meshes a
/// part at a time, about this many triangles, lets it fill one part while this thread sets up the next.
constexpr std::size_t kTrianglesAPart = 10000;

void SetUniform(GLuint program, const char* name, const Vec3& value) {
  glUniform3fv(glGetUniformLocation(program, name), 1, glm::value_ptr(value));
}

void SetUniform(GLuint program, const char* name, const Vec4& value) {
  glUniform4fv(glGetUniformLocation(program, name), 1, glm::value_ptr(value));
}

std::uint64_t TexturePrint(const Texture* texture) { return texture ? TextureCache::Stamp(*texture) : 0; }

std::size_t MeshTrianglesOf(const Batch& batch) {
  return (batch.mesh ? batch.mesh->indices().size() : batch.meshIndices.size()) / 3 * batch.instances.size();
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The most parts of a region that one batch is drawn in, where shapes that come after it fill the rest opaquely: a
/// frame drawn in parts, whose cost is the filling of pixels.
constexpr std::size_t kMostShownParts = 4;

/// Fills `parts` with the parts of `region` in which what is drawn within `bounds` after batch `number` of the frame
/// (-1: before all of them) may show: the cells that it reaches into and that no later shape fills opaquely. None where
/// it does not show at all; at most `most`. `open` is room for the work.
void FindShownParts(const FrameBuilder& frame, std::int32_t number, const Rect& bounds, const Rect& region,
                    std::size_t most, std::vector<Rect>& parts, std::vector<DamageGrid::Cells>& open) {
  parts.clear();
  open.clear();
  const DamageGrid::Cells reached = DamageGrid::Touched(bounds.Intersection(region));
  const std::span<const std::int32_t> hiddenBy = frame.hidden_by();
  const auto shown = [&](int column, int row) {
    return hiddenBy[static_cast<std::size_t>(DamageGrid::Index(column, row))] <= number;
  };
  // Runs of shown cells in each row, each joined to the box that ends above it when it spans the same columns.
  for (int row = reached.y0; row < reached.y1; ++row) {
    for (int column = reached.x0; column < reached.x1;) {
      if (!shown(column, row)) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < reached.x1 && shown(column, row)) ++column;
      const auto above = std::ranges::find_if(
          open, [&](const DamageGrid::Cells& box) { return box.x0 == first && box.x1 == column && box.y1 == row; });
      if (above != open.end()) {
        above->y1 = row + 1;
      } else {
        open.push_back({first, row, column, row + 1});
      }
    }
  }
  if (open.empty()) return;
  // Too many boxes are joined two at a time, those whose joining takes in the fewest cells that need not be drawn
  // first: the batch then still leaves out most of what hides it, such as the middle of a frame around a tile.
  const auto around = [](const DamageGrid::Cells& a, const DamageGrid::Cells& b) {
    return DamageGrid::Cells{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
  };
  const auto area = [](const DamageGrid::Cells& box) { return (box.x1 - box.x0) * (box.y1 - box.y0); };
  // One box is the one around them all, found at once: a frame drawn whole may find many.
  if (most == 1) {
    DamageGrid::Cells all = open.front();
    for (const DamageGrid::Cells& box : open) all = around(all, box);
    open.assign(1, all);
  }
  while (open.size() > most) {
    std::size_t bestA = 0, bestB = 1;
    int bestAdded = std::numeric_limits<int>::max();
    for (std::size_t a = 0; a < open.size(); ++a) {
      for (std::size_t b = a + 1; b < open.size(); ++b) {
        const int added = area(around(open[a], open[b])) - area(open[a]) - area(open[b]);
        if (added < bestAdded) {
          bestAdded = added;
          bestA = a;
          bestB = b;
        }
      }
    }
    open[bestA] = around(open[bestA], open[bestB]);
    open.erase(open.begin() + static_cast<std::ptrdiff_t>(bestB));
    // The joined box takes in those that it reaches into: a batch drawn twice over the same pixels would blend twice.
    std::size_t joined = bestA;
    for (std::size_t other = 0; other < open.size();) {
      const DamageGrid::Cells& box = open[other];
      const DamageGrid::Cells& with = open[joined];
      if (other != joined && box.x0 < with.x1 && with.x0 < box.x1 && box.y0 < with.y1 && with.y0 < box.y1) {
        open[joined] = around(with, box);
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(other));
        if (other < joined) --joined;
        other = 0;
      } else {
        ++other;
      }
    }
  }
  for (const DamageGrid::Cells& box : open) {
    const Rect part = DamageGrid::RectOf(box).Intersection(region);
    if (!part.empty()) parts.push_back(part);
  }
}

/// Whether `batch` is one quad of a picture.
bool IsOneQuad(const Batch& batch) {
  return batch.kind == Batch::Kind::Shapes && batch.texture && batch.indices.size() == 6;
}

/// How the one quad of `shape` fills its pixels, with `light`'s one quad added over it if there is one, whose corners
/// follow the shape's by `after`.
JoinedLight FillOf(const FrameBuilder& frame, const Batch& shape, const Batch* light, std::uint32_t after) {
  const std::span<const ShapeVertex> vertices = frame.vertices();
  JoinedLight joined{.after = after, .flat = true, .opaque = true};
  const ShapeVertex& first = vertices[shape.indices[0]];
  const ShapeVertex* const firstLight = light ? &vertices[light->indices[0]] : nullptr;
  Rect uv{first.uv, first.uv};
  for (std::size_t corner = 0; corner < 6; ++corner) {
    const ShapeVertex& below = vertices[shape.indices[corner]];
    joined.flat = joined.flat && below.color == first.color;
    if (light) {
      const ShapeVertex& over = vertices[light->indices[corner]];
      joined.flat = joined.flat && over.color == firstLight->color && over.uv == below.uv;
    }
    joined.opaque = joined.opaque && below.color.a >= 1;
    uv = {glm::min(uv.min, below.uv), glm::max(uv.max, below.uv)};
  }
  if (joined.opaque) {
    // Every texel that the quad's pixels may read, from the copy that the device draws it from.
    const Texture& texture = *shape.texture;
    const Vec2 size(texture.width(), texture.height());
    const glm::ivec2 from(glm::floor(uv.min * size)), to(glm::ceil(uv.max * size));
    joined.opaque = texture.ShowsOnlyOpaque(from, to, shape.shrunk ? Texture::kAnyCopy : 0);
  }
  return joined;
}

/// How the batch `light` joins `shape` where `light` is one quad of added light (no alpha) over the same place of the
/// screen as `shape`'s one quad, so that the two can fill their pixels once, as one draw: a floor and the light that
/// falls on it. Drawn so, the colour below the light is not rounded to the image's levels before the light is added,
/// and the light is tested against the depth of the shape below it.
std::optional<JoinedLight> AddedLightOver(const FrameBuilder& frame, const View& view, const Batch& shape,
                                          const Batch& light) {
  if (!IsOneQuad(shape) || !IsOneQuad(light) || shape.clip != light.clip || light.indices[0] < shape.indices[0]) {
    return std::nullopt;
  }
  const std::span<const ShapeVertex> vertices = frame.vertices();
  const auto onScreen = [&](const Vec3& point) {
    const Vec4 clip = view.viewProjection * Vec4(point, 1);
    return clip.w > 0 ? Vec2(clip) / clip.w : Vec2(std::numeric_limits<float>::quiet_NaN());
  };
  const std::uint32_t after = light.indices[0] - shape.indices[0];
  for (std::size_t corner = 0; corner < 6; ++corner) {
    const ShapeVertex& below = vertices[shape.indices[corner]];
    const ShapeVertex& over = vertices[light.indices[corner]];
    if (light.indices[corner] - shape.indices[corner] != after || over.color.a != 0 ||
        onScreen(over.position) != onScreen(below.position)) {
      return std::nullopt;
    }
  }
  return FillOf(frame, shape, &light, after);
}

/// Whether every mesh of `meshes` lies nearer than each corner of the shapes of `quads`, by the depth test's measure,
/// so that the test leaves each pixel of those shapes to the meshes' cover alone, at whichever depth they are drawn.
bool MeshesLieNearer(const FrameBuilder& frame, const View& view, std::span<const Batch> meshes,
                     std::initializer_list<const Batch*> quads) {
  const auto depthOf = [&](const Vec3& point) {
    const Vec4 clip = view.viewProjection * Vec4(point, 1);
    return clip.w > 0 ? clip.z / clip.w : std::numeric_limits<float>::infinity();
  };
  float nearestQuad = std::numeric_limits<float>::infinity();
  for (const Batch* quad : quads) {
    for (const std::uint32_t index : quad->indices) {
      const Vec4 clip = view.viewProjection * Vec4(frame.vertices()[index].position, 1);
      if (!(clip.w > 0)) return false;
      nearestQuad = std::min(nearestQuad, clip.z / clip.w);
    }
  }
  float farthestMesh = -std::numeric_limits<float>::infinity();
  for (const Batch& batch : meshes) {
    if (!batch.HasMeshes()) continue;
    for (const MeshVertex& vertex : batch.meshVertices) farthestMesh = std::max(farthestMesh, depthOf(vertex.position));
    if (!batch.mesh) continue;
    const Vec3 size = batch.mesh->max() - batch.mesh->min();
    for (const MeshInstance& instance : batch.instances) {
      // A swimming mesh bends sideways and upwards out of its box by those shares of its length, and its fins flap.
      const Vec3 margin =
          Vec3(std::abs(instance.bend.x), std::abs(instance.bend.y), 0) * size.z + 0.1f * glm::length(size);
      for (int corner = 0; corner < 8; ++corner) {
        const Vec4 at(glm::mix(batch.mesh->min() - margin, batch.mesh->max() + margin,
                               glm::bvec3(corner & 1, corner & 2, corner & 4)),
                      1);
        farthestMesh = std::max(farthestMesh, depthOf({glm::dot(instance.world[0], at), glm::dot(instance.world[1], at),
                                                       glm::dot(instance.world[2], at)}));
      }
    }
    if (!(farthestMesh < nearestQuad)) return false;
  }
  return farthestMesh < nearestQuad;
}

/// A batch of fewer triangles draws them all in each part of a frame that it reaches into: listing those in each part
/// would cost more than setting up the rest.
constexpr std::size_t kFewestTrianglesToList = 8;
/// How far from a triangle, in the window's pixels, a pixel that it touches at its edge or smooths into may lie, and
/// a part's scissor reaches beyond the part where it is rounded to pixels.
constexpr float kPartReach = 2;

/// A frame whose changes cover more of the screen than this is drawn whole: each part drawn costs the setting up of
/// every batch that reaches into it once more.
constexpr float kMostChangedShare = 0.75f;
/// The most parts of a frame drawn one after another.
constexpr std::size_t kMostRegions = 16;
/// Each part sets up the triangles of every batch that reaches into it: the parts together may set up at most this
/// many times the frame's mesh triangles, whose vertices cost far more than those of flat shapes.
constexpr std::size_t kMostTrianglesInParts = 2;

/// Whether drawing the frame in `regions` sets up few enough mesh triangles again.
bool FewEnoughTriangles(std::span<const Batch> batches, std::span<const Rect> regions) {
  std::size_t whole = 0, inParts = 0;
  for (const Batch& batch : batches) {
    if (!batch.HasMeshes()) continue;
    const std::size_t triangles = MeshTrianglesOf(batch);
    whole += triangles;
    for (const Rect& region : regions) inParts += Overlap(batch.bounds, region) ? triangles : 0;
  }
  return inParts <= kMostTrianglesInParts * whole;
}

/// `vertices` stand in for the frame's own where they are given, as when its shapes are drawn in other colours.
std::uint64_t Fingerprint(const FrameBuilder& frame, glm::ivec2 size, int samples, std::uint64_t backdrop = 0,
                          std::span<const ShapeVertex> vertices = {}) {
  FrameHash hash;
  hash.Add(size);
  hash.Add(samples);
  hash.Add(backdrop);
  for (const Pass& pass : frame.passes()) {
    const View& view = pass.view;
    hash.Add(view.viewProjection);
    hash.Add(view.rotation);
    hash.Add(view.eye.value_or(Vec3(-1e30f)));
    hash.Add(view.background.has_value());
    if (view.background) hash.Add(*view.background);
    hash.Add(view.depthTested);
    hash.Add(view.lighting.direction);
    hash.Add(view.lighting.color);
    hash.Add(view.lighting.ambient);
    hash.Add(view.lighting.patternSize);
    hash.Add(view.lighting.patternByTexel);
    hash.Add(TexturePrint(view.lighting.pattern.texture()));
    if (view.lighting.pattern.texture()) hash.Add(view.lighting.pattern.uv());
    hash.Add(pass.firstBatch);
    hash.Add(pass.batchCount);
    hash.Add(pass.backdrop);
  }
  for (const CachedPicture& layer : frame.layers()) hash.Add(layer.print);
  if (const Veil* veil = frame.veil()) {
    hash.Add(TexturePrint(veil->texture.get()));
    hash.Add(veil->from);
    hash.Add(veil->color);
  }
  for (const Batch& batch : frame.batches()) {
    hash.Add(batch.kind);
    hash.Add(batch.veiled);
    hash.Add(TexturePrint(batch.texture.get()));
    hash.Add(batch.mesh ? batch.mesh->id() : 0);
    hash.Add(batch.clip);
    hash.Add(batch.shrunk);
    hash.Add(batch.frontsOnly);
    hash.AddAll(std::span(batch.indices));
    hash.AddAll(std::span(batch.instances));
    hash.AddAll(std::span(batch.meshVertices));
    hash.AddAll(std::span(batch.meshIndices));
  }
  hash.AddAll(vertices.empty() ? frame.vertices() : vertices);
  return hash.value();
}

}  // namespace

Device::Device(TextureMaker* maker) : maker_(maker) {
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  is_software_ = Contains(renderer, "llvmpipe") || Contains(renderer, "softpipe");
  textures_.SetSoftware(is_software_);
  SetTexelsBlueFirst(is_software_ && epoxy_has_gl_extension("GL_EXT_texture_format_BGRA8888"));
  textures_.SetMaker(maker);
  glGetIntegerv(GL_MAX_SAMPLES, &smooth_samples_);
  smooth_samples_ = std::min(smooth_samples_, 4);

  glGenVertexArrays(1, &shape_array_);
}

Device::~Device() {
  AwaitBackdropLaidAhead();
  if (drawn_fence_) glDeleteSync(drawn_fence_);
}

RenderTarget& Device::Draw(const FrameBuilder& frame, glm::ivec2 size, bool smooth) {
  // Nothing of the images or of the backdrop's picture changes while the maker's thread copies between them.
  AwaitBackdropLaidAhead();
  const int samples = smooth && HasMeshes(frame.batches()) ? smooth_samples_ : 0;
  if (!target_ || target_->size() != size || target_->samples() != samples) {
    // The processor's window takes a copy of a top-down image as it is, where it would turn any other over pixel by
    // pixel.
    target_ = std::make_unique<RenderTarget>(size, samples, is_software_);
    drawn_ = 0;
  }
  const FrameBuilder* const backdrop = frame.backdrop();
  if (!backdrop) ReleaseShadedBackdrop();
  const std::uint64_t backdropPrint = backdrop ? Fingerprint(*backdrop, size, 0) : 0;
  const std::uint64_t fingerprint = Fingerprint(frame, size, samples, backdropPrint);
  if (fingerprint == drawn_) {
    // Nothing is drawn: the image holds this frame already.
    textures_.MakeReadyAhead();
    stats_ = {.textures = textures_.count(),
              .textureBytes = textures_.bytes(),
              .makingReady = textures_.making_ready(),
              .kept = 1};
    return *target_;
  }
  // Where the image holds the last frame, the software renderer draws again only what changed since, over it: its
  // frame is the filling of pixels. A graphics card would pay for the draw calls instead, and a phone's tiled one for
  // reading the last image back. A shape that reads the image drawn so far would read the last frame's pixels beside
  // its own.
  const bool readsImage =
      std::ranges::any_of(frame.batches(), [](const Batch& batch) { return batch.kind == Batch::Kind::Refraction; });
  const bool inParts = is_software_ && drawn_ != 0 && !readsImage && backdropPrint == drawn_backdrop_ &&
                       DamageGrid::Changed(frame.damage(), drawn_damage_, kMostRegions, kMostChangedShare, regions_) &&
                       FewEnoughTriangles(frame.batches(), regions_);
  // All that the device was asked to do before this frame, the showing of the last one included, lies before this
  // fence: the spare image's last use with it. It is asked for only while the spare is in use.
  if (drawn_fence_) glDeleteSync(std::exchange(drawn_fence_, nullptr));
  if (spare_ || lays_ahead_) drawn_fence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  // A frame drawn whole over the backdrop that the spare image holds already is drawn there: it needs no copy of it.
  const bool laidAhead = !inParts && backdrop && spare_ && spare_backdrop_ == backdropPrint &&
                         BackdropHolds(*backdrop, size, backdropPrint) && frame.passes().front().backdrop &&
                         samples == 0 && spare_->size() == size;
  if (laidAhead) {
    std::swap(target_, spare_);
    target_->TakeDepth(*spare_);
    spare_backdrop_ = 0;
  }
  // Flat shapes alone test no depth: without it, the software renderer fills their upright quads by its cheaper way.
  target_->UseDepth(HasMeshes(frame.batches()));
  drawn_over_ = inParts ? drawn_ : 0;
  drawn_ = fingerprint;
  drawn_damage_ = frame.damage();
  drawn_backdrop_ = backdropPrint;
  textures_.Sweep();
  textures_.Expect(frame);
  if (backdrop) textures_.Expect(*backdrop);
  textures_.MakeReadyAhead();
  meshes_.Sweep();
  stats_ = {};
  triangles_unflushed_ = 0;
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  read_before_ = 0;
  const bool backdropPainted = backdrop && PaintBackdrop(*backdrop, size, backdropPrint);
  PaintLayers(frame);
  for (std::size_t number = 0; number < frame.batches().size(); ++number) {
    if (frame.batches()[number].kind == Batch::Kind::Refraction) read_before_ = number;
  }
  target_->BindForDrawing();
  if (!inParts) regions_.assign(1, Rect::Screen());
  UploadShapes(frame, frame.vertices(), inParts ? std::span<const Rect>(regions_) : std::span<const Rect>());
  meshes_.Upload(frame.batches());
  veil_ = frame.veil();
  changed_.clear();
  if (inParts) {
    // As the picture has them, the right way up.
    for (const Rect& region : regions_) changed_.push_back(target_->Stored(PixelsOf(region, {{0, 0}, size})));
  }
  stats_.regions = inParts ? static_cast<int>(regions_.size()) : 0;
  stats_.batches = static_cast<int>(frame.batches().size());
  // The software renderer waits at a copy for all that the frame has drawn so far: a first pass's backdrop is laid
  // into the parts of a frame before anything is drawn, where no shape of the frame fills the cells opaquely. Parts
  // that reach into each other are each drawn over from the bottom, and take their copy in turn.
  const Pass& first = frame.passes().front();
  laid_ahead_.assign(regions_.size(), laidAhead ? 1 : 0);
  stats_.backdropLaidAhead = laidAhead ? 1 : 0;
  if (inParts && first.backdrop && target_->samples() == 0 && read_before_ == 0) {
    for (std::size_t i = 0; i < regions_.size(); ++i) {
      const Rect& region = regions_[i];
      if (std::ranges::any_of(regions_,
                              [&](const Rect& other) { return &other != &region && Overlap(other, region); })) {
        continue;
      }
      laid_ahead_[i] = 1;
      FindShownParts(frame, -1, region, region, kMostShownParts, shown_parts_, open_boxes_);
      for (const Rect& part : shown_parts_) {
        region_ = part;
        LayBackdrop(true);
      }
    }
  }
  for (std::size_t i = 0; i < regions_.size(); ++i) {
    const Rect& region = regions_[i];
    region_ = region;
    region_number_ = i;
    region_laid_ahead_ = laid_ahead_[i] != 0;
    // A first pass's backdrop is laid over the whole region, black or the background under it included.
    if (!first.view.background && !first.backdrop) ClearShown(frame, 0, kBlack);
    for (const Pass& pass : frame.passes()) DrawPass(frame, pass);
  }
  region_ = Rect::Screen();
  region_laid_ahead_ = false;
  veil_ = nullptr;
  // Of a frame whose backdrop's picture was painted again, the device may still be painting it.
  LayBackdropAhead(frame, backdrop && !backdropPainted ? backdropPrint : 0);
  stats_.textures = textures_.count();
  stats_.textureBytes = textures_.bytes();
  stats_.makingReady = textures_.making_ready();
  stats_.uploads = textures_.uploaded_in_frame();
  return *target_;
}

bool Device::BackdropHolds(const FrameBuilder& backdrop, glm::ivec2 size, std::uint64_t fingerprint) const {
  return backdrop_ && backdrop_->size() == size && backdrop_->top_down() == target_->top_down() &&
         backdrop_->has_depth() == HasMeshes(backdrop.batches()) && backdrop_drawn_ == fingerprint;
}

bool Device::PaintBackdrop(const FrameBuilder& backdrop, glm::ivec2 size, std::uint64_t fingerprint) {
  if (BackdropHolds(backdrop, size, fingerprint)) return false;
  // Of flat shapes alone, as the seas are, it needs no depth: a picture of the screen's size less in memory.
  const bool depth = HasMeshes(backdrop.batches());
  if (!backdrop_ || backdrop_->size() != size || backdrop_->top_down() != target_->top_down() ||
      backdrop_->has_depth() != depth) {
    backdrop_.emplace(size, 0, target_->top_down(), depth);
  }
  backdrop_drawn_ = fingerprint;
  // Where the shade of its shapes is all that changed since the last frame, as while the sea dims, the picture is
  // composed from the two kept for it. Where more changed, it is painted whole, as that costs less than painting
  // what it is composed of.
  backdrop_vertices_.clear();
  for (const ShapeVertex& corner : backdrop.vertices()) backdrop_vertices_.push_back(Backdrop::Unshaded(corner));
  const std::uint64_t unshaded = Fingerprint(backdrop, size, 0, 0, backdrop_vertices_);
  const bool onlyShaded = std::exchange(backdrop_unshaded_, unshaded) == unshaded;
  const std::optional<float> shade = Backdrop::CommonShade(backdrop);
  if (shade && onlyShaded) {
    ComposeShadedBackdrop(backdrop, *shade);
    return true;
  }
  if (!shade) ReleaseShadedBackdrop();
  backdrop_->BindForDrawing();
  Upload(backdrop);
  // The picture is painted once, when it changes: its draw calls are not the frame's.
  const int drawCalls = stats_.drawCalls;
  DrawPass(backdrop, backdrop.passes().front());
  stats_.drawCalls = drawCalls;
  ++stats_.backdrops;
  return true;
}

void Device::ComposeShadedBackdrop(const FrameBuilder& backdrop, float shade) {
  const glm::ivec2 size = backdrop_->size();
  const auto paint = [&](std::optional<RenderTarget>& picture, std::uint64_t& drawn, ShapeVertex (*colour)(ShapeVertex),
                         const Color& under) {
    if (!picture || picture->size() != size || picture->top_down() != backdrop_->top_down()) {
      // Of flat shapes alone, it needs no depth.
      picture.emplace(size, 0, backdrop_->top_down(), false);
      drawn = 0;
    }
    backdrop_vertices_.clear();
    for (const ShapeVertex& corner : backdrop.vertices()) backdrop_vertices_.push_back(colour(corner));
    const std::uint64_t print = Fingerprint(backdrop, size, 0, 0, backdrop_vertices_);
    if (print == drawn) return false;
    drawn = print;
    Pass pass = backdrop.passes().front();
    pass.view.background = under;
    picture->BindForDrawing();
    UploadShapes(backdrop, backdrop_vertices_);
    const int drawCalls = stats_.drawCalls;
    DrawPass(backdrop, pass);
    stats_.drawCalls = drawCalls;
    ++stats_.backdrops;
    return true;
  };
  // The shapes at their full light over nothing, taken once to be read as they are laid.
  if (paint(backdrop_lit_, backdrop_lit_drawn_, Backdrop::AtFullLight, kBlack)) backdrop_lit_->BindImage();
  // The background, and the added light as the shapes in front of it let it through.
  paint(backdrop_light_, backdrop_light_drawn_, Backdrop::AsCover, *backdrop.passes().front().view.background);
  glDisable(GL_SCISSOR_TEST);
  backdrop_light_->CopyTo(*backdrop_, {{0, 0}, size});
  // The shaded light of the shapes is added to what they let through: no cover, so blending adds.
  backdrop_lit_->BindTakenImage();
  Clip(Rect::Screen());
  DrawPicture(Vec4(shade, shade, shade, 0), true);
}

void Device::ReleaseShadedBackdrop() {
  backdrop_lit_.reset();
  backdrop_light_.reset();
  backdrop_lit_drawn_ = backdrop_light_drawn_ = 0;
}

void Device::Upload(const FrameBuilder& frame) {
  UploadShapes(frame, frame.vertices());
  meshes_.Upload(frame.batches());
}

void Device::UploadShapes(const FrameBuilder& frame, std::span<const ShapeVertex> vertices,
                          std::span<const Rect> parts) {
  indices_.clear();
  first_indices_.clear();
  for (const Batch& batch : frame.batches()) {
    first_indices_.push_back(indices_.size());
    indices_.insert(indices_.end(), batch.indices.begin(), batch.indices.end());
  }
  ListShapesInParts(frame, vertices, parts);
  // A top-down image's snapshot is top-down too, so a shape that reads it reads its picture turned over.
  const auto readsImage = [](const Batch& batch) { return batch.kind == Batch::Kind::Refraction; };
  if (target_->top_down() && std::ranges::any_of(frame.batches(), readsImage)) {
    turned_vertices_.assign(vertices.begin(), vertices.end());
    for (const Batch& batch : frame.batches() | std::views::filter(readsImage)) {
      for (const std::uint32_t index : batch.indices) turned_vertices_[index].uv.y = 1 - vertices[index].uv.y;
    }
    vertices = turned_vertices_;
  }
  glBindVertexArray(shape_array_);
  shape_vertices_.Fill(GL_ARRAY_BUFFER, std::as_bytes(vertices));
  SetGlAttribute(0, 3, sizeof(ShapeVertex), offsetof(ShapeVertex, position));
  SetGlAttribute(1, 2, sizeof(ShapeVertex), offsetof(ShapeVertex, uv));
  SetGlAttribute(2, 4, sizeof(ShapeVertex), offsetof(ShapeVertex, color));
  const GLuint indices = shape_indices_.Fill(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(indices_)));
  glBindVertexArray(shape_array_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
}

void Device::ListShapesInParts(const FrameBuilder& frame, std::span<const ShapeVertex> vertices,
                               std::span<const Rect> parts) {
  parts_of_.assign(frame.batches().size(), kWhole);
  part_shapes_.clear();
  part_count_ = parts.size();
  if (parts.empty()) return;
  // In logical pixels, which a small window's pixel is more than one of.
  const Vec2 pixel = Vec2(kScreenWidth, kScreenHeight) / Vec2(target_->size());
  const float reach = kPartReach * std::max({1.0f, pixel.x, pixel.y});
  for (const Pass& pass : frame.passes()) {
    const Mat4& toClip = pass.view.viewProjection;
    for (std::size_t number = pass.firstBatch; number < pass.firstBatch + pass.batchCount; ++number) {
      const Batch& batch = frame.batches()[number];
      if (batch.HasMeshes() || batch.indices.size() < 3 * kFewestTrianglesToList) continue;
      triangle_boxes_.clear();
      for (std::size_t first = 0; first + 3 <= batch.indices.size(); first += 3) {
        Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (std::size_t corner = first; corner < first + 3; ++corner) {
          const Vec4 clip = toClip * Vec4(vertices[batch.indices[corner]].position, 1);
          // A corner behind the eye may take the triangle anywhere.
          if (!(clip.w > 0)) {
            box = Rect::Screen();
            break;
          }
          const Vec2 at = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(kScreenWidth, kScreenHeight);
          box = {glm::min(box.min, at), glm::max(box.max, at)};
        }
        triangle_boxes_.push_back(box);
      }
      parts_of_[number] = part_shapes_.size();
      for (const Rect& part : parts) {
        const Rect around{part.min - reach, part.max + reach};
        const std::size_t first = indices_.size();
        for (std::size_t triangle = 0; triangle < triangle_boxes_.size(); ++triangle) {
          if (!Overlap(triangle_boxes_[triangle], around)) continue;
          const auto corners = std::span(batch.indices).subspan(3 * triangle, 3);
          indices_.insert(indices_.end(), corners.begin(), corners.end());
        }
        part_shapes_.push_back({first, indices_.size() - first});
      }
    }
  }
}

void Device::DrawPass(const FrameBuilder& frame, const Pass& pass) {
  const View& view = pass.view;
  const std::span<const Batch> batches = frame.batches().subspan(pass.firstBatch, pass.batchCount);
  program_ = 0;
  if (pass.backdrop) {
    // A smoothed image takes no copy of a plain one: the picture is drawn over it as a quad.
    // So does the software renderer at a copy into a part of a frame drawn after others, for all of them: the
    // picture is drawn over such a part as a quad too.
    const bool copy = target_->samples() == 0 && (!is_software_ || region_ == Rect::Screen());
    if (region_laid_ahead_ && &pass == &frame.passes().front()) {
    } else if (is_software_ && region_ != Rect::Screen() && !painting_) {
      // Only where no shape of the frame fills the cells opaquely, as in the parts laid ahead: the shape that does
      // covers what an earlier part left there.
      const Rect region = region_;
      FindShownParts(frame, -1, region, region, kMostShownParts, shown_parts_, open_boxes_);
      for (const Rect& part : shown_parts_) {
        region_ = part;
        LayBackdrop(copy);
      }
      region_ = region;
    } else {
      LayBackdrop(copy);
    }
  } else if (view.background) {
    ClearShown(frame, pass.firstBatch, *view.background);
  }
  const bool hasMeshes = HasMeshes(batches);
  if (hasMeshes) {
    // A top-down image turns the picture over, and with it the way that triangles turn.
    glFrontFace(Mirrors(view) != target_->top_down() ? GL_CW : GL_CCW);
    Clip(Rect::Screen());
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  const Rect region = region_;
  // Within a part of the frame, a batch reaches only the cells that its shapes lie in.
  const auto reach = [&](const Batch& batch) { return region == Rect::Screen() ? batch.bounds : batch.Within(region); };
  for (std::size_t i = 0; i < batches.size(); ++i) {
    const Batch& batch = batches[i];
    if (!Overlap(reach(batch), region)) continue;
    // A batch of many shapes none of which reach into the part draws nothing there either.
    if (const PartShapes* shapes = ShapesInPart(pass.firstBatch + i); shapes && shapes->count == 0) continue;
    // Where later shapes fill the screen opaquely, the batch is not drawn: they leave nothing of it. Meshes, whose
    // vertices cost far more than those of flat shapes, and a frame drawn whole, which would pay in draw calls, take
    // one part around the rest.
    const bool onePart = batch.HasMeshes() || region == Rect::Screen();
    const auto findShownParts = [&](std::size_t number, std::vector<Rect>& parts) {
      if (pass.firstBatch + number < read_before_) {
        // A later shape reads the image drawn so far, before what hides this batch is drawn.
        parts.assign(1, region);
      } else {
        FindShownParts(frame, static_cast<std::int32_t>(pass.firstBatch + number), reach(batches[number]), region,
                       onePart ? 1 : kMostShownParts, parts, open_boxes_);
      }
    };
    findShownParts(i, shown_parts_);
    std::optional<JoinedLight> added;
    if (i + 1 < batches.size() && !batch.veiled && !batches[i + 1].veiled &&
        (added = AddedLightOver(frame, view, batch, batches[i + 1]))) {
      // Only where the light shows in the same parts as what it falls on, and where the depth test cannot tell
      // them apart.
      findShownParts(i + 1, light_parts_);
      if (light_parts_ != shown_parts_ ||
          (view.depthTested && hasMeshes &&
           !MeshesLieNearer(frame, view, batches.first(i), {&batch, &batches[i + 1]}))) {
        added.reset();
      }
    }
    // A floor alone under the meshes, which cover what lies further, fills as it would with its light.
    JoinedLight fill = added.value_or(JoinedLight{});
    if (!added && view.depthTested && hasMeshes && IsOneQuad(batch) && !batch.veiled) {
      fill = FillOf(frame, batch, nullptr, 0);
      if (!fill.opaque) fill = {};
    }
    for (const Rect& part : shown_parts_) {
      region_ = part;
      if (batch.HasMeshes()) {
        const std::size_t before = stats_.triangles;
        DrawMeshes(view, batch, pass.firstBatch + i);
        triangles_unflushed_ += stats_.triangles - before;
        if (is_software_ && triangles_unflushed_ >= kTrianglesAPart) {
          glFlush();
          triangles_unflushed_ = 0;
        }
      } else {
        DrawShapes(view, batch, pass.firstBatch + i, view.depthTested && hasMeshes, added ? &batches[i + 1] : nullptr,
                   fill);
      }
      ++stats_.drawCalls;
    }
    if (added) ++i;
  }
  region_ = region;
}

void Device::DrawShapes(const View& view, const Batch& batch, std::size_t number, bool depthTested, const Batch* light,
                        const JoinedLight& joined) {
  const Veil* const veil = batch.veiled ? veil_ : nullptr;
  if (veil) {
    // First: a texture bound on two units samples as it was bound last, and the shape's own picture may be the veil's
    // page, drawn small. The veil, drawn larger than its picture, reads its full size either way.
    glActiveTexture(GL_TEXTURE0 + Shaders::kVeilUnit);
    textures_.Bind(veil->texture.get(), veil->texture == batch.texture && batch.shrunk);
    glActiveTexture(GL_TEXTURE0);
  }
  if (batch.kind == Batch::Kind::Refraction) {
    target_->BindSnapshot();
  } else if (batch.kind == Batch::Kind::Layers) {
    layers_->Bind();
  } else {
    textures_.Bind(batch.texture.get(), batch.shrunk);
  }
  if (light) {
    glActiveTexture(GL_TEXTURE0 + Shaders::kAddedUnit);
    textures_.Bind(light->texture.get(), light->shrunk);
    glActiveTexture(GL_TEXTURE0);
  }
  const bool grey = batch.kind == Batch::Kind::GreyShapes;
  // Only a page drawn small reads its smaller levels: the atlas of layers and the snapshot have none.
  const bool levelled = batch.shrunk && batch.kind != Batch::Kind::Layers && batch.kind != Batch::Kind::Refraction;
  const GLuint program = !grey && !light && !veil && !joined.flat && !levelled
                             ? shaders_.ShapesAtFullSize()
                             : shaders_.Shapes(grey, light != nullptr, veil != nullptr, joined.flat);
  Use(program, view);
  if (veil) {
    SetUniform(program, "veilFrom", veil->from);
    SetUniform(program, "veilColor", veil->color);
  }
  Clip(batch.clip);
  depthTested ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  // What an opaque shape leaves of what lies under it is nothing, blended or not.
  if (joined.opaque) glDisable(GL_BLEND);
  glBindVertexArray(shape_array_);
  if (light) {
    // The light's uv and colour, from its own corners, which follow the shape's by `joined.after` in the same buffer.
    GLint buffer = 0;
    glGetVertexAttribiv(0, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const std::size_t light_vertices = joined.after * sizeof(ShapeVertex);
    SetGlAttribute(3, 2, sizeof(ShapeVertex), light_vertices + offsetof(ShapeVertex, uv));
    SetGlAttribute(4, 4, sizeof(ShapeVertex), light_vertices + offsetof(ShapeVertex, color));
  }
  const PartShapes* const inPart = ShapesInPart(number);
  const PartShapes shapes = inPart ? *inPart : PartShapes{first_indices_[number], batch.indices.size()};
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(shapes.count), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(shapes.first * sizeof(std::uint32_t)));
  if (light) {
    // Other shapes' corners, moved on as far, would lie past the end of the buffer.
    glDisableVertexAttribArray(3);
    glDisableVertexAttribArray(4);
  }
  if (joined.opaque) glEnable(GL_BLEND);
  stats_.triangles += static_cast<int>(shapes.count / 3);
}

void Device::DrawMeshes(const View& view, const Batch& batch, std::size_t number) {
  const bool oneLook = meshes_.HasOneLook(number);
  // Where every pixel of the batch comes out opaque, blending would leave the same pixels: the renderer then need not
  // read the image under them, nor the shader any alpha.
  const bool opaque = meshes_.Opaque(batch, number);
  const GLuint program = shaders_.Meshes(batch.texture != nullptr, view.lighting.pattern.texture() != nullptr,
                                         !view.eye.has_value(), oneLook, opaque);
  if (Use(program, view)) SetLighting(program, view);
  if (oneLook) {
    SetUniform(program, "drawTint", Vec3(batch.instances.front().tint));
    SetUniform(program, "drawEmission", Vec3(batch.instances.front().emission));
  }
  if (batch.texture) textures_.Bind(batch.texture.get(), true);
  // Joined meshes stand bent and placed already, so their box only has to be of some size.
  SetUniform(program, "boxMax", batch.mesh ? batch.mesh->max() : Vec3(0));
  SetUniform(program, "boxSize", batch.mesh ? glm::max(batch.mesh->max() - batch.mesh->min(), 1e-6f) : Vec3(1));
  Clip(batch.clip);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  // The front faces of a closed mesh hide its back ones, which would be filled in vain.
  if (batch.frontsOnly) glEnable(GL_CULL_FACE);
  if (meshes_.Fades(number)) {
    // The fading copies' depth goes first, so that each shows its near side only. A solid copy hides its own far
    // side as it is drawn.
    glColorMask(false, false, false, false);
    meshes_.DrawFading(batch, number);
    glColorMask(true, true, true, true);
    ++stats_.drawCalls;
  }
  if (opaque) {
    glDisable(GL_BLEND);
    ++stats_.unblendedMeshes;
  }
  meshes_.Draw(batch, number);
  if (opaque) glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  stats_.triangles += MeshTrianglesOf(batch);
}

void Device::LayBackdrop(bool copy) {
  ++stats_.drawCalls;
  if (copy) {
    glDisable(GL_SCISSOR_TEST);
    backdrop_->CopyTo(*target_, PixelsOf(region_));
    return;
  }
  backdrop_->BindImage();
  target_->BindForDrawing();
  // Taking the picture may have lifted the scissor.
  Clip(Rect::Screen());
  if (!copy_sampler_) {
    glGenSamplers(1, &copy_sampler_);
    glSamplerParameteri(copy_sampler_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(copy_sampler_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  glUseProgram(shaders_.PlainCopy());
  glBindSampler(0, copy_sampler_);
  glDisable(GL_BLEND);
  DrawScreenQuad();
  glBindSampler(0, 0);
}

void Device::LayBackdropAhead(const FrameBuilder& frame, std::uint64_t backdropPrint) {
  // Only where the software renderer would copy the picture on the thread that sets up the meshes' triangles, and
  // both images are textures that the maker's context can name.
  const bool wanted = backdropPrint != 0 && maker_ && is_software_ && HasMeshes(frame.batches()) &&
                      frame.passes().front().backdrop && target_->samples() == 0 && target_->texture() &&
                      backdrop_->texture();
  lays_ahead_ = wanted;
  if (!wanted) {
    // A room left for a screen without meshes lets the spare go.
    if (spare_ && ++frames_without_spare_ >= kFramesTheSpareWaits) {
      spare_.reset();
      spare_backdrop_ = 0;
    }
    return;
  }
  frames_without_spare_ = 0;
  if (spare_backdrop_ == backdropPrint) return;
  // The spare held an earlier frame, which may still be read for the window: all that the device was asked to do
  // before this frame must be done.
  if (spare_) {
    const GLenum done = drawn_fence_ ? glClientWaitSync(drawn_fence_, 0, 0) : GL_TIMEOUT_EXPIRED;
    if (done != GL_ALREADY_SIGNALED && done != GL_CONDITION_SATISFIED) return;
  }
  const glm::ivec2 size = target_->size();
  if (!spare_ || spare_->size() != size) {
    // It takes the depth buffer of the image that it follows.
    spare_ = std::make_unique<RenderTarget>(size, 0, true, false);
    // Making it bound it: the image stays bound, as after any frame.
    target_->BindForDrawing();
  }
  if (!spare_->texture()) return;
  spare_laid_ = maker_->Copy(backdrop_->texture(), spare_->texture(), size.x, size.y);
  spare_backdrop_ = backdropPrint;
}

void Device::AwaitBackdropLaidAhead() {
  if (!spare_laid_.valid()) return;
  if (!spare_laid_.get()) spare_backdrop_ = 0;
  spare_laid_ = {};
}

void Device::DrawPicture(const Vec4& colour, bool blended) {
  const GLuint program = shaders_.Shapes(false);
  glUseProgram(program);
  glUniformMatrix4fv(glGetUniformLocation(program, "viewProjection"), 1, GL_FALSE, glm::value_ptr(Mat4(1)));
  if (!blended) glDisable(GL_BLEND);
  glVertexAttrib4f(2, colour.r, colour.g, colour.b, colour.a);
  DrawScreenQuad();
}

void Device::DrawScreenQuad() {
  if (!quad_array_) {
    constexpr ShapeVertex kCorners[] = {{{-1, -1, 0}, {0, 0}, Vec4(1)},
                                        {{1, -1, 0}, {1, 0}, Vec4(1)},
                                        {{1, 1, 0}, {1, 1}, Vec4(1)},
                                        {{-1, 1, 0}, {0, 1}, Vec4(1)}};
    glGenVertexArrays(1, &quad_array_);
    glGenBuffers(1, &quad_vertices_);
    glBindVertexArray(quad_array_);
    glBindBuffer(GL_ARRAY_BUFFER, quad_vertices_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners, GL_STATIC_DRAW);
    SetGlAttribute(0, 3, sizeof(ShapeVertex), offsetof(ShapeVertex, position));
    SetGlAttribute(1, 2, sizeof(ShapeVertex), offsetof(ShapeVertex, uv));
    // Its colour is the one given to the draw.
  }
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glBindVertexArray(quad_array_);
  glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
  glEnable(GL_BLEND);
  // The pass's first `Use` sets its own view.
  program_ = 0;
}

void Device::PaintLayers(const FrameBuilder& frame) {
  // A screen with no cached layers, such as a room, lets the atlas's memory go.
  if (frame.layers().empty()) {
    layers_.reset();
    return;
  }
  if (!layers_) layers_.emplace(kLayerAtlasSize);
  const int drawCalls = stats_.drawCalls;
  for (const CachedPicture& layer : frame.layers()) {
    if (layers_->Holds(layer.from, layer.to, layer.print)) continue;
    layers_->BeginPicture(layer.from, layer.to, layer.print);
    painting_ = &layer;
    region_ = layer.box;
    Upload(*layer.shapes);
    DrawPass(*layer.shapes, layer.shapes->passes().front());
  }
  painting_ = nullptr;
  region_ = Rect::Screen();
  // A picture is composed once, when its group changes: its draw calls are not the frame's.
  stats_.drawCalls = drawCalls;
}

void Device::SetLighting(GLuint program, const View& view) {
  const Lighting& light = view.lighting;
  SetUniform(program, "eye", view.eye ? Vec4(*view.eye, 1) : Vec4(view.rotation * -kForward, 0));
  SetUniform(program, "toLight", -Normalized(light.direction));
  SetUniform(program, "lightColor", Vec3(light.color.r, light.color.g, light.color.b));
  SetUniform(program, "ambient", Vec3(light.ambient.r, light.ambient.g, light.ambient.b));
  if (!light.pattern.texture()) return;

  const Quat aim = LookRotation(light.direction);
  const glm::mat2x3 axes(aim * kRight / light.patternSize, aim * kUp / light.patternSize);
  glUniformMatrix2x3fv(glGetUniformLocation(program, "patternAxes"), 1, GL_FALSE, glm::value_ptr(axes));
  SetUniform(program, "patternRegion", Vec4(light.pattern.uv().min, light.pattern.uv().size()));
  glActiveTexture(GL_TEXTURE1);
  textures_.Bind(light.pattern.texture(), false);
  glActiveTexture(GL_TEXTURE0);
  if (light.patternByTexel && !pattern_sampler_) {
    glGenSamplers(1, &pattern_sampler_);
    glSamplerParameteri(pattern_sampler_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(pattern_sampler_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(pattern_sampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(pattern_sampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  // Read by texel, the pattern's unit takes its texels as they stand, whatever filter the page keeps for others.
  glBindSampler(1, light.patternByTexel ? pattern_sampler_ : 0);
}

bool Device::Use(GLuint program, const View& view) {
  if (program == program_) return false;
  program_ = program;
  glUseProgram(program);
  Mat4 onto = view.viewProjection;
  if (painting_) {
    // The layer's box fills the part of the atlas that its picture takes.
    const Vec2 low = painting_->box.min / Rect::Screen().size() * 2.0f - 1.0f;
    const Vec2 high = painting_->box.max / Rect::Screen().size() * 2.0f - 1.0f;
    const Vec2 scale = 2.0f / (high - low);
    onto = glm::translate(Mat4(1), Vec3(-1.0f - low * scale, 0)) * glm::scale(Mat4(1), Vec3(scale, 1)) * onto;
  } else if (target_->top_down()) {
    onto = glm::scale(Mat4(1), Vec3(1, -1, 1)) * onto;
  }
  glUniformMatrix4fv(glGetUniformLocation(program, "viewProjection"), 1, GL_FALSE, glm::value_ptr(onto));
  return true;
}

void Device::Clip(const Rect& clip) const {
  if (clip == Rect::Screen() && region_ == Rect::Screen()) return glDisable(GL_SCISSOR_TEST);
  const PixelBox box = PixelsOf(clip, PixelsOf(region_));
  glEnable(GL_SCISSOR_TEST);
  glScissor(box.from.x, box.from.y, std::max(box.to.x - box.from.x, 0), std::max(box.to.y - box.from.y, 0));
}

PixelBox Device::PixelsOf(const Rect& rect) const {
  if (painting_) {
    const Vec2 scale = Vec2(painting_->to - painting_->from) / painting_->box.size();
    return {painting_->from + glm::ivec2(glm::round((rect.min - painting_->box.min) * scale)),
            painting_->from + glm::ivec2(glm::round((rect.max - painting_->box.min) * scale))};
  }
  const Vec2 scale = Vec2(target_->size()) / Rect::Screen().size();
  return target_->Stored({glm::ivec2(glm::round(rect.min * scale)), glm::ivec2(glm::round(rect.max * scale))});
}

PixelBox Device::PixelsOf(const Rect& rect, const PixelBox& within) const {
  const PixelBox box = PixelsOf(rect);
  return {glm::max(box.from, within.from), glm::min(box.to, within.to)};
}

void Device::Clear(const Color& color) const {
  Clip(Rect::Screen());
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Device::ClearShown(const FrameBuilder& frame, std::size_t after, const Color& color) {
  // A frame drawn whole clears the image at once; within a part, the renderer fills the colour as it fills a shape.
  if (region_ == Rect::Screen() || painting_) return Clear(color);
  const Rect region = region_;
  FindShownParts(frame, static_cast<std::int32_t>(after) - 1, region, region, kMostShownParts, shown_parts_,
                 open_boxes_);
  for (const Rect& part : shown_parts_) {
    region_ = part;
    Clear(color);
  }
  region_ = region;
}

}  // namespace ZUVI
