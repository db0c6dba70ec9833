#include "games/cards/kit/shedding_game.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/widgets/scroll_text_view.h"
#include "games/cards/kit/card_sounds.h"
#include "games/cards/kit/game_request.h"
#include "games/common/host_bridge.h"
#include "xarn/game_utils.h"
#include "xarn/protocol/bounds.h"

namespace ZUVI::CARDS {

using namespace XARN;
using namespace SHEDDING::Cmd;
namespace Request = SHEDDING::Request;
namespace Response = SHEDDING::Response;
using CARD::Cards;

namespace {

constexpr float kGoFirstNotice = 5;
constexpr float kNewMatchNotice = 2;
/// The last play has been seen by then; the middle is cleared for the cards still held.
constexpr float kCardsLeftDelay = 1.2f;
constexpr std::string_view kCardsLeftTask = "cardsLeft";
constexpr std::string_view kLayMatchTask = "layMatch";
constexpr std::string_view kFirstTurnTask = "firstTurn";
/// A watcher's table, once cleared, is laid this much later.
constexpr double kWatcherLayAfterClear = 0.5;
/// The backs of a table laid again glide from the deck to their places in this long.
constexpr float kRelayGlide = 0.1f;

/// The device's local date and time, which the server logs with a play.
std::string Now() {
  const auto now = std::chrono::floor<std::chrono::seconds>(World::Current().clock().wall_time());
  return fmt::format("{:%d/%m/%Y %H:%M:%S}", now);
}

}  // namespace

void SheddingRequests::PlayCards(const Cards& cards, int pn, std::string dateTime) {
  SendWatched(PlayCard, Request::PlayCardContent{cards, pn, std::move(dateTime)});
}

void SheddingRequests::PassTurn(int pn, std::string dateTime) {
  SendWatched(SHEDDING::Cmd::PassTurn, Request::PassTurnContent{pn, std::move(dateTime)});
}

void SheddingRequests::GetTurn() { SendWatched(SHEDDING::Cmd::GetTurn, Request::GetTurnContent{}); }

void SheddingGame::OnCreated() {
  room_ = node().Peek<CardRoom>();
  Node& table = node().At("Table");
  desk_ = table.At("Desk").Get<SheddingDesk>();
  desk_->onCardTouched = [this](int card) { OnCardTouched(card); };
  desk_->displayOrder = [this](CARD::Cards& cards) { rules_->DisplayOrder(cards); };
  OnTap(table, "_play/_btnPlay", this, [this] { PlaySelected(); });
  OnTap(table, "_play/_btnPass", this, [this] { Pass(); });
  OnTap(table, "_play/_btnGetTurn", this, [this] {
    Sound(Sounds().click);
    SheddingRequests::GetTurn();
  });
  ShowControl("_btnPlay", false);
  ShowControl("_btnPass", false);
  ShowControl("_btnGetTurn", false);
}

void SheddingGame::Sound(std::string_view name) const {
  if (const Ref<CardSounds> sounds = node().Get<CardSounds>()) sounds->Play(name);
}

void SheddingGame::RegisterCommands(CardRoom& room) {
  room_ = &room;
  auto& commands = XarnGameEventManager::Instance();
  commands.On<Response::JoinLobbyContent>(JoinLobby, this, [](const auto&) {});
  commands.On(ReceiveCardList, this, &SheddingGame::OnReceiveCardList);
  commands.On(ReceivePlayCardsResult, this, &SheddingGame::OnReceivePlayCardsResult);
  commands.On(ReceivePassTurnResult, this, &SheddingGame::OnReceivePassTurnResult);
  commands.AddCommamd(ReceiveChangeTurn, this, [this](int, const std::string& body) {
    Sound(Sounds().turn);
    if (const auto turn = ReadParameters<Response::ReceiveChangeTurnContent>(body)) StartTurn(turn->pn, turn->ier);
  });
  commands.AddCommamd(ReceiveGetTurnFourPairs, this,
                      [this](int, const std::string&) { ShowControl("_btnGetTurn", MayTakeTurn()); });
  commands.On<Response::ReceiveGetTurnContent>(ReceiveGetTurn, this, [](const auto&) {});
  commands.On(ReceiveUserCardLeft, this, &SheddingGame::OnReceiveUserCardLeftResult);
  commands.On<Response::ReceiveNextPlayerContent>(ReceiveNextPlayer, this, [this](const auto& next) {
    if (!next.iir && !NextPlayerAlwaysTurns()) return;
    // Where a seat announces the whole turn that it starts counting, a turn told this way is heard as a turn change
    // is.
    if (SeatAnnouncesTurn() && !room_->endGame() && room_->timeOut() > 0 && room_->SeatWithPlayerNo(next.np)) {
      Sound(Sounds().turn);
    }
    StartTurn(next.np, next.ier);
  });
  RegisterOwnCommands(commands);
}

// ---------------------------------------------------------------------------------------------------- Seats

void SheddingGame::UpdateUserPlayerNo(std::int64_t uid, int pn) {
  if (CardSeat* seat = room_->SeatOf(uid)) seat->playerNo = pn;
}

void SheddingGame::ShowCut(const Response::ReceiveEndOfTurnResultContent& cut, CutsBy by) {
  if (!XARN::SignedAmountsFit({cut.clo, cut.cwi})) return Log::Warn("Dropped a cut whose coins are past the bounds");
  const auto seatOf = [&](int number) {
    return by == CutsBy::Seat ? room_->SeatWithNumber(number) : room_->SeatWithPlayerNo(number);
  };
  if (CardSeat* cutter = seatOf(cut.cuter)) cutter->FloatCoins(cut.cwi);
  if (CardSeat* cutted = seatOf(cut.cutee)) cutted->FloatCoins(cut.clo);
}

int SheddingGame::PlaceOfPlayer(int pn) const {
  const SheddingPlayer* player = match_.Player(pn);
  if (!player) return -1;
  if (const CardSeat* seat = room_->SeatOf(player->uid)) return seat->place;
  return room_->PlaceOfSeat(player->seat);
}

void SheddingGame::OnTableEntered() {
  match_ = SheddingMatch(*rules_, XarnUserManager::Instance().Me().UserID());
  SetDealing(false);
  desk_->CollectCards();
  UpdateControls();
}

void SheddingGame::StopPending() {
  Stop(kCardsLeftTask);
  Stop(kLayMatchTask);
  Stop(kFirstTurnTask);
  SetDealing(false);
}

void SheddingGame::SetDealing(bool dealing) {
  dealing_ = dealing;
  if (!LocksSeatsWhileDealing()) return;
  for (CardSeat* seat : room_->Seats()) seat->EnableSitDown(!dealing, true);
}

void SheddingGame::OnTableLeft() {
  match_.End();
  // A deal, a row of cards left or a match to lay out still on its way has no table to land on.
  StopPending();
  desk_->CollectCards();
  ShowControl("_btnGetTurn", false);
  UpdateControls();
}

void SheddingGame::OnSeatsPlaced() {
  // A match still waiting to be laid out is laid where the seats are by then.
  if (!IsRunning(kLayMatchTask)) LayHands();
}

void SheddingGame::OnOwnSeatTaken() {
  // A watcher who sits down during a match is not in it: the backs go round his seat once the seats have turned.
  const double delay = SeatTakenLayDelay();
  if (delay > 0 && match_.isPlaying() && match_.ownPn() <= 0) return LayMatchAfter(0, delay);
  OnSeatsPlaced();
}

void SheddingGame::LayHands() {
  if (!match_.isPlaying()) return;
  std::vector<std::pair<int, int>> counts;
  for (const auto& player : match_.players()) counts.emplace_back(PlaceOfPlayer(player.pn), player.cardsLeft);
  desk_->LayHands(counts, match_.hand(), match_.ownPn() > 0);
  desk_->ShowHand(match_.hand(), match_.selection());
}

void SheddingGame::LayMatchAfter(double clearAfter, double layAfter) {
  Stop(kLayMatchTask);
  const auto lay = [this] {
    if (!match_.isPlaying()) return;
    std::vector<std::pair<int, int>> counts;
    for (const auto& player : match_.players()) counts.emplace_back(PlaceOfPlayer(player.pn), player.cardsLeft);
    desk_->LayHands(counts, match_.hand(), match_.ownPn() > 0, kRelayGlide);
    desk_->ShowHand(match_.hand(), match_.selection());
    desk_->LayTable(match_.lastPlay());
  };
  const auto clear = [this, layAfter, lay] {
    desk_->CollectCards();
    After(layAfter, lay, kLayMatchTask);
  };
  if (clearAfter > 0) {
    After(clearAfter, clear, kLayMatchTask);
  } else {
    clear();
  }
}

void SheddingGame::OnPlayerGone(std::int64_t uid) {
  const SheddingPlayer* player = match_.PlayerOf(uid);
  if (player && match_.isPlaying()) desk_->UserFoldCard(PlaceOfPlayer(player->pn));
}

// ---------------------------------------------------------------------------------------------------- Commands

void SheddingGame::OnReceiveCardList(const Response::ReceiveCardListContent& deal) {
  if (deal.upi.size() < 2) return;
  // A hand of another size, or one that names a card twice, is no deal of this game: laid, its counter would
  // disagree with its cards and with the server's hand.
  const std::int64_t me = XarnUserManager::Instance().Me().UserID();
  const bool dealtIn = std::ranges::any_of(deal.upi, [me](const auto& player) { return player.uid == me; });
  if (dealtIn && !CARD::IsDealtHand(deal.lc, static_cast<std::size_t>(CardsEach()))) {
    return Log::Warn("Dropped a deal of {} cards: a hand holds {} cards, each once", deal.lc.size(), CardsEach());
  }
  // The rows and the view of the match before must not land on the new hands.
  Stop(kCardsLeftTask);
  Stop(kLayMatchTask);
  room_->SetEndGame(false);
  cardsLeftShown_.clear();
  for (CardSeat* seat : room_->Seats()) {
    seat->playerNo = 0;
    seat->HideMarks();
  }
  OnNewMatch();
  std::vector<SheddingPlayer> players;
  for (const auto& player : deal.upi) {
    players.push_back({.pn = player.pn, .uid = player.uid, .seat = player.pos});
    UpdateUserPlayerNo(player.uid, player.pn);
  }
  match_.SetOwnUser(XarnUserManager::Instance().Me().UserID());
  const std::optional<int> first = FirstTurnOf(deal);
  match_.Deal(players, deal.lc, first.value_or(0), CardsEach());
  // Set on every deal, so that the owner's start button cannot come back in the middle of a match.
  room_->SetPlaying(true);
  std::vector<int> places;
  for (const auto& player : match_.players()) places.push_back(PlaceOfPlayer(player.pn));
  SetDealing(true);
  turnsSinceDeal_ = 0;
  UpdateControls();
  desk_->SendCards(places, match_.hand(), match_.ownPn() > 0, [this, first] {
    SetDealing(false);
    Sound(Sounds().sorted);
    desk_->ShowHand(match_.hand(), match_.selection());
    UpdateControls();
    // An instant win may have ended the match while the cards were still flying, and a turn that has begun since
    // has its own countdown already.
    if (!match_.isPlaying() || turnsSinceDeal_ > 0 || !first || room_->endGame()) return;
    const auto firstTurn = [this, first = *first] {
      if (!match_.isPlaying() || turnsSinceDeal_ > 0 || room_->endGame()) return;
      // The first turn is announced as every later one is.
      Sound(Sounds().turn);
      room_->StartCountDownPlayerTurn(first, 0);
      if (!GoFirstNoticeAtDeal() && match_.ownPn() > 0 && first == match_.ownPn()) {
        room_->ShowNotice(Tr(room_->Key("you_can_go_first")), kGoFirstNotice);
      }
    };
    if (const float later = desk_->layout().turnAfterSorted; later > 0) {
      After(later, firstTurn, kFirstTurnTask);
    } else {
      firstTurn();
    }
  });
  ShowNewMatch();
  if (GoFirstNoticeAtDeal() && first && match_.ownPn() > 0 && *first == match_.ownPn()) {
    room_->ShowNotice(Tr(room_->Key("you_can_go_first")), kGoFirstNotice);
  }
}

void SheddingGame::ShowNewMatch() { room_->ShowNotice(Tr(room_->Key("new_match")), kNewMatchNotice); }

void SheddingGame::OnReceivePlayCardsResult(const Response::ReceivePlayCardsResultContent& play) {
  if (play.em) {
    match_.Refused(RefusalKeepsSelection());
    desk_->ShowHand(match_.hand(), match_.selection());
    UpdateControls();
    return OnPlayRefused(play);
  }
  // A play told again (a resend after a reconnect, a server's retry) lies on the table once.
  if (match_.AlreadyPlayed(play.lc)) return Log::Info("Took the play of player {} once: it came again", play.pn);
  // The lead is taken: the go-first notice gives way before the game's banner of the hand played shows.
  if (play.pn == match_.ownPn() && OwnLeadClearsNotice()) room_->ShowNotice("", 0);
  OnPlay(play);
  match_.Played(play.pn, play.lc);
  const SheddingPlayer* player = match_.Player(play.pn);
  // A match still to be laid out shows the play when it is.
  if (!IsRunning(kLayMatchTask)) {
    desk_->PlayCard(PlaceOfPlayer(play.pn), play.lc, player ? player->cardsLeft : 0);
    if (StaysInView(play.lc)) desk_->KeepPlayedOnce();
  }
  if (play.pn == match_.ownPn()) {
    desk_->ShowHand(match_.hand(), match_.selection());
  }
  UpdateControls();
}

void SheddingGame::OnPlayRefused(const Response::ReceivePlayCardsResultContent& play) {
  room_->ShowPopupError(play.em.value_or(""));
}

void SheddingGame::OnReceivePassTurnResult(const Response::ReceivePassTurnResultContent& pass) {
  if (pass.ier && PassEndsRound() && match_.isPlaying()) {
    match_.ClearTable();
    desk_->ResetAllHitedCard();
  }
  if (pass.pn == match_.ownPn() && match_.ownPn() > 0) {
    match_.Passed(pass.pn);
    desk_->ShowHand(match_.hand(), match_.selection());
  }
  UpdateControls();
  OnPass(pass);
}

void SheddingGame::StartTurn(int pn, bool roundEnded) {
  ++turnsSinceDeal_;
  // A turn told after the match's result counts nothing down.
  if (!room_->endGame()) room_->StartCountDownPlayerTurn(pn, 0);
  // A get-turn offer stays through the turns, until the result, the way out or an offer that no longer holds.
  match_.StartTurn(pn, roundEnded);
  if (roundEnded) desk_->ResetAllHitedCard();
  UpdateControls();
}

void SheddingGame::OnReceiveUserCardLeftResult(const Response::ReceiveUserCardLeftContent& left) {
  bool shown = false;
  std::vector<std::pair<int, Cards>> rows;
  for (std::size_t i = 0; i < left.lc.size(); ++i) {
    const int pn = static_cast<int>(i) + 1;
    if (left.lc[i].empty() || std::ranges::find(cardsLeftShown_, pn) != cardsLeftShown_.end()) continue;
    if (!match_.Player(pn)) continue;
    const Cards& cards = left.lc[i];
    if (std::ssize(cards) > CardsEach() || !std::ranges::all_of(cards, CARD::IsCard)) {
      Log::Warn("Dropped the {} cards left of player {}: no hand holds them", cards.size(), pn);
      continue;
    }
    cardsLeftShown_.push_back(pn);
    shown = true;
    rows.emplace_back(PlaceOfPlayer(pn), cards);
  }
  if (!shown) return;
  // The middle is cleared for the cards still held, unless the last play stays, and every hand, the own one too,
  // gives way to the rows of what each player held.
  After(
      kCardsLeftDelay,
      [this, rows = std::move(rows)] {
        desk_->ResetAllHitedCard();
        desk_->HideHands();
        for (const auto& [place, cards] : rows) desk_->ShowCardsLeft(place, cards);
      },
      kCardsLeftTask);
}

// ---------------------------------------------------------------------------------------------------- Results

void SheddingGame::OnResult(const XarnMathResultInfoContent& result) {
  lastResult_ = result;
  EndMatch();
  ShowResult(result);
  room_->ResultFinished();
}

void SheddingGame::OnResultDropped() { EndMatch(); }

void SheddingGame::EndMatch() {
  match_.End();
  // A deal cut short by the end does not start its first turn.
  desk_->EndDeal();
  SetDealing(false);
  ShowControl("_btnGetTurn", false);
  UpdateControls();
  room_->StopAllCountDown();
  Stop(kLayMatchTask);
}

void SheddingGame::ShowLastResult(std::string_view popup, const ResultLayout& layout,
                                  const std::function<void(Node& row, const PlayerResult& entry)>& fill) {
  CARDS::ShowLastResult(node().At<GAMES::GamePopupLayer>("CardPopups"), popup, layout, lastResult_, fill);
}

// ---------------------------------------------------------------------------------------------------- Resume

void SheddingGame::OnReconnectData(const std::string& body) {
  const auto record = ReadParameters<Response::RecContent>(body);
  if (!record) return;
  // The resumed match replaces a deal on its way, which would start its first turn over the resumed one.
  StopPending();
  desk_->CollectCards();
  if (!record->mt) return;
  const Response::RecMatchData& data = *record->mt;
  if (data.mt) {
    // No match to restore: back to the lobby.
    if (!room_->userInLobby()) room_->JoinLobby();
    return;
  }
  if (!data.upi || data.upi->size() < 2) return;
  std::vector<SheddingPlayer> players;
  Cards own;
  const std::int64_t me = XarnUserManager::Instance().Me().UserID();
  for (const auto& player : *data.upi) {
    if (player.pst != 0) continue;
    UpdateUserPlayerNo(player.uid, player.pn);
    players.push_back({.pn = player.pn, .uid = player.uid, .seat = player.pos, .cardsLeft = player.nuc});
    if (player.uid == me) own = player.c;
  }
  Cards table;
  for (const auto& piece : Split(data.lc, ',')) {
    if (const auto card = ParseNumber<int>(Trim(piece)); card && CARD::IsCard(*card)) table.push_back(*card);
  }
  Resume(std::move(players), std::move(own), data.cp, std::move(table), data.tor);
}

void SheddingGame::Resume(std::vector<SheddingPlayer> players, Cards own, int turnPn, Cards table, int msLeft) {
  StopPending();
  // The resumed room's seats come first: a player whose seat it no longer shows left while the link was down, and
  // his cards go with his seat.
  for (SheddingPlayer& player : players) {
    if (!room_->SeatOf(player.uid)) player.seat = 0;
  }
  match_.SetOwnUser(XarnUserManager::Instance().Me().UserID());
  match_.Restore(std::move(players), std::move(own), turnPn, table);
  room_->SetPlaying(match_.isPlaying());
  if (const double delay = WatcherLayDelay(); delay > 0 && match_.ownPn() <= 0) {
    LayMatchAfter(delay, kWatcherLayAfterClear);
  } else {
    OnSeatsPlaced();
    desk_->LayTable(match_.lastPlay());
  }
  room_->StartCountDownPlayerTurn(turnPn, msLeft);
  UpdateControls();
}

// ---------------------------------------------------------------------------------------------------- Controls

void SheddingGame::OnCardTouched(int card) {
  if (!match_.Toggle(card)) return;
  Sound(Sounds().select);
  desk_->ShowHand(match_.hand(), match_.selection());
  UpdateControls();
}

void SheddingGame::ShowControl(std::string_view name, bool shown) { SetVisible(node().At("Table/_play"), name, shown); }

void SheddingGame::UpdateControls() {
  const bool live = !dealing_ && !room_->isDisconnect();
  ShowControl("_btnPlay", live && match_.CanPlay());
  ShowControl("_btnPass", live && match_.CanPass());
  desk_->SetInteractable(!dealing_ && match_.isPlaying() && match_.ownPn() > 0);
}

void SheddingGame::SendPlay(const Cards& cards) { SheddingRequests::PlayCards(cards, match_.ownPn(), Now()); }

void SheddingGame::SendPass() { SheddingRequests::PassTurn(match_.ownPn(), Now()); }

void SheddingGame::PlaySelected() {
  if (!match_.CanPlay()) return;
  const Cards cards = match_.TakeSelection();
  SendPlay(cards);
  desk_->ShowHand(match_.hand(), match_.selection());
  UpdateControls();
}

void SheddingGame::Pass() {
  if (!match_.CanPass()) return;
  Sound(Sounds().pass);
  if (match_.ownPn() != 0) SendPass();
  match_.TakeSelection();
  desk_->ShowHand(match_.hand(), match_.selection());
  UpdateControls();
}

}  // namespace ZUVI::CARDS
