#include "engine/render/gl/device.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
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

void Clear(const Color& color) {
  glDisable(GL_SCISSOR_TEST);
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

/// A fingerprint of everything that a frame draws: equal ones draw the same image.
class FrameHash {
 public:
  template <class T>
  void Add(const T& value) {
    AddBytes(&value, sizeof(value));
  }
  template <class T>
  void AddAll(std::span<const T> values) {
    Add(values.size());
    AddBytes(values.data(), values.size_bytes());
  }
  void AddBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, bytes + i, 8);
      Mix(word);
    }
    std::uint64_t rest = 0;
    // An empty list has no bytes at all, and maybe no address.
    if (size > i) std::memcpy(&rest, bytes + i, size - i);
    Mix(rest ^ size);
  }
  void AddTexture(const Texture* texture) { Add(texture ? TextureCache::Stamp(*texture) : 0); }
  std::uint64_t value() const { return value_ | 1; }

 private:
  void Mix(std::uint64_t word) {
    value_ = (value_ ^ word) * 0x100000001B3ull;
    value_ ^= value_ >> 29;
  }

  std::uint64_t value_ = 0xCBF29CE484222325ull;
};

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
    hash.AddTexture(view.lighting.pattern.texture());
    if (view.lighting.pattern.texture()) hash.Add(view.lighting.pattern.uv());
    hash.Add(pass.firstBatch);
    hash.Add(pass.batchCount);
    hash.Add(pass.backdrop);
  }
  for (const Batch& batch : frame.batches()) {
    hash.Add(batch.kind);
    hash.AddTexture(batch.texture.get());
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
    target_.emplace(size, samples);
    drawn_ = 0;
  }
  const FrameBuilder* const backdrop = frame.backdrop();
  const std::uint64_t backdropPrint = backdrop ? Fingerprint(*backdrop, size, 0) : 0;
  // The figures stay those of the image, which was drawn last time.
  const std::uint64_t fingerprint = Fingerprint(frame, size, samples, backdropPrint);
  kept_image_ = fingerprint == drawn_;
  if (kept_image_) return *target_;
  drawn_ = fingerprint;
  textures_.Sweep();
  meshes_.Sweep();
  stats_ = {};
  triangles_unflushed_ = 0;
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  if (backdrop) PaintBackdrop(*backdrop, size, backdropPrint);
  target_->BindForDrawing();
  if (!frame.passes().front().view.background) Clear(kBlack);

  Upload(frame);
  for (const Pass& pass : frame.passes()) DrawPass(frame, pass);
  stats_.textures = textures_.count();
  return *target_;
}

void Device::PaintBackdrop(const FrameBuilder& backdrop, glm::ivec2 size, std::uint64_t fingerprint) {
  if (!backdrop_ || backdrop_->size() != size) {
    backdrop_.emplace(size, 0);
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
  indices_drawn_ = 0;
  for (const Batch& batch : frame.batches())
    indices_.insert(indices_.end(), batch.indices.begin(), batch.indices.end());
  glBindVertexArray(shape_array_);
  shape_vertices_.Fill(GL_ARRAY_BUFFER, std::as_bytes(frame.vertices()));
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
    glFrontFace(Mirrors(view) ? GL_CW : GL_CCW);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  for (std::size_t i = 0; i < batches.size(); ++i) {
    const Batch& batch = batches[i];
    if (batch.HasMeshes()) {
      const std::size_t before = stats_.triangles;
      DrawMeshes(view, batch, pass.firstBatch + i);
      triangles_unflushed_ += stats_.triangles - before;
      if (is_software_ && triangles_unflushed_ >= kTrianglesAPart) {
        glFlush();
        triangles_unflushed_ = 0;
      }
    } else {
      DrawShapes(view, batch, view.depthTested && hasMeshes);
    }
    ++stats_.drawCalls;
  }
}

void Device::DrawShapes(const View& view, const Batch& batch, bool depthTested) {
  if (batch.kind == Batch::Kind::Refraction) {
    target_->BindSnapshot();
  } else {
    textures_.Bind(batch.texture.get(), batch.shrunk);
  }
  Use(shaders_.Shapes(batch.kind == Batch::Kind::GreyShapes), view);
  Clip(batch.clip);
  depthTested ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glBindVertexArray(shape_array_);
  glDrawElements(GL_TRIANGLES, batch.indices.size(), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(indices_drawn_ * sizeof(std::uint32_t)));
  indices_drawn_ += batch.indices.size();
  stats_.triangles += batch.indices.size() / 3;
}

void Device::DrawMeshes(const View& view, const Batch& batch, std::size_t number) {
  const GLuint program = shaders_.Meshes(batch.texture != nullptr, view.lighting.pattern.texture() != nullptr);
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
  const auto draw = [&] { meshes_.Draw(batch, number); };
  if (std::ranges::any_of(batch.instances, [](const MeshInstance& instance) { return instance.tint.a < 1; })) {
    // Its depth goes first, so that a fading mesh shows its near side only.
    glColorMask(false, false, false, false);
    draw();
    glColorMask(true, true, true, true);
    ++stats_.drawCalls;
  }
  draw();
  glDisable(GL_CULL_FACE);
  const std::size_t indices = batch.mesh ? batch.mesh->indices().size() : batch.meshIndices.size();
  stats_.triangles += indices / 3 * batch.instances.size();
}

void Device::LayBackdrop() {
  glDisable(GL_SCISSOR_TEST);
  ++stats_.drawCalls;
  if (target_->samples() == 0) {
    backdrop_->CopyTo(*target_);
    return;
  }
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
}

bool Device::Use(GLuint program, const View& view) {
  if (program == program_) return false;
  program_ = program;
  glUseProgram(program);
  glUniformMatrix4fv(glGetUniformLocation(program, "viewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  return true;
}

void Device::Clip(const Rect& clip) const {
  if (clip == Rect::Screen()) return glDisable(GL_SCISSOR_TEST);
  const Vec2 scale = Vec2(target_->size()) / Rect::Screen().size();
  const glm::ivec2 from(glm::round(clip.min * scale));
  const glm::ivec2 to(glm::round(clip.max * scale));
  glEnable(GL_SCISSOR_TEST);
  glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
}

}  // namespace ZUVI
