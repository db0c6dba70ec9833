/*
 * Registers the game with its id and control prefix, adds two control commands, and builds the
 * tables. Both commands look up the table through CurrentRoom at the moment they run, so they hold
 * no table between calls. One hands the next deal to ForceDeal; the other reads back what the
 * table noted from the player's last play.
 */
#include "sandbox/games/bigtwo/big_two.h"

#include "sandbox/games/bigtwo/big_two_table.h"

namespace ZUVI::sandbox::bigtwo {

BigTwo::BigTwo(Sandbox& sandbox) : SheddingGame(sandbox, 430, "BigTwo") {
  Command("bigtwo deal KIND",
          "makes the next deal give the player a hand with a pair, a three, a straight and a flush, leading or "
          "following a lone 3 of clubs; or instant-win, all four 2s",
          [this](Arguments& words) {
            const std::string kind = words.Choice({"leading", "following", "instant-win"});
            // The last arm takes whatever is neither of the first two, so a new word in the list
            // needs its own test.
            CurrentRoom<BigTwoTable>().ForceDeal(kind == "leading"     ? ForcedDeal::Leading
                                                 : kind == "following" ? ForcedDeal::Following
                                                                       : ForcedDeal::InstantWin);
          });
  Command("bigtwo sent-play", "the cards of the player's last play, in the order the request named them, by index",
          [this] {
            std::string cards;
            for (const int card : CurrentRoom<BigTwoTable>().lastPlaySent()) {
              // Cards 0 and 13 give "0,13"; before any play the text is empty.
              cards += (cards.empty() ? "" : ",") + std::to_string(card);
            }
            return cards;
          });
}

std::unique_ptr<XarnRoom> BigTwo::MakeRoom(const RoomSetup& setup) {
  return std::make_unique<BigTwoTable>(*this, setup);
}

ZUVI_SANDBOX_FEATURE(BigTwo);

}  // namespace ZUVI::sandbox::bigtwo
