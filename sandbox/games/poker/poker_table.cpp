/*
 * Runs the hands of a buy-in table: Deal builds a HoldemMatch, which judges the moves while this
 * code informs the clients and keeps the clocks. Moves of players, bots and expired turns meet in
 * Act, and an accepted one goes on to AfterMove, which announces the next turn or sets
 * streetTimer_ for the next cards or the end. A hand runs while match_ exists and over_ is false;
 * End sets over_ but keeps match_, so the finished hand can still be shown. The single
 * streetTimer_ serves dealing, streets, result and next hand, so it is cancelled before it is set
 * again.
 */
#include "sandbox/games/poker/poker_table.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <utility>

#include "sandbox/core/commands.h"
#include "sandbox/xarn/game.h"
#include "sandbox/xarn/requests.h"
#include "sandbox/xarn/server.h"
#include "xarn/protocol/ids.h"

namespace ZUVI::sandbox::poker {
namespace {

namespace Cmd = XARN::Poker::Cmd;
namespace Request = XARN::Poker::Request;
namespace Response = XARN::Poker::Response;
using XARN::XarnCommandKey::CMDMatchResultInfo;
using XARN::XarnCommandKey::CMDReconnect;

/// A bot brings this many bets to the table, more than a player's first step, so that an all in makes a side pot.
constexpr std::int64_t kBotBuyInBets = 30;
/// The most a player brings: the buy-in's top step.
constexpr std::int64_t kMostBuyInBets = 200;
/// The clients deal two cards a place and lay the table before the first turn.
constexpr double kDealSeconds = 4.5;
// The pause between the end of a betting round and the next table cards.
constexpr double kStreetSeconds = 1.5;
// The pause after each street that opens with nobody able to bet, before the next street or the
// result.
constexpr double kUnbetStreetSeconds = 2.5;
// The pause between the move that decides the hand and its result.
constexpr double kEndSeconds = 1.0;

}  // namespace

std::vector<HandSeat> PokerTable::HandSeats() const {
  return match_ ? HandSeatsOf(match_->players()) : std::vector<HandSeat>{};
}

// The amounts are counted in bets, so at a table with a bet of 1000 a bot brings 30,000 and the
// most is 200,000.
BuyInTable::BuyIn PokerTable::BuyInBets() const {
  return {.botBets = kBotBuyInBets, .mostBets = kMostBuyInBets, .mostInAll = true};
}

// Without a receiver the message goes out through the table's own Answer. Just the total is sent;
// the amount brought is not used.
void PokerTable::TellMoney(XarnPlayer* to, std::int64_t uid, std::int64_t, std::int64_t total) const {
  const json::Value content = json::ToValue(Response::DonTayContent{.uid = uid, .c = total});
  to ? to->Answer(Cmd::DonTay, content) : Answer(Cmd::DonTay, content);
}

// Everything is checked before the deal is stored, so a refused script leaves an earlier one in
// place. Deal relies on these checks: it reads two cards of each hand and copies the board into an
// array of five without looking again.
void PokerTable::Script(ScriptedDeal deal) {
  std::set<int> seen;
  for (const auto& hole : deal.holes) {
    if (hole.size() != 2) throw CommandError("a scripted hand has two hole cards");
  }
  if (deal.board.size() != 5) throw CommandError("a scripted table has five cards");
  for (const auto& cards : deal.holes) {
    for (const int card : cards) {
      // Cards run from 0 to 51, and one set serves the hands and the board, so a card in a hand
      // cannot come again on the table.
      if (card < 0 || card >= 52 || !seen.insert(card).second) throw CommandError("a card is no card, or twice");
    }
  }
  for (const int card : deal.board) {
    if (card < 0 || card >= 52 || !seen.insert(card).second) throw CommandError("a card is no card, or twice");
  }
  scripted_ = std::move(deal);
}

void PokerTable::OnJoin(XarnPlayer& player) {
  ShowMoney(player);
  // A player who walks in during a hand sees it as it stands.
  if (InMatch()) {
    OnRestore(player);
    // OnRestore counts each call, but walking in is no restore, so the count is taken back: 0
    // becomes 1 and then 0 again.
    --restores_[player.id];
  }
}

// Sums what the players have put into the hand. It reads match_ without a test, so there must be a
// match.
std::int64_t PokerTable::PutInHand() const {
  std::int64_t put = 0;
  for (const HoldemPlayer& player : match_->players()) put += player.put;
  return put;
}

void PokerTable::FoldLeaver(int pn) {
  if (match_->ended()) return;
  // The turn is read before the fold, because folding may pass it on.
  const bool onTurn = match_->turn() == pn;
  match_->Fold(pn);
  Answer(Cmd::Fold, json::ToValue(Response::PlayerContent{.pn = pn}));
  // A fold out of turn that leaves the hand open changes nothing for the player to act, so his
  // turn and its clock go on; calling AfterMove would announce the turn anew with its full time.
  if (onTurn || match_->HandOver()) AfterMove();
}

void PokerTable::OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) {
  if (cmd == Cmd::DonTay) return TopUp(player, Require<Request::DonTayContent>(parameters).c);
  if (cmd != Cmd::Raise && cmd != Cmd::Call && cmd != Cmd::Check && cmd != Cmd::Fold) {
    return XarnRoom::OnCommand(player, cmd, parameters);
  }
  // The sender's place is found by his user id in the running hand, so a watcher, or anyone
  // between two hands, gets the error.
  const HoldemPlayer* own = InMatch() ? match_->OfUser(player.id) : nullptr;
  if (!own) {
    game().Complain("Poker: {} acted in no hand of his", player.name);
    return player.Error("You are not in this hand.");
  }
  // Check and fold name a player, who must be the sender himself. For a raise or a call the place
  // comes from the sender alone.
  if (cmd == Cmd::Check || cmd == Cmd::Fold) {
    const auto request = Require<Request::PlayerContent>(parameters);
    if (request.pn != own->pn) {
      game().Complain("Poker: {} acted as player {} but is {}", player.name, request.pn, own->pn);
      return player.Error("You are not in this hand.");
    }
  }
  // Only a raise brings an amount; HoldemMatch finds the coins of a call by itself.
  const std::int64_t coins = cmd == Cmd::Raise ? Require<Request::RaiseContent>(parameters).cco : 0;
  Act(cmd, own->pn, coins, &player);
}

