// The portal's lobby side: the game lists with their pictures, the jackpots, the tutorial's reward, the rewarded
// videos, the top-up button, the VIP levels and the friends that a game's player card asks about.
#include <algorithm>
#include <map>
#include <set>

#include "base/digest.h"
#include "sandbox/account/vip_points.h"
#include "sandbox/core/wallet.h"
#include "sandbox/web/portal.h"
#include "sandbox/xarn/server.h"

namespace ZUVI::sandbox {
namespace {

// The two tutorial calls accept this pair of ids alone and refuse others with an ApiRefusal,
// before anything is read or written for the player.
constexpr int kTutorialGame = 500;
constexpr int kTutorialId = 1;
constexpr std::int64_t kTutorialReward = 50'000;
// Feeds GetInfoJackPot for a game that neither has a fixed pot nor reports its own: the start,
// plus 1000 times the game's id, plus the growth by the sandbox's clock.
constexpr double kJackpotStart = 1'200'000;
constexpr double kJackpotPerSecond = 37;

// What one player has left of the rewarded videos. The field names are also the JSON keys of the
// answer. A player's entry begins as a copy of defaults_, so a later change of defaults_ alone
// does not reach players who already have one.
struct VideoState {
  int TimeCountDown = 0;
  int CountWatch = 3;
  int MoneyReward = 2'000;
  bool isFirstTimeInDay = false;
};

// Registers the lobby's web calls and the console commands that steer them. A command changes a
// member, and the next call reads it, so a changed setting shows once the client asks again.
// Finished tutorials go to the database, and coins and VIP points to Wallet and VipPoints; the
// other state lives in the members and is gone when the object is.
class Lobby : public Feature {
 public:
  explicit Lobby(Sandbox& sandbox) : Feature(sandbox) {
    ServeGames();
    ServeTutorial();
    ServeVideos();
    ServeProfile();
  }

 private:
  std::pair<std::string, std::string> Picture(const std::string& file) const { return Use<WebServer>().Picture(file); }

  /// The games that the Xarn server hosts, and those that a test offers without a server.
  std::vector<XarnGameInfo> Games() const {
    // Hosted games come first, and an offered game is dropped as soon as the server has one with
    // its id, so a real game wins over its test double. Offered games are not compared with each
    // other: the same id offered twice is listed twice.
    std::vector<XarnGameInfo> games = Use<XarnServer>().Games();
    for (const XarnGameInfo& offered : offered_) {
      if (!Use<XarnServer>().HasGame(offered.id)) games.push_back(offered);
    }
    return games;
  }

  /// The page of a game's rules in the language of the call; none for a game without one.
  std::string RulesOf(const XarnGameInfo& game, std::string_view language) const {
    const std::string page = "games/" + game.title + ".html";
    // The page is found by the game's title, not its id: a game titled "Fish" needs
    // games/Fish.html. Picture serves here only to test for the file, an empty address meaning
    // that there is none. The empty string returned then becomes the tile's UrlIns.
    if (unruled_.contains(game.id) || Picture(page).first.empty()) return {};
    return Use<WebServer>().FileUrlIn(page, language);
  }

  json::Array GameList(const ApiCall& call, bool cards) const {
    json::Array games;
    int order = 0;
    for (const XarnGameInfo& game : Games()) {
      // Skipped games do not raise the order number, so the tiles are numbered from 1 without
      // gaps: with the first of three slot games hidden, the other two get 1 and 2.
      if (game.isCardGame != cards || hidden_.contains(game.id)) continue;
      // The id is sent as text here, while GetInfoJackPot sends it as a number. It also names the
      // pictures: game 500 uses lobby/icon_500.png and lobby/wide_500.png.
      const std::string id = std::to_string(game.id);
      const auto [icon, iconSum] = Picture("lobby/icon_" + id + ".png");
      const auto [wide, wideSum] = Picture("lobby/wide_" + id + ".png");
      games.push_back(json::Object{{"GameId", id},
                                   {"FullName", game.title},
                                   {"TitleGame", game.title},
                                   {"ImageUrl", icon},
                                   {"ImageUrlCheckSum", iconSum},
                                   {"HorizontalImageUrl", wide},
                                   {"HorizontalImageUrlCheckSum", wideSum},
                                   {"IsEnable", true},
                                   {"IsLight", lit_.contains(game.id)},
                                   {"OrderNo", ++order},
                                   {"UrlIns", RulesOf(game, call.Text("Lang"))}});
    }
    return games;
  }

