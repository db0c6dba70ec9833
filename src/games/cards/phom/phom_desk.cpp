// Phom's desk: its own faces, whose ranks run from the Ace, on the melding desk.
#include "engine/content/script.h"
#include "games/cards/melding/meld_desk.h"

namespace ZUVI::XARN::Phom {

class PhomDesk : public CARDS::MeldDesk {
 protected:
  // A touched card rises 15; the move times are the kit's.
  CARDS::MeldDeskLayout Layout() const override {
    return {.cards = {.cardPrefab = "PhomCard", .faces = "phom_card_"}, .raised = 15};
  }
};

ZUVI_SCRIPT(PhomDesk)

}  // namespace ZUVI::XARN::Phom
