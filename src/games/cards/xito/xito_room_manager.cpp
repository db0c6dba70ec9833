#include "games/cards/xito/xito_room_manager.h"

#include <algorithm>
#include <numeric>

#include "base/log.h"
#include "cardrules/card.h"
#include "engine/audio/audio.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/cards/kit/card_sounds.h"
#include "games/cards/xito/xito_room_profile.h"
#include "games/common/host_bridge.h"
#include "games/common/money_text.h"
#include "xarn/game_commands.h"

namespace ZUVI::XARN::XiTo {
namespace {

/// The most players a hand can number: the table's seats, and a margin for a server that counts on.
constexpr int kMostPlayers = 9;
constexpr float kLeaveNoticeSeconds = 3;
constexpr float kMidGameWait = 2;
constexpr float kMidGameDeal = 0.25f;
constexpr float kBuyInAfterSeated = 2;
constexpr float kBuyInAfterResume = 1;
constexpr float kResumeLobbyDelay = 1;
constexpr float kNewMatchBanner = 3;

bool PlayerNumber(int pn) { return pn >= 1 && pn <= kMostPlayers; }

}  // namespace

const CARDS::CardRoomProfile& XiToRoomManager::Profile() const { return XiToRoomProfile(); }

void XiToRoomManager::Sound(std::string_view name) const {
  if (const Ref<CARDS::CardSounds> sounds = node().Get<CARDS::CardSounds>()) sounds->Play(name);
}

void XiToRoomManager::Later(float seconds, std::function<void()> action) {
  After(seconds, [this, epoch = epoch_, action = std::move(action)] {
    if (epoch == epoch_) action();
  });
}

// ---------------------------------------------------------------------------------------------------- Set-up

void XiToRoomManager::OnCreated() {
  room_ = node().Peek<CARDS::CardRoom>();
  Node& table = node().At("Table");
  desk_ = table.At("Desk").Get<CARDS::BETTING::FivePlaceDesk>();
  desk_->Setup({.faces = {.cardPrefab = "BettingCard", .faces = "bet_card_", .back = "card_back"},
                .ownScale = 0.8f,
                .otherScale = 0.5f});
  bets_ = table.At("Bets").Get<CARDS::BETTING::BetMarks>();
  // A bet's chip sounds by the round's total it brings the bet mark to; one on its way to the pot is a small one.
  bets_->Setup(kChipSteps, "xito_chip_", [this](std::int64_t coins) {
    const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(room_->roomId());
    Sound(room && coins >= 5 * room->BetCoin() ? "xito_chipLarge" : "xito_chipSmall");
  });
  badges_ = table.At("Badges").Get<CARDS::BETTING::ActionBadges>();
  BindControls();
  HidePanel();
  ShowPeek(false);
  SetVisible(table, "_newMatch", false);
}

void XiToRoomManager::RegisterCommands(CARDS::CardRoom& room) {
  room_ = &room;
  auto& commands = XarnGameEventManager::Instance();
  commands.OnCoins(Cmd::OutGame, this, &XiToRoomManager::OnOutGame);
  commands.OnCoins(Cmd::CardList, this, &XiToRoomManager::OnCardList);
  commands.OnCoins(Cmd::NextCard, this, &XiToRoomManager::OnNextCard);
  commands.OnCoins(Cmd::Call, this, &XiToRoomManager::OnCall);
  commands.OnCoins(Cmd::DonTay, this, &XiToRoomManager::OnDonTay);
  commands.OnCoins<Response::ActionContent>(Cmd::Raise, this, [this](const auto& raise) { OnRaise(raise); });
  commands.OnCoins<Response::ActionContent>(Cmd::Check, this, [this](const auto& check) { OnCheck(check); });
  commands.OnCoins<Response::ActionContent>(Cmd::Fold, this, [this](const auto& fold) { OnFold(fold); });
}

void XiToRoomManager::Subscribe(CARDS::CardRoom& room) {
  XarnCardUniversalEventListener::Instance().onMidGameDataXiTo.Connect(
      &room, [this](const XarnXiToMidGameDataContent& data) { OnMidGame(data); });
}

void XiToRoomManager::OnTableEntered() {
  // A coin change rises over the seat's avatar, clear of the cards and the bets around the table, and stops below the
  // win or lose mark over the avatar.
  for (CARDS::CardSeat* seat : room_->Seats()) seat->floatFrom = Vec3(0, 10, 0);
  ResetMatch();
  tableMoney_.clear();
  buyInOffered_ = false;
  ownWin_ = 0;
  lastResult_.reset();
  lastEntries_.clear();
  ShowWallet();
}

void XiToRoomManager::OnTableLeft() {
  ResetMatch();
  tableMoney_.clear();
  buyInOffered_ = false;
  node().At<GAMES::GamePopupLayer>("CardPopups").HideAll();
  SetVisible(node().At("Table"), "_wallet", false);
}

void XiToRoomManager::OnSeatsPlaced() {
  const bool seated = room_->ownUserSeated();
  SetVisible(node().At("Table"), "_wallet", seated);
  // A badge stands by a place: once the seats have turned, the words it shows belong to no one there.
  badges_->HideAll();
  if (!seated) {
    buyInOffered_ = false;
  } else {
    OfferBuyInAfterSeated();
  }
  // Chips and cards stood where the seats were: they go where the seats are now.
  if (cards_.empty()) return;
  bets_->Clear();
  if (totalBet_ > 0) bets_->PlaceOnPot(totalBet_, totalBet_);
  // Every card told is laid out again below, those not dealt yet too.
  Stop("next");
  nextDeals_.clear();
  dealing_ = true;
  Later(0.5f, [this] {
    LayAll(true);
    Later(0.5f, [this] { dealing_ = false; });
  });
}

void XiToRoomManager::OnOwnSeatedByRoom() {
  // The wallet and the buy-in count from the seating, not from the seats' turn that follows.
  SetVisible(node().At("Table"), "_wallet", true);
  OfferBuyInAfterSeated();
}

void XiToRoomManager::OfferBuyInAfterSeated() {
  if (buyInOffered_ || !room_->endGame()) return;
  buyInOffered_ = true;
  OfferBuyIn(kBuyInAfterSeated);
}

void XiToRoomManager::OnOwnSeatTaken() {
  // A spectator who sits down during a hand brings his money at once.
  SetVisible(node().At("Table"), "_wallet", true);
  buyInOffered_ = true;
  ShowBuyIn();
}

void XiToRoomManager::OnConnectionLost() {
  node().At<GAMES::GamePopupLayer>("CardPopups").HideAll();
  HidePanel();
}

void XiToRoomManager::OnPlayerGone(std::int64_t uid) { Gone(uid, true); }

void XiToRoomManager::OnPlayerStoodUp(std::int64_t uid) { Gone(uid, false); }

void XiToRoomManager::Gone(std::int64_t uid, bool leaving) {
  const CARDS::CardSeat* seat = room_->SeatOf(uid);
  if (!seat) return;
  // Money left at the table goes with its player: one who sits here again comes with what the server gives him.
  tableMoney_.erase(uid);
  // So does the seat's last action, not staying beside the free seat.
  badges_->Hide(seat->place);
  const bool own = uid == XarnUserManager::Instance().Me().UserID();
  if (own) ShowWallet();
  // Whoever leaves the table is told of, between hands too; one who only stands up to watch is told of in a hand.
  if (!own && (leaving || (seat->playerNo > 0 && !room_->endGame())))
    room_->ShowNotice(Tr("key_xito_other_user_leave_room"), kLeaveNoticeSeconds);
  if (seat->playerNo < 1) return;
  if (!room_->endGame()) desk_->Grey(seat->place);
  if (own) {
    HidePanel();
    ShowPeek(false);
    buyInOffered_ = false;
  }
}

// ---------------------------------------------------------------------------------------------------- Players

int XiToRoomManager::OwnPn() const {
  const CARDS::CardSeat* seat = room_ ? room_->SeatOf(XarnUserManager::Instance().Me().UserID()) : nullptr;
  return seat ? seat->playerNo : 0;
}

CARDS::CardSeat* XiToRoomManager::SeatOfPn(int pn) const { return room_->SeatWithPlayerNo(pn); }

int XiToRoomManager::PlaceOf(int pn) const {
  const CARDS::CardSeat* seat = SeatOfPn(pn);
  return seat ? seat->place : -1;
}

void XiToRoomManager::SetTableMoney(std::int64_t uid, std::int64_t coins) {
  tableMoney_[uid] = std::max<std::int64_t>(0, coins);
  if (CARDS::CardSeat* seat = room_->SeatOf(uid)) seat->UpdateCoin(tableMoney_[uid]);
  if (uid == XarnUserManager::Instance().Me().UserID()) ShowWallet();
}

std::vector<int> XiToRoomManager::PlayersStillIn() const {
  std::vector<int> players;
  for (int pn = 1; pn <= kMostPlayers; ++pn) {
    if (!folded_.contains(pn)) players.push_back(pn);
  }
  return players;
}

void XiToRoomManager::OutUnless(const std::set<int>& named) {
  for (int pn = 1; pn <= kMostPlayers; ++pn) {
    if (!named.contains(pn)) folded_.insert(pn);
  }
}

// ---------------------------------------------------------------------------------------------------- The hand

void XiToRoomManager::ResetMatch() {
  ++epoch_;
  Stop("deal");
  Stop("next");
  Stop("result");
  cards_.clear();
  roundBets_.clear();
  folded_.clear();
  nextDeals_.clear();
  lastNextCards_.clear();
  lastAction_.reset();
  totalBet_ = 0;
  ownTotalBet_ = 0;
  ownDown_ = -1;
  ownFaceUp_ = false;
  flipping_ = false;
  dealing_ = false;
  firstBet_ = false;
  cardsEach_ = 2;
  turnPn_ = 0;
  desk_->Clear();
  bets_->Clear();
  badges_->HideAll();
  HidePanel();
  ShowPeek(false);
  for (CARDS::CardSeat* seat : room_->Seats()) {
    seat->HideMarks();
  }
  ShowWallet();
}

void XiToRoomManager::OnCardList(const Response::CardListContent& deal) {
  // Two cards to each player, the others' turned down or face up, and no card named twice: anything else is no deal
  // of this game, and laying it would show cards that the server does not hold.
  std::vector<int> named;
  const bool pairs = std::ranges::all_of(deal.lc, [&named](const std::vector<int>& pair) {
    for (const int card : pair) {
      if (card != kBack) named.push_back(card);
    }
    return pair.size() == 2;
  });
  if (!pairs || !CARD::IsDealtHand(named, named.size())) {
    return Log::Warn("Dropped a XiTo deal of {} hands: each holds two cards, and no card is dealt twice",
                     deal.lc.size());
  }
  // A hand that comes before the last result was done with finishes that result first, leaving if asked to.
  if (IsRunning("result")) {
    Stop("result");
    room_->ResultFinished();
  }
  ResetMatch();
  room_->SetEndGame(false);
  room_->popups().HideAll();
  for (CARDS::CardSeat* seat : room_->Seats()) seat->playerNo = 0;
  for (const Response::UpdatePlayerInfo& player : deal.upi) {
    CARDS::CardSeat* seat = room_->SeatOf(player.uid);
    if (!PlayerNumber(player.pn) || !seat) {
      Log::Warn("Left out the XiTo player {} numbered {}: no such seat or number", player.uid, player.pn);
      continue;
    }
    seat->playerNo = player.pn;
    SetTableMoney(player.uid, player.c);
  }
  room_->SetPlaying(OwnPn() > 0);
  room_->ShowStartButton(false);
  if (deal.lc.size() < 2) return;
  const std::vector<int> players = PlayersStillIn();
  for (std::size_t i = 0; i < deal.lc.size() && i < players.size(); ++i) {
    const std::vector<int>& pair = deal.lc[i];
    if (pair.size() < 2 || std::ranges::any_of(pair, [](int card) { return card < 0 || card > kBack; })) continue;
    const int pn = players[i];
    if (pn == OwnPn()) {
      ownDown_ = pair[1];
      cards_[pn] = {kBack, pair[0]};
    } else {
      cards_[pn] = {pair[1], pair[0]};
    }
  }
  Node& banner = node().At("Table/_newMatch");
  banner.SetActive(true);
  PunchScale(banner, 0.15f, 0.5f);
  Later(kNewMatchBanner, [this] { SetVisible(node().At("Table"), "_newMatch", false); });
  Stop("deal");
  Start(FirstDeal(), "deal");
}

void XiToRoomManager::OnNextCard(const Response::NextCardContent& next) {
  // No two deals of a hand name the same cards: the same cards again are the record already dealt, told twice.
  if (next.lc.size() >= 2 && next.lc == lastNextCards_) {
    return Log::Info("Dropped a XiTo next card told again");
  }
  if (next.lc.size() >= 2) lastNextCards_ = next.lc;
  lastAction_.reset();
  roundBets_.clear();
  if (next.lc.size() >= 2) {
    bets_->SweepToPot(totalBet_);
    room_->StopAllCountDown();
    const std::vector<int> players = PlayersStillIn();
    NextDeal deal;
    for (std::size_t i = 0; i < next.lc.size() && i < players.size(); ++i) {
      const int card = next.lc[i];
      const int pn = players[i];
      const auto row = cards_.find(pn);
      if (card < 0 || card >= kBack || row == cards_.end() || row->second.size() >= 5) continue;
      deal.emplace_back(pn, static_cast<int>(row->second.size()));
      row->second.push_back(card);
    }
    cardsEach_ = std::min(cardsEach_ + 1, 5);
    firstBet_ = true;
    // A record that comes while the one before is still being dealt waits its turn: each is dealt, in order.
    nextDeals_.push_back(std::move(deal));
    if (!IsRunning("next")) Start(NextDeals(), "next");
    badges_->HideAllAfter(1);
  }
  if (next.jouhc) {
    HidePanel();
  } else if (next.rfp == OwnPn() && OwnPn() > 0) {
    PrepareRaise(0, Action::RaiseOrCheck);
    ShowPanel();
  } else {
    HidePanel();
  }
  StartCountDown(next.rfp);
}

void XiToRoomManager::Bet(int pn, std::int64_t coins) {
  if (!PlayerNumber(pn) || coins <= 0) return;
  roundBets_[pn] += coins;
  totalBet_ += coins;
  if (CARDS::CardSeat* seat = SeatOfPn(pn)) {
    const std::int64_t uid = seat->uid();
    SetTableMoney(uid, tableMoney_[uid] - coins);
    const Vec3 from = seat->node().WorldPosition();
    bets_->Bet(seat->place, from, coins, roundBets_[pn]);
  }
  if (pn == OwnPn()) {
    ownTotalBet_ += coins;
    ShowWallet();
  }
}

void XiToRoomManager::HandTurn(int np, std::int64_t follow, int mode) {
  if (np > 0 && np == OwnPn()) {
    Sound("xito_getTurn");
    PrepareRaise(follow, mode);
    ShowPanel();
  } else {
    HidePanel();
  }
  StartCountDown(np);
}

void XiToRoomManager::StartCountDown(int pn) {
  turnPn_ = pn;
  room_->StopAllCountDown();
  // The first betting round of a hand comes only with the third card: before it nobody's time runs.
  if (!firstBet_) return;
  room_->StartCountDownPlayerTurn(pn, 0);
}

bool XiToRoomManager::ToldAgain(int cmd, int pn, std::int64_t coins, int np, std::int64_t follow, int mode) {
  // The turn moves on with every action, so an action told just as the last one was is that one again.
  const std::array<std::int64_t, 6> told{cmd, pn, coins, np, follow, mode};
  if (lastAction_ == told && turnPn_ == np) {
    Log::Info("Dropped a XiTo action {} of player {} told again", cmd, pn);
    return true;
  }
  lastAction_ = told;
  return false;
}

void XiToRoomManager::ShowBadge(const CARDS::CardSeat& seat, std::string_view key, int action) {
  // The badges stand below the other seats, clear of their names; the own one, with no room below it, lies on the own
  // name, which gives way to it meanwhile.
  Node* name = seat.place == 0 ? seat.node().Find("_user/_mask").get() : nullptr;
  badges_->Show(seat.place, Tr(key), "xito_badge_" + std::to_string(action), name);
}

void XiToRoomManager::OnRaise(const Response::ActionContent& raise) {
  if (ToldAgain(Cmd::Raise, raise.pn, raise.rac, raise.np, raise.cfl, raise.nac)) return;
  if (const CARDS::CardSeat* seat = SeatOfPn(raise.pn)) {
    ShowBadge(*seat, "key_xito_coin_raise", 0);
  }
  Bet(raise.pn, raise.rac);
  HandTurn(raise.np, raise.cfl, raise.nac);
}

void XiToRoomManager::OnCall(const Response::CallContent& call) {
  if (ToldAgain(Cmd::Call, call.pn, call.ucc, call.np, call.ccn, call.nac)) return;
  if (const CARDS::CardSeat* seat = SeatOfPn(call.pn)) {
    ShowBadge(*seat, "key_xito_coin_call", 1);
  }
  Bet(call.pn, call.ucc);
  HandTurn(call.np, call.ccn, call.nac);
}

void XiToRoomManager::OnCheck(const Response::ActionContent& check) {
  if (ToldAgain(Cmd::Check, check.pn, check.rac, check.np, check.cfl, check.nac)) return;
  // A check puts nothing in, whatever the answer says was left to follow: no chip flies for it.
  if (const CARDS::CardSeat* seat = SeatOfPn(check.pn)) {
    ShowBadge(*seat, "key_xito_check", 2);
  }
  HandTurn(check.np, check.cfl, check.nac);
}

void XiToRoomManager::OnFold(const Response::ActionContent& fold) {
  if (ToldAgain(Cmd::Fold, fold.pn, fold.rac, fold.np, fold.cfl, fold.nac)) return;
  Sound("xito_fold");
  if (const CARDS::CardSeat* seat = SeatOfPn(fold.pn)) {
    desk_->Grey(seat->place);
    ShowBadge(*seat, "key_xito_fold", 3);
  }
  if (PlayerNumber(fold.pn)) folded_.insert(fold.pn);
  if (fold.pn == OwnPn()) ShowPeek(false);
  HandTurn(fold.np, fold.cfl, fold.nac);
}

void XiToRoomManager::OnOutGame(const Response::OutGameContent& out) {
  if (!out.ier && ToldAgain(Cmd::OutGame, out.pn, 0, out.np, out.cfl, out.nac)) return;
  if (PlayerNumber(out.pn)) folded_.insert(out.pn);
  if (CARDS::CardSeat* seat = SeatOfPn(out.pn)) {
    desk_->Grey(seat->place);
    // Another player's seat is free at once, his greyed cards left where they lie; the own leave goes on with the
    // room's own events.
    if (out.pn != OwnPn()) {
      Gone(seat->uid(), true);
      seat->ResetValue(room_->ownUserSeated());
    }
  }
  if (out.ier) return;
  HandTurn(out.np, out.cfl, out.nac);
}

void XiToRoomManager::OnDonTay(const Response::DonTayContent& topUp) {
  SetTableMoney(topUp.uid, topUp.crt);
  // Money told again with nothing brought (a resume, a table joined) is no win: nothing floats for it.
  if (topUp.cdt <= 0) return;
  if (CARDS::CardSeat* seat = room_->SeatOf(topUp.uid); seat && seat->playerNo > 0) seat->FloatCoins(topUp.crt);
}

void XiToRoomManager::OnMidGame(const XarnXiToMidGameDataContent& data) {
  if (!XARN::CoinsFit(data, {"uid"})) return Log::Warn("Dropped a XiTo match in play whose coins are past the bounds");
  ResetMatch();
  room_->SetEndGame(false);
  dealing_ = true;
  Later(kMidGameWait, [this, data] {
    for (const XarnXiToGroupCoinData& pot : data.gdt) {
      totalBet_ += std::max<std::int64_t>(0, pot.c);
      bets_->PlaceOnPot(pot.c, totalBet_);
    }
    const std::int64_t me = XarnUserManager::Instance().Me().UserID();
    std::set<int> named;
    for (const XarnMatchDataXiTo& player : data.mt) {
      if (PlayerNumber(player.pn)) named.insert(player.pn);
      CARDS::CardSeat* seat = room_->SeatOf(player.uid);
      if (!PlayerNumber(player.pn) || !seat || player.uid == me) continue;
      seat->playerNo = player.pn;
      SetTableMoney(player.uid, player.c);
      std::vector<int> row;
      if (player.dc.size() >= 2 && player.dc.size() <= 5) {
        row = {player.dc[1], player.dc[0]};
        row.insert(row.end(), player.dc.begin() + 2, player.dc.end());
      }
      if (std::ranges::all_of(row, [](int card) { return card >= 0 && card <= kBack; })) cards_[player.pn] = row;
    }
    // Those who folded or left are not listed: the cards still to come skip them.
    OutUnless(named);
    cardsEach_ = data.mt.empty() ? 2 : static_cast<int>(data.mt.front().dc.size());
    firstBet_ = cardsEach_ > 2;
    Later(kMidGameDeal, [this] {
      LayAll(true);
      dealing_ = false;
    });
  });
}

void XiToRoomManager::OnReconnectData(const std::string& body) {
  const auto content = ReadParameters<Response::ReconnectContent>(body);
  if (!content) return Log::Warn("The resumed session's record is no XiTo hand");
  if (content->iem) {
    if (!room_->userInLobby()) Later(kResumeLobbyDelay, [this] { room_->JoinLobby(); });
    return;
  }
  // What the player has bet in the hand stays told: the record does not tell it again.
  const std::int64_t ownBet = ownTotalBet_;
  ResetMatch();
  // A buy-in that the link took away, or that was never taken, is offered again.
  OfferBuyInIfShort(kBuyInAfterResume);
  // Between hands the record holds nobody: a hand that ended while the link was down is over here too.
  if (content->dau.mt.empty()) return room_->ResumedBetweenMatches();
  ownTotalBet_ = ownBet;
  ShowWallet();
  room_->SetEndGame(false);
  for (const Response::GroupCoinData& pot : content->dau.gdt) totalBet_ += std::max<std::int64_t>(0, pot.c);
  if (totalBet_ > 0) bets_->PlaceOnPot(totalBet_, totalBet_);
  const std::int64_t me = XarnUserManager::Instance().Me().UserID();
  const auto stored = [](const std::vector<int>& dc) {
    std::vector<int> row;
    if (dc.size() < 2 || dc.size() > 5) return row;
    row = {dc[1], dc[0]};
    row.insert(row.end(), dc.begin() + 2, dc.end());
    if (!std::ranges::all_of(row, [](int card) { return card >= 0 && card <= kBack; })) row.clear();
    return row;
  };
  std::set<int> named;
  for (const Response::MatchData& player : content->dau.mt) {
    if (PlayerNumber(player.pn) && player.pst == 0) named.insert(player.pn);
    CARDS::CardSeat* seat = room_->SeatOf(player.uid);
    if (!PlayerNumber(player.pn) || !seat) continue;
    seat->playerNo = player.pn;
    SetTableMoney(player.uid, player.c);
    if (player.pst != 0) {
      folded_.insert(player.pn);
      continue;
    }
    if (player.uid != me) cards_[player.pn] = stored(player.dc);
    cardsEach_ = std::max(cardsEach_, static_cast<int>(player.dc.size()));
  }
  const int own = OwnPn();
  if (content->md.pst == 0 && own > 0) named.insert(own);
  // One who left the hand while the link was down is no longer in it: the cards still to come skip him.
  OutUnless(named);
  if (content->md.pst == 0 && own > 0) {
    cards_[own] = stored(content->md.dc);
    // The own card turned down lies face up after a resume.
    if (!cards_[own].empty()) {
      ownDown_ = cards_[own][0];
      ownFaceUp_ = true;
    }
  }
  firstBet_ = cardsEach_ > 2;
  LayAll(false);
  if (own > 0 && ownDown_ >= 0) ShowPeek(true);
  room_->SetPlaying(own > 0);
  if (content->md.pst == 0 && own > 0 && content->md.cp == own) {
    PrepareRaise(content->md.cfl, content->md.nac);
    ShowPanel();
  }
  StartCountDown(content->md.cp);
}

void XiToRoomManager::OnTurnWarning(int pn) {
  Stop("knock");
  Start(Knock(pn), "knock");
}

Task XiToRoomManager::Knock(int pn) {
  AudioSource& knock = node().At("Table/_knock").GetOrAdd<AudioSource>();
  const auto clip = World::Current().Service<Resources>().Get<AudioClip>("xito_timeOut");
  if (!clip || !GAMES::HostBridge::SoundOn()) co_return;
  // One knock a second, for the five seconds: whatever stops the count first (an action, the turn's end, a leave, a
  // result, a lost link) stops the knocking.
  constexpr double kKnocking = 5;
  knock.SetClip(clip);
  knock.SetLoop(true);
  knock.Play();
  for (const double end = GameTime() + kKnocking; GameTime() < end;) {
    co_await NextFrame();
    const CARDS::CardSeat* seat = SeatOfPn(pn);
    if (!seat || !seat->IsCounting()) break;
  }
  knock.Stop();
}

void XiToRoomManager::OnTurnTimeUp(int pn) {
  // The open raise goes out as its button would send it; anything else the server settles.
  if (pn > 0 && pn == OwnPn() && amountOut_ && raise_ >= 1) SendRaise();
}

ZUVI_SCRIPT(XiToRoomManager)

}  // namespace ZUVI::XARN::XiTo
