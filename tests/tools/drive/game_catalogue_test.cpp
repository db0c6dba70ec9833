// Every game type against what names it elsewhere: the scene that its content opens with, the bundle that the content
// goes in, and the id under which the sandbox's portal lists it. A game added in one place and not the others fails.
#include <gtest/gtest.h>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <map>
#include <string>

#include "base/files.h"
#include "base/json.h"
#include "base/text.h"
#include "engine/content/format/listing.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "framework/xarn_game_type.h"
#include "launcher/xarn_app_manager.h"
#include "net/wire/keys.h"
#include "net/wire/scramble.h"
#include "sandbox/boot/catalogue.h"

namespace ZUVI {
namespace {

namespace fs = std::filesystem;

// What the tests expect of one game type. In the table a type has a scene exactly when it is
// listed, and a type with no game still needs its row.
struct GameRow {
  XarnGameType type;
  /// The scene that the game's content opens with; empty where the type names no game of the adapter.
  std::string_view scene;
  bool listed;  ///< In the sandbox's catalogue.
};

// Scene names are compared letter by letter and often differ from the type's name: `Jackpot` opens
// "jackpot", and `Sam` opens "VarOzi". A new enumerator without a row here fails the first test.
constexpr GameRow kGames[] = {
    {XarnGameType::RazOvur, "RazOvur", true},
    {XarnGameType::TienLen, "TienLen", true},
    {XarnGameType::Phom, "Phom", true},
    {XarnGameType::XiTo, "XiTo", true},
    {XarnGameType::TaiXiu, "TaiXiu", true},
    {XarnGameType::Lieng, "", false},
    {XarnGameType::Sam, "VarOzi", true},
    {XarnGameType::DoanSo, "", false},
    {XarnGameType::XocDia, "XocDia", true},
    {XarnGameType::SlotHoaQua, "SlotHoaQua", true},
    {XarnGameType::Fortune88, "Fortune88", true},
    {XarnGameType::Jackpot, "jackpot", true},
    {XarnGameType::SlotLucky, "Lucky", true},
    {XarnGameType::CaoRua, "", false},
    {XarnGameType::RongVangSlot, "SlotRongVang", true},
    {XarnGameType::ZuvIzovSlot, "ZuvIzov", true},
    {XarnGameType::ThanhPhan, "", false},
    {XarnGameType::ReviRod, "ReviRod", true},
    {XarnGameType::ThanTaiSlot, "ThanTai", true},
    {XarnGameType::ThoDanSlot, "SlotThoDan", true},
    {XarnGameType::SamuraiSlot, "Vazizuz", true},
    {XarnGameType::Super777Slot, "Super777", true},
    {XarnGameType::ZarodIdidudi, "ZarodIdidudi", true},
    {XarnGameType::Monopoly, "Monopoly", true},
    {XarnGameType::LockItLink, "LockItLink", true},
    {XarnGameType::PokerSlot, "Poker", true},
    {XarnGameType::CandySlot, "", false},
    {XarnGameType::BigTwo, "BigTwo", true},
    {XarnGameType::Baccarat, "Baccarat", true},
    {XarnGameType::Blackjack, "", false},
    {XarnGameType::DuvEz, "", false},
    {XarnGameType::BanTau, "", false},
    {XarnGameType::Tarnix, "", false},
    {XarnGameType::Lather, "", false},
    {XarnGameType::VongQuayMayMan, "", false},
};

// The type's number in decimal, which is the form that bundle names and `SceneOfGame` use.
std::string IdOf(XarnGameType type) { return std::to_string(static_cast<int>(type)); }

class GameCatalogue : public testing::Test {
 protected:
  GameCatalogue() {
    OpenContent(content);
    // The games' own bundles too, as a player who downloaded them has them.
    const auto listing = json::Parse<Listing>(ReadWholeFile(content / "served" / kListingFile).value_or(""));
    // A listing that is missing or cannot be parsed leaves `bundles` empty, and the loop over them
    // in the second test then has nothing to go through.
    if (!listing) return;
    for (const ListedBundle& bundle : listing->bundles) {
      // A game's own bundle is named by the number of its type; bundles with other names are
      // passed over.
      if (!ParseNumber<int>(bundle.name)) continue;
      // Noted before it is decrypted, so the name is held against the table even if the bundle
      // cannot be opened.
      bundles.push_back(bundle.name);
      auto bytes = wire::DecryptFile(wire::Keys().KeyEncryptAssetBundle, content / "served" / bundle.path);
      if (bytes) Service<Resources>().OpenMemory(bundle.name, std::move(*bytes));
    }
  }

