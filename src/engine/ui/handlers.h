// Handlers that markup names (`tap="OnTapOk"`) and code binds.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/node.h"

namespace ZUVI {

using TapHandler = std::function<void(Node& sender)>;

/// A handler's name as an element gave it.
struct NamedHandler {
  std::string name{};
  /// "file:line"
  std::string where{};

  /// Calls what is bound under the name on `sender` or its nearest ancestor, and logs an error when nothing is. Does
  /// nothing without a name.
  void Call(Node& sender) const;
};

void BindHandler(Node& node, std::string_view name, const Object* owner, TapHandler handler);

/// Serves every element under `node` that names `name`, for as long as `owner` lives, in place of an earlier binding.
/// `handler` takes the element's node, or nothing.
template <class Handler>
  requires(!std::is_member_function_pointer_v<Handler>)
void BindTap(Node& node, std::string_view name, const Object* owner, Handler handler) {
  if constexpr (std::is_invocable_v<Handler&, Node&>) {
    BindHandler(node, name, owner, std::move(handler));
  } else {
    BindHandler(node, name, owner, [handler = std::move(handler)](Node&) mutable { handler(); });
  }
}

template <class Owner, class Result, class Class, class... Sender>
void BindTap(Node& node, std::string_view name, Owner* owner, Result (Class::*method)(Sender...)) {
  BindTap(node, name, owner, [owner, method](Sender... sender) { (owner->*method)(sender...); });
}

}  // namespace ZUVI
