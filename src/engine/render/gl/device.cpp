#include "engine/render/gl/device.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <ranges>
#include <string_view>

#include "base/text.h"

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

/// Fills `parts` with the parts of `region` in which batch `number` of the frame may show: the cells that it reaches
/// into and that no later shape fills opaquely. None where it does not show at all; one around them all where they
/// would take more than `most`. `open` is room for the work.
void FindShownParts(const FrameBuilder& frame, std::size_t number, const Rect& region, std::size_t most,
                    std::vector<Rect>& parts, std::vector<DamageGrid::Cells>& open) {
  parts.clear();
  open.clear();
  const Batch& batch = frame.batches()[number];
  const DamageGrid::Cells reached = DamageGrid::Touched(batch.bounds.Intersection(region));
  const std::span<const std::int32_t> hiddenBy = frame.hidden_by();
  const auto shown = [&](int column, int row) {
    return hiddenBy[static_cast<std::size_t>(DamageGrid::Index(column, row))] <= static_cast<std::int32_t>(number);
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
  if (open.size() > most) {
    DamageGrid::Cells around = open.front();
    for (const DamageGrid::Cells& box : open) {
      around = {std::min(around.x0, box.x0), std::min(around.y0, box.y0), std::max(around.x1, box.x1),
                std::max(around.y1, box.y1)};
    }
    open.assign(1, around);
  }
  for (const DamageGrid::Cells& box : open) {
    const Rect part = DamageGrid::RectOf(box).Intersection(region);
    if (!part.empty()) parts.push_back(part);
  }
}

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

std::uint64_t Fingerprint(const FrameBuilder& frame, glm::ivec2 size, int samples, std::uint64_t backdrop = 0) {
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
  for (const Batch& batch : frame.batches()) {
    hash.Add(batch.kind);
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
  hash.AddAll(frame.vertices());
  return hash.value();
}

}  // namespace

Device::Device() {
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  is_software_ = Contains(renderer, "llvmpipe") || Contains(renderer, "softpipe");
  glGetIntegerv(GL_MAX_SAMPLES, &smooth_samples_);
  smooth_samples_ = std::min(smooth_samples_, 4);

  glGenVertexArrays(1, &shape_array_);
}

RenderTarget& Device::Draw(const FrameBuilder& frame, glm::ivec2 size, bool smooth) {
  const int samples = smooth && HasMeshes(frame.batches()) ? smooth_samples_ : 0;
  if (!target_ || target_->size() != size || target_->samples() != samples) {
    // The processor's window takes a copy of a top-down image as it is, where it would turn any other over pixel by
    // pixel.
    target_.emplace(size, samples, is_software_);
    drawn_ = 0;
  }
  const FrameBuilder* const backdrop = frame.backdrop();
  const std::uint64_t backdropPrint = backdrop ? Fingerprint(*backdrop, size, 0) : 0;
  const std::uint64_t fingerprint = Fingerprint(frame, size, samples, backdropPrint);
  if (fingerprint == drawn_) {
    // Nothing is drawn: the image holds this frame already.
    stats_ = {.textures = textures_.count(), .kept = 1};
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
  drawn_over_ = inParts ? drawn_ : 0;
  drawn_ = fingerprint;
  drawn_damage_ = frame.damage();
  drawn_backdrop_ = backdropPrint;
  textures_.Sweep();
  textures_.Expect(frame);
  if (backdrop) textures_.Expect(*backdrop);
  meshes_.Sweep();
  stats_ = {};
  triangles_unflushed_ = 0;
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  read_before_ = 0;
  if (backdrop) PaintBackdrop(*backdrop, size, backdropPrint);
  PaintLayers(frame);
  for (std::size_t number = 0; number < frame.batches().size(); ++number) {
    if (frame.batches()[number].kind == Batch::Kind::Refraction) read_before_ = number;
  }
  target_->BindForDrawing();
  Upload(frame);
  if (!inParts) regions_.assign(1, Rect::Screen());
  changed_.clear();
  if (inParts) {
    // As the picture has them, the right way up.
    for (const Rect& region : regions_) changed_.push_back(target_->Stored(PixelsOf(region, {{0, 0}, size})));
  }
  stats_.regions = inParts ? static_cast<int>(regions_.size()) : 0;
  stats_.batches = static_cast<int>(frame.batches().size());
  for (const Rect& region : regions_) {
    region_ = region;
    if (!frame.passes().front().view.background) Clear(kBlack);
    for (const Pass& pass : frame.passes()) DrawPass(frame, pass);
  }
  region_ = Rect::Screen();
  stats_.textures = textures_.count();
  return *target_;
}

void Device::PaintBackdrop(const FrameBuilder& backdrop, glm::ivec2 size, std::uint64_t fingerprint) {
  if (!backdrop_ || backdrop_->size() != size || backdrop_->top_down() != target_->top_down()) {
    backdrop_.emplace(size, 0, target_->top_down());
    backdrop_drawn_ = 0;
  }
  if (fingerprint == backdrop_drawn_) return;
  backdrop_drawn_ = fingerprint;
  backdrop_->BindForDrawing();
  Upload(backdrop);
  DrawPass(backdrop, backdrop.passes().front());
  ++stats_.backdrops;
}

void Device::Upload(const FrameBuilder& frame) {
  indices_.clear();
  first_indices_.clear();
  for (const Batch& batch : frame.batches()) {
    first_indices_.push_back(indices_.size());
    indices_.insert(indices_.end(), batch.indices.begin(), batch.indices.end());
  }
  std::span<const ShapeVertex> vertices = frame.vertices();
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
  meshes_.Upload(frame.batches());
}

void Device::DrawPass(const FrameBuilder& frame, const Pass& pass) {
  const View& view = pass.view;
  const std::span<const Batch> batches = frame.batches().subspan(pass.firstBatch, pass.batchCount);
  program_ = 0;
  if (pass.backdrop) {
    LayBackdrop();
  } else if (view.background) {
    Clear(*view.background);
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
  for (std::size_t i = 0; i < batches.size(); ++i) {
    const Batch& batch = batches[i];
    if (!Overlap(batch.bounds, region)) continue;
    // Where later shapes fill the screen opaquely, the batch is not drawn: they leave nothing of it. Meshes, whose
    // vertices cost far more than those of flat shapes, and a frame drawn whole, which would pay in draw calls, take
    // one part around the rest.
    const bool onePart = batch.HasMeshes() || region == Rect::Screen();
    if (pass.firstBatch + i < read_before_) {
      // A later shape reads the image drawn so far, before what hides this batch is drawn.
      shown_parts_.assign(1, region);
    } else {
      FindShownParts(frame, pass.firstBatch + i, region, onePart ? 1 : kMostShownParts, shown_parts_, open_boxes_);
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
        DrawShapes(view, batch, pass.firstBatch + i, view.depthTested && hasMeshes);
      }
      ++stats_.drawCalls;
    }
  }
  region_ = region;
}

void Device::DrawShapes(const View& view, const Batch& batch, std::size_t number, bool depthTested) {
  if (batch.kind == Batch::Kind::Refraction) {
    target_->BindSnapshot();
  } else if (batch.kind == Batch::Kind::Layers) {
    layers_->Bind();
  } else {
    textures_.Bind(batch.texture.get(), batch.shrunk);
  }
  Use(shaders_.Shapes(batch.kind == Batch::Kind::GreyShapes), view);
  Clip(batch.clip);
  depthTested ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glBindVertexArray(shape_array_);
  glDrawElements(GL_TRIANGLES, batch.indices.size(), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(first_indices_[number] * sizeof(std::uint32_t)));
  stats_.triangles += batch.indices.size() / 3;
}

void Device::DrawMeshes(const View& view, const Batch& batch, std::size_t number) {
  const GLuint program =
      shaders_.Meshes(batch.texture != nullptr, view.lighting.pattern.texture() != nullptr, !view.eye.has_value());
  if (Use(program, view)) SetLighting(program, view);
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
  meshes_.Draw(batch, number);
  glDisable(GL_CULL_FACE);
  stats_.triangles += MeshTrianglesOf(batch);
}

void Device::LayBackdrop() {
  ++stats_.drawCalls;
  if (target_->samples() == 0) {
    glDisable(GL_SCISSOR_TEST);
    backdrop_->CopyTo(*target_, PixelsOf(region_));
    return;
  }
  Clip(Rect::Screen());
  // A smoothed image takes no copy of a plain one, so the picture is drawn over it as a quad.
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
    SetGlAttribute(2, 4, sizeof(ShapeVertex), offsetof(ShapeVertex, color));
  }
  backdrop_->BindImage();
  target_->BindForDrawing();
  const GLuint program = shaders_.Shapes(false);
  glUseProgram(program);
  glUniformMatrix4fv(glGetUniformLocation(program, "viewProjection"), 1, GL_FALSE, glm::value_ptr(Mat4(1)));
  glDisable(GL_BLEND);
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

}  // namespace ZUVI
