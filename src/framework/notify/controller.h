// The base of every controller: it serves the actions of one block.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "framework/notify/notify.h"

namespace ZUVI {

/// Registers its handlers in its constructor, and so claims their block:
///
///   AddEvent(KeyAction::Shop_CalAPIBuy, &ShopController::Buy);   // void Buy(int offer, int quantity)
///   AddEvent(KeyAction::Shop_UpdateCoin, [this](std::optional<double> coin) { ... });
///
/// A handler's parameters take the arguments in order (see `Args`), and further arguments are ignored. When one does
/// not fit, the action is dropped with a warning. A `std::optional` always fits, a reference to a node or component
/// needs a live one, and a lone `const Args&` takes the whole list.
class Controller : public Component {
 public:
  /// Replaces an earlier handler of `id`.
  template <class Handler>
    requires(!std::is_member_function_pointer_v<Handler>)
  void AddEvent(int id, Handler handler) {
    using Signature = decltype(std::function(handler));
    SetHandler(id, Adapt(std::move(handler), static_cast<Signature*>(nullptr)));
  }

  template <class Class, class Result, class... Parameters>
  void AddEvent(int id, Result (Class::*method)(Parameters...)) {
    AddEvent(id, [self = static_cast<Class*>(this), method](Parameters... values) {
      (self->*method)(std::forward<Parameters>(values)...);
    });
  }

  /// Runs this controller's handler of `id`, if it has one, without the server's remap.
  void NotifySingle(int id, const Args& args);
  bool Handles(int id) const { return handlers_.contains(id); }
  /// The block of the actions it serves; 0 while it serves none.
  int block() const { return handlers_.empty() ? 0 : BlockOfAction(handlers_.begin()->first); }
  /// Forgets every handler.
  void ResetAll() { handlers_.clear(); }

 private:
  /// False when the arguments did not fit.
  using Adapted = std::function<bool(const Args&)>;

  /// Something that tests false when the argument does not fit, and otherwise points at it.
  template <class Parameter>
  static auto Read(const Args& args, std::size_t index) {
    using T = std::remove_cvref_t<Parameter>;
    if constexpr (std::derived_from<T, Object> || std::is_abstract_v<T>) {
      return args.Get<T*>(index).value_or(nullptr);
    } else {
      return args.Get<T>(index);
    }
  }

  template <class Handler, class Result, class... Parameters>
  static Adapted Adapt(Handler handler, std::function<Result(Parameters...)>*) {
    return [handler = std::move(handler)]([[maybe_unused]] const Args& args) mutable {
      if constexpr (sizeof...(Parameters) == 1 && (std::same_as<std::remove_cvref_t<Parameters>, Args> && ...)) {
        handler(args);
        return true;
      } else {
        const auto call = [&](auto... read) { return (static_cast<bool>(read) && ...) && (handler(*read...), true); };
        return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
          return call(Read<Parameters>(args, Index)...);
        }(std::index_sequence_for<Parameters...>());
      }
    };
  }

  void SetHandler(int id, Adapted handler);

  std::map<int, std::shared_ptr<Adapted>> handlers_;  ///< Shared, so that a running handler may be replaced.
};

}  // namespace ZUVI
