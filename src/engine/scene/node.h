// A node of the scene tree: a name, a transform, components and children.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "base/math.h"
#include "base/object.h"
#include "engine/scene/component.h"

namespace ZUVI {

class Visual;

/// What a node was built from, so that it can be built again.
class Blueprint {
 public:
  virtual ~Blueprint() = default;
  /// A fresh tree that is not yet in the world.
  virtual std::unique_ptr<Node> Build() const = 0;
  /// "file:line", for error messages.
  virtual std::string Where() const = 0;
};

/// A node owns its components and children; everything else holds a `Ref`. A tree is built apart from the world, where
/// it is inert, and comes to life when a node of the world adopts it.
class Node final : public Object {
 public:
  explicit Node(std::string name = {});
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node() override;

  // Identity

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  /// 0 to 31: what cameras and queries select by.
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  /// The names from the top of the scene down, joined by slashes.
  std::string Path() const;

  // Life

  /// The node's own switch.
  bool active() const { return active_; }
  void SetActive(bool active);
  /// In the world, with its own switch and every ancestor's on.
  bool IsActive() const { return active_in_world_; }
  bool IsInWorld() const { return in_world_; }
  /// Destroys the node with all it owns at the end of the frame.
  void Destroy();
  void DestroyAfter(double seconds);
  void DestroyChildren();
  /// True from `Destroy` on, for the node's descendants too.
  bool IsDoomed() const;
  /// Moves the node out of its scene, so that it outlives scene changes.
  void MakePersistent();

  const std::shared_ptr<const Blueprint>& blueprint() const { return blueprint_; }
  void SetBlueprint(std::shared_ptr<const Blueprint> blueprint) { blueprint_ = std::move(blueprint); }
  /// Builds this node's markup again as the last child of `parent`, with this node's name, transform, opacity and
  /// switch. Whatever else code has changed since is not copied.
  Node& Clone(Node& parent) const;

  // Tree

  /// Null for a root of the world and for the top of a tree outside it.
  Node* parent() const { return parent_; }
  /// Do not add or move children while walking this; `ChildList` is a copy for that.
  std::span<const std::unique_ptr<Node>> children() const { return children_; }
  std::vector<Ref<Node>> ChildList() const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Throws when there is no such child.
  Node& Child(int index) const;
  bool IsInside(const Node& ancestor) const;

  Node& AddChild(std::string name);
  Node& Adopt(std::unique_ptr<Node> child);
  enum class Keep { Local, World };
  /// Makes the node the last child of `parent`.
  void SetParent(Node& parent, Keep keep = Keep::Local);

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToFront() { SetSiblingIndex(parent_ ? parent_->ChildCount() - 1 : 0); }
  void MoveToBack() { SetSiblingIndex(0); }
  /// Changes whenever a child is added, removed, moved or switched, so that a layout can tell when to run.
  unsigned children_version() const { return children_version_; }

  // Lookup, which sees inactive nodes too. `Find` gives an empty handle for what is missing; `At` throws, naming it.

  /// The node at a slash path below this one; the empty path is this node.
  Ref<Node> Find(std::string_view path) const;
  Node& At(std::string_view path) const;
  template <class T>
  Ref<T> Find(std::string_view path) const {
    const Ref<Node> found = Find(path);
    return found ? found->Get<T>() : nullptr;
  }
  template <class T>
  T& At(std::string_view path) const {
    return At(path).Need<T>();
  }
  /// The first node of that name, or tag, at any depth below.
  Ref<Node> FindNamed(std::string_view name) const;
  Ref<Node> FindTagged(std::string_view tag) const;

