// Packs each `<model>` as one model: a tree of named nodes, each with the mesh of its own primitive parts. Nodes are
// what an animator turns and what code finds by name; a node without parts marks a point, as an eye or a foot.
//
//   <model name="cerberus">
//     <node name="Body" pos="0 1.2 0">
//       <part shape="ellipsoid" size="1.4 1 2.4" color="#3a2a2a" top="#5a3a30"/>
//       <node name="Head" pos="0 0.4 1.3" rot="-10 0 0">
//         <part shape="capsule" size="0.5 0.9 0.5" rot="80 0 0" color="#4a3030" taper="0.7"/>
//         <node name="Eye"/>
//       </node>
//     </node>
//   </model>
//
// Shapes: ellipsoid, capsule, cylinder, cone, box, torus, each upright along +y within `size`. `rot` is in degrees
// about x, y and z; `top` is the colour that `color` blends into towards the part's top; `taper` narrows the top of
// a cylinder or capsule; `glow` makes a part shine; `sides` sets how round it is, by default from 6 for a part a
// tenth of a unit round to 12 for one of a third of a unit or more.
#include <fmt/format.h>

#include <charconv>
#include <set>
#include <string>
#include <vector>

#include "engine/content/format/packed_model.h"
#include "tools/packer/closed_mesh.h"
#include "tools/packer/models/part_shapes.h"
#include "tools/packer/step.h"

namespace ZUVI::tools {
namespace {

/// How many sides go round a part that does not say: a figure stands a few units tall in the sea, so a part a tenth
/// of a unit round shows a few pixels across, where more sides than six would only cost drawing.
int RoundFor(const Part& part) {
  const float girth = std::max(part.size.x, part.size.z);
  return girth < 0.12f ? 6 : girth < 0.3f ? 8 : 12;
}

class ModelReader {
 public:
  explicit ModelReader(const StepRun& run) : run_(run) {}

  PackedModel Read(pugi::xml_node model) {
    Allow(model, {"name"});
    for (const pugi::xml_node child : model.children()) {
      if (child.type() != pugi::node_element) continue;
      if (std::string_view(child.name()) != "node") Fail("<model> holds only <node>s", child);
      ReadNode(child, -1);
    }
    if (model_.nodes.empty()) Fail("<model> needs at least one <node>", model);
    // Every part is a closed solid.
    for (PackedModelNode& node : model_.nodes) {
      if (!node.mesh.indices.empty()) CloseMesh(node.mesh);
    }
    return std::move(model_);
  }

 private:
  [[noreturn]] void Fail(std::string_view problem, pugi::xml_node at) const { run_.Fail(problem, at); }

  void Allow(pugi::xml_node element, std::initializer_list<std::string_view> names) const {
    const std::set<std::string_view> known(names);
    for (const pugi::xml_attribute attribute : element.attributes()) {
      if (!known.contains(attribute.name()))
        Fail(fmt::format("<{}> has no attribute '{}'", element.name(), attribute.name()), element);
    }
  }

  std::vector<float> Numbers(pugi::xml_node element, const char* name) const {
    std::vector<float> numbers;
    std::string_view text = element.attribute(name).as_string();
    while (!text.empty()) {
      const std::size_t start = text.find_first_not_of(' ');
      if (start == std::string_view::npos) break;
      text.remove_prefix(start);
      float value = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      if (error != std::errc() || (end != text.data() + text.size() && *end != ' '))
        Fail(fmt::format("'{}' must be numbers", name), element);
      numbers.push_back(value);
      text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    }
    return numbers;
  }

  Vec3 Vector(pugi::xml_node element, const char* name, Vec3 otherwise, bool oneForAll = false) const {
    if (!element.attribute(name)) return otherwise;
    const std::vector<float> numbers = Numbers(element, name);
    if (oneForAll && numbers.size() == 1) return Vec3(numbers[0]);
    if (numbers.size() != 3) Fail(fmt::format("'{}' must be three numbers", name), element);
    return {numbers[0], numbers[1], numbers[2]};
  }

