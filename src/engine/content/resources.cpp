/*
 * Turns a type and an id into a loaded, shared resource. Source files register a loader for their
 * kind before `main`; a request then translates the type to its kind, has the catalogue match the
 * id to a bundle and an entry, and passes both to Load, which answers from the bundle's cache or
 * runs the loader on a ResourceSource. Loaders may request further resources, so loads nest.
 * CheckContent sends entries of the open bundles down the same path and also builds their node
 * trees, collecting faults where a normal request would throw.
 */
#include "engine/content/resources.h"

#include <fmt/format.h>

#include <map>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "engine/content/catalogue.h"
#include "engine/content/markup.h"
#include "engine/content/markup_compiler.h"
#include "engine/content/markup_element.h"
#include "engine/content/prefab.h"

namespace ZUVI {
namespace {

/// Filled before `main`, and only read afterwards.
struct Kinds {
  std::unordered_map<std::type_index, std::string> by_type;
  std::map<std::string, ResourceLoader, std::less<>> loaders;
};

// A local static, since registrations run while other source files are being initialised, in no
// fixed order. The first caller constructs the tables.
Kinds& TheKinds() {
  static Kinds kinds;
  return kinds;
}

// A logic_error, not a ContentError: an unregistered type is a mistake in the program, whatever
// the content holds.
const std::string& KindOf(std::type_index type) {
  const auto found = TheKinds().by_type.find(type);
  if (found == TheKinds().by_type.end()) throw std::logic_error(fmt::format("{} is no kind of resource", type.name()));
  return found->second;
}

/// Finds the attributes of styles whose name means nothing to any element.
struct StyleAudit {
  std::set<std::string> read;
  // Where each unread name was first met; emplace ignores later places. A name may be here and in
  // `read` as well, when one element uses it and another does not.
  std::map<std::string, std::string> unread_at;

