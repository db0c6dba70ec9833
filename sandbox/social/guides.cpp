// The help articles that the guides list, each a page of the sandbox's web server.
#include "sandbox/core/web_server.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {
namespace {

// In English; the phrase book says them in the reader's language.
constexpr const char* kTitles[] = {
    "How to play Ocean Hunt",    "Cannons, bullets and their costs",
    "Bosses and what they drop", "VIP levels and their rewards",
    "Daily wheel and missions",  "Friends, mail and gift codes",
    "Card games: the rules",     "Slot machines: lines and jackpots",
    "Keeping your account safe", "Buying coins",
    "Events and leaderboards",   "Questions and answers",
};

class Guides : public Feature {
 public:
  explicit Guides(Sandbox& sandbox) : Feature(sandbox) {
    Use<Portal>().Api("GetGuideInfos", [this](const ApiCall& call) {
      json::Array guides;
      for (int i = 0; i < count_ && i < static_cast<int>(std::size(kTitles)); ++i) {
        guides.push_back(json::Object{{"ArticleID", 100 + i},
                                      {"Title", call.Say(kTitles[i])},
                                      {"IsOpenNewTab", 1},
                                      {"Link", Use<WebServer>().FileUrlIn("social/guide.html", call.Text("Lang")) +
                                                   "?id=" + std::to_string(100 + i)}});
      }
      return guides;
    });
    Command("guides count N", "how many guides there are, twelve at most (3)",
            [this](Arguments& words) { count_ = words.Int(); });
  }

 private:
  int count_ = 3;
};

}  // namespace

ZUVI_SANDBOX_FEATURE(Guides);

}  // namespace ZUVI::sandbox
