/*
 * Turns text into a Boost.JSON tree and back, and moves values between such a tree and typed
 * members. Reading runs from ParseValue to ReadFields, which matches keys and hands the values it
 * finds to the codecs; ReadScalar then settles the basic types, the numeric ones through
 * ReadNumber. Writing runs from WriteFields to SerializeValue, where Append walks the tree
 * recursively. A mismatch comes back as false or an empty optional.
 */
#include "base/json.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <iterator>

namespace ZUVI::json {
namespace {

// Deeper nesting fails to parse, which also bounds how far Append recurses on a parsed value.
constexpr std::size_t kMaxDepth = 64;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool SameLetters(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

// An entry in `keys` must give the full member name, underscore included, since it is compared
// before the underscore is dropped.
std::string_view KeyOf(const detail::Field& field) {
  std::string_view name = field.name;
  for (const Key& key : field.keys) {
    if (key.member == name) return key.key;
  }
  if (name.ends_with('_')) name.remove_suffix(1);
  return name;
}

template <class Number>
bool ParseWhole(std::string_view text, Number& to) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must fill the text: "12x" stops at the x and fails, leaving `to` as it was.
  if (error != std::errc() || end != text.data() + text.size()) return false;
  to = number;
  return true;
}

/// What a text or a truth value stands for: a number, null for a blank text, or nothing.
std::optional<Value> AsNumber(const Value& from) {
  if (from.is_number() || from.is_null()) return from;
  if (from.is_bool()) return Value(from.get_bool() ? 1 : 0);
  if (!from.is_string()) return std::nullopt;
  std::string_view text = from.get_string();
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  if (text.empty()) return Value();
  if (SameLetters(text, "true")) return Value(1);
  if (SameLetters(text, "false")) return Value(0);
  // Integers go first because a double holds them all exactly only up to 2^53. 9223372036854775808
  // overflows the signed attempt and lands in the unsigned one; "1.5" fails both and becomes a
  // double.
  if (std::int64_t number = 0; ParseWhole(text, number)) return Value(number);
  if (std::uint64_t number = 0; ParseWhole(text, number)) return Value(number);
  if (double number = 0; ParseWhole(text, number)) return Value(number);
  return std::nullopt;
}

template <class Number>
bool ReadNumber(const Value& from, Number& to) {
  std::optional<Value> number = AsNumber(from);
  if (!number) return false;
  if (number->is_null()) return true;
  if (const double* real = number->if_double()) {
    // Texts such as "inf" and "nan" parse as doubles, so they have to be stopped here.
    if (!std::isfinite(*real)) return false;
    if constexpr (std::is_integral_v<Number>) {
      const double whole = std::trunc(*real);
      // This is the first value too large, 2^63 for int64, and it is exact as a double where the
      // 64-bit maximum is not. The check must precede the cast, which is undefined out of range.
      // Fractions drop towards zero: 12.9 gives 12, and -0.5 gives 0 even for an unsigned target.
      const double limit = std::ldexp(1.0, std::numeric_limits<Number>::digits);
      if (whole >= limit || whole <= (std::is_signed_v<Number> ? -limit : -1.0)) return false;
      to = static_cast<Number>(whole);
      return true;
    }
  }
  boost::json::error_code error;
  const auto result = number->to_number<Number>(error);
  if (!error) to = result;
  return !error;
}

/// Takes one UTF-8 sequence off `text`; a malformed one gives U+FFFD and costs one byte.
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const std::size_t more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  if (lead < 0xC2 || lead > 0xF4 || text.size() < more) return 0xFFFD;
  // The mask keeps the payload bits of the lead. For E2 82 AC, `more` is 2 and the mask 0x0F
  // leaves 2; six bits from each following byte then make it 0x82 and 0x20AC.
  char32_t code = lead & (0x3F >> more);
  for (const char byte : text.substr(0, more)) {
    if ((byte & 0xC0) != 0x80) return 0xFFFD;
    code = code << 6 | (byte & 0x3F);
  }
  text.remove_prefix(more);
  return code > 0x10FFFF || (code >= 0xD800 && code < 0xE000) ? 0xFFFD : code;
}

void AppendText(std::string& out, std::string_view text, Style style) {
  // The two strings run in parallel: a character's position in the first picks its escape letter
  // in the second.
  constexpr std::string_view kSpecial = "\"\\\b\f\n\r\t";
  constexpr std::string_view kEscaped = "\"\\bfnrt";
  const auto escape = [&](std::uint32_t unit) { fmt::format_to(std::back_inserter(out), "\\u{:04x}", unit); };
  out += '"';
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text.front());
    if (byte >= 0x80 && style.ascii) {
      const char32_t code = TakeCodePoint(text);
      // A code above U+FFFF takes a surrogate pair. U+1F600 less 0x10000 is 0xF600, whose upper
      // bits 0x3D give d83d; the low ten bits, 0x200, give de00.
      if (code >= 0x10000) escape(0xD800 + ((code - 0x10000) >> 10));
      escape(code >= 0x10000 ? 0xDC00 + (code & 0x3FF) : code);
      continue;
    }
    if (const auto special = kSpecial.find(text.front()); special != std::string_view::npos) {
      out += {'\\', kEscaped[special]};
    } else if (byte < 0x20) {
      escape(byte);
    } else {
      out += text.front();
    }
    text.remove_prefix(1);
  }
  out += '"';
}

