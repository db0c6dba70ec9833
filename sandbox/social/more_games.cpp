// The portal's other games: three extra links besides the type 5 of the articles, each with its icon's pictures,
// and the page that a tap on one opens.
#include <fmt/format.h>

#include "base/digest.h"
#include "sandbox/core/web_server.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {
namespace {

struct Game {
  int type;
  int frames;  ///< Normal frames of the icon; the pressed look has one.
};

constexpr Game kGames[] = {{1, 2}, {2, 1}, {3, 1}};
/// Articles have a link type too, with no icon.
constexpr int kArticles = 5;

class MoreGames : public Feature {
 public:
  explicit MoreGames(Sandbox& sandbox) : Feature(sandbox) {
    auto& config = Use<Portal>().config;
    for (const Game& game : kGames)
      config.ExtendLink.push_back({.Type = game.type, .OrderNo = game.type, .Link = "", .HasImages = true});
    config.ExtendLink.push_back({.Type = kArticles, .OrderNo = kArticles, .Link = "", .HasImages = false});
    Use<Portal>().Api("GetMiniGameIcon", [this](const ApiCall& call) {
      const auto type = static_cast<int>(call.Number("ArticleType"));
      if (type == kArticles) Complain("web: GetMiniGameIcon asks for the articles' type");
      const Game* game = Find(type);
      if (!game) throw ApiRefusal{"No such game."};
      if (!refusal_.empty()) throw ApiRefusal{std::exchange(refusal_, {})};
      json::Array normal, pressed;
      for (int frame = 0; frame < game->frames; ++frame)
        normal.push_back(Image(fmt::format("game_{}_n{}", type, frame)));
      pressed.push_back(Image(fmt::format("game_{}_s0", type)));
      return json::Object{{"ImagesNormal", normal}, {"ImagesSelect", pressed}};
    });
    Command("games refuse MESSAGE", "refuses the next more-games icon with MESSAGE",
            [this](Arguments& words) { refusal_ = words.Word(); });
  }

 private:
  static const Game* Find(int type) {
    for (const Game& game : kGames)
      if (game.type == type) return &game;
    return nullptr;
  }

  json::Object Image(const std::string& id) {
    auto& web = Use<WebServer>();
    const std::string file = "social/" + id + ".png";
    const auto bytes = web.ReadFile(file);
    return json::Object{{"Img", web.FileUrl(file)}, {"Checksum", bytes ? MD5String(*bytes) : ""}};
  }

  std::string refusal_;
};

}  // namespace

ZUVI_SANDBOX_FEATURE(MoreGames);

}  // namespace ZUVI::sandbox
