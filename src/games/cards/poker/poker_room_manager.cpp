#include "games/cards/poker/poker_room_manager.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "cardrules/card.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/cards/kit/card_sounds.h"
#include "games/cards/poker/poker_room_profile.h"
#include "games/common/money_text.h"
#include "games/table/kit/chip_pool.h"
#include "xarn/game_commands.h"

namespace ZUVI::XARN::Poker {
namespace {

constexpr int kMostPlayers = 9;
constexpr int kBack = 52;
constexpr float kBetweenCards = 0.25f;
constexpr float kLeaveNoticeSeconds = 3;
constexpr char kDealTask[] = "deal";
constexpr float kHandNameDelay = 2.5f;
constexpr float kHighlightDelay = 2.0f;
constexpr char kHighlightTask[] = "highlight";
constexpr char kBoardTask[] = "board";
constexpr float kDealPoll = 0.5f;
/// An action's word stands on the seat's plate this long, where the name then shows again.
constexpr float kActionSeconds = 1.5f;
constexpr char kBuyInTask[] = "buy-in";
constexpr char kControlsTask[] = "controls";

bool PlayerNumber(int pn) { return pn >= 1 && pn <= kMostPlayers; }
/// A play that names no player of a table is dropped at the door, and logged.
bool PlayedByAPlayer(int pn, std::string_view play) {
  if (PlayerNumber(pn)) return true;
  Log::Warn("Dropped a Poker {} by player {}: players are numbered 1 to {}", play, pn, kMostPlayers);
  return false;
}
bool IsCard(int card) { return card >= 0 && card < kBack; }

}  // namespace

const CARDS::CardRoomProfile& PokerRoomManager::Profile() const { return PokerRoomProfile(); }

void PokerRoomManager::Sound(std::string_view name) const {
  if (const Ref<CARDS::CardSounds> sounds = node().Get<CARDS::CardSounds>()) sounds->Play(name);
}

void PokerRoomManager::Later(float seconds, std::function<void()> action) {
  After(seconds, [this, epoch = epoch_, action = std::move(action)] {
    if (epoch == epoch_) action();
  });
}

void PokerRoomManager::OnCreated() {
  room_ = node().Peek<CARDS::CardRoom>();
  Node& table = node().At("Table");
  desk_ = table.At("Desk").Get<CARDS::BETTING::FivePlaceDesk>();
  desk_->Setup({.faces = {.cardPrefab = "BettingCard", .faces = "bet_card_", .back = "card_back"},
                .ownScale = 0.8f,
                .otherScale = 0.55f,
                .boardScale = 0.75f,
                .rimRaised = true});
  bets_ = table.At("Bets").Get<CARDS::BETTING::BetMarks>();
  // Bets show on their marks and the pot in the middle, without chips and without a sound: the table's sounds are
  // the turn's, the fold's and the win's.
  bets_->Setup(std::vector<int>{0, 50, 100, 500, 1000}, "poker_chip_");
  badges_ = table.At("Badges").Get<CARDS::BETTING::ActionBadges>();
  BindControls();
  BindGuide();
  ResetGuide();
  ResetPanel();
  SetVisible(table, "_ribbon", false);
}

void PokerRoomManager::RegisterCommands(CARDS::CardRoom& room) {
  room_ = &room;
  auto& commands = XarnGameEventManager::Instance();
  commands.OnCoins<Response::OutGameContent>(Cmd::OutGame, this, [](const auto&) {});
  commands.OnCoins(Cmd::CardList, this, &PokerRoomManager::OnCardList);
  commands.OnCoins(Cmd::CardInTable, this, &PokerRoomManager::OnCardInTable);
  commands.OnCoins<Response::BetContent>(Cmd::Call, this, [this](const auto& bet) { OnBet(bet, false); });
  commands.OnCoins(Cmd::DonTay, this, &PokerRoomManager::OnDonTay);
  commands.OnCoins<Response::BetContent>(Cmd::Raise, this, [this](const auto& bet) { OnBet(bet, true); });
  commands.OnCoins<Response::PlayerContent>(Cmd::Check, this, [this](const auto& check) { OnCheck(check); });
  commands.OnCoins<Response::PlayerContent>(Cmd::Fold, this, [this](const auto& fold) { OnFold(fold); });
  commands.OnCoins(Cmd::ChangeTurn, this, &PokerRoomManager::OnChangeTurn);
  commands.OnCoins(Cmd::RoundInfo, this, &PokerRoomManager::OnRoundInfo);
  commands.OnCoins(Cmd::GroupPotInfo, this, &PokerRoomManager::OnGroupPot);
}

void PokerRoomManager::Subscribe(CARDS::CardRoom& room) {
  XarnCardUniversalEventListener::Instance().onPokerMatchResultInfo.Connect(
      &room, [this](const XarnPokerMatchResultInfoContent& result) { OnPokerResult(result); });
  XarnSlotUniversalEventListener::Instance().onMathResultDropped.Connect(&room, [this] { OnPokerResultDropped(); });
  XarnDetailsEventListener::Instance().onUserVariablesUpdateMe.Connect(&room, [this] { ShowWallet(); });
}

void PokerRoomManager::OnFocus(bool focused) {
  if (!focused) {
    lostFocus_ = true;
    return;
  }
  if (!std::exchange(lostFocus_, false)) return;
  // Back at the front: what happened at the table meanwhile comes again.
  if (!room_->userInLobby()) XarnRoomManager::Instance().RequestRoomStateInfo();
}

void PokerRoomManager::OnTableEntered() {
  // A coin change rises over the seat's avatar, clear of the cards and the bets around the table, and stops below the
  // win or lose mark over the avatar.
  for (CARDS::CardSeat* seat : room_->Seats()) seat->floatFrom = Vec3(0, 10, 0);
  // The guide's button comes with the table's other buttons.
  Stop(kControlsTask);
  SetVisible(node().At("Table"), "_btnGuide", false);
  After(Profile().controlsAfterJoin, [this] { SetVisible(node().At("Table"), "_btnGuide", true); }, kControlsTask);
  ResetMatch();
  tableMoney_.clear();
  buyInOffered_ = false;
  ownWin_ = 0;
  ShowWallet();
}

void PokerRoomManager::OnTableLeft() {
  seated_ = false;
  Stop(kControlsTask);
  Stop(kBuyInTask);
  Stop(kResultTask);
  ResetMatch();
  tableMoney_.clear();
  buyInOffered_ = false;
  // The wins told are this table's.
  history_.clear();
  node().At<GAMES::GamePopupLayer>("CardPopups").HideAll();
}

void PokerRoomManager::OnSeatsPlaced() {
  const bool seated = room_->ownUserSeated();
  if (seated != seated_) {
    seated_ = seated;
    if (!InMatch()) SetVisible(node().At("Table/_panel"), "_waitNextHand", seated);
  }
  SetVisible(node().At("Table"), "_wallet", seated);
  // The own hand's name is a seated player's: a watcher has none.
  SetVisible(node().At("Table"), "_hand", seated);
  // A badge stands by a place: once the seats have turned, the words it shows belong to no one there.
  badges_->HideAll();
  if (!seated) {
    buyInOffered_ = false;
  } else if (!buyInOffered_ && OwnMoney() < 1) {
    // Seated at any table, the first one too, a player without money there is offered the buy-in.
    buyInOffered_ = true;
    OfferBuyIn(0.5f, 1);
  }
  if (!holes_.empty()) LayAll();
}

void PokerRoomManager::OnOwnSeatTaken() {
  buyInOffered_ = true;
  if (OwnMoney() < 1) ShowBuyIn();
}

void PokerRoomManager::OnPlayerGone(std::int64_t uid) {
  const bool own = uid == XarnUserManager::Instance().Me().UserID();
  Gone(uid, own ? "" : "key_poker_other_user_leave_room");
  // Money left at the table goes with its player: one who sits here again comes with what the server gives him.
  if (room_->SeatOf(uid)) tableMoney_.erase(uid);
  if (own) ShowWallet();
}

void PokerRoomManager::OnPlayerStoodUp(std::int64_t uid) {
  Gone(uid, "key_poker_other_user_stand_up");
  // As one who leaves, one who stands up to watch takes his table money home.
  if (room_->SeatOf(uid)) tableMoney_.erase(uid);
  if (uid == XarnUserManager::Instance().Me().UserID()) ShowWallet();
}

void PokerRoomManager::Gone(std::int64_t uid, std::string_view notice) {
  CARDS::CardSeat* seat = room_->SeatOf(uid);
  if (!seat) return;
  // The seat's last action goes with its player, not staying beside the free seat.
  badges_->Hide(seat->place);
  Dim(*seat, false);
  if (uid == XarnUserManager::Instance().Me().UserID()) {
    ResetPanel();
    buyInOffered_ = false;
    handType_ = 0;
    SetText(node().At("Table"), "_hand/_txt", Tr("key_poker_card_type_0"));
  }
  if (seat->playerNo < 1) return;
  if (!room_->endGame()) desk_->Grey(seat->place);
  if (!notice.empty()) room_->ShowNotice(Tr(notice), kLeaveNoticeSeconds);
}

int PokerRoomManager::OwnPn() const {
  const CARDS::CardSeat* seat = room_ ? room_->SeatOf(XarnUserManager::Instance().Me().UserID()) : nullptr;
  return seat ? seat->playerNo : 0;
}

int PokerRoomManager::PlaceOf(int pn) const {
  const CARDS::CardSeat* seat = room_->SeatWithPlayerNo(pn);
  return seat ? seat->place : -1;
}

std::int64_t PokerRoomManager::OwnMoney() const {
  const auto found = tableMoney_.find(XarnUserManager::Instance().Me().UserID());
  return found == tableMoney_.end() ? 0 : found->second;
}

void PokerRoomManager::SetTableMoney(std::int64_t uid, std::int64_t coins) {
  tableMoney_[uid] = std::max<std::int64_t>(0, coins);
  if (CARDS::CardSeat* seat = room_->SeatOf(uid)) seat->UpdateCoin(tableMoney_[uid]);
  if (uid == XarnUserManager::Instance().Me().UserID()) ShowWallet();
}

// ---------------------------------------------------------------------------------------------------- The hand

void PokerRoomManager::OfferBuyIn(float after, std::int64_t below) {
  // Not bound to the hand: a hand that starts meanwhile does not take the offer away.
  Stop(kBuyInTask);
  After(
      after,
      [this, below] {
        if (room_->ownUserSeated() && OwnMoney() < below) ShowBuyIn();
      },
      kBuyInTask);
}

void PokerRoomManager::ResetMatch() {
  ++epoch_;
  // Nothing of the hand before reaches this one: its deal, its cards turning, its marks, its pots' results.
  Stop(kDealTask);
  Stop(kBoardTask);
  Stop(kMarksTask);
  Stop(kHighlightTask);
  Stop(kPotsTask);
  XARN::TABLE::ChipPool& coins = XARN::TABLE::ChipPool::Of(node().At("Table/Coins"));
  for (Node* coin : coins.Lent()) KillTweens(*coin);
  coins.PoolAllObject();
  GAMES::GamePopupLayer& popups = node().At<GAMES::GamePopupLayer>("CardPopups");
  if (popups.Top() == "History") popups.Close();
  holes_.clear();
  board_.clear();
  folded_.clear();
  roundBets_.clear();
  lastBet_.reset();
  pots_.clear();
  totalPot_ = 0;
  ownTotalBet_ = 0;
  dealing_ = false;
  boardWaits_ = false;
  resultsShowing_ = 0;
  resultTaken_ = false;
  potsToSettle_.clear();
  turn_.reset();
  round_.reset();
  desk_->Clear();
  bets_->Clear();
  badges_->HideAll();
  ResetPanel();
  SetVisible(node().At("Table"), "_ribbon", false);
  HideWinnerNotices();
  handType_ = 0;
  SetText(node().At("Table"), "_hand/_txt", Tr("key_poker_card_type_0"));
  ResetGuide();
  for (CARDS::CardSeat* seat : room_->Seats()) {
    seat->HideMarks();
    seat->StopFloat();
    Dim(*seat, false);
  }
  ShowWallet();
}

void PokerRoomManager::Dim(CARDS::CardSeat& seat, bool dimmed) {
  const float alpha = dimmed ? 0.5f : 1.0f;
  for (const char* label : {"_user/_mask/_txtName", "_user/_txtCoin"}) {
    if (const Ref<Node> found = seat.node().Find(label)) {
      if (Text* text = found->Peek<Text>()) text->SetColor(Color{1, 1, 1, alpha});
    }
  }
}

void PokerRoomManager::ShowAction(CARDS::CardSeat& seat, std::string_view key, UserAction action) {
  // The word stands in the name's place for a moment.
  badges_->Show(seat.place, Tr(key), "poker_badge_" + std::to_string(static_cast<int>(action)),
                seat.node().Find("_user/_mask").get());
  badges_->HideAfter(seat.place, kActionSeconds);
  // A fold dims the player until his next action or the next hand.
  Dim(seat, action == UserAction::FOLD);
  if (action == UserAction::FOLD) Sound("poker_fold");
}

void PokerRoomManager::OnCardList(const Response::CardListContent& deal) {
  // A deal to more players than a table seats, or of a hand that is not two cards, is no deal of this game.
  if (deal.upi.size() > kMostPlayers || (!deal.lc.empty() && !CARD::IsDealtHand(deal.lc, 2))) {
    return Log::Warn("Dropped a Poker deal to {} players of {} cards: a table seats {}, and a hand holds 2 cards",
                     deal.upi.size(), deal.lc.size(), kMostPlayers);
  }
  // A hand that comes before the last result was done with finishes that result first, leaving if asked to.
  // Its pots still being shown are settled at once: the wins reach the history and the table money, without the
  // motion.
  SettleCutPots();
  if (IsRunning(kResultTask)) {
    Stop(kResultTask);
    room_->ResultFinished();
  }
  ResetMatch();
  room_->SetEndGame(false);
  room_->SetPlaying(true);
  for (CARDS::CardSeat* seat : room_->Seats()) seat->playerNo = 0;
  std::vector<int> places;
  for (const Response::UpdatePlayerInfo& player : deal.upi) {
    CARDS::CardSeat* seat = room_->SeatOf(player.uid);
    if (!PlayerNumber(player.pn) || !seat) {
      Log::Warn("Left out the Poker player {} numbered {}: no such seat or number", player.uid, player.pn);
      continue;
    }
    seat->playerNo = player.pn;
    SetTableMoney(player.uid, player.c);
    holes_[player.pn] = {kBack, kBack};
  }
  const int own = OwnPn();
  if (own > 0 && deal.lc.size() == 2 && std::ranges::all_of(deal.lc, IsCard)) holes_[own] = deal.lc;
  room_->SetPlaying(own > 0);
  Stop(kDealTask);
  Start(Deal({}), kDealTask);
}

Task PokerRoomManager::Deal(std::vector<int>) {
  dealing_ = true;
  co_await Seconds(0.5f);
  co_await Seconds(kBetweenCards);
  for (int slot = 0; slot < 2; ++slot) {
    for (int place = 0; place < CARDS::BETTING::FivePlaceDesk::kPlaces; ++place) {
      for (const auto& [pn, hole] : holes_) {
        if (PlaceOf(pn) != place) continue;
        desk_->Deal(place, slot, kBack);
        co_await Seconds(kBetweenCards);
      }
    }
  }
  co_await Seconds(kBetweenCards);
  // The own cards turn up, the second a moment after the first, while the table's cards come; the others' stay down.
  if (const auto own = holes_.find(OwnPn()); own != holes_.end() && OwnPn() > 0) {
    desk_->Flip(0, 0, own->second[0]);
    Later(kBetweenCards, [this, card = own->second[1]] { desk_->Flip(0, 1, card); });
  }
  co_await Seconds(0.1f + kBetweenCards);
  for (int slot = 0; slot < 5; ++slot) {
    desk_->Deal(CARDS::BETTING::FivePlaceDesk::kBoard, slot, kBack);
    co_await Seconds(0.1f);
  }
  co_await Seconds(1.0f);
  dealing_ = false;
}

void PokerRoomManager::LayAll() {
  desk_->Clear();
  for (const auto& [pn, hole] : holes_) {
    const int place = PlaceOf(pn);
    if (place < 0) continue;
    for (int slot = 0; slot < 2 && slot < static_cast<int>(hole.size()); ++slot) desk_->Lay(place, slot, hole[slot]);
    if (folded_.contains(pn)) desk_->Grey(place);
  }
  for (int slot = 0; slot < 5; ++slot) {
    desk_->Lay(CARDS::BETTING::FivePlaceDesk::kBoard, slot,
               slot < static_cast<int>(board_.size()) ? board_[slot] : kBack);
  }
}

void PokerRoomManager::OnCardInTable(const Response::CardInTableContent& table) {
  if (table.lc.size() > 5 || !std::ranges::all_of(table.lc, IsCard)) {
    return Log::Warn("Dropped table cards that are no cards: {}", table.lc.size());
  }
  // A betting round that no pot record closed ends with the table's cards.
  bets_->HideMarks();
  roundBets_.clear();
  boardWaits_ = true;
  Start(
      [](PokerRoomManager* self, std::vector<int> cards) -> Task {
        while (self->dealing_) co_await Seconds(0.5f);
        self->boardWaits_ = false;
        // Each card turns by its place on the table, a quarter of a second apart: the flop's three at once one after
        // another, the turn's card three quarters of a second after it is told, the river's a second after.
        // The cards told are the table's from now: a record that follows soon turns only cards new to it.
        const std::vector<int> before = std::exchange(self->board_, cards);
        float waited = 0;
        for (std::size_t slot = 0; slot < cards.size(); ++slot) {
          if (slot < before.size() && before[slot] == cards[slot]) continue;
          const float at = static_cast<float>(slot) * kBetweenCards;
          if (at > waited) co_await Seconds(at - std::exchange(waited, at));
          self->desk_->Flip(CARDS::BETTING::FivePlaceDesk::kBoard, static_cast<int>(slot), cards[slot]);
        }
      }(this, table.lc),
      kBoardTask);
}

void PokerRoomManager::OnBet(const Response::BetContent& bet, bool raise) {
  if (!PlayedByAPlayer(bet.pn, "bet")) return;
  CARDS::CardSeat* seat = room_->SeatWithPlayerNo(bet.pn);
  if (!seat || bet.cco < 0) return;
  // A bet told again is the one already laid: the same record, with the seat's money already what it leaves.
  const auto told = std::tuple{bet.pn, bet.cco, bet.c, bet.ita, bet.ibl, raise};
  const auto money = tableMoney_.find(seat->uid());
  if (lastBet_ == told && money != tableMoney_.end() && money->second == std::max<std::int64_t>(0, bet.c)) {
    return Log::Info("Dropped a poker bet told again: player {}, {} coins", bet.pn, bet.cco);
  }
  lastBet_ = told;
  seat->StopCountDown();
  SetTableMoney(seat->uid(), bet.c);
  // The blinds come as a call (the small one) and a raise (the big one), and read as what they are.
  const char* word = bet.ita   ? "key_poker_all_in"
                     : bet.ibl ? (raise ? "key_poker_big_blind" : "key_poker_small_blind")
                     : raise   ? "key_poker_raise"
                               : "key_poker_call";
  ShowAction(*seat, word, bet.ita ? UserAction::ALL_IN : raise ? UserAction::RAISE : UserAction::CALL);
  // No chip flies: the seat's mark adds the bet to what the seat has put in this round.
  roundBets_[bet.pn] += bet.cco;
  bets_->ShowMark(seat->place, roundBets_[bet.pn]);
  if (bet.pn == OwnPn()) {
    ownTotalBet_ += bet.cco;
    ShowWallet();
  }
}

void PokerRoomManager::OnCheck(const Response::PlayerContent& check) {
  if (!PlayedByAPlayer(check.pn, "check")) return;
  CARDS::CardSeat* seat = room_->SeatWithPlayerNo(check.pn);
  if (!seat) return;
  seat->StopCountDown();
  ShowAction(*seat, "key_poker_check", UserAction::CHECK);
}

void PokerRoomManager::OnFold(const Response::PlayerContent& fold) {
  if (!PlayedByAPlayer(fold.pn, "fold")) return;
  folded_.insert(fold.pn);
  CARDS::CardSeat* seat = room_->SeatWithPlayerNo(fold.pn);
  if (seat) {
    seat->StopCountDown();
    ShowAction(*seat, "key_poker_fold", UserAction::FOLD);
    desk_->Grey(seat->place);
  }
  if (fold.pn == OwnPn()) ResetPanel();
}

void PokerRoomManager::OnChangeTurn(const Response::ChangeTurnContent& turn) {
  if (turn.pn == 0 || room_->endGame() || !PlayedByAPlayer(turn.pn, "turn")) return;
  CloseChooser();
  turn_ = turn;
  const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(room_->roomId());
  chooser_ = ChooserFor(turn.cco, room ? room->BetCoin() : 0, OwnMoney());
  // The seat lights up a moment after the turn moves, with what the server's count has left by then, so that the own
  // open raise still goes before the server's time runs out.
  room_->StopAllCountDown();
  Stop(kHighlightTask);
  const int turnMs = static_cast<int>(room_->timeOut()) * 1000;
  const int leftMs = std::clamp(turn.tor * 1000 - static_cast<int>(kHighlightDelay * 1000), 1, turnMs);
  // A turn told with all its time left is a new one, and sounds as its count starts.
  const bool fresh = turn.tor >= static_cast<int>(room_->timeOut());
  After(
      kHighlightDelay,
      [this, epoch = epoch_, pn = turn.pn, leftMs, fresh] {
        if (epoch != epoch_ || room_->endGame()) return;
        room_->StartCountDownPlayerTurn(pn, leftMs);
        if (fresh && room_->timeOut() > 0 && room_->SeatWithPlayerNo(pn)) Sound("poker_getTurn");
      },
      kHighlightTask);
  ShowPanelLater();
}

void PokerRoomManager::OnRoundInfo(const Response::RoundInfoContent& round) {
  CloseChooser();
  round_ = round;
  const bool cards = std::ranges::all_of(round.ustc, IsCard) && std::ranges::all_of(round.tstc, IsCard);
  if (!cards) return;
  if (round.ty > 0) ShowHand(round.ty, round.ustc, round.tstc);
  ShowGuide(round.ty, round.ustc, round.tstc);
}

void PokerRoomManager::ShowHand(int type, const std::vector<int>& fromHand, const std::vector<int>& fromTable) {
  // The hand's name follows a little after the cards, and only when it changes.
  if (type > 0 && type != handType_ && !HandKey(type).empty()) {
    Later(kHandNameDelay, [this, type] {
      handType_ = type;
      SetText(node().At("Table"), "_hand/_txt", Tr(HandKey(type)));
    });
  }
  // With the name, the cards of the hand rise, once every card is down and turned, and those of the hand before
  // come down.
  Start(
      [](PokerRoomManager* self, std::vector<int> hand, std::vector<int> table) -> Task {
        co_await Seconds(kHandNameDelay);
        while (self->dealing_ || self->IsRunning(kBoardTask)) co_await Seconds(kDealPoll);
        self->MarkCards(hand, table);
      }(this, fromHand, fromTable),
      kMarksTask);
}

void PokerRoomManager::MarkCards(const std::vector<int>& fromHand, const std::vector<int>& fromTable) {
  constexpr int kBoard = CARDS::BETTING::FivePlaceDesk::kBoard;
  desk_->Lower(0);
  desk_->Lower(kBoard);
  for (int slot = 0; slot < 2; ++slot) {
    if (std::ranges::find(fromHand, desk_->CardAt(0, slot)) != fromHand.end()) desk_->Raise(0, slot);
  }
  for (int slot = 0; slot < 5; ++slot) {
    if (std::ranges::find(fromTable, desk_->CardAt(kBoard, slot)) != fromTable.end()) desk_->Raise(kBoard, slot);
  }
}

void PokerRoomManager::OnGroupPot(const Response::GroupPotContent& pots) {
  pots_.clear();
  totalPot_ = 0;
  for (const std::int64_t pot : pots.pots) {
    if (pot < 0) continue;
    pots_.push_back(pot);
    totalPot_ += pot;
  }
  // The round's bets leave their marks for the pot in the middle.
  bets_->HideMarks();
  bets_->ShowPot(totalPot_);
  roundBets_.clear();
  std::string side;
  for (std::size_t i = 1; i < pots_.size(); ++i) {
    side += (side.empty() ? "" : " · ") + GAMES::FormatMoney(pots_[i]);
  }
  SetText(node().At("Table"), "_sidePots", side);
}

void PokerRoomManager::OnDonTay(const Response::DonTayContent& topUp) {
  SetTableMoney(topUp.uid, topUp.c);
  if (topUp.uid == XarnUserManager::Instance().Me().UserID()) {
    GAMES::GamePopupLayer& popups = node().At<GAMES::GamePopupLayer>("CardPopups");
    if (popups.IsShown("BuyIn")) popups.Close();
  }
}

void PokerRoomManager::OnReconnectData(const std::string& body) {
  const auto content = ReadParameters<Response::ReconnectContent>(body);
  if (!content) return Log::Warn("The resumed session's record is no Poker hand");
  // What the player has bet in the hand stays told: the record does not tell it again.
  const std::int64_t ownBet = ownTotalBet_;
  ResetMatch();
  ownTotalBet_ = ownBet;
  if (content->upi.size() < 2) {
    room_->SetEndGame(true);
    return;
  }
  room_->SetEndGame(false);
  const std::int64_t me = XarnUserManager::Instance().Me().UserID();
  for (const Response::UpdateUserInfo& player : content->upi) {
    CARDS::CardSeat* seat = room_->SeatOf(player.uid);
    if (!PlayerNumber(player.pn) || !seat) continue;
    seat->playerNo = player.pn;
    SetTableMoney(player.uid, player.c);
    std::vector<int> hole{kBack, kBack};
    if (player.lc && player.lc->size() == 2 && std::ranges::all_of(*player.lc, IsCard)) hole = *player.lc;
    holes_[player.pn] = hole;
    if (player.ifo) folded_.insert(player.pn);
    if (player.uid == me) {
      round_ = Response::RoundInfoContent{.ita = player.ita,
                                          .ifo = player.ifo,
                                          .icr = player.icr,
                                          .icch = player.icch,
                                          .iccl = player.iccl,
                                          .cco = player.cco,
                                          .ncco = player.ncco,
                                          .ty = player.ty,
                                          .ustc = player.ustc,
                                          .tstc = player.tstc};
    }
  }
  if (content->lc.size() <= 5 && std::ranges::all_of(content->lc, IsCard)) board_ = content->lc;
  LayAll();
  for (const int pn : folded_) {
    if (CARDS::CardSeat* seat = room_->SeatWithPlayerNo(pn)) ShowAction(*seat, "key_poker_fold", UserAction::FOLD);
  }
  ShowWallet();
  if (round_ && round_->ty > 0) {
    ShowHand(round_->ty, round_->ustc, round_->tstc);
    ShowGuide(round_->ty, round_->ustc, round_->tstc);
  }
  OnGroupPot({.pots = content->pots});
  room_->SetPlaying(OwnPn() > 0);
  if (content->rd) {
    room_->SetEndGame(true);
    resultTaken_ = true;
    StartPotResults(*content->rd);
  }
  // A hand that the player is still in and acts in goes on: until its next turn he waits for that, not for the next
  // hand.
  if (InMatch() && round_ && !round_->ita) SetVisible(node().At("Table/_panel"), "_waitNextHand", false);
}

ZUVI_SCRIPT(PokerRoomManager)

}  // namespace ZUVI::XARN::Poker
