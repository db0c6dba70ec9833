/*
 * Plays the clip of one state at a time on the nodes its tracks name. Enter switches state and
 * raises stay_, OnUpdate moves the time on, Pose writes the tracks, and SendEvents reports the
 * events that have been reached. Writing a node or sending an event can run callbacks that switch
 * the state again, so these methods compare stay_ before and after and stop if it has changed.
 * Flags, triggers and a clip's end all lead to Enter.
 */
#include "engine/anim/animator.h"

#include "base/log.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

bool Contains(const std::vector<std::string>& names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

bool Answers(const Animator::State& state, std::string_view trigger) {
  return state.name == trigger || Contains(state.triggers, trigger);
}

std::string_view FlagOf(std::string_view condition) { return condition.substr(condition.starts_with('!') ? 1 : 0); }

/// By number and a copy of each, since a node's callbacks may bind again and add to `bindings`.
template <class Bindings>
void Undo(const Bindings& bindings) {
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    const auto bound = bindings[i];
    if (bound.node) WriteProperty(*bound.node, bound.property, bound.before.numbers, bound.before.picture);
  }
}

}  // namespace

Playback::Playback(Animator& animator, unsigned stay) : animator_(animator), stay_(stay) {}

bool Playback::IsDone() const {
  // Entering any state, even the same one again, raises stay_ and so ends this playback. A looping
  // clip counts as done after its first pass.
  return !animator_ || animator_->stay_ != stay_ || animator_->passes_ > 0 || !animator_->node().IsActive();
}

void Animator::AddState(State state) {
  // Room for the longest clip's bindings and for every flag, so that playing allocates nothing.
  const std::size_t tracks = state.clip->tracks.size();
  if (bound_.capacity() < tracks) {
    bound_.reserve(tracks);
    spare_.reserve(tracks);
  }
  flags_.reserve(flags_.capacity() + state.when.size());
  states_.push_back(std::move(state));
}

bool Animator::HasTrigger(std::string_view trigger) const {
  return std::ranges::any_of(states_, [&](const State& state) { return Answers(state, trigger); });
}

Playback Animator::Play(std::string_view state, float normalisedTime) {
  if (!HasState(state)) return Unknown("state", state), Playback();
  // Triggers still waiting are dropped, or one of them could later lead out of the state asked for
  // here.
  waiting_.clear();
  Enter(IndexOf(state), normalisedTime);
  return Current();
}

void Animator::SetTrigger(std::string_view trigger) {
  if (!HasTrigger(trigger)) return Unknown("trigger", trigger);
  ResetTrigger(trigger);
  // A trigger that no state accepts from the current one goes on waiting. It is tried again when
  // the animator is enabled, when a clip ends or when another trigger is set.
  waiting_.emplace_back(trigger);
  TakeTriggers();
}

void Animator::SetFlag(std::string_view flag, bool on) {
  const auto mentions = [&](const State& state) { return std::ranges::count(state.when, flag, FlagOf) > 0; };
  if (std::ranges::none_of(states_, mentions)) return Unknown("flag", flag);
  if (Flag(flag) == on) return;
  std::erase(flags_, flag);
  if (on) flags_.emplace_back(flag);

  // The first state added whose conditions hold wins. If none holds, a state without conditions is
  // left playing, while one with conditions gives way to state 0. The state already showing is not
  // restarted.
  const auto wanted = std::ranges::find_if(states_, [this](const State& state) { return Holds(state); });
  if (wanted == states_.end()) {
    if (!states_[current_].when.empty()) Enter(0);
  } else if (wanted->name != CurrentState()) {
    Enter(IndexOf(wanted->name));
  }
}

bool Animator::Flag(std::string_view flag) const { return Contains(flags_, flag); }

