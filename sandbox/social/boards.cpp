// The event leaderboards and the latest jackpot winners: today's boards and yesterday's, filled by a cast of players
// with faces, and the current player placed on them.
#include <fmt/format.h>

#include "sandbox/core/wallet.h"
#include "sandbox/core/web_server.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {
namespace {

struct Player {
  const char* name;
  const char* nickname;
  const char* face;
  int vip;
};

constexpr Player kCast[] = {
    {"tuan", "Tuấn Cá Mập", "tuan", 5}, {"sokha", "Sokha", "sokha", 4}, {"mai", "Mai", "mai", 3},
    {"bao", "Bao the Bold", "bao", 1},  {"linh", "Linh", "linh", 0},    {"hoa", "Hoa Biển", "face", 2},
    {"minh", "Minh", "face", 1},        {"lan", "Lan 🐠", "face", 0},
};

struct Board {
  const char* type;
  Texts title;
  bool active;
  int ownPlace;  ///< Where the current player stands, from 1; 0 for not on the board.
  std::int64_t top;
};

constexpr Texts kTopWinners{"Cao thủ thắng lớn", "Top winners", "赢家榜", "អ្នកឈ្នះកំពូល", "ผู้ชนะสูงสุด"};

constexpr Board kBoards[] = {
    {"TOTALWIN", kTopWinners, true, 5, 48'500'000},
    {"BOSSHUNT", {"Thợ săn Boss", "Boss hunters", "猎Boss榜", "អ្នកប្រមាញ់ Boss", "นักล่าบอส"}, true, 2, 1'260'000},
    {"TOTALWIN_Y", kTopWinners, false, 0, 39'900'000},
    {"JACKPOT_Y", {"Vua nổ hũ", "Jackpot kings", "大奖之王", "ស្តេចជែកផត", "ราชาแจ็กพอต"}, false, 7, 250'000'000},
};

class Boards : public Feature {
 public:
  explicit Boards(Sandbox& sandbox) : Feature(sandbox) {
    Use<Portal>().Api("EventBoxTop", [this](const ApiCall& call) {
      json::Array boards;
      if (!open_) return boards;
      for (const Board& board : kBoards) boards.push_back(BoardOf(board, call));
      return boards;
    });
    Use<Portal>().Api("Jackpot2GetAllTop", [this](const ApiCall&) {
      json::Array winners;
      const double kWins[] = {25'000, 1'250'000'000, 12'345, 840'000'000, 10'000};
      for (std::size_t i = 0; i < std::size(kWins) && i < std::size(kCast); ++i) {
        const Account account = Cast(kCast[i]);
        winners.push_back(json::Object{{"Image", account.avatar},
                                       {"UserID", account.id},
                                       {"NickName", account.nickname},
                                       {"WinCoin", kWins[i]},
                                       {"JackpotType", static_cast<int>(i % 3) + 1},
                                       {"CreatedDate", "2026-12-28T09:30:00"},
                                       {"VipLevel", account.vip}});
      }
      return json::Object{{"TypeTop", 1}, {"ArrListTop", winners}};
    });
    Command("boards open FLAG", "whether the event leaderboards have any boards",
            [this](Arguments& words) { open_ = words.Flag(); });
  }

 private:
  /// The player of the cast, made on first use.
  Account Cast(const Player& player) {
    auto& accounts = Use<Accounts>();
    auto account = accounts.FindByName(player.name);
    if (!account) account = accounts.Create({.name = player.name, .nickname = player.nickname});
    if (account->avatar.empty()) {
      account->avatar = Use<WebServer>().FileUrl(fmt::format("social/{}.png", player.face));
      account->vip = player.vip;
      accounts.Update(*account);
    }
    return *account;
  }

  json::Object BoardOf(const Board& board, const ApiCall& call) {
    const UserId user = call.user;
    json::Array entries;
    std::size_t cast = 0;
    const int places = static_cast<int>(std::size(kCast)) + (board.ownPlace > 0 ? 1 : 0);
    for (int place = 1; place <= places; ++place) {
      // Each place has a little less than the one before it.
      const std::int64_t points = board.top - (board.top / 11) * (place - 1);
      Account account;
      if (place == board.ownPlace) {
        account = Use<Accounts>().Get(user);
      } else {
        account = Cast(kCast[(cast++ + (board.active ? 0 : 3)) % std::size(kCast)]);
      }
      entries.push_back(json::Object{{"Index", place},
                                     {"UserId", account.id},
                                     {"DisplayName", account.nickname.empty() ? account.name : account.nickname},
                                     {"EmotionPath", account.avatar},
                                     {"TotalXu", points},
                                     {"Level", account.level},
                                     {"VipLevel", account.vip},
                                     {"Coin", static_cast<double>(Use<Wallet>().Balance(account.id))}});
    }
    return json::Object{{"Type", board.type},
                        {"Title", call.In(board.title)},
                        {"IsActive", board.active},
                        {"CurrentUserId", user},
                        {"Unit", "xu"},
                        {"Data", entries}};
  }

  bool open_ = true;
};

}  // namespace

ZUVI_SANDBOX_FEATURE(Boards);

}  // namespace ZUVI::sandbox
