// The portal's achievements: categories with a tab for each game, and each player's progress in them.
#include <algorithm>

#include "base/digest.h"
#include "sandbox/core/accounts.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {
namespace {

constexpr Texts kGoals[] = {
    {"Bắt {0} con cá", "Catch {0} fish", "捕获{0}条鱼", "ចាប់ត្រី {0} ក្បាល", "จับปลา {0} ตัว"},
    {"Thắng {0} ván", "Win {0} hands", "赢{0}局", "ឈ្នះ {0} ដៃ", "ชนะ {0} ตา"},
    {"Quay {0} lần", "Spin {0} times", "旋转{0}次", "បង្វិល {0} ដង", "หมุน {0} ครั้ง"},
    {"Chơi {0} ngày", "Play {0} days", "游玩{0}天", "លេង {0} ថ្ងៃ", "เล่น {0} วัน"},
    {"Mời {0} người bạn", "Invite {0} friends", "邀请{0}位好友", "អញ្ជើញមិត្តភក្តិ {0} នាក់", "ชวนเพื่อน {0} คน"}};
constexpr Texts kCategories[] = {{"Thợ săn đại dương", "Ocean Hunter", "海洋猎手", "អ្នកប្រមាញ់មហាសមុទ្រ", "นักล่าแห่งมหาสมุทร"},
                                 {"Cao thủ bài", "Card Master", "纸牌大师", "មេបៀ", "เซียนไพ่"},
                                 {"Thần tài", "Fortune", "财富", "សំណាង", "โชคลาภ"}};

/// The games' names as the lobby shows them.
constexpr Texts kOceanHunt{"Đại Dương", "Ocean Hunt", "深海捕鱼", "បាញ់ត្រី", "ล่าปลา"};
constexpr Texts kDeepSea3D{"Đại Dương 3D", "Deep Sea 3D", "深海捕鱼 3D", "បាញ់ត្រី 3D", "ล่าปลา 3D"};
constexpr Texts kTienLen{"Tiến Lên", "Tien Len", "进攻", "ទៀនលេន", "เตียนเลน"};

/// The category of a type: 1 and 2, and the last for any other.
const Texts& CategoryOf(std::int64_t type) { return kCategories[type == 1 ? 0 : type == 2 ? 1 : 2]; }
constexpr int kPlayDays = 3;  ///< The goal of `kGoals` that counts the days played.
constexpr int kDaySeconds = 86'400;
constexpr const char* kIcons[] = {"gun_coral", "bullet_gold", "charm_shell", "gun_dragon", "charm_turtle"};

class Achievements : public Feature {
 public:
  explicit Achievements(Sandbox& sandbox) : Feature(sandbox) {
    auto& portal = Use<Portal>();
    portal.Api("EventAchievementSummary", [](const ApiCall& call) {
      return json::Object{
          {"Achievement",
           json::Array{
               json::Object{
                   {"Name", call.In(CategoryOf(1))},
                   {"Type", 1},
                   {"ShowNode", 1},
                   {"Value", 0},
                   {"ListGame", json::Array{json::Object{{"Name", call.In(kOceanHunt)}, {"GameId", 48}, {"Type", 1}},
                                            json::Object{{"Name", call.In(kDeepSea3D)}, {"GameId", 49}, {"Type", 1}}}}},
               json::Object{
                   {"Name", call.In(CategoryOf(2))},
                   {"Type", 2},
                   {"Value", 0},
                   {"ListGame", json::Array{json::Object{{"Name", call.In(kTienLen)}, {"GameId", 22}, {"Type", 2}}}}},
               json::Object{
                   {"Name", call.In(CategoryOf(3))}, {"Type", 3}, {"Value", 0}, {"ListGame", json::Array{}}}}}};
    });
    portal.Api("EventAchievementUserInfoFillter", [this](const ApiCall& call) {
      return Rows(call, call.user, call.Number("Type"), call.Number("Gameid"));
    });
    portal.Api("EventAchievementUserInfoFillterVia", [this](const ApiCall& call) {
      return Rows(call, static_cast<UserId>(call.Number("ViewedUserId")), call.Number("Type"), call.Number("GameID"));
    });
    Command("achievements required-times N", "multiplies every achievement's required count by N",
            [this](Arguments& words) { requiredTimes_ = std::max(1, words.Int()); });
    portal.Api("EventAchievementFeatured", [this](const ApiCall& call) { return Featured(call, call.user); });
    portal.Api("EventAchievementFeaturedVia", [this](const ApiCall& call) {
      return Featured(call, static_cast<UserId>(call.Number("ViewedUserId")));
    });
  }

