/*
 * Runs stud hands at a table by joining StudMatch, which judges the moves, to the messages and
 * timers. Deal starts a hand and sets a timer for NextCard, which arms a turn or, when nobody can
 * bet, sets the timer again. Moves by humans, bots and the clock go through Act, Report and
 * AfterMove, which picks the next turn, card or End; a leaver's fold is reported by FoldLeaver
 * instead. One cardTimer_ serves all these waits, so it is cancelled before a new wait is set.
 */
#include "sandbox/games/xito/xito_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "sandbox/core/commands.h"
#include "sandbox/xarn/game.h"
#include "sandbox/xarn/requests.h"
#include "sandbox/xarn/server.h"
#include "xarn/protocol/ids.h"

namespace ZUVI::sandbox::xito {
namespace {

namespace Cmd = XARN::XiTo::Cmd;
namespace Action = XARN::XiTo::Action;
namespace Request = XARN::XiTo::Request;
namespace Response = XARN::XiTo::Response;
using XARN::XarnCommandKey::CMDChangeDealerUser;
using XARN::XarnCommandKey::CMDGameData;
using XARN::XarnCommandKey::CMDMatchResultInfo;
using XARN::XarnCommandKey::CMDReconnect;

// The value sent in place of a card that the receiver may not see. Real cards are numbered below
// it.
constexpr int kBack = XARN::XiTo::kBack;
/// A bot, and a player who sits down, brings this many bets to the table.
constexpr std::int64_t kBuyInBets = 10;
/// The clients deal the first two cards a quarter second apart, then wait half a second.
constexpr double kFirstDealSecondsEach = 0.5;
constexpr double kFirstDealSlack = 1.5;
/// The chips go to the pot before the next card.
constexpr double kNextCardSeconds = 1.6;
/// Cards that come with nobody left to bet.
constexpr double kUnbetCardSeconds = 2.5;
// The pause between the last move and the result. The hand still counts as running during it.
constexpr double kEndSeconds = 1.0;

// Blanks the three marks that separate fields in the result text, so "a,b|c" becomes "a b c".
std::string ResultName(std::string name) {
  for (char& c : name) {
    if (c == ',' || c == '|' || c == '#') c = ' ';
  }
  return name;
}

}  // namespace

// Empty only before the table's first deal: a finished match is kept until the next one replaces
// it, so its players are still given between hands.
std::vector<HandSeat> XiToTable::HandSeats() const {
  return match_ ? HandSeatsOf(match_->players()) : std::vector<HandSeat>{};
}

// With a bet of 100, both figures come to 1000 coins.
BuyInTable::BuyIn XiToTable::BuyInBets() const { return {.botBets = kBuyInBets, .mostBets = kBuyInBets}; }

// With `to` set the answer goes to that player alone; with null it goes out through the table's
// own Answer, as the moves do.
void XiToTable::TellMoney(XarnPlayer* to, std::int64_t uid, std::int64_t brought, std::int64_t total) const {
  const json::Value content = json::ToValue(Response::DonTayContent{.uid = uid, .cdt = brought, .crt = total});
  to ? to->Answer(Cmd::DonTay, content) : Answer(Cmd::DonTay, content);
}

// Everything is checked before the deal is stored, and `seen` spans all the hands, so one card in
// two different hands is refused as well. The order waits for the next Deal, and a later one
// replaces it.
void XiToTable::Script(ScriptedDeal deal) {
  std::set<int> seen;
  for (const auto& hand : deal.hands) {
    if (hand.size() != 5) throw CommandError("a scripted hand has five cards");
    for (const int card : hand) {
      if (card < 0 || card >= kBack || !seen.insert(card).second) {
        throw CommandError("a scripted deal names a card twice, or one that is not a card");
      }
    }
  }
  scripted_ = std::move(deal);
}

// Nothing is sent while the table has no owner.
void XiToTable::TellDealer() const {
  if (owner()) Push(CMDChangeDealerUser, json::Object{{"uid", owner()->id}});
}

void XiToTable::OnJoin(XarnPlayer& player) {
  ShowMoney(player);
  TellDealer();
  if (InMatch()) player.Push(CMDGameData, MidGame(player.id));
}

// The base class goes first, so that the dealer message names the owner as he stands once the seat
// is taken.
void XiToTable::OnSit(XarnPlayer& player) {
  BuyInTable::OnSit(player);
  TellDealer();
}

// Needs a match to exist, as match_ is used without a test.
std::int64_t XiToTable::PutInHand() const {
  std::int64_t put = 0;
  for (const StudPlayer& player : match_->players()) put += player.put;
  return put;
}

void XiToTable::FoldLeaver(int pn) {
  if (match_->ended()) return;
  // Read before Fold, which may pass the turn on.
  const bool onTurn = match_->turn() == pn;
  const Move move = match_->Fold(pn);
  Answer(Cmd::OutGame,
         json::ToValue(Response::OutGameContent{
             .pn = pn, .nac = move.nac, .np = move.np, .cfl = static_cast<int>(move.follow), .ier = !onTurn}));
  // A leaver who was not on turn must not restart the clock of the one who is, so the timers are
  // touched only if the turn moved or the hand is over. In the latter case a waiting next card
  // gives way to End.
  if (onTurn || match_->HandOver()) AfterMove();
}

void XiToTable::OnStand(XarnPlayer& player, int seat) {
  BuyInTable::OnStand(player, seat);
  TellDealer();
}

// Handles bringing money and the five betting moves; other commands go on to XarnRoom. A request
// that names another user or player number is logged and refused before it reaches the match.
void XiToTable::OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) {
  if (cmd == Cmd::DonTay) {
    const auto request = Require<Request::DonTayContent>(parameters);
    if (request.uid != player.id) {
      game().Complain("XiTo: {} asked to bring money for user {}", player.name, request.uid);
      return player.Error("You can only bring your own money.");
    }
    return TopUp(player, request.dtc);
  }
  if (cmd != Cmd::Raise && cmd != Cmd::CallAndRaise && cmd != Cmd::Check && cmd != Cmd::Fold &&
      cmd != Cmd::CallAndCheck) {
    return XarnRoom::OnCommand(player, cmd, parameters);
  }
  const auto request = Require<Request::RaiseContent>(parameters);
  // The player is looked up by the id of whoever sent the request, and the number in the request
  // must agree. A watcher has no entry and is refused here, shown as player 0 in the log.
  const StudPlayer* own = InMatch() ? match_->OfUser(player.id) : nullptr;
  if (!own || own->pn != request.pn) {
    game().Complain("XiTo: {} acted as player {} but is {}", player.name, request.pn, own ? own->pn : 0);
    return player.Error("You are not in this hand.");
  }
  Act(cmd, own->pn, request.rac, &player);
}

