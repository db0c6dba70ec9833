// The portal's event articles: a list of titles and, for each, the page that tells of it.
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {
namespace {

constexpr const char* kTitles[] = {
    "Ocean Festival",   "Golden Turtle Week", "Double Pearls Weekend", "Dragon Boss Hunt",      "New Cannon: Storm",
    "Lucky Wheel Days", "VIP Month",          "Card Masters Cup",      "Big or Small Marathon", "Spring Coins"};

class Articles : public Feature {
 public:
  explicit Articles(Sandbox& sandbox) : Feature(sandbox) {
    auto& portal = Use<Portal>();
    portal.Api("GetEventInfos", [this](const ApiCall&) {
      json::Array list;
      for (int i = 0; i < count_; ++i) {
        list.push_back(
            json::Object{{"ArticleID", 100 + i},
                         {"Title", std::string(kTitles[i % std::size(kTitles)]) + " #" + std::to_string(i + 1)},
                         {"Status", 1}});
      }
      return list;
    });
    portal.Api("GetEventInfoDetail", [this](const ApiCall& call) {
      // The more-games icons ask for a game's page by their link type, with article 0.
      if (const std::string type = call.Text("ArticleType"); !type.empty() && type != "5") {
        if (call.Text("ArticleId") != "0") Complain("web: a game's page asks for article {}", call.Text("ArticleId"));
        return json::Object{{"IsOpenNewTab", 1},
                            {"link", Use<WebServer>().FileUrl("social/guide.html") + "?game=" + type}};
      }
      const std::int64_t id = call.Number("ArticleID");
      if (id < 100 || id >= 100 + count_) throw ApiRefusal{"No such article."};
      return json::Object{{"IsOpenNewTab", 0}, {"link", Use<WebServer>().FileUrl("commerce/article.html")}};
    });
    Command("articles count N", "how many event articles the portal lists",
            [this](Arguments& words) { count_ = words.Int(); });
  }

 private:
  int count_ = 25;
};

}  // namespace

ZUVI_SANDBOX_FEATURE(Articles);

}  // namespace ZUVI::sandbox
