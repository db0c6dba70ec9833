/*
 * Drives the frame loop and owns the two node trees, the services and the lists of components
 * waiting for a callback. Step moves the clock, then runs component callbacks, phase signals and
 * tasks in a fixed order, and destroys doomed nodes only near the end of the frame. Callbacks can
 * change the trees and lists meanwhile, so the loops that make them go by index or over a
 * snapshot, and test each entry before use.
 */
#include "engine/scene/world.h"

#include <bit>
#include <cmath>

#include "base/type_name.h"
#include "engine/tasks/scheduler.h"

namespace ZUVI {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;

World* current_world = nullptr;

Ref<Node> FindAtAnyDepth(const Node& top, std::string_view path) {
  if (Ref<Node> found = top.Find(path)) return found;
  for (const auto& child : top.children()) {
    if (Ref<Node> found = FindAtAnyDepth(*child, path)) return found;
  }
  return nullptr;
}

}  // namespace

World::World(std::uint64_t seed)
    : random_(seed),
      scheduler_(std::make_unique<Scheduler>(clock_)),
      scene_(std::make_unique<Node>()),
      persistent_(std::make_unique<Node>("persistent")) {
  // Thrown from the constructor, so the destructor does not run and current_world still points to
  // the first world.
  if (current_world) throw std::logic_error("there is a world already");
  current_world = this;
  for (Node* root : {scene_.get(), persistent_.get()}) root->in_world_ = root->active_in_world_ = true;
  // Room for a busy frame's destroyed nodes, so that a tide leaving the screen allocates nothing.
  doomed_nodes_.reserve(256);
}

World::~World() {
  Quit();
  // Whatever is ending may still ask for a service or make a node, which then has to end in its turn.
  do {
    Empty(*scene_);
    Empty(*persistent_);
    scheduler_->Clear();
    if (!services_.empty()) {
      // Copied and taken off the list first, since the service's destructor may add another one,
      // which a later round then ends.
      const HeldService last = services_.back();
      services_.pop_back();
      // If B replaced A, B goes first and clears the slot; A's turn then leaves the slot alone,
      // even if a new service has filled it.
      if (service_slots_[last.slot] == last.service) service_slots_[last.slot] = nullptr;
      last.destroy(last.service);
    }
  } while (!services_.empty() || scene_->ChildCount() + persistent_->ChildCount() > 0);
  scheduler_->Clear();
  for (Signal<>& phase : phases_) phase.DisconnectAll();
  current_world = nullptr;
}

World& World::Current() {
  if (!current_world) throw std::logic_error("there is no world");
  return *current_world;
}

bool World::Exists() { return current_world != nullptr; }

void World::Step(double seconds) {
  clock_.BeginFrame(seconds);
  StartComponents();
  On(Phase::Network).Emit();
  On(Phase::Input).Emit();
  StartComponents();

  // At 1/60 s a frame and normal speed, game time 0.017 gives no step, 0.033 the first and 0.05
  // the second. The call that returns false also sets the clock's delta back to the frame's.
  while (clock_.NextFixedStep()) {
    Tick(Component::kFixedTick, "OnFixedStep", &Component::OnFixedStep);
    On(Phase::FixedStep).Emit();
    scheduler_->Run(Resume::FixedStep);
  }

  StartComponents();
  Tick(Component::kUpdateTick, "OnUpdate", &Component::OnUpdate);
  scheduler_->Run(Resume::Update);
  On(Phase::Update).Emit();

  StartComponents();
  Tick(Component::kLateTick, "OnLateUpdate", &Component::OnLateUpdate);
  On(Phase::LateUpdate).Emit();

  scheduler_->Run(Resume::EndOfFrame);
  On(Phase::EndOfFrame).Emit();
  DestroyDoomed();
  // After the destruction, so that tasks whose owners have just gone are freed in this frame too.
  scheduler_->Sweep();
}

void World::Run(double seconds) {
  for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) Step(kFrameSeconds);
}

void World::ReplaceScene(std::unique_ptr<Node> scene) {
  Empty(*scene_);
  scene_ = std::move(scene);
  scene_->in_world_ = true;
  scene_->Refresh();
  const std::string name = scene_->name();
  Broadcast("OnSceneLoaded", &Component::OnSceneLoaded, name);
  scene_loaded.Emit(name);
}

Ref<Node> World::Find(std::string_view path) {
  const Ref<Node> found = FindAtAnyDepth(*scene_, path);
  return found ? found : FindAtAnyDepth(*persistent_, path);
}

