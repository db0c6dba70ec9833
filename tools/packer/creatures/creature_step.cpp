// Packs each `<creature>` body plan as two meshes: NAME, seen from the side, and NAME_above, seen from over its back;
// and each again, cut more coarsely for a body that shows small, as NAME_far and NAME_above_far.
//
//   <creature name="creature_5" length="1.0" height="0.48" width="0.45" back="#ffe05a" belly="#fff8d8" fin="#3060ff"
//             stripes="true"/>
//   <creature name="creature_12" shape="turtle" .../>
//
// A shape is one of fish (the default), shark, serpent, squid, octopus, turtle, ray, bomb, gift, lobster, jelly, flat,
// puffer, snail, whale, mermaid and shell. A body may also have stripes of its own colour (`band`), larger or smaller
// eyes (`eyes`), and whiskers, a lure, lips, a hammer head or a sword (each "true").
#include <fmt/format.h>

#include <charconv>
#include <map>
#include <set>
#include <string>

#include "tools/packer/creatures/body_plan.h"
#include "tools/packer/step.h"

namespace ZUVI::tools {
namespace {

float Number(const StepRun& run, pugi::xml_node element, const char* name, float least, float most) {
  const std::string_view text = element.attribute(name).as_string();
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < least || value > most) {
    run.Fail(fmt::format("'{}' must be a number from {} to {}", name, least, most), element);
  }
  return value;
}

Color Colour(const StepRun& run, pugi::xml_node element, const char* name) {
  const std::optional<Color> colour = Color::Parse(element.attribute(name).as_string());
  if (!colour) run.Fail(fmt::format("'{}' must be a colour", name), element);
  return *colour;
}

void PackCreature(StepRun& run) {
  const pugi::xml_node element = run.Element();
  static const std::set<std::string_view> kKnown{"name",  "shape", "length",  "height", "width", "back",
                                                 "belly", "fin",   "stripes", "band",   "eyes",  "whiskers",
                                                 "lure",  "lips",  "hammer",  "sword"};
  static const std::map<std::string_view, Shape> kShapes{
      {"fish", Shape::Fish},       {"shark", Shape::Shark},     {"serpent", Shape::Serpent},
      {"squid", Shape::Squid},     {"octopus", Shape::Octopus}, {"turtle", Shape::Turtle},
      {"ray", Shape::Ray},         {"bomb", Shape::Bomb},       {"gift", Shape::Gift},
      {"lobster", Shape::Lobster}, {"jelly", Shape::Jelly},     {"flat", Shape::Flat},
      {"puffer", Shape::Puffer},   {"snail", Shape::Snail},     {"whale", Shape::Whale},
      {"mermaid", Shape::Mermaid}, {"shell", Shape::Shell}};
  for (const pugi::xml_attribute attribute : element.attributes()) {
    if (!kKnown.contains(attribute.name())) {
      run.Fail(fmt::format("<creature> has no attribute '{}'", attribute.name()), element);
    }
  }
  const auto shape = kShapes.find(element.attribute("shape").as_string("fish"));
  if (shape == kShapes.end())
    run.Fail(
        "'shape' must be fish, shark, serpent, squid, octopus, turtle, ray, bomb, gift, lobster, jelly, flat, puffer, "
        "snail, whale, mermaid or shell",
        element);
  BodyPlan plan{.shape = shape->second,
                .length = Number(run, element, "length", 0.1f, 20),
                .height = Number(run, element, "height", 0.05f, 2),
                .width = Number(run, element, "width", 0.1f, 4),
                .back = Colour(run, element, "back"),
                .belly = Colour(run, element, "belly"),
                .fin = Colour(run, element, "fin"),
                .stripes = element.attribute("stripes").as_bool(false)};
  if (element.attribute("band")) plan.band = Colour(run, element, "band");
  if (element.attribute("eyes")) plan.eyes = Number(run, element, "eyes", 0.2f, 4);
  plan.whiskers = element.attribute("whiskers").as_bool(false);
  plan.lure = element.attribute("lure").as_bool(false);
  plan.lips = element.attribute("lips").as_bool(false);
  plan.hammer = element.attribute("hammer").as_bool(false);
  plan.sword = element.attribute("sword").as_bool(false);
  for (const bool above : {false, true}) {
    const std::string name = run.Name() + (above ? "_above" : "");
    run.Add(kMeshKind, name, EncodeMesh(BuildBody(plan, above)));
    run.Add(kMeshKind, name + "_far", EncodeMesh(BuildBody(plan, above, Detail::Far)));
  }
}

const bool kRegistered = RegisterElementStep("creature", PackCreature);

}  // namespace
}  // namespace ZUVI::tools
