/*
 * Rebuilds a full list of targets from the match on each Show, then moves the card views to fit
 * it. Place pairs targets with views by key: a known key keeps its view, a new one gets a fresh
 * view, and a view whose key is gone is destroyed. The last targets stay in placed_, where
 * SecondsTo compares old and new rows to time a move. OnCreated has to run first, as it fetches
 * the layout and the parent of the views.
 */
#include "games/cards/melding/meld_desk.h"

#include <algorithm>
#include <vector>

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace ZUVI::CARDS {
namespace {

// A face-up card has the same key in the hand, the discards and the melds, so its one view travels
// between them. A key may therefore stand only once in a list of targets.
std::string Key(int card) { return "Card" + std::to_string(card); }

}  // namespace

std::string MeldDesk::CardPicture(int card) const { return layout_.cards.Picture(card); }

void MeldDesk::OnCreated() {
  layout_ = Layout();
  cards_ = node().Find("Cards");
  if (!cards_) cards_ = node().AddChild("Cards");
  SetVisible(node(), "Deck", false);
}

// A row's position is relative to its place, so both are added: a place at 400 with a row at -50
// gives 350. A missing row gives the zero point.
Vec3 MeldDesk::Anchor(int place, std::string_view row) const {
  const Ref<Node> anchor = node().Find("Place" + std::to_string(place) + "/" + std::string(row));
  return anchor ? anchor->position() + anchor->parent()->position() : Vec3{};
}

// The order of the targets is also the drawing order, since Place brings each view to the front in
// turn: the own hand first, then the players, then a U player's melds.
void MeldDesk::Show(const MeldMatch& match, const PlaceOfPlayer& placeOf, bool ownSeated, bool dealing) {
  std::vector<Target> targets;
  const Vec3 deck = node().At("Deck").position();
  const int ownPn = match.ownPn();

  // The own hand, highest card first, from the left.
  if (ownSeated && ownPn > 0) {
    const Vec3 hand = node().At("Hand").position();
    const auto& cards = match.hand();
    // Centres the row on its node: 9 cards at a spacing of 58 run from -232 to 232.
    const float first = -(static_cast<float>(cards.size()) - 1) / 2 * layout_.handSpacing;
    for (std::size_t i = 0; i < cards.size(); ++i) {
      const int card = cards[i];
      const bool up = match.IsRaised(card);
      targets.push_back(
          {.key = Key(card),
           .row = Row::Hand,
           .face = card,
           .position = hand + Vec3(first + static_cast<float>(i) * layout_.handSpacing, up ? layout_.raised : 0, 0),
           .scale = layout_.handScale,
           .glow = up,
           .arrow = up && match.IsMarked(card),
           .touchable = true,
           .from = deck});
    }
  }

  for (const MeldPlayer& player : match.players()) {
    const int place = placeOf(player.pn);
    if (place < 0 || place >= kPlaces) continue;
    const Vec3 seat = Anchor(place, "");
    // Discards, in the order they were played; the last one of the table stands out.
    const Vec3 played = Anchor(place, "Played");
    float dir = Direction(played);
    for (std::size_t i = 0; i < player.played.size(); ++i) {
      const int card = player.played[i];
      const bool last = card == match.lastDiscard() && player.pn == match.discarderPn();
      targets.push_back({.key = Key(card),
                         .row = Row::Played,
                         .face = card,
                         .position = played + Vec3(dir * static_cast<float>(i) * layout_.playedSpacing,
                                                   last ? layout_.lastDiscardRise : 0, 0),
                         .scale = layout_.playedScale,
                         .glow = last,
                         .from = seat});
    }
    // Laid melds first, then those eaten and not laid yet, one after another along the row.
    std::vector<const Meld*> melds;
    for (const Meld& meld : match.laid()) {
      if (meld.ownerPn == player.pn) melds.push_back(&meld);
    }
    for (const Meld& meld : player.eaten) melds.push_back(&meld);
    Vec3 at = Anchor(place, "Melds");
    dir = Direction(at);
    const std::size_t laidCount = melds.size() - player.eaten.size();
    for (std::size_t m = 0; m < melds.size(); ++m) {
      const Meld* meld = melds[m];
      // The same meld changes from eaten2_5 to laid2_5 when player 2 lays it down. SecondsTo
      // relies on the prefix and on that change to tell a lay-down from a card sent later.
      const std::string meldKey =
          (m < laidCount ? "laid" : "eaten") + std::to_string(meld->ownerPn) + "_" + std::to_string(meld->id);
      for (std::size_t i = 0; i < meld->cards.size(); ++i) {
        const int card = meld->cards[i];
        const bool hidden = !CARD::IsCard(card);
        // A hidden card has no number to go by, so its key is built from player, meld and index;
        // otherwise the two backs of one meld would share a view.
        targets.push_back({.key = hidden ? "Meld" + std::to_string(player.pn) + "_" + std::to_string(meld->id) + "_" +
                                               std::to_string(i)
                                         : Key(card),
                           .row = Row::Meld,
                           .meld = meldKey,
                           .face = card,
                           .position = at + Vec3(dir * static_cast<float>(i) * layout_.meldSpacing, 0, 0),
                           .scale = layout_.meldScale,
                           .glow = card == meld->mainCard && player.pn == ownPn,
                           .from = seat});
      }
      // From the first card of this meld to the first of the next: for three cards 2 times 22,
      // plus 18 and 46, makes 108.
      at = at + Vec3(dir * (static_cast<float>(meld->cards.size() - 1) * layout_.meldSpacing + layout_.meldGap +
                            layout_.meldWidth),
                     0, 0);
    }
    // Another player's hand: backs while he plays, his cards face up once the match shows them.
    if (player.pn == ownPn && ownSeated) continue;
    // Faces and backs have different keys, so once the remaining cards are known the backs go, and
    // faces new to the table fly out from the seat.
    if (!player.remaining.empty()) {
      const Vec3 left = Anchor(place, "Left");
      dir = Direction(left);
      for (std::size_t i = 0; i < player.remaining.size(); ++i) {
        const int card = player.remaining[i];
        targets.push_back({.key = Key(card),
                           .face = card,
                           .position = left + Vec3(dir * static_cast<float>(i) * layout_.leftSpacing, 0, 0),
                           .scale = layout_.leftScale,
                           .from = seat});
      }
    } else if (match.isPlaying()) {
      const Vec3 backs = Anchor(place, "Backs");
      dir = Direction(backs);
      constexpr int kBacks = 5;
      for (int i = 0; i < kBacks; ++i) {
        targets.push_back({.key = "Back" + std::to_string(place) + "_" + std::to_string(i),
                           .position = backs + Vec3(dir * static_cast<float>(i) * layout_.backSpacing, 0, 0),
                           .scale = layout_.backScale,
                           .from = deck});
      }
    }
  }

  // A U player's melds side by side in the middle.
  const Vec3 u = node().At("U").position();
  const auto& uMelds = match.uMelds();
  const std::size_t shown = std::min<std::size_t>(uMelds.size(), 3);
  for (std::size_t m = 0; m < shown; ++m) {
    const auto& meld = uMelds[m];
    const float middle = (static_cast<float>(m) - (static_cast<float>(shown) - 1) / 2) * layout_.uMeldStep;
    for (std::size_t i = 0; i < meld.size(); ++i) {
      const float offset = (static_cast<float>(i) - (static_cast<float>(meld.size()) - 1) / 2) * layout_.meldSpacing;
      // Keyed by slot, not by card, so a card that also lies in a hand or a meld row keeps its own
      // view there.
      targets.push_back({.key = "U" + std::to_string(m) + "_" + std::to_string(i),
                         .face = meld[i],
                         .position = u + Vec3(middle + offset, 0, 0),
                         .scale = layout_.meldScale,
                         .from = u});
    }
  }
  Place(targets, dealing);
}

// Creates the view at its starting point but records it nowhere; the caller has to keep or destroy
// it.
Node& MeldDesk::Make(const Target& target) {
  const auto prefab = World::Current().Service<Resources>().Get<Prefab>(std::string(layout_.cards.cardPrefab));
  Node& view = prefab->Instantiate(*cards_);
  view.SetPosition(target.from);
  view.SetScale(layout_.backScale);
  return view;
}

void MeldDesk::Place(const std::vector<Target>& targets, bool dealing) {
  std::map<std::string, Ref<Node>> kept;
  int fresh = 0;
  for (const Target& target : targets) {
    const auto found = views_.find(target.key);
    const bool known = found != views_.end() && found->second;
    Node& view = known ? *found->second : Make(target);
    kept[target.key] = view;
    view.SetName(target.key);
    view.MoveToFront();
    SetPicture(view, "", CardPicture(target.face));
    SetVisible(view, "_glow", target.glow);
    SetVisible(view, "_arrow", target.arrow);
    const int card = target.face;
    if (Button* button = view.Peek<Button>()) {
      button->SetGreysOut(false);
      button->SetInteractable(target.touchable);
    }
    if (target.touchable) {
      OnTap(view, "", this, [this, card] {
        if (onCardTouched) onCardTouched(card);
      });
    }
    // Compares with where the view is now, not where it was sent, so a card still in flight starts
    // a new move from its present position.
    const bool moved = glm::distance(view.position(), target.position) > 0.5f || view.scale().x != target.scale;
    if (!moved) continue;
    KillTweensBelow(view);
    // Only cards new in a deal wait, each 0.03 s longer than the one before: the tenth starts
    // after 0.27 s.
    const float delay = !known && dealing ? static_cast<float>(fresh++) * layout_.dealStep : 0;
    const float seconds = SecondsTo(target, known, dealing);
    MoveTo(view, target.position, seconds).Delay(delay).Eased(Ease::OutCubic);
    ScaleTo(view, target.scale, seconds).Delay(delay);
  }
  for (auto& [key, view] : views_) {
    if (view && !kept.contains(key)) view->Destroy();
  }
  views_ = std::move(kept);
  // Replaced only now, since SecondsTo needed the former rows during the loop.
  placed_.clear();
  for (const Target& target : targets) placed_[target.key] = target;
}

// The deal is checked first, or a dealt card of the own hand would take the time of a drawn one. A
// card that fits no case, such as one swapped from a meld into the hand, takes moveSeconds.
float MeldDesk::SecondsTo(const Target& target, bool known, bool dealing) const {
  const auto before = placed_.find(target.key);
  const Target* was = known && before != placed_.end() ? &before->second : nullptr;
  if (!known && dealing) return layout_.dealSeconds;
  // A touch moves a card up or down in its place of the hand.
  if (was && was->row == Row::Hand && target.row == Row::Hand) return layout_.touchSeconds;
  // A discard, and a card drawn from the deck into the hand.
  if (target.row == Row::Played && (!was || was->row != Row::Played)) return layout_.flySeconds;
  if (target.row == Row::Hand && !was) return layout_.flySeconds;
  // A card that joins a meld already laid on the table was sent there.
  if (target.row == Row::Meld && target.meld.starts_with("laid") && (!was || was->meld != target.meld)) {
    // In a lay-down the meld was not there last time, so its cards fall through to 0.6 s; a card
    // joining a meld that was there takes 2 s.
    const bool meldLay =
        std::ranges::any_of(placed_, [&](const auto& entry) { return entry.second.meld == target.meld; });
    if (meldLay) return layout_.sendSeconds;
  }
  return layout_.moveSeconds;
}

void MeldDesk::FlyFromDeck(int place) {
  if (place < 0 || place >= kPlaces) return;
  Node& back = Make({.from = node().At("Deck").position()});
  back.SetName("Drawn");
  // This view is not in views_, so neither Place nor Clear removes it; it destroys itself on
  // arrival, and the Ref lets the callback notice that it has gone already.
  const Ref<Node> view = back;
  MoveTo(back, Anchor(place, "Backs"), layout_.flySeconds).Eased(Ease::OutCubic).OnComplete([view] {
    if (view) view->Destroy();
  });
}

void MeldDesk::ShowDeck(int left) {
  SetVisible(node(), "Deck", left >= 0);
  if (left >= 0) SetText(node(), "Deck/Count", std::to_string(left));
}

void MeldDesk::Clear() {
  // With rows and views both forgotten, the next Show treats every card as new.
  placed_.clear();
  for (auto& [key, view] : views_) {
    if (view) view->Destroy();
  }
  views_.clear();
  ShowDeck(-1);
}

}  // namespace ZUVI::CARDS