// The asker is null for the moves the server makes for bots and expired turns. The default case
// folds, so cmd must be one of the four moves.
void PokerTable::Act(int cmd, int pn, std::int64_t coins, XarnPlayer* asker) {
  Bet bet;
  switch (cmd) {
    case Cmd::Raise: bet = match_->Raise(pn, coins); break;
    case Cmd::Call: bet = match_->Call(pn); break;
    case Cmd::Check: bet = match_->Check(pn); break;
    default: bet = match_->Fold(pn); break;
  }
  // A refused move is not sent to the table and does not reach AfterMove, so the turn and its
  // clock stay as they were.
  if (!bet.accepted) {
    if (asker) {
      game().Complain("Poker: {}'s move {} of {} coins was refused: {}", asker->name, cmd, coins, bet.refusal);
      return asker->Error(bet.refusal);
    }
    return game().Complain("Poker: the server's own move {} for player {} was refused: {}", cmd, pn, bet.refusal);
  }
  // Read after the move, so the money sent is what the player has left once his coins are in.
  const HoldemPlayer& player = *match_->Player(pn);
  if (cmd == Cmd::Raise || cmd == Cmd::Call) {
    Answer(cmd, json::ToValue(Response::BetContent{.pn = pn, .cco = bet.put, .c = player.money, .ita = bet.allIn}));
  } else {
    Answer(cmd, json::ToValue(Response::PlayerContent{.pn = pn}));
  }
  AfterMove();
}

// With 500 to call and 500 left, a player may call but not raise, since a raise needs more money
// than the call. Off turn, cco is 0 while ncco still tells the 500.
json::Object PokerTable::Options(const HoldemPlayer& player) const {
  const std::int64_t call = match_->ToCall(player.pn);
  const bool onTurn = match_->turn() == player.pn;
  const hands::HandValue value = match_->HandOf(player);
  std::vector<int> fromHand, fromTable;
  // Splits the best hand by where its cards come from. No card is dealt twice, so comparing with
  // the two hole cards is enough.
  for (const int card : value.cards) {
    (card == player.hole[0] || card == player.hole[1] ? fromHand : fromTable).push_back(card);
  }
  return json::Object{{"ita", player.allIn()},
                      {"ifo", player.folded},
                      {"icr", !player.folded && !player.allIn() && player.money > call},
                      {"icch", !player.folded && call == 0},
                      {"iccl", !player.folded && call > 0},
                      {"cco", onTurn ? call : 0},
                      {"ncco", call},
                      {"ty", static_cast<int>(match_->TypeOf(value))},
                      {"ustc", json::ToValue(fromHand)},
                      {"tstc", json::ToValue(fromTable)}};
}

