#include "tools/workbench/filter_offline_data.h"

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"

namespace ZUVI::tools {

std::string FilterOfflineData(std::string_view capture) {
  const std::vector<std::string> lines = SplitNonEmpty(capture, "\n");
  Log::Info("{} lines", lines.size());
  std::string kept;
  for (const std::string& line : lines) {
    const std::optional<json::Value> result = json::ParseValue(line);
    const json::Value* content = result ? json::Find(*result, "p") : nullptr;
    const json::Value* reels = content ? json::Find(*content, "tr") : nullptr;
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

}  // namespace ZUVI::tools
