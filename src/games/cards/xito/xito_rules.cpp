/*
 * Turns server values into what the table can act on, with plain functions that keep no state
 * between calls. One part sets the buttons and raise range of a turn. Another names the ranks to
 * mark in a shown hand, and a third parses a player's result text. The last picks the winners
 * among shown hands by type first, then by a key of ranks ordered by frequency.
 */
#include "games/cards/xito/xito_rules.h"

#include <algorithm>
#include <functional>

#include "base/json.h"
#include "base/text.h"

namespace ZUVI::XARN::XiTo {

RaiseOffer OfferFor(int mode, std::int64_t follow, std::int64_t bet, std::int64_t money, std::int64_t previousMin) {
  RaiseOffer offer;
  offer.follow_amount = follow < 1 ? bet : follow;
  offer.max = std::max<std::int64_t>(0, money);
  offer.min = previousMin;
  const std::int64_t m = offer.follow_amount;
  if (mode == Action::FollowOrFold) {
    // A raise here starts at the follow amount plus one bet: with bet 100 and follow 200 that is
    // 300. Money of 250 falls short, so min becomes 250, equal to max, and only all-in is left.
    offer.fold = offer.follow = offer.raise = true;
    offer.raiseAndFollow = true;
    offer.min = money <= bet + m ? money : bet + m;
  } else if (mode == Action::RaiseOrCheck) {
    offer.check = offer.raise = true;
    // Money up to twice the amount leaves only all-in: with 100 to follow, 150 gives min 150,
    // while 300 gives min 100.
    offer.min = money <= 2 * m ? money : m;
  }
  return offer;
}

int RankComing(std::span<const int> ranks, int times) {
  for (const int rank : ranks) {
    if (std::ranges::count(ranks, rank) == times) return rank;
  }
  return -1;
}

std::vector<int> MarkedRanks(CardType type, std::span<const int> ranks) {
  if (ranks.size() < 5) return {};
  switch (type) {
    case CardType::DZACH:
      if (const int pair = RankComing(ranks, 2); pair >= 0) return {pair};
      return {};
    case CardType::THU: {
      const int first = RankComing(ranks, 2);
      if (first < 0) return {};
      std::vector<int> rest(ranks.begin(), ranks.end());
      // Dropping one card of the first pair leaves its partner single, so the exact count of two
      // finds the other pair: 5 5 9 9 2 becomes 5 9 9 2 and yields 9.
      rest.erase(std::ranges::find(rest, first));
      const int second = RankComing(rest, 2);
      if (second < 0) return {};
      return {first, second};
    }
    case CardType::SAM_CO:
      if (const int three = RankComing(ranks, 3); three >= 0) return {three};
      return {};
    case CardType::TU_QUY:
      // Of five ranks four are equal: the first two, or else the second and third, name them.
      return {ranks[0] == ranks[1] ? ranks[0] : ranks[1] == ranks[2] ? ranks[1] : ranks[0]};
    default: return {};
  }
}

std::optional<ResultEntry> ParseResultEntry(std::string_view text) {
  const std::vector<std::string> parts = Split(text, '#');
  if (parts.empty()) return std::nullopt;
  const std::vector<std::string> fields = Split(parts[0], ',');
  if (fields.size() < 4) return std::nullopt;
  const auto uid = ParseNumber<std::int64_t>(fields[0]);
  const auto row = ParseNumber<int>(fields[1]);
  const auto money = ParseNumber<std::int64_t>(fields[2]);
  const auto type = ParseNumber<int>(fields[3]);
  if (!uid || !row || !money || !type) return std::nullopt;
  ResultEntry entry{.uid = *uid, .row = *row, .type = *type};
  // A negative amount leaves money empty, and the entry is still returned.
  if (*money >= 0) entry.money = *money;
  if (parts.size() >= 3) {
    auto hidden = json::Parse<Response::ResultCards>(parts[2]);
    // Lists of unequal length are dropped whole, so cards and player numbers can be paired by
    // index.
    if (hidden && hidden->lc.size() == hidden->lpn.size()) entry.hidden = std::move(*hidden);
  }
  return entry;
}

namespace {

/// The ranks of a hand, the most frequent first and, among as frequent, the highest first: a pair of fives with an
/// ace and a king reads 3 3 12 11.
std::vector<int> RankKey(const std::vector<int>& cards) {
  std::array<int, 13> counts{};
  for (const int card : cards) {
    if (card >= 0 && card < kBack) ++counts[card / 4];
  }
  std::vector<std::pair<int, int>> groups;
  for (int rank = 12; rank >= 0; --rank) {
    if (counts[rank] > 0) groups.emplace_back(counts[rank], rank);
  }
  // Ties in count keep the higher rank first: compared as (count, rank) pairs, both highest first.
  std::ranges::sort(groups, std::greater<>());
  std::vector<int> key;
  // Each rank is repeated by its count, so vector comparison settles ties: 3 3 12 11 beats 3 3 12
  // 10.
  for (const auto& [count, rank] : groups) key.insert(key.end(), count, rank);
  return key;
}

bool Counts(CardType type) { return type >= CardType::MAU_THAU && type <= CardType::THUNG_PHA_SANH; }

}  // namespace

std::vector<int> BestHands(std::span<const ShownHand> hands) {
  std::vector<int> best;
  const ShownHand* top = nullptr;
  std::vector<int> topKey;
  for (const ShownHand& hand : hands) {
    if (!Counts(hand.type)) continue;
    const std::vector<int> key = RankKey(hand.cards);
    if (top && hand.type == top->type && key == topKey) {
      best.push_back(hand.pn);
      continue;
    }
    // Comparing types relies on the enumerators rising with hand strength. A better hand discards
    // all earlier ties.
    if (!top || hand.type > top->type || (hand.type == top->type && key > topKey)) {
      top = &hand;
      topKey = key;
      best = {hand.pn};
    }
  }
  return best;
}

}  // namespace ZUVI::XARN::XiTo