// Sends nothing to a member who is not in the hand, or when no hand has been dealt yet.
void PokerTable::TellOptions(XarnPlayer& player) const {
  const HoldemPlayer* own = match_ ? match_->OfUser(player.id) : nullptr;
  if (own) player.Answer(Cmd::RoundInfo, Options(*own));
}

// There must be a player to act, so callers come here only with a turn above 0. The options are
// worked out anew for each member, because a move may change what the others have to call.
void PokerTable::AnnounceTurn() {
  const int pn = match_->turn();
  Answer(
      Cmd::ChangeTurn,
      json::ToValue(Response::ChangeTurnContent{
          .rid = id(), .pn = pn, .cco = match_->ToCall(pn), .tou = setup().turnSeconds, .tor = setup().turnSeconds}));
  for (XarnPlayer* member : members()) TellOptions(*member);
  ArmTurn(PlayerOfPn(pn));
}

void PokerTable::ShowPots() { Answer(Cmd::GroupPotInfo, json::Object{{"pots", json::ToValue(match_->Pots())}}); }

void PokerTable::AfterMove() {
  // The clocks of the move just made go first; a turn clock left running could act for the next
  // player.
  CancelTurn();
  timers.Cancel(streetTimer_);
  // Asked before RoundOver, because after the last betting round both are true, and no street may
  // follow the fifth card.
  if (match_->HandOver()) {
    ShowPots();
    streetTimer_ = timers.After(kEndSeconds, [this] { End(); });
  } else if (match_->RoundOver()) {
    ShowPots();
    streetTimer_ = timers.After(kStreetSeconds, [this] { NextStreet(); });
  } else {
    AnnounceTurn();
  }
}

void PokerTable::NextStreet() {
  // The timer may fire after the hand has ended, and then there is nothing to turn.
  if (!InMatch()) return;
  const int first = match_->NextStreet();
  Answer(Cmd::CardInTable, json::Object{{"lc", json::ToValue(match_->Board())}});
  if (first > 0) return AnnounceTurn();
  // Nobody can bet, for example when all but one are all in, so the streets run on by themselves.
  // From a flop of three cards the fourth comes after 2.5 seconds, the fifth after 2.5 more, and
  // the result 2.5 after that.
  for (XarnPlayer* member : members()) TellOptions(*member);
  timers.Cancel(streetTimer_);
  streetTimer_ = timers.After(kUnbetStreetSeconds, [this] {
    if (match_->Board().size() >= 5) return End();
    NextStreet();
  });
}

