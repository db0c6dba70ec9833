/*
 * Moves coins between the players' wallets and the table, and keeps count of them while hands run.
 * Debits in OnSit and TopUp bring coins in, and CashOut sends them home. Between hands money_
 * holds each player's amount; during one, the figures of those dealt in come from HandSeats(), and
 * left_ remembers who went home with what. A derived table calls HandBegins at the deal,
 * SettleSeat for the players at the end, and ForgetAbsent after that.
 */
#include "sandbox/games/cards/buy_in_table.h"

#include <set>

#include <algorithm>

#include "sandbox/core/commands.h"
#include "sandbox/xarn/server.h"

namespace ZUVI::sandbox {
namespace {

constexpr std::int64_t kBets[] = {10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
constexpr int kTurnSeconds[] = {15, 20, 30};

}  // namespace

// During a hand money_ is out of date for those dealt in: one who brought 1000 and bet 300 still
// has 1000 there, while his seat says 700. Leavers and players not dealt in are read from money_.
std::int64_t BuyInTable::MoneyOf(std::int64_t uid) const {
  if (InMatch() && !left_.contains(uid)) {
    if (const auto seat = SeatOf(uid)) return seat->money;
  }
  const auto found = money_.find(uid);
  return found == money_.end() ? 0 : found->second;
}

std::int64_t BuyInTable::HeldCoins() const {
  // A set, since a player is usually both in money_ and in the hand and must count once. If two
  // bring 1000 and each bets 300, the sum is 600 + 700 + 700 = 2000, as before the bets.
  std::set<std::int64_t> uids;
  for (const auto& [uid, money] : money_) uids.insert(uid);
  if (InMatch()) {
    for (const HandSeat& seat : HandSeats()) uids.insert(seat.uid);
  }
  std::int64_t held = InMatch() ? PutInHand() : 0;
  for (const std::int64_t uid : uids) held += MoneyOf(uid);
  return held;
}

// The result is a copy, which later bets do not change. It comes from the last hand dealt, so
// callers that mean a running hand test InMatch() first.
std::optional<HandSeat> BuyInTable::SeatOf(std::int64_t uid) const {
  for (const HandSeat& seat : HandSeats()) {
    if (seat.uid == uid) return seat;
  }
  return std::nullopt;
}

std::optional<HandSeat> BuyInTable::SeatOfPn(int pn) const {
  for (const HandSeat& seat : HandSeats()) {
    if (seat.pn == pn) return seat;
  }
  return std::nullopt;
}

std::int64_t BuyInTable::UidOfPn(int pn) const {
  const auto seat = SeatOfPn(pn);
  return seat ? seat->uid : 0;
}

XarnPlayer* BuyInTable::PlayerOfPn(int pn) const {
  const auto seat = SeatOfPn(pn);
  return seat ? PlayerOf(seat->uid) : nullptr;
}

void BuyInTable::OnOpen() {
  // Players already seated when the room opens go through OnSit here, which gives the bots their
  // buy-in before the base class opens the table.
  for (XarnPlayer* player : Seated()) OnSit(*player);
  CardTable::OnOpen();
}

void BuyInTable::OnSit(XarnPlayer& player) {
  // The test for zero keeps a bot that still has money here from being debited a second time.
  if (player.IsBot() && MoneyOf(player.id) == 0) {
    const std::int64_t coins = BuyInBets().botBets * setup().bet;
    if (player.Debit(coins, game().info().title)) money_[player.id] = coins;
    TellMoney(nullptr, player.id, coins, MoneyOf(player.id));
  }
  CardTable::OnSit(player);
}

void BuyInTable::CashOut(XarnPlayer& player) {
  const auto found = money_.find(player.id);
  if (found == money_.end()) return;
  const std::int64_t coins = found->second;
  // The entry goes before the wallet is credited, so standing up and then leaving pays once: the
  // second call finds nothing.
  money_.erase(found);
  if (coins > 0) player.Settle(coins, game().info().title);
}

void BuyInTable::OnStand(XarnPlayer& player, int) {
  const std::optional<HandSeat> own = InMatch() ? SeatOf(player.id) : std::nullopt;
  if (own) {
    // The fold comes first, and the money is then looked up afresh because `own` is a copy from
    // before it. HandSeats() must still list the player after his fold, even if that ends the
    // hand.
    if (!own->folded) FoldLeaver(own->pn);
    // His bets stay in the pot; what is left at the table goes home with him.
    const std::int64_t left = SeatOf(player.id)->money;
    // Overwrites the amount from before the hand, so that CashOut pays only what he has not bet.
    money_[player.id] = left;
    left_[player.id] = left;
  }
  CashOut(player);
}

void BuyInTable::TopUp(XarnPlayer& player, std::int64_t coins) {
  if (!player.IsSeated()) return player.Error("Sit down first.");
  if (InMatch()) {
    if (const auto own = SeatOf(player.id); own && !own->folded) return player.Error("Wait for the hand to end.");
  }
  const std::int64_t atTable = MoneyOf(player.id);
  const BuyIn rules = BuyInBets();
  // With a most of 200 bets at 100, a player may bring 20000 at a time; where the most counts in
  // all and he has 5000 here, 15000. Winnings can push this below zero, and then every amount is
  // refused.
  const std::int64_t most = rules.mostBets * setup().bet - (rules.mostInAll ? atTable : 0);
  if (coins <= 0 || coins > most) {
    game().Complain("{}: {} asked to bring {} coins to {} at the table, the most being {}", game().info().title,
                    player.name, coins, atTable, most);
    return player.Error("That is no amount to bring.");
  }
  if (!player.Debit(coins, game().info().title)) return player.Error("You do not have that much.");
  money_[player.id] += coins;
  TellMoney(nullptr, player.id, coins, money_[player.id]);
  ScheduleBotStart();
}

void BuyInTable::ShowMoney(XarnPlayer& player) const {
  for (const XarnPlayer* seated : Seated()) {
    if (const std::int64_t money = MoneyOf(seated->id); money > 0) TellMoney(&player, seated->id, 0, money);
  }
}

std::vector<XarnPlayer*> BuyInTable::Entrants() {
  for (XarnPlayer* player : Seated()) {
    if (player->IsBot() && MoneyOf(player->id) < setup().bet) {
      // The remainder goes back to the wallet first, because OnSit gives a buy-in only to a bot
      // with nothing at the table. A bot that cannot pay the buy-in stays at zero and is left out
      // below.
      CashOut(*player);
      OnSit(*player);
    }
  }
  std::vector<XarnPlayer*> players;
  for (XarnPlayer* player : Seated()) {
    if (MoneyOf(player->id) >= setup().bet) players.push_back(player);
  }
  return players;
}

void BuyInTable::SettleSeat(std::int64_t uid, std::int64_t money) {
  const auto gone = left_.find(uid);
  if (gone == left_.end()) {
    money_[uid] = money;
    return;
  }
  // Only the excess is paid, as the rest went home already: if he left with 700 and the hand
  // leaves him 900, 200 follows. An equal amount pays nothing.
  if (XarnPlayer* who = PlayerOf(uid); who && money > gone->second)
    who->Settle(money - gone->second, game().info().title);
}

// Drops the entries without crediting a wallet; paying out is the work of OnStand and OnLeave.
void BuyInTable::ForgetAbsent(std::span<const std::int64_t> uids) {
  for (const std::int64_t uid : uids) {
    const XarnPlayer* who = PlayerOf(uid);
    if (!who || who->room != this || !who->IsSeated()) money_.erase(uid);
  }
}

// The lasting tables keep to the bets and turn times that RefuseTable accepts.
BuyInTableGame::BuyInTableGame(Sandbox& sandbox, int id, std::string title, const std::string& prefix)
    : CardTableGame(sandbox,
                    {.id = id,
                     .title = std::move(title),
                     .isCardGame = true,
                     .entry = XarnEntry::Lobby,
                     .seats = 5,
                     .minPlayers = 2,
                     .tables = {{.bet = 100, .rules = "1,0", .turnSeconds = 15, .bots = 2},
                                {.bet = 1000, .rules = "1,0", .turnSeconds = 20, .bots = 3},
                                {.bet = 5000, .rules = "1,0", .turnSeconds = 30, .bots = 4},
                                {.bet = 10000, .rules = "1,0", .turnSeconds = 15, .bots = 0}}},
                    prefix) {
  Command(prefix + " money", "prints the money that the player brought to his table: 1.234.567",
          [this] { return DottedCoins(CurrentRoom<BuyInTable>().MoneyOf(server().Current().id)); });
  Command(prefix + " turn", "prints whose turn it is at the player's table: me, other, or none",
          [this]() -> std::string {
            const BuyInTable& table = CurrentRoom<BuyInTable>();
            const int turn = table.InMatch() ? table.TurnPn() : 0;
            if (turn == 0) return "none";
            return table.UidOfPn(turn) == server().Current().id ? "me" : "other";
          });
}

// Both values must match a list entry exactly: a bet of 300 is refused although it lies between
// 200 and 500.
std::optional<std::string> BuyInTableGame::RefuseTable(const RoomSetup& setup) const {
  if (std::ranges::find(kBets, setup.bet) == std::end(kBets)) return "There is no table with that bet.";
  if (std::ranges::find(kTurnSeconds, setup.turnSeconds) == std::end(kTurnSeconds)) {
    return "There is no table with that turn time.";
  }
  return std::nullopt;
}

}  // namespace ZUVI::sandbox
