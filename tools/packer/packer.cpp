/*
 * Runs the packing stages in order on one set of products and writes the output last, or stops at
 * the planned pictures to draw a preview of them.
 */
#include "tools/packer/packer.h"

#include <fmt/format.h>

#include "engine/content/format/content_error.h"
#include "tools/packer/art/atlas.h"
#include "tools/packer/art/pictures.h"
#include "tools/packer/contact_sheet.h"
#include "tools/packer/output.h"
#include "tools/packer/texts.h"

namespace ZUVI::tools {

void Pack(const PackOptions& options) {
  Sources sources = Sources::Read(options.sources);
  // The running program's own file time is part of the stamp, so a rebuilt packer packs again even
  // if the sources are the same.
  const auto built = std::filesystem::last_write_time("/proc/self/exe");
  const std::string stamp = fmt::format("{} {}", sources.digest, built.time_since_epoch().count());
  // Returns before the cache is opened or a step runs.
  if (IsUpToDate(options.output, stamp)) return;

  const Cache cache(options.cache);
  Products products = RunSteps(sources);
  PackTexts(sources, products);
  PackPictures(PlanPictures(sources, products.sheets, cache), products);
  WriteOutput(sources, products, cache, options.output, stamp);
}

std::string Preview(const PackOptions& options, std::string_view prefix) {
  const Sources sources = Sources::Read(options.sources);
  const Cache cache(options.cache);
  // The prefixes `ui/` and `content/ui/` select the same pictures.
  const std::string start = prefix.starts_with("content/") ? std::string(prefix) : fmt::format("content/{}", prefix);
  std::vector<PlannedPicture> pictures = PlanPictures(sources, RunSteps(sources).sheets, cache).pictures;
  std::erase_if(pictures, [&](const PlannedPicture& picture) { return !picture.where.starts_with(start); });
  if (pictures.empty()) throw ContentError(start, "no pictures there");
  return DrawContactSheet(pictures, cache);
}

}  // namespace ZUVI::tools
