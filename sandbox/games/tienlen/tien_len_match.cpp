/*
 * Applies the rules of one match on top of the shared shedding match, which holds the hands, the
 * turn and the table. Both constructors start the match and then look for an instant win, so a
 * match can be over before a card is played. After that, Judge accepts or refuses each play and
 * records the cuts, and Settlement later adds them to the coins owed by place. Four consecutive
 * pairs can bring the turn to a player out of order through CanTakeTurn and TakeTurn. BotChoice
 * changes nothing and tests its candidates with the same comparison as Judge.
 */
#include "sandbox/games/tienlen/tien_len_match.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <set>
#include <utility>

#include "cardrules/tien_len.h"

namespace ZUVI::sandbox::tienlen {
namespace {

using CARD::Combinations;
using CARD::TIENLEN::TienLenUtils;
using Type = CARD::TYPE::TienLen;

constexpr int kCardsEach = 13;
// Ranks count from 0 for the 3 up to 12 for the 2, so this is both the highest rank and the last
// index of a count by rank.
constexpr int kTwo = static_cast<int>(CARD::SheddingRank::_2);

int Rank(int card) { return static_cast<int>(CARD::TIENLEN::Card(card).GetRank()); }

bool HoldsTwos(Type type) { return type == Type::CocHeo || type == Type::DoiHeo || type == Type::BaHeo; }
bool IsBomb(Type type) {
  return type == Type::BaDoiThong || type == Type::TuQuy || type == Type::BonDoiThong || type == Type::NamDoiThong ||
         type == Type::SauDoiThong;
}
// These kinds are refused only on an empty table. When following, the comparison with the table
// alone decides.
bool CannotLead(Type type) {
  return type == Type::Unknown || type == Type::TuQuyHeo || type == Type::NamDoiThong || type == Type::SauDoiThong;
}

// Halving rounds down, so three of a rank make one pair and four make two: counts of 4, 3, 2, 2, 1
// and 1 give 2 + 1 + 1 + 1 = 5 pairs.
int CountPairs(const std::array<int, CARD::kRankCount>& ranks) {
  return std::accumulate(ranks.begin(), ranks.end(), 0, [](int sum, int copies) { return sum + copies / 2; });
}

}  // namespace

// The order of the tests decides which win is named when a hand fits several. Five consecutive
// pairs with a sixth pair elsewhere count as SixPairs, and four 3s are looked at last.
InstantWin InstantWinOf(const Cards& hand) {
  std::array<int, CARD::kRankCount> ranks{};
  for (int card : hand) {
    if (CARD::IsCard(card)) ++ranks[Rank(card)];
  }
  if (ranks[kTwo] == 4) return InstantWin::FourTwos;
  if (std::ranges::all_of(ranks, [](int copies) { return copies > 0; })) return InstantWin::Dragon;
  if (CountPairs(ranks) >= 6) return InstantWin::SixPairs;
  // A window covers five ranks and stops short of the 2: the last start is 7, for ranks 7 to 11,
  // so a pair of 2s never completes the run.
  for (int start = 0; start + 5 <= kTwo; ++start) {
    if (std::all_of(ranks.begin() + start, ranks.begin() + start + 5, [](int copies) { return copies >= 2; })) {
      return InstantWin::FivePairs;
    }
  }
  if (ranks[0] == 4) return InstantWin::FourThrees;
  return InstantWin::None;
}

TienLenMatch::TienLenMatch(const shedding::Seats& seated, std::int64_t bet, Random& random, std::int64_t previousWinner)
    : SheddingMatch(Deal(seated, random, kCardsEach), bet, false) {
  // A previous winner who is not seated in this match is not found either, and then the holder of
  // the lowest card starts.
  const Hand* winner = Of(previousWinner);
  Start(winner ? winner->pn : LowestHolder());
  CheckInstantWin();
}

TienLenMatch::TienLenMatch(std::vector<Hand> hands, std::int64_t bet, int firstPn)
    : SheddingMatch(std::move(hands), bet, false) {
  Start(firstPn);
  CheckInstantWin();
}

// The first hand in seat order that qualifies wins, even if a later one holds another instant win;
// the kinds are not ranked against each other.
void TienLenMatch::CheckInstantWin() {
  for (const Hand& hand : hands()) {
    if (const InstantWin kind = InstantWinOf(hand.cards); kind != InstantWin::None) {
      instantWin_ = {hand.pn, kind};
      EndWith(hand.pn);
      return;
    }
  }
}

// Returns the reason for a refusal, or nothing when the play stands. The table must still hold the
// cards being beaten, since the cut is worked out from them.
std::optional<std::string> TienLenMatch::Judge(const Cards& cards, Outcome& outcome) {
  const Type type = TienLenUtils::DetectType(cards);
  if (table().empty()) {
    if (CannotLead(type)) return "Those cards cannot lead.";
  } else if (!TienLenUtils::IsRhsSmallerLhs(table(), cards)) {
    return "Those cards do not beat the table.";
  }
  const Type beaten = table().empty() ? Type::Unknown : TienLenUtils::DetectType(table());
  if (!table().empty() && IsBomb(type) && (HoldsTwos(beaten) || IsBomb(beaten))) {
    const auto twos = std::ranges::count_if(table(), [](int card) { return Rank(card) == kTwo; });
    // The player whose cards lie on the table owes the cutter one bet for each 2 beaten, and at
    // least one bet. At a bet of 100, a bomb over two 2s costs 200, and over another bomb without
    // 2s 100.
    Cut cut{.cutterPn = turnPn(), .cuttedPn = tablePn(), .coins = bet() * std::max<std::int64_t>(1, twos)};
    cuts_.push_back(cut);
    outcome.cut = cut;
  }
  return std::nullopt;
}

std::vector<int> TienLenMatch::CanTakeTurn() const {
  std::vector<int> holders;
  const Type beaten = table().empty() ? Type::Unknown : TienLenUtils::DetectType(table());
  if (!HoldsTwos(beaten) && beaten != Type::BonDoiThong) return holders;
  for (const Hand& hand : hands()) {
    // The player in turn needs no such offer, the one whose cards lie on the table would beat
    // himself, and a hand with a place has finished. Players who have passed stay eligible.
    if (hand.pn == turnPn() || hand.pn == tablePn() || hand.place != 0) continue;
    for (const Cards& run : TienLenUtils::GetContain(Type::BonDoiThong, hand.cards)) {
      if (TienLenUtils::IsRhsSmallerLhs(table(), run)) {
        holders.push_back(hand.pn);
        break;
      }
    }
  }
  return holders;
}

bool TienLenMatch::TakeTurn(int pn) {
  const std::vector<int> holders = CanTakeTurn();
  if (std::ranges::find(holders, pn) == holders.end()) return false;
  // The holder may have passed earlier in the round, so the mark is cleared before the turn comes
  // back to him. No cards are played here.
  if (Hand* hand = Find(pn)) hand->passed = false;
  GiveTurn(pn);
  return true;
}

// Each payment is taken from one player and given to another, so the changes add up to zero.
// Player numbers must run from 1 to the number of hands, because they index the vector.
std::vector<std::int64_t> TienLenMatch::Settlement() const {
  std::vector<std::int64_t> changes(hands().size(), 0);
  const auto index = [&](int pn) { return static_cast<std::size_t>(pn - 1); };
  const Hand* winner = nullptr;
  for (const Hand& hand : hands()) {
    if (hand.place == 1) winner = &hand;
  }
  if (winner) {
    for (const Hand& hand : hands()) {
      // A hand without a place pays nothing. With a bet of 100, places 2, 3 and 4 pay 100, 200 and
      // 300, and the winner gets 600.
      if (&hand == winner || hand.place < 2) continue;
      // An instant win costs everyone twice the bet; otherwise each place below the second pays one bet more.
      const std::int64_t pays = instantWin_ ? 2 * bet() : bet() * (hand.place - 1);
      changes[index(hand.pn)] -= pays;
      changes[index(winner->pn)] += pays;
    }
  }
  for (const Cut& cut : cuts_) {
    changes[index(cut.cutterPn)] += cut.coins;
    changes[index(cut.cuttedPn)] -= cut.coins;
  }
  return changes;
}

Cards TienLenMatch::BotChoice() const {
  const Hand* hand = ByPn(turnPn());
  if (!hand || hand->cards.empty()) return {};
  const Cards& cards = hand->cards;
  if (table().empty()) {
    // The hand must be sorted upwards for its first card to be the lowest. The bot leads the
    // longest run holding that card, then three of a kind, then a pair, then the card alone.
    const int lowest = cards.front();
    for (int type = static_cast<int>(Type::Sanh12); type >= static_cast<int>(Type::Sanh3); --type) {
      for (const Cards& run : TienLenUtils::GetContain(static_cast<Type>(type), cards)) {
        if (std::ranges::find(run, lowest) != run.end()) return run;
      }
    }
    for (const Type type : {Type::BaCay, Type::Doi}) {
      for (const Cards& set : TienLenUtils::GetContain(type, cards)) {
        if (std::ranges::find(set, lowest) != set.end() && Rank(lowest) != kTwo) return set;
      }
    }
    return {lowest};
  }
  const Type beaten = TienLenUtils::DetectType(table());
  // Kinds are tried in order and the first with a playable set wins, so 2s and bombs are spent
  // only when nothing plainer beats the table. Of the bombs, a lone 2 draws out BaDoiThong before
  // TuQuy.
  std::vector<Type> tries{beaten};
  if (beaten == Type::CocHeo) tries = {Type::CocHeo, Type::BaDoiThong, Type::TuQuy};
  if (beaten == Type::Coc) tries = {Type::Coc, Type::CocHeo};
  if (beaten == Type::Doi) tries = {Type::Doi, Type::DoiHeo};
  if (beaten == Type::BaCay) tries = {Type::BaCay, Type::BaHeo};
  for (const Type type : tries) {
    // Singles are gathered by hand to keep 2s apart from the other cards: against an ordinary
    // single, the bot looks at its 2s only after the rest have failed.
    const Combinations found = type == Type::Coc || type == Type::CocHeo ? [&] {
      Combinations singles;
      for (int card : cards) {
        if ((Rank(card) == kTwo) == (type == Type::CocHeo)) singles.push_back({card});
      }
      return singles;
    }()
                                                                         : TienLenUtils::GetContain(type, cards);
    std::optional<Cards> weakest;
    for (const Cards& candidate : found) {
      if (!TienLenUtils::IsRhsSmallerLhs(table(), candidate)) continue;
      // Keeps the lowest candidate that still beats the table: over a 5, a hand with 7, 9 and K
      // plays the 7.
      if (!weakest || TienLenUtils::IsRhsBiggerLhs(*weakest, candidate)) weakest = candidate;
    }
    if (weakest) return *weakest;
  }
  return {};
}

}  // namespace ZUVI::sandbox::tienlen
