/*
 * Gives registered code typed access to one compiled element, and reports whatever nobody read.
 * Markup holds no data of its own: its readers mark attributes on the shared element, although
 * that is const, and Content and Children mark what they hand out. FailOnUnread and
 * FailOnUnreadTree judge by these marks, so they must run after the readers have had their turn.
 * Parsed numbers and found resources are cached on the attribute, for later reads of the same
 * element.
 */
#include "engine/content/markup.h"

#include <fmt/format.h>

#include "base/text.h"
#include "engine/content/markup_element.h"
#include "engine/content/resources.h"

namespace ZUVI {
namespace {

// Value readers go through here rather than through Find, because an attribute that is only found
// still counts as unknown.
const MarkupAttribute* Read(const MarkupElement& element, std::string_view name) {
  const MarkupAttribute* attribute = element.Find(name);
  if (attribute) attribute->read = true;
  return attribute;
}

// The area of use is asked first, and `home`, where the name was written, only when that finds
// nothing. A ContentError from either is thrown again with the place of the reference, so the
// message leads to the line that names the resource.
std::shared_ptr<const void> Resolve(Resources& resources, std::type_index type, std::string_view id,
                                    std::string_view area, std::string_view home, const SourcePlace& place) {
  try {
    auto resource = resources.Find(type, id, area);
    return resource ? resource : resources.Get(type, id, home);
  } catch (const ContentError& error) {
    place.Fail(error.what());
  }
}

}  // namespace

const MarkupAttribute* MarkupElement::Find(std::string_view name) const {
  for (const MarkupAttribute& attribute : attributes) {
    if (attribute.name == name) return &attribute;
  }
  return nullptr;
}

void MarkupElement::FailOnUnread() const {
  for (const MarkupAttribute& attribute : attributes) {
    // `consumed` marks an argument of a style's parameter, and `from_style` a value that a style
    // supplied. Neither has to be read by the element.
    if (attribute.read || attribute.consumed || attribute.from_style) continue;
    attribute.place.Fail(fmt::format("unknown attribute '{}' of <{}>", attribute.name, tag));
  }
  if (!content.empty() && !content_read) place.Fail(fmt::format("stray text '{}' in <{}>", content, tag));
}

// For elements used as data, where no node is built that would check the children: each child must
// have been handed out by Children, at every level.
void MarkupElement::FailOnUnreadTree() const {
  FailOnUnread();
  for (const auto& child : children) {
    if (!child->taken) child->place.Fail(fmt::format("unknown element <{}> in <{}>", child->tag, tag));
    child->FailOnUnreadTree();
  }
}

const std::string& Markup::Tag() const { return element_->tag; }
const std::string& Markup::Area() const { return element_->area; }
std::string Markup::Where() const { return element_->Where(); }
bool Markup::Has(std::string_view name) const { return element_->Find(name) != nullptr; }

const Markup& Markup::Require(std::string_view name) const {
  if (!Has(name)) Fail(fmt::format("<{}> needs the attribute '{}'", Tag(), name));
  return *this;
}

std::string Markup::String(std::string_view name, std::string_view fallback) const {
  const MarkupAttribute* attribute = Read(*element_, name);
  return attribute ? attribute->value : std::string(fallback);
}

const std::vector<float>& Markup::Floats(std::string_view name) const {
  static const std::vector<float> kNone;
  const MarkupAttribute* attribute = Read(*element_, name);
  if (!attribute) return kNone;
  // Parsed on the first read only. The returned reference points into this cache, or to the static
  // empty list when the attribute is absent.
  if (!attribute->numbers) {
    std::vector<float> numbers;
    if (!ParseNumbers(attribute->value, numbers)) Fail(name, "must be numeric");
    attribute->numbers = std::move(numbers);
  }
  return *attribute->numbers;
}

float Markup::Float(std::string_view name, float fallback) const {
  // Floats gives an empty list both for an absent attribute and for an empty value. Has tells them
  // apart, so the first gives the fallback and the second fails.
  if (!Has(name)) return fallback;
  const auto& numbers = Floats(name);
  if (numbers.size() != 1) Fail(name, "must be one number");
  return numbers[0];
}

int Markup::Int(std::string_view name, int fallback) const {
  const MarkupAttribute* attribute = Read(*element_, name);
  if (!attribute) return fallback;
  const auto number = ParseNumber<int>(attribute->value);
  if (!number) Fail(name, "must be a whole number");
  return *number;
}

bool Markup::Bool(std::string_view name, bool fallback) const {
  const MarkupAttribute* attribute = Read(*element_, name);
  if (!attribute) return fallback;
  // An expression's comparison gives 1 or 0.
  if (attribute->value == "true" || attribute->value == "1") return true;
  if (attribute->value == "false" || attribute->value == "0") return false;
  Fail(name, "must be true or false");
}

Vec2 Markup::Vector2(std::string_view name, Vec2 fallback) const {
  if (!Has(name)) return fallback;
  const auto& n = Floats(name);
  // The size test also rejects an empty list, on which front and back would be undefined. For one
  // number they are the same element, so "3" gives (3, 3).
  if (n.size() != 1 && n.size() != 2) Fail(name, "must be one or two numbers");
  return {n.front(), n.back()};
}

Vec3 Markup::Vector3(std::string_view name, Vec3 fallback) const {
  if (!Has(name)) return fallback;
  switch (const auto& n = Floats(name); n.size()) {
    case 1: return Vec3(n[0]);
    case 2: return {n[0], n[1], fallback.z};
    case 3: return {n[0], n[1], n[2]};
    default: Fail(name, "must be one to three numbers");
  }
}

glm::vec4 Markup::Vector4(std::string_view name, glm::vec4 fallback) const {
  if (!Has(name)) return fallback;
  const auto& n = Floats(name);
  if (n.size() != 1 && n.size() != 2 && n.size() != 4) Fail(name, "must be one, two or four numbers");
  // The remainder repeats short lists: for "1 2" the indices are 0, 1, 0 and the last, giving 1 2
  // 1 2, and for one number all of them are 0. Three numbers were refused above, as they fit no
  // such pattern.
  return {n[0], n[1 % n.size()], n[2 % n.size()], n.back()};
}

Color Markup::Colour(std::string_view name, Color fallback) const {
  const MarkupAttribute* attribute = Read(*element_, name);
  if (!attribute) return fallback;
  const auto color = Color::Parse(attribute->value);
  if (!color) Fail(name, "must be a colour");
  return *color;
}

std::vector<std::string> Markup::Words(std::string_view name) const { return SplitNonEmpty(String(name)); }

std::vector<Color> Markup::Colours(std::string_view name) const {
  std::vector<Color> colors;
  for (const std::string& word : Words(name)) {
    const auto color = Color::Parse(word);
    if (!color) Fail(name, "must be colours");
    colors.push_back(*color);
  }
  return colors;
}

std::shared_ptr<const void> Markup::ReadResource(std::string_view name, std::type_index type) const {
  const MarkupAttribute* attribute = Read(*element_, name);
  if (!attribute || attribute->value.empty()) return nullptr;
  // The cache holds a weak pointer, so it does not keep the resource alive. Once that has expired,
  // or when another type is asked for, the name is resolved again.
  if (auto known = attribute->resource.lock(); known && attribute->resource_type == type) return known;
  auto resource = Resolve(*resources_, type, attribute->value, Area(), attribute->home, attribute->place);
  attribute->resource = resource;
  attribute->resource_type = type;
  return resource;
}

std::shared_ptr<const void> Markup::LookUp(std::string_view id, std::type_index type) const {
  // An id that is only part of an attribute has no attribute to go by, so the element's home and
  // place are used, and nothing is cached.
  return Resolve(*resources_, type, id, Area(), element_->home, element_->place);
}

const std::string& Markup::Content() const {
  element_->content_read = true;
  return element_->content;
}

std::vector<Markup> Markup::Children(std::string_view tag) const {
  std::vector<Markup> children;
  for (const auto& child : element_->children) {
    if (!tag.empty() && child->tag != tag) continue;
    // The mark keeps the builder from making nodes of the child, and makes it check the child's
    // whole tree as data instead.
    child->taken = true;
    children.emplace_back(*child, *resources_);
  }
  return children;
}

void Markup::Fail(std::string_view problem) const { element_->place.Fail(problem); }

// Points at the attribute's own place, which can differ from the element's when a style or a use
// supplied it. An absent attribute is reported at the element.
void Markup::Fail(std::string_view attribute, std::string_view problem) const {
  const MarkupAttribute* found = element_->Find(attribute);
  if (!found) Fail(fmt::format("'{}' of <{}> {}", attribute, Tag(), problem));
  found->place.Fail(fmt::format("{}=\"{}\" {}", attribute, found->value, problem));
}

}  // namespace ZUVI
