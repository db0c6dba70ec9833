// The `<animator>` element and the `anim` attribute.
#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/content/markup.h"
#include "engine/scene/node.h"

namespace ZUVI {
namespace {

/// The clip that the element names, or else the one that it spells out.
std::shared_ptr<const Clip> ClipOf(const Markup& markup) {
  // A missing or unusable `clip` is not handled here: the result may be null, which Check reports
  // before it looks at any track.
  return markup.Has("clip") ? markup.Resource<Clip>("clip") : Clip::Read(markup);
}

Animator::State ReadState(const Markup& markup) {
  Animator::State state{.name = markup.Require("name").String("name"),
                        .clip = ClipOf(markup),
                        .triggers = markup.Words("trigger"),
                        .from = markup.Words("from"),
                        .when = markup.Words("when"),
                        .next = markup.String("next"),
                        .speed = markup.Float("speed", 1),
                        .reset = markup.Bool("reset")};
  if (state.speed <= 0) markup.Fail("speed", "must be above 0");
  return state;
}

// Runs only after all states have been added, since `from` and `next` may name a state that stands
// later in the markup. The tests rely on Fail not returning: the loop below uses the clip that the
// first line has tested.
void Check(const Animator::State& state, const Animator& animator, const Markup& markup) {
  if (!state.clip) markup.Fail("clip", "names no clip");
  for (const Track& track : state.clip->tracks) {
    // Paths start at the animator's node, and the nodes have to be in the tree by the time the
    // element is read.
    const Ref<Node> target = animator.node().Find(track.node);
    if (!target) markup.Fail(fmt::format("'{}' animates the node '{}', which is not there", state.name, track.node));
    if (!HasProperty(*target, track.property)) {
      markup.Fail(fmt::format("'{}' animates a colour or picture that '{}' lacks", state.name, target->name()));
    }
  }
  std::vector<std::string> named = state.from;
  if (!state.next.empty()) named.push_back(state.next);
  for (const std::string& name : named) {
    if (!animator.HasState(name)) markup.Fail(fmt::format("there is no state '{}'", name));
  }
}

void ReadAnimator(Node& node, const Markup& markup) {
  std::vector<Animator::State> states;
  for (const Markup& state : markup.Children("state")) states.push_back(ReadState(state));
  // Without `<state>` children the element itself is the only state, named after its `clip`, or
  // "Default" when it spells the clip out. Its `speed` is then read once, for the animator below,
  // and the state keeps a speed of 1.
  if (states.empty()) states.push_back({.name = markup.String("clip", "Default"), .clip = ClipOf(markup)});

  auto& animator = node.Add<Animator>();
  for (const Animator::State& state : states) animator.AddState(state);
  for (const Animator::State& state : states) Check(state, animator, markup);
  animator.SetSpeed(markup.Float("speed", 1));
  animator.SetUnscaled(markup.Bool("unscaled"));
  animator.SetEnabled(markup.Bool("enabled", true));
  // Starts part of the way in: a `phase` of 0.25 on a clip of 2 seconds begins at 0.5.
  animator.Play(states.front().name, markup.Float("phase"));
}

// The short form: one state, named by the attribute's text, with every other setting at its
// default. No animator is added when the resource comes back null.
void ReadAnim(Node& node, const Markup& markup) {
  if (auto clip = markup.Resource<Clip>("anim")) {
    node.Add<Animator>().AddState({.name = markup.String("anim"), .clip = std::move(clip)});
  }
}

const bool kRegistered = RegisterComponentElement("animator", ReadAnimator) && RegisterAttribute("anim", ReadAnim);

}  // namespace
}  // namespace ZUVI
