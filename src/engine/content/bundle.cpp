/*
 * Indexes a pack's entries under two string keys, then parses source files and remembers loaded
 * resources as they are asked for. The maps hold the addresses of entries inside `index_`, so
 * `Loaded`, `Keep` and `DefinitionOf` need the very entry that a look-up handed out; an equal copy
 * would find nothing.
 */
#include "engine/content/bundle.h"

#include <fmt/format.h>

#include "engine/content/format/content_error.h"
#include "engine/content/format/expansion.h"

namespace ZUVI {
namespace {

std::string Key(std::string_view kind, std::string_view id) { return std::string(kind).append("\t").append(id); }

}  // namespace

Bundle::Bundle(std::string name, std::shared_ptr<const Archive> archive)
    : name_(std::move(name)),
      archive_(std::move(archive)),
      index_(PackIndex::Parse(archive_->Read(PackIndex::kFileName), name_)) {
  for (const PackEntry& entry : index_.entries) {
    // On a duplicate id `emplace` leaves the first entry in place, while the multimap takes both.
    by_id_.emplace(Key(entry.kind, entry.Id()), &entry);
    by_name_.emplace(Key(entry.kind, entry.name), &entry);
  }
}

const PackEntry* Bundle::FindById(std::string_view kind, std::string_view id) const {
  const auto found = by_id_.find(LookUpKey(kind, id));
  return found == by_id_.end() ? nullptr : found->second;
}

std::vector<const PackEntry*> Bundle::FindByName(std::string_view kind, std::string_view name) const {
  std::vector<const PackEntry*> entries;
  ForEachNamed(kind, name, [&](const PackEntry& entry) { entries.push_back(&entry); });
  return entries;
}

// The next call on the same thread overwrites the result. `ForEachNamed` is done with the key
// before its first visit, so a visitor may look things up again.
const std::string& Bundle::LookUpKey(std::string_view kind, std::string_view id) {
  thread_local std::string key;
  key.assign(kind).append("\t").append(id);
  return key;
}

std::shared_ptr<const void> Bundle::Loaded(const PackEntry& entry) const {
  if (const auto kept = loaded_.find(&entry); kept != loaded_.end()) return kept->second;
  const auto held = held_.find(&entry);
  return held == held_.end() ? nullptr : held->second.lock();
}

void Bundle::Keep(const PackEntry& entry, std::shared_ptr<const void> resource) {
  if (entry.kind == "scene") {
    // Only a weak pointer stays, so the caller must hold the scene itself; once nobody does,
    // `Loaded` gives null.
    held_[&entry] = resource;
  } else {
    loaded_[&entry] = std::move(resource);
  }
}

const Definition& Bundle::DefinitionOf(const PackEntry& entry) {
  if (!documents_.contains(entry.file)) {
    const XmlNode& root =
        documents_.emplace(entry.file, ParseXml(archive_->Read(entry.file), entry.file)).first->second;
    // One pass records the whole file, since its scopes come from walking it in order. Nodes that
    // the index does not list are passed over.
    ForEachDefinition(root, [&](const XmlNode& node, const Scope& scope) {
      const std::string name = Substitute(node.Get("name"), scope, node.place);
      if (const PackEntry* defined = FindById(node.tag, entry.area + '/' + name)) {
        definitions_.emplace(defined, Definition{&node, scope, defined});
      }
    });
  }
  const auto found = definitions_.find(&entry);
  if (found == definitions_.end()) {
    throw ContentError(entry.file, fmt::format("does not define the {} '{}'", entry.kind, entry.name));
  }
  return found->second;
}

}  // namespace ZUVI
