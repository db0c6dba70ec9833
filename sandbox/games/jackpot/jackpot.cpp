// The jackpot coin pick on the sandbox's slot-machine base. A player holds jackpot turns (three at first, kept between
// logins); on entry and a while after each round the server opens a round with the turns held. The player chooses a
// tier, which lets it open a number of coins, and the server says what each picked coin holds; three of the chosen
// tier win that tier's jackpot, and once the picks run out the round is lost. The end of a round says every coin's
// value and costs a turn. A journey may force the next round won or lost, set the turns, or open a round at once.
#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <ctime>
#include <map>

#include "games/slots/jackpot/rules/jackpot_rules.h"
#include "sandbox/core/accounts.h"
#include "sandbox/games/slots/slot_game.h"
#include "sandbox/xarn/requests.h"
#include "xarn/protocol/ids.h"

namespace ZUVI::sandbox {

using namespace XARN::JACKPOT;
namespace JACKPOT = XARN::JACKPOT;

namespace {

constexpr int kFirstTurns = 3;
/// From a round's end to the next round, long enough for the client to show the end.
constexpr double kNextRoundSeconds = 12;
constexpr double kGrowSeconds = 5;
constexpr std::array<std::int64_t, kTiers> kSeeds{500'000, 2'000'000, 10'000'000, 50'000'000};
/// The coins a tier lets the player open: the richer the tier, the fewer.
constexpr std::array<int, kTiers> kPicks{6, 5, 4, 3};

SlotGameProfile JackpotProfile() {
  return {.id = 407,
          .title = "Jackpot",
          .key = "jackpot",
          .spinCmd = 0,
          .resultCmd = JackpotCmdIndex::JackpotResultEndGame,
          .honourCmd = 0,
          .outcomes = {"any", "win", "lose"}};
}

struct JackpotSaved {
  int njp = kFirstTurns;
};
BOOST_DESCRIBE_STRUCT(JackpotSaved, (), (njp))

/// A round in play: the tier chosen, the coins it may open, what the opened ones hold and what is still to be dealt.
struct Round {
  int tier = 0;  ///< 0 until chosen.
  int picks = 0;
  std::string outcome = "any";
  std::map<int, int> opened;  ///< Position, value.
  std::vector<int> left;      ///< The values no coin has shown yet.
  int found = 0;              ///< Of the chosen tier.
};

}  // namespace

class Jackpot : public SlotGame {
 public:
  explicit Jackpot(Sandbox& sandbox) : SlotGame(sandbox, JackpotProfile()) {
    jackpots_ = kSeeds;
    Every(kGrowSeconds, [this] { Grow(); });
    Command("jackpot turns COUNT", "the jackpot turns that the player holds", [this](Arguments& words) {
      const int turns = words.Int();
      if (turns < 0) throw CommandError("a count of {} turns is below 0", turns);
      Store(Current(), JackpotSaved{.njp = turns});
    });
    Command("jackpot start", "opens a round for the player at once", [this]() {
      XarnPlayer& player = CurrentPlayer();
      Open(player);
    });
    Command("jackpot grand", "prints the grand tier as the lobby's tile and the board show it",
            [this]() { return std::to_string(jackpots_[kTiers - 1]); });
    Command("jackpot grow FLAG", "whether other players' stakes feed the tiers (they do)",
            [this](Arguments& words) { grows_ = words.Flag(); });
    Command("jackpot state", "the turns and the round in play",
            [this]() { return json::Serialize(Load<JackpotSaved>(Current())); });
  }

 private:
  void OnEnter(XarnPlayer& player) override {
    Open(player);
    PushJackpots(player);
  }

  SlotSpin Play(XarnPlayer&, const json::Value&, const std::string&) override { return {.refused = "No spins here."}; }

