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
constexpr int kTwo = static_cast<int>(CARD::SheddingRank::_2);

int Rank(int card) { return static_cast<int>(CARD::TIENLEN::Card(card).GetRank()); }

bool HoldsTwos(Type type) { return type == Type::CocHeo || type == Type::DoiHeo || type == Type::BaHeo; }
bool IsBomb(Type type) {
  return type == Type::BaDoiThong || type == Type::TuQuy || type == Type::BonDoiThong || type == Type::NamDoiThong ||
         type == Type::SauDoiThong;
}
bool CannotLead(Type type) {
  return type == Type::Unknown || type == Type::TuQuyHeo || type == Type::NamDoiThong || type == Type::SauDoiThong;
}

int CountPairs(const std::array<int, CARD::kRankCount>& ranks) {
  return std::accumulate(ranks.begin(), ranks.end(), 0, [](int sum, int copies) { return sum + copies / 2; });
}

}  // namespace

InstantWin InstantWinOf(const Cards& hand) {
  std::array<int, CARD::kRankCount> ranks{};
  for (int card : hand) {
    if (CARD::IsCard(card)) ++ranks[Rank(card)];
  }
  if (ranks[kTwo] == 4) return InstantWin::FourTwos;
  if (std::ranges::all_of(ranks, [](int copies) { return copies > 0; })) return InstantWin::Dragon;
  if (CountPairs(ranks) >= 6) return InstantWin::SixPairs;
  for (int start = 0; start + 5 <= kTwo; ++start) {
    if (std::all_of(ranks.begin() + start, ranks.begin() + start + 5, [](int copies) { return copies >= 2; })) {
      return InstantWin::FivePairs;
    }
  }
  if (ranks[0] == 4) return InstantWin::FourThrees;
  return InstantWin::None;
}

TienLenMatch::TienLenMatch(std::vector<std::pair<std::int64_t, int>> seated, std::int64_t bet, Random& random,
                           std::int64_t previousWinner)
    : bet_(bet) {
  Cards deck(CARD::kCardCount);
  std::iota(deck.begin(), deck.end(), 0);
  for (std::size_t i = deck.size() - 1; i > 0; --i) std::swap(deck[i], deck[random.Index(i + 1)]);
  int pn = 0;
  for (const auto& [uid, seat] : seated) {
    Hand hand{.uid = uid, .seat = seat, .pn = ++pn};
    hand.cards.assign(deck.begin() + (pn - 1) * kCardsEach, deck.begin() + pn * kCardsEach);
    std::ranges::sort(hand.cards);
    hands_.push_back(std::move(hand));
  }
  int first = 1;
  if (const Hand* winner = Of(previousWinner)) {
    first = winner->pn;
  } else {
    int lowest = CARD::kCardCount;
    for (const Hand& hand : hands_) {
      if (!hand.cards.empty() && hand.cards.front() < lowest) lowest = hand.cards.front(), first = hand.pn;
    }
  }
  Start(first);
}

TienLenMatch::TienLenMatch(std::vector<Hand> hands, std::int64_t bet, int firstPn)
    : hands_(std::move(hands)), bet_(bet) {
  for (std::size_t i = 0; i < hands_.size(); ++i) {
    hands_[i].pn = static_cast<int>(i) + 1;
    std::ranges::sort(hands_[i].cards);
  }
  Start(firstPn);
}

void TienLenMatch::Start(int firstPn) {
  firstPn_ = turnPn_ = firstPn;
  CheckInstantWin();
}

void TienLenMatch::CheckInstantWin() {
  for (Hand& hand : hands_) {
    if (const InstantWin kind = InstantWinOf(hand.cards); kind != InstantWin::None) {
      instantWin_ = {hand.pn, kind};
      hand.place = nextPlace_++;
      for (Hand& other : hands_) {
        if (other.place == 0) other.place = nextPlace_++;
      }
      ended_ = true;
      return;
    }
  }
}

