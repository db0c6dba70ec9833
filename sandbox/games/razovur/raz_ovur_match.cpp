/*
 * Holds a match of thirteen cards a player, which each sets out in rows of three, five and five,
 * and scores it. A constructor numbers the players from 1 and notes their special hands; Arrange,
 * Done, Rearrange and Declare then change a player's state, answering with a refusal or nothing.
 * Showdown closes the match and compares the players two by two, so what one wins another loses.
 * Suggestions searches the ways to set out a hand for strong ones that are not fouled.
 */
#include "sandbox/games/razovur/raz_ovur_match.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "cardrules/raz_ovur.h"

namespace ZUVI::sandbox::razovur {
namespace {

using CARD::RAZOVUR::RazOvurUtils;
using Type = CARD::TYPE::RazOvur;

constexpr std::size_t kHand = 13;
// Paid on top of the rows, so winning all three brings 3 + 3 = 6 points before the aces.
constexpr int kScoop = 3;
// Paid instead of rows, scoop and aces, to each opponent who neither fouled nor declared.
constexpr int kFoul = 6;
constexpr int kSpecial = 6;

// The order holds the top row at places 0 to 2, the middle at 3 to 7 and the bottom at 8 to 12. It
// must have thirteen cards, which callers make sure of first.
Cards Row(const Cards& order, int row) {
  const auto first = order.begin() + (row == 0 ? 0 : row == 1 ? 3 : 8);
  return {first, first + (row == 0 ? 3 : 5)};
}

// The row asked about as the winner is passed first. Equal rows beat each other neither way, which
// Showdown counts as a draw.
bool Beats(const Cards& a, const Cards& b) {
  return RazOvurUtils::IsRhsBiggerLhs(RazOvurUtils::DetectType(a), a, RazOvurUtils::DetectType(b), b);
}

// The suit is the remainder of the card: 49 gives 1 and is black, 50 gives 2 and is red.
bool IsRed(int card) { return card % CARD::kSuitCount >= 2; }

/// The aces of a hand; in this game the ranks run from the 2 up, so the aces are the last four cards.
int AcesIn(const Cards& hand) {
  return static_cast<int>(std::ranges::count_if(hand, [](int card) { return card >= 48 && card <= 51; }));
}

}  // namespace

RazOvurMatch::RazOvurMatch(const Seats& seated, Random& random) {
  Cards deck(CARD::kCardCount);
  std::iota(deck.begin(), deck.end(), 0);
  // Swaps each place from the last down with a random one.
  for (std::size_t i = deck.size() - 1; i > 0; --i) std::swap(deck[i], deck[random.Index(i + 1)]);
  auto next = deck.begin();
  for (const auto& [uid, seat] : seated) {
    Player& player = players_.emplace_back(Player{.uid = uid, .seat = seat});
    // Four players use up the 52 cards exactly, so there can be no more than four seats.
    player.dealt.assign(next, next + kHand);
    next += kHand;
  }
  for (std::size_t i = 0; i < players_.size(); ++i) {
    Player& player = players_[i];
    player.pn = static_cast<int>(i) + 1;
    // Arrange compares with the dealt cards as a sorted list, so they must stay sorted. They also
    // serve as the first order, until the player sets out his own.
    std::ranges::sort(player.dealt);
    player.order = player.dealt;
    player.special = SpecialOf(player.dealt);
  }
}

// Takes players with their cards and flags as given. The dealt cards have to come sorted, as
// Arrange expects, and an order that is not thirteen cards long is replaced by them.
RazOvurMatch::RazOvurMatch(std::vector<Player> players) : players_(std::move(players)) {
  for (std::size_t i = 0; i < players_.size(); ++i) {
    Player& player = players_[i];
    player.pn = static_cast<int>(i) + 1;
    if (player.order.size() != kHand) player.order = player.dealt;
    player.special = SpecialOf(player.dealt);
  }
}

Player* RazOvurMatch::Find(int pn) {
  const auto found = std::ranges::find(players_, pn, &Player::pn);
  return found == players_.end() ? nullptr : &*found;
}

const Player* RazOvurMatch::Of(std::int64_t uid) const {
  const auto found = std::ranges::find(players_, uid, &Player::uid);
  return found == players_.end() ? nullptr : &*found;
}

bool RazOvurMatch::AllDone() const { return std::ranges::all_of(players_, &Player::done); }

std::optional<std::string> RazOvurMatch::Arrange(int pn, const Cards& order) {
  Player* player = Find(pn);
  if (ended_ || !player) return "There is no match for you.";
  Cards sorted = order;
  std::ranges::sort(sorted);
  // Comparing the sorted copies refuses a missing, foreign or doubled card at once, while the
  // order itself is stored as the player chose it. A fouled order is accepted here.
  if (sorted != player->dealt) return "Those are not your thirteen cards.";
  player->order = order;
  return std::nullopt;
}

std::optional<std::string> RazOvurMatch::Done(int pn, const Cards& order) {
  // The order is stored before it is tested for a foul, so a refused one still stands as the
  // player's arrangement, not done.
  if (auto refusal = Arrange(pn, order)) return refusal;
  if (Fouled(order)) return "Those rows are fouled.";
  Find(pn)->done = true;
  return std::nullopt;
}

std::optional<std::string> RazOvurMatch::Rearrange(int pn) {
  Player* player = Find(pn);
  if (ended_ || !player || !player->done) return "There is nothing to re-arrange.";
  player->done = false;
  return std::nullopt;
}

std::optional<std::string> RazOvurMatch::Declare(int pn) {
  Player* player = Find(pn);
  if (ended_ || !player || player->special == 0) return "There is no special hand to declare.";
  player->declared = true;
  // Declaring also finishes the arrangement, so AllDone does not wait for this player.
  player->done = true;
  return std::nullopt;
}

std::vector<Standing> RazOvurMatch::Showdown() {
  ended_ = true;
  std::vector<Standing> standings(players_.size());
  for (std::size_t i = 0; i < players_.size(); ++i) {
    // Worked out for everyone before the pairs are compared. A declared hand cannot foul, and one
    // not done in time counts as fouled. The rows are tested again because Arrange may store
    // another order after Done.
    standings[i].fouled = !players_[i].declared && (!players_[i].done || Fouled(players_[i].order));
  }
  for (std::size_t i = 0; i < players_.size(); ++i) {
    // Starting at i + 1 meets each pair once; three players make three comparisons.
    for (std::size_t j = i + 1; j < players_.size(); ++j) {
      Standing& a = standings[i];
      Standing& b = standings[j];
      const Player& pa = players_[i];
      const Player& pb = players_[j];
      int points = 0;
      // A declared hand is settled by itself: two of them cancel out, and one takes 6 points even
      // from a fouled hand.
      if (pa.declared || pb.declared) {
        points = pa.declared == pb.declared ? 0 : pa.declared ? kSpecial : -kSpecial;
        a.total += points;
        b.total -= points;
        continue;
      }
      if (a.fouled || b.fouled) {
        points = a.fouled == b.fouled ? 0 : a.fouled ? -kFoul : kFoul;
        a.total += points;
        b.total -= points;
        continue;
      }
      int won = 0;
      for (int row = 0; row < 3; ++row) {
        const Cards ra = Row(pa.order, row);
        const Cards rb = Row(pb.order, row);
        const int point = Beats(ra, rb) ? 1 : Beats(rb, ra) ? -1 : 0;
        a.rows[row] += point;
        b.rows[row] -= point;
        won += point;
        points += point;
      }
      if (won == 3 || won == -3) {
        const int scoop = won > 0 ? kScoop : -kScoop;
        a.scoop += scoop;
        b.scoop -= scoop;
        points += scoop;
      }
      // Each ace held is a point from a player who holds fewer.
      const int aces = AcesIn(pa.order) - AcesIn(pb.order);
      // Holding three aces against one brings 2 points. Together with three rows won that makes 3
      // + 3 + 2 = 8 for one player and -8 for the other.
      a.aces += aces;
      b.aces -= aces;
      points += aces;
      a.total += points;
      b.total -= points;
    }
  }
  return standings;
}

std::array<int, 3> RazOvurMatch::RowTypes(const Cards& order) {
  std::array<int, 3> types{};
  // Any other length gives three zeros, since Row would read past the end.
  if (order.size() != kHand) return types;
  for (int row = 0; row < 3; ++row) types[row] = static_cast<int>(RazOvurUtils::DetectType(Row(order, row)));
  return types;
}

bool RazOvurMatch::Fouled(const Cards& order) {
  // The length is tested first, so that Row is not called on a short order.
  return order.size() != kHand || RazOvurUtils::IsBinhLung(Row(order, 0), Row(order, 1), Row(order, 2));
}

std::vector<Cards> RazOvurMatch::Suggestions(const Cards& hand) {
  if (hand.size() != kHand) return {};
  // A row is known by the places in the hand of its cards, a bit each; its type and value are found once a hand.
  using Places = unsigned;
  // Bit i stands for hand[i]: the places 10011 in binary give the cards 0, 1 and 4 of the hand, in
  // that order.
  const auto cardsAt = [&hand](Places places, Cards& row) {
    for (std::size_t i = 0; i < kHand; ++i) {
      if (places >> i & 1) row.push_back(hand[i]);
    }
  };
  // One entry for each of the 8192 sets of places, with -1 for a type not found yet. The same five
  // cards come up in many arrangements, so each set is examined once.
  std::vector<Type> types(std::size_t{1} << kHand, Type{-1});
  std::vector<std::optional<std::uint64_t>> values(types.size());
  const auto typeAt = [&](Places places) {
    Type& type = types[places];
    if (type == Type{-1}) {
      Cards row;
      cardsAt(places, row);
      type = RazOvurUtils::DetectType(row);
    }
    return type;
  };
  // Reads the type straight from the table, so typeAt must have been called for these places
  // before.
  const auto valueAt = [&](Places places) {
    std::optional<std::uint64_t>& value = values[places];
    if (!value) {
      Cards row;
      cardsAt(places, row);
      value = RazOvurUtils::Value(types[places], row);
    }
    return *value;
  };
  // As RazOvurUtils::IsRhsBiggerLhs, for rows whose types are known.
  const auto beats = [&](Places rhs, Places lhs) {
    return types[rhs] == types[lhs] ? valueAt(rhs) > valueAt(lhs)
                                    : CARD::RAZOVUR::RuleRazOvur.IsRhsBiggerLhs(types[rhs], types[lhs]);
  };
  // The middle rows in the order of the places left by the bottom: five of eight, the rest on top.
  constexpr std::size_t kRest = kHand - 5;
  std::vector<unsigned> middles;
  std::array<bool, kRest> inMiddle{};
  // The marks start at the end because next_permutation goes on from the order it is given; only
  // from the lowest does it pass through all 56 choices.
  std::fill(inMiddle.end() - 5, inMiddle.end(), true);
  do {
    unsigned chosen = 0;
    // These bits count places among the eight cards left over, not in the hand; the search
    // translates them through rest.
    for (std::size_t i = 0; i < kRest; ++i) chosen |= unsigned{inMiddle[i]} << i;
    middles.push_back(chosen);
  } while (std::ranges::next_permutation(inMiddle).found);

  // The strongest bottom, middle and top, in that order of importance; the strongest middle, top and bottom.
  struct Best {
    int key = -1;
    Places top = 0, middle = 0, bottom = 0;
  };
  Best bottomFirst;
  Best middleFirst;
  // Every five for the bottom, every five of the rest for the middle, the last three on top, always in this order, so
  // that of two arrangements as strong the first is kept. Only one that would be kept is checked for a foul.
  std::array<bool, kHand> inBottom{};
  std::fill(inBottom.end() - 5, inBottom.end(), true);
  do {
    Places bottom = 0;
    std::array<Places, kRest> rest{};
    // A place goes to the bottom or becomes the next entry of rest, which fills up with exactly
    // eight.
    for (std::size_t i = 0, next = 0; i < kHand; ++i) (inBottom[i] ? bottom : rest[next++]) |= 1u << i;
    const int bottomType = static_cast<int>(typeAt(bottom));
    // A middle row of a higher type than the bottom fouls the hand, so a bottom weaker than both bests' leading rows
    // can give neither a better arrangement.
    if (bottomType < bottomFirst.key / 256 && bottomType < middleFirst.key / 256) continue;
    for (const unsigned chosen : middles) {
      Places middle = 0;
      Places top = 0;
      for (std::size_t i = 0; i < kRest; ++i) (chosen >> i & 1 ? middle : top) |= rest[i];
      const int middleType = static_cast<int>(typeAt(middle));
      const int topType = static_cast<int>(typeAt(top));
      // The three types are the digits of a number in base 16, so each must stay below 16. Types
      // 5, 4 and 1 from bottom to top give 1345 for the bottom key and 1045 for the middle key;
      // divided by 256 these give back the leading types 5 and 4.
      const int bottomKey = (bottomType * 16 + middleType) * 16 + topType;
      const int middleKey = (middleType * 16 + topType) * 16 + bottomType;
      // The keys know only the types, so a higher pair in place of a lower one does not replace an
      // arrangement already found.
      const bool bottomBetter = bottomKey > bottomFirst.key;
      const bool middleBetter = middleKey > middleFirst.key;
      if (!bottomBetter && !middleBetter) continue;
      constexpr int kUnknown = static_cast<int>(Type::Unknown);
      if (bottomType == kUnknown || middleType == kUnknown || topType == kUnknown) continue;
      // Rows of equal strength pass, as only a row that beats the one below it fouls the hand. All
      // three types are known by now, which beats relies on.
      if (beats(middle, bottom) || beats(top, middle)) continue;
      if (bottomBetter) bottomFirst = {bottomKey, top, middle, bottom};
      if (middleBetter) middleFirst = {middleKey, top, middle, bottom};
    }
  } while (std::ranges::next_permutation(inBottom).found);
  // Puts the rows together as top, middle and bottom, the order Row and Arrange work with.
  const auto orderOf = [&](const Best& best) {
    Cards order;
    cardsAt(best.top, order);
    cardsAt(best.middle, order);
    cardsAt(best.bottom, order);
    return order;
  };
  std::vector<Cards> suggestions;
  if (bottomFirst.key >= 0) suggestions.push_back(orderOf(bottomFirst));
  // When both searches end in the same arrangement it is given once. The key is tested before
  // front is called, because the list is empty if the first search found nothing.
  if (middleFirst.key >= 0 && (bottomFirst.key < 0 || orderOf(middleFirst) != suggestions.front())) {
    suggestions.push_back(orderOf(middleFirst));
  }
  return suggestions;
}

// The first match wins, so an all red hand with six pairs is 12 and not 17. A result of 0 means no
// special hand, and Declare refuses it.
int RazOvurMatch::SpecialOf(const Cards& hand) {
  if (hand.size() != kHand) return 0;
  std::array<int, CARD::kRankCount> counts{};
  for (const int card : hand) ++counts[card / CARD::kSuitCount];
  // One card of each rank: 14 when all share a suit, otherwise 13.
  if (std::ranges::all_of(counts, [](int count) { return count == 1; })) {
    const int suit = hand.front() % CARD::kSuitCount;
    return std::ranges::all_of(hand, [suit](int card) { return card % CARD::kSuitCount == suit; }) ? 14 : 13;
  }
  int pairs = 0;
  // Four of a rank count as two pairs and three as one: counts of 4, 4, 2, 2 and 1 make 2 + 2 + 1
  // + 1 = 6 pairs.
  for (const int count : counts) pairs += count / 2;
  if (pairs >= 6) return 12;
  // Counting the red cards is enough, as the rest are black: 12 red leave one black card, and 1
  // red leaves twelve.
  const auto red = std::ranges::count_if(hand, IsRed);
  if (red == 13) return 17;
  if (red == 0) return 18;
  if (red == 12) return 15;
  if (red == 1) return 16;
  return 0;
}

}  // namespace ZUVI::sandbox::razovur
