/*
 * Parses all sheets in parallel, then lists their items one sheet after another and maps each
 * "area/id" to the items that bear it. Find uses that map to resolve a reference from the
 * viewpoint of the item that makes it.
 */
#include "tools/packer/art/sheet_library.h"

#include <fmt/format.h>

#include "engine/content/format/expansion.h"
#include "tools/packer/parallel.h"

namespace ZUVI::tools {

// Items point into `roots_`, so it gets its full size here and must not be resized later.
SheetLibrary::SheetLibrary(const Sources& sources, const std::vector<SourceFile>& sheets)
    : sources_(sources), roots_(sheets.size()) {
  ParallelFor(sheets.size(), [&](std::size_t i) { roots_[i] = ParseXml(sheets[i].bytes, sheets[i].name); });
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    const XmlNode& root = roots_[i];
    if (root.tag != "svg") root.place.Fail("a sheet's root is <svg>");
    if (root.Find("viewBox") || root.Find("size")) {
      // A sheet with its own size is a single picture named after its file; any other is a
      // collection of items.
      items_.push_back({&root, {}, sheets[i].path.stem().string(), &sheets[i], true});
    } else {
      Index(root, {}, sheets[i]);
    }
  }
  // Items may share a key. The pointers hold because a deque does not move its elements when it
  // grows at the end.
  for (const SheetItem& item : items_) by_full_id_[item.sheet->area + '/' + item.id].push_back(&item);
}

void SheetLibrary::Index(const XmlNode& parent, const Scope& scope, const SourceFile& sheet) {
  ForEachChild(parent, scope, [&](const XmlNode& node, const Scope& inner) {
    if (node.IsText()) node.place.Fail("stray text between pictures");
    // What lies in <defs> is indexed so that it can be referred to, but is not packed.
    if (node.tag == "defs") return Index(node, inner, sheet);
    const bool isPicture = node.tag == "symbol" || node.tag == "variant" || node.tag == "emoji" || node.tag == "font" ||
                           node.tag == "layers";
    items_.push_back(
        {&node, inner, Substitute(node.Require("id"), inner, node.place), &sheet, isPicture && parent.tag != "defs"});
  });
}

const SheetItem& SheetLibrary::Find(std::string_view id, const SheetItem& from, const SourcePlace& place) const {
  std::vector<std::string> candidates = sources_.LookUps(from.sheet->area);
  for (std::string& area : candidates) area.append("/").append(id);
  // The id as written comes last, which lets a reference name its area outright, as in "area/id".
  candidates.emplace_back(id);
  for (const std::string& candidate : candidates) {
    const auto found = by_full_id_.find(candidate);
    if (found == by_full_id_.end()) continue;
    const SheetItem* best = nullptr;
    for (const SheetItem* item : found->second) {
      // Skipping itself lets an item reuse its own id to reach a namesake. Within an area the same
      // sheet wins, then the earliest sheet.
      if (item == &from) continue;
      if (item->sheet == from.sheet) return *item;
      if (!best) best = item;
    }
    if (best) return *best;
  }
  place.Fail(fmt::format("unknown id '#{}'", id));
}

}  // namespace ZUVI::tools
