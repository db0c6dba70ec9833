// The languages the portal knows, and the short codes that the server and the stored settings use for them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ZUVI {

enum class LANGType : std::int32_t {
  Afrikaans = 0,
  Arabic = 1,
  Basque = 2,
  Belarusian = 3,
  Bulgarian = 4,
  Catalan = 5,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Estonian = 11,
  Faroese = 12,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Hungarian = 18,
  Icelandic = 19,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Latvian = 24,
  Lithuanian = 25,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  SerboCroatian = 31,
  Slovak = 32,
  Slovenian = 33,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
  Lao = 43,
  Cam = 44,  // Khmer
  Myanmar = 45,
  Maylaysia = 46,
  Philippines = 47,
  Brunei = 48,
  ChineseHongKong = 49,
  ChineseMacau = 50,
  ChineseTaiwan = 51,
  ChineseSingapore = 52,
};

/// The member's name as declared. Language files carry it in capitals.
std::string_view NameOf(LANGType type);

/// "en", "vi", "km" ...; nothing for the three languages without a code.
std::optional<std::string_view> GetLANGKeyViaLANGType(LANGType type);

/// The first language with exactly this code, or `Unknown`.
LANGType GetLANGTypeViaLANGKey(std::string_view key);

}  // namespace ZUVI
