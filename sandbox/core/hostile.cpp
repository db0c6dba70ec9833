#include "sandbox/core/hostile.h"

#include <limits>

#include "base/json.h"

namespace ZUVI::sandbox {
namespace {

/// How many of the values a hostile answer spoils, one in so many.
constexpr double kSpoiltShare = 0.3;
constexpr std::size_t kHugeText = 100'000;

/// A long list holds about this many bytes, or 20,000 items of a smaller kind.
constexpr std::size_t kLongListBytes = 200'000, kLongListItems = 20'000;

/// Counts and amounts past any real one: 2^31, 1e11 and 2^63 - 1.
json::Value HugeNumber(Random& random) {
  constexpr std::int64_t kHuge[] = {std::int64_t{1} << 31, 100'000'000'000, std::numeric_limits<std::int64_t>::max()};
  return kHuge[random.Int(0, 3)];
}

/// `list` with one of its items over and over, as a list far longer than any real one.
json::Value LongList(const json::Array& list, Random& random) {
  if (list.empty()) return json::Array(kLongListItems, HugeNumber(random));
  const json::Value& item = list[static_cast<std::size_t>(random.Int(0, static_cast<int>(list.size())))];
  const std::size_t size = json::SerializeValue(item).size() + 1;
  return json::Array(std::max<std::size_t>(2, std::min(kLongListItems, kLongListBytes / size)), item);
}

json::Value WrongValue(const json::Value& was, Random& random) {
  if (const json::Array* list = was.if_array(); list && random.Chance(0.3)) return LongList(*list, random);
  switch (random.Int(0, 13)) {
    case 10:
    case 11:
    case 12: return HugeNumber(random);
    case 0: return nullptr;
    case 1: return was.is_string() ? json::Value(12345) : json::Value("12345");
    case 2: return -999'999'999'999;
    case 3: return 1e300;
    case 4: return json::Value(std::string(kHugeText, 'W'));
    case 5: return "\x01\x1b[2J\xc3\x28";
    case 6: return json::Array{1, "two", nullptr};
    case 7: return json::Object{{"?", -1}};
    case 8: return !was.is_bool();
    default: return std::numeric_limits<std::int64_t>::min();
  }
}

void Spoil(json::Value& value, Random& random);

void SpoilOrGoDeeper(json::Value& value, Random& random) {
  if (random.Chance(kSpoiltShare)) {
    value = WrongValue(value, random);
  } else {
    Spoil(value, random);
  }
}

void Spoil(json::Value& value, Random& random) {
  if (json::Object* object = value.if_object()) {
    for (auto& member : *object) SpoilOrGoDeeper(member.value(), random);
  } else if (json::Array* array = value.if_array()) {
    for (json::Value& item : *array) SpoilOrGoDeeper(item, random);
  }
}

std::string Scrambled(std::string bytes, std::size_t from, Random& random) {
  for (std::size_t i = from; i < bytes.size(); ++i) {
    if (random.Chance(kSpoiltShare)) bytes[i] = static_cast<char>(random.Int(0, 256));
  }
  return bytes;
}

/// `bytes` with one of its words after `from` made a huge count or amount, as a record of fixed fields would carry it.
std::string HugeField(std::string bytes, std::size_t from, Random& random) {
  const std::size_t words = bytes.size() > from ? (bytes.size() - from) / 4 : 0;
  if (words == 0) return bytes;
  const std::size_t at = from + 4 * static_cast<std::size_t>(random.Int(0, static_cast<int>(words)));
  const bool wide = at + 8 <= bytes.size() && random.Chance(0.5);
  const std::uint64_t value = wide                 ? std::numeric_limits<std::int64_t>::max()
                              : random.Chance(0.5) ? 0x7fff'ffffu
                                                   : 0xffff'ffffu;
  for (std::size_t i = 0; i < (wide ? 8u : 4u); ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
  return bytes;
}

}  // namespace

std::string LongText(std::size_t characters) {
  constexpr std::string_view kSentence = "The server could not take this request at the moment, please try again. ";
  std::string text;
  text.reserve(characters);
  while (text.size() < characters) text += kSentence.substr(0, characters - text.size());
  return text;
}

std::string HostileJson(std::string_view json, Random& random) {
  std::optional<json::Value> parsed = json::ParseValue(json);
  if (!parsed) return Scrambled(std::string(json), 0, random);
  if (!parsed->is_object() && !parsed->is_array()) return json::SerializeValue(WrongValue(*parsed, random));
  Spoil(*parsed, random);
  return json::SerializeValue(*parsed);
}

std::string HostileMessage(std::string_view message, std::size_t header, Random& random) {
  const std::size_t kept = std::min(header, message.size());
  const int kind = random.Int(0, 10);
  // A record of fixed fields gets its huge counts and amounts in place; a JSON body gets them among its values.
  if (kind >= 8 && !json::ParseValue(message.substr(kept))) return HugeField(std::string(message), kept, random);
  switch (kind) {
    case 0: {
      std::string noise(static_cast<std::size_t>(random.Int(1, 64)), '\0');
      for (char& byte : noise) byte = static_cast<char>(random.Int(0, 256));
      return noise;
    }
    case 1: return std::string(message.substr(0, kept + (message.size() - kept) / 2));
    case 2:
    case 3: return Scrambled(std::string(message), kept, random);
    default: return std::string(message.substr(0, kept)) + HostileJson(message.substr(kept), random);
  }
}

}  // namespace ZUVI::sandbox
