/*
 * Turns one item of a sheet library into an SVG body: definitions of everything the item needs,
 * and one use element that shows it. Place expands an item with its parameters and resolves the
 * references in it, and each reference to another item leads through Follow back into Place. Items
 * are therefore placed depth first, and each is written after those it refers to. One Assembler
 * serves one drawing, with a single definitions string and id counter for all of it.
 */
#include "tools/packer/art/drawing.h"

#include <fmt/format.h>

#include <optional>
#include <set>

#include "base/text.h"
#include "engine/content/format/expansion.h"
#include "tools/packer/art/shorthand.h"

namespace ZUVI::tools {
namespace {

constexpr int kMaxDepth = 32;
/// Every id is renamed to one that starts so, which keeps the ids of different sheets and instances apart.
constexpr std::string_view kResolved = "__";
constexpr std::array kSettings{"slice", "pivot", "scale", "tile", "page"};

using Size = std::array<float, 2>;

/// An item as it stands in the document.
struct Placed {
  std::string id;
  /// A symbol's.
  std::optional<Size> size{};
  XmlNode settings{};
};

std::optional<Size> TakeSize(XmlNode& node) {
  if (!node.Find("size")) return std::nullopt;
  std::vector<float> numbers;
  // One number stands for both sides: "96" gives 96 by 96 and "80 40" gives 80 by 40. The test for
  // an empty list must come before the minimum, which needs at least one element.
  if (!ParseNumbers(node.Take("size"), numbers) || numbers.empty() || numbers.size() > 2 ||
      std::ranges::min(numbers) <= 0) {
    node.place.Fail("'size' must be a positive width and height");
  }
  return Size{numbers.front(), numbers.back()};
}

// Moves these attributes off the node, because they describe the picture to the packer and are no
// part of the SVG.
void TakeSettings(XmlNode& node, XmlNode& settings) {
  settings.place = node.place;
  for (const char* name : kSettings) {
    if (node.Find(name)) settings.Set(name, node.Take(name));
  }
}

/// Makes a standard `<symbol>` of a symbol, an emoji, a glyph or a whole file.
void ShapeSymbol(XmlNode& node, Placed& placed) {
  if (node.tag == "emoji" && !node.Find("size")) node.Set("size", "96");
  // Width and height given together take the place of a size, including the 96 that an emoji has
  // just received. One of them alone is left on the node.
  if (node.Find("width") && node.Find("height")) node.Set("size", node.Take("width") + ' ' + node.Take("height"));
  placed.size = TakeSize(node);
  TakeSettings(node, placed.settings);
  if (node.tag == "emoji") {
    // An emoji has a size by now, so the dereference holds. Its drawing becomes a child centred in
    // the square, since the node itself turns into a group below.
    const std::string middle = ToText((*placed.size)[0] / 2);
    node.children = {
        {"emoji", {{"x", middle}, {"y", middle}, {"size", ToText((*placed.size)[0])}}, node.children, {}, node.place}};
  }

  XmlNode symbol{.tag = "symbol", .place = node.place};
  if (node.Find("viewBox")) {
    std::vector<float> box;
    if (!ParseNumbers(node.Get("viewBox"), box) || box.size() != 4 || box[2] <= 0 || box[3] <= 0) {
      node.place.Fail("'viewBox' must be x, y and a positive width and height");
    }
    // An explicit size wins over the box; without one, "0 0 64 32" gives 64 by 32. An item with
    // neither has no size: others may refer to it, but Assemble refuses it as a picture.
    placed.size = placed.size.value_or(Size{box[2], box[3]});
  } else if (placed.size) {
    node.Set("viewBox", fmt::format("0 0 {} {}", (*placed.size)[0], (*placed.size)[1]));
  } else {
    node.Set("overflow", "visible");
  }
  for (const char* name : {"viewBox", "preserveAspectRatio", "overflow"}) {
    if (node.Find(name)) symbol.Set(name, node.Take(name));
  }
  // A symbol can have neither transform nor filter, but a group can.
  node.tag = "g";
  symbol.children.push_back(std::move(node));
  node = std::move(symbol);
}

// Gathers the ids that belong to the item itself, nested ones included, so that Follow can tell
// them from ids to be sought in the library.
void CollectIds(const XmlNode& node, std::set<std::string, std::less<>>& ids) {
  if (const std::string* id = node.Find("id")) ids.insert(*id);
  for (const XmlNode& child : node.children) CollectIds(child, ids);
}

class Assembler {
 public:
  explicit Assembler(const SheetLibrary& library) : library_(library) {}

