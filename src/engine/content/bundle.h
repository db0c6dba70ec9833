// One open pack: its index, and whatever has been parsed or loaded from it so far.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/format/archive.h"
#include "engine/content/format/expression.h"
#include "engine/content/format/pack_index.h"

namespace ZUVI {

/// A top-level element of an XML source, not yet expanded.
struct Definition {
  const XmlNode* node;
  Scope scope;
  const PackEntry* entry;
};

class Bundle {
 public:
  Bundle(std::string name, std::shared_ptr<const Archive> archive);

  const std::string& name() const { return name_; }
  const PackIndex& index() const { return index_; }
  const std::shared_ptr<const Archive>& archive() const { return archive_; }

  const PackEntry* FindById(std::string_view kind, std::string_view id) const;
  /// The entries of that name, in whatever area.
  std::vector<const PackEntry*> FindByName(std::string_view kind, std::string_view name) const;
  /// The same entries, one at a time, without gathering them.
  template <class Visit>
  void ForEachNamed(std::string_view kind, std::string_view name, Visit&& visit) const {
    for (auto [at, end] = by_name_.equal_range(LookUpKey(kind, name)); at != end; ++at) visit(*at->second);
  }

  /// Parses the entry's source file the first time one of its definitions is asked for.
  const Definition& DefinitionOf(const PackEntry& entry);

  /// The entry's resource, when it was loaded and is still kept; else null.
  std::shared_ptr<const void> Loaded(const PackEntry& entry) const;
  /// Keeps a resource that was loaded from the entry. A scene's compiled markup is kept only while something holds
  /// it: its nodes hold what they were built from, and a scene that was left is compiled again on its next visit,
  /// not kept for the rest of the run.
  void Keep(const PackEntry& entry, std::shared_ptr<const void> resource);

 private:
  /// The index's key, built in a buffer that each thread reuses, so that a look-up allocates nothing.
  static const std::string& LookUpKey(std::string_view kind, std::string_view id);

  std::string name_;
  std::shared_ptr<const Archive> archive_;
  PackIndex index_;
  std::unordered_map<std::string, const PackEntry*> by_id_;
  std::unordered_multimap<std::string, const PackEntry*> by_name_;
  std::unordered_map<std::string, XmlNode> documents_;
  std::unordered_map<const PackEntry*, Definition> definitions_;
  std::unordered_map<const PackEntry*, std::shared_ptr<const void>> loaded_;
  std::unordered_map<const PackEntry*, std::weak_ptr<const void>> held_;
};

}  // namespace ZUVI