Hand* TienLenMatch::Find(int pn) {
  const auto found = std::ranges::find(hands_, pn, &Hand::pn);
  return found == hands_.end() ? nullptr : &*found;
}

const Hand* TienLenMatch::ByPn(int pn) const { return const_cast<TienLenMatch*>(this)->Find(pn); }

const Hand* TienLenMatch::Of(std::int64_t uid) const {
  const auto found = std::ranges::find(hands_, uid, &Hand::uid);
  return found == hands_.end() ? nullptr : &*found;
}

int TienLenMatch::NextActive(int after) const {
  const int count = static_cast<int>(hands_.size());
  for (int step = 1; step <= count; ++step) {
    const Hand& hand = hands_[(after - 1 + step) % count];
    if (hand.pn != after && hand.place == 0 && !hand.passed) return hand.pn;
  }
  return 0;
}

int TienLenMatch::Remaining() const { return static_cast<int>(std::ranges::count(hands_, 0, &Hand::place)); }

void TienLenMatch::Finish(Hand& hand) {
  if (hand.place == 0) hand.place = nextPlace_++;
  if (Remaining() > 1) return;
  for (Hand& last : hands_) {
    if (last.place == 0) last.place = nextPlace_++;
  }
  ended_ = true;
}

Outcome TienLenMatch::Advance(Outcome outcome, int actor) {
  if (ended_) {
    outcome.matchEnded = true;
    return outcome;
  }
  int next = NextActive(actor);
  const bool othersOut = next == 0 || (next == tablePn_ && NextActive(tablePn_) == 0);
  if (next == tablePn_ || othersOut) {
    // Everybody else passed: the last player to play leads a new round, or the next one if that hand is empty.
    outcome.roundEnded = true;
    for (Hand& hand : hands_) hand.passed = false;
    table_.clear();
    const Hand* last = ByPn(tablePn_);
    next = last && last->place == 0 ? tablePn_ : NextActive(tablePn_);
    tablePn_ = 0;
  }
  turnPn_ = outcome.nextPn = next;
  return outcome;
}

Outcome TienLenMatch::Play(int pn, Cards cards) {
  Hand* hand = Find(pn);
  if (ended_ || !hand || pn != turnPn_) return {.refusal = "It is not your turn."};
  std::ranges::sort(cards);
  if (cards.empty() || std::ranges::adjacent_find(cards) != cards.end() || !std::ranges::includes(hand->cards, cards)) {
    return {.refusal = "You do not hold those cards."};
  }
  const Type type = TienLenUtils::DetectType(cards);
  if (table_.empty()) {
    if (CannotLead(type)) return {.refusal = "Those cards cannot lead."};
  } else if (!TienLenUtils::IsRhsSmallerLhs(table_, cards)) {
    return {.refusal = "Those cards do not beat the table."};
  }
  Outcome outcome{.accepted = true};
  const Type beaten = table_.empty() ? Type::Unknown : TienLenUtils::DetectType(table_);
  if (!table_.empty() && IsBomb(type) && (HoldsTwos(beaten) || IsBomb(beaten))) {
    const auto twos = std::ranges::count_if(table_, [](int card) { return Rank(card) == kTwo; });
    Cut cut{.cutterPn = pn, .cuttedPn = tablePn_, .coins = bet_ * std::max<std::int64_t>(1, twos)};
    cuts_.push_back(cut);
    outcome.cut = cut;
  }
  std::erase_if(hand->cards, [&](int card) { return std::ranges::binary_search(cards, card); });
  table_ = std::move(cards);
  tablePn_ = pn;
  if (hand->cards.empty()) Finish(*hand);
  return Advance(outcome, pn);
}

Outcome TienLenMatch::Pass(int pn) {
  Hand* hand = Find(pn);
  if (ended_ || !hand || pn != turnPn_) return {.refusal = "It is not your turn."};
  if (table_.empty()) return {.refusal = "You lead: play a card."};
  hand->passed = true;
  return Advance({.accepted = true}, pn);
}

