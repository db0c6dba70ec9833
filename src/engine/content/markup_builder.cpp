// The registry of elements, attributes and scripts, and the building of nodes by it.
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <unordered_map>

#include "engine/content/markup.h"
#include "engine/content/markup_element.h"

namespace ZUVI {
namespace {

constexpr int kLayerCount = 32;

// `read` and `finish` may be empty for a node element. A component has no `finish`, and its `read`
// is called untested, so it must be set.
struct ElementKind {
  bool makes_node;
  MarkupReader read;
  MarkupReader finish;
};

struct Script {
  /// Its folder under src/, which content/ mirrors.
  std::filesystem::path folder;
  MarkupReader add;
};

/// Filled before `main`, and only read afterwards.
struct Registry {
  std::unordered_map<std::string, ElementKind> elements;
  // Attributes of built elements keep pointers to these readers. An unordered_map leaves its
  // values in place when it grows, but erasing an entry would break them.
  std::unordered_map<std::string, MarkupReader> attributes;
  std::unordered_map<std::string, std::vector<Script>> scripts;
};

// Created on the first call, so registrations from the static initialisers of other source files
// work in whatever order those run.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// Returns true so that registrations can initialise a constant or be chained with &&. A duplicate
// throws, which ends the program when it happens during static initialisation.
template <class Map>
bool AddOnce(Map& map, std::string_view name, typename Map::mapped_type value) {
  if (!map.emplace(name, std::move(value)).second)
    throw std::logic_error(fmt::format("'{}' is registered twice", name));
  return true;
}

const ElementKind& KindOf(const MarkupElement& element) {
  const auto found = TheRegistry().elements.find(element.tag);
  if (found == TheRegistry().elements.end()) element.place.Fail(fmt::format("unknown element <{}>", element.tag));
  return found->second;
}

const Script& NearestScript(const std::string& name, const Markup& markup) {
  const auto found = TheRegistry().scripts.find(name);
  if (found == TheRegistry().scripts.end()) markup.Fail(fmt::format("unknown script '{}'", name));
  const std::vector<Script>& scripts = found->second;
  // A name that is registered once is found from any area, however far away. Nearness only decides
  // between namesakes.
  if (scripts.size() == 1) return scripts.front();

  const std::filesystem::path area = markup.Area();
  const auto nearness = [&](const Script& script) {
    // Counts the leading path components that both share. From the area "lobby/commerce", a script
    // in "lobby" scores 1, one in "lobby/commerce/shop" 2 and one in "arena" 0.
    return std::distance(area.begin(), std::ranges::mismatch(area, script.folder).in1);
  };
  const Script& nearest = *std::ranges::max_element(scripts, {}, nearness);
  // A tie for the best score fails, even at 0, because otherwise the order of registration would
  // decide.
  if (std::ranges::count(scripts, nearness(nearest), nearness) > 1) {
    markup.Fail(fmt::format("several folders as near as each other have a script '{}'", name));
  }
  return nearest;
}

void ReadCommonAttributes(Node& node, const Markup& markup) {
  node.SetName(markup.String("name", markup.Tag()));
  if (markup.Has("pos")) node.SetPosition(markup.Vector3("pos"));
  // One number is an angle and three are Euler angles. An absent "rot" gives an empty list and
  // leaves the rotation alone, while an empty value goes on to Vector3, which fails.
  if (markup.Floats("rot").size() == 1) {
    node.SetAngle(markup.Float("rot"));
  } else if (markup.Has("rot")) {
    node.SetEuler(markup.Vector3("rot"));
  }
  // The fallback supplies z for two numbers: "2 3" scales by (2, 3, 1) and not by 0 in depth.
  if (markup.Has("scale")) node.SetScale(markup.Vector3("scale", Vec3(1)));
  node.SetTag(markup.String("tag"));
  node.SetLayer(markup.Int("layer"));
  if (node.layer() < 0 || node.layer() >= kLayerCount) markup.Fail("layer", "must be from 0 to 31");
  node.SetOpacity(markup.Float("opacity", 1));
  node.SetActive(markup.Bool("active", true));
}

/// Which attributes fall to their registered readers is settled by the first build: later, all of them count as read.
void ReadRegisteredAttributes(Node& node, const MarkupElement& element, const Markup& markup) {
  for (const MarkupAttribute& attribute : element.attributes) {
    // An attribute that the common attributes or the element's own reader have read is left to
    // them. The choice is stored in `reader`, because `read` no longer tells on a later build.
    if (!attribute.read) {
      const auto found = TheRegistry().attributes.find(attribute.name);
      if (found != TheRegistry().attributes.end()) attribute.reader = &found->second;
    }
    if (attribute.reader) (*attribute.reader)(node, markup);
  }
}

// Expects `node` to be attached to its parent already. The steps depend on their order: children
// are built between `read` and `finish`, and the checks for unread data come last, after the
// scripts.
void BuildNode(Node& node, const MarkupElement& element, const ElementKind& kind) {
  const Markup markup(element, *element.resources);
  // shared_from_this throws unless a shared_ptr owns the element, so elements cannot be built from
  // the stack.
  node.SetBlueprint(element.shared_from_this());
  ReadCommonAttributes(node, markup);
  if (kind.read) kind.read(node, markup);
  ReadRegisteredAttributes(node, element, markup);

  // Elements that are not registered are left for `finish` and the scripts to take as data.
  const auto& elements = TheRegistry().elements;
  // Two passes over the children, nodes first: a component may stand before its sibling nodes in
  // the source and still find them built.
  for (const bool nodes : {true, false}) {
    for (const auto& child : element.children) {
      const auto found = child->taken ? elements.end() : elements.find(child->tag);
      if (found == elements.end() || found->second.makes_node != nodes) continue;
      if (nodes) {
        BuildNode(node.AddChild({}), *child, found->second);
      } else {
        found->second.read(node, Markup(*child, *element.resources));
        // A component is done once `read` returns, so its whole tree is checked at once. A child
        // node checks itself at the end of its own BuildNode.
        child->FailOnUnreadTree();
      }
    }
  }
  if (kind.finish) kind.finish(node, markup);
  if (markup.Has("script")) {
    for (const std::string& name : markup.Words("script")) NearestScript(name, markup).add(node, markup);
  }

  for (const auto& child : element.children) {
    if (child->taken) {
      child->FailOnUnreadTree();
    } else {
      // Called only for its failure: a child that nobody took must at least have a registered tag.
      KindOf(*child);
    }
  }
  element.FailOnUnread();
}

const bool kRegistered =
    RegisterNodeElement("node", {}) && RegisterComponentElement("script", [](Node& node, const Markup& markup) {
      NearestScript(markup.Require("class").String("class"), markup).add(node, markup);
    });

}  // namespace

bool RegisterNodeElement(std::string_view tag, MarkupReader read, MarkupReader finish) {
  return AddOnce(TheRegistry().elements, tag, {true, std::move(read), std::move(finish)});
}

bool RegisterComponentElement(std::string_view tag, MarkupReader read) {
  return AddOnce(TheRegistry().elements, tag, {false, std::move(read), {}});
}

bool RegisterAttribute(std::string_view name, MarkupReader read) {
  return AddOnce(TheRegistry().attributes, name, std::move(read));
}

bool RegisterScript(std::string_view name, MarkupReader add, std::source_location from) {
  constexpr std::string_view kSources = "src/";
  std::string_view file = from.file_name();
  // Cuts the path after the last "src/", so "/work/src/lobby/shop/sign.cpp" registers the folder
  // "lobby/shop". A path without it is kept whole.
  if (const std::size_t at = file.rfind(kSources); at != std::string_view::npos)
    file.remove_prefix(at + kSources.size());
  // Appended without a check for duplicates, since scripts in different folders may share a name.
  TheRegistry().scripts[std::string(name)].push_back({std::filesystem::path(file).parent_path(), std::move(add)});
  return true;
}

std::unique_ptr<Node> MarkupElement::Build() const {
  const ElementKind& kind = KindOf(*this);
  if (!kind.makes_node) place.Fail(fmt::format("<{}> makes no node", tag));
  auto node = std::make_unique<Node>();
  BuildNode(*node, *this, kind);
  return node;
}

}  // namespace ZUVI
