// Two thousand turned, tweened sprites from one atlas, against the same triangles sent straight to GL: at 64 px, and at
// 8 px, where filling pixels no longer hides what our own code costs each frame.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <glm/gtc/type_ptr.hpp>

#include "bench/allocations.h"
#include "bench/frame_figures.h"
#include "engine/render/camera.h"
#include "engine/render/gl/mesh_cache.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/scene_painter.h"
#include "engine/render/sprite.h"
#include "engine/render/window.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace ZUVI {
namespace {

constexpr int kSprites = 2000;
/// The atlas's cells.
constexpr int kSide = 64;
// Eight cells of 64 px make the atlas 512 px a side, with 64 cells in all.
constexpr int kAtlasColumns = 8;
constexpr int kMostDrawCalls = 4;
// At full size our frames may take up to a quarter longer than the bare ones.
constexpr double kMostCost = 1.25;

/// The least that GL needs to draw a frame of one batch, into the target that the window has left bound.
class BareGl {
 public:
  // glTexSubImage2D writes into whichever texture is bound, so the upload comes straight after the
  // texture is made, before anything else can be bound.
  explicit BareGl(const Bitmap& atlas) : texture_(MakeGlTexture(atlas.width, atlas.height, 1)) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, atlas.width, atlas.height, GL_RGBA, GL_UNSIGNED_BYTE, atlas.pixels.data());
    // GLSL wants the version directive before all else, so the string starts with it and not with
    // a line break.
    Attach(GL_VERTEX_SHADER, R"(#version 300 es
      uniform mat4 view;
      layout(location = 0) in vec3 position;
      layout(location = 1) in vec2 uv;
      layout(location = 2) in vec4 color;
      out vec2 spot;
      out vec4 tint;
      void main() { spot = uv; tint = color; gl_Position = view * vec4(position, 1.0); })");
    Attach(GL_FRAGMENT_SHADER, R"(#version 300 es
      precision highp float;
      uniform sampler2D atlas;
      in vec2 spot;
      in vec4 tint;
      out vec4 pixel;
      void main() { pixel = texture(atlas, spot) * tint; })");
    glLinkProgram(program_);
    glGenVertexArrays(1, &array_);
    glGenBuffers(2, buffers_);
    // The vertex array must be bound before the index buffer and the attributes, since it records
    // both. It does not record the GL_ARRAY_BUFFER binding itself, which is why Draw binds that
    // buffer again before filling it but leaves the index buffer to the array.
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    SetGlAttribute(0, 3, sizeof(ShapeVertex), offsetof(ShapeVertex, position));
    SetGlAttribute(1, 2, sizeof(ShapeVertex), offsetof(ShapeVertex, uv));
    SetGlAttribute(2, 4, sizeof(ShapeVertex), offsetof(ShapeVertex, color));
  }

  // Draws the first batch alone, with the first pass's view, so the frame must hold at least one
  // of each: front() on an empty list is undefined.
  void Draw(const FrameBuilder& frame) const {
    const std::span indices(frame.batches().front().indices);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program_);
    glUniformMatrix4fv(glGetUniformLocation(program_, "view"), 1, GL_FALSE,
                       glm::value_ptr(frame.passes().front().view.viewProjection));
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    // Giving the buffers new storage each frame spares the driver from waiting until the last
    // frame's data is no longer read.
    glBufferData(GL_ARRAY_BUFFER, frame.vertices().size_bytes(), frame.vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
    // With an index buffer bound, the null pointer means offset 0 in that buffer.
    glDrawElements(GL_TRIANGLES, indices.size(), GL_UNSIGNED_INT, nullptr);
    glFinish();
  }

 private:
  void Attach(GLenum stage, const char* source) const {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program_, shader);
  }

  GLuint texture_;
  // Made by its initializer, before the constructor's body runs, so that Attach already has a
  // program to attach to.
  GLuint program_ = glCreateProgram();
  GLuint array_ = 0;
  GLuint buffers_[2] = {};
};