void XiToTable::Act(int cmd, int pn, std::int64_t coins, XarnPlayer* asker) {
  Move move;
  switch (cmd) {
    case Cmd::Raise: move = match_->Raise(pn, coins); break;
    case Cmd::CallAndRaise: move = match_->FollowAndRaise(pn, coins); break;
    case Cmd::CallAndCheck: move = match_->Follow(pn); break;
    case Cmd::Check: move = match_->Check(pn); break;
    // OnCommand lets only the five betting commands through, so what is left for the default is
    // Fold.
    default: move = match_->Fold(pn); break;
  }
  // A refused move has changed nothing in the match, so it is neither reported nor followed by
  // AfterMove, and the turn's clock runs on. A human is told the reason; the server's own move is
  // only logged.
  if (!move.accepted) {
    if (asker) {
      game().Complain("XiTo: {}'s move {} of {} coins was refused: {}", asker->name, cmd, coins, move.refusal);
      return asker->Error(move.refusal);
    }
    return game().Complain("XiTo: the server's own move {} for player {} was refused: {}", cmd, pn, move.refusal);
  }
  Report(cmd, pn, move);
  AfterMove();
}

// The answer's command can differ from the request's: both kinds of raise are told as Raise, and
// CallAndCheck as Call, with field names of its own. The coins told are all that the move put in,
// so following 200 and raising by 100 reads 300.
void XiToTable::Report(int cmd, int pn, const Move& move) {
  const int cfl = static_cast<int>(move.follow);
  const int put = static_cast<int>(move.put);
  switch (cmd) {
    case Cmd::Raise:
    case Cmd::CallAndRaise:
      return Answer(Cmd::Raise, json::ToValue(Response::ActionContent{
                                    .pn = pn, .rac = put, .nac = move.nac, .np = move.np, .cfl = cfl}));
    case Cmd::CallAndCheck:
      return Answer(Cmd::Call, json::ToValue(Response::CallContent{
                                   .pn = pn, .ucc = put, .nac = move.nac, .np = move.np, .ccn = cfl}));
    case Cmd::Check:
      return Answer(Cmd::Check,
                    json::ToValue(Response::ActionContent{.pn = pn, .nac = move.nac, .np = move.np, .cfl = cfl}));
    default:
      return Answer(Cmd::Fold,
                    json::ToValue(Response::ActionContent{.pn = pn, .nac = move.nac, .np = move.np, .cfl = cfl}));
  }
}

