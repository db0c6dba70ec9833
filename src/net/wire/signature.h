// How a call of the web service becomes a signed link.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ZUVI::wire {

/// Who is calling: what the tail of a link and its signature are made of.
struct Caller {
  std::int32_t ChannelID = 0;
  std::int32_t PlatformID = 0;
  std::int32_t UserID = 0;         ///< The web session's user; 0 before a login.
  std::int32_t SignedUserID = -1;  ///< The user of the last master-server login. Signed, and not sent.
  std::string AppVersion{};
  std::string HardwareID{};
  std::int32_t AppId = 0;
  std::int32_t AppIdForSlot = 0;
  std::string Token{};
  std::string Lang{};
  std::string BundleID{};
  bool IsEmulator = false;
  std::string SimCountry{};
};

/// The API's own fields: `format` with each {n} replaced by value n, percent-encoded. Value 0 is the API's name.
std::string createAPIName(std::string_view format, std::span<const std::string> values);
/// The text that is signed. It holds every value, also those that the format does not place.
std::string createSign(std::span<const std::string> values, const Caller& caller);
/// 32 upper-case hexadecimal digits.
std::string Signature(std::span<const std::string> values, const Caller& caller);
/// The tail of an ordinary link.
std::string createAPIRequire(std::string_view signature, const Caller& caller);
/// The tail of a slot API's link.
std::string createAPIRequireForSlot(std::string_view signature, const Caller& caller);

}  // namespace ZUVI::wire
