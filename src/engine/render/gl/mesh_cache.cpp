/*
 * Lays a frame's batches in shared GL buffers and draws them instanced. Upload of the batches
 * records in places_ where each one's data starts, and the draws find it again by number, so they
 * need the same batches in the same order as that last Upload. A batch of one mesh draws from
 * buffers of that mesh's own, which CopyOf fills on first use and Sweep frees once the mesh has
 * expired.
 */
#include "engine/render/gl/mesh_cache.h"

#include <algorithm>

namespace ZUVI {
namespace {

// 3 + 3 + 2 + 4 + 4 + 1 = 17 floats a vertex and 7 * 4 + 2 = 30 an instance, as PointVertices and
// PointInstances count them; a member added to either struct must be added there too.
static_assert(sizeof(MeshVertex) == 17 * sizeof(float) && sizeof(MeshInstance) == 30 * sizeof(float),
              "The shader's attributes follow the members without gaps");

// The six vertex attributes take locations 0 to 5, so the eight of an instance take 6 to 13.
constexpr GLuint kFirstInstanceAttribute = 6;

/// Points the vertex attributes at the `first` vertex of the bound buffer.
void PointVertices(std::size_t first) {
  GLuint location = 0;
  std::size_t offset = first * sizeof(MeshVertex);
  for (const int floats : {3, 3, 2, 4, 4, 1}) offset = SetGlAttribute(location++, floats, sizeof(MeshVertex), offset);
}

/// Whether the copies are tinted and glow alike: the colours of both, not their alpha or whether they are lit.
bool OneLook(std::span<const MeshInstance> copies) {
  // Without the first test an empty batch would count as having one look, since all_of holds for
  // no elements.
  return !copies.empty() && std::ranges::all_of(copies, [&](const MeshInstance& copy) {
    return Vec3(copy.tint) == Vec3(copies.front().tint) && Vec3(copy.emission) == Vec3(copies.front().emission);
  });
}

template <class T>
std::span<const std::byte> Bytes(const std::vector<T>& values) {
  return std::as_bytes(std::span(values));
}

}  // namespace

std::size_t SetGlAttribute(GLuint location, int floats, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
  return offset + floats * sizeof(float);
}

void MeshCache::Upload(std::span<const Batch> batches) {
  instances_.clear();
  vertices_.clear();
  indices_.clear();
  places_.clear();
  for (const Batch& batch : batches) {
    // Noted even for a batch without meshes, so that places_ keeps the numbering of the batches.
    places_.push_back({.instance = instances_.size(), .vertex = vertices_.size(), .index = indices_.size()});
    if (!batch.HasMeshes()) continue;
    places_.back().oneLook = OneLook(batch.instances);
    instances_.insert(instances_.end(), batch.instances.begin(), batch.instances.end());
    vertices_.insert(vertices_.end(), batch.meshVertices.begin(), batch.meshVertices.end());
    indices_.insert(indices_.end(), batch.meshIndices.begin(), batch.meshIndices.end());
  }
  for (std::size_t number = 0; number < batches.size(); ++number) {
    Place& place = places_[number];
    // A second pass, because fading copies may only follow once all instances are in. With batches
    // of 3 and 2 instances, of which one and two fade, the fading runs start at 5 and 6.
    place.fading = instances_.size();
    for (std::size_t i = 0; i < batches[number].instances.size(); ++i) {
      // Goes by index, as appending may move the vector that is being read.
      if (instances_[place.instance + i].tint.a < 1) instances_.push_back(instances_[place.instance + i]);
    }
    place.fadingCount = instances_.size() - place.fading;
  }
  if (instances_.empty()) return;
  instance_buffer_ = instance_ring_.Fill(GL_ARRAY_BUFFER, Bytes(instances_));
  // Batches of single meshes bring no joined vertices; the vertex and index buffers then keep
  // their former names, which only joined batches use.
  if (vertices_.empty()) return;
  vertex_buffer_ = vertex_ring_.Fill(GL_ARRAY_BUFFER, Bytes(vertices_));
  index_buffer_ = index_ring_.Fill(GL_ELEMENT_ARRAY_BUFFER, Bytes(indices_));
}

void MeshCache::Draw(const Batch& batch, std::size_t number) {
  const Place& place = places_[number];
  Draw(batch, place, place.instance, batch.instances.size());
}

void MeshCache::DrawFading(const Batch& batch, std::size_t number) {
  const Place& place = places_[number];
  Draw(batch, place, place.fading, place.fadingCount);
}

void MeshCache::Draw(const Batch& batch, const Place& place, std::size_t firstInstance, std::size_t instances) {
  if (batch.mesh) {
    const Mesh& mesh = *batch.mesh;
    const Copy& copy = CopyOf(mesh);
    glBindVertexArray(copy.array);
    // The draw call takes no first instance, so the start goes into the attribute offsets, set
    // anew for each draw.
    PointInstances(firstInstance);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indices().size(), GL_UNSIGNED_INT, nullptr, instances);
    return;
  }
  // Joined meshes: their vertices lie in this frame's buffer, and their indices count from their own first vertex.
  if (!joined_array_) glGenVertexArrays(1, &joined_array_);
  glBindVertexArray(joined_array_);
  // The vertex array keeps the index buffer binding, so this must follow glBindVertexArray. Each
  // glVertexAttribPointer call notes the array buffer bound at that moment, so PointVertices has
  // to run before PointInstances binds another.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  PointVertices(place.vertex);
  PointInstances(firstInstance);
  glDrawElementsInstanced(GL_TRIANGLES, batch.meshIndices.size(), GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(place.index * sizeof(std::uint32_t)), instances);
}

