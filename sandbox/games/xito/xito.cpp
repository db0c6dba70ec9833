// XiTo on the sandbox's Xarn server: its lasting tables of five seats, the tables that players may open, and the
// deals made to order.
#include "sandbox/core/commands.h"
#include "sandbox/games/cards/buy_in_table.h"
#include "sandbox/games/xito/xito_table.h"
#include "sandbox/xarn/server.h"

namespace ZUVI::sandbox::xito {

// Ties the XiTo table to the sandbox: MakeRoom builds every room as an XiToTable, the type that
// the commands below ask CurrentRoom for. The commands only set up or read that table; the hand
// itself is run there.
class XiTo : public BuyInTableGame {
 public:
  explicit XiTo(Sandbox& sandbox) : BuyInTableGame(sandbox, 42, "XiTo", "xito") {
    Command("xito script JSON",
            "deals the next hand at the player's table to order: {\"hands\":[[up,down,3rd,4th,5th],...]}, the humans "
            "first, then the bots, in seat order",
            [this](Arguments& words) {
              const std::string text = words.Word();
              const auto deal = json::Parse<ScriptedDeal>(text);
              if (!deal) throw CommandError("{} is not a deal", text);
              // Script checks the cards and throws before it stores anything, so a faulty order
              // leaves an earlier one in place.
              CurrentRoom<XiToTable>().Script(*deal);
            });
    Command("xito deal KIND",
            "deals the next hand to order: win (the player holds three aces against a pair of kings), lose (his pair "
            "of twos against the kings' two pairs)",
            [this](Arguments& words) {
              const std::string kind = words.Choice({"win", "lose"});
              ScriptedDeal deal;
              if (kind == "win") {
                // Four hands are fixed. A fifth player is dealt from the rest of the shuffled
                // deck, so the promised outcome is certain only with up to four in the hand.
                deal.hands = {hands::ParseCards("Ah As Ad 7c 2h"), hands::ParseCards("Kh Ks 9d 8c 3h"),
                              hands::ParseCards("Qh Js 6d 5c 4h"), hands::ParseCards("Th 9s 8d 4c 3s")};
              } else {
                // The third hand is ace high and the fourth a pair of fours, so the two pairs in
                // the second hand beat all the others named here.
                deal.hands = {hands::ParseCards("2h 2s 7d 9c Jh"), hands::ParseCards("Kh Ks Qd Qc 3h"),
                              hands::ParseCards("5h 6s 8d Tc Ad"), hands::ParseCards("Th 9h 4d 4c 3c")};
              }
              CurrentRoom<XiToTable>().Script(std::move(deal));
            });
    Command("xito bots MODE",
            "how the bots at the player's table (and his autoplay) bet: cards (by their cards, with chance), raise "
            "(each raises once a round by the least it may, and follows otherwise) or fold (they fold to any bet)",
            [this](Arguments& words) {
              const std::string mode = words.Choice({"cards", "raise", "fold"});
              // The mode belongs to the table and lasts beyond the current hand, until it is set
              // again.
              CurrentRoom<XiToTable>().SetBots(mode == "raise"  ? XiToTable::BotMode::Raise
                                               : mode == "fold" ? XiToTable::BotMode::Fold
                                                                : XiToTable::BotMode::ByCards);
            });
    Command("xito card-gap SECONDS",
            "how soon the next card follows the betting round's last move, and a card that nobody can bet on the one "
            "before it (1.6 and 2.5 s unless told)",
            [this](Arguments& words) {
              const double seconds = words.Number();
              // Zero is allowed. The one value replaces both default gaps from then on, while the
              // wait after the first deal and the pause before the result keep their own lengths.
              // A timer already running is not changed.
              if (seconds < 0 || seconds > 60) throw CommandError("{} seconds is no gap between cards", seconds);
              CurrentRoom<XiToTable>().SetCardGap(seconds);
            });
    Command("xito cards", "prints how many cards each player of the running hand holds; 0 without one",
            [this]() -> std::string {
              const XiToTable& table = CurrentRoom<XiToTable>();
              // InMatch also makes sure that match() is not null. The count runs from 2 to 5 and
              // is that of the players still in; a folded player may hold fewer.
              return table.InMatch() ? std::to_string(table.match()->cardsEach()) : "0";
            });
  }

  std::optional<std::string> RefuseTable(const RoomSetup& setup) const override {
    // Only these two rule strings are accepted, compared character for character; the base class
    // then makes its own checks.
    if (setup.rules != "1,0" && setup.rules != "0,0") return "There is no table with those rules.";
    return BuyInTableGame::RefuseTable(setup);
  }

 private:
  std::unique_ptr<XarnRoom> MakeRoom(const RoomSetup& setup) override {
    return std::make_unique<XiToTable>(*this, setup);
  }
};

ZUVI_SANDBOX_FEATURE(XiTo);

}  // namespace ZUVI::sandbox::xito
