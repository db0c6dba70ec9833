/*
 * Builds the GL programs for shapes, meshes and plain copies from GLSL kept here as text. The
 * flags of a call become `#define` lines, and the `#if` branches of one shared body follow them. A
 * public method looks in its slot, and where that holds 0 it has `Link` compile both stages
 * through `Attach` and keeps the result. A GL context must be current. `Link` leaves a new program
 * in use, but a filled slot is returned without binding it, so callers must bind the program
 * themselves.
 */
#include "engine/render/gl/shaders.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace ZUVI {
namespace {

// Both stages need the same defines, because these decide which varyings exist and how they
// interpolate. Each name must be defined, if only as 0: GLSL ES refuses an undefined one in `#if`.
// The veil's coordinates come from the position before `viewProjection`: at (10, 20), a `veilFrom`
// of (0.01, 0.02, 0.5, 0) gives (0.6, 0.4).
constexpr const char* kShapeVertex = R"(
uniform mat4 viewProjection;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
// The colour first: the software renderer's cheaper fill reads the picture's coordinates from the other varying only
// in this order.
SHADE out vec4 vColor;
out vec2 vUv;
#if ADDED
layout(location = 3) in vec2 addedUv;
layout(location = 4) in vec4 addedColor;
#if !FLAT
out vec2 vAddedUv;
#endif
SHADE out vec4 vAddedColor;
#endif
#if VEILED
// From a position to where the veil's picture lies over it: scale, then offset.
uniform vec4 veilFrom;
out vec2 vVeilUv;
#endif
void main() {
  vUv = uv;
  vColor = color;
#if ADDED
#if !FLAT
  vAddedUv = addedUv;
#endif
  vAddedColor = addedColor;
#endif
#if VEILED
  vVeilUv = position.xy * veilFrom.xy + veilFrom.zw;
#endif
  gl_Position = viewProjection * vec4(position, 1.0);
})";

constexpr const char* kShapeFragment = R"(
#if LEVELLED
uniform sampler2D picture;
#else
// Read at full precision: the conversions of a lower one keep the software renderer off its cheaper path.
uniform highp sampler2D picture;
#endif
in vec2 vUv;
SHADE in vec4 vColor;
#if ADDED
uniform sampler2D added;
#if FLAT
// The light lies over the same texels of its picture as the shape over its own.
#define vAddedUv vUv
#else
in vec2 vAddedUv;
#endif
SHADE in vec4 vAddedColor;
#endif
#if VEILED
uniform sampler2D veil;
uniform vec4 veilColor;
in vec2 vVeilUv;
#endif
out vec4 pixel;
void main() {
#if LEVELLED
  // The bias keeps the full-size picture in use until it is drawn at less than half its size.
  pixel = texture(picture, vUv, -0.55) * vColor;
#else
  // Read at its first level alone, where the bias changes nothing: unbiased, the software renderer fills an upright
  // quad of this on its cheaper path.
  pixel = texture(picture, vUv) * vColor;
#endif
#if ADDED
  // Light added over the same quad, as it would be drawn after it: with no alpha, it only adds to the colour.
  pixel += texture(added, vAddedUv, -0.55) * vAddedColor;
#endif
#if GREY
  pixel.rgb = vec3(dot(pixel.rgb, vec3(0.299, 0.587, 0.114)));
#endif
#if VEILED
  // Under a still picture that the backdrop holds over it: that picture over this shape, within the shape's cover,
  // so that the shape over the backdrop blends as the picture over the shape over what the backdrop holds under it.
  vec4 over = texture(veil, vVeilUv, -0.55) * veilColor;
  pixel = over * pixel.a + pixel * (1.0 - over.a);
#endif
})";

// Seen along parallel rays, every corner lies at the same depth, so that the values that the corners hand on
// interpolate the same across the image as across the triangle, without dividing by the depth at each pixel.
constexpr const char* kMeshVarying = R"(
#if PARALLEL && defined(GL_NV_shader_noperspective_interpolation)
#define ACROSS noperspective
#else
#define ACROSS
#endif
)";

