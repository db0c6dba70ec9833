/*
 * Appends one JSON object and a newline for each message or request to a file that is emptied when
 * the log opens. Each line is flushed at once, so the lines before a crash of the process can
 * still be read.
 */
#include "sandbox/core/wire_log.h"

#include <stdexcept>

#include "base/digest.h"
#include "base/json.h"

namespace ZUVI::sandbox {

WireLog::WireLog(const std::filesystem::path& file) {
  if (file.empty()) return;
  out_.open(file, std::ios::binary | std::ios::trunc);
  if (!out_) throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
  // It holds the password's digest, tokens and tickets.
  std::error_code failure;
  // The error code overload does not throw, so logging goes on where the file system refuses the
  // change.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, failure);
}

void WireLog::Message(std::string_view link, bool fromClient, std::string_view bytes) {
  if (!IsOn()) return;
  // Hex keeps bytes that are not valid text intact inside a JSON string.
  out_ << json::SerializeValue(
              json::Object{{"link", link}, {"from", fromClient ? "client" : "server"}, {"hex", ToHex(AsBytes(bytes))}})
       << '\n'
       << std::flush;
}

void WireLog::Request(std::string_view link, bool fromClient, std::string_view url) {
  if (!IsOn()) return;
  out_ << json::SerializeValue(json::Object{{"link", link}, {"from", fromClient ? "client" : "server"}, {"url", url}})
       << '\n'
       << std::flush;
}

}  // namespace ZUVI::sandbox
