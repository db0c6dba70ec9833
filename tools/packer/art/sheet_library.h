// Every sheet of pictures, parsed, and the ids by which sheets reach each other's drawings.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/format/expression.h"
#include "tools/packer/sources.h"

namespace ZUVI::tools {

/// An element with an id at the top of a sheet or in its `<defs>`, not yet expanded.
struct SheetItem {
  const XmlNode* node;
  Scope scope;
  std::string id;
  const SourceFile* sheet;
  /// It becomes a picture or a font, as opposed to only being referred to.
  bool packed;
};

class SheetLibrary {
 public:
  /// Both arguments must outlive the library.
  SheetLibrary(const Sources& sources, const std::vector<SourceFile>& sheets);

  const std::deque<SheetItem>& items() const { return items_; }
  /// What `id` means to `from`, which never means itself. Fails at `place` when there is nothing.
  const SheetItem& Find(std::string_view id, const SheetItem& from, const SourcePlace& place) const;

 private:
  void Index(const XmlNode& parent, const Scope& scope, const SourceFile& sheet);

  const Sources& sources_;
  std::vector<XmlNode> roots_;
  std::deque<SheetItem> items_;
  std::map<std::string, std::vector<const SheetItem*>, std::less<>> by_full_id_;
};

}  // namespace ZUVI::tools