Ref<Node> World::FindTagged(std::string_view tag) {
  const Ref<Node> found = scene_->FindTagged(tag);
  return found ? found : persistent_->FindTagged(tag);
}

void World::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) == focused) return;
  Broadcast("OnFocus", &Component::OnFocus, focused);
  focus_changed.Emit(focused);
}

void World::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  Broadcast("OnPause", &Component::OnPause, paused);
  pause_changed.Emit(paused);
}

void World::Quit() {
  if (std::exchange(quitting_, true)) return;
  Broadcast("OnQuit", &Component::OnQuit);
  quit.Emit();
}

std::size_t World::NextSlot() {
  static std::size_t next = 0;
  return next++;
}

void World::AddService(std::size_t slot, void* service, void (*destroy)(void*)) {
  if (slot >= service_slots_.size()) service_slots_.resize(slot + 1);
  service_slots_[slot] = service;
  services_.push_back({slot, service, destroy});
}

void World::ThrowUnprovided(const std::type_info& type) {
  throw std::logic_error("no " + TypeName(type) + " has been provided");
}

void World::Enlist(Component& component) {
  if (!component.started_) unstarted_.emplace_back(component);
  for (const auto tick : {Component::kFixedTick, Component::kUpdateTick, Component::kLateTick}) {
    // Wanted but not yet listed: a component that already has its updates listed and now wants
    // late updates too joins only the late list.
    if (!(component.wanted_ticks_ & ~component.listed_ticks_ & tick)) continue;
    component.listed_ticks_ |= tick;
    ListOf(tick).emplace_back(component);
  }
}

void World::StartComponents() {
  // The size is read again each time, so a component enlisted by an OnStarted starts in this same
  // pass. One that is not live is dropped unstarted and has to be enlisted again.
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Component* const component = unstarted_[i].get();
    if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
    component->Run("OnStarted", &Component::OnStarted);
  }
  unstarted_.clear();
}

void World::Tick(Component::Tick tick, const char* what, void (Component::*callback)()) {
  std::vector<Ref<Component>>& list = ListOf(tick);
  // The count is fixed beforehand, so components listed by a callback wait for the next Tick.
  // Erasing waits until after the loop to keep the indices valid.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Component* const component = list[i].get();
    if (component && component->live_ && component->started_) component->Run(what, callback);
  }
  std::erase_if(list, [tick](const Ref<Component>& listed) {
    Component* const component = listed.get();
    if (component && component->live_ && (component->wanted_ticks_ & tick)) return false;
    // Without this, Enlist would take the component for listed and not add it again.
    if (component) component->listed_ticks_ &= ~tick;
    return true;
  });
}

// Each tick is a single bit whose position is the index: 1, 2 and 4 give 0, 1 and 2.
std::vector<Ref<Component>>& World::ListOf(Component::Tick tick) { return ticking_[std::countr_zero(unsigned{tick})]; }

template <class... Parameters, class... Args>
void World::Broadcast(const char* what, void (Component::*callback)(Parameters...), const Args&... arguments) {
  // Gathered before the first call, so a callback may add or destroy nodes: new components are not
  // called, and destroyed ones are skipped.
  std::vector<Ref<Component>> all = persistent_->GetAllBelow<Component>();
  for (Ref<Component>& component : scene_->GetAllBelow<Component>()) all.push_back(std::move(component));
  for (const Ref<Component>& component : all) {
    if (component && component->live_) component->Run(what, callback, arguments...);
  }
}

void World::DestroyDoomed() {
  // Finishing a node can remove components after their list was emptied, so rounds go on until
  // both lists are empty.
  while (!removed_components_.empty() || !doomed_nodes_.empty()) {
    for (std::size_t i = 0; i < removed_components_.size(); ++i) {
      if (Component* component = removed_components_[i].get()) component->node_->Detach(*component);
    }
    removed_components_.clear();
    for (std::size_t i = 0; i < doomed_nodes_.size(); ++i) {
      Node* const node = doomed_nodes_[i].get();
      if (!node || !node->parent_) continue;
      node->Finish();
      node->Release().reset();
    }
    doomed_nodes_.clear();
  }
}

void World::Empty(Node& root) {
  // Every component gets its last callbacks while the rest of the tree still stands.
  root.Finish();
  while (root.ChildCount() > 0) root.children_.back()->Release().reset();
  while (!root.components_.empty()) root.Detach(*root.components_.back());
  DestroyDoomed();
}

}  // namespace ZUVI
