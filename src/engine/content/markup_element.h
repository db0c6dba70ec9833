// Markup once its styles, pieces and repeats are applied: compiled once, and built as often as the game likes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/content/format/xml.h"
#include "engine/content/markup.h"
#include "engine/scene/node.h"

namespace ZUVI {

struct MarkupAttribute {
  std::string name;
  std::string value;
  SourcePlace place;
  /// The area in which it was written, which a piece or style need not share with its user.
  std::string home;
  /// A style serves several kinds of element, so each may leave some of its attributes unread.
  bool from_style = false;
  /// A style has taken it as a parameter.
  mutable bool consumed = false;

  // What earlier readings found.
  mutable bool read = false;
  mutable const MarkupReader* reader = nullptr;
  mutable std::optional<std::vector<float>> numbers{};
  mutable std::weak_ptr<const void> resource{};
  mutable std::type_index resource_type = typeid(void);
};

struct MarkupElement final : Blueprint, std::enable_shared_from_this<MarkupElement> {
  std::string tag;
  std::string content;
  SourcePlace place;
  /// The area of the prefab or scene that it is part of, and the area in which it was written.
  std::string area;
  std::string home;
  std::vector<MarkupAttribute> attributes;
  std::vector<std::shared_ptr<MarkupElement>> children;
  Resources* resources = nullptr;

  /// Its parent's reader has claimed it as data.
  mutable bool taken = false;
  mutable bool content_read = false;

  const MarkupAttribute* Find(std::string_view name) const;
  /// Throws for an attribute or character data that nothing has read.
  void FailOnUnread() const;
  /// The same for an element that is data, whose descendants must all have been taken.
  void FailOnUnreadTree() const;

  std::unique_ptr<Node> Build() const override;
  std::string Where() const override { return place.Text(); }
};

}  // namespace ZUVI
