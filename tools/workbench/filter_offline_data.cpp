/*
 * Reduces a capture to the JSON lines that carry a non-empty array `tr` inside `p`, and writes
 * them to one file. Read() takes the capture from the content, and FilterData() passes its bytes
 * through the free function and saves the result.
 */
#include "tools/workbench/filter_offline_data.h"

#include <fstream>

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/content/markup.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "platform/profile.h"

namespace ZUVI::tools {

std::string FilterOfflineData(std::string_view capture) {
  const std::vector<std::string> lines = SplitNonEmpty(capture, "\n");
  Log::Info("{} lines", lines.size());
  std::string kept;
  for (const std::string& line : lines) {
    const std::optional<json::Value> result = json::ParseValue(line);
    const json::Value* content = result ? json::Find(*result, "p") : nullptr;
    const json::Value* reels = content ? json::Find(*content, "tr") : nullptr;
    // With `tr` as [[1,2]] the line is kept; with [] or no `tr` it is only logged.
    if (reels && reels->is_array() && !reels->get_array().empty()) {
      kept += line + '\n';
    } else if (result) {
      Log::Info("Line is not result data : {}", line);
    } else {
      Log::Warn("Fail to parse on line : {}", line);
    }
  }
  return kept;
}

// The markup knows it by the name of what it does.
[[maybe_unused]] static const bool kScriptFilterOfflineData =
    RegisterScript("FilterOfflineData", AddScript<FilterOfflineDataTool>);

void FilterOfflineDataTool::Read(const Markup& markup) { fileData = markup.Resource<RawData>("data"); }

std::size_t FilterOfflineDataTool::FilterData() {
  if (!fileData) return 0;
  const std::string kept = FilterOfflineData(fileData->bytes);
  const std::filesystem::path file = Service<Profile>().folder() / "Filtered.txt";
  // Binary keeps a line feed one byte on Windows too. The file of an earlier run is replaced.
  std::ofstream out(file, std::ios::binary);
  out << kept;
  if (!out.flush()) Log::Warn("Cannot write {}", file.string());
  // Each kept line holds one line feed, its last character, so this counts lines.
  return static_cast<std::size_t>(std::ranges::count(kept, '\n'));
}

}  // namespace ZUVI::tools