void Populate(World& world, const Bitmap& pixels, float shown) {
  Node& eye = world.scene().AddChild("Camera");
  eye.SetPosition(Vec3(Rect::Screen().centre(), -10));
  eye.Add<Camera>().projection = Camera::Projection::Orthographic;

  // The lambda keeps its own copy of the bitmap, so the texture can ask for the pixels after the
  // caller's bitmap is gone.
  const auto atlas = std::make_shared<Texture>("atlas", pixels.width, pixels.height, [pixels] { return pixels; });
  const auto anywhere = [] { return Vec2{Rng().Real(0, kScreenWidth), Rng().Real(0, kScreenHeight)}; };
  for (int i = 0; i < kSprites; ++i) {
    Node& node = world.scene().AddChild("Sprite");
    // Cells are handed out row by row and start over after 64 sprites. Sprite 75 takes column 75 %
    // 8 = 3 and row 75 / 8 % 8 = 1, hence x = 192 and y = 64.
    node.Add<Sprite>(Picture({.texture = atlas,
                              .x = i % kAtlasColumns * kSide,
                              .y = i / kAtlasColumns % kAtlasColumns * kSide,
                              .width = kSide,
                              .height = kSide,
                              .size = Vec2(shown)}));
    node.SetPosition(anywhere());
    node.SetAngle(Rng().Real(0, 360));
    MoveTo(node, anywhere(), Rng().Real(1, 4)).PingPong();
  }
}

template <class Work>
double SecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Sprites(benchmark::State& state) {
  // The window comes first, as BareGl's constructor calls GL at once and needs a current context.
  Window window({.offscreen = true});
  World world;
  const Bitmap atlas = Bitmap::Filled(kSide * kAtlasColumns, kSide * kAtlasColumns, {1, 0.6f, 0.2f, 0.8f});
  const auto shown = static_cast<float>(state.range(0));
  Populate(world, atlas, shown);
  const auto playFrame = [&] {
    world.Step();
    window.Draw(world);
  };
  // Both ways are timed until the frame's pixels are filled: the software renderer's threads fill a frame after its
  // calls return, and our window shows one frame while the next is being filled.
  const auto playFrameFilled = [&] {
    playFrame();
    glFinish();
  };
  // Five frames go untimed and uncounted, so that memory and GL objects made on first use do not
  // count against the frames that follow.
  for (int frame = 0; frame < 5; ++frame) playFrame();
  ScenePainter painter;
  const BareGl bare(atlas);
  // One bare frame ahead of the loop likewise keeps its first-use costs out of the sum it is
  // compared by.
  bare.Draw(painter.Build(world));

  double ours = 0;
  double theirs = 0;
  std::int64_t allocations = 0;
  for (auto _ : state) {
    // The count brackets our own frame alone: what Build and the bare drawing allocate further
    // down falls outside it.
    const std::int64_t before = bench::AllocationCount();
    bench::TraceAllocations(true);
    const double seconds = SecondsOf(playFrameFilled);
    bench::TraceAllocations(false);
    allocations += bench::AllocationCount() - before;
    state.SetIterationTime(seconds);
    ours += seconds;
    // The world has not stepped since our frame, so the bare drawing gets the same moment of the
    // scene. Building the list stays outside its timer: bare GL pays for sending and filling only,
    // while our time includes the step and the building.
    const FrameBuilder& frame = painter.Build(world);
    theirs += SecondsOf([&] { bare.Draw(frame); });
  }

  bench::PrintAllocationSites();
  state.counters["draw-calls"] = window.stats().drawCalls;
  state.counters["allocations"] = static_cast<double>(allocations);
  // A ratio of the sums over all iterations, so one slow frame weighs less than it would in a mean
  // of ratios.
  state.counters["cost x-bare-gl"] = ours / theirs;
  // Bare GL's own cost grows as small as the sprites, so the share is judged at the full size and only shown below.
  const bool tooDear = shown >= kSide && ours > theirs * kMostCost && !bench::CountsOnly();
  // Any one of the three limits fails the run. With 0.40 s of bare GL the cost limit is 0.50 s:
  // 0.50 s still passes, 0.51 s does not.
  if (window.stats().drawCalls > kMostDrawCalls || allocations > 0 || tooDear) {
    state.SkipWithError(fmt::format("{} draw calls, {} allocations, {:.2f} times bare GL", window.stats().drawCalls,
                                    allocations, ours / theirs)
                            .c_str());
  }
}
// Manual time makes the reported figure our frame's alone, though each iteration draws the bare
// one too.
BENCHMARK(Sprites)->Arg(kSide)->Arg(8)->UseManualTime()->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ZUVI