float Animator::NormalisedTime() const {
  const Clip& clip = CurrentClip();
  if (clip.length <= 0) return 1;
  // A looping clip of 2 seconds, 0.5 seconds into its fourth pass, gives 0.25 + 3 = 3.25. A clip
  // played once has passes_ at 1 when it ends, which must not be added to its final 1.
  return time_ / clip.length + static_cast<float>(clip.loop ? passes_ : 0);
}

void Animator::OnEvent(const Object* owner, std::string name, std::function<void(int)> call) {
  event_.Connect(owner, [name = std::move(name), call = std::move(call)](const std::string& event, int value) {
    if (event == name) call(value);
  });
}

void Animator::OnEnabled() {
  if (states_.empty()) return;
  // Enter does not pose while the animator is not live, so a state chosen in the meantime is first
  // shown here.
  Pose();
  TakeTriggers();
}

void Animator::OnDisabled() {
  if (node().IsActive() || states_.empty()) return;
  const auto flagged = std::ranges::find_if(states_, [this](const State& state) { return Holds(state); });
  // With no flag set the animator returns to state 0, even if a state that asks for a flag to be
  // off would hold.
  Enter(flagged != states_.end() && !flags_.empty() ? IndexOf(flagged->name) : 0);
}

void Animator::OnUpdate() {
  if (states_.empty()) return;
  const Clip& clip = CurrentClip();
  // The length test also keeps the loop below from running forever on a clip of length 0. A
  // looping clip with a next state plays once and moves on.
  const bool repeats = clip.loop && clip.length > 0 && states_[current_].next.empty();
  if (passes_ > 0 && !repeats) return;

  const unsigned stay = stay_;
  time_ += (unscaled_ ? TheClock().real_delta() : DeltaTime()) * speed_ * states_[current_].speed;
  while (time_ >= clip.length && repeats) {
    // The events up to the clip's end go out before the time wraps, so a long frame that covers
    // several passes sends those of each pass.
    if (!SendEvents()) return;
    time_ -= clip.length;
    next_event_ = 0;
    ++passes_;
  }
  const bool over = time_ >= clip.length;
  // Clamped so that the last frame shows the clip's end exactly, however far the step overshot.
  time_ = std::min(time_, clip.length);
  Pose();
  if (stay_ != stay || !SendEvents() || !over) return;

  // Marks the clip as finished. With no next state it stays so, and later updates return early.
  passes_ = 1;
  if (const int next = IndexOf(states_[current_].next); next >= 0) Enter(next);
  TakeTriggers();
}

int Animator::IndexOf(std::string_view name) const {
  const auto found = std::ranges::find(states_, name, &State::name);
  return found == states_.end() || name.empty() ? -1 : static_cast<int>(found - states_.begin());
}

bool Animator::Holds(const State& state) const {
  // A state without conditions never holds, so flags cannot select it. "!open" holds while the
  // flag open is off.
  return !state.when.empty() && std::ranges::all_of(state.when, [this](std::string_view condition) {
    return Flag(FlagOf(condition)) != condition.starts_with('!');
  });
}

void Animator::Enter(int state, float normalisedTime) {
  current_ = state;
  ++stay_;
  const Clip& clip = CurrentClip();
  // A start of 1.25 means 0.25 in a looping clip and the end in one played once.
  time_ = clip.length * (clip.loop ? glm::fract(normalisedTime) : Clamp01(normalisedTime));
  passes_ = 0;
  // Events before the start are skipped, while one exactly at it is still sent. The events must be
  // sorted by time.
  next_event_ = std::ranges::lower_bound(clip.events, time_, {}, &ClipEvent::time) - clip.events.begin();
  if (IsLive()) Pose();
}

