/*
 * Turns a frame into a line of time, ids and size followed by its body, and appends that to a text
 * file. Both message writers go through Describe, which is where a secret body is withheld.
 */
#include "xarn/offline/record_data_util.h"

#include <fstream>

#include "base/text.h"
#include "engine/scene/world.h"
#include "platform/profile.h"
#include "xarn/protocol/ids.h"

namespace ZUVI::XARN::RecordDataUtil {
namespace {

// The temporary stream closes at the end of the statement, so each record is flushed at once. If
// the file can't be opened, the line is dropped without an exception.
void Append(const char* file, std::string_view line) {
  std::ofstream(Service<Profile>().folder() / file, std::ios::app) << line << '\n';
}

std::string Describe(const XarnMessageBase& message) {
  // The same request number under another controller means something else, so both ids must match.
  const bool secret = message.ControllerId == SYSTEM::Cid_SYSTEM &&
                      (message.RequestId == SYSTEM::Rid_Login || message.RequestId == SYSTEM::Rid_SendRequestReconnect);
  return fmt::format("Time : {:.3f} - Rid : {} - Cid : {} - Size : {}\nData : {}", RealTime(), message.RequestId,
                     message.ControllerId, message.Data.size(), secret ? "" : DecodeFromUtf8(message.Data));
}

}  // namespace

void WriteSendMessage(const XarnMessageBase& message) { Append("Send.txt", Describe(message)); }
void WriteReceivedMessage(const XarnMessageBase& message) { WriteReceivedMessage(Describe(message)); }
void WriteReceivedMessage(std::string_view line) { Append("Receive.txt", line); }

}  // namespace ZUVI::XARN::RecordDataUtil
