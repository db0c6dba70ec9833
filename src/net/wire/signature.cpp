/*
 * Builds the parts of a signed link. Signature hashes the raw values together with the caller's
 * fields; createAPIName and the two createAPIRequire functions then percent-encode what they place
 * in the link, the signature among it.
 */
#include "net/wire/signature.h"

#include "base/digest.h"
#include "base/text.h"

namespace ZUVI::wire {
namespace {

// The numbers are positions in the argument list of Fill, so both must change together.
constexpr std::string_view APIRequireFormat =
    "&ChannelID={0}&PlatformID={1}&UserID={2}&AppVersion={3}&HardwareID={4}&Sign={5}&AppId={6}&Token={7}&Lang={8}"
    "&BundleID={9}&IsEmulator={10}&SimCountry={11}";
constexpr std::string_view APIRequireFormatForSlot =
    "&ChannelID={0}&PlatformID={1}&UserID={2}&AppVersion={3}&HardwareID={4}&Sign={5}&AppId={6}&Token={7}&Lang={8}"
    "&FishAppId={9}&BundleID={10}&IsEmulator={11}";

// Encoding keeps an & or = inside a value from splitting the query.
std::string Fill(std::string_view format, const auto&... values) {
  return Format(format, PercentEncode(ToText(values))...);
}

}  // namespace

std::string createAPIName(std::string_view format, std::span<const std::string> values) {
  std::vector<std::string> encoded;
  for (const std::string& value : values) encoded.push_back(PercentEncode(value));
  return FormatList(format, encoded);
}

// No separators and no encoding: values "a" and "b", platform 3, user -1, version "1.0", hardware
// "hw" and token "t" give "ab3-11.0hwt".
std::string createSign(std::span<const std::string> values, const Caller& caller) {
  return fmt::format("{}{}{}{}{}{}", Join(values, ""), caller.PlatformID, caller.SignedUserID, caller.AppVersion,
                     caller.HardwareID, caller.Token);
}

std::string Signature(std::span<const std::string> values, const Caller& caller) {
  return MD5String(createSign(values, caller));
}

std::string createAPIRequire(std::string_view signature, const Caller& c) {
  return Fill(APIRequireFormat, c.ChannelID, c.PlatformID, c.UserID, c.AppVersion, c.HardwareID, signature, c.AppId,
              c.Token, c.Lang, c.BundleID, int{c.IsEmulator}, c.SimCountry);
}

std::string createAPIRequireForSlot(std::string_view signature, const Caller& c) {
  // AppId goes to FishAppId here, while AppIdForSlot takes the place of AppId.
  return Fill(APIRequireFormatForSlot, c.ChannelID, c.PlatformID, c.UserID, c.AppVersion, c.HardwareID, signature,
              c.AppIdForSlot, c.Token, c.Lang, c.AppId, c.BundleID, int{c.IsEmulator});
}

}  // namespace ZUVI::wire