  float Number(pugi::xml_node element, const char* name, float otherwise, float least, float most) const {
    if (!element.attribute(name)) return otherwise;
    const std::vector<float> numbers = Numbers(element, name);
    if (numbers.size() != 1 || numbers[0] < least || numbers[0] > most)
      Fail(fmt::format("'{}' must be a number from {} to {}", name, least, most), element);
    return numbers[0];
  }

  Color Colour(pugi::xml_node element, const char* name, Color otherwise) const {
    if (!element.attribute(name)) return otherwise;
    const std::optional<Color> colour = Color::Parse(element.attribute(name).as_string());
    if (!colour) Fail(fmt::format("'{}' must be a colour", name), element);
    return *colour;
  }

  void ReadNode(pugi::xml_node element, int parent) {
    Allow(element, {"name", "pos", "rot", "scale"});
    const std::string name = element.attribute("name").as_string();
    if (name.empty() || name.find('/') != std::string::npos) Fail("a <node> needs a name without slashes", element);
    if (!names_.insert(name).second) Fail(fmt::format("the model has two nodes named '{}'", name), element);
    PackedModelNode node{.name = name,
                         .parent = parent,
                         .position = Vector(element, "pos", Vec3(0)),
                         .rotation = FromEuler(Vector(element, "rot", Vec3(0))),
                         .scale = Vector(element, "scale", Vec3(1), true)};
    const auto index = static_cast<int>(model_.nodes.size());
    model_.nodes.push_back(std::move(node));
    for (const pugi::xml_node child : element.children()) {
      if (child.type() != pugi::node_element) continue;
      const std::string_view tag = child.name();
      if (tag == "part") {
        AddPart(model_.nodes[static_cast<std::size_t>(index)].mesh, ReadPart(child));
      } else if (tag == "node") {
        ReadNode(child, index);
      } else {
        Fail(fmt::format("a <node> holds <part>s and <node>s, not <{}>", tag), child);
      }
    }
  }

  Part ReadPart(pugi::xml_node element) const {
    Allow(element, {"shape", "size", "pos", "rot", "color", "top", "taper", "glow", "sides"});
    static const std::vector<std::pair<std::string_view, Shape>> kShapes{
        {"ellipsoid", Shape::Ellipsoid}, {"capsule", Shape::Capsule}, {"cylinder", Shape::Cylinder},
        {"cone", Shape::Cone},           {"box", Shape::Box},         {"torus", Shape::Torus}};
    Part part;
    const std::string_view shape = element.attribute("shape").as_string();
    const auto found = std::ranges::find(kShapes, shape, &std::pair<std::string_view, Shape>::first);
    if (found == kShapes.end())
      Fail(fmt::format("'{}' is not a shape: ellipsoid, capsule, cylinder, cone, box or torus", shape), element);
    part.shape = found->second;
    part.size = Vector(element, "size", Vec3(1), true);
    if (glm::any(glm::lessThanEqual(part.size, Vec3(0)))) Fail("'size' must be above 0", element);
    part.position = Vector(element, "pos", Vec3(0));
    part.rotation = FromEuler(Vector(element, "rot", Vec3(0)));
    part.bottom = Colour(element, "color", Color{1, 1, 1, 1});
    part.top = Colour(element, "top", part.bottom);
    part.taper = Number(element, "taper", 1, 0, 10);
    part.glow = Number(element, "glow", 0, 0, 1);
    part.sides = static_cast<int>(Number(element, "sides", RoundFor(part), 3, 48));
    return part;
  }

  const StepRun& run_;
  PackedModel model_;
  std::set<std::string> names_;
};

void PackModel(StepRun& run) { run.Add(kModelKind, run.Name(), EncodeModel(ModelReader(run).Read(run.Element()))); }

const bool kRegistered = RegisterElementStep("model", PackModel);

}  // namespace
}  // namespace ZUVI::tools
