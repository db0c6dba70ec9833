// TienLen on the sandbox's Xarn server: a lobby of lasting tables with bots, and the control commands that a
// journey uses to steer a match.
#include <algorithm>

#include "games/cards/kit/protocol/shedding_records.h"
#include "sandbox/games/cards/card_table.h"
#include "sandbox/games/tienlen/tien_len_table.h"
#include "sandbox/xarn/server.h"

namespace ZUVI::sandbox::tienlen {

class TienLen : public CardTableGame {
 public:
  explicit TienLen(Sandbox& sandbox)
      : CardTableGame(sandbox,
                      {.id = 40,
                       .title = "TienLen",
                       .isCardGame = true,
                       .entry = XarnEntry::Lobby,
                       .seats = 4,
                       .minPlayers = 2,
                       .tables = {{.bet = 1000, .rules = "1,0", .turnSeconds = 20, .bots = 2},
                                  {.bet = 5000, .rules = "0,0", .turnSeconds = 15, .bots = 3},
                                  {.bet = 10000, .rules = "1,0", .turnSeconds = 30, .bots = 1},
                                  {.bet = 50000, .rules = "1,0", .turnSeconds = 20, .bots = 0}}},
                      "tienlen") {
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
    Command("tienlen hand", "prints how many cards the player holds", [this]() -> std::string {
      const TienLenMatch* match = Table().match();
      const Hand* hand = match ? match->Of(server().Current().id) : nullptr;
      return hand ? std::to_string(hand->cards.size()) : "0";
    });
  }

 private:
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
