// RazOvur on the sandbox's Xarn server: its lasting tables, and the deals made to order.
#include "base/text.h"
#include "sandbox/games/cards/card_table.h"
#include "sandbox/games/razovur/raz_ovur_table.h"
#include "sandbox/xarn/server.h"

namespace ZUVI::sandbox::razovur {

// Registers RazOvur with its four lasting tables and two commands for the table of the player who
// types them, one to shape its next deal and one to read his state. MakeRoom builds the rooms as
// RazOvurTable, the type those commands ask for.
class RazOvur : public CardTableGame {
 public:
  // With four seats, three bots leave room for one player; the table without bots needs two people
  // to reach the two players a match takes.
  explicit RazOvur(Sandbox& sandbox)
      : CardTableGame(sandbox,
                      {.id = 34,
                       .title = "RazOvur",
                       .isCardGame = true,
                       .entry = XarnEntry::Lobby,
                       .seats = 4,
                       .minPlayers = 2,
                       .tables = {{.bet = 1000, .rules = "1", .turnSeconds = 60, .bots = 2},
                                  {.bet = 5000, .rules = "1", .turnSeconds = 30, .bots = 3},
                                  {.bet = 10000, .rules = "1", .turnSeconds = 90, .bots = 1},
                                  {.bet = 50000, .rules = "1", .turnSeconds = 60, .bots = 0}}},
                      "razovur") {
    Command("razovur deal KIND",
            "makes the next deal give the player a hand that is fouled as dealt, six pairs to declare, or a plain one",
            [this](Arguments& words) {
              const std::string kind = words.Choice({"fouled", "special", "plain"});
              // Choice lets only the three words through, so the last branch stands for plain.
              CurrentRoom<RazOvurTable>().ForceDeal(kind == "fouled"    ? ForcedDeal::Fouled
                                                    : kind == "special" ? ForcedDeal::Special
                                                                        : ForcedDeal::Plain);
            });
    Command("razovur done", "prints whether the player's arrangement is done", [this]() -> std::string {
      const RazOvurMatch* match = CurrentRoom<RazOvurTable>().match();
      // Without a match, or for a player who is not in it, there is no arrangement, and the answer
      // is no.
      const Player* own = match ? match->Of(server().Current().id) : nullptr;
      return own && own->done ? "yes" : "no";
    });
  }

 private:
  std::unique_ptr<XarnRoom> MakeRoom(const RoomSetup& setup) override {
    return std::make_unique<RazOvurTable>(*this, setup);
  }
};

ZUVI_SANDBOX_FEATURE(RazOvur);

}  // namespace ZUVI::sandbox::razovur
