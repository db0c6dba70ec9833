// Pictures and data that the servers name by address, fetched once and kept on the device under their digest.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace ZUVI {

/// Answers a `Picture` or `RawData` from memory, from the profile's download folder or from the web, and null when it
/// cannot be had. Requests for one digest share one download. A picture is answered as soon as its bytes are at hand,
/// its pixels decoded on a thread of their own in time for the frame that draws it. The files' bytes are kept in memory
/// within a bound, the least recently asked for going first, but not while their picture is shown.
/// Whether `bytes` hold a whole picture of a kind that pictures are read from: its kind's signature at the start and
/// its end where the kind marks one. A file cut short, or a page that came in place of a picture, is none; a download
/// keeps only whole pictures, and fetches again a damaged one that it finds on the device.
bool WholePicture(std::string_view bytes);
/// Whether the picture that `bytes` hold claims no more pixels than a field of the screen shows, at any window size,
/// read from its header: a face or an icon of 8192 pixels a side, which a few hundred bytes can claim, is refused
/// before any memory is taken for its pixels. False, with a warning, for one that claims more or is no picture.
bool FitsAField(std::string_view bytes);

void DownloadFromWeb(std::type_index type, const std::string& link, const std::string& digest,
                     std::function<void(std::shared_ptr<const void>)> answer);

}  // namespace ZUVI
