/*
 * Turns a pack's index into lines of text and back. Write puts out the look-ups first and the
 * entries after them, and Parse tells the two apart by their number of fields alone, so a new kind
 * of row needs a count of its own. Nothing is escaped: fields must not contain tabs or line
 * breaks.
 */
#include "engine/content/format/pack_index.h"

#include <fmt/format.h>

#include "base/text.h"
#include "engine/content/format/content_error.h"

namespace ZUVI {
namespace {

// After this line come rows of tab-separated fields: two for an area's look-ups (three when it holds a game's content,
// with the game's id), five for an entry.
constexpr std::string_view kHeading = "zuvi-pack 1\n";

}  // namespace

std::string PackIndex::Write() const {
  std::string text(kHeading);
  for (const auto& [area, chain] : lookups) {
    // A game's id travels on its area's look-up row, so it is written only for an area that has
    // look-ups.
    const auto game = games.find(area);
    text += game == games.end() ? fmt::format("{}\t{}\n", area, Join(chain, " "))
                                : fmt::format("{}\t{}\t{}\n", area, Join(chain, " "), game->second);
  }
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
    if (fields.size() == 2 || fields.size() == 3) {
      index.lookups[fields[0]] = SplitNonEmpty(fields[1]);
      if (fields.size() == 3) index.games[fields[0]] = fields[2];
    } else if (fields.size() == 5) {
      index.entries.push_back({std::move(fields[0]), std::move(fields[1]), std::move(fields[2]), std::move(fields[3]),
                               std::move(fields[4])});
    } else {
      throw ContentError(pack, "its index is malformed");
    }
  }
  return index;
}

// Only the last part is cut off, so repeated calls climb one level at a time until the result is
// empty.
std::string_view ParentArea(std::string_view area) {
  const std::size_t slash = area.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : area.substr(0, slash);
}

}  // namespace ZUVI
