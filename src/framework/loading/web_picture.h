// Shows a picture from the web in an image.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ZUVI {

class Node;
class Picture;

/// The image on `node` takes the picture when it arrives, and is enabled; until then, and on failure, it stays as it
/// is. Only the latest request for a node counts, so a recycled row never gets its former picture.
/// Without a `digest`, that of the link is the cache key.
void ShowWebPicture(Node& node, const std::string& link, std::string digest = {},
                    std::function<void(const Picture&)> shown = {});

/// Where a picture that a server names comes from: a web link is fetched, and a bare name picks one of the pictures
/// that the content holds (`held` says which). Anything else, a path or a name the content lacks, is not followed.
enum class ServerPictureSource { None, Web, Content, Unknown };
ServerPictureSource ServerPictureSourceOf(std::string_view image, const std::function<bool(std::string_view)>& held);

/// The image on `node` shows the content's `fallback`, then the picture that the server names in `image`: fetched
/// when it is a link (`shown` gets it when it comes), or the content's own of that name. A name that the content lacks
/// is logged and leaves the fall-back.
void ShowServerPicture(Node& node, const std::string& image, const std::string& digest, std::string_view fallback,
                       std::function<void(const Picture&)> shown = {});

}  // namespace ZUVI
