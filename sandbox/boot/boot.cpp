/*
 * Loads the packer's listing once, at construction, and answers the client's start-up requests
 * from it and from the game catalogue. The portal gives the address of the content configuration,
 * which in turn names the bundles with their links, digests and sizes. Answers are built anew for
 * each request, so a command that changes a member shows in the next fetch. The commands that
 * replace a bundle's bytes also renew its digest and size, because the client is told all three
 * and they have to agree.
 */
#include "sandbox/boot/boot.h"

#include "base/digest.h"
#include "base/files.h"
#include "sandbox/boot/catalogue.h"
#include "sandbox/boot/language_bundle.h"
#include "sandbox/core/web_server.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {
namespace {

// These paths are used both to register the routes and to build the addresses handed to the
// client, so the two cannot drift apart.
constexpr char kContentConfig[] = "/boot/content-config.json";
constexpr char kGameResources[] = "/boot/game-resources.json";
// Serves both as the name of the bundle to look for and as the "gameId" under which it is
// announced.
constexpr char kSlotConfig[] = "config_gp_slot";

WebResponse Json(const json::Value& value) { return {.body = json::SerializeValue(value)}; }

}  // namespace

Boot::Boot(Sandbox& sandbox) : Feature(sandbox) {
  // The packer's listing of what it wrote: {"bundles": [{name, path, size, md5, scrambled, groups}], "files": [...]}.
  const std::filesystem::path file = sandbox.options().content / "served" / "listing.json";
  // A file that cannot be read counts as empty text. Without a "bundles" array the list stays
  // empty, which leads to the complaint below.
  const std::optional<json::Value> listing = json::ParseValue(ReadWholeFile(file).value_or(""));
  const json::Value* bundles = listing ? json::Find(*listing, "bundles") : nullptr;
  if (bundles && bundles->is_array()) {
    for (const json::Value& entry : bundles->as_array()) {
      // A field that cannot be read becomes empty or 0, and the entry is kept all the same.
      bundles_.push_back(
          {.name = json::Get<std::string>(entry, "name").value_or(""),
           .path = json::Get<std::string>(entry, "path").value_or(""),
           .md5 = json::Get<std::string>(entry, "md5").value_or(""),
           .size = json::Get<std::int64_t>(entry, "size").value_or(0),
           .groups = json::Get<std::vector<std::string>>(entry, "groups").value_or(std::vector<std::string>{})});
    }
  }
  if (bundles_.empty()) Complain("boot: no bundles are listed in {}", file.string());

  auto& web = Use<WebServer>();
  auto& portal = Use<Portal>();
  web.Route(kContentConfig, [this](const WebRequest&) { return Json(ContentConfig()); });
  web.Route(kGameResources, [this](const WebRequest&) { return Json(GameResources()); });
  portal.OpenApi("GetResourceConfig3D",
                 [&web](const ApiCall&) { return json::Object{{"link", web.Url(kContentConfig)}}; });
  portal.OpenApi("GetListGame", [this](const ApiCall&) { return GameList(false); });
  portal.OpenApi("GetListCardGame", [this](const ApiCall&) { return GameList(true); });
  ServeLanguages();

  // Playable defaults: a SIM-less desktop must not lose the card games, so no country withholds betting.
  portal.config.BettingCountry.clear();
  portal.config.ForceUpdate = "0";
  portal.config.IsReview = false;
  portal.config.InGameMiniRes = web.Url(kGameResources);
  portal.config.AndroidLink = web.Url("/boot/store");
  portal.config.TrackingGG = portal.config.TrackingFB = true;
  portal.config.UrlPolicy = web.FileUrl("boot/policy.html");
  portal.config.LinkForum = web.FileUrl("social/forum.html");
  json::Array shown;
  // Every game of the catalogue is open in this version: the client carries those that have no bundle here.
  for (const CatalogueGame& game : GameCatalogue()) shown.emplace_back(game.id);
  // The lists go into the configuration as serialized text, not as a nested object.
  portal.config.Slots =
      json::SerializeValue(json::Object{{"New", json::Array()}, {"Normal", shown}, {"IgnoreExtCheck", json::Array()}});
  AddCommands();
}

