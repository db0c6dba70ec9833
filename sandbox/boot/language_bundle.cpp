/*
 * Both edits unpack the archive, go through the files that its index names, change their text and
 * write a new archive. The index is put back as it was, so its entries still find their files
 * under the same names.
 */
#include "sandbox/boot/language_bundle.h"

#include <map>

#include "base/text.h"
#include "engine/content/format/archive.h"
#include "engine/content/format/pack_index.h"
#include "sandbox/core/commands.h"
#include "sandbox/core/hostile.h"

namespace ZUVI::sandbox {

std::string WithoutText(const std::string& bundle, std::string_view key, std::string_view language) {
  const Archive archive("language", std::vector<std::uint8_t>(bundle.begin(), bundle.end()));
  const std::string index = archive.Read(PackIndex::kFileName);
  std::map<std::string, std::string> files{{PackIndex::kFileName, index}};
  // The packer writes one entry a line, as "key": "text".
  const std::string line = fmt::format("\"{}\":", key);
  // Counted over all files of the language, so a key missing from some of them is fine as long as
  // one has it.
  int dropped = 0;
  for (const PackEntry& entry : PackIndex::Parse(index, "language").entries) {
    if (entry.file.empty()) continue;
    std::string text = archive.Read(entry.file);
    // The language is the end of the entry's name, such as "-VIETNAMESE". Files of other languages
    // are copied unchanged.
    if (entry.name.ends_with(fmt::format("-{}", language))) {
      std::vector<std::string> kept;
      for (std::string& each : Split(text, '\n')) {
        // The closing quote and colon belong to the match, so "Play" does not remove "PlayNow".
        if (each.starts_with(line)) {
          ++dropped;
        } else {
          kept.push_back(std::move(each));
        }
      }
      // Dropping the last entry leaves a trailing comma, which the client's reader allows.
      text = Join(kept, "\n");
    }
    files[entry.file] = std::move(text);
  }
  if (dropped == 0) throw CommandError("no {} text of the language bundle has {}", language, key);
  return Archive::Write(files);
}

std::string HostileTexts(const std::string& bundle, Random& random) {
  const Archive archive("language", std::vector<std::uint8_t>(bundle.begin(), bundle.end()));
  const std::string index = archive.Read(PackIndex::kFileName);
  std::map<std::string, std::string> files{{PackIndex::kFileName, index}};
  for (const PackEntry& entry : PackIndex::Parse(index, "language").entries) {
    if (!entry.file.empty()) files[entry.file] = HostileJson(archive.Read(entry.file), random);
  }
  return Archive::Write(files);
}

}  // namespace ZUVI::sandbox
