// A debugging aid that appends frames to "Send.txt" and "Receive.txt" in the profile folder.
#pragma once

#include <string_view>

#include "xarn/protocol/frame.h"

namespace ZUVI::XARN::RecordDataUtil {

/// The bodies of logins and resumptions hold secrets, and are left out.
void WriteSendMessage(const XarnMessageBase& message);
void WriteReceivedMessage(const XarnMessageBase& message);
void WriteReceivedMessage(std::string_view line);

}  // namespace ZUVI::XARN::RecordDataUtil
