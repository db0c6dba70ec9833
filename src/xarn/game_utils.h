// How text becomes bytes on the Xarn wire and back, and the adapter's small conversions. Digests, coin texts and fixed
// record layouts are in base/digest.h, base/coin_text.h and net/wire/codec.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/log.h"
#include "xarn/protocol/bounds.h"
#include "xarn/protocol/frame.h"
#include "xarn/protocol/system_records.h"

namespace ZUVI::XARN::XarnGameUtils {

/// JSON text at one byte to a character. What does not fit in a byte becomes a \u escape.
std::string StringToByteArray(std::string_view json);

// Each of these ends with the Khmer fix-up.
std::string CharArrayToStringUTF8(std::string_view bytes);
std::string CharArrayToStringUTF16(std::string_view littleEndianBytes);
/// One character for each byte.
std::string CharArrayToString(std::string_view bytes);
/// Up to the first NUL.
std::string CharArrayToString(std::u16string_view characters);
/// Chat arrives with one byte of UTF-8 in each character. A text that cannot be such is left as it is.
std::string DecodeChatText(std::string_view text);

std::u16string ByteArrayToCharArray(std::string_view bytes);
/// "[1,2,255]".
std::string ByteArrayToStringFormat(std::string_view bytes);

/// The value of hexadecimal text, in which any other ASCII character counts -1.
std::optional<int> Convert(std::string_view hexNumber);
/// Each four hexadecimal digits of `data` are one character, XORed with the key's. Nothing for an empty key.
std::optional<std::string> Decrypt(std::string_view key, std::string_view data);

/// Unlike std::clamp it allows crossed bounds, of which the lower wins.
template <class Number>
constexpr Number Clamp(Number value, Number min, Number max) {
  return value < min ? min : value > max ? max : value;
}

inline bool IsCorrectMessage(int errorCode) { return errorCode == -1; }
inline bool IsCorrectMessage(const XarnOnErrorInfo& answer) { return IsCorrectMessage(answer.ec) && answer.ep.empty(); }

/// The body of a system event, unless it is unreadable or reports an error.
template <class Record>
std::optional<Record> ReadEvent(const XarnMessageBase& message) {
  std::optional<json::Value> body = json::ParseValue(CharArrayToStringUTF8(message.Data));
  bool cut = false;
  if (body && !HoldToBounds(*body, cut)) {
    Log::Warn("Dropped the Xarn system event {}: a list of more than {} items", message.RequestId, kMostListItems);
    return std::nullopt;
  }
  std::optional<Record> record = body ? json::FromValue<Record>(*body) : std::nullopt;
  if (record && IsCorrectMessage(*record)) return record;
  Log::Warn("Dropped the Xarn system event {}: {}", message.RequestId, record ? "it reports an error" : "unreadable");
  return std::nullopt;
}

}  // namespace ZUVI::XARN::XarnGameUtils
