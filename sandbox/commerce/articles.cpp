/*
 * Serves a list of news articles through the portal's API and builds a web page for the one that
 * is opened. One handler numbers the entries from 100; the other turns such a number back into an
 * index for PageUrl, which fills a page template, publishes the result and returns its address.
 * Both find their texts through ArticleAt, so an index means the same article in the list and on
 * its page. A command sets how many entries are listed, while PageUrl can be called directly
 * whatever that number is.
 */
#include "sandbox/commerce/articles.h"

#include <fmt/format.h>

namespace ZUVI::sandbox {
namespace {

// In English; the phrase book says them in the reader's language.
struct Article {
  const char* title;
  const char* text;  ///< Its paragraphs, one to a line.
};

constexpr Article kArticles[] = {
    {"Ocean Festival",
     "Catch the golden turtle before the tide turns: every turtle caught this week brings a chest of pearls.\n"
     "The three best hunters of the week share the festival's jackpot."},
    {"Golden Turtle Week",
     "The golden turtle swims in every room this week.\nEach one you catch pays five times its usual prize."},
    {"Double Pearls Weekend", "From Saturday morning to Sunday night, every pearl you win counts twice."},
    {"Dragon Boss Hunt",
     "The sea dragon rises every hour on the hour.\n"
     "Bring a strong cannon: the hunter who lands the last shot takes its treasure."},
    {"New Cannon: Storm",
     "The Storm Cannon is in the shop.\nLightning runs along its barrel, and each shot strikes twice."},
    {"Lucky Wheel Days", "Spin the daily wheel each day this week: the seventh spin in a row is worth double."},
    {"VIP Month",
     "Every purchase this month brings twice the VIP points.\nReach a new level and a gift waits in your mail."},
    {"Card Masters Cup",
     "Win the most hands of Tien Len this week and climb the cup's leaderboard.\n"
     "The top ten share ten million coins."},
    {"Big or Small Marathon", "Play Tai Xiu every day: each round you play adds a ticket to Sunday's draw."},
    {"Spring Coins", "Log in each day of spring to collect a purse of coins that grows day by day."},
};

constexpr Texts kLanguages{"vi", "en", "zh", "km", "th"};

// Wraps around the ten articles, so the list can be longer than the table: index 12 gives article
// 2.
const Article& ArticleAt(std::size_t index) { return kArticles[index % std::size(kArticles)]; }

std::string Paragraphs(std::string_view text) {
  std::string html;
  // The limit is inclusive, so an empty text still gives one empty paragraph. For "a\nb" the
  // pieces start at 0 and 2; the next start, 4, is past the size of 3 and ends the loop.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    html += fmt::format("<p>{}</p>\n", text.substr(start, end - start));
    start = end + 1;
  }
  return html;
}

std::string Filled(std::string page, std::string_view key, std::string_view value) {
  // Replaces the first occurrence alone and leaves a page without the key as it is.
  if (const std::size_t at = page.find(key); at != std::string::npos) page.replace(at, key.size(), value);
  return page;
}

}  // namespace

Articles::Articles(Sandbox& sandbox) : Feature(sandbox) {
  auto& portal = Use<Portal>();
  portal.Api("GetEventInfos", [this](const ApiCall& call) {
    json::Array list;
    for (int i = 0; i < count_; ++i) {
      list.push_back(json::Object{{"ArticleID", 100 + i},
                                  {"Title", fmt::format("{} #{}", call.Say(ArticleAt(i).title), i + 1)},
                                  {"Status", 1}});
    }
    return list;
  });
  portal.Api("GetEventInfoDetail", [this](const ApiCall& call) {
    // The more-games icons ask for a game's page by their link type, with article 0.
    if (const std::string type = call.Text("ArticleType"); !type.empty() && type != "5") {
      if (call.Text("ArticleId") != "0") Complain("web: a game's page asks for article {}", call.Text("ArticleId"));
      return json::Object{
          {"IsOpenNewTab", 1},
          {"link", Use<WebServer>().FileUrlIn("social/guide.html", call.Text("Lang")) + "?game=" + type}};
    }
    const std::int64_t id = call.Number("ArticleID");
    // Checked before the cast below, so the difference is never negative when it becomes an
    // unsigned index: id 102 gives index 2.
    if (id < 100 || id >= 100 + count_) throw ApiRefusal{"No such article."};
    return json::Object{{"IsOpenNewTab", 0}, {"link", PageUrl(call, static_cast<std::size_t>(id - 100))}};
  });
  Command("articles count N", "how many event articles the portal lists",
          [this](Arguments& words) { count_ = words.Int(); });
}

std::string Articles::PageUrl(const ApiCall& call, std::size_t index) const {
  auto& web = Use<WebServer>();
  const Article& article = ArticleAt(index);
  const std::string language = call.In(kLanguages);
  const std::string title = call.Say(article.title);
  std::string page = web.ReadFile("commerce/article.html").value_or("");
  // Filled twice because the template may show the title in two places and each call fills one.
  page = Filled(Filled(std::move(page), "{title}", title), "{title}", title);
  page = Filled(std::move(page), "{text}", Paragraphs(call.Say(article.text)));
  page = Filled(std::move(page), "{lang}", language);
  // The wrapped index and the language name the file, so indexes 2 and 12 in one language share a
  // page.
  return web.Publish(fmt::format("commerce/article-{}.{}.html", index % std::size(kArticles), language),
                     std::move(page));
}

ZUVI_SANDBOX_FEATURE(Articles);

}  // namespace ZUVI::sandbox
