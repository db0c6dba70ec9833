/*
 * Rewrites the short forms that sheets may use into plain SVG elements. ExpandShorthand changes a
 * tree in place from the top down: emoji become images, drop shadows become basic filter steps,
 * and elements outside the known list are refused. QuickGradient works apart from it, turning the
 * text of a linear() or radial() value into a gradient element.
 */
#include "tools/packer/art/shorthand.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/color.h"
#include "base/text.h"

namespace ZUVI::tools {
namespace {

// The spaces at both ends matter: a tag is looked up with a space on each side, so that part of a
// name cannot match. <emoji> and <feDropShadow> are absent because they are replaced before the
// lookup.
constexpr std::string_view kDrawableElements =
    " circle clipPath defs desc ellipse feBlend feColorMatrix feComponentTransfer feComposite feConvolveMatrix"
    " feDiffuseLighting feDisplacementMap feDistantLight feFlood feFuncA feFuncB feFuncG feFuncR feGaussianBlur feImage"
    " feMerge feMergeNode feMorphology feOffset fePointLight feSpecularLighting feSpotLight feTile feTurbulence filter "
    "g"
    " image line linearGradient marker mask path pattern polygon polyline radialGradient rect stop style svg symbol "
    "text"
    " title tspan use ";

std::string Number(double value) { return fmt::format("{:.4f}", value); }

float TakeNumber(XmlNode& node, std::string_view name, std::string_view fallback) {
  const auto number = ParseNumber<float>(node.Take(name, fallback));
  if (!number) node.place.Fail(fmt::format("'{}' must be a number", name));
  return *number;
}

/// Stops without an offset are spread evenly between those that have one.
std::vector<XmlNode> Stops(std::span<const std::string> arguments, const SourcePlace& place) {
  if (arguments.size() < 2) place.Fail("a gradient has at least two colours");
  std::vector<XmlNode> stops;
  std::vector<std::optional<float>> offsets;
  for (const std::string& argument : arguments) {
    const std::vector<std::string> words = SplitNonEmpty(argument);
    // A stop is a colour, perhaps with an offset: "red", "#fff 30%" or "#fff 0.3", where the last
    // two mean the same. Only colours that start with '#' are checked here.
    const auto offset = words.size() == 2 ? ParseNumber<float>(Trim(words[1], "%")) : std::nullopt;
    if ((words.size() != 1 && !offset) || (words[0].starts_with('#') && !Color::Parse(words[0]))) {
      place.Fail(fmt::format("'{}' is not a gradient's stop", Trim(argument)));
    }
    stops.push_back({"stop", {{"stop-color", words[0]}}});
    offsets.push_back(offset && words[1].ends_with('%') ? *offset / 100 : offset);
  }
  // Fixing both ends first guarantees that the search below finds an offset and that `i - 1`
  // exists whenever it is used.
  offsets.front() = offsets.front().value_or(0);
  offsets.back() = offsets.back().value_or(1);
  for (std::size_t i = 0; i < stops.size(); ++i) {
    std::size_t next = i;
    while (!offsets[next]) ++next;
    // Earlier gaps are already filled, so each step divides what remains. With four colours and no
    // offsets, the second gets a third of the way from 0 to 1, 0.3333, and the third gets half the
    // way from there to 1, 0.6667.
    if (next != i) offsets[i] = std::lerp(*offsets[i - 1], *offsets[next], 1.0f / static_cast<float>(next - i + 1));
    stops[i].Set("offset", Number(*offsets[i]));
  }
  return stops;
}

// `x` and `y` give the centre, while an image is placed by its corner: size 96 at x 100 becomes x
// 52. The emoji itself moves into the address, where Rasterise finds it.
void ExpandEmoji(XmlNode& node) {
  const float size = TakeNumber(node, "size", "96");
  for (const char* axis : {"x", "y"}) node.Set(axis, Number(TakeNumber(node, axis, "0") - size / 2));
  for (const char* side : {"width", "height"}) node.Set(side, Number(size));
  node.Set("href", std::string(kEmojiScheme) + node.Content());
  node.tag = "image";
  node.children.clear();
}

// The first step only names the input, so that the last can lay it over the blurred, shifted and
// coloured shadow. `index` keeps the names apart when a filter has several shadows: the first may
// use lit0 and the next lit6, as each one expands to six steps.
std::vector<XmlNode> ExpandDropShadow(const XmlNode& shadow, std::size_t index) {
  const std::string lit = fmt::format("lit{}", index);
  const std::string soft = fmt::format("soft{}", index);
  std::vector<XmlNode> steps{
      {"feOffset", {{"result", lit}}},
      {"feGaussianBlur", {{"stdDeviation", shadow.Get("stdDeviation", "2")}}},
      {"feOffset", {{"dx", shadow.Get("dx", "2")}, {"dy", shadow.Get("dy", "2")}, {"result", soft}}},
      {"feFlood",
       {{"flood-color", shadow.Get("flood-color", "#000")}, {"flood-opacity", shadow.Get("flood-opacity", "1")}}},
      {"feComposite", {{"in2", soft}, {"operator", "in"}}},
      {"feMerge", {}, {{"feMergeNode"}, {"feMergeNode", {{"in", lit}}}}},
  };
  // Without `in`, the first step reads whatever precedes it, as the shadow would have. `result`
  // goes on the last step, so that later steps receive the finished image.
  if (shadow.Find("in")) steps.front().Set("in", shadow.Get("in"));
  if (shadow.Find("result")) steps.back().Set("result", shadow.Get("result"));
  return steps;
}

}  // namespace

std::optional<XmlNode> QuickGradient(std::string_view value, const SourcePlace& place) {
  const bool linear = value.starts_with("linear(");
  if (!linear && !value.starts_with("radial(")) return std::nullopt;
  if (!value.ends_with(')')) place.Fail(fmt::format("'{}' has no closing bracket", value));
  value.remove_prefix(value.find('(') + 1);
  value.remove_suffix(1);
  const std::vector<std::string> arguments = Split(value, ',');
  std::vector<float> shape;
  // In "linear(#fff, #000)" the first argument is no number, so both are stops; in "linear(45,
  // #fff, #000)" it is the angle.
  if (!ParseNumbers(arguments[0], shape)) shape.clear();

  XmlNode gradient{linear ? "linearGradient" : "radialGradient"};
  gradient.children = Stops(std::span(arguments).subspan(shape.empty() ? 0 : 1), place);
  if (linear) {
    if (shape.size() > 1) place.Fail("linear() takes one angle");
    // Angles turn clockwise from pointing right, so the default of 90 runs from top to bottom. At
    // 45 the reach is 0.7071 and `x` and `y` are 0.5, which runs from corner 0,0 to corner 1,1.
    const double angle = (shape.empty() ? 90 : shape[0]) * std::numbers::pi / 180;
    // Long enough for the end colours to reach the box's corners.
    const double reach = (std::abs(std::cos(angle)) + std::abs(std::sin(angle))) / 2;
    const double x = reach * std::cos(angle);
    const double y = reach * std::sin(angle);
    gradient.attributes = {
        {"x1", Number(0.5 - x)}, {"y1", Number(0.5 - y)}, {"x2", Number(0.5 + x)}, {"y2", Number(0.5 + y)}};
  } else if (!shape.empty()) {
    if (shape.size() != 2 && shape.size() != 3) place.Fail("radial() takes a centre 'x y', and perhaps a radius");
    // The default radius grows as the centre leaves the middle: "0.5 0.2" gives 0.5 + 0.3 = 0.8,
    // just enough to reach the bottom edge.
    const double radius = shape.size() == 3 ? shape[2] : 0.5 + std::hypot(shape[0] - 0.5, shape[1] - 0.5);
    gradient.attributes = {{"cx", Number(shape[0])}, {"cy", Number(shape[1])}, {"r", Number(radius)}};
  }
  return gradient;
}

void ExpandShorthand(XmlNode& node) {
  if (node.IsText()) return;
  // Must precede the lookup, which knows only the resulting <image>.
  if (node.tag == "emoji") ExpandEmoji(node);
  if (!Contains(kDrawableElements, ' ' + node.tag + ' '))
    node.place.Fail(fmt::format("<{}> cannot be drawn", node.tag));
  if (node.Find("xlink:href")) node.Set("href", node.Take("xlink:href"));
  std::erase_if(node.attributes, [](const XmlAttribute& attribute) { return attribute.name.starts_with("xmlns"); });
  // Imitates vertical centring by moving the text down, unless it has a `dy` of its own, which
  // wins.
  if (const std::string baseline = node.Take("dominant-baseline"); baseline == "middle" || baseline == "central") {
    node.Set("dy", node.Get("dy", ".36em"));
  }

  // The list is built anew because one shadow turns into several siblings.
  std::vector<XmlNode> children;
  for (XmlNode& child : node.children) {
    if (child.tag == "feDropShadow") {
      std::ranges::move(ExpandDropShadow(child, children.size()), std::back_inserter(children));
    } else {
      ExpandShorthand(child);
      children.push_back(std::move(child));
    }
  }
  node.children = std::move(children);
}

}  // namespace ZUVI::tools