// `fromCorner` runs from 0 at `boxMax` to 1 at the opposite corner, so no side of `boxSize` may be
// 0. The sway grows downwards: a share of 0.1 at the top, 0.1 + 0.9 * 0.25 = 0.325 halfway and 1
// at the bottom. Each column of `world` is a row of the transform, hence the vector on its left;
// it fills locations 6 to 8. A normal enters with a fourth part of 0, which leaves out the
// translation.
constexpr const char* kMeshVertex = R"(
uniform mat4 viewProjection;
uniform vec3 boxMax;
uniform vec3 boxSize;
uniform mat2x3 patternAxes;
uniform vec4 eye;
uniform vec3 toLight;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 flap;
layout(location = 5) in float glow;
layout(location = 6) in mat3x4 world;
layout(location = 9) in vec4 tint;
layout(location = 10) in vec4 emission;
layout(location = 11) in vec4 bend;
layout(location = 12) in vec4 region;
layout(location = 13) in vec2 style;
ACROSS out vec3 vPosition;
ACROSS out vec3 vNormal;
ACROSS out vec2 vUv;
#if OPAQUE
// Every pixel comes out opaque: the colour's alpha, always 1, carries the share of the light in its place, one value
// fewer that the renderer sets up for each triangle.
ACROSS out vec4 vColor;
#define vLit vColor.a
#else
ACROSS out vec4 vColor;
ACROSS out float vLit;
#endif
#if !ONE_LOOK
flat out vec3 vEmission;
flat out vec3 vTint;
#endif
#if PATTERNED
ACROSS out vec2 vSpot;
#endif
#if PARALLEL
flat out vec3 vToEye;
flat out vec3 vHalfway;
#endif
const float kTurn = 6.2831853;
void main() {
  vec3 fromCorner = (boxMax - position) / boxSize;
  float along = fromCorner.z;
  float wave = (0.1 + 0.9 * along * along) * sin((bend.w - along * bend.z) * kTurn);
  vec3 bent = position + vec3(bend.xy * boxSize.z * wave, 0.0) + flap.xyz * style.x * sin((bend.w - flap.w) * kTurn);
  vPosition = vec4(bent, 1.0) * world;
  vNormal = vec4(normal, 0.0) * world;

  // A skin is laid on slantwise, so that it shows from the side and from above, over the body's light and dark.
  vec2 skinUv = vec2(along, 1.0 - 0.5 * (fromCorner.x + fromCorner.y));
  vec3 underSkin = vec3(0.7 + 0.4 * dot(color.rgb, vec3(0.299, 0.587, 0.114)));
  vUv = region.xy + region.zw * mix(uv, skinUv, style.y);
  vColor.rgb = mix(color.rgb, underSkin, style.y);
#if !OPAQUE
  vColor.a = color.a * tint.a;
#endif
  vLit = emission.w * (1.0 - glow);
#if !ONE_LOOK
  vEmission = emission.rgb;
  vTint = tint.rgb;
#endif
#if PATTERNED
  // Where the light's pattern falls, in its repeats; the fragments take the part within one.
  vSpot = vPosition * patternAxes;
#endif
#if PARALLEL
  // Seen along parallel rays, every pixel has the same way to the eye, and so the same halfway to the light.
  vToEye = normalize(eye.xyz);
  vHalfway = normalize(toLight + vToEye);
#endif
  gl_Position = viewProjection * vec4(vPosition, 1.0);
})";