 private:
  /// The three medals that a player shows off: the first of the ocean category.
  json::Array Featured(const ApiCall& call, UserId user) const {
    json::Array featured;
    for (const json::Value& row : Rows(call, user, 1, 48)) {
      const json::Object& medal = row.as_object();
      if (!medal.contains("NumberRequired") || featured.size() == 3) continue;
      featured.push_back(json::Object{{"UserID", user},
                                      {"Name", medal.at("Name")},
                                      {"Image", medal.at("Image")},
                                      {"CheckSum", medal.at("CheckSum")},
                                      {"NumberCurrent", medal.at("NumberCurrent")},
                                      {"NumberRequired", medal.at("NumberRequired")},
                                      {"Description", medal.at("Name")}});
    }
    return featured;
  }

  /// The player's own progress is what the sandbox knows of him: the days since his account was made, and nothing
  /// else yet. Anyone else stands at a place of their own, so that two players' tabs differ.
  json::Array Rows(const ApiCall& call, UserId user, std::int64_t type, std::int64_t game) const {
    const bool own = user == call.user;
    const std::optional<Account> account = own ? Use<Accounts>().Find(user) : std::nullopt;
    const auto daysPlayed =
        account ? static_cast<int>(std::max<std::int64_t>(0, clock().UnixTime() - account->created) / kDaySeconds) + 1
                : 1;
    auto& web = Use<WebServer>();
    json::Array rows;
    // The category of each tab opens with a heading, a summary bar and the row of its medals, as the portal's does.
    const std::string category = call.In(CategoryOf(type));
    rows.push_back(json::Object{{"ID", 100}, {"Type", type}, {"Name", category}, {"TypeMem", 0}});
    rows.push_back(json::Object{{"ID", 101}, {"Type", type}, {"Name", category}, {"TypeMem", 2}});
    rows.push_back(json::Object{{"ID", 102}, {"Type", type}, {"Name", category}, {"TypeMem", 3}});
    for (int i = 0; i < 5; ++i) {
      const int required = (i + 1) * 100 * static_cast<int>(type) * requiredTimes_;
      // A bot of a fish room has a negative id; its progress is as far on as anyone's.
      const auto place = (user * 37 + i * 53 + game) % (required + 1);
      const int goal = static_cast<int>((i + type) % 5);
      const int current = own ? (goal == kPlayDays ? std::min(daysPlayed, required) : 0)
                              : static_cast<int>(place < 0 ? place + required + 1 : place);
      const std::string file = std::string("commerce/") + kIcons[(i + type) % 5] + ".png";
      const std::optional<std::string> bytes = web.ReadFile(file);
      const std::string name = Fill(call.In(kGoals[goal]), {std::to_string(required)});
      rows.push_back(json::Object{{"ID", i + 1},
                                  {"Type", type},
                                  {"Image", web.FileUrl(file)},
                                  {"CheckSum", bytes ? MD5String(*bytes) : ""},
                                  {"Name", name},
                                  {"Status", current >= required ? 1 : 0},
                                  {"NumberCurrent", current},
                                  {"NumberRequired", required},
                                  {"Award", json::Array{json::Object{{"AwardValue", required * 50}}}}});
    }
    return rows;
  }

  int requiredTimes_ = 1;
};

}  // namespace

ZUVI_SANDBOX_FEATURE(Achievements);

}  // namespace ZUVI::sandbox
