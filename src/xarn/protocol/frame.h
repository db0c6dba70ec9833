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

/// A raw frame starts with its own length.
constexpr std::size_t HeaderSize(XarnSocketType type) { return type == XarnSocketType::Raw ? 6 : 2; }

/// Servers expect these after the body of a WebSocket request, and send none themselves.
inline constexpr std::string_view kRequestTail{"\0\0\0\0", 4};

std::string WriteFrame(const XarnMessageBase& message, XarnSocketType type = XarnSocketType::WS);
/// The frame as a client sends it.
std::string WriteRequest(const XarnMessageBase& message, XarnSocketType type = XarnSocketType::WS);
/// Nothing when `frame` is shorter than its header, or than the length it declares.
std::optional<XarnMessageBase> ReadFrame(std::string_view frame, XarnSocketType type = XarnSocketType::WS);

}  // namespace ZUVI::XARN