void Append(std::string& out, const Value& value, Style style) {
  const char* separator = "";
  if (const Object* object = value.if_object()) {
    out += '{';
    for (const auto& member : *object) {
      // The skip comes before the separator is used, so {"a":null,"b":1} becomes {"b":1} with no
      // stray comma. Null array items stay, as dropping them would shift the others.
      if (style.omitNulls && member.value().is_null()) continue;
      out += std::exchange(separator, ",");
      AppendText(out, member.key(), style);
      out += ':';
      Append(out, member.value(), style);
    }
    out += '}';
  } else if (const Array* array = value.if_array()) {
    out += '[';
    for (const Value& item : *array) {
      out += std::exchange(separator, ",");
      Append(out, item, style);
    }
    out += ']';
  } else if (value.is_string()) {
    AppendText(out, value.get_string(), style);
  } else if (value.is_double()) {
    // JSON has no way to write infinity or NaN.
    out += std::isfinite(value.get_double()) ? fmt::to_string(value.get_double()) : "null";
  } else {
    out += boost::json::serialize(value);
  }
}

}  // namespace

std::optional<Value> ParseValue(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  boost::json::parse_options options;
  options.max_depth = kMaxDepth;
  boost::json::error_code error;
  Value value = boost::json::parse(text, error, {}, options);
  if (error) return std::nullopt;
  return value;
}

std::string SerializeValue(const Value& value, Style style) {
  std::string out;
  Append(out, value, style);
  return out;
}

// Of several keys that differ only in case, the first in the object wins. The pointer leads into
// `value` and must not outlive it.
const Value* Find(const Value& value, std::string_view key) {
  const Object* object = value.if_object();
  if (!object) return nullptr;
  if (const Value* exact = object->if_contains(key)) return exact;
  for (const auto& member : *object) {
    if (SameLetters(member.key(), key)) return &member.value();
  }
  return nullptr;
}

namespace detail {

bool ReadFields(const Value& from, std::span<const Field> fields) {
  const Object* object = from.if_object();
  // Null passes and leaves every member as it is.
  if (!object) return from.is_null();
  for (const Field& field : fields) {
    const std::string_view key = KeyOf(field);
    const Value* value = object->if_contains(key);
    for (auto member = object->begin(); !value && member != object->end(); ++member) {
      // A key that is exactly another member's belongs to that member alone.
      const std::string_view other = member->key();
      // With fields `id` and `ID`, an input holding only "ID" fills the second and leaves the
      // first alone.
      if (SameLetters(other, key) && std::ranges::count(fields, other, KeyOf) == 0) value = &member->value();
    }
    if (value && !field.codec->read(*value, field.address)) return false;
  }
  return true;
}

Value WriteFields(std::span<const Field> fields) {
  Object object(fields.size());
  for (const Field& field : fields) object.emplace(KeyOf(field), field.codec->write(field.address));
  return object;
}

bool ReadScalar(const Value& from, std::int64_t& to) { return ReadNumber(from, to); }
bool ReadScalar(const Value& from, std::uint64_t& to) { return ReadNumber(from, to); }
bool ReadScalar(const Value& from, double& to) { return ReadNumber(from, to); }

bool ReadScalar(const Value& from, float& to) {
  // Starts from the old value, which ReadNumber leaves in place for null. The range is checked
  // before narrowing, so 1e39 fails.
  double number = to;
  if (!ReadNumber(from, number) || std::abs(number) > std::numeric_limits<float>::max()) return false;
  to = static_cast<float>(number);
  return true;
}

bool ReadScalar(const Value& from, bool& to) {
  double number = to;
  if (!ReadNumber(from, number)) return false;
  to = number != 0;
  return true;
}

bool ReadScalar(const Value& from, std::string& to) {
  if (from.is_structured()) return false;
  // Numbers and truth values arrive as their JSON text: 12 gives "12".
  if (!from.is_null()) to = KeyText(from);
  return true;
}

bool ReadScalar(const Value& from, Value& to) {
  // Null is copied too, whereas the other overloads keep the old value for it.
  to = from;
  return true;
}

bool ReadScalar(const Value& from, Object& to) {
  if (from.is_object()) to = from.get_object();
  return from.is_object() || from.is_null();
}

bool ReadScalar(const Value& from, Array& to) {
  if (from.is_array()) to = from.get_array();
  return from.is_array() || from.is_null();
}

// Through its shortest text, so that 0.1f is written as 0.1 and not as 0.10000000149011612.
Value WriteFloat(float number) {
  double wide = number;
  ParseWhole(fmt::to_string(number), wide);
  return wide;
}

std::string KeyText(const Value& key) {
  // A string is taken without quotes or escapes, so that map keys and text members get its plain
  // characters.
  return key.is_string() ? std::string(std::string_view(key.get_string())) : SerializeValue(key);
}

}  // namespace detail
}  // namespace ZUVI::json