void PokerTable::Deal() {
  const std::vector<XarnPlayer*> players = Entrants();
  // Too few players leave a scripted deal untouched for the next try.
  if (players.size() < 2) return;
  std::vector<int> deck(52);
  std::iota(deck.begin(), deck.end(), 0);
  random.Shuffle(deck);
  std::map<std::int64_t, std::array<int, 2>> holes;
  std::array<int, 5> board{};
  std::size_t next = 0;
  bool boardScripted = false;
  if (scripted_) {
    const std::vector<XarnPlayer*> order = HumansFirst();
    // Hands beyond the number of seated players are ignored, and players beyond the number of
    // scripted hands draw from the deck. The scripted cards leave the deck, so nobody can draw
    // them a second time.
    for (std::size_t i = 0; i < scripted_->holes.size() && i < order.size(); ++i) {
      holes[order[i]->id] = {scripted_->holes[i][0], scripted_->holes[i][1]};
      for (const int card : scripted_->holes[i]) std::erase(deck, card);
    }
    std::copy(scripted_->board.begin(), scripted_->board.end(), board.begin());
    for (const int card : scripted_->board) std::erase(deck, card);
    boardScripted = true;
    // A script serves one hand.
    scripted_.reset();
  }
  std::vector<Entrant> entrants;
  // Their order matters to HoldemMatch: the first deals and the next ones post the blinds. Each
  // player without a scripted hand takes the next two cards of the shuffled deck, and the board
  // goes on from where the last one stopped.
  for (XarnPlayer* player : players) {
    Entrant entrant{.uid = player->id, .money = MoneyOf(player->id)};
    if (const auto found = holes.find(player->id); found != holes.end()) {
      entrant.hole = found->second;
    } else {
      entrant.hole = {deck[next], deck[next + 1]};
      next += 2;
    }
    entrants.push_back(entrant);
  }
  if (!boardScripted) {
    for (int& card : board) card = deck[next++];
  }
  match_ = std::make_unique<HoldemMatch>(std::move(entrants), board, setup().bet);
  // InMatch answers true from here on, as match_ is already the new hand.
  over_ = false;
  HandBegins();
  lastResult_.reset();
  NextMatch();
  // The message is built for each member apart, because it carries his own hole cards; a member
  // who is not in the hand gets none.
  for (XarnPlayer* member : members()) {
    Response::CardListContent deal{.dl = match_->dealer(), .smb = match_->smallBlind(), .bib = match_->bigBlind()};
    for (const HoldemPlayer& player : match_->players()) {
      const XarnPlayer* who = PlayerOf(player.uid);
      deal.upi.push_back({.pn = player.pn, .uid = player.uid, .pos = who ? who->seat : 0, .c = player.money});
      if (player.uid == member->id) deal.lc = {player.hole[0], player.hole[1]};
    }
    member->Answer(Cmd::CardList, json::ToValue(deal));
  }
  // The blinds: the small one as a call, the big one as a raise.
  const Bet small = match_->PostBlind(match_->smallBlind(), std::max<std::int64_t>(1, setup().bet / 2));
  const HoldemPlayer& smallPlayer = *match_->Player(match_->smallBlind());
  Answer(Cmd::Call,
         json::ToValue(Response::BetContent{
             .pn = smallPlayer.pn, .cco = small.put, .c = smallPlayer.money, .ita = small.allIn, .ibl = true}));
  const Bet big = match_->PostBlind(match_->bigBlind(), setup().bet);
  const HoldemPlayer& bigPlayer = *match_->Player(match_->bigBlind());
  Answer(Cmd::Raise, json::ToValue(Response::BetContent{
                         .pn = bigPlayer.pn, .cco = big.put, .c = bigPlayer.money, .ita = big.allIn, .ibl = true}));
  timers.Cancel(streetTimer_);
  streetTimer_ = timers.After(kDealSeconds, [this] {
    if (!InMatch()) return;
    // Without a player to act, as when the blinds leave nobody able to bet, AfterMove goes on to
    // the next street or the result.
    if (match_->OpenPreflop() > 0) return AnnounceTurn();
    AfterMove();
  });
}

void PokerTable::End() {
  CancelTurn();
  timers.Cancel(streetTimer_);
  if (!InMatch()) return;
  // Set before anything is sent or paid, so InMatch is false from here and a second call of End
  // returns above.
  over_ = true;
  // Taken before the pots are settled. When all but one have folded there is no showdown, and the
  // winner's hole cards stay out of the result.
  const bool showdown = match_->Live() > 1;
  if (showdown) Answer(Cmd::CardInTable, json::Object{{"lc", json::ToValue(std::vector<int>{})}});
  const auto pots = match_->Settle();
  if (showdown) Answer(Cmd::CardInTable, json::Object{{"lc", json::ToValue(match_->Board())}});
  // One list of rows for each pot, in the order of Settle; a split pot has a row for each of its
  // winners.
  json::Array rd;
  for (const auto& winners : pots) {
    json::Array rows;
    for (const PotWinner& winner : winners) {
      const HoldemPlayer& player = *match_->Player(winner.pn);
      rows.push_back(json::Object{{"pn", winner.pn},
                                  {"ty", static_cast<int>(winner.type)},
                                  {"wcoin", winner.coins},
                                  {"pots", json::ToValue(std::vector<std::int64_t>{winner.coins})},
                                  {"lc", showdown ? json::ToValue(std::vector<int>{player.hole[0], player.hole[1]})
                                                  : json::Value(json::Array())},
                                  {"ustc", json::ToValue(winner.fromHand)},
                                  {"tstc", json::ToValue(winner.fromTable)}});
    }
    rd.push_back(rows);
  }
  std::vector<std::int64_t> uids;
  for (const HoldemPlayer& player : match_->players()) {
    // Comes after Settle, which gives the pots to their winners, so that the seats get the final
    // money.
    SettleSeat(player.uid, player.money);
    uids.push_back(player.uid);
  }
  const json::Value result = json::Object{{"suc", true}, {"mess", ""}, {"du", -1}, {"rd", rd}, {"rmi", ""}};
  // Kept for those who come back before the next deal; OnRestore takes rd out of it.
  lastResult_ = result;
  Push(CMDMatchResultInfo, result);
  ForgetAbsent(uids);
  // The wait is taken and cleared at once, so it holds for this hand alone. When it fires, the
  // table may have emptied or a hand may be running already, hence the test before dealing.
  if (const auto after = std::exchange(nextHandAfter_, std::nullopt)) {
    timers.Cancel(streetTimer_);
    streetTimer_ = timers.After(*after, [this] {
      if (!InMatch() && Seated().size() >= 2) Deal();
    });
    return;
  }
  ScheduleBotStart();
}

