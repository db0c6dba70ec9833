// Prefabs and scenes: trees of nodes written as markup.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace ZUVI {

/// `resources.Get<Prefab>("ShopPopup")->Instantiate(canvas)`. Faulty markup throws a ContentError and adds nothing.
class Prefab : public Blueprint {
 public:
  Prefab(std::string name, std::shared_ptr<const Blueprint> root) : name_(std::move(name)), root_(std::move(root)) {}

  const std::string& name() const { return name_; }

  /// A new tree as the last child of `parent`.
  Node& Instantiate(Node& parent) const { return parent.Adopt(Build()); }
  /// A new tree that is not yet in the world, to be set up before it is adopted.
  std::unique_ptr<Node> Build() const override;
  std::string Where() const override { return root_->Where(); }

 private:
  std::string name_;
  std::shared_ptr<const Blueprint> root_;
};

/// Builds a node whose children are the scene's roots.
class SceneMarkup final : public Prefab {
 public:
  using Prefab::Prefab;
};

/// Opens the built-in pack in `folder`, where the packer wrote it, and has the world's `Scenes` load from resources.
void OpenContent(const std::filesystem::path& folder);

}  // namespace ZUVI