void MeshCache::PointInstances(std::size_t first) const {
  glBindBuffer(GL_ARRAY_BUFFER, instance_buffer_);
  GLuint location = kFirstInstanceAttribute;
  std::size_t offset = first * sizeof(MeshInstance);
  for (const int floats : {4, 4, 4, 4, 4, 4, 4, 2}) {
    // Steps the attribute once per copy instead of once per vertex.
    glVertexAttribDivisor(location, 1);
    offset = SetGlAttribute(location++, floats, sizeof(MeshInstance), offset);
  }
}

MeshCache::Copy& MeshCache::CopyOf(const Mesh& mesh) {
  // An unknown id gets an empty Copy, whose array of 0 marks it as not uploaded yet.
  Copy& copy = copies_[mesh.id()];
  if (!copy.array) Upload(mesh, copy);
  return copy;
}

bool MeshCache::Opaque(const Batch& batch, std::size_t number) {
  if (!batch.mesh || Fades(number) || !CopyOf(*batch.mesh).opaque) return false;
  if (!batch.texture) return true;
  const Texture& texture = *batch.texture;
  const Vec2 size(texture.width(), texture.height());
  // The copies of a kind mostly share one picture: each place is looked at once.
  const Vec4* checked = nullptr;
  return std::ranges::all_of(batch.instances, [&](const MeshInstance& copy) {
    // Compares with the last region only: regions A, A, B, A take three looks. A failed look ends
    // the search, so a remembered region has passed.
    if (checked && copy.region == *checked) return true;
    checked = &copy.region;
    // A region is a corner and a size, and the size may be negative: x 0.75 with width -0.5 spans
    // 0.25 to 0.75, which is texels 16 to 48 of a picture 64 wide.
    const Vec2 from = glm::min(Vec2(copy.region), Vec2(copy.region) + Vec2(copy.region.z, copy.region.w));
    const Vec2 to = glm::max(Vec2(copy.region), Vec2(copy.region) + Vec2(copy.region.z, copy.region.w));
    // A mesh reads whichever of the picture's smaller copies its size on the screen asks for.
    return texture.ShowsOnlyOpaque(glm::ivec2(glm::floor(from * size)), glm::ivec2(glm::ceil(to * size)),
                                   Texture::kAnyCopy);
  });
}

void MeshCache::Upload(const Mesh& mesh, Copy& copy) {
  // Weak, so that the cache keeps no mesh alive. The mesh must belong to a shared_ptr: otherwise
  // this pointer is empty, counts as expired, and the next Sweep frees the buffers.
  copy.original = mesh.weak_from_this();
  copy.opaque = std::ranges::all_of(mesh.vertices(), [](const MeshVertex& corner) {
    return corner.color.a >= 1 && glm::all(glm::greaterThanEqual(corner.uv, Vec2(0))) &&
           glm::all(glm::lessThanEqual(corner.uv, Vec2(1)));
  });
  glGenVertexArrays(1, &copy.array);
  glGenBuffers(copy.buffers.size(), copy.buffers.data());
  glBindVertexArray(copy.array);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.indices()).size_bytes(), mesh.indices().data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, copy.buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, std::span(mesh.vertices()).size_bytes(), mesh.vertices().data(), GL_STATIC_DRAW);
  PointVertices(0);
}

void MeshCache::Sweep() {
  std::erase_if(copies_, [](const auto& entry) {
    const Copy& copy = entry.second;
    if (!copy.original.expired()) return false;
    glDeleteVertexArrays(1, &copy.array);
    glDeleteBuffers(copy.buffers.size(), copy.buffers.data());
    return true;
  });
}

}  // namespace ZUVI