// Returns a copy, so changing it does not change what is served; the commands that alter a bundle
// work on bundles_ directly. The first bundle of that name wins.
std::optional<Boot::Bundle> Boot::FindBundle(std::string_view name) const {
  for (const Bundle& bundle : bundles_) {
    if (bundle.name == name) return bundle;
  }
  return std::nullopt;
}

std::string Boot::BundleUrl(const Bundle& bundle) const { return Use<WebServer>().FileUrl(bundle.path); }

json::Object Boot::ContentConfig() const {
  json::Array entries, language;
  for (const Bundle& bundle : bundles_) {
    // The size is given in units of 1024 bytes with its fraction kept: 1536 bytes become 1.5.
    entries.push_back(json::Object{{"name", bundle.name},
                                   {"link", BundleUrl(bundle)},
                                   {"checksum", bundle.md5},
                                   {"size", static_cast<double>(bundle.size) / 1024}});
    if (std::ranges::find(bundle.groups, "Language") != bundle.groups.end()) language.emplace_back(bundle.name);
  }
  json::Array silent;
  for (const std::string& name : silent_) silent.emplace_back(name);
  // Lists the names of the bundles in one group. A bundle of several groups appears in each of
  // their lists, and a group without bundles gives an empty array.
  const auto group = [this](std::string_view name) {
    json::Array names;
    for (const Bundle& bundle : bundles_) {
      if (std::ranges::find(bundle.groups, name) != bundle.groups.end()) names.emplace_back(bundle.name);
    }
    return names;
  };
  return {{"data", json::Object{{"Default", entries},
                                {"v002", json::Array()},
                                {"Prefix", ""},
                                {"Lobby", group("Lobby")},
                                {"Game2D", group("Game2D")},
                                {"Game3D", group("Game3D")},
                                {"Silent", silent},
                                {"Language", language},
                                {"SpLang", languages_}}},
          {"Remap", remap_},
          {"CountryConfig", json::Array()},
          {"DisableOPTLogin", disableOtpLogin_}};
}

json::Object Boot::GameResources() const {
  json::Array games;
  for (const CatalogueGame& game : GameCatalogue()) {
    // A game's bundle is named by its id in decimal, so TienLen looks for "40". A game without one
    // is left out of the list.
    if (const auto bundle = FindBundle(std::to_string(game.id))) {
      games.push_back(json::Object{{"gameId", std::to_string(game.id)},
                                   {"link", BundleUrl(*bundle)},
                                   {"checksum", bundle->md5},
                                   {"size", static_cast<double>(bundle->size) / 1024}});
    }
  }
  // Unlike a game, the slot configuration is announced even without a bundle, with an empty link
  // and a size of 0.
  json::Object config{{"gameId", kSlotConfig}, {"link", ""}, {"checksum", ""}, {"size", 0}};
  if (const auto bundle = FindBundle(kSlotConfig)) {
    config = {{"gameId", kSlotConfig}, {"link", BundleUrl(*bundle)}, {"checksum", bundle->md5}, {"size", bundle->size}};
  }
  return {{"Data", games}, {"ConfigFile", config}};
}

// `cards` picks one of the two halves of the catalogue. The order number counts only the games
// listed, so HoaQua, behind ten card games in the table, still gets 1 in the slot list.
json::Array Boot::GameList(bool cards) const {
  json::Array list;
  int order = 0;
  for (const CatalogueGame& game : GameCatalogue()) {
    if (game.card != cards) continue;
    list.push_back(json::Object{{"GameId", std::to_string(game.id)},
                                {"FullName", game.name},
                                {"Alias", game.name},
                                {"GameType", game.id},
                                {"StatusGame", 1},
                                {"IsEnable", true},
                                {"IsLight", false},
                                {"OrderNo", ++order},
                                {"TitleGame", game.name},
                                {"LevelOfUser", 0}});
  }
  return list;
}

