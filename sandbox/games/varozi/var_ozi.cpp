// VarOzi on the sandbox's Xarn server: its lasting tables, and the deals made to order.
#include "sandbox/games/shedding/shedding_game.h"
#include "sandbox/games/varozi/var_ozi_table.h"

namespace ZUVI::sandbox::varozi {

class VarOzi : public shedding::SheddingGame {
 public:
  explicit VarOzi(Sandbox& sandbox) : SheddingGame(sandbox, 201, "VarOzi") {
    Command("varozi deal KIND",
            "makes the next deal give the player a pair, three of a kind and a run to lead, or to follow a lone 3; "
            "chop, a four of a kind to chop a 2; announce, a hand to go out with; or instant-N, an instant win of kind "
            "N (1, 2, 4, 5, 6 or 7)",
            [this](Arguments& words) {
              const std::string kind = words.Choice({"leading", "following", "chop", "announce", "instant-1",
                                                     "instant-2", "instant-4", "instant-5", "instant-6", "instant-7"});
              auto& table = CurrentRoom<VarOziTable>();
              // The last character is the kind's number, so "instant-4" gives '4' - '0' = 4; this
              // works only while the kinds have a single digit. Returning here keeps these words
              // away from the chain below, which would take them for announce.
              if (kind.starts_with("instant-")) return table.ForceInstantWin(kind.back() - '0');
              // Announce is the only word left for the last branch, so a new word in the list
              // needs a test of its own.
              table.ForceDeal(kind == "leading"     ? ForcedDeal::Leading
                              : kind == "following" ? ForcedDeal::Following
                              : kind == "chop"      ? ForcedDeal::Chop
                                                    : ForcedDeal::Announce);
            });
    Command("varozi bots-announce FLAG", "the bots announce whenever they may",
            [this](Arguments& words) { CurrentRoom<VarOziTable>().SetBotsAnnounce(words.Flag()); });
  }

 private:
  // Both commands expect the current room to be a VarOziTable, so the rooms made here must keep
  // that type.
  std::unique_ptr<XarnRoom> MakeRoom(const RoomSetup& setup) override {
    return std::make_unique<VarOziTable>(*this, setup);
  }
};

ZUVI_SANDBOX_FEATURE(VarOzi);

}  // namespace ZUVI::sandbox::varozi