// The facet, taken from how the position changes between neighbouring pixels, is turned to the
// eye. It replaces a normal of zero length and decides which way any other points, so both sides
// of a surface are lit. `direct` is 1 facing the light, 0.25 edge on and 0 from a cosine of -1/3
// down. The discard also keeps `texel.a` from dividing by 0. The pattern is read at level 0
// because `fract` jumps at each repeat, which would upset an automatic choice of level.
constexpr const char* kMeshFragment = R"(
uniform sampler2D picture;
uniform sampler2D pattern;
uniform vec4 patternRegion;
uniform vec4 eye;
uniform vec3 toLight;
uniform vec3 lightColor;
uniform vec3 ambient;
ACROSS in vec3 vPosition;
ACROSS in vec3 vNormal;
ACROSS in vec2 vUv;
ACROSS in vec4 vColor;
#if OPAQUE
#define vLit vColor.a
#else
ACROSS in float vLit;
#endif
#if ONE_LOOK
// Every copy of the draw has this tint and glow: the renderer then sets up neither for each triangle.
uniform vec3 drawTint;
uniform vec3 drawEmission;
#define vTint drawTint
#define vEmission drawEmission
#else
flat in vec3 vEmission;
flat in vec3 vTint;
#endif
#if PATTERNED
ACROSS in vec2 vSpot;
#endif
#if PARALLEL
flat in vec3 vToEye;
flat in vec3 vHalfway;
#endif
out vec4 pixel;
void main() {
#if PARALLEL
  vec3 toEye = vToEye;
#else
  vec3 toEye = normalize(eye.xyz - vPosition);
#endif
  vec3 facet = cross(dFdx(vPosition), dFdy(vPosition));
  facet = dot(facet, toEye) < 0.0 ? -facet : facet;
  vec3 normal = dot(vNormal, vNormal) == 0.0 ? facet : dot(vNormal, facet) < 0.0 ? -vNormal : vNormal;
  normal *= inversesqrt(max(dot(normal, normal), 1e-30));

#if OPAQUE
  vec4 surface = vec4(vColor.rgb, 1.0);
#if TEXTURED
  // Every texel that the copies read is opaque: none is dropped, and none has its colour to take out of its alpha.
  surface.rgb *= texture(picture, vUv, -0.55).rgb;
#endif
#else
  vec4 surface = vColor;
#if TEXTURED
  vec4 texel = texture(picture, vUv, -0.55);
  if (texel.a < 0.1) discard;
  surface *= vec4(texel.rgb / texel.a, texel.a);
#endif
#endif

  float facing = dot(normal, toLight);
  float direct = clamp(facing * 0.75 + 0.25, 0.0, 1.0);
  float rim = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
  // The 32nd power by five squarings: the software renderer's pow is a logarithm and an exponential a pixel.
#if PARALLEL
  float gloss = max(dot(normal, vHalfway), 0.0);
#else
  float gloss = max(dot(normal, normalize(toLight + toEye)), 0.0);
#endif
  gloss *= gloss;
  gloss *= gloss;
  gloss *= gloss;
  gloss *= gloss;
  gloss *= gloss;
  vec3 lit = surface.rgb * (ambient + lightColor * direct) + lightColor * gloss * 0.35 + ambient * rim * rim * rim * 0.22;
#if PATTERNED
  vec2 spot = patternRegion.xy + patternRegion.zw * fract(vSpot);
  lit += textureLod(pattern, spot, 0.0).rgb * lightColor * direct;
#endif
#if OPAQUE
  pixel = vec4(min(mix(surface.rgb, lit, vLit) * vTint + vEmission, 1.0), 1.0);
#else
  pixel = vec4(min(mix(surface.rgb, lit, vLit) * vTint + vEmission, 1.0), 1.0) * surface.a;
#endif
})";

// An image of the target's size laid over it pixel for pixel, read through a sampler that takes the nearest texel:
// no filtering, blending or depth.
constexpr const char* kPlainCopyVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
out vec2 vUv;
void main() {
  vUv = uv;
  gl_Position = vec4(position.xy, 0.0, 1.0);
})";

// No bias or tint touches the texel, so colour and alpha arrive as they are stored.
constexpr const char* kPlainCopyFragment = R"(
uniform sampler2D picture;
in vec2 vUv;
out vec4 pixel;
void main() {
  pixel = texture(picture, vUv);
})";