// The handler reads languages_ when it is called, so "boot languages" takes effect without
// registering it again.
void Boot::ServeLanguages() {
  Use<Portal>().OpenApi("GetListSupportLanguage",
                        [this](const ApiCall&) { return json::Object{{"Languages", languages_}}; });
}

void Boot::AddCommands() {
  Command("boot languages CODES", "the languages that the server supports, as \"vi,en\"; \"-\" for none",
          [this](Arguments& words) {
            languages_ = words.Word();
            if (languages_ == "-") languages_.clear();
          });
  Command("boot silent NAME...", "the bundles that start-up downloads in the background",
          [this](Arguments& words) { silent_ = words.Rest(); });
  Command("boot disable-otp FLAG", "the content configuration's DisableOPTLogin",
          [this](Arguments& words) { disableOtpLogin_ = words.Flag(); });
  Command("boot remap JSON", "the server's remap of actions and views that start-up hands the client",
          [this](Arguments& words) {
            const std::string text = words.Word();
            const auto remap = json::ParseValue(text);
            // The check comes before the assignment, so a rejected text leaves the former remap in
            // force.
            if (!remap || !remap->is_object()) throw CommandError("the remap {} is no JSON object", text);
            remap_ = *remap;
          });
  Command("boot break-bundle NAME",
          "serves the bundle NAME as bytes that no bundle opens from, under their own digest, so that it downloads "
          "whole and then fails to load",
          [this](Arguments& words) {
            const std::string name = words.Word();
            // Searches bundles_ itself rather than calling FindBundle, since the entry has to be
            // changed in place.
            const auto bundle = std::ranges::find(bundles_, name, &Bundle::name);
            if (bundle == bundles_.end()) throw CommandError("no bundle {}", name);
            std::string bytes(4096, '\x5a');
            // The digest and size are those of the junk bytes, so a check of the download passes
            // and the failure comes only on opening. Both are taken before the bytes are moved
            // away.
            bundle->md5 = MD5Hex(bytes);
            bundle->size = std::ssize(bytes);
            // Publishing under the bundle's own path keeps its link unchanged.
            Use<WebServer>().Publish(bundle->path, std::move(bytes));
          });
  Command("boot hostile-language SEED",
          "serves the language bundle with its texts as a hostile server's, drawn from SEED: values of wrong types, "
          "texts of 100,000 characters, control bytes",
          [this](Arguments& words) {
            // One generator runs through all the language bundles in listing order, so the texts
            // of a later bundle depend on the draws made for those before it.
            Random random(static_cast<std::uint64_t>(words.Int()));
            auto& web = Use<WebServer>();
            for (Bundle& bundle : bundles_) {
              if (std::ranges::find(bundle.groups, "Language") == bundle.groups.end()) continue;
              std::string bytes = HostileTexts(web.ReadFile(bundle.path).value_or(""), random);
              // Must precede the move into Publish, as must the size: afterwards `bytes` no longer
              // holds the content.
              bundle.md5 = MD5Hex(bytes);
              bundle.size = std::ssize(bytes);
              web.Publish(bundle.path, std::move(bytes));
            }
          });
  Command("boot drop-text KEY LANGUAGE",
          "serves the language bundle without KEY in its LANGUAGE files (\"VIETNAMESE\")", [this](Arguments& words) {
            const std::string key = words.Word();
            const std::string language = words.Word();
            auto& web = Use<WebServer>();
            for (Bundle& bundle : bundles_) {
              if (std::ranges::find(bundle.groups, "Language") == bundle.groups.end()) continue;
              // WithoutText throws when the key is not found, before this bundle's digest, size or
              // bytes are touched.
              std::string bytes = WithoutText(web.ReadFile(bundle.path).value_or(""), key, language);
              bundle.md5 = MD5Hex(bytes);
              bundle.size = std::ssize(bytes);
              web.Publish(bundle.path, std::move(bytes));
            }
          });
}

ZUVI_SANDBOX_FEATURE(Boot);

}  // namespace ZUVI::sandbox
