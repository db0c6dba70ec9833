// One message on the wire: a controller id, a request id and a JSON body. A std::string here is a run of bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ZUVI::XARN {

enum class XarnSocketType { None, Raw, WS, WSS, Offline };

struct XarnMessageBase {
  std::uint8_t ControllerId = 0;
  std::uint8_t RequestId = 0;
  std::string_view Data;  ///< The body. It lies in the frame, so it is valid only while that is being handled.
};

/// The adapter's constants.
namespace XarnAppConfig {
inline constexpr std::size_t MsgSocketHeaderSize = 6;  ///< A raw frame starts with its own length.
inline constexpr std::size_t MsgWSHeaderSize = 2;
/// The offline mode's results are named by the digest of this and the game type's name.
inline constexpr std::string_view OfflineDataFileName = "offline_data";
/// The offline coin is stored under the digest of this.
inline constexpr std::string_view KeyOfflineUserCoin = "offline_coin";
inline constexpr std::int64_t DefaultOfflineUserCoin = 50000;
inline constexpr int DefaultOfflineUserID = 2147483647;
}  // namespace XarnAppConfig

constexpr std::size_t HeaderSize(XarnSocketType type) {
  return type == XarnSocketType::Raw ? XarnAppConfig::MsgSocketHeaderSize : XarnAppConfig::MsgWSHeaderSize;
}

/// Servers expect these after the body of a WebSocket request, and send none themselves.
inline constexpr std::string_view kRequestTail{"\0\0\0\0", 4};

std::string WriteFrame(const XarnMessageBase& message, XarnSocketType type = XarnSocketType::WS);
/// The frame as a client sends it.
std::string WriteRequest(const XarnMessageBase& message, XarnSocketType type = XarnSocketType::WS);
/// Nothing when `frame` is shorter than its header, or than the length it declares.
std::optional<XarnMessageBase> ReadFrame(std::string_view frame, XarnSocketType type = XarnSocketType::WS);

}  // namespace ZUVI::XARN
