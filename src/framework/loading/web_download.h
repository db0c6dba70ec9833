// Pictures and data that the servers name by address, fetched once and kept on the device under their digest.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace ZUVI {

/// Answers a `Picture` or `RawData` from memory, from the profile's download folder or from the web, and null when it
/// cannot be had. Requests for one digest share one download. A picture is answered as soon as its bytes are at hand,
/// its pixels decoded on a thread of their own in time for the frame that draws it.
void DownloadFromWeb(std::type_index type, const std::string& link, const std::string& digest,
                     std::function<void(std::shared_ptr<const void>)> answer);

}  // namespace ZUVI