  void OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) override {
    switch (cmd) {
      case JackpotCmdIndex::JackpotTypeJackpot:
        return ChooseTier(player, Require<JackpotChooseTypeJackpotContent>(parameters));
      case JackpotCmdIndex::JackpotChooseCoinItem:
        return Pick(player, Require<JackpotChooseItemCoinContent>(parameters));
      case JackpotCmdIndex::JackpotTopUserWin: return TopList(player, Require<JackpotTopWinContent>(parameters));
      default: return SlotGame::OnCommand(player, cmd, parameters);
    }
  }

  /// A new round with the turns held.
  void Open(XarnPlayer& player) {
    Round& round = rounds_[player.id];
    round = Round{};
    round.left.resize(kBoardCoins);
    for (int value = 0; value < kBoardCoins; ++value) round.left[value] = value;
    player.Answer(JackpotCmdIndex::JackpotStartGame,
                  json::ToValue(JackpotStartGameResultContent{.st = clock().UnixTime(),
                                                              .njp = Load<JackpotSaved>(player.id).njp}));
  }

  void ChooseTier(XarnPlayer& player, const JackpotChooseTypeJackpotContent& request) {
    if (!JACKPOT::TierOf(request.jpt)) return player.Error("There is no such jackpot.");
    if (Load<JackpotSaved>(player.id).njp < 1) return player.Error("You have no jackpot turns.");
    Round& round = rounds_[player.id];
    if (round.left.empty()) return player.Error("Wait for the next round.");
    if (!round.opened.empty()) return player.Error("The round has begun: the jackpot stays as chosen.");
    round.tier = request.jpt;
    round.picks = kPicks[request.jpt - 1];
    player.Answer(JackpotCmdIndex::JackpotTypeJackpot,
                  json::ToValue(JackpotChooseTypeJackpotResultContent{.jpt = round.tier, .nio = round.picks}));
  }

  void Pick(XarnPlayer& player, const JackpotChooseItemCoinContent& request) {
    Round& round = rounds_[player.id];
    if (round.tier == 0 || round.left.empty()) return player.Error("Choose a jackpot first.");
    if (request.itx < 0 || request.itx >= kBoardCoins) {
      Complain("the coin pick was asked for coin {}, which is not on the board", request.itx);
      return player.Error("There is no such coin.");
    }
    if (round.opened.contains(request.itx)) {
      Complain("the coin pick was asked for coin {} twice", request.itx);
      return player.Error("That coin is open already.");
    }
    if (round.opened.empty()) round.outcome = TakeOutcome();
    const int value = Deal(round);
    round.opened[request.itx] = value;
    std::erase(round.left, value);
    if (TierOfValue(value) == JACKPOT::TierOf(round.tier)) ++round.found;
    player.Answer(JackpotCmdIndex::JackpotChooseCoinItem,
                  json::ToValue(JackpotChooseItemCoinResultContent{.itx = request.itx, .itv = value}));
    if (round.found >= kValuesPerTier) return End(player, true);
    if (static_cast<int>(round.opened.size()) >= round.picks) return End(player, false);
  }

  /// The value under the next coin: the forced outcome's tier or any other, else one left at random.
  int Deal(const Round& round) {
    const auto chosen = [&](int value) { return TierOfValue(value) == JACKPOT::TierOf(round.tier); };
    std::vector<int> pool;
    for (const int value : round.left) {
      if (round.outcome == "any" || (round.outcome == "win") == chosen(value)) pool.push_back(value);
    }
    if (pool.empty()) pool = round.left;
    return pool[random().Int(0, static_cast<int>(pool.size()) - 1)];
  }

