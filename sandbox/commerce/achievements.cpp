// The portal's achievements: categories with a tab for each game, and each player's progress in them.
#include "base/digest.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {
namespace {

constexpr const char* kGoals[] = {"Catch {0} fish", "Win {0} hands", "Spin {0} times", "Play {0} days",
                                  "Invite {0} friends"};
constexpr const char* kIcons[] = {"gun_coral", "bullet_gold", "charm_shell", "gun_dragon", "charm_turtle"};

class Achievements : public Feature {
 public:
  explicit Achievements(Sandbox& sandbox) : Feature(sandbox) {
    auto& portal = Use<Portal>();
    portal.Api("EventAchievementSummary", [](const ApiCall&) {
      return json::Object{
          {"Achievement",
           json::Array{
               json::Object{
                   {"Name", "Ocean Hunter"},
                   {"Type", 1},
                   {"ShowNode", 1},
                   {"Value", 0},
                   {"ListGame", json::Array{json::Object{{"Name", "Ocean Hunt"}, {"GameId", 48}, {"Type", 1}},
                                            json::Object{{"Name", "Deep Sea 3D"}, {"GameId", 49}, {"Type", 1}}}}},
               json::Object{{"Name", "Card Master"},
                            {"Type", 2},
                            {"Value", 0},
                            {"ListGame", json::Array{json::Object{{"Name", "Tien Len"}, {"GameId", 22}, {"Type", 2}}}}},
               json::Object{{"Name", "Fortune"}, {"Type", 3}, {"Value", 0}, {"ListGame", json::Array{}}}}}};
    });
    portal.Api("EventAchievementUserInfoFillter",
               [this](const ApiCall& call) { return Rows(call.user, call.Number("Type"), call.Number("Gameid")); });
    portal.Api("EventAchievementUserInfoFillterVia", [this](const ApiCall& call) {
      return Rows(static_cast<UserId>(call.Number("ViewedUserId")), call.Number("Type"), call.Number("GameID"));
    });
  }

 private:
  /// Each player stands at a place of their own, so that two players' tabs differ.
  json::Array Rows(UserId user, std::int64_t type, std::int64_t game) const {
    auto& web = Use<WebServer>();
    json::Array rows;
    // The category of each tab opens with a heading, a summary bar and the row of its medals, as the portal's does.
    const std::string category = type == 1 ? "Ocean Hunter" : type == 2 ? "Card Master" : "Fortune";
    rows.push_back(json::Object{{"ID", 100}, {"Type", type}, {"Name", category}, {"TypeMem", 0}});
    rows.push_back(json::Object{{"ID", 101}, {"Type", type}, {"Name", category}, {"TypeMem", 2}});
    rows.push_back(json::Object{{"ID", 102}, {"Type", type}, {"Name", category}, {"TypeMem", 3}});
    for (int i = 0; i < 5; ++i) {
      const int required = (i + 1) * 100 * static_cast<int>(type);
      // A bot of a fish room has a negative id; its progress is as far on as anyone's.
      const auto place = (user * 37 + i * 53 + game) % (required + 1);
      const int current = static_cast<int>(place < 0 ? place + required + 1 : place);
      const std::string file = std::string("commerce/") + kIcons[(i + type) % 5] + ".png";
      const std::optional<std::string> bytes = web.ReadFile(file);
      std::string name = kGoals[(i + type) % 5];
      name.replace(name.find("{0}"), 3, std::to_string(required));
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
};

}  // namespace

ZUVI_SANDBOX_FEATURE(Achievements);

}  // namespace ZUVI::sandbox