Outcome TienLenMatch::TimeOut() {
  const Hand* hand = ByPn(turnPn_);
  if (ended_ || !hand) return {};
  if (table_.empty()) return Play(turnPn_, {hand->cards.front()});
  return Pass(turnPn_);
}

std::vector<int> TienLenMatch::CanTakeTurn() const {
  std::vector<int> holders;
  const Type beaten = table_.empty() ? Type::Unknown : TienLenUtils::DetectType(table_);
  if (!HoldsTwos(beaten) && beaten != Type::BonDoiThong) return holders;
  for (const Hand& hand : hands_) {
    if (hand.pn == turnPn_ || hand.pn == tablePn_ || hand.place != 0) continue;
    for (const Cards& run : TienLenUtils::GetContain(Type::BonDoiThong, hand.cards)) {
      if (TienLenUtils::IsRhsSmallerLhs(table_, run)) {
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
  if (Hand* hand = Find(pn)) hand->passed = false;
  turnPn_ = pn;
  return true;
}

Outcome TienLenMatch::Forfeit(int pn) {
  Hand* hand = Find(pn);
  if (ended_ || !hand || hand->place != 0) return {};
  const bool onTurn = pn == turnPn_;
  hand->passed = true;
  // A hand that leaves keeps its cards and takes the last free place.
  int last = static_cast<int>(hands_.size());
  for (const Hand& other : hands_) {
    if (other.place == last) --last;
  }
  hand->place = last;
  if (Remaining() <= 1) {
    for (Hand& other : hands_) {
      if (other.place == 0) other.place = nextPlace_++;
    }
    ended_ = true;
    return {.accepted = true, .matchEnded = true};
  }
  if (!onTurn) return {.accepted = true, .nextPn = turnPn_};
  return Advance({.accepted = true}, pn);
}

std::vector<std::int64_t> TienLenMatch::Settlement() const {
  std::vector<std::int64_t> changes(hands_.size(), 0);
  const auto index = [&](int pn) { return static_cast<std::size_t>(pn - 1); };
  const Hand* winner = nullptr;
  for (const Hand& hand : hands_) {
    if (hand.place == 1) winner = &hand;
  }
  if (winner) {
    for (const Hand& hand : hands_) {
      if (&hand == winner || hand.place < 2) continue;
      // An instant win costs everyone twice the bet; otherwise each place below the second pays one bet more.
      const std::int64_t pays = instantWin_ ? 2 * bet_ : bet_ * (hand.place - 1);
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

std::int64_t TienLenMatch::Winner() const {
  for (const Hand& hand : hands_) {
    if (hand.place == 1) return hand.uid;
  }
  return 0;
}

Cards TienLenMatch::BotChoice() const {
  const Hand* hand = ByPn(turnPn_);
  if (!hand || hand->cards.empty()) return {};
  const Cards& cards = hand->cards;
  if (table_.empty()) {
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
  const Type beaten = TienLenUtils::DetectType(table_);
  std::vector<Type> tries{beaten};
  if (beaten == Type::CocHeo) tries = {Type::CocHeo, Type::BaDoiThong, Type::TuQuy};
  if (beaten == Type::Coc) tries = {Type::Coc, Type::CocHeo};
  if (beaten == Type::Doi) tries = {Type::Doi, Type::DoiHeo};
  if (beaten == Type::BaCay) tries = {Type::BaCay, Type::BaHeo};
  for (const Type type : tries) {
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
      if (!TienLenUtils::IsRhsSmallerLhs(table_, candidate)) continue;
      if (!weakest || TienLenUtils::IsRhsBiggerLhs(*weakest, candidate)) weakest = candidate;
    }
    if (weakest) return *weakest;
  }
  return {};
}

}  // namespace ZUVI::sandbox::tienlen