  void ServeGames() {
    auto& portal = Use<Portal>();
    portal.OpenApi("GetListGame", [this](const ApiCall& call) { return GameList(call, false); });
    portal.OpenApi("GetListCardGame", [this](const ApiCall& call) { return GameList(call, true); });
    portal.OpenApi("GetInfoJackPot", [this](const ApiCall&) {
      json::Array pots;
      // Taken once before the loop, so that all pots of one answer belong to the same moment.
      // Hidden games are not left out of this list, only card games are.
      const double grown = clock().Now() * kJackpotPerSecond;
      for (const XarnGameInfo& game : Games()) {
        if (game.isCardGame) continue;
        // A game that pays its own jackpots shows on its tile what it shows at its reels.
        const auto own = Use<XarnServer>().JackpotsOf(game.id);
        // A pot fixed by "lobby jackpot" comes before the game's own ones, which come before the
        // computed one. The game's own list runs from the smallest pot at 0 to the grand one at 3.
        if (own && !jackpots_.contains(game.id)) {
          pots.push_back(json::Object{{"GameId", game.id},
                                      {"Grand", (*own)[3]},
                                      {"Major", (*own)[2]},
                                      {"Minor", (*own)[1]},
                                      {"Mini", (*own)[0]}});
          continue;
        }
        // The smaller pots are fractions of the grand one. Game 500 after 100 seconds, with
        // nothing fixed, has 1,200,000 + 500,000 + 3,700 = 1,703,700, hence 170,370 for the major,
        // 34,074 for the minor and 8,518.5 for the mini. They are doubles, so fractions are kept.
        const double grand =
            jackpots_.contains(game.id) ? jackpots_.at(game.id) : kJackpotStart + game.id * 1000 + grown;
        pots.push_back(json::Object{{"GameId", game.id},
                                    {"Grand", grand},
                                    {"Major", grand / 10},
                                    {"Minor", grand / 50},
                                    {"Mini", grand / 200}});
      }
      return pots;
    });
    Command("lobby offer-game ID CARD TITLE", "lists a game that no server hosts, to test the lists with",
            [this](Arguments& words) {
              // Each call on words takes the next argument, so these statements have to stay in
              // the order of the command's usage line.
              XarnGameInfo game{.id = words.Int()};
              game.isCardGame = words.Flag();
              game.title = words.Word();
              offered_.push_back(game);
            });
    Command("lobby remap-text VIEW PATH COUNT TEXT",
            "hands the client at its next start a remap that puts TEXT, repeated to COUNT bytes, on the label "
            "PATH of the view VIEW",
            [this](Arguments& words) {
              const std::string view = words.Word(), path = words.Word();
              const int count = std::clamp(words.Int(), 1, 1'000'000);
              const std::string unit = words.Word();
              // An empty unit would never make the text longer, and the loop below would not end.
              if (unit.empty()) throw CommandError("no text to repeat");
              std::string text;
              while (static_cast<int>(text.size()) < count) text += unit;
              // The loop stops at or past the count, so the surplus is cut here: "abc" with a
              // count of 7 grows to "abcabcabc" and is cut to "abcabca".
              text.resize(static_cast<std::size_t>(count));
              const json::Value remap = json::Object{
                  {"ServerRemapView", json::Array{json::Object{{"NameView", view},
                                                               {"TxtsUIReplace", json::Array{json::Value(path)}},
                                                               {"TxtsParamReplace", json::Array{json::Value(text)}}}}}};
              const std::string written = json::SerializeValue(remap);
              // The JSON is passed on as one word in single quotes, which a quote inside it would
              // end too early. The check is made on the finished JSON, so it covers the view and
              // the path as well as the text.
              if (written.find('\'') != std::string::npos) throw CommandError("the text may hold no single quote");
              sandbox().Run("boot remap '" + written + "'");
            });
    Command("lobby hide-game ID", "leaves a game out of the game lists",
            [this](Arguments& words) { hidden_.insert(words.Int()); });
    Command("lobby no-rules ID", "gives a game no rules page, so that it shows its own help",
            [this](Arguments& words) { unruled_.insert(words.Int()); });
    Command("lobby light-game ID", "gives a game the dragon's jackpot plate",
            [this](Arguments& words) { lit_.insert(words.Int()); });
    Command("lobby jackpot ID GRAND", "fixes a game's grand jackpot", [this](Arguments& words) {
      // Read in a statement of its own, because an assignment evaluates its right side first: with
      // both reads in one line, the grand jackpot would be taken for the id.
      const int id = words.Int();
      jackpots_[id] = words.Int();
    });
  }

