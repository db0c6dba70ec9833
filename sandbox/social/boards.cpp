// The event leaderboards and the latest jackpot winners: today's boards and yesterday's, filled by a cast of players
// with faces, and the current player among them by what he won on the board's day.
#include <fmt/format.h>
#include <algorithm>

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
  std::int64_t coins;  ///< What the player holds when the cast is made.
};

constexpr Player kCast[] = {
    {"tuan", "Tuấn Cá Mập", "tuan", 5, 2'480'000'000},
    {"sokha", "Sokha", "sokha", 4, 915'300'000},
    {"mai", "Mai", "mai", 3, 402'750'000},
    {"bao", "Bao the Bold", "bao", 1, 88'120'000},
    {"linh", "Linh", "linh", 0, 12'600'000},
    {"hoa", "Hoa Biển", "face", 2, 156'040'000},
    {"minh", "Minh", "face", 1, 37'900'000},
    {"lan", "Lan 🐠", "face", 0, 5'430'000},
};

struct Board {
  const char* type;
  Texts title;
  bool active;
  int daysAgo;         ///< 0: today's board, 1: yesterday's.
  const char* counts;  ///< The ledger's reason that the board adds up; nothing for every win of a game.
  std::int64_t top;
};

constexpr Texts kTopWinners{"Cao thủ thắng lớn", "Top winners", "赢家榜", "អ្នកឈ្នះកំពូល", "ผู้ชนะสูงสุด"};

constexpr Board kBoards[] = {
    {"TOTALWIN", kTopWinners, true, 0, nullptr, 48'500'000},
    {"BOSSHUNT",
     {"Thợ săn Boss", "Boss hunters", "猎Boss榜", "អ្នកប្រមាញ់ Boss", "นักล่าบอส"},
     true,
     0,
     "boss catch",
     1'260'000},
    {"TOTALWIN_Y", kTopWinners, false, 1, nullptr, 39'900'000},
    {"JACKPOT_Y",
     {"Vua nổ hũ", "Jackpot kings", "大奖之王", "ស្តេចជែកផត", "ราชาแจ็กพอต"},
     false,
     1,
     "jackpot",
     250'000'000},
};

/// Coins that come from outside the games: no board counts them as won.
constexpr std::string_view kNotWon[] = {"coin pack", "gift code", "daily wheel", "event gift", "video reward",
                                        "video",     "invite",    "tutorial",    "Sandbox"};
constexpr std::int64_t kDaySeconds = 86'400;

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
    if (!account) {
      account = accounts.Create({.name = player.name, .nickname = player.nickname});
      Use<Wallet>().Settle(account->id, player.coins - Wallet::kOpeningBalance, "Sandbox");
    }
    if (account->avatar.empty()) {
      account->avatar = Use<WebServer>().FileUrl(fmt::format("social/{}.png", player.face));
      account->vip = player.vip;
      accounts.Update(*account);
    }
    return *account;
  }

  /// What the player won on the board's day, by its reason: a new player has nothing, and is on no board.
  std::int64_t PointsOf(UserId user, const Board& board) const {
    const std::int64_t today = clock().UnixTime() / kDaySeconds;
    std::int64_t points = 0;
    for (const LedgerEntry& entry : Use<Wallet>().Ledger(user, 10'000)) {
      if (entry.change <= 0 || entry.time / kDaySeconds != today - board.daysAgo) continue;
      if (board.counts ? entry.reason != board.counts : std::ranges::find(kNotWon, entry.reason) != std::end(kNotWon))
        continue;
      points += entry.change;
    }
    return points;
  }

  json::Object BoardOf(const Board& board, const ApiCall& call) {
    const UserId user = call.user;
    const std::int64_t own = PointsOf(user, board);
    json::Array entries;
    const auto add = [&](int place, const Account& account, std::int64_t points) {
      entries.push_back(json::Object{{"Index", place},
                                     {"UserId", account.id},
                                     {"DisplayName", account.nickname.empty() ? account.name : account.nickname},
                                     {"EmotionPath", account.avatar},
                                     {"TotalXu", points},
                                     {"Level", account.level},
                                     {"VipLevel", account.vip},
                                     {"Coin", static_cast<double>(Use<Wallet>().Balance(account.id))}});
    };
    int place = 0;
    bool placed = own <= 0;
    for (std::size_t cast = 0; cast < std::size(kCast); ++cast) {
      // Each place has a little less than the one before it.
      const std::int64_t points = board.top - (board.top / 11) * static_cast<std::int64_t>(cast);
      if (!placed && own > points) {
        add(++place, Use<Accounts>().Get(user), own);
        placed = true;
      }
      add(++place, Cast(kCast[(cast + (board.active ? 0 : 3)) % std::size(kCast)]), points);
    }
    if (!placed) add(++place, Use<Accounts>().Get(user), own);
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