// Compiles one stage from three strings that GL reads as one text. Their order is fixed:
// `#version` must come first, `#extension` before any code, and the defines before the body that
// tests them.
void Attach(GLuint program, GLenum stage, const std::string& defines, const char* body) {
  const GLuint shader = glCreateShader(stage);
  // Where the driver has it, a value may be interpolated across the image without the division by depth.
  const std::array<const char*, 3> source{
      "#version 300 es\n#extension GL_NV_shader_noperspective_interpolation : enable\nprecision highp float;\n",
      defines.c_str(), body};
  glShaderSource(shader, source.size(), source.data(), nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("A shader does not compile: {}", log.data()));
  }
  glAttachShader(program, shader);
  // Only marks the shader for deletion: it lives on while it is attached to the program.
  glDeleteShader(shader);
}

// A failure in either stage or in linking throws before the caller stores anything, so its slot
// stays 0 and the next call tries again.
GLuint Link(const std::string& defines, const char* vertex, const char* fragment) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, defines, vertex);
  Attach(program, GL_FRAGMENT_SHADER, defines, fragment);
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 1024> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("A shader program does not link: {}", log.data()));
  }
  // `glUniform1i` writes to the program in use, so this has to come first.
  glUseProgram(program);
  // A program without one of these samplers reports location -1, which `glUniform1i` ignores, so
  // one list serves every kind. `picture` needs no line, as samplers start at unit 0.
  glUniform1i(glGetUniformLocation(program, "pattern"), 1);
  glUniform1i(glGetUniformLocation(program, "added"), Shaders::kAddedUnit);
  glUniform1i(glGetUniformLocation(program, "veil"), Shaders::kVeilUnit);
  return program;
}

}  // namespace

GLuint Shaders::Shapes(bool grey, bool added, bool veiled, bool flat) {
  // Each flag is one bit of the index, so the 16 combinations have a slot each: grey with flat is
  // 4 + 1 = 5.
  GLuint& program = shapes_[veiled * 8 + grey * 4 + added * 2 + flat];
  // No program is named 0, so it marks an empty slot. `{:d}` prints a flag as 0 or 1, and `SHADE`
  // becomes either the word `flat` or nothing.
  if (!program) {
    // A colour that is the same at every corner is handed to the pixels as it is, not interpolated for each.
    program = Link(fmt::format("#define GREY {:d}\n#define ADDED {:d}\n#define VEILED {:d}\n#define FLAT {:d}\n"
                               "#define SHADE{}\n#define LEVELLED 1\n",
                               grey, added, veiled, flat, flat ? " flat" : ""),
                   kShapeVertex, kShapeFragment);
  }
  return program;
}

GLuint Shaders::ShapesAtFullSize() {
  if (!shapes_at_full_size_) {
    // The flags that stay off are still defined, since the shared bodies test them.
    shapes_at_full_size_ =
        Link("#define GREY 0\n#define ADDED 0\n#define VEILED 0\n#define FLAT 0\n#define SHADE\n#define LEVELLED 0\n",
             kShapeVertex, kShapeFragment);
  }
  return shapes_at_full_size_;
}

GLuint Shaders::PlainCopy() {
  if (!plain_copy_) plain_copy_ = Link("", kPlainCopyVertex, kPlainCopyFragment);
  return plain_copy_;
}

GLuint Shaders::Meshes(bool textured, bool patterned, bool parallel, bool oneLook, bool opaque) {
  // The weights must stay distinct powers of two, or two variants would share a program: opaque
  // with textured is 16 + 4 = 20, of 32 slots.
  GLuint& program = meshes_[opaque * 16 + oneLook * 8 + textured * 4 + patterned * 2 + parallel];
  if (!program) {
    // `kMeshVarying` follows the defines because it tests `PARALLEL`, and it goes to both stages
    // so that `ACROSS` means the same in each.
    program = Link(fmt::format("#define TEXTURED {:d}\n#define PATTERNED {:d}\n#define PARALLEL {:d}\n"
                               "#define ONE_LOOK {:d}\n#define OPAQUE {:d}\n",
                               textured, patterned, parallel, oneLook, opaque) +
                       kMeshVarying,
                   kMeshVertex, kMeshFragment);
  }
  return program;
}

}  // namespace ZUVI
