// JSON records by reflection: declare a struct, describe it, and it can be read and written.
//
//   struct Room : Base { int id = 0; std::optional<std::string> name; std::vector<Seat> seats; bool private_ = false;
//   }; BOOST_DESCRIBE_STRUCT(Room, (Base), (id, name, seats, private_))
//
//   std::optional<Room> room = json::Parse<Room>(text);
//   std::string text = json::Serialize(*room);
//
// Members: bool, integers, floats, enums (as numbers), std::string, std::optional, std::vector, std::array, maps keyed
// by text, integer or enum, other records, and json::Value, Object or Array for what has no fixed shape.
//
// Keys are the member names, less one trailing underscore (`private_` is "private"). For any other key, give the record
//   static constexpr json::Key kJsonKeys[] = {{"contentType", "content-type"}};
// A description holds at most 52 members; a larger record takes its first members from a base.
//
// Writing gives every member in order, those of a base first, and an empty optional as null.
// Reading prefers the exact key and otherwise ignores case. An unknown key is skipped. A missing key or a null keeps
// the member's default, except that null empties an optional. Numbers, truth values and texts stand in for each other
// where they can ("12", 12.0, "True", 1); any other mismatch, or a number out of range, fails the whole read.
#pragma once

#include <algorithm>
#include <boost/describe.hpp>
#include <boost/json.hpp>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ZUVI::json {

using Value = boost::json::value;
using Object = boost::json::object;
using Array = boost::json::array;

/// Gives a member a key that is not its name.
struct Key {
  std::string_view member;
  std::string_view key;
};

struct Style {
  bool ascii = false;      ///< Write what lies outside ASCII as \u escapes.
  bool omitNulls = false;  ///< Leave out the members that are null.
};

/// The document in `text`, or nothing when it is not JSON.
std::optional<Value> ParseValue(std::string_view text);
/// Compact text, with numbers in their shortest form.
std::string SerializeValue(const Value& value, Style style = {});
/// The member `key` (exact, else of any case); null when there is none or `value` is no object.
const Value* Find(const Value& value, std::string_view key);

