#include "engine/content/format/pack_index.h"

#include <fmt/format.h>

#include "base/text.h"
#include "engine/content/format/content_error.h"

namespace ZUVI {
namespace {

// After this line come rows of tab-separated fields: two for an area's look-ups, five for an entry.
constexpr std::string_view kHeading = "zuvi-pack 1\n";

}  // namespace

std::string PackIndex::Write() const {
  std::string text(kHeading);
  for (const auto& [area, chain] : lookups) text += fmt::format("{}\t{}\n", area, Join(chain, " "));
  for (const auto& [kind, area, name, file, details] : entries) {
    text += fmt::format("{}\t{}\t{}\t{}\t{}\n", kind, area, name, file, details);
  }
  return text;
}

PackIndex PackIndex::Parse(std::string_view text, std::string_view pack) {
  if (!text.starts_with(kHeading)) throw ContentError(pack, "not a pack of this version");
  PackIndex index;
  for (const std::string& line : SplitNonEmpty(text.substr(kHeading.size()), "\n")) {
    std::vector<std::string> fields = Split(line, '\t');
    if (fields.size() == 2) {
      index.lookups[fields[0]] = SplitNonEmpty(fields[1]);
    } else if (fields.size() == 5) {
      index.entries.push_back({std::move(fields[0]), std::move(fields[1]), std::move(fields[2]), std::move(fields[3]),
                               std::move(fields[4])});
    } else {
      throw ContentError(pack, "its index is malformed");
    }
  }
  return index;
}

std::string_view ParentArea(std::string_view area) {
  const std::size_t slash = area.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : area.substr(0, slash);
}

}  // namespace ZUVI