  const std::string& defs() const { return defs_; }

  /// Adds the item to the document's definitions. Takes its parameters out of `arguments`.
  Placed Place(const SheetItem& item, const Scope& outer, XmlNode& arguments) {
    // Cycles are found by depth alone: an item that leads back to itself fails at the 33rd nested
    // level, and so would a plain chain of that length.
    if (++depth_ > kMaxDepth) item.node->place.Fail(fmt::format("'{}' refers to itself", item.id));
    std::string signature;
    const Scope scope = BindParameters(*item.node, outer, arguments.place, [&](std::string_view name) {
      if (!arguments.Find(name)) return std::optional<std::string>();
      // Only parameters that were given enter the signature, as in "color=red;". Uses with equal
      // values share one definition, and what is not a parameter stays with the caller.
      signature += fmt::format("{}={};", name, arguments.Get(name));
      return std::optional(arguments.Take(name));
    });
    Placed placed;
    if (item.node->tag == "variant") {
      placed = PlaceVariant(item, scope, arguments);
    } else if (const auto known = placed_.find({&item, signature}); known != placed_.end()) {
      placed = known->second;
    } else {
      placed = PlaceNew(item, scope);
      // Stored only after PlaceNew returns, so an item that refers to itself does not find a
      // half-built entry.
      placed_[{&item, signature}] = placed;
    }
    --depth_;
    return placed;
  }

 private:
  /// The item whose references are being resolved.
  struct Owner {
    const SheetItem& item;
    std::string prefix{};
    std::set<std::string, std::less<>> ids{};
  };

  std::string NextId() { return fmt::format("{}{}", kResolved, ++count_); }

  Placed PlaceNew(const SheetItem& item, const Scope& scope) {
    // The id is drawn before the references are resolved, so nested items get higher numbers. As
    // "__1", the item renames its inner id "glow" to "__1_glow".
    Placed placed{NextId()};
    XmlNode node = Expand(*item.node, scope);
    // The item's own id is removed before Resolve would prefix it, and the new one is set
    // afterwards. CollectIds runs after the shorthand is expanded, so it sees the final elements.
    node.Take("id");
    if (node.tag == "symbol" || node.tag == "svg" || node.tag == "font" || (node.tag == "emoji" && item.packed)) {
      ShapeSymbol(node, placed);
    }
    ExpandShorthand(node);
    Owner owner{item, placed.id + '_'};
    CollectIds(node, owner.ids);
    Resolve(node, owner);
    node.Set("id", placed.id);
    defs_ += WriteXml(node);
    return placed;
  }

  Placed PlaceVariant(const SheetItem& item, const Scope& scope, XmlNode& arguments) {
    XmlNode own = ExpandAttributes(*item.node, scope);
    if (!item.node->children.empty()) own.place.Fail("a <variant> has no children");
    const SheetItem& original = library_.Find(Trim(own.Require("of"), "#"), item, own.place);
    own.Take("id");
    own.Take("of");
    // Resolved before merging, so that the variant's references are sought from its own sheet. The
    // caller's arguments are resolved already.
    Resolve(own, {item});
    XmlNode merged = own;
    for (const auto& [name, value] : arguments.attributes) merged.Set(name, value);

    // The caller's values have replaced the variant's in `merged`, and Place takes out those that
    // the original knows as parameters. Whatever is gone from it was used and is erased from both
    // sources. Of the variant's own leftovers, a size or a setting overrides the original's and
    // anything else is an error. If "star" has the parameter color but not size, a variant with
    // color "red" and size "40" passes on the color and makes the result 40 by 40.
    Placed placed = Place(original, original.scope, merged);
    const auto wasTaken = [&](const XmlAttribute& attribute) { return !merged.Find(attribute.name); };
    std::erase_if(arguments.attributes, wasTaken);
    std::erase_if(own.attributes, wasTaken);
    if (const auto size = TakeSize(own)) placed.size = size;
    TakeSettings(own, placed.settings);
    if (!own.attributes.empty()) {
      own.place.Fail(fmt::format("'{}' has no parameter '{}'", original.id, own.attributes.front().name));
    }
    return placed;
  }

  Placed Follow(std::string_view id, const Owner& owner, XmlNode& arguments) {
    // An id with this prefix was resolved earlier, perhaps in another sheet before it was passed
    // as a parameter, and must not be looked up again. After that an id of the item itself wins
    // over one from the library.
    if (id.starts_with(kResolved)) return {std::string(id)};
    if (owner.ids.contains(id)) return {owner.prefix + std::string(id)};
    const SheetItem& target = library_.Find(id, owner.item, arguments.place);
    return Place(target, target.scope, arguments);
  }

