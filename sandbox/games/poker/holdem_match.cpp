/*
 * Runs the betting and pay-out of one Hold'em hand over five board cards fixed at the start. A
 * caller posts the blinds with `PostBlind`, calls `OpenPreflop`, then feeds in checks, calls,
 * raises and folds. `turn_` holds the play number that must act, and 0 means the betting round is
 * over, which is the time for `NextStreet` or, at the end, `Settle`. Each player's `round` is what
 * he put in on this street and decides calls, while `put` grows over the whole hand and feeds the
 * pots.
 */
#include "sandbox/games/poker/holdem_match.h"

#include <algorithm>

namespace ZUVI::sandbox::poker {

using XARN::Poker::CardType;

CardType TypeOf(const hands::HandValue& value) {
  // The ace under the 2 makes the "mini" straight.
  const bool wheel = !value.ranks.empty() && value.ranks.front() == 3;
  // `wheel` counts only in the two straight categories; a pair or flush whose first rank is 3
  // keeps its own type.
  switch (value.category) {
    case hands::Category::HighCard: return CardType::HIGH_CARD;
    case hands::Category::Pair: return CardType::ONE_PAIR;
    case hands::Category::TwoPairs: return CardType::TWO_PAIR;
    case hands::Category::Trips: return CardType::THREE_OF_A_KIND;
    case hands::Category::Straight: return wheel ? CardType::MINI_STRAIGHT : CardType::STRAIGHT;
    case hands::Category::Flush: return CardType::FLUSH;
    case hands::Category::FullHouse: return CardType::FULL_HOUSE;
    case hands::Category::Quads: return CardType::FOUR_OF_A_KIND;
    case hands::Category::StraightFlush: return wheel ? CardType::MINI_STRAIGHT_FLUSH : CardType::STRAIGHT_FLUSH;
    case hands::Category::RoyalFlush: return CardType::ROYAL_STRAIGHT_FLUSH;
  }
  return CardType::UN_KNOWN;
}

HoldemMatch::HoldemMatch(std::vector<Entrant> entrants, std::array<int, 5> board, std::int64_t bet)
    : board_(board), bet_(bet) {
  int pn = 0;
  for (const Entrant& entrant : entrants) {
    players_.push_back(
        {.pn = ++pn, .uid = entrant.uid, .money = std::max<std::int64_t>(0, entrant.money), .hole = entrant.hole});
  }
  const int count = static_cast<int>(players_.size());
  // With two players number 1 posts the small blind and so opens before the flop; with more, the
  // blinds are numbers 2 and 3.
  small_ = count == 2 ? 1 : 2;
  big_ = count == 2 ? 2 : 3;
}

const HoldemPlayer* HoldemMatch::Player(int pn) const {
  return pn >= 1 && pn <= static_cast<int>(players_.size()) ? &players_[pn - 1] : nullptr;
}

const HoldemPlayer* HoldemMatch::OfUser(std::int64_t uid) const {
  for (const HoldemPlayer& player : players_) {
    if (player.uid == uid) return &player;
  }
  return nullptr;
}

std::vector<int> HoldemMatch::Board() const { return {board_.begin(), board_.begin() + shown_}; }

int HoldemMatch::Live() const {
  return static_cast<int>(std::ranges::count_if(players_, [](const HoldemPlayer& p) { return !p.folded; }));
}

int HoldemMatch::CanBet() const {
  return static_cast<int>(
      std::ranges::count_if(players_, [](const HoldemPlayer& p) { return !p.folded && !p.allIn(); }));
}

// Folded players count too, so a bet still has to be matched after its maker has folded.
std::int64_t HoldemMatch::High() const {
  std::int64_t high = 0;
  for (const HoldemPlayer& player : players_) high = std::max(high, player.round);
  return high;
}

std::vector<std::int64_t> HoldemMatch::Pots() const {
  std::vector<hands::Stake> stakes;
  for (const HoldemPlayer& player : players_) stakes.push_back({.amount = player.put, .folded = player.folded});
  std::vector<std::int64_t> pots;
  for (const hands::Pot& pot : hands::Pots(stakes)) pots.push_back(pot.coins);
  return pots;
}

// Capped by the player's coins: with 30 left against a gap of 50 the answer is 30, an all-in call.
std::int64_t HoldemMatch::ToCall(int pn) const {
  const HoldemPlayer* player = Player(pn);
  return player ? std::min(player->money, High() - player->round) : 0;
}

std::int64_t HoldemMatch::MinRaise(int pn) const {
  const HoldemPlayer* player = Player(pn);
  if (!player) return 0;
  const std::int64_t call = High() - player->round;
  // The sum includes the call: at 50 against a high of 100 the call is 50 and the minimum 100,
  // which brings him to 150. A player with less may still go all in.
  return std::min(player->money, call > 0 ? 2 * call : bet_);
}

hands::HandValue HoldemMatch::HandOf(const HoldemPlayer& player) const {
  std::vector<int> cards{player.hole[0], player.hole[1]};
  for (int i = 0; i < shown_; ++i) cards.push_back(board_[i]);
  return hands::Best(cards);
}

CardType HoldemMatch::TypeOf(const hands::HandValue& value) const { return poker::TypeOf(value); }

int HoldemMatch::NextLive(int after) const {
  const int count = static_cast<int>(players_.size());
  for (int step = 1; step <= count; ++step) {
    // Play numbers start at 1 and indexes at 0: of three players, after 3 the first step gives (3
    // - 1 + 1) % 3 = 0, player 1. The last step comes back to `after` himself.
    const HoldemPlayer& player = players_[(after - 1 + step) % count];
    if (!player.folded && !player.allIn()) return player.pn;
  }
  return 0;
}

int HoldemMatch::NextToAct(int after) const {
  const int count = static_cast<int>(players_.size());
  const std::int64_t high = High();
  for (int step = 1; step <= count; ++step) {
    const HoldemPlayer& player = players_[(after - 1 + step) % count];
    if (player.folded || player.allIn()) continue;
    // A raise need not clear anyone's `acted`, since the others now fall below `high` and get
    // another turn.
    if (!player.acted || player.round < high) return player.pn;
  }
  return 0;
}

Bet HoldemMatch::Put(HoldemPlayer& player, std::int64_t coins) {
  coins = std::min(coins, player.money);
  player.money -= coins;
  player.put += coins;
  player.round += coins;
  return {.accepted = true, .put = coins, .allIn = player.money == 0};
}

// Leaves `acted` unset, so the big blind still gets his turn when everyone has merely called.
Bet HoldemMatch::PostBlind(int pn, std::int64_t coins) {
  HoldemPlayer* player = Mutable(pn);
  if (!player) return Refuse("No such player.");
  return Put(*player, coins);
}

int HoldemMatch::OpenPreflop() {
  // A lone player with coins left acts only if he owes something: if the big blind of 100 is all
  // in and the small blind has put in 50, the small blind must still call or fold.
  turn_ = CanBet() >= 2 || ToCall(NextLive(big_)) > 0 ? NextToAct(big_) : 0;
  return turn_;
}

int HoldemMatch::NextStreet() {
  if (ended_ || shown_ >= 5) return 0;
  shown_ = shown_ == 0 ? 3 : shown_ + 1;
  for (HoldemPlayer& player : players_) {
    player.round = 0;
    player.acted = false;
  }
  // The search starts after number 1, so he acts last. With fewer than two able to bet the street
  // opens with no turn, and the next can follow at once.
  turn_ = CanBet() >= 2 ? NextToAct(1) : 0;
  return turn_;
}

Bet HoldemMatch::Check(int pn) {
  HoldemPlayer* player = Mutable(pn);
  if (!player || pn != turn_) return Refuse("It is not your turn.");
  if (ToCall(pn) > 0) return Refuse("There is a bet to call.");
  player->acted = true;
  turn_ = NextToAct(pn);
  return {.accepted = true};
}

Bet HoldemMatch::Call(int pn) {
  HoldemPlayer* player = Mutable(pn);
  if (!player || pn != turn_) return Refuse("It is not your turn.");
  const std::int64_t call = ToCall(pn);
  if (call <= 0) return Refuse("There is nothing to call.");
  const Bet bet = Put(*player, call);
  player->acted = true;
  turn_ = NextToAct(pn);
  // When a small blind calls all in for 80 against 100, the big blind has not acted yet but owes
  // nothing and has nobody left to bet against, so the round closes.
  if (turn_ > 0 && CanBet() == 1 && ToCall(turn_) == 0) turn_ = 0;
  return bet;
}

Bet HoldemMatch::Raise(int pn, std::int64_t coins) {
  HoldemPlayer* player = Mutable(pn);
  if (!player || pn != turn_) return Refuse("It is not your turn.");
  if (coins > player->money) return Refuse("That is more than you have at the table.");
  // The second test matters when the minimum itself is 0, where a raise of nothing would otherwise
  // pass.
  if (coins < MinRaise(pn) || coins <= 0) return Refuse("That raise is too small.");
  const Bet bet = Put(*player, coins);
  player->acted = true;
  turn_ = NextToAct(pn);
  if (turn_ > 0 && CanBet() == 1 && ToCall(turn_) == 0) turn_ = 0;
  return bet;
}

// Accepted out of turn as well, and then the turn stays where it is unless the hand ends. The
// folder's `put` stays in the pots.
Bet HoldemMatch::Fold(int pn) {
  HoldemPlayer* player = Mutable(pn);
  if (!player || player->folded) return Refuse("You are not in this hand.");
  const bool onTurn = pn == turn_;
  player->folded = true;
  player->acted = true;
  if (Live() <= 1) {
    ended_ = true;
    turn_ = 0;
  } else if (onTurn) {
    turn_ = NextToAct(pn);
    if (turn_ > 0 && CanBet() == 1 && ToCall(turn_) == 0) turn_ = 0;
  }
  return {.accepted = true};
}

// Returns one list of winners per pot and adds the winnings to their `money`. Call it once per
// hand, because `put` is not cleared.
std::vector<std::vector<PotWinner>> HoldemMatch::Settle() {
  ended_ = true;
  turn_ = 0;
  // The table is turned up for a show-down with more than one player left.
  if (Live() > 1) shown_ = 5;
  std::vector<hands::Stake> stakes;
  std::vector<hands::HandValue> values;
  for (const HoldemPlayer& player : players_) {
    stakes.push_back({.amount = player.put, .folded = player.folded});
    // `HandOf` reads only the cards shown, so the board has to be turned up before this loop.
    values.push_back(HandOf(player));
  }
  std::vector<std::vector<PotWinner>> result;
  for (const hands::Pot& pot : hands::Pots(stakes)) {
    const hands::Pot single[] = {pot};
    // Paying one pot at a time keeps apart what a player wins from the main pot and from a side
    // pot. `stakes`, `values` and `paid` all follow the order of `players_`.
    const std::vector<std::int64_t> paid = hands::Payouts(single, static_cast<int>(players_.size()),
                                                          [&](int a, int b) { return values[a] <=> values[b]; });
    std::vector<PotWinner> winners;
    for (std::size_t i = 0; i < players_.size(); ++i) {
      if (paid[i] <= 0) continue;
      HoldemPlayer& player = players_[i];
      player.money += paid[i];
      PotWinner winner{.pn = player.pn, .coins = paid[i], .type = poker::TypeOf(values[i])};
      for (const int card : values[i].cards) {
        const bool own = card == player.hole[0] || card == player.hole[1];
        (own ? winner.fromHand : winner.fromTable).push_back(card);
      }
      winners.push_back(std::move(winner));
    }
    result.push_back(std::move(winners));
  }
  return result;
}

}  // namespace ZUVI::sandbox::poker
