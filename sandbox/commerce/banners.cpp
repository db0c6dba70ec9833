// The portal's event banners: their pictures, the action each runs, and the web page of one without an action.
#include "base/digest.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {
namespace {

struct Banner {
  const char* picture;
  int action;
  const char* key;
};

constexpr Banner kBanners[] = {
    {"banner_festival", 0, "festival"}, {"banner_packs", 2501, "packs"}, {"banner_wheel", 0, "wheel"}};

class Banners : public Feature {
 public:
  explicit Banners(Sandbox& sandbox) : Feature(sandbox) {
    auto& portal = Use<Portal>();
    portal.Api("GetEventBannerInfo", [this](const ApiCall&) {
      json::Array list;
      for (const Banner& banner : kBanners) {
        if (!shown_) break;
        auto& web = Use<WebServer>();
        const std::string file = std::string("commerce/") + banner.picture + ".png";
        const std::optional<std::string> bytes = web.ReadFile(file);
        list.push_back(json::Object{{"Image", web.FileUrl(file)},
                                    {"CheckSum", bytes ? MD5String(*bytes) : ""},
                                    {"ActionType", banner.action},
                                    {"Key", banner.key},
                                    {"Params", json::Array{}}});
      }
      return list;
    });
    portal.Api("GetEventBannerInfoDetail", [this](const ApiCall& call) {
      return json::Object{{"Link", Use<WebServer>().FileUrl("commerce/article.html") + "?banner=" + call.Text("Key")}};
    });
    Command("banners on FLAG", "whether the portal has event banners",
            [this](Arguments& words) { shown_ = words.Flag(); });
  }

 private:
  bool shown_ = false;
};

}  // namespace

ZUVI_SANDBOX_FEATURE(Banners);

}  // namespace ZUVI::sandbox
