/*
 * Turns parsed definitions into the MarkupElement trees that the builder reads, with parameters
 * filled in, pieces and prefabs inserted and styles applied. Compile handles one element: it
 * copies the attributes, lays the caller's overrides over them, compiles the children, then either
 * replaces a use by its definition through Insert or fills gaps from styles. Both lead back into
 * Compile, with a Context passed down that says where names are looked up, which definitions are
 * open and what fills a slot.
 */
#include "engine/content/markup_compiler.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "engine/content/format/expansion.h"

namespace ZUVI {
namespace {

// Counts nested Compile calls, including those made for inserted definitions and for the children
// of styles.
constexpr int kMaxDepth = 64;

// Erasing moves the later attributes, so pointers from an earlier Find on this element must not be
// used afterwards.
std::optional<MarkupAttribute> Take(MarkupElement& element, std::string_view name) {
  const auto found = std::ranges::find(element.attributes, name, &MarkupAttribute::name);
  if (found == element.attributes.end()) return std::nullopt;
  MarkupAttribute taken = std::move(*found);
  element.attributes.erase(found);
  return taken;
}

/// Turns `<prefab>` into the element that its root is.
void ResolvePrefabRoot(MarkupElement& element) {
  const auto as = Take(element, "as");
  // An explicit "as" wins. Otherwise a root that names a piece or prefab becomes a use, which
  // Compile then inserts, and any other root becomes a plain node.
  element.tag = as ? as->value : element.Find("piece") || element.Find("prefab") ? "use" : "node";
}

/// Puts a style's children first. A child that the element has of its own takes the place of its namesake.
void PrependDefaults(std::vector<std::shared_ptr<MarkupElement>>& own,
                     std::vector<std::shared_ptr<MarkupElement>> defaults) {
  for (auto& child : defaults) {
    const MarkupAttribute* name = child->Find("name");
    const auto namesake = std::ranges::find_if(own, [&](const auto& other) {
      return name && other->Find("name") && other->Find("name")->value == name->value;
    });
    if (namesake == own.end()) continue;
    // The element's own child moves into the default's position. Defaults A, B and own children B,
    // C give A, the own B, C.
    child = std::move(*namesake);
    own.erase(namesake);
  }
  own.insert(own.begin(), defaults.begin(), defaults.end());
}

}  // namespace

std::shared_ptr<MarkupElement> MarkupCompiler::CompileNodes(const Definition& definition) {
  const std::string& area = definition.entry->area;
  // Both lookup areas start as the definition's own. It also counts as open from the start, so a
  // use of itself further down is noticed.
  return Compile(*definition.node, BindDefaults(*definition.node, definition.scope), {area, area, {&definition}}, {});
}

std::shared_ptr<MarkupElement> MarkupCompiler::CompileData(const Definition& definition) {
  // Must be off before the compilation starts, as Compile tests it for each element.
  styled_ = false;
  Element element = CompileNodes(definition);
  // Counted as read, because the name identifies the definition and a reader of the data need not
  // ask for it.
  if (const MarkupAttribute* name = element->Find("name")) name->read = true;
  return element;
}

MarkupCompiler::Element MarkupCompiler::Begin(const XmlNode& source, const Scope& scope, const Context& context) const {
  if (context.depth > kMaxDepth) source.place.Fail("nested too deeply: does a style apply to its own children?");
  auto element = std::make_shared<MarkupElement>();
  element->tag = source.tag;
  element->place = source.place;
  element->area = context.area;
  element->home = context.home;
  element->resources = &resources_;
  for (auto& [name, value] : ExpandAttributes(source, scope).attributes) {
    // Each attribute remembers the area it was written in. It keeps that when it moves to another
    // element as an override or a style's default, so resource names in it still resolve from
    // there.
    element->attributes.push_back({std::move(name), std::move(value), source.place, context.home});
  }
  return element;
}

void MarkupCompiler::AddChildren(MarkupElement& parent, const XmlNode& source, const Scope& scope,
                                 const Context& context) {
  ForEachChild(source, scope, [&](const XmlNode& child, const Scope& inner) {
    if (child.IsText()) {
      parent.content += Substitute(child.text, inner, child.place);
    } else if (child.tag == "slot") {
      if (!context.slot) return;
      // The slot receives elements already compiled in the context of the use. Clearing the list
      // keeps Insert from appending them again, and leaves nothing for a second slot.
      parent.children.insert(parent.children.end(), context.slot->begin(), context.slot->end());
      context.slot->clear();
    } else if (child.tag == "prefab" || child.tag == "scene") {
      child.place.Fail(fmt::format("a <{}> cannot be defined inside another element", child.tag));
    } else {
      parent.children.push_back(Compile(child, inner, context, {}));
    }
  });
  parent.content = std::string(Trim(parent.content));
}

MarkupCompiler::Element MarkupCompiler::Compile(const XmlNode& source, const Scope& scope, Context context,
                                                const std::vector<MarkupAttribute>& overrides) {
  ++context.depth;
  const Element element = Begin(source, scope, context);
  if (source.tag == "prefab") ResolvePrefabRoot(*element);
  if (source.tag == "scene") element->tag = "node";
  for (MarkupAttribute attribute : overrides) {
    const auto replaced = Take(*element, attribute.name);
    // Styles and scripts add up.
    if (replaced && (attribute.name == "style" || attribute.name == "script")) {
      // The override's names go last: "a" on the root and "b" on the use give "a b". ApplyStyles
      // starts from the end, so "b" wins.
      attribute.value = replaced->value + ' ' + attribute.value;
    }
    element->attributes.push_back(std::move(attribute));
  }
  AddChildren(*element, source, scope, context);
  // The use vanishes here and gets no styles itself. Its remaining attributes reach the
  // definition's root as overrides, before that root is styled, and so win over styles.
  if (element->tag == "use") return Insert(*element, context);
  if (styled_) ApplyStyles(*element, context);
  return element;
}

MarkupCompiler::Element MarkupCompiler::Insert(MarkupElement& use, Context context) {
  const std::string kind = use.Find("prefab") ? "prefab" : "piece";
  const auto name = Take(use, kind);
  if (!name) use.place.Fail("<use> needs 'piece' or 'prefab'");
  // Open definitions are skipped, so a piece may use another of the same name that the lookup also
  // finds. The second lookup, without exclusions, only picks the message.
  const Definition* definition = LookUp(kind, name->value, context, context.inside);
  if (!definition) {
    const bool exists = LookUp(kind, name->value, context, {}) != nullptr;
    use.place.Fail(exists ? fmt::format("the {} '{}' uses itself", kind, name->value)
                          : fmt::format("unknown {} '{}'", kind, name->value));
  }
  const Scope scope = BindParameters(*definition->node, definition->scope, use.place, [&](std::string_view parameter) {
    // A parameter called "name" must not cost the root its name.
    if (parameter == "name" && use.Find("name")) return std::optional(use.Find("name")->value);
    // Taken out of the use, so that an argument does not also become an attribute of the root.
    const auto argument = Take(use, parameter);
    return argument ? std::optional(argument->value) : std::nullopt;
  });

  context.home = definition->entry->area;
  context.inside.push_back(definition);
  context.slot = &use.children;
  Element root;
  if (kind == "prefab") {
    // A prefab is looked up entirely from its own area. A piece keeps the area of its user, which
    // is searched before the piece's home.
    context.area = context.home;
    root = Compile(*definition->node, scope, context, use.attributes);
  } else {
    ForEachChild(*definition->node, scope, [&](const XmlNode& child, const Scope& inner) {
      // Counts what the expansion yields, so a piece whose child is repeated or left out by it
      // fails as well.
      if (root || child.IsText()) child.place.Fail("a piece has one root element");
      root = Compile(child, inner, context, use.attributes);
    });
    if (!root) definition->node->place.Fail("a piece has one root element");
  }
  // Without a slot the children of the use end up here, after the root's own. With one, the list
  // is already empty.
  root->children.insert(root->children.end(), use.children.begin(), use.children.end());
  if (!use.content.empty()) root->content = use.content;
  return root;
}

// What is applied first wins, because a style only supplies what the element lacks.
void MarkupCompiler::ApplyStyles(MarkupElement& element, const Context& context) {
  Definitions applied;
  if (const auto named = Take(element, "style")) {
    std::vector<std::string> names = SplitNonEmpty(named->value);
    // The last name has to be applied first to win. The style named after the tag follows below,
    // as the weakest.
    std::ranges::reverse(names);
    for (const std::string& name : names) {
      const Definition* style = LookUp("style", name, context, {});
      // A style name that a use put on a prefab's root was written in the user's area, which the
      // prefab's context does not search.
      if (!style) style = LookUp("style", name, {named->home, named->home}, {});
      if (!style) named->place.Fail(fmt::format("unknown style '{}'", name));
      ApplyStyle(element, *style, context, {}, applied);
    }
  }
  if (const Definition* style = LookUp("style", element.tag, context, {}))
    ApplyStyle(element, *style, context, {}, applied);
}

void MarkupCompiler::ApplyStyle(MarkupElement& element, const Definition& style, Context context, Definitions derived,
                                Definitions& applied) {
  // One list serves the whole element, so a style reached both by name and as a base is applied
  // once, at its strongest position.
  if (std::ranges::count(applied, &style) != 0) return;
  applied.push_back(&style);
  context.home = style.entry->area;
  // Without this, a slot in the style would swallow the children meant for the surrounding piece.
  context.slot = nullptr;
  const Scope scope = BindParameters(*style.node, style.scope, element.place, [&](std::string_view parameter) {
    const MarkupAttribute* argument = element.Find(parameter);
    // The argument is only marked, not taken: other styles may use the same attribute, and so may
    // the element's reader.
    if (argument) argument->consumed = true;
    return argument ? std::optional(argument->value) : std::nullopt;
  });

  // Begin instead of Compile, so that no styles are applied to the style element itself. Its
  // children are compiled in full.
  const Element defaults = Begin(*style.node, scope, context);
  AddChildren(*defaults, *style.node, scope, context);
  // This is the style's own name, which the element must not inherit.
  Take(*defaults, "name");
  const auto bases = Take(*defaults, "base");
  for (MarkupAttribute& attribute : defaults->attributes) {
    attribute.from_style = true;
    if (!element.Find(attribute.name)) element.attributes.push_back(std::move(attribute));
  }
  PrependDefaults(element.children, std::move(defaults->children));

  derived.push_back(&style);
  std::vector<std::string> names = SplitNonEmpty(bases ? bases->value : "");
  std::ranges::reverse(names);
  for (const std::string& name : names) {
    // Styles in the current chain are skipped, so a style may have a base of its own name from
    // elsewhere, and a circle of bases ends in a failure. Bases come after the style's own
    // attributes and therefore only fill what is left.
    const Definition* base = LookUp("style", name, context, derived);
    if (!base) defaults->place.Fail(fmt::format("unknown style '{}'", name));
    ApplyStyle(element, *base, context, derived, applied);
  }
}

// Searches the area first, then the home unless it is the same. Definitions are told apart by
// address, so the bundle has to return the same object for an entry each time.
const Definition* MarkupCompiler::LookUp(std::string_view kind, std::string_view name, const Context& context,
                                         const Definitions& excluded) const {
  for (const std::string* area : {&context.area, &context.home}) {
    for (const auto [bundle, entry] : catalogue_.FindAll(kind, name, *area)) {
      const Definition* definition = &bundle->DefinitionOf(*entry);
      if (std::ranges::count(excluded, definition) == 0) return definition;
    }
    if (context.home == context.area) break;
  }
  return nullptr;
}

}  // namespace ZUVI