  std::string ResolvePaint(std::string_view value, const Owner& owner, const SourcePlace& place) {
    if (auto gradient = QuickGradient(value, place)) {
      // Each distinct gradient text is defined once, and later uses get the same id.
      const auto [known, isNew] = gradients_.try_emplace(std::string(value));
      if (isNew) {
        gradient->Set("id", known->second = NextId());
        defs_ += WriteXml(*gradient);
      }
      return fmt::format("url(#{})", known->second);
    }
    constexpr std::string_view kOpening = "url(#";
    std::string out;
    // Replaces each id up to its closing bracket and copies the text around it: in item "__1",
    // which owns "glow", "url(#glow) 2" becomes "url(#__1_glow) 2".
    for (std::size_t at; (at = value.find(kOpening)) != std::string_view::npos;) {
      out += value.substr(0, at + kOpening.size());
      value.remove_prefix(at + kOpening.size());
      const std::string_view id = value.substr(0, value.find(')'));
      XmlNode noArguments{.place = place};
      out += Follow(id, owner, noArguments).id;
      value.remove_prefix(id.size());
    }
    return out.append(value);
  }

  void Resolve(XmlNode& node, const Owner& owner) {
    if (node.tag == "style") node.children = {{.text = ResolvePaint(node.Content(), owner, node.place)}};
    for (auto& [name, value] : node.attributes) {
      value = name == "id" ? owner.prefix + value : ResolvePaint(value, owner, node.place);
    }
    if (const std::string link = node.Get("href"); link.starts_with('#')) {
      // The node serves as the arguments, so Follow takes the target's parameters off it. That is
      // why the loop over its attributes has to be finished first.
      const Placed target = Follow(link.substr(1), owner, node);
      node.Set("href", '#' + target.id);
      if (node.tag == "use" && target.size) SizeUse(node, *target.size);
    } else if (!link.empty() && !link.starts_with(kEmojiScheme) && !link.starts_with("data:")) {
      node.place.Fail(fmt::format("href=\"{}\" must start with '#'", link));
    }
    for (XmlNode& child : node.children) Resolve(child, owner);
  }

  /// A side that is not given follows from the symbol's own size, where SVG would take the whole canvas.
  static void SizeUse(XmlNode& use, Size natural) {
    // For a symbol of 80 by 40, a height of 20 gives a width of 40, and a width of 100 gives a
    // height of 50. With neither, the symbol's size is used, or the `size` given on the element.
    const Size size = TakeSize(use).value_or(natural);
    const auto width = ParseNumber<float>(use.Get("width"));
    const auto height = ParseNumber<float>(use.Get("height"));
    if (!use.Find("width")) use.Set("width", ToText(height ? *height * size[0] / size[1] : size[0]));
    if (!use.Find("height")) use.Set("height", ToText(width ? *width * size[1] / size[0] : size[1]));
  }

  const SheetLibrary& library_;
  std::string defs_;
  std::map<std::pair<const SheetItem*, std::string>, Placed> placed_;
  std::map<std::string, std::string> gradients_;
  int count_ = 0;
  int depth_ = 0;
};

}  // namespace

// Shows a strip of the drawing at its full height, stretched to the given pixels. For a drawing of
// 200 by 100, left 100 and width 100 with 200 columns and 200 rows give the right half at two
// pixels a unit.
std::string Drawing::ToSvg(float left, float width, int columns, int rows) const {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} 0 {} {}" )"
                     R"(preserveAspectRatio="none" font-family="Noto Sans">{}</svg>)",
                     columns, rows, left, width, size[1], body);
}

Drawing Assemble(const SheetLibrary& library, const SheetItem& item, const Scope& scope) {
  Assembler assembler(library);
  XmlNode noArguments{.place = item.node->place};
  // Has to finish before defs() is read below, since placing the item is what fills the
  // definitions.
  Placed placed = assembler.Place(item, scope, noArguments);
  if (!placed.size) item.node->place.Fail(fmt::format("the picture '{}' needs a 'size' or a 'viewBox'", item.id));
  const auto [width, height] = *placed.size;
  return {fmt::format(R"(<defs>{}</defs><use href="#{}" width="{}" height="{}"/>)", assembler.defs(), placed.id, width,
                      height),
          *placed.size, std::move(placed.settings)};
}

}  // namespace ZUVI::tools
