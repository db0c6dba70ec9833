/*
 * Keeps the scene tree and brings components to life or to rest as nodes are added, moved and
 * switched. Such changes end in `Refresh`, which first settles the flags of the whole subtree and
 * then runs callbacks, so that a callback sees a consistent tree. Destroying a node only marks and
 * queues it with the world. Callbacks may change the tree again, so the loops that run them work
 * on collected lists and look at each component's place anew.
 */
#include "engine/scene/node.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/type_name.h"
#include "engine/scene/visual.h"
#include "engine/scene/world.h"
#include "engine/tasks/scheduler.h"

namespace ZUVI {
namespace {

Task DestroyLater(Ref<Node> node, double seconds) {
  co_await Seconds(seconds);
  node->Destroy();
}

// Depth first, so a match deep under the first child wins over the second child itself. `top` is
// not tested, and doomed nodes still match.
template <class Test>
Node* FirstBelow(const Node& top, const Test& test) {
  for (const auto& child : top.children()) {
    if (test(*child)) return child.get();
    if (Node* found = FirstBelow(*child, test)) return found;
  }
  return nullptr;
}

/// Names may repeat among siblings, so a dead end under one of them moves on to the next.
const Node* FindPath(const Node& top, std::string_view path) {
  // Ends the recursion: "a/b" looks for "a", then for "b" below it, then for the empty path, which
  // is the node reached.
  if (path.empty()) return &top;
  const std::size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  const std::string_view rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
  // The first doomed match is only a fallback. When a node is destroyed and replaced by one of the
  // same name within a frame, the path already leads to the replacement.
  const Node* doomed = nullptr;
  for (const auto& child : top.children()) {
    const Node* found = child->name() == name ? FindPath(*child, rest) : nullptr;
    if (found && !found->IsDoomed()) return found;
    if (!doomed) doomed = found;
  }
  return doomed;
}

}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
  // Expires the whole tree while all of it still exists; the destructors of the nodes below then
  // find it done.
  ExpireTree();
  while (!components_.empty()) {
    // Components go last to first, each out of both lists before its destructor runs.
    const auto last = std::move(components_.back());
    components_.pop_back();
    std::erase(visuals_, last.get());
  }
  // Moved out first, so that a child's destructor finds this node's list already empty.
  const auto children = std::exchange(children_, {});
}

// Leaves out the root: for root, Scene, Menu and Button the button's path is "Scene/Menu/Button".
std::string Node::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + "/" + name_ : name_; }

void Node::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  if (parent_) ++parent_->children_version_;
  Refresh();
}

void Node::Destroy() {
  // The flag keeps a second call from queuing the node twice.
  if (!std::exchange(doomed_, true)) World::Current().doomed_nodes_.emplace_back(this);
}

void Node::DestroyAfter(double seconds) {
  if (seconds <= 0) return Destroy();
  World::Current().scheduler().Start(*this, DestroyLater(this, seconds), Fiber::Kind::Call);
}

void Node::DestroyChildren() {
  // `Destroy` only queues, so `children_` does not change under this loop.
  for (const auto& child : children_) child->Destroy();
}

bool Node::IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }

void Node::MakePersistent() {
  Node& persistent = World::Current().persistent();
  if (parent_ != &persistent) SetParent(persistent, Keep::World);
}

Node& Node::Clone(Node& parent) const {
  if (!blueprint_) throw std::logic_error(fmt::format("{} was not built from markup and cannot be cloned", Path()));
  std::unique_ptr<Node> copy = blueprint_->Build();
  copy->name_ = name_;
  // Set before the copy is adopted, so that a switched-off copy joins the world without being
  // enabled first.
  copy->active_ = active_;
  copy->opacity_ = opacity_;
  copy->SetPosition(position_);
  copy->SetRotation(rotation_);
  copy->SetScale(scale_);
  return parent.Adopt(std::move(copy));
}

std::vector<Ref<Node>> Node::ChildList() const {
  std::vector<Ref<Node>> list;
  list.reserve(children_.size());
  for (const auto& child : children_) list.emplace_back(child.get());
  return list;
}

Node& Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
  return *children_[index];
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

Node& Node::AddChild(std::string name) { return Adopt(std::make_unique<Node>(std::move(name))); }

Node& Node::Adopt(std::unique_ptr<Node> child) {
  if (!child) throw std::invalid_argument(fmt::format("{} was given no node to adopt", Path()));
  Node& adopted = *children_.emplace_back(std::move(child));
  ++children_version_;
  // `Refresh` reads the parent's flags, so the link must be in place before it. `adopted` refers
  // to the node, not to its slot in the list, and so holds even if callbacks add more children.
  adopted.parent_ = this;
  adopted.MarkMoved();
  adopted.Refresh();
  return adopted;
}

// Needs a parent. The world flags keep their old values, so when `SetParent` moves a node between
// two active parents, `Refresh` finds no difference and runs no callbacks.
std::unique_ptr<Node> Node::Release() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  ++parent_->children_version_;
  parent_ = nullptr;
  return self;
}

