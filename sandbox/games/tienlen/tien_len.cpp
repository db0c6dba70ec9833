// TienLen on the sandbox's Xarn server: its lasting tables, and the deals made to order.
#include "games/cards/kit/protocol/shedding_records.h"
#include "sandbox/games/shedding/shedding_game.h"
#include "sandbox/games/tienlen/tien_len_table.h"
#include "sandbox/xarn/server.h"

namespace ZUVI::sandbox::tienlen {

class TienLen : public shedding::SheddingGame {
 public:
  explicit TienLen(Sandbox& sandbox) : SheddingGame(sandbox, 40, "TienLen") {
    Command("tienlen deal KIND [BOT]",
            "makes the next deal give the player leading, following, four-pairs or instant-win, or give the instant "
            "win to a bot (bot-instant-win; BOT counts the seated bots from 1, the first by default)",
            [this](Arguments& words) {
              const std::string kind =
                  words.Choice({"leading", "following", "four-pairs", "instant-win", "bot-instant-win"});
              // The last branch takes whatever is left, so a new word in the list above needs its
              // own test here or it would deal a bot's instant win. The bot number defaults to 1
              // and is read for every kind, but the table uses it only for bot-instant-win.
              CurrentRoom<TienLenTable>().ForceDeal(kind == "leading"       ? ForcedDeal::Leading
                                                    : kind == "following"   ? ForcedDeal::Following
                                                    : kind == "four-pairs"  ? ForcedDeal::FourPairs
                                                    : kind == "instant-win" ? ForcedDeal::InstantWin
                                                                            : ForcedDeal::BotInstantWin,
                                                    words.Int(1));
            });
    Command("tienlen result-marks THIRTEEN SPADES",
            "gives the player's line of the next result these thirteen-card and 3-of-spades fields (1 won, -1 lost, "
            "0 neither)",
            [this](Arguments& words) {
              const int thirteen = words.Int();
              const int spades = words.Int();
              // The marks are tied to the current player's id and override what the match would
              // give him. The table drops them after the next result, so they must be set again
              // for another match.
              CurrentRoom<TienLenTable>().ForceMarks(server().Current().id, thirteen, spades);
            });
    // Only the message is sent and the match does not change. If the player then asks for the
    // turn, TakeTurn still refuses him unless he really holds a run that beats the table.
    Command("tienlen offer-turn", "tells the player that he may take the turn with four consecutive pairs (202)",
            [this] { server().Current().Answer(CARDS::SHEDDING::Cmd::ReceiveGetTurnFourPairs); });
  }

 private:
  // The commands above cast the current room to TienLenTable, so the rooms made here must be of
  // that type.
  std::unique_ptr<XarnRoom> MakeRoom(const RoomSetup& setup) override {
    return std::make_unique<TienLenTable>(*this, setup);
  }
};

ZUVI_SANDBOX_FEATURE(TienLen);

}  // namespace ZUVI::sandbox::tienlen
