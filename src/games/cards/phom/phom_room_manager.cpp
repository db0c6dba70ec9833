/*
 * Runs the Phom table between the server and the player. Server records are checked in their
 * handlers, change `match_`, and the desk and buttons are then redrawn from it. Taps go the other
 * way: the match says whether a move is open and what it carries, and a request goes out whose
 * answer comes back to a handler. Answers that pass the turn on end in Turn, which hands the next
 * action to the match. Delayed steps share `later_`, which ClearMatch and EndMatch cancel, so that
 * a step of a finished match does not run into the next.
 */
#include "games/cards/phom/phom_room_manager.h"

#include <algorithm>
#include <set>
#include <utility>

#include "base/log.h"
#include "engine/content/script.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/cards/kit/card_sounds.h"
#include "games/cards/kit/game_request.h"
#include "games/cards/phom/phom_result.h"
#include "games/cards/phom/phom_room_profile.h"
#include "games/common/money_text.h"
#include "xarn/game_utils.h"

namespace ZUVI::XARN::Phom {

using namespace CARDS::PHOM;
using CARD::Cards;
using CARDS::Meld;
using CARDS::MeldPlayer;
using CARDS::NextAction;

namespace {

/// The played card lies a moment before the turn moves on, so that everyone sees it land.
constexpr float kTurnAfterPlay = 1.0f;
/// A resumed turn goes on once the table has been laid again.
constexpr float kTurnAfterResume = 0.5f;
constexpr float kDealExtra = 0.6f;
constexpr float kBannerSeconds = 2.0f;
constexpr float kWaitingNoticeDelay = 1.5f;
constexpr float kWaitingNoticeSeconds = 3.0f;
constexpr int kMaxPlayers = 4;
constexpr int kDealtEach = 9;
// The player who starts holds ten cards, and a player who has drawn can hold ten again until he
// discards.
constexpr std::size_t kMaxHand = 10;
/// After a result the gain runs into the balance, once the marks have been seen.
constexpr CARDS::WalletCount kWalletCount{.delay = 3.0f, .seconds = 1.0f, .showsLoss = true};
/// A seat's coins count to the server's figure once the result's amounts have risen over it.
constexpr float kSeatCountDelay = 2.0f;
constexpr float kSeatCountSeconds = 1.0f;
constexpr int kDeck = 52;
/// A card of the lay-down choice is 92 wide and stands 58 from the next; a row may run 330 from its first card's
/// centre to its last's, its half of the popup.
constexpr float kChoiceCardWidth = 92;
constexpr float kChoiceCardStep = 58;
// This is the most that the steps between cards may add up to. With a card's own width the row
// covers at most 238 + 92 = 330 from edge to edge.
constexpr float kChoiceRowWidth = 238;

/// Every card of `cards` is a card, each once.
/// No deck holds more melds than its cards make threes, nor more cards to send than it has.
constexpr std::size_t kMostMelds = 52 / 3;
constexpr std::size_t kMostSends = 52;

// An empty list passes, so a caller that needs cards has to test for that itself. A valid card
// that comes twice fails the second time, because the insert finds it already in `seen`.
bool AreCards(const Cards& cards) {
  std::set<int> seen;
  return std::ranges::all_of(cards, [&](int card) { return CARD::IsCard(card) && seen.insert(card).second; });
}

// Checks nothing and leaves `ownerPn` at 0. Callers test the cards where they come from the
// server.
Meld MeldOf(const PhomPhom& meld) { return {.id = meld.id, .cards = meld.lc, .mainCard = meld.eac}; }

}  // namespace

// One instance serves every match. MeldMatch keeps a pointer to its rules, so they must outlive
// it; a static member does.
const PhomMeldRules PhomRoomManager::kRules;

const CARDS::CardRoomProfile& PhomRoomManager::Profile() const { return PhomRoomProfile(); }

// Without a CardSounds on the node this does nothing, so callers need not ask first.
void PhomRoomManager::Sound(std::string_view name) const {
  if (const Ref<CARDS::CardSounds> sounds = node().Get<CARDS::CardSounds>()) sounds->Play(name);
}

// ---------------------------------------------------------------------------------------------------- Set-up

void PhomRoomManager::OnCreated() {
  room_ = node().Peek<CARDS::CardRoom>();
  desk_ = node().At("Table/Desk").Get<CARDS::MeldDesk>();
  desk_->onCardTouched = [this](int card) { Touch(card); };
  BindControls();
  UpdateControls();
}

void PhomRoomManager::RegisterCommands(CARDS::CardRoom& room) {
  room_ = &room;
  auto& commands = XarnGameEventManager::Instance();
  commands.On(Cmd::DealCards, this, &PhomRoomManager::OnDeal);
  commands.On(Cmd::ChangeTurn, this, &PhomRoomManager::OnChangeTurn);
  commands.On(Cmd::PlayCards, this, &PhomRoomManager::OnPlay);
  commands.On(Cmd::RemainCards, this, &PhomRoomManager::OnRemaining);
  commands.On(Cmd::GetCard, this, &PhomRoomManager::OnDraw);
  commands.On(Cmd::GetPhom, this, &PhomRoomManager::OnEat);
  commands.On(Cmd::HaPhom, this, &PhomRoomManager::OnLayDown);
  commands.On(Cmd::ChangePhom, this, &PhomRoomManager::OnSwap);
  commands.On(Cmd::SendCardToPhom, this, &PhomRoomManager::OnSend);
  commands.On(Cmd::PassSendCardToPhom, this, &PhomRoomManager::OnPassSend);
  commands.On(Cmd::UserQuitGame, this, &PhomRoomManager::OnPlayerQuit);
  // These two records are taken without any effect. A refused play or swap is shown from the error
  // text `em` in OnPlay and OnSwap.
  commands.On<Response::ChangePhomFailContent>(Cmd::ChangePhomFail, this, [](const auto&) {});
  commands.On<Response::PlayCardFailContent>(Cmd::PlayCardFail, this, [](const auto&) {});
  commands.On(Cmd::UserU, this, &PhomRoomManager::OnU);
  commands.On(Cmd::InfoUsersU, this, &PhomRoomManager::OnUPossible);
}

// This is the joined match, not a resumed one: OnMidGame then restores no own hand and schedules
// no turn, since there is no reconnect data to take them from.
void PhomRoomManager::Subscribe(CARDS::CardRoom& room) {
  XarnCardUniversalEventListener::Instance().onMidGameDataPhom.Connect(
      &room, [this](const XarnMathDataPhomContent& data) { OnMidGame(data, false, nullptr); });
}

void PhomRoomManager::BindControls() {
  Node& table = node().At("Table");
  OnTap(table, "_play/_btnGetCard", this, [this] { Draw(); });
  OnTap(table, "_play/_btnPlayCard", this, [this] { Discard(); });
  OnTap(table, "_play/_btnHaPhom", this, [this] { LayDown(); });
  OnTap(table, "_play/_btnChangePhom", this, [this] { OpenSwap(); });
  OnTap(table, "_play/_btnU", this, [this] { DeclareU(); });
  OnTap(table, "_play/_send/_btnSend", this, [this] { SendCards(); });
  OnTap(table, "_play/_send/_btnPass", this, [this] { PassSend(); });
  // Every place has its own eat button with the same action. UpdateControls shows at most one of
  // them, the one at the discarder's place.
  for (int place = 0; place < CARDS::MeldDesk::kPlaces; ++place) {
    OnTap(table, "_eat/Eat" + std::to_string(place), this, [this] { Eat(); });
  }
  OnTap(table, "_btnHistory", this, [this] {
    room_->Click();
    // Before the first match has ended there is no result to show.
    if (lastResult_) ShowResultPopup();
  });
  Node& popups = node().At("CardPopups");
  OnTap(popups, "ChoosePhom/_box/_btnFirst", this, [this] { ChooseMeld(true); });
  OnTap(popups, "ChoosePhom/_box/_btnSecond", this, [this] { ChooseMeld(false); });
  OnTap(popups, "ChangePhom/_box/_btnSwap", this, [this] { ConfirmSwap(); });
  for (const char* name : {"ChangePhom", "Result"}) {
    OnTap(popups, std::string(name) + "/_box/_btnClose", this, [this] {
      room_->Click();
      node().At<GAMES::GamePopupLayer>("CardPopups").Close();
    });
  }
}

// Cancels the delayed steps before replacing the match, so that a waiting turn cannot act on the
// new one. `dealt_` and `lastResult_` are left alone: callers set the first themselves, and the
// second keeps the history button working between matches.
void PhomRoomManager::ClearMatch() {
  later_.Cancel();
  match_ = CARDS::MeldMatch(kRules, XarnUserManager::Instance().Me().UserID());
  seatOfPn_.clear();
  choice_.reset();
  swapShown_.reset();
  layDownRoundShown_ = false;
  desk_->Clear();
  for (CARDS::CardSeat* seat : room_->Seats()) {
    seat->playerNo = 0;
    seat->HideMarks();
    seat->EnableSitDown(true);
  }
  // Number 0 stands for nobody and hides every starter mark.
  MarkStarter(0);
  UpdateControls();
}

void PhomRoomManager::OnTableEntered() {
  // A coin change rises over the seat's avatar, clear of the melds and the result's note beside the seat.
  for (CARDS::CardSeat* seat : room_->Seats()) seat->floatFrom = Vec3(0, 30, 0);
  ClearMatch();
  const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(room_->roomId());
  Wallet().Show(room ? room->BetCoin() : 0);
  dealt_ = false;
  // The first result after entering opens the result popup by itself; OnResult clears this flag,
  // and later results wait for the history button.
  firstResult_ = true;
}

void PhomRoomManager::OnTableLeft() {
  ClearMatch();
  dealt_ = false;
  node().At<GAMES::GamePopupLayer>("CardPopups").Close();
}

// ---------------------------------------------------------------------------------------------------- Players

std::vector<MeldPlayer> PhomRoomManager::Players(const std::vector<std::pair<int, std::int64_t>>& entries) {
  std::vector<MeldPlayer> players;
  std::set<int> numbers;
  for (const auto& [pn, uid] : entries) {
    CARDS::CardSeat* seat = room_->SeatOf(uid);
    // The range is tested before the insert, so a number outside 1 to 4 is never noted as used. Of
    // two entries with number 2, the second is left out.
    if (pn < 1 || pn > kMaxPlayers || !numbers.insert(pn).second || !seat) {
      Log::Warn("Left out the player entry of user {} with number {}: no such seat or number", uid, pn);
      continue;
    }
    seat->playerNo = pn;
    // Remembered apart from the seat's user, so that PlaceOf can still find the place of a player
    // who has left his seat during the match.
    seatOfPn_[pn] = seat->seatNumber();
    players.push_back({.pn = pn, .uid = uid});
  }
  return players;
}

// Looks for the player's present seat first, then for the seat he had when the players were read.
// Gives -1 for a number the match does not know or a seat that cannot be found; callers compare
// that with real places, so nothing is shown for it.
int PhomRoomManager::PlaceOf(int pn) const {
  const CARDS::MeldPlayer* player = match_.Player(pn);
  if (!player) return -1;
  if (const CARDS::CardSeat* seat = room_->SeatOf(player->uid)) return seat->place;
  const auto seat = seatOfPn_.find(pn);
  return seat != seatOfPn_.end() ? room_->PlaceOfSeat(seat->second) : -1;
}

// ---------------------------------------------------------------------------------------------------- The deal

void PhomRoomManager::OnDeal(const Response::DealCardsContent& deal) {
  // Must come before Players, which writes the seats' player numbers and `seatOfPn_`; clearing
  // afterwards would wipe them.
  ClearMatch();
  dealt_ = true;
  room_->ShowStartButton(false);
  room_->ShowNotice("", 0);
  room_->popups().HideAll();
  node().At<GAMES::GamePopupLayer>("CardPopups").Close();
  std::vector<std::pair<int, std::int64_t>> entries;
  for (const PhomUpdatePlayerInfo& entry : deal.upi) entries.emplace_back(entry.pn, entry.uid);
  Cards own = deal.lc;
  // Nine cards each, ten for the one who plays first.
  if (!own.empty() && ((own.size() != kMaxHand && own.size() != kMaxHand - 1) || !AreCards(own))) {
    Log::Warn("A deal of {} cards held cards that are none, twice, too many or too few", own.size());
    // Deal takes an empty hand as a watcher's, so a bad hand is not shown, while the other players
    // are still dealt.
    own.clear();
  }
  match_.Deal(Players(entries), own);
  // Asked after Deal, because the own number comes from the players given there.
  const bool seated = room_->ownUserSeated() && match_.ownPn() > 0;
  room_->SetPlaying(seated);
  room_->SetEndGame(false);
  Sound("phom_chiaBai");
  Redraw(true);
  // No seat is taken while the cards fly.
  for (CARDS::CardSeat* seat : room_->Seats()) seat->EnableSitDown(false);
  const int players = static_cast<int>(match_.players().size());
  // The wait grows with the cards to be dealt. With four players and ten own cards it is (10 + 4 *
  // 5) * 0.03 + 0.6 + 0.6 = 2.1 seconds.
  const float dealSeconds = static_cast<float>(match_.hand().size() + players * 5) * 0.03f + 0.6f + kDealExtra;
  later_.Later(dealSeconds, [this, first = deal.pgf, players] {
    // The starter's tenth card is the 1 taken off. Four players leave 52 - 1 - 36 = 15 cards in
    // the deck, two leave 33.
    desk_->ShowDeck(kDeck - 1 - kDealtEach * players);
    for (CARDS::CardSeat* seat : room_->Seats()) seat->EnableSitDown(true);
    FirstTurn(first);
  });
}

void PhomRoomManager::MarkStarter(int pn) {
  // A place of -1 equals no index below, so every mark goes dark, for number 0 as well as for a
  // player without a place.
  const int place = pn > 0 ? PlaceOf(pn) : -1;
  for (int i = 0; i < CARDS::MeldDesk::kPlaces; ++i) {
    SetVisible(node().At("Table"), "_starters/Starter" + std::to_string(i), i == place);
  }
}

// The starter is marked even when the match refuses the first turn. It refuses once the server has
// moved the turn on during the deal, and the clock and the notice must then stay with the later
// turn.
void PhomRoomManager::FirstTurn(int pn) {
  MarkStarter(pn);
  if (!match_.FirstTurn(pn)) return;
  room_->StartCountDownPlayerTurn(pn, 0);
  if (match_.isOwnTurn()) {
    Sound("phom_toiLuot");
    room_->ShowNotice(Tr("key_phom_you_can_go_first"), kBannerSeconds);
  }
  Redraw();
}

// ---------------------------------------------------------------------------------------------------- The turn

void PhomRoomManager::Turn(int currentPn, int nextPn, int na, int remainingMs) {
  // A delayed turn may arrive after the match has ended; it must then start no clock and send
  // nothing.
  if (!match_.isPlaying()) return;
  // Every turn lasts the room's time, whatever the answer's own number says. The server's turn record has started
  // it a moment before: starting it again would let it outlast the server's clock.
  const CARDS::CardSeat* counting = room_->SeatWithPlayerNo(nextPn);
  if (remainingMs > 0 || !counting || !counting->IsCounting()) room_->StartCountDownPlayerTurn(nextPn, remainingMs);
  // When the own player has to lay down but holds no meld, no button is offered. The empty
  // lay-down goes out from here, since the game waits for it.
  const bool emptyLayDown = match_.Turn(currentPn, nextPn, na);
  if (emptyLayDown) SendLayDown({});
  Redraw();
}

// Starts only the clock and the sound. What the player may do comes with the answers that call
// Turn, which finds this clock running and leaves it.
void PhomRoomManager::OnChangeTurn(const Response::ChangeTurnContent& turn) {
  if (!match_.isPlaying()) return;
  room_->StartCountDownPlayerTurn(turn.pn, 0);
  // The test against 0 keeps a record without a player number from counting as the own turn.
  if (turn.pn > 0 && turn.pn == match_.ownPn()) Sound("phom_toiLuot");
  UpdateControls();
}

// The turn moves on as if the one who quit had finished his, and the starter mark goes to the
// player the record names.
void PhomRoomManager::OnPlayerQuit(const Response::QuitGameContent& quit) {
  Turn(quit.pn, quit.np, quit.na);
  MarkStarter(quit.sta);
}

// ---------------------------------------------------------------------------------------------------- Answers

void PhomRoomManager::OnPlay(const Response::PlayCardsContent& play) {
  if (!play.em.empty()) {
    // TakeDiscard has closed the discard until the answer; without this the player could not
    // choose another card.
    match_.Refused();
    room_->ShowPopupError(play.em);
    return UpdateControls();
  }
  if (!CARD::IsCard(play.c) || !match_.Player(play.pn)) {
    Log::Warn("Dropped the play of card {} by player {}", play.c, play.pn);
    return;
  }
  if (play.vhp) ShowLayDownRound();
  // Asked before Played adds the card, otherwise the table would never count as empty and the soft
  // sound of the first discard would not be heard.
  const bool tableHasCards =
      std::ranges::any_of(match_.players(), [](const MeldPlayer& p) { return !p.played.empty(); });
  Sound(tableHasCards ? "phom_downCardHard" : "phom_downCardSoft");
  match_.Played(play.pn, play.c, play.np);
  Redraw();
  // The record is captured by value, as the reference is gone when the delay ends. The match
  // already knows the discard and its possible eater; only the turn waits.
  later_.Later(kTurnAfterPlay, [this, play] { Turn(play.pn, play.np, play.na); });
}

void PhomRoomManager::OnDraw(const Response::GetCardContent& draw) {
  if (!draw.em.empty()) return room_->ShowPopupError(draw.em);
  // Only the own drawn card has to be a real one, because another player's card may be hidden from
  // this client.
  if (!match_.Player(draw.pn) || (draw.pn == match_.ownPn() && !CARD::IsCard(draw.c))) {
    Log::Warn("Dropped the draw of card {} by player {}", draw.c, draw.pn);
    return;
  }
  // There are three outcomes: nothing for a copy of a draw already applied, true when the empty
  // lay-down must go out now, false otherwise. Testing the optional and testing its value are
  // therefore different questions. Drawn applies the next action itself, so Turn is not called
  // here.
  const std::optional<bool> emptyLayDown = match_.Drawn(draw.pn, draw.c, draw.na, draw.rct);
  if (!emptyLayDown) return Log::Info("Dropped a copy of the draw by player {}", draw.pn);
  if (*emptyLayDown) SendLayDown({});
  desk_->ShowDeck(draw.rct);
  // The own card appears in the hand with the redraw; for the others the flight from the deck is
  // what shows the draw.
  if (draw.pn != match_.ownPn()) desk_->FlyFromDeck(PlaceOf(draw.pn));
  room_->StartCountDownPlayerTurn(draw.pn, 0);
  Redraw();
}

void PhomRoomManager::OnEat(const Response::GetPhomContent& eat) {
  Meld meld = MeldOf(eat.ph);
  // Another player's meld comes with the cards the receiver may not see hidden; only the eaten card shows.
  const bool own = eat.pn > 0 && eat.pn == match_.ownPn();
  const bool sound = own ? AreCards(meld.cards) && std::ranges::find(meld.cards, meld.mainCard) != meld.cards.end()
                         : CARD::IsCard(meld.mainCard);
  if (!sound) {
    Log::Warn("Dropped the eat of meld {}: its cards are none, twice, or without the eaten card", meld.id);
    return;
  }
  // Leaving here keeps a repeated record from applying the turn a second time.
  if (!match_.Eaten(eat.pn, meld, eat.na)) return Log::Info("Dropped a copy of the eat of meld {}", meld.id);
  Turn(eat.pn, eat.np, eat.na);
}

void PhomRoomManager::OnLayDown(const Response::HaPhomContent& laid) {
  if (!laid.em.empty()) return room_->ShowPopupError(laid.em);
  if (!match_.Player(laid.pn)) return Log::Warn("Dropped the lay-down of player {}", laid.pn);
  if (match_.HasLaidDown(laid.pn)) return Log::Info("Dropped a copy of the lay-down of player {}", laid.pn);
  if (laid.ph.size() > kMostMelds || laid.pl.size() > kMostSends) {
    return Log::Warn("Dropped the lay-down of player {}: {} melds and {} sends are more than a deck holds", laid.pn,
                     laid.ph.size(), laid.pl.size());
  }
  // Any player's lay-down ends the U offer and closes an open choice, so a late tap on the choice
  // popup finds no choice and sends nothing.
  match_.EndU();
  choice_.reset();
  node().At<GAMES::GamePopupLayer>("CardPopups").Close();
  std::vector<Meld> melds;
  Cards laidCards;
  for (const PhomPhom& meld : laid.ph) {
    // Each meld is tried together with the cards accepted so far and counts only if no card
    // repeats. Of the melds {a, b, c} and {c, d, e} the second is left out, while a third that
    // shares nothing with the first is still taken.
    Cards together = laidCards;
    together.insert(together.end(), meld.lc.begin(), meld.lc.end());
    if (!AreCards(together)) {
      Log::Warn("Left out the laid meld {}: its cards are none, twice or in another meld", meld.id);
      continue;
    }
    laidCards = std::move(together);
    melds.push_back(MeldOf(meld));
  }
  std::vector<CARDS::SendEntry> sendable;
  for (const CardSendPhom& entry : laid.pl) sendable.push_back({.cards = entry.lc, .meldId = entry.ph});
  match_.LaidDown(laid.pn, melds, std::move(sendable));
  Redraw();
  // A record that ends the match carries no next turn to apply; the result record closes the
  // match.
  if (!laid.end) Turn(laid.pn, laid.np, laid.na);
}

// The bound is tested before the entries are copied. Their cards and meld ids go to the match as
// they came.
void PhomRoomManager::OnSend(const Response::SendCardToPhomContent& sent) {
  if (sent.pl.size() > kMostSends) return Log::Warn("Dropped the {} sends of player {}", sent.pl.size(), sent.pn);
  std::vector<CARDS::SendEntry> entries;
  for (const CardSendPhom& entry : sent.pl) entries.push_back({.cards = entry.lc, .meldId = entry.ph});
  match_.Sent(sent.pn, entries);
  Redraw();
  if (!sent.end) Turn(sent.pn, sent.np, sent.na);
}

void PhomRoomManager::OnPassSend(const Response::PassSendCardToPhomContent& pass) {
  // The pass moves the game on like a send without cards.
  if (pass.pn == match_.ownPn()) match_.EndSend();
  // Turn redraws and so updates the buttons; only the ending pass has to do that itself.
  if (!pass.end) return Turn(pass.pn, pass.np, pass.na);
  UpdateControls();
}

// The match needs both melds, because it finds the exchanged cards by comparing them position by
// position. Both are therefore checked, not just the new one. The turn does not move.
void PhomRoomManager::OnSwap(const Response::DoiPhomContent& swap) {
  if (!swap.em.empty()) return room_->ShowPopupError(swap.em);
  Meld after = MeldOf(swap.ph);
  if (!AreCards(after.cards) || !AreCards(swap.phc.lc)) return Log::Warn("Dropped the swap of meld {}", after.id);
  match_.Swapped(after, MeldOf(swap.phc));
  if (swap.vhp) ShowLayDownRound();
  swapShown_.reset();
  node().At<GAMES::GamePopupLayer>("CardPopups").Close();
  Redraw();
}

// The list has no player numbers: its first hand belongs to player 1, its second to player 2. The
// own hand is skipped, as the match holds it already, and so is an empty one.
void PhomRoomManager::OnRemaining(const Response::RemainCardsContent& remaining) {
  if (remaining.lc.size() > kMaxPlayers) {
    Log::Warn("A list of {} remaining hands is more than a table holds", remaining.lc.size());
  }
  for (std::size_t i = 0; i < remaining.lc.size() && i < kMaxPlayers; ++i) {
    const int pn = static_cast<int>(i) + 1;
    const Cards& cards = remaining.lc[i].cr;
    if (pn == match_.ownPn() || cards.empty()) continue;
    if (cards.size() > kMaxHand || !AreCards(cards)) {
      Log::Warn("Left out the remaining hand of player {}", pn);
      continue;
    }
    match_.Remaining(pn, cards);
  }
  Redraw();
}

// The offer only shows the button. It stays until a lay-down closes it, also after the player has
// pressed it.
void PhomRoomManager::OnUPossible(const Response::InfoUsersUContent& notice) {
  if (notice.pn > 0 && notice.pn == match_.ownPn()) match_.OfferU();
  UpdateControls();
}

void PhomRoomManager::OnU(const Response::UserUContent& u) {
  CARD::Combinations melds;
  for (const Cards& meld : u.pl) {
    // Each meld is checked by itself, so one bad meld is left out without losing the others.
    if (AreCards(meld)) melds.push_back(meld);
  }
  match_.DeclaredU(std::move(melds));
  Redraw();
}

void PhomRoomManager::ShowLayDownRound() {
  // The exchange gives the old flag, so the notice appears once in a match however many records
  // announce the round. ClearMatch resets it.
  if (std::exchange(layDownRoundShown_, true)) return;
  room_->ShowNotice(Tr("key_phom_vong_ha"), kBannerSeconds);
}

// ---------------------------------------------------------------------------------------------------- The own moves

void PhomRoomManager::Touch(int card) {
  // A touched card is not heard.
  if (!match_.Touch(card)) return;
  Redraw();
}

void PhomRoomManager::Draw() {
  if (!match_.offersDraw()) return;
  room_->Click();
  // Ends the eat offer at once, so that the player cannot ask to eat while his draw is on its way.
  match_.StartDraw();
  CARDS::SendWatched(Cmd::GetCard, Request::GetCardContent{});
  Redraw();
}

void PhomRoomManager::Discard() {
  // A negative card means that no discard is ready. Otherwise the match now counts it as on its
  // way, and a second tap sends nothing until the server refuses it or the turn comes round again.
  const int card = match_.TakeDiscard();
  if (card < 0) return;
  room_->Click();
  CARDS::SendWatched(Cmd::PlayCards, Request::PlayCardsContent{.c = card});
  UpdateControls();
}

void PhomRoomManager::Eat() {
  const int discard = match_.lastDiscard();
  // These are the hand cards alone; the discard to be eaten travels in its own field. Taking them
  // also closes the offer, so a double tap sends one request.
  const std::optional<Cards> cards = match_.TakeEat();
  if (!cards) return;
  room_->Click();
  CARDS::SendWatched(Cmd::GetPhom,
                     Request::GetPhomContent{
                         .st = "", .c = discard, .prp = match_.discarderPn(), .pn = match_.eaterPn(), .lc = *cards});
  UpdateControls();
}

void PhomRoomManager::SendLayDown(const Cards& cards) {
  CARDS::SendWatched(Cmd::HaPhom, Request::HaPhomContent{.lc = cards});
}

void PhomRoomManager::LayDown() {
  if (!match_.offersLayDown()) return;
  room_->Click();
  // The press gives either the cards, which go out at once, or two melds that share a card. In the
  // second case nothing is sent until ChooseMeld.
  auto pressed = match_.PressLayDown();
  if (const Cards* cards = std::get_if<Cards>(&pressed)) {
    SendLayDown(*cards);
    return UpdateControls();
  }
  choice_ = std::get<CARDS::LayDownChoice>(pressed);
  Node& popup = *node().At<GAMES::GamePopupLayer>("CardPopups").Show("ChoosePhom");
  for (const auto& [row, meld] : {std::pair{"_first", &choice_->first}, std::pair{"_second", &choice_->second}}) {
    Node& cards = popup.At("_box/" + std::string(row));
    // A long meld overlaps its cards more, so that the whole of it stays in its half of the popup.
    const int count = static_cast<int>(meld->size());
    // Four cards keep the step of 58, as 238 / 3 is larger. Six cards get 238 / 5 = 47.6, which
    // makes the gap 47.6 - 92 = -44.4, an overlap. A single card takes 0 and avoids a division by
    // zero.
    const float step = count > 1 ? std::min(kChoiceCardStep, kChoiceRowWidth / static_cast<float>(count - 1)) : 0;
    cards.Need<Layout>().SetGap(step - kChoiceCardWidth);
    // The row has a fixed set of card nodes; those past the end of the meld are hidden, as an
    // earlier and longer choice may have left them showing.
    for (int i = 0; i < cards.ChildCount(); ++i) {
      Node& card = cards.Child(i);
      const bool shown = i < static_cast<int>(meld->size());
      card.SetActive(shown);
      if (shown) SetPicture(card, "", "phom_card_" + std::to_string((*meld)[i]));
    }
  }
}

// The order of the arguments decides the result: the first meld is kept whole, and the cards that
// only the second holds are left out.
void PhomRoomManager::ChooseMeld(bool first) {
  if (!choice_) return;
  room_->Click();
  const Cards cards =
      first ? match_.Choose(choice_->first, choice_->second) : match_.Choose(choice_->second, choice_->first);
  choice_.reset();
  node().At<GAMES::GamePopupLayer>("CardPopups").Close();
  SendLayDown(cards);
  UpdateControls();
}

void PhomRoomManager::SendCards() {
  if (!match_.offersSend()) return;
  Request::SendCardToPhomContent request;
  for (const CARDS::SendEntry& entry : match_.sendable()) request.pl.push_back({.lc = entry.cards, .ph = entry.meldId});
  CARDS::SendWatched(Cmd::SendCardToPhom, request);
  room_->Click();
  // Closed without waiting for the answer, so a second tap does not send the cards again.
  match_.EndSend();
  UpdateControls();
}

void PhomRoomManager::PassSend() {
  // The offer stays open here, unlike in SendCards; OnPassSend closes it when the server confirms
  // the own pass.
  if (!match_.offersSend()) return;
  room_->Click();
  // The pass travels as a send with nothing in it.
  CARDS::SendWatched(Cmd::SendCardToPhom, Request::EmptyContent{});
}

void PhomRoomManager::DeclareU() {
  if (!match_.offersU()) return;
  room_->Click();
  CARDS::SendWatched(Cmd::RequestU, Request::EmptyContent{});
}

// ---------------------------------------------------------------------------------------------------- The swap

void PhomRoomManager::OpenSwap() {
  if (!match_.swap()) return;
  // A copy, so that the popup keeps working on the offer it was opened with even if the match
  // finds another one meanwhile.
  swapShown_ = match_.swap();
  // The proposal comes chosen: the hand cards that it takes, and the meld cards that it gives back.
  swapHandChosen_.clear();
  swapMeldChosen_.clear();
  for (const int card : match_.hand()) {
    if (std::ranges::find(swapShown_->proposal, card) != swapShown_->proposal.end()) swapHandChosen_.push_back(card);
  }
  for (const int card : swapShown_->meld) {
    // For the meld {M, a, b} with eaten card M and the proposal {M, a, c}, the hand loop has
    // chosen c and this one chooses b. M is skipped because it has to stay.
    if (card != swapShown_->mainCard && std::ranges::find(swapShown_->proposal, card) == swapShown_->proposal.end()) {
      swapMeldChosen_.push_back(card);
    }
  }
  node().At<GAMES::GamePopupLayer>("CardPopups").Show("ChangePhom");
  room_->Click();
  // Card -1 toggles nothing and only paints the popup.
  TouchSwapCard(true, -1);
}

void PhomRoomManager::TouchSwapCard(bool meldRow, int card) {
  if (!swapShown_) return;
  if (card >= 0) {
    std::vector<int>& chosen = meldRow ? swapMeldChosen_ : swapHandChosen_;
    // Toggles the card: erase reports how many it removed, and 0 means that it was not chosen yet.
    if (!std::erase(chosen, card)) chosen.push_back(card);
  }
  Node& box = node().At("CardPopups/ChangePhom/_box");
  SetPicture(box, "_main", "phom_card_" + std::to_string(swapShown_->mainCard));
  // Fills a row from its cards, hides the nodes left over and marks the chosen ones. Each shown
  // node is bound to its present face, so that a tap toggles that card and paints both rows again.
  const auto fill = [&](std::string_view rowName, const Cards& cards, const std::vector<int>& chosen, bool meld) {
    Node& row = box.At(rowName);
    for (int i = 0; i < row.ChildCount(); ++i) {
      Node& view = row.Child(i);
      const bool shown = i < static_cast<int>(cards.size());
      view.SetActive(shown);
      if (!shown) continue;
      const int face = cards[i];
      const bool up = std::ranges::find(chosen, face) != chosen.end();
      SetPicture(view, "", "phom_card_" + std::to_string(face));
      SetVisible(view, "_glow", up);
      SetVisible(view, "_arrow", up);
      OnTap(view, "", this, [this, meld, face] { TouchSwapCard(meld, face); });
    }
  };
  Cards meld;
  // The eaten card is left out of the row and shown apart, so that it cannot be chosen to go back
  // to the hand.
  for (const int c : swapShown_->meld) {
    if (c != swapShown_->mainCard) meld.push_back(c);
  }
  fill("_meld", meld, swapMeldChosen_, true);
  fill("_hand", match_.hand(), swapHandChosen_, false);
  Cards kept;
  for (const int c : meld) {
    if (std::ranges::find(swapMeldChosen_, c) == swapMeldChosen_.end()) kept.push_back(c);
  }
  // The button shows only while the choice makes a meld. With two meld cards and one hand card
  // chosen the numbers differ, and it stays hidden.
  SetVisible(
      box, "_btnSwap",
      CARDS::SwapChoice(kRules, swapShown_->mainCard, kept, swapMeldChosen_.size(), swapHandChosen_).has_value());
}

void PhomRoomManager::ConfirmSwap() {
  if (!swapShown_) return;
  Cards kept;
  for (const int c : swapShown_->meld) {
    if (c != swapShown_->mainCard && std::ranges::find(swapMeldChosen_, c) == swapMeldChosen_.end()) kept.push_back(c);
  }
  // The meld is worked out again from the present choice, and nothing is sent if there is none.
  std::optional<Cards> meld =
      CARDS::SwapChoice(kRules, swapShown_->mainCard, kept, swapMeldChosen_.size(), swapHandChosen_);
  if (!meld) return;
  room_->Click();
  // The popup stays until the answer, which closes it.
  CARDS::SendWatched(Cmd::ChangePhom, Request::DoiPhomContent{.lc = *meld, .id = swapShown_->meldId, .st = ""});
}

// ---------------------------------------------------------------------------------------------------- The view

void PhomRoomManager::Redraw(bool dealing) {
  // The desk knows player numbers only; the callback turns them into places at the table.
  // `dealing` is set by OnDeal alone.
  desk_->Show(match_, [this](int pn) { return PlaceOf(pn); }, room_->ownUserSeated(), dealing);
  UpdateControls();
}

// Each button follows from `match_` and nothing is remembered here, so a change of the match has
// to be followed by this call or by Redraw.
void PhomRoomManager::UpdateControls() {
  Node& table = node().At("Table");
  SetVisible(table, "_play/_btnGetCard", match_.offersDraw());
  SetVisible(table, "_play/_btnPlayCard", match_.offersDiscard());
  SetVisible(table, "_play/_btnHaPhom", match_.offersLayDown());
  SetVisible(table, "_play/_btnChangePhom", match_.isOwnTurn() && match_.swap().has_value());
  SetVisible(table, "_play/_send", match_.offersSend());
  SetVisible(table, "_play/_btnU", match_.offersU());
  const int eatPlace = match_.offersEat() ? PlaceOf(match_.discarderPn()) : -1;
  for (int place = 0; place < CARDS::MeldDesk::kPlaces; ++place) {
    SetVisible(table, "_eat/Eat" + std::to_string(place), place == eatPlace);
  }
}

// ---------------------------------------------------------------------------------------------------- The end

void PhomRoomManager::OnResult(const XarnMathResultInfoContent& result) {
  // Comes first because it cancels `later_`; the waiting notice scheduled below would otherwise be
  // lost.
  EndMatch();
  lastResult_ = result;
  ShowMarks(result);
  desk_->ShowDeck(-1);
  Redraw();
  const std::int64_t me = XarnUserManager::Instance().Me().UserID();
  const CARDS::CardSeat* own = room_->SeatOf(me);
  // The notice is for an own player who has a number in this match and is not the user named by
  // `du`.
  if (own && result.du != me && own->playerNo >= 1) {
    later_.Later(kWaitingNoticeDelay,
                 [this] { room_->ShowNotice(Tr("key_phom_waiting_for_starting"), kWaitingNoticeSeconds); });
  }
  if (std::exchange(firstResult_, false)) ShowResultPopup();
  room_->ResultFinished();
}

void PhomRoomManager::OnResultDropped() {
  EndMatch();
  desk_->ShowDeck(-1);
  Redraw();
}

// Stops the timers and closes the match but keeps its cards and the seats' numbers, so that the
// final table can still be drawn. ClearMatch is what empties it.
void PhomRoomManager::EndMatch() {
  later_.Cancel();
  dealt_ = false;
  match_.End();
  room_->StopAllCountDown();
}

CARDS::CardWallet& PhomRoomManager::Wallet() const { return node().At<CARDS::CardWallet>("Table/_wallet"); }

void PhomRoomManager::ShowMarks(const XarnMathResultInfoContent& result) {
  const auto rows = result.rdData();
  for (const PhomResultEntry& entry : ReadPhomResult(result.rmi)) {
    CARDS::CardSeat* seat = room_->SeatOf(entry.uid);
    if (!seat) {
      Log::Warn("The result names user {}, who has no seat", entry.uid);
      continue;
    }
    // The marks come from the result text and the coins from these rows. A user missing from
    // either gets no marks.
    const auto row = std::ranges::find(rows, entry.uid, &XarnMathResultDetail::USER_ID);
    if (row == rows.end()) continue;
    // The U state goes before the rank: a player with a state below 0 is shown as a loser even at
    // rank 1. With state 0, rank 1 wins and the other ranks lose.
    if (entry.uState > 0) {
      seat->ShowWin(Tr("key_phom_u"));
    } else if (entry.uState < 0) {
      seat->ShowLose(Tr("key_phom_den_den"));
    } else if (entry.rank == 1) {
      seat->ShowWin(Tr("key_phom_rank", entry.rank));
    } else {
      seat->ShowLose(Tr("key_phom_rank", entry.rank));
    }
    std::string note = Tr("key_phom_score") + entry.points;
    if (entry.mom) note = Tr("key_phom_mom") + "\n" + note;
    seat->ShowResultText(note);
    seat->FloatCoins(row->WIN_COIN);
    seat->SettleCoins(entry.uid == XarnUserManager::Instance().Me().UserID(), kSeatCountSeconds, kSeatCountDelay);
    if (entry.uid == XarnUserManager::Instance().Me().UserID()) Wallet().Count(row->WIN_COIN, kWalletCount);
  }
}

// ---------------------------------------------------------------------------------------------------- Resume

void PhomRoomManager::OnMidGame(const XarnMathDataPhomContent& data, bool resumed,
                                const Response::ReconnectMatchData* mt) {
  // A turn still waiting from before must not be applied to the restored match.
  later_.Cancel();
  std::vector<std::pair<int, std::int64_t>> entries;
  for (const XarnMathDataPhom& entry : data.upi) entries.emplace_back(entry.pn, entry.uid);
  seatOfPn_.clear();
  std::vector<MeldPlayer> players = Players(entries);
  const std::int64_t me = XarnUserManager::Instance().Me().UserID();
  std::vector<Meld> laid;
  Cards own;
  for (MeldPlayer& player : players) {
    // This always finds an entry, because Players takes its users from the same list.
    const auto entry = std::ranges::find(data.upi, player.uid, &XarnMathDataPhom::uid);
    for (const int card : entry->csd) {
      if (CARD::IsCard(card)) player.played.push_back(card);
    }
    for (const XarnPhomDataPhom& meld : entry->pl) {
      Meld shown{.id = meld.id, .mainCard = meld.eac, .ownerPn = player.pn};
      // A card the viewer may not see is a back; the eaten card shows in the last place of another's meld.
      for (std::size_t i = 0; i < meld.lc.size(); ++i) {
        const int card = meld.lc[i];
        const bool last = i + 1 == meld.lc.size();
        // With three unreadable cards and a valid eaten card E the meld becomes back, back, E. If
        // E is not valid either, the last place is a back too.
        shown.cards.push_back(CARD::IsCard(card)               ? card
                              : last && CARD::IsCard(meld.eac) ? meld.eac
                                                               : CARDS::kHiddenCard);
      }
      // The mark belongs to the player, not to the meld: once he has laid down, all his melds go
      // to the table.
      if (entry->idowned) {
        laid.push_back(std::move(shown));
      } else {
        player.eaten.push_back(std::move(shown));
      }
    }
    if (player.uid == me) own = entry->cr;
  }
  // Only the upper bound is checked, unlike at the deal, since a hand in the middle of a match may
  // have become smaller.
  if (own.size() > kMaxHand || !AreCards(own)) {
    Log::Warn("A resumed hand of {} cards held cards that are none, twice or too many", own.size());
    own.clear();
  }
  const int lastDiscard = mt && CARD::IsCard(mt->lcard) ? mt->lcard : -1;
  match_.Restore(std::move(players), std::move(laid), resumed ? own : Cards{}, lastDiscard, mt ? mt->prp : 0,
                 mt ? mt->cp : 0, data.rct);
  room_->SetPlaying(resumed && match_.ownPn() > 0);
  room_->SetEndGame(false);
  room_->ShowStartButton(false);
  dealt_ = true;
  desk_->ShowDeck(data.rct);
  MarkStarter(data.nch);
  Redraw();
  // The values are copied into the delayed step, because `mt` points into a record that its caller
  // drops on return. `tor` is the time left, so the clock does not start with a full turn.
  if (resumed && mt) {
    later_.Later(kTurnAfterResume,
                 [this, prp = mt->prp, cp = mt->cp, na = mt->na, tor = mt->tor] { Turn(prp, cp, na, tor); });
  }
}

void PhomRoomManager::OnReconnectData(const std::string& body) {
  later_.Cancel();
  const auto content = ReadParameters<Response::ReconnectDataContent>(body);
  if (!content) return Log::Warn("The resumed session's record is no Phom match");
  room_->StopAllCountDown();
  if (!content->mt && dealt_) {
    // The match ended while the link was down: its hand, discards, melds and deck go, and the table waits for the
    // next deal as after a result.
    ClearMatch();
    // ClearMatch leaves `dealt_` set; this clears it, so that the test below ends in a plain
    // redraw.
    EndMatch();
    desk_->ShowDeck(-1);
    room_->ResultFinished();
  }
  // A match is restored only when one was dealt at this table and the record still holds it.
  if (!dealt_ || !content->mt) return Redraw();
  const Response::ReconnectMatchData& mt = *content->mt;
  OnMidGame({.rct = mt.rct, .nch = mt.nch, .ri = mt.ri, .upi = mt.upi}, true, &mt);
}

ZUVI_SCRIPT(PhomRoomManager)

}  // namespace ZUVI::XARN::Phom