  // Who has finished or skipped the tutorial is kept with the accounts, so that a sandbox started again does not
  // offer it, or pay its reward, a second time.
  void ServeTutorial() {
    // The primary key allows one row for each player, and the reward's INSERT OR IGNORE relies on
    // it to notice a second claim.
    database().Execute("CREATE TABLE IF NOT EXISTS tutorials_done (user INTEGER PRIMARY KEY)");
    // A handler that outlives this method has to hold its own copy of this lambda, hence the
    // capture by value in GetTutorialStat.
    const auto done = [this](UserId user) {
      return database().Scalar("SELECT COUNT(*) FROM tutorials_done WHERE user = ?", user).Integer() > 0;
    };
    auto& portal = Use<Portal>();
    portal.Api("GetTutorialStat", [done](const ApiCall& call) {
      if (call.Number("gameId") != kTutorialGame) throw ApiRefusal{"Unknown game"};
      return json::Object{
          {"List", json::Array{json::Object{
                       {"IdTutorial", kTutorialId}, {"IsDone", done(call.user)}, {"Reward", kTutorialReward}}}}};
    });
    portal.Api("GetRewardTutorial", [this](const ApiCall& call) {
      if (call.Number("gameId") != kTutorialGame || call.Number("IdTutorial") != kTutorialId) {
        throw ApiRefusal{"Unknown tutorial"};
      }
      const std::string skipped = call.Text("IsSkip");
      if (skipped != "True" && skipped != "False") Complain("web: GetRewardTutorial has IsSkip \"{}\"", skipped);
      // Kept before the claim is decided, so "lobby expect tutorial-skip" also sees the word of a
      // call that is then refused.
      lastSkip_ = skipped;
      // The insert is test and claim in one. A first call adds a row and goes on; a repeated one
      // changes nothing and is refused before any coins are credited. Changes tells of the latest
      // statement, so no other may come between the two.
      database().Execute("INSERT OR IGNORE INTO tutorials_done (user) VALUES (?)", call.user);
      if (database().Changes() == 0) throw ApiRefusal{"The tutorial's reward has been paid"};
      // Only the exact word "False" pays. A skip has already left its row above, so it gives up
      // the 50,000 coins until "lobby tutorial-done" clears the table; its answer holds an empty
      // award list.
      const bool paid = skipped == "False";
      if (paid) Use<Wallet>().Credit(call.user, kTutorialReward, "tutorial");
      json::Array awards;
      if (paid) awards.push_back(json::Object{{"Type", 0}, {"Value", kTutorialReward}, {"Title", call.Say("Coins")}});
      return json::Object{{"Award", awards}};
    });
    // A true flag marks the accounts that exist at this moment; one created later has no row yet.
    // A false flag empties the table, after which every player can claim the reward again.
    Command("lobby tutorial-done FLAG", "whether new players have finished the tutorial", [this](Arguments& words) {
      if (words.Flag()) {
        for (const Account& account : Use<Accounts>().All()) {
          database().Execute("INSERT OR IGNORE INTO tutorials_done (user) VALUES (?)", account.id);
        }
      } else {
        database().Execute("DELETE FROM tutorials_done");
      }
    });
    Command("lobby tutorials-done", "how many players have finished or skipped the tutorial",
            [this] { return database().Scalar("SELECT COUNT(*) FROM tutorials_done").Integer(); });
    Command("lobby expect tutorial-skip WORD", "checks what the last tutorial reward said of skipping",
            [this](Arguments& words) {
              const std::string expected = words.Word();
              if (lastSkip_ != expected) throw CommandError("IsSkip was \"{}\", not \"{}\"", lastSkip_, expected);
            });
  }