  void End(XarnPlayer& player, bool won) {
    Round& round = rounds_[player.id];
    // The coins not opened hold what was not dealt, in any order.
    std::vector<int> values(kBoardCoins, -1);
    for (const auto& [position, value] : round.opened) values[position] = value;
    std::vector<int> left = round.left;
    for (int& value : values) {
      if (value >= 0) continue;
      const int at = random().Int(0, static_cast<int>(left.size()) - 1);
      value = left[at];
      left.erase(left.begin() + at);
    }
    std::int64_t coins = 0;
    if (won) {
      coins = std::exchange(jackpots_[round.tier - 1], kSeeds[round.tier - 1]);
      const JackpotUsersWinContent row{
          .uid = static_cast<int>(player.id), .c = coins, .nn = player.name, .jpt = round.tier, .dw = Today()};
      current_.insert(current_.begin(), row);
      month_.insert(month_.begin(), row);
    }
    JackpotSaved saved = Load<JackpotSaved>(player.id);
    saved.njp = std::max(saved.njp - 1, 0);
    Store(player.id, saved);
    round.left.clear();
    player.Answer(JackpotCmdIndex::JackpotResultEndGame,
                  json::ToValue(JackpotFinalResultContent{.c = coins, .iwi = won ? "true" : "false", .ars = values}));
    if (coins > 0) {
      player.Settle(coins);
      player.PushCoins();
    }
    PushJackpots(player);
    const UserId id = player.id;
    After(kNextRoundSeconds, [this, id] {
      if (XarnPlayer* again = Find(id)) Open(*again);
    });
  }

  void TopList(XarnPlayer& player, const JackpotTopWinContent& request) {
    const std::vector<JackpotUsersWinContent>& rows = request.lwut == 0 ? month_ : current_;
    player.Answer(JackpotCmdIndex::JackpotTopUserWin,
                  json::ToValue(JackpotTopUserWinResultContent{.lwut = request.lwut, .lwu = rows}));
  }

  /// The tiers that the board counts, smallest first, are the ones the lobby's tile shows.
  std::optional<std::array<std::int64_t, 4>> Jackpots() const override { return jackpots_; }

  void PushJackpots(const XarnPlayer& player) const {
    player.Push(XARN::XarnCommandKey::CMDJackpotInfo,
                json::Object{{"jpd", json::Array{jackpots_[0], jackpots_[2], jackpots_[1], jackpots_[3]}}});
  }

  /// Other players' stakes feed every tier a little.
  void Grow() {
    if (!grows_) return;
    for (int tier = 0; tier < kTiers; ++tier) jackpots_[tier] += random().Int(0, 20) * 100 * (tier + 1);
    for (XarnRoom* room : Rooms()) {
      for (XarnPlayer* member : room->members()) PushJackpots(*member);
    }
  }

  XarnPlayer* Find(UserId id) const {
    for (XarnRoom* room : Rooms()) {
      for (XarnPlayer* member : room->members()) {
        if (member->id == id) return member;
      }
    }
    return nullptr;
  }

  XarnPlayer& CurrentPlayer() const {
    XarnPlayer* player = Find(Current());
    if (!player) throw CommandError("the player is not in the coin pick");
    return *player;
  }

  std::string Today() const {
    const std::time_t now = clock().UnixTime();
    std::tm day{};
    gmtime_r(&now, &day);
    return fmt::format("{:02}/{:02}/{:04}", day.tm_mday, day.tm_mon + 1, day.tm_year + 1900);
  }

  std::array<std::int64_t, kTiers> jackpots_{};
  bool grows_ = true;
  std::map<UserId, Round> rounds_;
  std::vector<JackpotUsersWinContent> current_;
  /// The month's list begins with the winners of earlier days.
  std::vector<JackpotUsersWinContent> month_{
      {.uid = 9001, .c = 52'480'000, .nn = "GoldenLotus", .jpt = 4, .dw = "03/12/2026"},
      {.uid = 9002, .c = 10'310'500, .nn = "Bamboo88", .jpt = 3, .dw = "11/12/2026"},
      {.uid = 9003, .c = 2'046'000, .nn = "Minh_Tran", .jpt = 2, .dw = "17/12/2026"},
      {.uid = 9004, .c = 512'300, .nn = "LuckyKoi", .jpt = 1, .dw = "22/12/2026"},
  };
};

ZUVI_SANDBOX_FEATURE(Jackpot);

}  // namespace ZUVI::sandbox
