#include "framework/loading/web_picture.h"

#include "base/digest.h"
#include "engine/ui/ui.h"
#include "framework/loading/loader.h"

namespace ZUVI {
namespace {

struct WantedPicture : Component {
  std::unique_ptr<Object> request;
};

}  // namespace

void ShowWebPicture(Node& node, const std::string& link, std::string digest) {
  Image& image = node.Need<Image>();
  const Object* request = (node.GetOrAdd<WantedPicture>().request = std::make_unique<Object>()).get();
  if (digest.empty()) digest = MD5String(link);
  Loader::Instance().DownloadRuntime<Picture>(link, digest, request, [&image](const Picture& picture) {
    if (!picture) return;
    image.SetPicture(picture);
    image.SetEnabled(true);
  });
}

}  // namespace ZUVI