void Node::SetParent(Node& parent, Keep keep) {
  // A root cannot be moved, and a node put under itself or its own descendant would close a loop.
  if (!parent_ || parent.IsInside(*this)) {
    throw std::logic_error(fmt::format("{} cannot become a child of {}", Path(), parent.Path()));
  }
  // Converted while the old parent is still linked, since the world values are read through it. A
  // world scale of 2 under a parent of scale 4 becomes 0.5 locally; if the parent is flat on some
  // axis the local scale stays as it was.
  if (keep == Keep::World) {
    const Vec3 outer = parent.WorldScale();
    const Vec3 position = parent.ToLocal(WorldPosition());
    SetRotation(glm::inverse(parent.WorldRotation()) * WorldRotation());
    if (outer.x * outer.y * outer.z != 0) SetScale(WorldScale() / outer);
    SetPosition(position);
  }
  parent.Adopt(Release());
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  const auto first = parent_->children_.begin();
  const auto from = first + SiblingIndex();
  const auto to = first + std::clamp(index, 0, parent_->ChildCount() - 1);
  if (from == to) return;
  // Shifts the nodes in between by one and keeps their order. In A B C D, moving B to index 3
  // gives A C D B, and moving D to index 1 gives A D B C.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
  ++parent_->children_version_;
}

Ref<Node> Node::Find(std::string_view path) const { return const_cast<Node*>(FindPath(*this, path)); }

Node& Node::At(std::string_view path) const {
  if (const Node* found = FindPath(*this, path)) return const_cast<Node&>(*found);
  throw std::out_of_range(fmt::format("{} has no \"{}\"", Path(), path));
}

Ref<Node> Node::FindNamed(std::string_view name) const {
  return FirstBelow(*this, [&](const Node& node) { return node.name_ == name; });
}

Ref<Node> Node::FindTagged(std::string_view tag) const {
  return FirstBelow(*this, [&](const Node& node) { return node.tag_ == tag; });
}

Component& Node::Add(std::unique_ptr<Component> component) {
  Component& added = *component;
  Attach(component.release());
  return added;
}

void Node::Attach(Component* adopted) {
  components_.emplace_back(adopted);
  adopted->node_ = this;
  if (auto* visual = dynamic_cast<Visual*>(adopted)) visuals_.push_back(visual);
  // Outside the world the component stays inert; the `Refresh` that follows adoption creates it.
  if (!in_world_) return;
  adopted->Create();
  adopted->Refresh();
}

void Node::Detach(Component& component) {
  // The last callbacks run while the component is still attached and not yet expired. Its place is
  // looked up only afterwards, because they may have changed the list.
  component.Finish();
  component.Expire();
  std::erase(visuals_, &component);
  const auto place = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
  const std::unique_ptr<Component> removed = std::move(*place);
  components_.erase(place);
}

void Node::Refresh() {
  // Callbacks may switch and add nodes in their turn; each nested call works on its own stretch of this stack.
  static std::vector<Component*> changed;
  const std::size_t first = changed.size();
  RefreshFlags(changed);
  const std::size_t end = changed.size();

  // Goes by index, since nested calls may make the vector reallocate. All are created before any
  // is enabled, so `OnEnabled` can rely on its neighbours' `OnCreated` having run.
  for (std::size_t i = first; i < end; ++i) {
    if (changed[i]->node_->in_world_) changed[i]->Create();
  }
  for (std::size_t i = first; i < end; ++i) {
    Component& component = *changed[i];
    // Asks about the node, not the component's own switch, so a merely disabled component keeps
    // its tasks. Delayed calls go on either way.
    if (!component.node_->active_in_world_) component.StopAllTasks();
    component.Refresh();
  }
  changed.resize(first);
}

void Node::RefreshFlags(std::vector<Component*>& changed) {
  // Without a parent the node keeps its own `in_world_`, which then decides for the tree below.
  const bool in_world = parent_ ? parent_->in_world_ : in_world_;
  const bool active = active_ && (parent_ ? parent_->active_in_world_ : in_world_);
  // Descendants depend only on these two flags and their own switches, so nothing below can change
  // either. Switching on a node under an inactive parent stops here; the parent's own switch
  // reaches it later.
  if (in_world == in_world_ && active == active_in_world_) return;
  in_world_ = in_world;
  active_in_world_ = active;
  for (const auto& component : components_) changed.push_back(component.get());
  for (const auto& child : children_) child->RefreshFlags(changed);
}

void Node::Finish() {
  // A last callback may still add to the tree or move parts of it, so collect until nothing is left.
  // Nested calls each work on their own stretch of this stack, which keeps its room from one frame to the next.
  static std::vector<Component*> left = [] {
    std::vector<Component*> room;
    room.reserve(1024);
    return room;
  }();
  const std::size_t first = left.size();
  std::size_t end = first;
  do {
    left.resize(first);
    Walk([&](Node& node) {
      for (const auto& component : node.components_) {
        // Skipping the finished ones lets the loop end, once a round finds none left.
        if (!component->finished_) left.push_back(component.get());
      }
    });
    end = left.size();
    for (std::size_t i = first; i < end; ++i) {
      // A callback may have moved the component's node out of this tree; it then lives on.
      if (left[i]->node_->IsInside(*this)) left[i]->Finish();
    }
  } while (end > first);
  left.resize(first);
}

void Node::ExpireTree() {
  // Each node's destructor comes here, but the walk from the top has already marked them all, so
  // the tree is walked once.
  if (expired_) return;
  Walk([](Node& node) {
    node.expired_ = true;
    node.Expire();
    for (const auto& component : node.components_) component->Expire();
  });
}

void Node::ThrowMissing(const std::type_info& component) const {
  throw std::out_of_range(fmt::format("{} has no {}", Path(), TypeName(component)));
}

}  // namespace ZUVI
