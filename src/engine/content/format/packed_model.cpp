#include "engine/content/format/packed_model.h"

#include <bit>
#include <cstring>

#include "engine/content/format/content_error.h"

namespace ZUVI {
namespace {

// A 32-bit count of nodes; then for each its name (a 32-bit length and the bytes), its parent, ten floats of place,
// turn (w x y z) and scale, and its mesh (a 32-bit length and the mesh's own bytes).
static_assert(std::endian::native == std::endian::little);

void Put(std::string& bytes, const void* data, std::size_t size) { bytes.append(static_cast<const char*>(data), size); }

void PutText(std::string& bytes, std::string_view text) {
  const auto size = static_cast<std::uint32_t>(text.size());
  Put(bytes, &size, sizeof size);
  bytes.append(text);
}

struct Reader {
  std::string_view bytes;
  bool ok = true;

  void Get(void* data, std::size_t size) {
    if (!ok || bytes.size() < size) {
      ok = false;
      return;
    }
    std::memcpy(data, bytes.data(), size);
    bytes.remove_prefix(size);
  }
  std::string_view Text() {
    std::uint32_t size = 0;
    Get(&size, sizeof size);
    if (!ok || bytes.size() < size) {
      ok = false;
      return {};
    }
    const std::string_view text = bytes.substr(0, size);
    bytes.remove_prefix(size);
    return text;
  }
};

}  // namespace

std::string EncodeModel(const PackedModel& model) {
  std::string bytes;
  const auto count = static_cast<std::uint32_t>(model.nodes.size());
  Put(bytes, &count, sizeof count);
  for (const PackedModelNode& node : model.nodes) {
    PutText(bytes, node.name);
    Put(bytes, &node.parent, sizeof node.parent);
    const float numbers[10] = {node.position.x, node.position.y, node.position.z, node.rotation.w, node.rotation.x,
                               node.rotation.y, node.rotation.z, node.scale.x,    node.scale.y,    node.scale.z};
    Put(bytes, numbers, sizeof numbers);
    PutText(bytes, EncodeMesh(node.mesh));
  }
  return bytes;
}

PackedModel DecodeModel(std::string_view bytes, std::string_view source) {
  Reader reader{bytes};
  std::uint32_t count = 0;
  reader.Get(&count, sizeof count);
  PackedModel model;
  // Each node takes at least its two lengths, its parent and its numbers.
  if (!reader.ok || count > reader.bytes.size() / 52) throw ContentError(source, "malformed model");
  model.nodes.resize(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    PackedModelNode& node = model.nodes[i];
    node.name = reader.Text();
    reader.Get(&node.parent, sizeof node.parent);
    float numbers[10] = {};
    reader.Get(numbers, sizeof numbers);
    const std::string_view mesh = reader.Text();
    if (!reader.ok || node.parent < -1 || node.parent >= static_cast<std::int32_t>(i)) {
      throw ContentError(source, "malformed model");
    }
    node.position = {numbers[0], numbers[1], numbers[2]};
    node.rotation = Quat(numbers[3], numbers[4], numbers[5], numbers[6]);
    node.scale = {numbers[7], numbers[8], numbers[9]};
    node.mesh = DecodeMesh(mesh, source);
  }
  if (!reader.bytes.empty()) throw ContentError(source, "malformed model");
  return model;
}

}  // namespace ZUVI
