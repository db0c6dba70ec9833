/*
 * Gives blobs their keys and keeps the bytes of costly ones in files named after those keys. A
 * load returns the kept file if there is one; otherwise it loads the parts, makes the bytes from
 * them and writes the file for the next load. Preparing does the same for many blobs on several
 * threads, parts before the blobs that need them.
 */
#include "tools/packer/cache.h"

#include <cstdlib>
#include <map>
#include <set>

#include "base/digest.h"
#include "base/files.h"
#include "engine/content/format/content_error.h"
#include "tools/packer/parallel.h"

namespace ZUVI::tools {

Blob Blob::Of(std::string bytes) {
  // Copies of the blob's function share this one string rather than copying the bytes.
  const auto shared = std::make_shared<const std::string>(std::move(bytes));
  return {MD5Hex(*shared), [shared](const auto&) { return *shared; }};
}

Blob Blob::Costly(std::string_view inputs, decltype(make) make, std::vector<Blob> parts) {
  std::string all = MD5Hex(inputs);
  // A part's key stands for its bytes, so a change in a part, or in the order of parts, gives a
  // new key and thus a new file.
  for (const Blob& part : parts) all += part.key;
  return {MD5Hex(all), std::move(make), std::move(parts), true};
}

void Cache::Prepare(const std::vector<const Blob*>& blobs) const {
  std::set<std::string_view> seen;
  std::vector<const Blob*> missing;
  std::vector<const Blob*> parts;
  for (const Blob* blob : blobs) {
    if (!blob->costly || !seen.insert(blob->key).second || std::filesystem::exists(PathOf(*blob))) continue;
    missing.push_back(blob);
    for (const Blob& part : blob->parts) parts.push_back(&part);
  }
  // Parts go first, in a pass of their own, so that one shared by several blobs is made once
  // instead of by several threads at the same time.
  if (!parts.empty()) Prepare(parts);
  ParallelFor(missing.size(), [&](std::size_t i) { Load(*missing[i]); });
}

std::string Cache::Load(const Blob& blob) const {
  if (!blob.costly) return blob.make({});
  if (auto kept = ReadWholeFile(PathOf(blob))) return std::move(*kept);
  std::vector<std::string> parts;
  for (const Blob& part : blob.parts) parts.push_back(Load(part));
  std::string bytes = blob.make(parts);
  if (!WriteWholeFile(PathOf(blob), bytes)) throw ContentError(folder_.string(), "the cache cannot be written");
  return bytes;
}

std::filesystem::path Cache::PathOf(const Blob& blob) const { return folder_ / blob.key.substr(0, 2) / blob.key; }

std::filesystem::path Cache::DefaultFolder() {
  using std::filesystem::path;
  const char* const cache = std::getenv("XDG_CACHE_HOME");
  const char* const home = std::getenv("HOME");
  // An empty XDG_CACHE_HOME counts as unset.
  return (cache && *cache ? path(cache) : home ? path(home) / ".cache" : path(".cache")) / "zuvi" / "content";
}

std::string_view CodeDigest(std::string_view folder) {
  static const std::map<std::string_view, std::string_view> kDigests{
#include "code_digests.inc"
  };
  const auto found = kDigests.find(folder);
  return found == kDigests.end() ? std::string_view() : found->second;
}

}  // namespace ZUVI::tools