void XiToTable::AfterMove() {
  // Both waits are dropped first, so that exactly one continuation is pending afterwards.
  CancelTurn();
  timers.Cancel(cardTimer_);
  // Must come before the test for the round's end: after the fifth card's betting, with two
  // players still in, RoundOver is true as well, and there is no further card to deal.
  if (match_->HandOver()) {
    cardTimer_ = timers.After(kEndSeconds, [this] { End(); });
  } else if (match_->RoundOver()) {
    cardTimer_ = timers.After(cardGap_.value_or(kNextCardSeconds), [this] { NextCard(); });
  } else {
    ArmTurn(PlayerOfPn(match_->turn()));
  }
}

// With fewer than two entrants nothing happens, and a scripted deal stays in store for the next
// try.
void XiToTable::Deal() {
  const std::vector<XarnPlayer*> players = Entrants();
  if (players.size() < 2) return;
  // The scripted hands go to the humans first, then the bots; the rest come from the shuffled deck.
  std::vector<int> deck(52);
  std::iota(deck.begin(), deck.end(), 0);
  random.Shuffle(deck);
  std::map<std::int64_t, std::vector<int>> hands;
  if (scripted_) {
    const std::vector<XarnPlayer*> order = HumansFirst();
    // Hands beyond the number of players are ignored, and their cards stay in the deck.
    for (std::size_t i = 0; i < scripted_->hands.size() && i < order.size(); ++i) {
      hands[order[i]->id] = scripted_->hands[i];
      // Taken out of the deck, so that no other player can be dealt the same card.
      for (const int card : scripted_->hands[i]) std::erase(deck, card);
    }
    // An order serves one deal only.
    scripted_.reset();
  }
  std::vector<Entrant> entrants;
  std::size_t next = 0;
  for (XarnPlayer* player : players) {
    Entrant entrant{.uid = player->id, .money = MoneyOf(player->id)};
    if (const auto found = hands.find(player->id); found != hands.end()) {
      entrant.hand = found->second;
    } else {
      // `next` moves five cards on for each unscripted hand, so the hands never overlap. Five such
      // players use 25 of the 52 cards.
      entrant.hand.assign(deck.begin() + static_cast<long>(next), deck.begin() + static_cast<long>(next + 5));
      next += 5;
    }
    entrants.push_back(std::move(entrant));
  }
  match_ = std::make_unique<StudMatch>(std::move(entrants), setup().bet);
  // From here InMatch() is true, so whatever follows already sees a running hand.
  over_ = false;
  HandBegins();
  NextMatch();

  // Each member gets his own version: the second card is shown only to its holder, and a watcher
  // sees a back in every hand.
  for (XarnPlayer* member : members()) {
    Response::CardListContent deal;
    for (const StudPlayer& player : match_->players()) {
      const bool own = player.uid == member->id;
      deal.lc.push_back({player.cards[0], own ? player.cards[1] : kBack});
      const XarnPlayer* who = PlayerOf(player.uid);
      deal.upi.push_back({.pn = player.pn, .uid = player.uid, .pos = who ? who->seat : 0, .c = player.money});
    }
    member->Answer(Cmd::CardList, json::ToValue(deal));
  }
  timers.Cancel(cardTimer_);
  // With four players this is 0.5 * 4 + 1.5 = 3.5 seconds. Nobody is on turn until the third card
  // comes.
  cardTimer_ = timers.After(kFirstDealSecondsEach * static_cast<double>(players.size()) + kFirstDealSlack,
                            [this] { NextCard(); });
}

// Deals through the match, tells the table, then either starts the first player's clock or waits
// for the next step.
void XiToTable::NextCard() {
  if (!InMatch()) return;
  const int first = match_->NextCard();
  Response::NextCardContent next{.rfp = first, .jouhc = first == 0};
  for (const StudPlayer& player : match_->players()) {
    // Every card dealt here lies face up, so one message suits everybody. The list follows the
    // player numbers and skips those who folded.
    if (!player.folded) next.lc.push_back(player.cards.back());
  }
  Answer(Cmd::NextCard, json::ToValue(next));
  if (first > 0) return ArmTurn(PlayerOfPn(first));
  timers.Cancel(cardTimer_);
  // With nobody left to bet, the cards run out by themselves. If the third card's round ends all
  // in, the fourth comes after 1.6 seconds, the fifth 2.5 later and the result 2.5 after that, by
  // default.
  cardTimer_ = timers.After(cardGap_.value_or(kUnbetCardSeconds), [this] {
    if (match_->cardsEach() >= 5) return End();
    NextCard();
  });
}