  World world;
  // Found from the program's own place, not the working directory: a program at `out/bin/test`
  // reads `out/content`. The constructor's body uses it, which works because members are
  // initialised before that body runs.
  const fs::path content = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
  std::vector<std::string> bundles;
};

TEST_F(GameCatalogue, EveryGameTypeHasOneRowAndTheSandboxListsEachByTheClientsId) {
  // Keyed by number, so a second row for a type makes `emplace` return false. The pass over the
  // enumerators then finds types with no row, and the two together prove exactly one each.
  std::map<int, const GameRow*> rows;
  for (const GameRow& row : kGames)
    EXPECT_TRUE(rows.emplace(static_cast<int>(row.type), &row).second) << IdOf(row.type);
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<XarnGameType>>(
      [&](auto member) { EXPECT_TRUE(rows.contains(static_cast<int>(member.value))) << member.name << " has no row"; });
  std::map<int, std::string_view> listed;
  // The `sandbox::` is needed, since the plain name means the fixture here.
  for (const sandbox::CatalogueGame& game : sandbox::GameCatalogue()) {
    EXPECT_TRUE(listed.emplace(game.id, game.name).second) << game.name << " is listed twice";
    const auto row = rows.find(game.id);
    // An assertion that stops the test, because the next check reads through `row`.
    ASSERT_NE(row, rows.end()) << game.name << " is listed as " << game.id << ", which is no game type";
    EXPECT_TRUE(row->second->listed) << game.name << " (" << game.id << ") is listed but has no game of the adapter";
  }
  // The other direction: the loop above finds listed games that the table does not expect, this
  // one finds expected games that the sandbox leaves out.
  for (const GameRow& row : kGames) {
    if (row.listed) EXPECT_TRUE(listed.contains(static_cast<int>(row.type))) << NameOf(row.type) << " is not listed";
  }
}

TEST_F(GameCatalogue, TheLauncherOpensTheSceneThatEachGamesContentNames) {
  int built = 0;
  for (const GameRow& row : kGames) {
    const std::optional<std::string> scene = Service<Resources>().SceneOfGame(IdOf(row.type));
    // No opened content claims this type, so there is nothing to compare. This lets the test run
    // where only some of the games are packed.
    if (!scene) continue;
    ++built;
    EXPECT_EQ(*scene, row.scene) << NameOf(row.type) << "'s content opens another scene";
    // The launcher's own mapping is checked apart from the content's, since either could change
    // without the other.
    EXPECT_EQ(XarnAppManager::SceneOf(row.type), row.scene) << NameOf(row.type);
  }
  // Games without content are skipped above, so without this floor the test would pass with none
  // at all.
  EXPECT_GE(built, 4) << "TienLen, TaiXiu, ZuvIzov and Baccarat at least";
  // A game's scene that its content does not claim would be opened by its type's name, by chance or not at all.
  for (const std::string& id : Service<Resources>().List("scene")) {
    if (!id.starts_with("games/")) continue;
    // The part after the last slash is the scene's name: "games/a/B" gives "B".
    const std::string scene = id.substr(id.rfind('/') + 1);
    // `SceneOfGame` gives an empty optional for a type without content, and that equals no string,
    // so such rows cannot match by accident.
    EXPECT_TRUE(std::ranges::any_of(
        kGames, [&](const GameRow& row) { return Service<Resources>().SceneOfGame(IdOf(row.type)) == scene; }))
        << id << " belongs to no game: its area names none";
  }
  for (const std::string& bundle : bundles) {
    const auto row = std::ranges::find_if(kGames, [&](const GameRow& game) { return IdOf(game.type) == bundle; });
    // Stops the test here, since `row` would be the table's end and the next check reads from it.
    ASSERT_NE(row, std::end(kGames)) << "the bundle " << bundle << " is named by no game type";
    EXPECT_FALSE(row->scene.empty()) << "the bundle " << bundle << " is named by a type that is no game";
  }
}

}  // namespace
}  // namespace ZUVI