namespace detail {

/// How one type is read and written, with the type erased so that the work is compiled once.
struct Codec {
  bool (*read)(const Value& from, void* to);
  Value (*write)(const void* from);
};

struct Field {
  const char* name;
  void* address;
  const Codec* codec;
  std::span<const Key> keys;
};

bool ReadFields(const Value& from, std::span<const Field> fields);
Value WriteFields(std::span<const Field> fields);

bool ReadScalar(const Value& from, bool& to);
bool ReadScalar(const Value& from, std::int64_t& to);
bool ReadScalar(const Value& from, std::uint64_t& to);
bool ReadScalar(const Value& from, double& to);
bool ReadScalar(const Value& from, float& to);
bool ReadScalar(const Value& from, std::string& to);
bool ReadScalar(const Value& from, Value& to);
bool ReadScalar(const Value& from, Object& to);
bool ReadScalar(const Value& from, Array& to);
Value WriteFloat(float number);
std::string KeyText(const Value& key);

template <class T>
concept Scalar = requires(const Value& from, T& to) { ReadScalar(from, to); };
template <class T>
concept Record = boost::describe::has_describe_members<T>::value;
template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = requires { typename T::mapped_type; };

template <class T>
bool Read(const Value& from, void* target);
template <class T>
Value Write(const void* source);
template <class T>
inline constexpr Codec kCodec{&Read<T>, &Write<T>};

template <class Owner>
constexpr std::span<const Key> KeysOf(auto Owner::*) {
  if constexpr (requires { Owner::kJsonKeys; }) return Owner::kJsonKeys;
  return {};
}

/// The only code that a record adds: a list of its fields, used to read `from` or to write `to`.
template <class T, template <class...> class List, class... Member>
bool VisitFields([[maybe_unused]] T& record, List<Member...>, const Value* from, Value* to) {
  const Field fields[] = {
      {Member::name, &(record.*Member::pointer), &kCodec<std::remove_reference_t<decltype(record.*Member::pointer)>>,
       KeysOf(Member::pointer)}...,
      {}};
  const std::span<const Field> all(fields, sizeof...(Member));
  if (from) return ReadFields(*from, all);
  *to = WriteFields(all);
  return true;
}

template <class T>
using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

template <class T>
bool Read(const Value& from, void* target) {
  T& to = *static_cast<T*>(target);
  if constexpr (Scalar<T>) {
    return ReadScalar(from, to);
  } else if constexpr (Record<T>) {
    return VisitFields(to, Members<T>{}, &from, nullptr);
  } else if constexpr (std::is_enum_v<T>) {
    auto number = static_cast<std::underlying_type_t<T>>(to);
    if (!Read<decltype(number)>(from, &number)) return false;
    to = static_cast<T>(number);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    std::int64_t wide = to;
    if (!ReadScalar(from, wide) || !std::in_range<T>(wide)) return false;
    to = static_cast<T>(wide);
    return true;
  } else if constexpr (Optional<T>) {
    to.reset();
    return from.is_null() || Read<typename T::value_type>(from, &to.emplace());
  } else if constexpr (Map<T>) {
    if (!from.is_object()) return from.is_null();
    to.clear();
    for (const auto& member : from.get_object()) {
      typename T::key_type key{};
      if (!Read<typename T::key_type>(Value(member.key()), &key)) return false;
      if (!Read<typename T::mapped_type>(member.value(), &to[key])) return false;
    }
    return true;
  } else {
    static_assert(requires { to.begin(); }, "This type needs BOOST_DESCRIBE_STRUCT, in its own namespace");
    if (!from.is_array()) return from.is_null();
    const Array& items = from.get_array();
    if constexpr (requires { to.resize(0); }) {
      to.clear();
      to.resize(items.size());
    }
    for (std::size_t i = 0; i < std::min(items.size(), to.size()); ++i) {
      if constexpr (std::is_same_v<typename T::value_type, bool>) {
        bool flag = false;
        if (!ReadScalar(items[i], flag)) return false;
        to[i] = flag;
      } else if (!Read<typename T::value_type>(items[i], &to[i])) {
        return false;
      }
    }
    return true;
  }
}

template <class T>
Value Write(const void* source) {
  const T& from = *static_cast<const T*>(source);
  if constexpr (std::is_same_v<T, float>) {
    return WriteFloat(from);
  } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
    return Value(std::string_view(from));
  } else if constexpr (Scalar<T> || std::is_integral_v<T>) {
    return Value(from);
  } else if constexpr (Record<T>) {
    Value to;
    VisitFields(const_cast<T&>(from), Members<T>{}, nullptr, &to);
    return to;
  } else if constexpr (std::is_enum_v<T>) {
    return Value(static_cast<std::int64_t>(from));
  } else if constexpr (Optional<T>) {
    return from ? Write<typename T::value_type>(&*from) : Value();
  } else if constexpr (Map<T>) {
    Object to;
    for (const auto& [key, item] : from) {
      to[KeyText(Write<typename T::key_type>(&key))] = Write<typename T::mapped_type>(&item);
    }
    return to;
  } else {
    static_assert(requires { from.begin(); }, "This type needs BOOST_DESCRIBE_STRUCT, in its own namespace");
    Array to;
    for (const typename T::value_type& item : from) to.push_back(Write<typename T::value_type>(&item));
    return to;
  }
}

}  // namespace detail

/// Reads over what `to` holds, so that missing keys keep its values. On failure `to` is partly changed.
template <class T>
[[nodiscard]] bool ReadInto(const Value& from, T& to) {
  return detail::Read<T>(from, &to);
}

/// `from` as a T, or nothing when it is null or does not fit.
template <class T>
std::optional<T> FromValue(const Value& from) {
  std::optional<T> result;
  if (from.is_null() || !detail::Read<T>(from, &result.emplace())) result.reset();
  return result;
}

/// The member `key` of the object `from` as a T, or nothing.
template <class T>
std::optional<T> Get(const Value& from, std::string_view key) {
  const Value* member = Find(from, key);
  return member ? FromValue<T>(*member) : std::nullopt;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  const std::optional<Value> value = ParseValue(text);
  return value ? FromValue<T>(*value) : std::nullopt;
}

template <class T>
Value ToValue(const T& from) {
  return detail::Write<T>(&from);
}

template <class T>
std::string Serialize(const T& from, Style style = {}) {
  return SerializeValue(detail::Write<T>(&from), style);
}

}  // namespace ZUVI::json
