/*
 * Expands the XML's conditions, repeats and variables into plain nodes. `ForEachChild` is the
 * centre: it resolves the control elements and hands the other children to a visitor, unexpanded,
 * with the scope that holds at that point. `Expand` calls it recursively to build a finished tree,
 * while `ForEachDefinition` stops at the top level so that definitions can be expanded later.
 */
#include "engine/content/format/expansion.h"

#include <fmt/format.h>

#include "base/text.h"

namespace ZUVI {
namespace {

constexpr int kMaxRepeats = 10'000;

void Repeat(const XmlNode& source, Scope scope, const ExpansionVisitor& visit) {
  // Works on a copy whose known attributes are taken out one by one, so whatever is left over is
  // an error. A 'count' beside 'in' is never taken, and so is refused too.
  XmlNode repeat = ExpandAttributes(source, scope);
  const std::string counter = repeat.Take("var", "i");
  const bool overWords = repeat.Find("in") != nullptr;
  const std::vector<std::string> words = SplitNonEmpty(repeat.Take("in"));
  // A missing or malformed count becomes -1 and fails the range check below; an empty 'in' gives 0
  // and repeats nothing.
  const auto count = overWords ? static_cast<int>(words.size()) : ParseNumber<int>(repeat.Take("count")).value_or(-1);
  const auto from = ParseNumber<int>(repeat.Take("from", "0"));
  if (count < 0 || count > kMaxRepeats || !from) source.place.Fail("<repeat> needs a whole 'count', or 'in'");
  if (!repeat.attributes.empty()) {
    source.place.Fail(fmt::format("<repeat> has no attribute '{}'", repeat.attributes.front().name));
  }
  for (int i = 0; i < count; ++i) {
    // 'from' shifts the number only, not the choice of word. With the words "red" and "blue", var
    // "c" and from 1, the passes see c_index 1 with c "red", then c_index 2 with c "blue".
    scope[overWords ? counter + "_index" : counter] = std::to_string(static_cast<long>(*from) + i);
    if (overWords) scope[counter] = words[static_cast<std::size_t>(i)];
    ForEachChild(source, scope, visit);
  }
}

}  // namespace

// The scope is a copy, so a <let/> reaches its later siblings and what lies inside them, but
// neither the parent's siblings nor the next pass of a repeat.
void ForEachChild(const XmlNode& parent, Scope scope, const ExpansionVisitor& visit) {
  for (const XmlNode& child : parent.children) {
    const std::string* condition = child.Find("if");
    // Tested before the tag is looked at: a condition on a <repeat> is decided once, without its
    // counter, and a <let/> that fails it binds nothing.
    if (condition && !IsTrue(Substitute(*condition, scope, child.place))) continue;
    if (child.tag == "repeat") {
      Repeat(child, scope, visit);
    } else if (child.tag == "let") {
      if (!child.children.empty()) child.place.Fail("<let/> has no children: it names values for what follows it");
      for (const auto& [name, value] : child.attributes) scope[name] = Substitute(value, scope, child.place);
    } else {
      visit(child, scope);
    }
  }
}

void ForEachDefinition(const XmlNode& root, const ExpansionVisitor& visit) {
  // A file whose root is not <content> is itself a single definition, visited with an empty scope.
  if (root.tag != "content") return visit(root, {});
  ForEachChild(root, {}, [&](const XmlNode& node, const Scope& scope) {
    if (node.IsText()) node.place.Fail("stray text between definitions");
    visit(node, scope);
  });
}

XmlNode ExpandAttributes(const XmlNode& node, const Scope& scope) {
  XmlNode out{.tag = node.tag, .text = Substitute(node.text, scope, node.place), .place = node.place};
  for (const auto& [name, value] : node.attributes) {
    // These two steer the expansion and do not belong in the result: `ForEachChild` reads the
    // condition, and `BindParameters` the declarations, from the source node.
    if (name != "if" && name != "params") out.attributes.push_back({name, Substitute(value, scope, node.place)});
  }
  return out;
}

XmlNode Expand(const XmlNode& node, const Scope& scope) {
  XmlNode out = ExpandAttributes(node, scope);
  // Spares leaf nodes the copy of the scope that `ForEachChild` takes.
  if (node.children.empty()) return out;
  ForEachChild(node, scope,
               [&](const XmlNode& child, const Scope& inner) { out.children.push_back(Expand(child, inner)); });
  return out;
}

// Parameters bind from left to right, so a default may use those before it. For "w=10; h", w is 10
// unless an argument is given, and h without one fails at the caller's place, not the
// definition's.
Scope BindParameters(const XmlNode& definition, Scope scope, const SourcePlace& caller,
                     const std::function<std::optional<std::string>(std::string_view name)>& argument) {
  for (const std::string& piece : Split(definition.Get("params"), ';')) {
    const std::string_view declaration = Trim(piece);
    if (declaration.empty()) continue;
    const std::size_t equals = declaration.find('=');
    const std::string name(Trim(declaration.substr(0, equals)));
    if (name.find_first_of(" ,") != std::string::npos) definition.place.Fail("parameters are separated by ';'");
    std::optional<std::string> value = argument(name);
    if (!value && equals == std::string_view::npos) caller.Fail(fmt::format("parameter '{}' needs a value", name));
    if (!value) value = Substitute(Trim(declaration.substr(equals + 1)), scope, definition.place);
    scope[name] = std::move(*value);
  }
  return scope;
}

// With no arguments to draw on, a parameter without a default fails at the definition itself.
Scope BindDefaults(const XmlNode& definition, Scope scope) {
  return BindParameters(definition, std::move(scope), definition.place, [](std::string_view) { return std::nullopt; });
}

}  // namespace ZUVI
