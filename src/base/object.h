// Objects that may vanish, and the weak handle by which everything but their owner holds them.
#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "base/block_pool.h"

namespace ZUVI {

/// Thrown when a `Ref` is used although it is empty or its target is gone.
class DeadReference : public std::logic_error {
 public:
  explicit DeadReference(const std::type_info& pointer_type);
};

/// Anything a `Ref` can point at, and so anything that can own a callback. Main thread only.
class Object {
 public:
  Object() = default;
  /// A copy is another object: handles to the original do not follow it.
  Object(const Object&) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

 protected:
  /// Ends every handle ahead of the destructor, so that none can see a half-destroyed object.
  void Expire();

 private:
  template <class>
  friend class Ref;

  /// Shared by an object and its handles; the last of them frees it. Pooled, since every task and tween needs one.
  /// A record goes back to the pool only when nothing holds it, so a handle never sees the record of a later object.
  struct Life {
    ZUVI_POOLED

    int holders;
    bool alive;
  };

  Life* HoldLife() const {
    if (!life_) life_ = new Life{.holders = 1, .alive = true};
    ++life_->holders;
    return life_;
  }

  mutable Life* life_ = nullptr;
};

/// A weak handle: it tests false once its target is destroyed, and throws if it is used then.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), life_(target ? target->HoldLife() : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  Ref(const Ref& other) : target_(other.target_), life_(other.life_) {
    if (life_) ++life_->holders;
  }
  Ref(Ref&& other) noexcept
      : target_(std::exchange(other.target_, nullptr)), life_(std::exchange(other.life_, nullptr)) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.get()) {}
  Ref& operator=(Ref other) noexcept {
    std::swap(target_, other.target_);
    std::swap(life_, other.life_);
    return *this;
  }
  ~Ref() {
    if (life_ && --life_->holders == 0) delete life_;
  }

  /// The target, or null once it is gone.
  T* get() const { return life_ && life_->alive ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (T* target = get()) return target;
    throw DeadReference(typeid(T*));
  }

  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* target_ = nullptr;
  Object::Life* life_ = nullptr;
};

/// Wraps `callback` so that calling it does nothing once `owner` is gone.
template <class Callback>
auto Owned(const Object* owner, Callback callback) {
  return [owner = Ref<const Object>(owner), callback = std::move(callback)](auto&&... arguments) mutable {
    if (owner) callback(std::forward<decltype(arguments)>(arguments)...);
  };
}

}  // namespace ZUVI
