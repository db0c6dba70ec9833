// Poker on the sandbox's Xarn server: its lasting tables of five seats, the tables that players may open, and the
// deals made to order.
#include "sandbox/core/commands.h"
#include "sandbox/games/cards/buy_in_table.h"
#include "sandbox/games/poker/poker_table.h"
#include "sandbox/xarn/server.h"

namespace ZUVI::sandbox::poker {

// Registers the Poker game and the commands that steer the table of the player who types them.
// Each command finds that table through CurrentRoom and leaves an order on it or reads its state;
// the orders to deal wait there until the table deals its next hand or ends the running one.
// MakeRoom builds the rooms as PokerTable, the type the commands ask for.
class Poker : public BuyInTableGame {
 public:
  explicit Poker(Sandbox& sandbox) : BuyInTableGame(sandbox, 425, "Poker", "poker") {
    // Only the shape of the JSON is tested here; PokerTable::Script checks the number of cards,
    // their range and repeats, and throws a CommandError of its own.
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
              // The first pair goes to the first human in seat order and the kings to the next in
              // line; with fewer than five seated the last pairs go unused. In the losing deal the
              // Kc on the table makes three kings against a pair of twos. No card may stand twice
              // in a deal, or Script refuses it.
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
          // The mode stays until the command is given again, unlike the orders for one hand or one
          // move.
          CurrentRoom<PokerTable>().SetBots(mode == "call"    ? PokerTable::BotMode::Call
                                            : mode == "raise" ? PokerTable::BotMode::Raise
                                                              : PokerTable::BotMode::ByCards);
        });
    Command("poker next-hand SECONDS",
            "deals the next hand this many seconds after the running hand's result, with no start to confirm",
            [this](Arguments& words) {
              const double seconds = words.Number();
              // Both 0 and 60 are accepted. The wait serves one hand only, since End takes it off
              // the table when it uses it.
              if (seconds < 0 || seconds > 60) throw CommandError("{} seconds is no time to wait for a hand", seconds);
              CurrentRoom<PokerTable>().DealNextAfter(seconds);
            });
    Command("poker raise-next", "the next bot to act at the player's table raises by the least it may",
            [this] { CurrentRoom<PokerTable>().RaiseNext(); });
    Command("poker restores", "prints how often the player's table was laid out for him again (resumes and \"ggd\")",
            [this] { return std::to_string(CurrentRoom<PokerTable>().RestoresOf(server().Current().id)); });
    Command("poker board", "prints how many table cards are turned in the running hand; 0 without one",
            [this]() -> std::string {
              const PokerTable& table = CurrentRoom<PokerTable>();
              // The table keeps its match after the hand has ended, so InMatch has to be asked
              // first; otherwise the cards of the finished hand would be counted.
              return table.InMatch() ? std::to_string(table.match()->Board().size()) : "0";
            });
  }

 private:
  std::unique_ptr<XarnRoom> MakeRoom(const RoomSetup& setup) override {
    return std::make_unique<PokerTable>(*this, setup);
  }
};

ZUVI_SANDBOX_FEATURE(Poker);

}  // namespace ZUVI::sandbox::poker
