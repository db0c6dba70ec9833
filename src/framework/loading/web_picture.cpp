/*
 * Fills a node's image with a picture that a server names. The name is first sorted into nothing,
 * a web link, a content picture or an unknown; a link then goes to a download keyed by digest,
 * whose callback sets and enables the image. The object that stands for the running request is
 * owned by a component on the same node, so a new web request for that node replaces the former
 * one.
 */
#include "framework/loading/web_picture.h"

#include <algorithm>

#include "base/digest.h"
#include "base/log.h"
#include "engine/content/resources.h"
#include "engine/render/picture.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "framework/loading/loader.h"

namespace ZUVI {
namespace {

struct WantedPicture : Component {
  std::unique_ptr<Object> request;
};

}  // namespace

void ShowWebPicture(Node& node, const std::string& link, std::string digest,
                    std::function<void(const Picture&)> shown) {
  Image& image = node.Need<Image>();
  // Assigning destroys the former request object. The callback below holds the image by plain
  // reference, so it relies on the request ending with the node.
  const Object* request = (node.GetOrAdd<WantedPicture>().request = std::make_unique<Object>()).get();
  if (digest.empty()) digest = MD5String(link);
  Loader::Instance().DownloadRuntime<Picture>(link, digest, request,
                                              [&image, shown = std::move(shown)](const Picture& picture) {
                                                // A null picture leaves the image untouched and
                                                // `shown` uncalled.
                                                if (!picture) return;
                                                image.SetPicture(picture);
                                                image.SetEnabled(true);
                                                if (shown) shown(picture);
                                              });
}

ServerPictureSource ServerPictureSourceOf(std::string_view image, const std::function<bool(std::string_view)>& held) {
  if (image.empty()) return ServerPictureSource::None;
  if (image.starts_with("https://") || image.starts_with("http://")) return ServerPictureSource::Web;
  // A picture's name is letters, digits and underscores: nothing that could reach a file.
  const bool plain = image.size() <= 64 && std::ranges::all_of(image, [](char c) {
                       return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
                     });
  // `held` is asked about plain names only, so "ui/face" is Unknown without a lookup.
  return plain && held(image) ? ServerPictureSource::Content : ServerPictureSource::Unknown;
}

void ShowServerPicture(Node& node, const std::string& image, const std::string& digest, std::string_view fallback,
                       std::function<void(const Picture&)> shown) {
  Image& shownImage = node.Need<Image>();
  shownImage.SetPictureNamed(fallback);
  // A bare name is looked up as the image's own markup would look it up, from its area.
  const auto held = [&shownImage](std::string_view name) {
    return Service<Resources>().Find<Picture>(name, shownImage.Area()) != nullptr;
  };
  switch (ServerPictureSourceOf(image, held)) {
    case ServerPictureSource::None: return;
    case ServerPictureSource::Web: return ShowWebPicture(node, image, digest, std::move(shown));
    // `shown` is not called for the content's own pictures.
    case ServerPictureSource::Content: return shownImage.SetPictureNamed(image);
    case ServerPictureSource::Unknown: Log::Warn("The server names a picture that is not ours: {:.64}", image); return;
  }
}

}  // namespace ZUVI
