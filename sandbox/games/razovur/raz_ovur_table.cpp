/*
 * Runs one card table from deal to result around a RazOvurMatch, which holds the hands and scores
 * them, while the code here turns commands into calls on it and its answers into messages. Deal
 * replaces match_, sends each member a deal of his own and starts the one shared clock. Orders
 * then come through OnCommand or OnBotTurn, and the showdown from the expired turn, the bots' turn
 * or a timer once all are done. The ended match and lastResult_ stay until the next deal, so that
 * OnRestore can still show them.
 */
#include "sandbox/games/razovur/raz_ovur_table.h"

#include <algorithm>

#include "base/text.h"
#include "games/cards/razovur/protocol/raz_ovur_records.h"
#include "sandbox/xarn/game.h"
#include "sandbox/xarn/requests.h"
#include "xarn/protocol/ids.h"
#include "xarn/protocol/match_records.h"

namespace ZUVI::sandbox::razovur {
namespace {

namespace Records = XARN::RazOvur;
using XARN::XarnCommandKey::CMDChangeDealerUser;
using XARN::XarnCommandKey::CMDMatchResultInfo;
using XARN::XarnCommandKey::CMDReconnect;

/// The next match waits this long at most for the humans to have seen the result.
constexpr double kResultSeconds = 30;
/// The showdown follows the last done by this much.
constexpr double kAllDoneSeconds = 1;

// Rank comes first, so that sorting the indexes sorts by rank. Rank 0 is the two and rank 12 the
// ace; with four suits C(4, 3), a six, is 4 * 4 + 3 = 19.
int C(int rank, int suit) { return rank * CARD::kSuitCount + suit; }

}  // namespace

// The hands are written in row order, three cards for the top and then five and five, because Deal
// keeps this sequence as the player's order.
Cards ForcedHand(ForcedDeal deal) {
  switch (deal) {
    case ForcedDeal::Special:
      // Six pairs and a seven.
      return {C(0, 0), C(0, 1), C(2, 0), C(2, 2), C(4, 1),  C(4, 3), C(5, 0),
              C(7, 0), C(7, 1), C(9, 2), C(9, 3), C(11, 0), C(11, 1)};
    case ForcedDeal::Plain:
      return {C(0, 0), C(1, 1),  C(3, 2),  C(4, 3),  C(5, 0),  C(6, 1), C(8, 2),
              C(9, 3), C(10, 0), C(11, 1), C(12, 2), C(12, 3), C(7, 3)};
    // A value outside the enum gets this hand too, so the function returns thirteen cards whatever
    // it is asked.
    case ForcedDeal::Fouled:
    default:
      // Laid as dealt: 2-2-3 on top over 4-5-7-9-J of mixed suits; Q-K-A-A-A at the bottom.
      return {C(0, 0), C(0, 1),  C(1, 2),  C(2, 3),  C(3, 0),  C(5, 1), C(7, 2),
              C(9, 3), C(10, 0), C(11, 1), C(12, 0), C(12, 1), C(12, 2)};
  }
}

void RazOvurTable::Answer(XarnPlayer& player, int cmd, const json::Value& content, bool everyone) {
  if (everyone) return XarnRoom::Answer(cmd, content);
  player.Answer(cmd, content);
}

void RazOvurTable::Deal() {
  NextMatch();
  StopAwaitingResults();
  // From here on OnRestore has no old result to send with the new match.
  lastResult_.reset();
  RazOvurMatch::Seats seats;
  for (const XarnPlayer* player : Seated()) seats.emplace_back(player->id, player->seat);
  match_ = std::make_unique<RazOvurMatch>(seats, random);
  // The exchange uses the request up, so that it shapes this deal alone and the next is random
  // again.
  if (const auto forced = std::exchange(forced_, std::nullopt)) {
    // The first human's hand is made to order; the others share the rest of the deck.
    const std::vector<XarnPlayer*> order = HumansFirst();
    const Cards hand = ForcedHand(*forced);
    // Of 52 cards 39 stay here, enough for three other hands of thirteen; a fourth slice would run
    // past the end.
    Cards rest;
    for (int card = 0; card < CARD::kCardCount; ++card) {
      if (std::ranges::find(hand, card) == hand.end()) rest.push_back(card);
    }
    // A Fisher-Yates shuffle from the back: the card at i changes places with one at an index up
    // to i, itself included. The rest must not be empty, as size() - 1 would wrap round.
    for (std::size_t i = rest.size() - 1; i > 0; --i) std::swap(rest[i], rest[random.Index(i + 1)]);
    std::vector<Player> players;
    std::size_t next = 0;
    for (const auto& [uid, seat] : seats) {
      Player player{.uid = uid, .seat = seat};
      if (!order.empty() && uid == order.front()->id) {
        player.dealt = hand;
      } else {
        player.dealt.assign(rest.begin() + next, rest.begin() + next + 13);
        next += 13;
      }
      // The made hand is sent in its own order, so that it is laid as it was made.
      player.order = player.dealt;
      // Sorted only after order has taken its copy: the Plain hand's last card, C(7, 3), moves up
      // behind C(6, 1) in dealt but stays last in order.
      std::ranges::sort(player.dealt);
      players.push_back(std::move(player));
    }
    // Takes the place of the match dealt at random above, whose hands have been sent to nobody
    // yet.
    match_ = std::make_unique<RazOvurMatch>(std::move(players));
  }
  // Holds what everybody may know, who plays and in which seat; cards go only into each member's
  // own copy.
  Records::Response::RazOvurdistributecardsContent common;
  for (const Player& player : match_->players())
    common.upi.push_back({.pn = player.pn, .uid = player.uid, .pos = player.seat});
  for (XarnPlayer* member : members()) {
    Records::Response::RazOvurdistributecardsContent deal = common;
    // A member without a hand in this match, such as a watcher, gets the list of players and no
    // cards.
    if (const Player* own = match_->Of(member->id)) {
      deal.lc = own->order;
      deal.mbt = own->special;
      for (const Cards& suggestion : RazOvurMatch::Suggestions(own->dealt)) {
        const auto types = RazOvurMatch::RowTypes(suggestion);
        deal.bsl.push_back({.bst = {types[0], types[1], types[2]}, .lc = suggestion});
      }
    }
    member->Answer(Records::Cmd::Deal, json::ToValue(deal));
  }
  // One clock for everybody's arranging; the bots arrange when it starts.
  ArmTurn(nullptr);
}

// Finishes the hand of every player who is not done and is a bot, is no longer found at the table,
// or is a human while autoplay is on. Other humans are left to arrange for themselves.
void RazOvurTable::OnBotTurn() {
  if (!InMatch()) return;
  for (const Player& player : match_->players()) {
    const XarnPlayer* who = PlayerOf(player.uid);
    if (player.done || (who && !who->IsBot() && !autoplay())) continue;
    const std::vector<Cards> suggestions = RazOvurMatch::Suggestions(player.dealt);
    if (suggestions.empty()) continue;
    // Done returns a reason when it refuses, so an empty answer means that the order was taken,
    // and only then is the room told.
    if (!match_->Done(player.pn, suggestions.front())) {
      XarnRoom::Answer(Records::Cmd::BinhDone,
                       json::ToValue(Records::Response::RazOvurBinhDoneContent{.pn = player.pn}));
    }
  }
  // Goes straight to the showdown, without the pause that follows a player's own done.
  if (match_->AllDone()) Showdown();
}

void RazOvurTable::OnCommand(XarnPlayer& player, int cmd, const json::Value& parameters) {
  // Null when no match is running or when the sender only watches it; the cases that act on a hand
  // refuse on that before touching the match.
  const Player* own = match_ && InMatch() ? match_->Of(player.id) : nullptr;
  const auto refuse = [&](std::string_view text) { player.Error(player.Say(text)); };
  switch (cmd) {
    case Records::Cmd::DealComplete: return;
    case Records::Cmd::SwapListCard: {
      const auto swap = Require<Records::Request::RazOvurSwapListCardContent>(parameters);
      if (!own) return refuse("There is no match for you at this table.");
      Cards order;
      // Rows are parted by '-' and cards by ',', but the row borders are dropped, since position
      // alone tells the row. Text that is no number is skipped: "3,7-12,x" gives 3, 7, 12, and
      // Arrange has to judge the shorter list.
      for (const std::string& row : Split(swap.c, '-')) {
        for (const std::string& card : Split(row, ',')) {
          if (const auto index = ParseNumber<int>(Trim(card))) order.push_back(*index);
        }
      }
      if (const auto refusal = match_->Arrange(own->pn, order)) return refuse(*refusal);
      // Answers the sender alone, so that the others do not learn that he is moving cards.
      return player.Answer(cmd, json::ToValue(Records::Response::RazOvurSwapListCardsContent{.sc = swap.sc}));
    }
    case Records::Cmd::BinhDone: {
      const auto done = Require<Records::Request::RazOvurBinhDoneContent>(parameters);
      if (!own) return refuse("There is no match for you at this table.");
      // A wrong number is only reported. The calls below use the number from the match, so that
      // nobody can finish another player's hand.
      if (done.pn != own->pn)
        game().Complain("RazOvur: {} finished as player {}, but is player {}", player.name, done.pn, own->pn);
      if (const auto refusal = match_->Done(own->pn, done.c)) {
        return player.Answer(
            cmd, json::ToValue(Records::Response::RazOvurBinhDoneContent{.pn = own->pn, .em = player.Say(*refusal)}));
      }
      // The room learns who is done but not his cards, which stay hidden until the showdown.
      XarnRoom::Answer(cmd, json::ToValue(Records::Response::RazOvurBinhDoneContent{.pn = own->pn}));
      return ShowdownWhenAllDone();
    }
    case Records::Cmd::BinhLai: {
      if (!own) return refuse("There is no match for you at this table.");
      if (const auto refusal = match_->Rearrange(own->pn)) return refuse(*refusal);
      return XarnRoom::Answer(cmd, json::ToValue(Records::Response::RazOvurBinhDoneContent{.pn = own->pn}));
    }
    case Records::Cmd::Special: {
      if (!own) return refuse("There is no match for you at this table.");
      if (const auto refusal = match_->Declare(own->pn)) return refuse(*refusal);
      player.Answer(cmd, json::Object{});
      // The room gets the same message as for an ordinary done, so a declaration does not show
      // before the showdown.
      XarnRoom::Answer(Records::Cmd::BinhDone, json::ToValue(Records::Response::RazOvurBinhDoneContent{.pn = own->pn}));
      return ShowdownWhenAllDone();
    }
    default: return XarnRoom::OnCommand(player, cmd, parameters);
  }
}

void RazOvurTable::ShowdownWhenAllDone() {
  if (!match_->AllDone()) return;
  // Both conditions are tested again when the second is over: the turn may have expired meanwhile,
  // or a player may have asked to rearrange. If two of these timers are pending, the later one
  // finds the match ended and does nothing.
  timers.After(kAllDoneSeconds, [this] {
    if (InMatch() && match_->AllDone()) Showdown();
  });
}

void RazOvurTable::Showdown() {
  // Expiry, bots and timer all lead here, and this test keeps a match from being settled twice.
  if (!InMatch()) return;
  CancelTurn();
  // Ends the match, so InMatch() is false from here on. The standings come in the order of
  // players(), which lets the loop pair them by index.
  const std::vector<Standing> standings = match_->Showdown();
  Records::Response::RazOvurViewAllContent all;
  std::vector<Records::ShowdownEntry> entries;
  json::Array rows;
  std::set<std::int64_t> humans;
  for (std::size_t i = 0; i < match_->players().size(); ++i) {
    const Player& player = match_->players()[i];
    const Standing& standing = standings[i];
    XarnPlayer* who = PlayerOf(player.uid);
    const std::string name = who ? who->name : "";
    all.rs.push_back({"0", std::to_string(standing.total), "0", "0", std::to_string(standing.aces),
                      std::to_string(standing.scoop), std::to_string(standing.rows[0]),
                      std::to_string(standing.rows[1]), std::to_string(standing.rows[2]), name});
    all.lc.push_back(player.order);
    all.rul.push_back(player.done);
    // The special hand is named only if it was declared; one that was dealt but kept quiet is
    // reported as 0.
    entries.push_back({.userId = player.uid,
                       .fullCard = player.order,
                       .diemchitong = standing.total,
                       .diemchi1 = standing.rows[0],
                       .diemchi2 = standing.rows[1],
                       .diemchi3 = standing.rows[2],
                       .diemChiAch = standing.aces,
                       .diemchitong2 = standing.total,
                       .razovurtype = player.declared ? player.special : 0,
                       .diemchitong3 = standing.total});
    // The total counts points and the bet prices one: -3 points at a bet of 1,000 ask for -3,000.
    // The row reports what Settle returns, not this product. A player no longer found is not
    // settled and shows 0, yet keeps his row.
    const std::int64_t change = who ? who->Settle(standing.total * setup().bet, game().info().title) : 0;
    rows.push_back(json::Array{player.uid, change, who ? who->Coins() : 0, 0, 0, name});
    // A human away at the end sees the result when he is back.
    if (who && !who->IsBot()) humans.insert(who->id);
  }
  // The view of all the rows comes before the result, which the boards read it with.
  XarnRoom::Answer(Records::Cmd::ViewAll, json::ToValue(all));
  // Kept as well as sent, for players who come back before the next deal; du is -1 at a table
  // without an owner.
  lastResult_ = XARN::XarnMathResultInfoContent{
      .suc = true, .du = owner() ? owner()->id : -1, .rd = rows, .rmi = Records::WriteShowdown(entries)};
  Push(CMDMatchResultInfo, json::ToValue(*lastResult_));
  if (owner()) Push(CMDChangeDealerUser, json::Object{{"uid", owner()->id}});
  AwaitResultSeen(std::move(humans), kResultSeconds);
}

void RazOvurTable::OnEndMatch(XarnPlayer& player) {
  // A watcher's client ends the showdown it watched too, maybe after the next match has begun: only the players of
  // the match are waited for.
  ResultSeen(player.id);
}

void RazOvurTable::OnSit(XarnPlayer& player) {
  if (!AwaitsAnyResult()) CardTable::OnSit(player);
}

void RazOvurTable::OnJoin(XarnPlayer& player) {
  if (!InMatch()) return;
  // A newcomer learns who plays and who has arranged; the hands stay the players' own.
  XARN::XarnMBMidGameDataContent mid;
  for (const Player& each : match_->players()) {
    const XarnPlayer* who = PlayerOf(each.uid);
    mid.md.push_back(
        {.pn = each.pn, .uid = each.uid, .pos = each.seat, .Name = who ? who->name : "", .st = each.done ? 1 : 0});
  }
  player.Push(XARN::XarnCommandKey::CMDGameData, json::ToValue(mid));
}

void RazOvurTable::OnRestore(XarnPlayer& player) {
  Records::Response::XarnMBRecMatchData data{.RoomID = id()};
  // After the end only a player whose result is still awaited gets the match back; anybody else
  // receives little more than the room id.
  if (match_ && (InMatch() || AwaitsResult(player.id))) {
    for (const Player& each : match_->players()) {
      const XarnPlayer* who = PlayerOf(each.uid);
      data.PlayerList.md.push_back(
          {.pn = each.pn, .uid = each.uid, .pos = each.seat, .Name = who ? who->name : "", .st = each.done ? 1 : 0});
    }
    if (const Player* own = match_->Of(player.id)) {
      // The order as last sent, not the sorted deal, so that he finds his rows as he left them.
      data.MyCards = own->order;
      data.RazOvurType = own->special;
      data.IsReady = own->done ? 1 : 0;
    }
    data.RemainTime = InMatch() ? TurnMillisecondsLeft() : 0;
    // A result the player has not seen yet comes with the view of all the rows.
    if (!InMatch() && lastResult_) {
      data.DataResult = *lastResult_;
      ForgetResultSeen(player.id);
    }
  }
  player.Push(CMDReconnect, json::ToValue(data));
}

}  // namespace ZUVI::sandbox::razovur