// Settles the hand and sends its result. The InMatch test, with over_ set right after it, keeps
// the pots from being paid twice.
void XiToTable::End() {
  CancelTurn();
  timers.Cancel(cardTimer_);
  if (!InMatch()) return;
  over_ = true;
  const bool showdown = match_->Live() > 1;
  const std::vector<Settled> settled = match_->Settle();
  // The cards turned down of everyone still in, shown at a show-down.
  Response::ResultCards hidden;
  // When all others have folded, the winner's turned-down card stays secret. Otherwise `lpn` and
  // `lc` run in parallel: the card at one place belongs to the player number at the same place.
  if (showdown) {
    for (const StudPlayer& player : match_->players()) {
      if (player.folded) continue;
      hidden.lpn.push_back(player.pn);
      hidden.lc.push_back(player.cards[1]);
    }
  }
  const std::string shown = showdown ? json::Serialize(hidden) : "";
  std::vector<std::string> entries;
  json::Array rows;
  std::vector<std::int64_t> uids;
  for (const Settled& each : settled) {
    SettleSeat(each.uid, each.money);
    uids.push_back(each.uid);
    XarnPlayer* who = PlayerOf(each.uid);
    // User 7, player 2, left with 900 coins, gives an entry that begins "7,2,900,". Every entry
    // repeats the same text of revealed cards, which is empty without a show-down.
    entries.push_back(
        fmt::format("{},{},{},{}#0#{}", each.uid, each.pn, each.money, static_cast<int>(each.type), shown));
    // A player who is gone by now still gets a row, with 0 coins, level 1 and an empty name in
    // place of what can no longer be looked up.
    rows.push_back(json::Array{each.uid, each.change, who ? who->Coins() : 0, who ? who->level : 1, 0,
                               ResultName(who ? who->name : "")});
  }
  Push(CMDMatchResultInfo, json::Object{{"suc", true},
                                        {"mess", ""},
                                        {"du", owner() ? owner()->id : -1},
                                        {"rd", rows},
                                        {"rmi", fmt::format("{}", fmt::join(entries, "|"))}});
  // A seat that left during the hand already took its money home.
  ForgetAbsent(uids);
  TellDealer();
  ScheduleBotStart();
}

// Running out of time never puts coins in: the player checks if that is free and folds if there is
// a bet to follow.
void XiToTable::OnTurnExpired() {
  if (!InMatch() || !match_->betting()) return;
  const int pn = match_->turn();
  Act(match_->ToFollow(pn) > 0 ? Cmd::Fold : Cmd::Check, pn, 0, nullptr);
}

// Returns the command and the coins for Act, which uses the coins only for the two raises. Needs
// `pn` to be a player of the match, as the pointer is followed without a test.
std::pair<int, std::int64_t> XiToTable::BotChoice(int pn) {
  const StudPlayer& player = *match_->Player(pn);
  if (bots_ == BotMode::Fold) return {match_->ToFollow(pn) > 0 ? Cmd::Fold : Cmd::Check, 0};
  if (bots_ == BotMode::Raise) {
    // Each raises once a round, by the least it may, and follows otherwise.
    const std::int64_t follow = match_->ToFollow(pn);
    // A zero `round` marks a bot that has put nothing in yet, and the raise itself ends that.
    // MinRaise suits both commands: it includes the follow if there is one, and is otherwise the
    // least that Raise accepts.
    if (player.round == 0) return {follow > 0 ? Cmd::CallAndRaise : Cmd::Raise, match_->MinRaise(pn)};
    return {follow > 0 ? Cmd::CallAndCheck : Cmd::Check, 0};
  }
  // The bot judges all its own cards, the turned-down one included, but not what the others show.
  const hands::HandValue value = hands::Rank(player.cards);
  const int strength = static_cast<int>(value.category);  // 1 high card, 2 a pair ...
  const std::int64_t follow = match_->ToFollow(pn);
  const int roll = random.Int(0, 100);
  const std::int64_t raise = match_->MinRaise(pn);
  if (follow == 0) {
    // A pair or better raises on a roll below 45, a high card only below 12. The floor of 1
    // matters at a table whose bet is 0, where Raise would refuse 0 coins.
    if ((strength >= 2 && roll < 45) || roll < 12) return {Cmd::Raise, std::max<std::int64_t>(raise - follow, 1)};
    return {Cmd::Check, 0};
  }
  // With a bet of 100, following 300 is still accepted, while 301 or more may make a bare high
  // card fold.
  if (strength == 1 && follow > 3 * setup().bet && roll < 55) return {Cmd::Fold, 0};
  // `raise > follow` fails when the follow takes all the bot's money, which leaves a plain follow.
  // The test of `round` keeps bots from raising each other again and again.
  if (strength >= 2 && roll < 20 && raise > follow && player.round == 0) return {Cmd::CallAndRaise, raise};
  return {Cmd::CallAndCheck, 0};
}