void Animator::Bind() {
  // Room for every state's tracks is taken at the first pose, so that a fish that turns to a state it has not
  // shown yet, such as eating, allocates nothing in the middle of its swim.
  if (rest_.capacity() == 0) {
    std::size_t most = 0, all = 0;
    for (const State& state : states_) {
      if (!state.clip) continue;
      most = std::max(most, state.clip->tracks.size());
      all += state.clip->tracks.size();
    }
    bound_.reserve(most);
    spare_.reserve(most);
    rest_.reserve(std::max<std::size_t>(all, 1));
  }
  bound_stay_ = stay_;
  // An offset is always taken back, or each interrupted play would start from where the last had got to.
  if (!undo_bound_) std::erase_if(bound_, [](const Binding& bound) { return bound.property != Property::Offset; });
  // Undoing runs the nodes' callbacks, which may bind again, so the old bindings are undone from a list of their
  // own; the two lists take turns, and neither gives up its room.
  std::vector<Binding> undoing = std::exchange(spare_, {});
  undoing.swap(bound_);
  Undo(undoing);
  undoing.clear();
  if (spare_.capacity() < undoing.capacity()) spare_ = std::move(undoing);
  // rest_ holds the values from before this animator first touched each property, so such a state
  // starts from the original look whatever played earlier.
  if (states_[current_].reset) Undo(rest_);

  undo_bound_ = CurrentClip().loop;
  bound_.clear();
  for (const Track& track : CurrentClip().tracks) {
    // An entry is made even when the node is not found, because Pose pairs bindings and tracks by
    // position.
    Binding& bound = bound_.emplace_back(node().Find(track.node), track.property);
    if (!bound.node) {
      Unknown("node", track.node);
      continue;
    }
    bound.before = ReadProperty(*bound.node, track.property);
    const auto same = [&](const Binding& rest) { return rest.node == bound.node && rest.property == bound.property; };
    // The first value seen for a node's property is kept; a later one may already be the work of
    // another clip.
    if (std::ranges::none_of(rest_, same)) rest_.push_back(bound);
  }
}

void Animator::Pose() {
  const unsigned stay = stay_;
  if (bound_stay_ != stay) Bind();
  const std::vector<Track>& tracks = CurrentClip().tracks;
  // Switching a node runs its callbacks, which may change the state.
  for (std::size_t i = 0; i < tracks.size() && stay_ == stay; ++i) {
    Node* const target = bound_[i].node.get();
    if (!target) continue;
    const Track& track = tracks[i];
    if (track.property == Property::Picture) {
      WriteProperty(*target, track.property, {}, track.KeyAt(time_).value.picture);
    } else {
      // An offset adds to the value read at binding, so an origin of 100 and a key of 5 give 105
      // on every frame and do not build up. Other properties are written as they are.
      const Vec4 origin = track.property == Property::Offset ? bound_[i].before.numbers : Vec4(0);
      WriteProperty(*target, track.property, origin + track.NumbersAt(time_), {});
    }
  }
}

void Animator::TakeTriggers() {
  for (std::size_t i = 0; i < waiting_.size() && IsLive();) {
    const auto target = std::ranges::find_if(states_, [&](const State& state) {
      return Answers(state, waiting_[i]) && (state.from.empty() || Contains(state.from, CurrentState()));
    });
    if (target == states_.end()) {
      ++i;
      continue;
    }
    // Removed before Enter, whose callbacks may change the list. The scan restarts at 0 because
    // the new state may accept a trigger that was passed over before.
    waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(std::exchange(i, 0)));
    Enter(static_cast<int>(target - states_.begin()));
  }
}

bool Animator::SendEvents() {
  const unsigned stay = stay_;
  const std::vector<ClipEvent>& events = CurrentClip().events;
  while (stay_ == stay && next_event_ < events.size() && events[next_event_].time <= time_) {
    // The index moves on before the event is sent, since a listener may enter another state, which
    // sets next_event_ anew.
    const ClipEvent& event = events[next_event_++];
    event_.Emit(event.name, event.value);
  }
  return stay_ == stay;
}

// An unknown name is logged and otherwise ignored: Play, SetTrigger and SetFlag change nothing,
// and Pose passes over the track.
void Animator::Unknown(std::string_view what, std::string_view name) const {
  Log::Error("The animator of {} has no {} '{}'", node().Path(), what, name);
}

}  // namespace ZUVI
