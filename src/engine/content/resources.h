// Resources by id, from the built-in pack and from the bundles that are open.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/content/format/content_error.h"
#include "engine/content/format/pack_index.h"

namespace ZUVI {

class Bundle;
class Catalogue;
class Markup;
class Resources;
struct MarkupElement;

/// A file of an area's data/ folder, or a language file.
struct RawData {
  std::string bytes;
};

/// The world's library of content: `world.Service<Resources>()`.
///
/// An id is a full one ("lobby/icon_shop") or a bare name. A name is looked for in `area`, its parents, the areas it
/// uses and the theme; then, except for pictures, fonts, styles and pieces, wherever it is unique. A resource is loaded
/// on first use and kept until its bundle is unloaded. Malformed content throws a ContentError that names it.
class Resources {
 public:
  static constexpr std::string_view kBuiltIn = kBuiltInBundle;

  Resources();
  ~Resources();

  /// Each replaces an open bundle of that name, and throws a ContentError if the data is not a bundle.
  void OpenFile(std::string_view bundle, const std::filesystem::path& file);
  void OpenMemory(std::string_view bundle, std::vector<std::uint8_t> bytes);
  /// Forgets the bundle and its resources. What the game still holds of them stays valid.
  void Unload(std::string_view bundle);
  bool IsOpen(std::string_view bundle) const;

  /// Never null: throws a ContentError when there is no such resource.
  template <class T>
  std::shared_ptr<const T> Get(std::string_view id, std::string_view area = {}) {
    return std::static_pointer_cast<const T>(Get(typeid(T), id, area));
  }

  /// Null when there is no such resource.
  template <class T>
  std::shared_ptr<const T> Find(std::string_view id, std::string_view area = {}) {
    return std::static_pointer_cast<const T>(Find(typeid(T), id, area));
  }

  /// Looks in one bundle only. Null when that is not open or has no such resource.
  template <class T>
  std::shared_ptr<const T> FindIn(std::string_view bundle, std::string_view id) {
    return std::static_pointer_cast<const T>(FindIn(typeid(T), bundle, id));
  }

  std::shared_ptr<const void> Get(std::type_index type, std::string_view id, std::string_view area);
  std::shared_ptr<const void> Find(std::type_index type, std::string_view id, std::string_view area);
  std::shared_ptr<const void> FindIn(std::type_index type, std::string_view bundle, std::string_view id);

  /// The name of the open bundle that holds the resource, without loading it.
  std::optional<std::string> BundleOf(std::string_view kind, std::string_view id, std::string_view area = {}) const;
  /// The first scene of a game's content: from the game's own bundle when it is open, else from the newest pack that
  /// holds it. Nothing when no open pack has the game's content.
  std::optional<std::string> SceneOfGame(std::string_view game) const;
  /// The full ids of every resource of a kind ("prefab", "picture"...), sorted.
  std::vector<std::string> List(std::string_view kind) const;

 private:
  friend class ResourceSource;
  friend std::vector<std::string> CheckContent(Resources& resources);

  std::shared_ptr<const void> Load(Bundle& bundle, const PackEntry& entry);

  std::unique_ptr<Catalogue> catalogue_;
};

/// Loads every resource and builds every prefab and scene apart from the world. Returns what is wrong, one line each.
std::vector<std::string> CheckContent(Resources& resources);

/// What a loader makes its resource from. Valid during the loader's call.
class ResourceSource {
 public:
  ResourceSource(Resources& resources, Bundle& bundle, const PackEntry& entry);
  ~ResourceSource();

  Resources& GetResources() const { return resources_; }
  const std::string& Name() const;
  const std::string& Area() const;
  /// What the packer's step noted beside the resource's file.
  const std::string& Details() const;

  /// The file that the packer wrote for the resource.
  std::string ReadBytes() const;
  /// Reads that file whenever it is called, even after the bundle is unloaded: for data that is decoded late.
  std::function<std::string()> ReadBytesLater() const;
  /// The element that defines the resource, for kinds written as XML: `<clip name="swim">`. Attributes and children
  /// that the loader leaves unread are errors.
  Markup ReadMarkup() const;
  /// That element as a tree of nodes to build, with its styles applied.
  std::shared_ptr<const MarkupElement> CompileNodes() const;

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  friend class Resources;

  Resources& resources_;
  Bundle& bundle_;
  const PackEntry& entry_;
  mutable std::shared_ptr<const MarkupElement> element_;
};

using ResourceLoader = std::function<std::shared_ptr<const void>(const ResourceSource&)>;
bool RegisterResource(std::type_index type, std::string_view kind, ResourceLoader load);

/// Adds a kind of resource, from the source file of the folder that owns it:
///   const bool kRegistered = RegisterResource<Clip>("clip", LoadClip);
/// `kind` is the tag of its top-level XML element, or the kind under which a packer step adds it.
template <class T>
bool RegisterResource(std::string_view kind, std::function<std::shared_ptr<const T>(const ResourceSource&)> load) {
  return RegisterResource(typeid(T), kind, std::move(load));
}

}  // namespace ZUVI