// The turn is read from the match when the bot comes to play, and its choice passes the same
// checks in Act as a human's move.
void XiToTable::OnBotTurn() {
  if (!InMatch() || !match_->betting()) return;
  const int pn = match_->turn();
  const auto [cmd, coins] = BotChoice(pn);
  Act(cmd, pn, coins, nullptr);
}

// The running hand for someone who walks in: players who folded or left are not listed, and every
// turned-down card but the viewer's own is sent as a back.
json::Object XiToTable::MidGame(std::int64_t viewer) const {
  json::Array players;
  for (const StudPlayer& player : match_->players()) {
    if (player.folded || LeftHand(player.uid)) continue;
    std::vector<int> dc = player.cards;
    // Each player holds at least two cards from the deal on, so index 1 always exists.
    if (player.uid != viewer) dc[1] = kBack;
    const XarnPlayer* who = PlayerOf(player.uid);
    players.push_back(json::Object{{"pn", player.pn},
                                   {"uid", player.uid},
                                   {"pos", who ? who->seat : 0},
                                   {"c", player.money},
                                   {"dc", json::ToValue(dc)}});
  }
  json::Array pots{json::Object{{"c", match_->Pot()}}};
  return json::Object{{"mt", players}, {"gdt", pots}};
}

void XiToTable::OnRestore(XarnPlayer& player) {
  // Between hands there is nothing to restore but the seats' money, told as on entering; in a hand the record tells
  // each player's money. A watcher gets the hand without cards of his own.
  if (!InMatch()) {
    ShowMoney(player);
    return player.Push(CMDReconnect, json::Object{{"iem", false}});
  }
  const StudPlayer* own = match_->OfUser(player.id);
  json::Array players;
  for (const StudPlayer& each : match_->players()) {
    // One who left the hand is no longer in it, and his money is no longer here.
    if (LeftHand(each.uid)) continue;
    std::vector<int> dc = each.cards;
    if (each.uid != player.id) dc[1] = kBack;
    const XarnPlayer* who = PlayerOf(each.uid);
    // Unlike MidGame, this lists folded players too, marked by a `pst` of 1.
    players.push_back(json::Object{{"pst", each.folded ? 1 : 0},
                                   {"pn", each.pn},
                                   {"uid", each.uid},
                                   {"pos", who ? who->seat : 0},
                                   {"name", who ? who->name : ""},
                                   {"c", each.money},
                                   {"dc", json::ToValue(dc)},
                                   {"cfl", match_->ToFollow(each.pn)}});
  }
  const int turn = match_->turn();
  // A watcher gets the mark of a folded player and the number on turn, and no cards.
  json::Object mine{{"pst", 1}, {"cp", turn}};
  if (own) {
    // His own cards go out in full. The action and the coins to follow are filled in only if he is
    // on turn: with player 2 to act, player 3 gets NoAction and 0.
    mine = json::Object{{"pst", own->folded ? 1 : 0},
                        {"dc", json::ToValue(own->cards)},
                        {"cp", turn},
                        {"nac", turn == own->pn ? match_->ModeOf(turn) : Action::NoAction},
                        {"cfl", turn == own->pn ? match_->ToFollow(turn) : 0}};
  }
  player.Push(
      CMDReconnect,
      json::Object{{"iem", false},
                   {"dau", json::Object{{"mt", players}, {"gdt", json::Array{json::Object{{"c", match_->Pot()}}}}}},
                   {"md", mine}});
}

}  // namespace ZUVI::sandbox::xito
