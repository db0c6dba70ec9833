// An event with any number of listeners, each of which ends with its owner.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/guard.h"
#include "base/object.h"

namespace ZUVI {

/// The part of a signal that does not depend on its arguments.
class SignalBase {
 public:
  SignalBase() = default;
  SignalBase(SignalBase&&) noexcept;
  SignalBase& operator=(SignalBase&&) noexcept;
  ~SignalBase();

  /// Ends every connection of `owner`.
  void Disconnect(const Object* owner);
  void DisconnectAll();
  bool IsConnected(const Object* owner) const;
  bool HasListeners() const;

 protected:
  struct Slot {
    virtual ~Slot() = default;
    Ref<const Object> owner;
  };

  void Add(const Object* owner, Slot* adopted);
  void Call(void (*invoke)(Slot&, void*), void* context) const;

 private:
  struct Slots;
  Slots* slots_ = nullptr;
};

/// Listeners run in the order they connected. One that throws is logged and the others still run. A listener may
/// connect (it hears the next emission), disconnect, emit again, or destroy the signal.
template <class... Args>
class Signal : public SignalBase {
 public:
  /// `listener` takes the signal's arguments, or none. It is dropped when `owner` is destroyed.
  template <class Listener>
    requires(!std::is_member_function_pointer_v<Listener>)
  void Connect(const Object* owner, Listener listener) {
    Add(owner, new Bound<Listener>(std::move(listener)));
  }

  template <class Owner, class Result, class Class, class... Parameters>
  void Connect(Owner* owner, Result (Class::*method)(Parameters...)) {
    Connect(owner, [owner, method](Parameters... values) { (owner->*method)(std::forward<Parameters>(values)...); });
  }

  void Emit(const Args&... arguments) const {
    auto invoke = [&](Slot& slot) { static_cast<TypedSlot&>(slot).Invoke(arguments...); };
    Call([](Slot& slot, void* context) { (*static_cast<decltype(invoke)*>(context))(slot); }, &invoke);
  }

 private:
  struct TypedSlot : Slot {
    virtual void Invoke(const Args&... arguments) = 0;
  };

  template <class Listener>
  struct Bound final : TypedSlot {
    explicit Bound(Listener&& moved) : listener(std::move(moved)) {}
    void Invoke(const Args&... arguments) override {
      if constexpr (std::is_invocable_v<Listener&, const Args&...>) {
        listener(arguments...);
      } else {
        listener();
      }
    }
    Listener listener;
  };
};

}  // namespace ZUVI
