#include "engine/content/format/packed_mesh.h"

#include <algorithm>
#include <bit>

#include "engine/content/format/content_error.h"

namespace ZUVI {
namespace {

// The vertices and then the indices, each as a 32-bit count followed by their bytes in memory.
static_assert(std::endian::native == std::endian::little && sizeof(PackedVertex) == 17 * sizeof(float));

template <class T>
void Append(std::string& bytes, const std::vector<T>& items) {
  const auto count = static_cast<std::uint32_t>(items.size());
  bytes.append(reinterpret_cast<const char*>(&count), sizeof count);
  bytes.append(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T));
}

template <class T>
bool Take(std::string_view& bytes, std::vector<T>& items) {
  std::uint32_t count = 0;
  if (bytes.size() < sizeof count) return false;
  bytes.remove_prefix(bytes.copy(reinterpret_cast<char*>(&count), sizeof count));
  if (count > bytes.size() / sizeof(T)) return false;
  items.resize(count);
  bytes.remove_prefix(bytes.copy(reinterpret_cast<char*>(items.data()), count * sizeof(T)));
  return true;
}

}  // namespace

std::string EncodeMesh(const PackedMesh& mesh) {
  std::string bytes;
  Append(bytes, mesh.vertices);
  Append(bytes, mesh.indices);
  return bytes;
}

PackedMesh DecodeMesh(std::string_view bytes, std::string_view source) {
  PackedMesh mesh;
  if (!Take(bytes, mesh.vertices) || !Take(bytes, mesh.indices) || !bytes.empty() || mesh.indices.size() % 3 != 0 ||
      std::ranges::any_of(mesh.indices, [&](std::uint32_t index) { return index >= mesh.vertices.size(); })) {
    throw ContentError(source, "malformed mesh");
  }
  return mesh;
}

}  // namespace ZUVI
