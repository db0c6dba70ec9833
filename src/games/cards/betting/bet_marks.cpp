/*
 * Moves chips between a bettor, the place marks, the pot and a winner, and keeps the amounts in
 * step with them. Chips come from the pool under Chips, whose lent list is the record of what is
 * on the table; SweepToPot, PayTo and ChipsOut read it. Bet and SweepToPot set their labels in
 * completion callbacks, so an amount appears when its chip lands. Setup should come before the
 * first chip, as it supplies the steps and the picture prefix.
 */
#include "games/cards/betting/bet_marks.h"

#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "games/common/money_text.h"
#include "games/table/kit/chip_pool.h"
#include "games/table/kit/stake.h"

namespace ZUVI::CARDS::BETTING {
namespace {

using XARN::TABLE::ChipPool;

constexpr float kToMarkSeconds = 0.5f;
constexpr float kToPotSeconds = 0.5f;
constexpr float kToWinnerSeconds = 1.0f;
constexpr float kWinnerScale = 0.3f;

std::string Mark(int place) { return "Mark" + std::to_string(place); }

}  // namespace

void BetMarks::OnCreated() { Clear(); }

void BetMarks::Setup(std::span<const int> steps, std::string pictures, std::function<void(std::int64_t)> sound) {
  // The steps are copied, so the caller's span need only last for this call.
  steps_.assign(steps.begin(), steps.end());
  pictures_ = std::move(pictures);
  sound_ = std::move(sound);
}

int BetMarks::ChipKind(std::int64_t amount) const { return XARN::TABLE::ChipKindOf(steps_, amount); }

int BetMarks::ChipsOut() const { return static_cast<int>(ChipPool::Of(node().At("Chips")).Lent().size()); }

Node* BetMarks::Chip(std::int64_t amount) {
  Node* chip = ChipPool::Of(node().At("Chips")).GetObject();
  if (!chip) return nullptr;
  // A negative kind falls back to picture 0.
  SetPicture(*chip, "", pictures_ + std::to_string(std::max(0, ChipKind(amount))));
  return chip;
}

// A small random offset, so that chips sent to one spot spread out instead of stacking exactly.
Vec3 BetMarks::Scatter() const {
  Random& random = Rng();
  return Vec3(random.Int(-20, 20), random.Int(-10, 20), 0);
}

void BetMarks::Bet(int place, Vec3 from, std::int64_t chip, std::int64_t mark) {
  if (place < 0 || place >= kPlaces) return;
  Node* made = Chip(chip);
  if (!made) return;
  made->SetWorldPosition(from);
  if (sound_) sound_(mark);
  const Vec3 to = node().At(Mark(place) + "/ChipSpot").WorldPosition() + Scatter();
  MoveTo(*made, to, kToMarkSeconds, Space::World).Eased(Ease::OutExpo).OwnedBy(this).OnComplete([this, place, mark] {
    ShowMark(place, mark);
  });
}

void BetMarks::SweepToPot(std::int64_t pot) {
  HideMarks();
  const Vec3 spot = node().At("PotSpot").WorldPosition();
  for (Node* chip : ChipPool::Of(node().At("Chips")).Lent()) {
    // A chip may still be flying to its mark; that move has to end before the new one steers it.
    KillTweens(*chip);
    if (sound_) sound_(0);
    MoveTo(*chip, spot + Scatter(), kToPotSeconds, Space::World)
        .Eased(Ease::OutExpo)
        .OwnedBy(this)
        .OnComplete([this, pot] { ShowPot(pot); });
  }
}

void BetMarks::PayTo(Vec3 to) {
  HideMarks();
  const std::vector<Node*> chips = ChipPool::Of(node().At("Chips")).Lent();
  // With no chip to land, no callback would hide the pot, so it goes here.
  if (chips.empty()) return SetVisible(node(), "Pot", false);
  for (Node* chip : chips) {
    KillTweens(*chip);
    if (sound_) sound_(0);
    ScaleTo(*chip, kWinnerScale, kToWinnerSeconds).Eased(Ease::OutExpo).OwnedBy(this);
    const Ref<Node> flown = chip;
    MoveTo(*chip, to, kToWinnerSeconds, Space::World).Eased(Ease::OutExpo).OwnedBy(this).OnComplete([this, flown] {
      if (flown) ChipPool::Of(node().At("Chips")).PoolObject(*flown);
      // The chip is given back first, so that the count leaves it out; the last one to land finds
      // 0 and hides the pot. With three chips the landings see 2, 1 and 0.
      if (ChipsOut() == 0) SetVisible(node(), "Pot", false);
    });
  }
}

void BetMarks::PlaceOnPot(std::int64_t chip, std::int64_t pot) {
  if (Node* made = Chip(chip)) made->SetWorldPosition(node().At("PotSpot").WorldPosition());
  ShowPot(pot);
}

void BetMarks::ShowPot(std::int64_t pot) {
  SetVisible(node(), "Pot", true);
  SetText(node(), "Pot/_txt", GAMES::FormatMoney(pot, GAMES::MoneySign::Dropped));
}

void BetMarks::ShowMark(int place, std::int64_t amount) {
  if (place < 0 || place >= kPlaces) return;
  SetVisible(node(), Mark(place), true);
  SetText(node(), Mark(place) + "/_txt", GAMES::FormatMoney(amount, GAMES::MoneySign::Dropped));
}

void BetMarks::HideMarks() {
  for (int place = 0; place < kPlaces; ++place) SetVisible(node(), Mark(place), false);
}

void BetMarks::Clear() {
  ChipPool::Of(node().At("Chips")).PoolAllObject();
  HideMarks();
  SetVisible(node(), "Pot", false);
}

ZUVI_SCRIPT(BetMarks)

}  // namespace ZUVI::CARDS::BETTING
