#include "engine/render/gl/mesh_cache.h"

namespace ZUVI {

static_assert(sizeof(MeshVertex) == 17 * sizeof(float) && sizeof(MeshInstance) == 30 * sizeof(float),
              "The shader's attributes follow the members without gaps");

std::size_t SetGlAttribute(GLuint location, int floats, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
  return offset + floats * sizeof(float);
}

void MeshCache::Draw(const Mesh& mesh, std::span<const MeshInstance> instances) {
  Copy& copy = copies_[mesh.id()];
  if (!copy.array) Upload(mesh, copy);
  glBindVertexArray(copy.array);
  glBindBuffer(GL_ARRAY_BUFFER, copy.buffers[2]);
  glBufferData(GL_ARRAY_BUFFER, instances.size_bytes(), instances.data(), GL_STREAM_DRAW);
  glDrawElementsInstanced(GL_TRIANGLES, mesh.indices().size(), GL_UNSIGNED_INT, nullptr, instances.size());
}

void MeshCache::Draw(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices,
                     const MeshInstance& instance) {
  if (!stream_.array) Layout(stream_);
  glBindVertexArray(stream_.array);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, stream_.buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, stream_.buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, stream_.buffers[2]);
  glBufferData(GL_ARRAY_BUFFER, sizeof(MeshInstance), &instance, GL_STREAM_DRAW);
  glDrawElementsInstanced(GL_TRIANGLES, indices.size(), GL_UNSIGNED_INT, nullptr, 1);
}

void MeshCache::Upload(const Mesh& mesh, Copy& copy) {
  copy.original = mesh.weak_from_this();
  Layout(copy);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.indices()).size_bytes(), mesh.indices().data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, copy.buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, std::span(mesh.vertices()).size_bytes(), mesh.vertices().data(), GL_STATIC_DRAW);
}

void MeshCache::Layout(Copy& copy) {
  glGenVertexArrays(1, &copy.array);
  glGenBuffers(copy.buffers.size(), copy.buffers.data());
  glBindVertexArray(copy.array);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.buffers[1]);
  glBindBuffer(GL_ARRAY_BUFFER, copy.buffers[0]);

  GLuint location = 0;
  std::size_t offset = 0;
  for (const int floats : {3, 3, 2, 4, 4, 1}) offset = SetGlAttribute(location++, floats, sizeof(MeshVertex), offset);
  glBindBuffer(GL_ARRAY_BUFFER, copy.buffers[2]);
  offset = 0;
  for (const int floats : {4, 4, 4, 4, 4, 4, 4, 2}) {
    glVertexAttribDivisor(location, 1);
    offset = SetGlAttribute(location++, floats, sizeof(MeshInstance), offset);
  }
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
