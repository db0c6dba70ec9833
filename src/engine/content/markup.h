// One element of a prefab, scene or other XML resource, and the registry of what each element builds.
// The source format is described in docs/content.md.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "base/color.h"
#include "base/math.h"
#include "engine/content/format/content_error.h"

namespace ZUVI {

class Node;
class Resources;
struct MarkupElement;

/// A view of one element, with its styles, pieces and parameters already applied. It is valid during the call that
/// receives it. A reader returns `fallback` for an absent attribute and throws a ContentError, naming file and line,
/// for a malformed one. An attribute that nothing reads is reported as unknown once the element is built.
class Markup {
 public:
  Markup(const MarkupElement& element, Resources& resources) : element_(&element), resources_(&resources) {}

  const std::string& Tag() const;
  /// The area from which this element's names are looked up, such as "lobby/commerce".
  const std::string& Area() const;
  /// "content/lobby/shop.xml:12"
  std::string Where() const;
  Resources& GetResources() const { return *resources_; }

  /// Does not count as reading the attribute.
  bool Has(std::string_view name) const;
  /// Fails unless the attribute is there: `markup.Require("radius").Float("radius")`.
  const Markup& Require(std::string_view name) const;

  std::string String(std::string_view name, std::string_view fallback = {}) const;
  float Float(std::string_view name, float fallback = 0) const;
  int Int(std::string_view name, int fallback = 0) const;
  /// "true" or "false".
  bool Bool(std::string_view name, bool fallback = false) const;
  /// "x y", or one number for both.
  Vec2 Vector2(std::string_view name, Vec2 fallback = Vec2(0)) const;
  /// "x y z", "x y" with the fallback's z, or one number for all three.
  Vec3 Vector3(std::string_view name, Vec3 fallback = Vec3(0)) const;
  /// "a b c d", "a b" for "a b a b", or one number for all four.
  glm::vec4 Vector4(std::string_view name, glm::vec4 fallback = glm::vec4(0)) const;
  /// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa", or a common name such as "white".
  Color Colour(std::string_view name, Color fallback = Color{1, 1, 1, 1}) const;

  /// Lists are separated by white space, and are empty when the attribute is absent.
  const std::vector<float>& Floats(std::string_view name) const;
  std::vector<std::string> Words(std::string_view name) const;
  std::vector<Color> Colours(std::string_view name) const;

  /// `markup.Enum("align", {{"left", Align::Left}, {"right", Align::Right}}, Align::Left)`
  template <class E>
  E Enum(std::string_view name, std::initializer_list<std::pair<std::string_view, E>> choices, E fallback) const {
    if (!Has(name)) return fallback;
    const std::string word = String(name);
    std::string allowed;
    for (const auto& [spelling, value] : choices) {
      if (spelling == word) return value;
      allowed.append(allowed.empty() ? "" : ", ").append(spelling);
    }
    Fail(name, "must be one of " + allowed);
  }

  /// The resource (Picture, Mesh, a clip...) that the attribute names; null when it is absent or empty.
  template <class T>
  std::shared_ptr<const T> Resource(std::string_view name) const {
    return std::static_pointer_cast<const T>(ReadResource(name, typeid(T)));
  }

  /// The resource called `id` as seen from this element's area, for names that are part of an attribute.
  template <class T>
  std::shared_ptr<const T> ResourceNamed(std::string_view id) const {
    return std::static_pointer_cast<const T>(LookUp(id, typeid(T)));
  }

  /// The element's character data, trimmed: `<text>Hello</text>`.
  const std::string& Content() const;
  /// Takes the child elements (all, or those with one tag) as this element's own data: no nodes are built of them.
  std::vector<Markup> Children(std::string_view tag = {}) const;

  [[noreturn]] void Fail(std::string_view problem) const;
  [[noreturn]] void Fail(std::string_view attribute, std::string_view problem) const;

 private:
  std::shared_ptr<const void> ReadResource(std::string_view name, std::type_index type) const;
  std::shared_ptr<const void> LookUp(std::string_view id, std::type_index type) const;

  const MarkupElement* element_;
  Resources* resources_;
};

/// Sets a node up from an element. The node is not in the world yet, so no component callback has run.
using MarkupReader = std::function<void(Node& node, const Markup& markup)>;

// Each function below returns true, so that a folder registers from its own source file:
//   const bool kRegistered = RegisterNodeElement("text", ReadText);

/// `<tag>` makes a child node. In order: the node is attached to its parent, the common attributes (name, pos...) are
/// applied, `read` runs, registered attributes are applied, the children are built, `finish` runs, scripts are added.
bool RegisterNodeElement(std::string_view tag, MarkupReader read, MarkupReader finish = {});

/// `<tag>` adds something to the enclosing node. It runs after that node's child nodes are built.
bool RegisterComponentElement(std::string_view tag, MarkupReader read);

/// `read` runs for any node element that has the attribute, unless the element's own reader has read it.
bool RegisterAttribute(std::string_view name, MarkupReader read);

/// `script="name"`, or `<script class="name"/>`. Use ZUVI_SCRIPT of engine/content/script.h.
bool RegisterScript(std::string_view name, MarkupReader add,
                    std::source_location from = std::source_location::current());

}  // namespace ZUVI
