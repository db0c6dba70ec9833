#include "engine/content/format/packed_mesh.h"

#include <algorithm>
#include <bit>

#include "engine/content/format/content_error.h"

namespace ZUVI {
namespace {

// The vertices and then the indices, each as a 32-bit count followed by their bytes in memory; then, for a closed mesh,
// a 32-bit word of flags whose lowest bit says so. Meshes stored before the flags have none and show both sides.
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

constexpr std::uint32_t kClosed = 1;

}  // namespace

std::string EncodeMesh(const PackedMesh& mesh) {
  std::string bytes;
  Append(bytes, mesh.vertices);
  Append(bytes, mesh.indices);
  if (mesh.closed) {
    const std::uint32_t flags = kClosed;
    bytes.append(reinterpret_cast<const char*>(&flags), sizeof flags);
  }
  return bytes;
}

PackedMesh DecodeMesh(std::string_view bytes, std::string_view source) {
  PackedMesh mesh;
  std::uint32_t flags = 0;
  const bool read = Take(bytes, mesh.vertices) && Take(bytes, mesh.indices);
  if (read && bytes.size() == sizeof flags)
    bytes.remove_prefix(bytes.copy(reinterpret_cast<char*>(&flags), sizeof flags));
  mesh.closed = (flags & kClosed) != 0;
  if (!read || !bytes.empty() || (flags & ~kClosed) != 0 || mesh.indices.size() % 3 != 0 ||
      std::ranges::any_of(mesh.indices, [&](std::uint32_t index) { return index >= mesh.vertices.size(); })) {
    throw ContentError(source, "malformed mesh");
  }
  return mesh;
}

}  // namespace ZUVI
