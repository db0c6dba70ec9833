// TienLen on the sandbox's Xarn server: a lobby of lasting tables with bots, and the control commands that a
// journey uses to steer a match.
#include <algorithm>

#include "games/cards/kit/protocol/shedding_records.h"
#include "sandbox/games/tienlen/tien_len_table.h"
#include "sandbox/xarn/game.h"
#include "sandbox/xarn/server.h"

namespace ZUVI::sandbox::tienlen {

class TienLen : public XarnGame {
 public:
  explicit TienLen(Sandbox& sandbox)
      : XarnGame(sandbox, {.id = 40,
                           .title = "TienLen",
                           .isCardGame = true,
                           .entry = XarnEntry::Lobby,
                           .seats = 4,
                           .minPlayers = 2,
                           .tables = {{.bet = 1000, .rules = "1,0", .turnSeconds = 20, .bots = 2},
                                      {.bet = 5000, .rules = "0,0", .turnSeconds = 15, .bots = 3},
                                      {.bet = 10000, .rules = "1,0", .turnSeconds = 30, .bots = 1},
                                      {.bet = 50000, .rules = "1,0", .turnSeconds = 20, .bots = 0}}}) {
    Command("tienlen start", "deals at the player's table now", [this] { Table().Start(); });
    Command("tienlen deal KIND", "makes the next deal give the player leading, following, four-pairs or instant-win",
            [this](Arguments& words) {
              const std::string kind = words.Choice({"leading", "following", "four-pairs", "instant-win"});
              Table().ForceDeal(kind == "leading"      ? ForcedDeal::Leading
                                : kind == "following"  ? ForcedDeal::Following
                                : kind == "four-pairs" ? ForcedDeal::FourPairs
                                                       : ForcedDeal::InstantWin);
            });
    Command("tienlen refuse-next TEXT", "refuses the player's next play with this text",
            [this](Arguments& words) { Table().RefuseNext(Join(words.Rest())); });
    Command("tienlen autoplay FLAG", "plays the humans' turns at the player's table as the bots do",
            [this](Arguments& words) { Table().SetAutoplay(words.Flag()); });
    Command("tienlen think SECONDS", "how long the bots at the player's table think before they play (1.2)",
            [this](Arguments& words) { Table().SetThinkSeconds(std::max(0.05, words.Number())); });
    Command("tienlen expire", "ends the current turn as its time would", [this] { Table().ExpireTurn(); });
    Command("tienlen hand", "prints how many cards the player holds", [this]() -> std::string {
      const TienLenMatch* match = Table().match();
      const Hand* hand = match ? match->Of(server().Current().id) : nullptr;
      return hand ? std::to_string(hand->cards.size()) : "0";
    });
    Command("tienlen coins", "prints the player's coins as the table shows them: 1.234.567",
            [this] { return Dotted(server().Current().Coins()); });
    Command("tienlen playing", "prints whether a match is running at the player's table", [this]() -> std::string {
      const TienLenMatch* match = Table().match();
      return match && !match->ended() ? "yes" : "no";
    });
  }

 private:
  static std::string Dotted(std::int64_t coins) {
    std::string digits = std::to_string(coins < 0 ? -coins : coins);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ".");
    return coins < 0 ? "-" + digits : digits;
  }
  static std::string Join(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
  }
  TienLenTable& Table() const { return CurrentRoom<TienLenTable>(); }
  std::unique_ptr<XarnRoom> MakeRoom(const RoomSetup& setup) override {
    return std::make_unique<TienLenTable>(*this, setup);
  }
};

ZUVI_SANDBOX_FEATURE(TienLen);

}  // namespace ZUVI::sandbox::tienlen
