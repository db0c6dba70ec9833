// The portal's event banners: their pictures, the action each runs, and the web page of one without an action.
#include "base/digest.h"
#include "sandbox/commerce/articles.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {
namespace {

struct Banner {
  const char* picture;
  // Sent to the client as ActionType.
  int action;
  const char* key;
  // Used when the client asks for the banner's details, which does not depend on its action.
  std::size_t article;  ///< The article that tells of its event.
};

constexpr Banner kBanners[] = {{"banner_festival", 0, "festival", Articles::kFestival},
                               {"banner_packs", 2501, "packs", Articles::kFestival},
                               {"banner_wheel", 0, "wheel", Articles::kWheelDays}};

class Banners : public Feature {
 public:
  explicit Banners(Sandbox& sandbox) : Feature(sandbox) {
    auto& portal = Use<Portal>();
    portal.Api("GetEventBannerInfo", [this](const ApiCall&) {
      json::Array list;
      for (const Banner& banner : kBanners) {
        // Leaves the list empty while banners are off; the call still succeeds.
        if (!shown_) break;
        auto& web = Use<WebServer>();
        const std::string file = std::string("commerce/") + banner.picture + ".png";
        // Read for the checksum alone. A picture that cannot be read is still listed, with its
        // address and an empty checksum.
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
      const auto banner =
          std::ranges::find(kBanners, call.Text("Key"), [](const Banner& b) { return std::string(b.key); });
      // The search compares keys as strings, by their characters and not by pointer. An unknown
      // key is reported, then answered with the festival's article, so the end of the table is
      // never dereferenced below.
      if (banner == std::end(kBanners)) Complain("web: there is no banner {}", call.Text("Key"));
      const std::size_t article = banner == std::end(kBanners) ? Articles::kFestival : banner->article;
      // PageUrl does not look at how many articles the portal lists, so a banner's page opens even
      // while that list is empty.
      return json::Object{{"Link", Use<Articles>().PageUrl(call, article)}};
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