  void Note(const MarkupElement& element) {
    for (const MarkupAttribute& attribute : element.attributes) {
      if (attribute.read || attribute.consumed) {
        read.insert(attribute.name);
      } else {
        unread_at.emplace(attribute.name, attribute.place.Text());
      }
    }
    for (const auto& child : element.children) Note(*child);
  }
};

const bool kRegistered = RegisterResource<RawData>(
    "data", [](const ResourceSource& source) { return std::make_shared<const RawData>(source.ReadBytes()); });

}  // namespace

// Keeps the pairing one to one: a kind has one loader and one type, and a type has one kind. The
// casts in Get, Find and CheckContent rely on this. Returns true so that a namespace-scope
// constant can make the call.
bool RegisterResource(std::type_index type, std::string_view kind, ResourceLoader load) {
  if (!TheKinds().loaders.emplace(kind, std::move(load)).second || !TheKinds().by_type.emplace(type, kind).second) {
    throw std::logic_error(fmt::format("the resource kind '{}' is registered twice", kind));
  }
  return true;
}

Resources::Resources() : catalogue_(std::make_unique<Catalogue>()) {}

// Defined here because the header only declares Catalogue, and unique_ptr needs the complete type
// to delete it.
Resources::~Resources() = default;

void Resources::OpenFile(std::string_view bundle, const std::filesystem::path& file) {
  const std::string name(bundle);
  catalogue_->Add(std::make_unique<Bundle>(name, std::make_shared<Archive>(name, file)));
}

void Resources::OpenMemory(std::string_view bundle, std::vector<std::uint8_t> bytes) {
  const std::string name(bundle);
  catalogue_->Add(std::make_unique<Bundle>(name, std::make_shared<Archive>(name, std::move(bytes))));
}

void Resources::Unload(std::string_view bundle) { catalogue_->Remove(bundle); }

bool Resources::IsOpen(std::string_view bundle) const { return catalogue_->FindBundle(bundle) != nullptr; }

// Throws for an id without a match, as in "unknown prefab 'ShopPopup' in lobby". Faults met while
// loading a match come out of Find unchanged.
std::shared_ptr<const void> Resources::Get(std::type_index type, std::string_view id, std::string_view area) {
  if (auto resource = Find(type, id, area)) return resource;
  throw ContentError(fmt::format("unknown {} '{}'{}{}", KindOf(type), id, area.empty() ? "" : " in ", area));
}

// Null means that nothing matched. A match that cannot be loaded throws.
std::shared_ptr<const void> Resources::Find(std::type_index type, std::string_view id, std::string_view area) {
  const auto match = catalogue_->Find(KindOf(type), id, area);
  return match ? Load(*match->bundle, *match->entry) : nullptr;
}

// A full id is tried first, then a bare name, which must be unique in the bundle. If the areas
// lobby and shop both have a prefab Popup, "Popup" throws while "lobby/Popup" is found.
std::shared_ptr<const void> Resources::FindIn(std::type_index type, std::string_view bundle, std::string_view id) {
  Bundle* const open = catalogue_->FindBundle(bundle);
  if (!open) return nullptr;
  if (const PackEntry* entry = open->FindById(KindOf(type), id)) return Load(*open, *entry);
  const auto named = open->FindByName(KindOf(type), id);
  if (named.size() > 1) throw ContentError(bundle, fmt::format("several areas have the {} '{}'", KindOf(type), id));
  return named.empty() ? nullptr : Load(*open, *named.front());
}

std::shared_ptr<const void> Resources::Load(Bundle& bundle, const PackEntry& entry) {
  if (auto loaded = bundle.Loaded(entry)) return loaded;
  const ResourceSource source(*this, bundle, entry);
  const auto loader = TheKinds().loaders.find(entry.kind);
  if (loader == TheKinds().loaders.end()) source.Fail("unknown kind of resource");
  auto resource = loader->second(source);
  // Only ReadMarkup sets `element_`, so this checks data kinds. It has to follow the loader, whose
  // readings mark what was used. Prefabs and scenes go through CompileNodes and are not checked
  // here.
  if (source.element_) source.element_->FailOnUnreadTree();
  // Reached only when the loader and the check have succeeded, so a failed resource is not cached
  // and the next request tries again.
  bundle.Keep(entry, resource);
  return resource;
}

std::optional<std::string> Resources::BundleOf(std::string_view kind, std::string_view id,
                                               std::string_view area) const {
  const auto match = catalogue_->Find(kind, id, area);
  return match ? std::optional(match->bundle->name()) : std::nullopt;
}

// Takes the first scene entry, in index order, whose area belongs to the game; areas without a
// game are passed over. If the game's own bundle is open but has no such scene, the search goes on
// through the open bundles. The result is the bare name, without its area.
std::optional<std::string> Resources::SceneOfGame(std::string_view game) const {
  const auto first = [game](const Bundle& bundle) -> std::optional<std::string> {
    const auto& games = bundle.index().games;
    for (const PackEntry& entry : bundle.index().entries) {
      const auto area = games.find(entry.area);
      if (entry.kind == "scene" && area != games.end() && area->second == game) return entry.name;
    }
    return std::nullopt;
  };
  if (const Bundle* own = catalogue_->FindBundle(game)) {
    if (auto scene = first(*own)) return scene;
  }
  for (const auto& bundle : catalogue_->bundles()) {
    if (auto scene = first(*bundle)) return scene;
  }
  return std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view kind) const {
  // The set sorts the ids and merges those that several bundles share.
  std::set<std::string> ids;
  for (const auto& bundle : catalogue_->bundles()) {
    for (const PackEntry& entry : bundle->index().entries) {
      if (entry.kind == kind) ids.insert(entry.Id());
    }
  }
  return {ids.begin(), ids.end()};
}

std::vector<std::string> CheckContent(Resources& resources) {
  std::set<std::string> problems;
  StyleAudit styles;
  for (const auto& bundle : resources.catalogue_->bundles()) {
    for (const PackEntry& entry : bundle->index().entries) {
      // These two have no meaning of their own, and are checked wherever they are used.
      if (entry.kind == "style" || entry.kind == "piece") continue;
      // One try for each entry, so that a fault costs only that entry and the rest are still
      // checked.
      try {
        const auto resource = resources.Load(*bundle, entry);
        std::unique_ptr<Node> built;
        // Loading only compiles the markup; building makes the nodes read their attributes, which
        // brings out faults there and sets the marks that the audit needs. The cast is valid
        // because the kind was registered for this type.
        if (entry.kind == "prefab") built = std::static_pointer_cast<const Prefab>(resource)->Build();
        if (entry.kind == "scene") built = std::static_pointer_cast<const SceneMarkup>(resource)->Build();
        if (built) styles.Note(dynamic_cast<const MarkupElement&>(*built->blueprint()));
      } catch (const std::exception& error) {
        problems.insert(fmt::format("{} (in the {} {})", error.what(), entry.kind, entry.Id()));
      }
    }
  }
  // Has to wait until the last tree is built, since any element may still read the name. An
  // attribute that one element reads and ten ignore is not reported.
  for (const auto& [name, where] : styles.unread_at) {
    if (!styles.read.contains(name)) {
      problems.insert(fmt::format("{}: no element reads the style's attribute '{}'", where, name));
    }
  }
  return {problems.begin(), problems.end()};
}

ResourceSource::ResourceSource(Resources& resources, Bundle& bundle, const PackEntry& entry)
    : resources_(resources), bundle_(bundle), entry_(entry) {}

ResourceSource::~ResourceSource() = default;

const std::string& ResourceSource::Name() const { return entry_.name; }
const std::string& ResourceSource::Area() const { return entry_.area; }
const std::string& ResourceSource::Details() const { return entry_.details; }

std::string ResourceSource::ReadBytes() const { return bundle_.archive()->Read(entry_.file); }

std::function<std::string()> ResourceSource::ReadBytesLater() const {
  // Holds the archive and a copy of the file name, not `this`: the source is gone once the loader
  // returns.
  return [archive = bundle_.archive(), file = entry_.file] { return archive->Read(file); };
}

Markup ResourceSource::ReadMarkup() const {
  // Compiled once and kept, so that repeated calls mark the same element and Load can check it
  // afterwards.
  if (!element_)
    element_ = MarkupCompiler(resources_, *resources_.catalogue_).CompileData(bundle_.DefinitionOf(entry_));
  return {*element_, resources_};
}

std::shared_ptr<const MarkupElement> ResourceSource::CompileNodes() const {
  return MarkupCompiler(resources_, *resources_.catalogue_).CompileNodes(bundle_.DefinitionOf(entry_));
}

void ResourceSource::Fail(std::string_view problem) const {
  // Blames the entry's file, or the bundle when the entry has none.
  throw ContentError(entry_.file.empty() ? bundle_.name() : entry_.file,
                     fmt::format("{} '{}': {}", entry_.kind, entry_.Id(), problem));
}

}  // namespace ZUVI