  void ServeVideos() {
    auto& portal = Use<Portal>();
    portal.Api("GetRemainVideoAdsByLocation", [this](const ApiCall& call) {
      VideoState& state = Videos(call.user);
      // Until a player's first video the countdown is the fixed number from the defaults or from
      // "lobby video". After it, the countdown follows the clock: ready at 130 and asked at 112.6
      // gives 17.4, cut to 17, and a time already past gives 0.
      if (watched_.contains(call.user))
        state.TimeCountDown = std::max(0, static_cast<int>(ready_[call.user] - clock().Now()));
      return json::Object{{"TimeCountDown", state.TimeCountDown},
                          {"CountWatch", state.CountWatch},
                          {"MoneyReward", state.MoneyReward},
                          {"isFirstTimeInDay", state.isFirstTimeInDay}};
    });
    portal.Api("GetRewardVideoAdsByLocation", [this](const ApiCall& call) {
      VideoState& state = Videos(call.user);
      if (state.CountWatch <= 0) throw ApiRefusal{"No video is left today"};
      --state.CountWatch;
      state.isFirstTimeInDay = false;
      // Switches the player from the fixed countdown to the one worked out from ready_, which is
      // set in the next line to nextWait_ seconds from now.
      watched_.insert(call.user);
      ready_[call.user] = clock().Now() + nextWait_;
      Use<Wallet>().Credit(call.user, state.MoneyReward, "video");
      // The reward may come as several coin awards, whose values add up to it.
      json::Array awards;
      for (int i = 0; i < awardParts_; ++i) {
        // The first part takes the remainder, so that the sum matches what was credited: 2,000 in
        // 3 parts gives 668, 666 and 666. With more parts than coins the first holds the whole
        // reward and the others are 0.
        const int share = state.MoneyReward / awardParts_ + (i == 0 ? state.MoneyReward % awardParts_ : 0);
        awards.push_back(json::Object{{"Type", 0}, {"Value", share}});
      }
      return json::Array{json::Object{{"Award", std::move(awards)}}};
    });
    // The lower bound of 1 also keeps the division into shares from dividing by zero.
    Command("lobby video-awards COUNT", "pays each rewarded video in COUNT coin awards, from 1 to 20000",
            [this](Arguments& words) { awardParts_ = std::clamp(words.Int(), 1, 20'000); });
    Command("lobby video COUNT SECONDS REWARD [FIRST]", "the rewarded videos of every player",
            [this](Arguments& words) {
              VideoState state{.CountWatch = words.Int()};
              state.TimeCountDown = words.Int();
              state.MoneyReward = words.Int();
              state.isFirstTimeInDay = words.Flag(false);
              // Both writes are needed: the loop resets the accounts that exist, and defaults_
              // serves those still to come. Clearing watched_ makes the given SECONDS show again.
              // Old times in ready_ may stay, since they are not read before the player's next
              // video overwrites them.
              for (const Account& account : Use<Accounts>().All()) videos_[account.id] = state;
              defaults_ = state;
              watched_.clear();
            });
  }

  VideoState& Videos(UserId user) {
    // Indexing alone would create an entry with the struct's own initial values and miss what
    // "lobby video" has set. The returned reference stays valid when other players are added, as a
    // std::map does not move its elements.
    if (!videos_.contains(user)) videos_[user] = defaults_;
    return videos_[user];
  }

  void ServeProfile() {
    auto& portal = Use<Portal>();
    portal.Api("GetOutsideChargeIcon", [this](const ApiCall&) {
      // The link doubles as the switch: while it is empty, the call is refused.
      if (chargeLink_.empty()) throw ApiRefusal{"No top-up today"};
      const auto [image, sum] = Picture("lobby/icon_411.png");
      return json::Object{{"Image", image}, {"Checksum", sum}, {"Link", chargeLink_}};
    });
    portal.Api("VipInfoUser", [this](const ApiCall& call) {
      json::Array levels;
      // The table lists every level whatever the player has reached; the player's own standing
      // goes separately into UserVipInfo.
      for (int level = 0; level < VipPoints::kLevels; ++level) {
        const auto [image, sum] = Picture("lobby/vip_badge_" + std::to_string(level) + ".png");
        levels.push_back(json::Object{{"Vip", level},
                                      {"VipImage", image},
                                      {"CheckSum", sum},
                                      {"VipName", "VIP " + std::to_string(level)},
                                      {"VipPoint", VipPoints::Threshold(level)},
                                      {"Bonus", VipBonus(call, level)},
                                      {"Award", level * 1000}});
      }
      // The level is worked out from the points at each call and stored nowhere here, so the two
      // cannot disagree after "lobby vip".
      const int points = Use<VipPoints>().Points(call.user);
      return json::Object{
          {"UserVipInfo",
           json::Object{{"UserId", call.user}, {"VipPoint", points}, {"VipLevel", VipPoints::LevelOf(points)}}},
          {"VipInfo", levels}};
    });
    portal.Api("GetListBannerLobby", [this](const ApiCall&) {
      json::Array banners;
      for (int i = 0; i < banners_; ++i) {
        // Five banners show pictures 0, 1, 2, 0 and 1, while each link keeps its own number, so
        // banners with the same picture can be told apart.
        const auto [image, sum] = Picture("lobby/banner_" + std::to_string(i % kBannerPictures) + ".png");
        banners.push_back(json::Object{{"Thumbnail", image},
                                       {"CheckSum", sum},
                                       {"Type", 0},
                                       {"Link", "https://example.com/event/" + std::to_string(i)},
                                       {"FunctionName", ""}});
      }
      return banners;
    });
    Command("lobby banners COUNT", "how many event banners the lobby lists, up to 20000; past 3 the pictures repeat",
            [this](Arguments& words) { banners_ = std::clamp(words.Int(), 0, 20'000); });
    Command("lobby charge-link URL", "shows the external top-up button with this link",
            [this](Arguments& words) { chargeLink_ = words.Word(); });
    Command("lobby vip POINTS", "every player's VIP points", [this](Arguments& words) {
      // Read once before the loop, since each further Int() would take another word from the
      // command.
      const int points = words.Int();
      for (const Account& account : Use<Accounts>().All()) Use<VipPoints>().Set(account.id, points);
    });
  }

  /// What each VIP level brings, as the VIP table lists it.
  static json::Array VipBonus(const ApiCall& call, int level) {
    // Each set of texts holds Vietnamese, English, Chinese, Khmer and Thai in this order, and In
    // picks the one for the call. A new row must keep the order.
    const auto row = [&](const Texts& name, std::string value) {
      return json::Object{{"Name", call.In(name)}, {"Value", std::move(value)}};
    };
    // The gift grows with the square of the level plus one: level 0 shows 1000 and level 4 shows
    // 25000, next to a top-up bonus of 20%. Levels 0 and 1 have these two rows, 2 and 3 a third,
    // and those from 4 on a fourth.
    json::Array bonus{row({"Quà hằng ngày", "Daily gift", "每日礼物", "អំណោយប្រចាំថ្ងៃ", "ของขวัญประจำวัน"},
                          std::to_string(1'000 * (level + 1) * (level + 1))),
                      row({"Thưởng nạp thẻ", "Top-up bonus", "充值奖励", "ប្រាក់រង្វាន់បញ្ចូលលុយ", "โบนัสเติมเงิน"},
                          std::to_string(level * 5) + "%")};
    if (level >= 2)
      bonus.push_back(row({"Chuyển xu", "Coin transfer", "金币转账", "ផ្ទេរកាក់", "โอนเหรียญ"},
                          call.In({"Có", "Yes", "有", "មាន", "มี"})));
    if (level >= 4)
      bonus.push_back(row({"Chuyên viên riêng", "Own advisor", "专属顾问", "ទីប្រឹក្សាផ្ទាល់ខ្លួន", "ที่ปรึกษาส่วนตัว"}, "24/7"));
    return bonus;
  }

  std::vector<XarnGameInfo> offered_;
  std::set<int> hidden_;
  std::set<int> lit_;
  std::set<int> unruled_;
  // Grand jackpots fixed by command, by game id; an entry overrides both the game's own pots and
  // the computed one.
  std::map<int, double> jackpots_;
  std::string lastSkip_;
  std::map<UserId, VideoState> videos_;
  // The time on the sandbox's clock at which a player's next video is ready; it counts only for
  // players in watched_.
  std::map<UserId, double> ready_;
  std::set<UserId> watched_;
  VideoState defaults_;
  double nextWait_ = 30;
  std::string chargeLink_;
  int banners_ = 2;
  int awardParts_ = 1;
  static constexpr int kBannerPictures = 3;
};

}  // namespace

ZUVI_SANDBOX_FEATURE(Lobby);

}  // namespace ZUVI::sandbox
