// What a thread of its own that decodes pictures does as it ends.
#pragma once

namespace ZUVI {

/// Lets go of what decoding keeps for the calling thread, such as the text of its last error.
void ForgetDecodingThread();

}  // namespace ZUVI
