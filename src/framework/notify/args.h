// The arguments of an action: values of any type, read back safely by position.
#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/guard.h"
#include "base/object.h"

namespace ZUVI {

/// Values are kept by kind, so sender and receiver need not agree on the exact type:
///
///   sent                             is read as
///   an integer or an enumeration     any integer that holds it, any enumeration, float or double
///   a float or a double              either
///   any text                         std::string, std::string_view
///   a node, component or model       Ref<T> or T* of any class or interface it has (held weakly)
///   a lambda without parameters      Action
///   a picture, in either form        Picture
///   nullptr, or nothing at all       an empty Action, Ref, pointer or Picture
///   anything else                    exactly its own type
class Args {
 public:
  Args() = default;

  template <class... Values>
  static Args Of(Values&&... values) {
    Args args;
    args.values_.reserve(sizeof...(Values));
    (args.Add(std::forward<Values>(values)), ...);
    return args;
  }

  template <class Value>
  void Add(Value&& value) {
    values_.push_back(Wrap(std::forward<Value>(value)));
  }

  std::size_t size() const { return values_.size(); }
  bool empty() const { return values_.empty(); }
  /// The arguments from `first` on.
  Args From(std::size_t first) const;
  /// A number, truth value or text as a web request writes it; empty for anything else.
  std::string TextAt(std::size_t index) const;
  /// The arguments' types, for the log.
  std::string Describe() const;

  /// Nothing when the argument is missing or of another kind.
  template <class T>
  std::optional<T> Get(std::size_t index) const {
    const std::any& value = At(index);
    if constexpr (requires { requires std::same_as<T, std::optional<typename T::value_type>>; }) {
      return std::optional<T>(std::in_place, Get<typename T::value_type>(index));
    } else if constexpr (std::is_enum_v<T> || (std::integral<T> && !std::same_as<T, bool>)) {
      const auto* number = std::any_cast<std::int64_t>(&value);
      if (number && static_cast<std::int64_t>(static_cast<T>(*number)) == *number) return static_cast<T>(*number);
    } else if constexpr (std::floating_point<T>) {
      if (const auto* number = std::any_cast<double>(&value)) return static_cast<T>(*number);
      if (const auto* number = std::any_cast<std::int64_t>(&value)) return static_cast<T>(*number);
    } else if constexpr (std::same_as<T, std::string> || std::same_as<T, std::string_view>) {
      if (const auto* text = std::any_cast<std::string>(&value)) return T(*text);
    } else if constexpr (std::is_pointer_v<T> || kIsRef<T>) {
      const auto* held = std::any_cast<Ref<Object>>(&value);
      if (!value.has_value() || (held && !*held)) return T();
      if (auto* target = held ? dynamic_cast<std::remove_reference_t<decltype(*T())>*>(held->get()) : nullptr) {
        return T(target);
      }
    } else {
      if (const auto* exact = std::any_cast<T>(&value)) return *exact;
      if constexpr (requires(T nullable) {
                      nullable = nullptr;
                      static_cast<bool>(nullable);
                    } && !std::same_as<T, bool>) {
        if (!value.has_value()) return T();
      }
    }
    return std::nullopt;
  }

 private:
  template <class T>
  static constexpr bool kIsRef = requires(T ref) { []<class U>(const Ref<U>&) {}(ref); };

  template <class Value>
  static std::any Wrap(Value&& value) {
    using T = std::decay_t<Value>;
    if constexpr (std::is_null_pointer_v<T>) {
      return {};
    } else if constexpr (std::is_enum_v<T> || (std::integral<T> && !std::same_as<T, bool>)) {
      return static_cast<std::int64_t>(value);
    } else if constexpr (std::floating_point<T>) {
      return static_cast<double>(value);
    } else if constexpr (std::convertible_to<T, std::string_view>) {
      return std::string(std::forward<Value>(value));
    } else if constexpr (std::is_pointer_v<T> || kIsRef<T> || std::derived_from<T, Object>) {
      static_assert(std::constructible_from<Ref<Object>, Value>, "Only a (non-const) Object travels by pointer");
      return Ref<Object>(value);
    } else if constexpr (requires { requires std::convertible_to<T, typename T::element_type>; }) {
      return std::remove_const_t<typename T::element_type>(value);
    } else if constexpr (std::invocable<T&>) {
      return Action(std::forward<Value>(value));
    } else if constexpr (requires { std::function(value); }) {
      return std::function(std::forward<Value>(value));
    } else {
      return std::any(std::forward<Value>(value));
    }
  }

  const std::any& At(std::size_t index) const;

  std::vector<std::any> values_;
};

}  // namespace ZUVI