void PokerTable::OnTurnExpired() {
  if (!InMatch() || match_->turn() == 0) return;
  const int pn = match_->turn();
  // A player who lets his time run out checks when that is free and folds when there is something
  // to call.
  Act(match_->ToCall(pn) > 0 ? Cmd::Fold : Cmd::Check, pn, 0, nullptr);
}

std::pair<int, std::int64_t> PokerTable::BotChoice(int pn) {
  const HoldemPlayer& player = *match_->Player(pn);
  const std::int64_t call = match_->ToCall(pn);
  const std::int64_t raise = match_->MinRaise(pn);
  // The order is used up by the first bot to choose, even if its money does not allow the raise,
  // because the flag is cleared before the other conditions are tested.
  if (std::exchange(raiseNext_, false) && raise > call && player.money >= raise) return {Cmd::Raise, raise};
  if (bots_ == BotMode::Call) return {call > 0 ? Cmd::Call : Cmd::Check, 0};
  if (bots_ == BotMode::Raise) {
    // A bot raises only while its round is still 0, which holds it to one raise in a betting
    // round.
    if (player.round == 0 && raise > call && player.money >= raise) return {Cmd::Raise, raise};
    return {call > 0 ? Cmd::Call : Cmd::Check, 0};
  }
  const int strength = static_cast<int>(match_->HandOf(player).category);
  const int roll = random.Int(0, 100);
  // With nothing to call, a hand of category 2 or more raises on a roll below 35 and a weaker one
  // below 8. Otherwise the bot folds only in category 1, facing more than three bets, on a roll
  // below 50: at a bet of 1000, 3000 is called and 3001 may be folded.
  if (call == 0) {
    if ((strength >= 2 && roll < 35) || roll < 8) return {Cmd::Raise, raise};
    return {Cmd::Check, 0};
  }
  if (strength == 1 && call > 3 * setup().bet && roll < 50) return {Cmd::Fold, 0};
  return {Cmd::Call, 0};
}

void PokerTable::OnBotTurn() {
  if (!InMatch() || match_->turn() == 0) return;
  const int pn = match_->turn();
  const auto [cmd, coins] = BotChoice(pn);
  Act(cmd, pn, coins, nullptr);
}

void PokerTable::OnRestore(XarnPlayer& player) {
  ++restores_[player.id];
  ShowMoney(player);
  // Before the first deal there is no hand to show, so the list of players is empty.
  if (!match_) return player.Push(CMDReconnect, json::Object{{"upi", json::Array()}});
  json::Array players;
  for (const HoldemPlayer& each : match_->players()) {
    // One who left the hand is no longer in it, and his money is no longer here.
    if (LeftHand(each.uid)) continue;
    json::Object entry = Options(each);
    entry["pn"] = each.pn;
    entry["uid"] = each.uid;
    const XarnPlayer* who = PlayerOf(each.uid);
    entry["pos"] = who ? who->seat : 0;
    entry["c"] = each.money;
    if (each.uid == player.id) entry["lc"] = json::ToValue(std::vector<int>{each.hole[0], each.hole[1]});
    players.push_back(std::move(entry));
  }
  json::Object content{{"upi", players},
                       {"dl", match_->dealer()},
                       {"smb", match_->smallBlind()},
                       {"bib", match_->bigBlind()},
                       {"lc", json::ToValue(match_->Board())},
                       {"pots", json::ToValue(match_->Pots())}};
  // A finished hand is shown together with its result until the next deal replaces it.
  if (over_ && lastResult_) content["rd"] = lastResult_->as_object().at("rd");
  player.Push(CMDReconnect, content);
  // A hand under way goes on for him with its turn.
  if (!over_ && match_->turn() > 0) {
    const int pn = match_->turn();
    player.Answer(Cmd::ChangeTurn, json::ToValue(Response::ChangeTurnContent{.rid = id(),
                                                                             .pn = pn,
                                                                             .cco = match_->ToCall(pn),
                                                                             .tou = setup().turnSeconds,
                                                                             .tor = TurnMillisecondsLeft() / 1000}));
  }
}

}  // namespace ZUVI::sandbox::poker