  /// Calls `visit` for this node and then each descendant, in tree order.
  template <class Visit>
  void Walk(Visit&& visit) {
    visit(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Walk(visit);
  }

  // Components

  template <class T, class... Args>
  T& Add(Args&&... arguments) {
    T* const component = new T(std::forward<Args>(arguments)...);
    Attach(component);
    return *component;
  }
  /// For a component whose type is only known at run time.
  Component& Add(std::unique_ptr<Component> component);

  /// The first component that is a `T`, or null. `T` may be any interface.
  template <class T>
  T* Peek() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  Ref<T> Get() const {
    return Peek<T>();
  }
  template <class T>
  T& Need() const {
    if (T* found = Peek<T>()) return *found;
    ThrowMissing(typeid(T));
  }
  template <class T>
  T& GetOrAdd() {
    if (T* found = Peek<T>()) return *found;
    return Add<T>();
  }
  /// On this node or the nearest ancestor that has one.
  template <class T>
  Ref<T> GetAbove() const {
    for (const Node* node = this; node; node = node->parent_) {
      if (T* found = node->Peek<T>()) return found;
    }
    return nullptr;
  }
  /// On this node or the first descendant that has one.
  template <class T>
  Ref<T> GetBelow() const {
    if (T* found = Peek<T>()) return found;
    for (const auto& child : children_) {
      if (Ref<T> found = child->GetBelow<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<Ref<T>> GetAllBelow() {
    std::vector<Ref<T>> all;
    Walk([&](Node& node) {
      for (const auto& component : node.components_) {
        if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
      }
    });
    return all;
  }
  std::span<const std::unique_ptr<Component>> components() const { return components_; }
  /// Those of the components that draw.
  std::span<Visual* const> visuals() const { return visuals_; }

  // Transform, relative to the parent unless the name says world. The `Vec2` forms leave z as it is.

  const Vec3& position() const { return position_; }
  void SetPosition(const Vec3& position);
  void SetPosition(const Vec2& position) { SetPosition(position.x, position.y); }
  void SetPosition(float x, float y) { SetPosition(Vec3(x, y, position_.z)); }
  void SetX(float x) { SetPosition(x, position_.y); }
  void SetY(float y) { SetPosition(position_.x, y); }
  const Quat& rotation() const { return rotation_; }
  void SetRotation(const Quat& rotation);
  Vec3 euler() const { return ToEuler(rotation_); }
  void SetEuler(const Vec3& angles) { SetRotation(FromEuler(angles)); }
  /// The turn in the plane of the screen, anticlockwise, in 0..360.
  float angle() const { return euler().z; }
  void SetAngle(float angle) { SetRotation(AngleAxis(angle, kForward)); }
  const Vec3& scale() const { return scale_; }
  void SetScale(const Vec3& scale);
  void SetScale(float scale) { SetScale(Vec3(scale)); }

  const Mat4& WorldMatrix() const;
  Vec3 WorldPosition() const { return Vec3(WorldMatrix()[3]); }
  void SetWorldPosition(const Vec3& position);
  void SetWorldPosition(const Vec2& position) { SetWorldPosition(Vec3(position, WorldPosition().z)); }
  Quat WorldRotation() const { return parent_ ? parent_->WorldRotation() * rotation_ : rotation_; }
  void SetWorldRotation(const Quat& rotation);
  Vec3 WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }
  Vec3 ToWorld(const Vec3& local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
  /// Zero when the node is scaled to nothing.
  Vec3 ToLocal(const Vec3& world) const;
  /// Points the node's +z at `target`.
  void LookAt(const Vec3& target, const Vec3& up = kUp);
  /// Carries the node, position and rotation, round the world `axis` through `centre`.
  void RotateAround(const Vec3& centre, const Vec3& axis, float angle);

  /// Fades the node together with everything below it.
  float opacity() const { return opacity_; }
  void SetOpacity(float opacity) { opacity_ = opacity; }

 private:
  friend class World;

  void Attach(Component* adopted);
  void Detach(Component& component);
  std::unique_ptr<Node> Release();
  /// Brings the subtree in line with its place and switches: the flags first, then the callbacks.
  void Refresh();
  void RefreshFlags(std::vector<Component*>& changed);
  void Finish();
  void ExpireTree();
  void MarkMoved();
  [[noreturn]] void ThrowMissing(const std::type_info& component) const;

  std::string name_;
  std::string tag_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Visual*> visuals_;
  std::shared_ptr<const Blueprint> blueprint_;
  Vec3 position_{0};
  Quat rotation_{1, 0, 0, 0};
  Vec3 scale_{1};
  mutable Mat4 world_matrix_{1};
  float opacity_ = 1;
  int layer_ = 0;
  unsigned children_version_ = 0;
  mutable bool moved_ = true;
  bool active_ = true;
  bool active_in_world_ = false;
  bool in_world_ = false;
  bool doomed_ = false;
  bool expired_ = false;
};

}  // namespace ZUVI
