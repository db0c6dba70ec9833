// Poker on the sandbox's Xarn server: its lasting tables of five seats, the tables that players may open, and the
// deals made to order.
#include <algorithm>

#include "sandbox/core/commands.h"
#include "sandbox/games/cards/card_table.h"
#include "sandbox/games/poker/poker_table.h"
#include "sandbox/xarn/server.h"

namespace ZUVI::sandbox::poker {
namespace {

constexpr std::int64_t kBets[] = {10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
constexpr int kTurnSeconds[] = {15, 20, 30};

}  // namespace

class Poker : public CardTableGame {
 public:
  explicit Poker(Sandbox& sandbox)
      : CardTableGame(sandbox,
                      {.id = 425,
                       .title = "Poker",
                       .isCardGame = true,
                       .entry = XarnEntry::Lobby,
                       .seats = 5,
                       .minPlayers = 2,
                       .tables = {{.bet = 100, .rules = "1,0", .turnSeconds = 15, .bots = 2},
                                  {.bet = 1000, .rules = "1,0", .turnSeconds = 20, .bots = 3},
                                  {.bet = 5000, .rules = "1,0", .turnSeconds = 30, .bots = 4},
                                  {.bet = 10000, .rules = "1,0", .turnSeconds = 15, .bots = 0}}},
                      "poker") {
    Command("poker script JSON",
            "deals the next hand at the player's table to order: {\"holes\":[[a,b],...],\"board\":[five cards]}, the "
            "humans first, then the bots, in seat order",
            [this](Arguments& words) {
              const std::string text = words.Word();
              const auto deal = json::Parse<ScriptedDeal>(text);
              if (!deal) throw CommandError("{} is not a deal", text);
              CurrentRoom<PokerTable>().Script(*deal);
            });
    Command("poker deal KIND",
            "deals the next hand to order: win (the player's aces make a full house), lose (his pair of twos loses to "
            "the kings)",
            [this](Arguments& words) {
              const bool win = words.Choice({"win", "lose"}) == "win";
              ScriptedDeal deal;
              deal.holes =
                  win ? std::vector{hands::ParseCards("Ah As"), hands::ParseCards("Kh Ks"), hands::ParseCards("7c 2d"),
                                    hands::ParseCards("9c 8d"), hands::ParseCards("Jc 3s")}
                      : std::vector{hands::ParseCards("2h 2s"), hands::ParseCards("Kh Ks"), hands::ParseCards("7c 3d"),
                                    hands::ParseCards("9c 8d"), hands::ParseCards("Jc 4s")};
              deal.board = win ? hands::ParseCards("Ad Kd 5c 6h Qs") : hands::ParseCards("Kc 5d 6c Th Qs");
              CurrentRoom<PokerTable>().Script(std::move(deal));
            });
    Command(
        "poker bots MODE",
        "how the bots at the player's table (and his autoplay) bet: cards (by their cards, with chance), call (they "
        "call or check) or raise (each raises once a round by the least it may, and calls otherwise)",
        [this](Arguments& words) {
          const std::string mode = words.Choice({"cards", "call", "raise"});
          CurrentRoom<PokerTable>().SetBots(mode == "call"    ? PokerTable::BotMode::Call
                                            : mode == "raise" ? PokerTable::BotMode::Raise
                                                              : PokerTable::BotMode::ByCards);
        });
    Command("poker money", "prints the money that the player brought to his table: 1.234.567",
            [this] { return DottedCoins(CurrentRoom<PokerTable>().MoneyOf(server().Current().id)); });
    Command("poker turn", "prints whose turn it is at the player's table: me, other, or none", [this]() -> std::string {
      const PokerTable& table = CurrentRoom<PokerTable>();
      if (!table.InMatch() || table.match()->turn() == 0) return "none";
      const HoldemPlayer* own = table.match()->OfUser(server().Current().id);
      return own && own->pn == table.match()->turn() ? "me" : "other";
    });
    Command("poker restores", "prints how often the player's table was laid out for him again (resumes and \"ggd\")",
            [this] { return std::to_string(CurrentRoom<PokerTable>().RestoresOf(server().Current().id)); });
    Command("poker board", "prints how many table cards are turned in the running hand; 0 without one",
            [this]() -> std::string {
              const PokerTable& table = CurrentRoom<PokerTable>();
              return table.InMatch() ? std::to_string(table.match()->Board().size()) : "0";
            });
  }

  std::optional<std::string> RefuseTable(const RoomSetup& setup) const override {
    if (std::ranges::find(kBets, setup.bet) == std::end(kBets)) return "There is no table with that bet.";
    if (std::ranges::find(kTurnSeconds, setup.turnSeconds) == std::end(kTurnSeconds)) {
      return "There is no table with that turn time.";
    }
    return std::nullopt;
  }

 private:
  std::unique_ptr<XarnRoom> MakeRoom(const RoomSetup& setup) override {
    return std::make_unique<PokerTable>(*this, setup);
  }
};

ZUVI_SANDBOX_FEATURE(Poker);

}  // namespace ZUVI::sandbox::poker
