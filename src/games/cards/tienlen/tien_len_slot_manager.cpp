#include "games/cards/tienlen/tien_len_slot_manager.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "base/log.h"
#include "base/text.h"
#include "cardrules/tien_len.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/widgets/scroll_text_view.h"
#include "games/cards/kit/card_sounds.h"
#include "games/common/host_bridge.h"
#include "xarn/game_utils.h"

namespace ZUVI::XARN::TienLen {

using namespace CARDS::SHEDDING::Cmd;
using CARD::Cards;
using CARD::TIENLEN::TienLenUtils;
using Type = CARD::TYPE::TienLen;

namespace {

// The last bet stands twice: the list has eleven entries, as the server's tables expect.
constexpr std::array<std::int64_t, 11> kBets{10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 10000};
/// Rule choice 0 and 1: the rule's number, then 0.
constexpr std::string_view kRules[] = {"0,0", "1,0"};
constexpr float kGoFirstNotice = 5;
/// How long a new match, and a play of consecutive pairs or four of a kind, is announced.
constexpr float kEffectSeconds = 2;
constexpr float kCardsLeftDelay = 1.2f;
constexpr std::string_view kCardsLeftTask = "cardsLeft";

/// The announcement of a play, for the kinds that have one.
const char* EffectOf(Type type) {
  switch (type) {
    case Type::BaDoiThong: return "key_tienlen_auto_win_with_three_pair_continuous";
    case Type::TuQuy: return "key_tienlen_auto_win_with_four_of_a_kind";
    case Type::BonDoiThong: return "key_tienlen_auto_win_with_four_pair_continuous";
    default: return nullptr;
  }
}

std::string Now() {
  const auto now = std::chrono::floor<std::chrono::seconds>(World::Current().clock().wall_time());
  return fmt::format("{:%d/%m/%Y %H:%M:%S}", now);
}

void Disconnected() {
  GAMES::HostBridge::SetTimerCallDisConnect([] {
    if (const Ref<CARDS::CardRoom> room = World::Current().FindComponent<CARDS::CardRoom>())
      room->ShowPopupDisconnect();
  });
}

/// What the shell shows, by role.
constexpr CARDS::RoleKey kTienLenKeys[] = {
    {"chat_joined", "key_tienlen_chat_joined"},
    {"chat_left", "key_tienlen_chat_left"},
    {"chat_only_user_can_chat", "key_tienlen_chat_only_user_can_chat"},
    {"chat_system", "key_tienlen_chat_system"},
    {"copied_id", "key_tienlen_copied_id"},
    {"napxu", "key_tienlen_napxu"},
    {"notify_level_up", "key_tienlen_notify_level_up"},
    {"please_do_not_spam", "key_tienlen_please_do_not_spam"},
    {"room_coin", "key_tienlen_room_coin"},
    {"room_default_bet", "key_tienlen_room_default_bet"},
    {"room_info", "key_tienlen_room_info"},
    {"room_invite", "key_tienlen_room_invite"},
    {"room_name_room_id", "key_tienlen_room_name_room_id"},
    {"room_rule_1", "key_tienlen_room_rule_1"},
    {"room_rule_2", "key_tienlen_room_rule_2"},
    {"room_sit_down", "key_tienlen_room_sit_down"},
    {"room_time_out", "key_tienlen_room_time_out"},
    {"rule_0", "key_tienlen_rule_0"},
    {"rule_1", "key_tienlen_rule_1"},
    {"rule_2", "key_tienlen_rule_2"},
    {"table_name", "key_tienlen_table_name"},
    {"time_out", "key_tienlen_time_out"},
    {"time_seconds", "key_tienlen_time_seconds"},
    {"user_id", "key_tienlen_user_id"},
    {"user_level", "key_tienlen_user_level"},
    {"user_vip", "key_tienlen_user_vip"},
};

}  // namespace

const CARDS::CardRoomProfile& TienLenRoomProfile() {
  static const CARDS::CardRoomProfile profile{
      .game = XarnGameType::TienLen,
      .seats = 4,
      .table = {.bets = kBets, .turnSeconds = {15, 20, 30}, .rules = kRules, .firstRule = 1, .maxPlayers = 4},
      .start = {.button = CARDS::StartPolicy::Button::Owner, .confirmAfterJoin = 2.0f},
      .chatGuard = CARDS::ChatGuard::OnReceipt,
      .seatsFrom = CARDS::SeatsFrom::RoomVariables,
      .lobbyReturn = {.onOwnLeave = true},
      .levelUpPopup = true,
      .leaveAfterResult = 2.0f,
      .emoticonSeconds = 3.0f,
      .roomPingSeconds = 1.0f,
      .transitionLock = 1.5f,
      .moneySign = GAMES::MoneySign::Kept,
      .host = {.sound = GAMES::SoundOwner::Store,
               .elsewhere = GAMES::ElsewhereLogout::OnOk,
               .offline = GAMES::OfflineLeave::Disconnect},
      .chat = {.maxLines = 51, .badgeFrom = 6, .ownLinesUnread = true, .spamRepeat = 3},
      .popups = {.order = GAMES::PopupLayerStyle::Order::Replace,
                 .motion = GAMES::PopupLayerStyle::Motion::ScaleFade,
                 .showSeconds = 0.5f,
                 .hideSeconds = 0.5f,
                 .waitingLinger = 1.0f,
                 .waitingTimeout = 10.0f},
      .keys = kTienLenKeys,
  };
  return profile;
}

void TienLenSlotHandleMessage::RequestPlayCards(const Cards& cards, int pn, std::string dateTime) {
  SendGameRequest(PlayCard, Request::PlayCardContent{cards, pn, std::move(dateTime)});
  Disconnected();
}

void TienLenSlotHandleMessage::RequestPassTurn(int pn, std::string dateTime) {
  SendGameRequest(PassTurn, Request::PassTurnContent{pn, std::move(dateTime)});
  Disconnected();
}

void TienLenSlotHandleMessage::RequestGetTurn() {
  SendGameRequest(GetTurn, Request::GetTurnContent{});
  Disconnected();
}

TienLenSlotManager::TienLenSlotManager() : match_(rules_) {}

void TienLenSlotManager::OnCreated() {
  room_ = node().Peek<CARDS::CardRoom>();
  Node& table = node().At("Table");
  desk_ = table.At("Desk").Get<TienLenDeskManager>();
  desk_->onCardTouched = [this](int card) { OnCardTouched(card); };
  OnTap(table, "_play/_btnPlay", this, [this] { PlaySelected(); });
  OnTap(table, "_play/_btnPass", this, [this] { Pass(); });
  OnTap(table, "_play/_btnGetTurn", this, [this] {
    Sound("buttonClick");
    TienLenSlotHandleMessage::RequestGetTurn();
  });
  OnTap(table, "_btnHistory", this, [this] { ShowHistory(); });
  OnTap(node(), "CardPopups/History/_box/_btnClose", this,
        [this] { node().At<GAMES::GamePopupLayer>("CardPopups").Close(); });
  ShowControl("_btnPlay", false);
  ShowControl("_btnPass", false);
  ShowControl("_btnGetTurn", false);
}

void TienLenSlotManager::Sound(std::string_view name) const {
  if (const Ref<CARDS::CardSounds> sounds = node().Get<CARDS::CardSounds>()) sounds->Play(name);
}

void TienLenSlotManager::RegisterCommands(CARDS::CardRoom& room) {
  room_ = &room;
  auto& commands = XarnGameEventManager::Instance();
  commands.On<Response::JoinLobbyContent>(JoinLobby, this, [](const auto&) {});
  commands.On(ReceiveCardList, this, &TienLenSlotManager::OnReceiveCardList);
  commands.On(ReceivePlayCardsResult, this, &TienLenSlotManager::OnReceivePlayCardsResult);
  commands.On(ReceivePassTurnResult, this, &TienLenSlotManager::OnReceivePassTurnResult);
  commands.AddCommamd(ReceiveChangeTurn, this, [this](int, const std::string& body) {
    Sound("toiLuot");
    if (const auto turn = ReadParameters<Response::ReceiveChangeTurnContent>(body)) StartTurn(turn->pn, turn->ier);
  });
  commands.AddCommamd(ReceiveAutoWin, this, [this](int, const std::string& body) {
    Sound("chiabaitoitrang5");
    if (const auto win = ReadParameters<Response::ReceiveAutoWinContent>(body)) OnReceiveAutoWinResult(*win);
  });
  commands.AddCommamd(ReceiveGetTurnFourPairs, this,
                      [this](int, const std::string&) { OnReceiveGetTurnFourPairsResult(); });
  commands.On<Response::ReceiveGetTurnContent>(ReceiveGetTurn, this, [](const auto&) {});
  commands.On(ReceiveEndOfTurnResult, this, &TienLenSlotManager::OnReceiveEndOfTurnResult);
  commands.On(ReceiveUserCardLeft, this, &TienLenSlotManager::OnReceiveUserCardLeftResult);
  commands.On<Response::ReceiveNextPlayerContent>(ReceiveNextPlayer, this, [this](const auto& next) {
    if (next.iir) StartTurn(next.np, next.ier);
  });
}

void TienLenSlotManager::Subscribe(CARDS::CardRoom& room) {
  XarnCardUniversalEventListener::Instance().onMidGameDataTienLen.Connect(
      &room, [this](const XarnTLMidGameDataContent& data) { OnReceiveMidGameData(data); });
}

// ---------------------------------------------------------------------------------------------------- Seats

void TienLenSlotManager::UpdateUserPlayerNo(std::int64_t uid, int pn) {
  if (CARDS::CardSeat* seat = room_->SeatOf(uid)) seat->playerNo = pn;
}

int TienLenSlotManager::PlaceOfPlayer(int pn) const {
  const CARDS::SheddingPlayer* player = match_.Player(pn);
  if (!player) return -1;
  if (const CARDS::CardSeat* seat = room_->SeatOf(player->uid)) return seat->place;
  return room_->PlaceOfSeat(player->seat);
}

void TienLenSlotManager::OnTableEntered() {
  match_ = CARDS::SheddingMatch(rules_, XarnUserManager::Instance().Me().UserID());
  desk_->CollectCards();
  isAutoWin_ = false;
  UpdateControls();
}

void TienLenSlotManager::OnTableLeft() {
  match_.End();
  desk_->CollectCards();
  ShowControl("_btnGetTurn", false);
  UpdateControls();
}

void TienLenSlotManager::OnSeatsPlaced() {
  if (!match_.isPlaying()) return;
  std::vector<std::pair<int, int>> counts;
  for (const auto& player : match_.players()) counts.emplace_back(PlaceOfPlayer(player.pn), player.cardsLeft);
  desk_->LayHands(counts, match_.hand(), match_.ownPn() > 0);
  desk_->ShowHand(match_.hand(), match_.selection());
}

void TienLenSlotManager::OnOwnSeatTaken() { OnSeatsPlaced(); }

void TienLenSlotManager::OnPlayerGone(std::int64_t uid) {
  const CARDS::SheddingPlayer* player = match_.PlayerOf(uid);
  if (player && match_.isPlaying()) desk_->UserFoldCard(PlaceOfPlayer(player->pn));
}

// ---------------------------------------------------------------------------------------------------- Commands

void TienLenSlotManager::OnReceiveCardList(const Response::ReceiveCardListContent& deal) {
  if (deal.upi.size() < 2) return;
  // The rows of the match before must not land on the new hands.
  Stop(kCardsLeftTask);
  room_->SetEndGame(false);
  isAutoWin_ = false;
  cardsLeftShown_.clear();
  for (CARDS::CardSeat* seat : room_->Seats()) {
    seat->playerNo = 0;
    seat->HideMarks();
  }
  std::vector<CARDS::SheddingPlayer> players;
  for (const auto& player : deal.upi) {
    players.push_back({.pn = player.pn, .uid = player.uid, .seat = player.pos});
    UpdateUserPlayerNo(player.uid, player.pn);
  }
  match_.SetOwnUser(XarnUserManager::Instance().Me().UserID());
  match_.Deal(players, deal.lc, deal.pgf);
  // Set on every deal, so that the owner's start button cannot come back in the middle of a match.
  room_->SetPlaying(true);
  std::vector<int> places;
  for (const auto& player : match_.players()) places.push_back(PlaceOfPlayer(player.pn));
  dealing_ = true;
  turnsSinceDeal_ = 0;
  UpdateControls();
  desk_->SendCards(places, match_.hand(), match_.ownPn() > 0, [this, first = deal.pgf] {
    dealing_ = false;
    Sound("xepBai");
    desk_->ShowHand(match_.hand(), match_.selection());
    UpdateControls();
    // An instant win may have ended the match while the cards were still flying, and a turn that has begun since
    // has its own countdown already.
    if (!match_.isPlaying() || turnsSinceDeal_ > 0) return;
    room_->StartCountDownPlayerTurn(first, 0);
    if (match_.ownPn() > 0 && first == match_.ownPn())
      room_->ShowNotice(Tr("key_tienlen_room_you_can_go_first"), kGoFirstNotice);
  });
  room_->ShowNotice(Tr("key_tienlen_new_match"), kEffectSeconds);
}

void TienLenSlotManager::OnReceivePlayCardsResult(const Response::ReceivePlayCardsResultContent& play) {
  if (play.em) {
    room_->ShowPopupError(*play.em);
    match_.Refused();
    desk_->ShowHand(match_.hand(), match_.selection());
    return UpdateControls();
  }
  const Type type = TienLenUtils::DetectType(play.lc);
  if (const char* effect = EffectOf(type)) room_->ShowNotice(Tr(effect), kEffectSeconds);
  Sound(play.lc.size() > 5 ? "downCardHard" : play.lc.size() >= 3 ? "downCardSoft" : "downCard");
  match_.Played(play.pn, play.lc);
  const CARDS::SheddingPlayer* player = match_.Player(play.pn);
  desk_->PlayCard(PlaceOfPlayer(play.pn), play.lc, player ? player->cardsLeft : 0);
  if (TienLenPlayRules::StaysInView(play.lc)) desk_->KeepPlayedOnce();
  if (play.pn == match_.ownPn()) {
    desk_->ShowHand(match_.hand(), match_.selection());
    room_->ShowNotice("", 0);  // the lead is taken
  }
  UpdateControls();
}

void TienLenSlotManager::OnReceivePassTurnResult(const Response::ReceivePassTurnResultContent& pass) {
  if (pass.pn != match_.ownPn()) return;
  match_.Passed(pass.pn);
  desk_->ShowHand(match_.hand(), match_.selection());
  UpdateControls();
}

void TienLenSlotManager::StartTurn(int pn, bool roundEnded) {
  ++turnsSinceDeal_;
  room_->StartCountDownPlayerTurn(pn, 0);
  match_.StartTurn(pn, roundEnded);
  if (roundEnded) desk_->ResetAllHitedCard();
  UpdateControls();
}

void TienLenSlotManager::OnReceiveAutoWinResult(const Response::ReceiveAutoWinContent& win) {
  desk_->SetInteractable(false);
  room_->ShowNotice("", 0);
  isAutoWin_ = true;
  // It may come while the cards are still flying: the own hand lands at once, to be seen.
  if (match_.ownPn() > 0) desk_->ShowHand(match_.hand(), {});
  for (const auto& entry : win.li) {
    for (CARDS::CardSeat* seat : room_->Seats()) {
      if (seat->playerNo <= 0) continue;
      if (seat->playerNo == entry.pn) {
        seat->ShowWin(Tr("Key_tienlen_auto_win"));
        seat->ShowResultText(AutoWinText(entry.awk));
      } else {
        seat->ShowLose(Tr("key_tienlen_lose"));
      }
    }
  }
}

std::string TienLenSlotManager::AutoWinText(int awk) const {
  switch (awk) {
    case 1: return Tr("key_tienlen_auto_win_with_four_of_two");
    case 2: return Tr("key_tienlen_auto_win_with_thirteen_card_continuous");
    case 3: return Tr("key_tienlen_auto_win_with_six_pair");
    case 4: return Tr("key_tienlen_auto_win_with_five_pair_continuous");
    case 6: return Tr("key_tienlen_auto_win_with_four_of_three");
    case 11: return Tr("key_tienlen_auto_win_with_three_pair_continuous_has_three_of_spades");
    case 12: return Tr("key_tienlen_auto_win_with_four_pair_continuous_has_three_of_spades");
    default: return {};
  }
}

void TienLenSlotManager::OnReceiveGetTurnFourPairsResult() {
  const Cards& hand = match_.hand();
  bool shown = false;
  if (TienLenUtils::IsContain(Type::BonDoiThong, hand)) {
    const Cards& table = match_.lastPlay();
    shown = !TienLenUtils::IsContain(Type::BonDoiThong, table) ||
            std::ranges::any_of(TienLenUtils::GetContain(Type::BonDoiThong, hand),
                                [&](const Cards& run) { return TienLenUtils::IsRhsBiggerLhs(run, table); });
  }
  ShowControl("_btnGetTurn", shown);
}

void TienLenSlotManager::OnReceiveEndOfTurnResult(const Response::ReceiveEndOfTurnResultContent& cut) {
  if (CARDS::CardSeat* cutter = room_->SeatWithNumber(cut.cuter)) cutter->FloatCoins(cut.cwi);
  if (CARDS::CardSeat* cutted = room_->SeatWithNumber(cut.cutee)) cutted->FloatCoins(cut.clo);
}

void TienLenSlotManager::OnReceiveUserCardLeftResult(const Response::ReceiveUserCardLeftContent& left) {
  bool shown = false;
  std::vector<std::pair<int, Cards>> rows;
  for (std::size_t i = 0; i < left.lc.size(); ++i) {
    const int pn = static_cast<int>(i) + 1;
    if (left.lc[i].empty() || std::ranges::find(cardsLeftShown_, pn) != cardsLeftShown_.end()) continue;
    if (!match_.Player(pn)) continue;
    cardsLeftShown_.push_back(pn);
    shown = true;
    if (pn == match_.ownPn()) continue;  // the own hand is in view already
    rows.emplace_back(PlaceOfPlayer(pn), left.lc[i]);
  }
  if (!shown) return;
  // The last play has been seen by then; the middle is cleared for the cards still held, unless that play stays.
  After(
      kCardsLeftDelay,
      [this, rows = std::move(rows)] {
        desk_->ResetAllHitedCard();
        for (const auto& [place, cards] : rows) desk_->ShowCardsLeft(place, cards);
      },
      kCardsLeftTask);
}

void TienLenSlotManager::OnReceiveMidGameData(const XarnTLMidGameDataContent& data) {
  if (data.mt.empty()) return;
  Stop(kCardsLeftTask);
  room_->SetEndGame(false);
  std::vector<CARDS::SheddingPlayer> players;
  for (const auto& entry : data.mt) {
    UpdateUserPlayerNo(entry.uid, entry.pn);
    if (entry.pst == 0)
      players.push_back({.pn = entry.pn, .uid = entry.uid, .seat = entry.pos, .cardsLeft = entry.nuc});
  }
  match_.SetOwnUser(XarnUserManager::Instance().Me().UserID());
  match_.Restore(players, {}, 0, {});
  room_->SetPlaying(true);
  After(1.5, [this] { OnSeatsPlaced(); });
  UpdateControls();
}

// ---------------------------------------------------------------------------------------------------- Results

void TienLenSlotManager::OnResult(const XarnMathResultInfoContent& result) {
  lastResult_ = result;
  match_.End();
  ShowControl("_btnGetTurn", false);
  UpdateControls();
  room_->StopAllCountDown();
  const int players = CARDS::CountEntries(result.rmi);
  for (const CARDS::PlayerResult& entry : CARDS::ReadResults(result)) {
    CARDS::CardSeat* seat = room_->SeatOf(entry.userId);
    if (!seat || seat->playerNo <= 0) continue;
    seat->FloatCoins(entry.coins);
    if (isAutoWin_) continue;
    const int place = entry.Number(11);
    if (place <= 1) {
      seat->ShowWin(players <= 2 ? Tr("key_tienlen_win") : std::to_string(place));
    } else {
      seat->ShowLose(players <= 2 ? Tr("key_tienlen_lose") : std::to_string(place));
    }
    const int thirteen = entry.Number(4);
    const int spades = entry.Number(5);
    if (thirteen > 0) seat->ShowResultText(Tr("key_tienlen_auto_win_with_thirteen_card"));
    if (thirteen < 0) seat->ShowResultText(Tr("key_tienlen_lose_with_thirteen_card"));
    if (spades != 0) {
      Sound("thangBaBich");
      seat->ShowResultText(Tr(spades > 0 ? "key_tienlen_win_with_three_of_spades" : "key_tienlen_bed"));
    }
  }
  room_->ResultFinished();
}

void TienLenSlotManager::ShowHistory() {
  Sound("buttonClick");
  auto& layer = node().At<GAMES::GamePopupLayer>("CardPopups");
  Node& popup = *layer.Show("History");
  Node& rows = popup.At("_box/_rows");
  for (const Ref<Node>& row : rows.ChildList()) row->SetActive(false);
  SetVisible(popup, "_box/_empty", !lastResult_);
  if (!lastResult_) return;
  for (const CARDS::PlayerResult& entry : CARDS::ReadResults(*lastResult_)) {
    const int place = entry.Number(11);
    const Ref<Node> row = rows.Find("Row" + std::to_string(place));
    if (!row) continue;
    row->SetActive(true);
    SetText(*row, "_txtRank", std::to_string(place) + ".");
    SetScrollingText(*row, "_mask/_txtName", EscapeTags(entry.Field(1)), false);
    SetText(*row, "_txtCoin", GAMES::FormatMoney(entry.coins, GAMES::MoneySign::Shown));
  }
}

// ---------------------------------------------------------------------------------------------------- Resume

void TienLenSlotManager::OnReconnectData(const std::string& body) {
  const auto record = ReadParameters<Response::RecContent>(body);
  if (!record) return;
  desk_->CollectCards();
  if (!record->mt) return;
  const Response::RecMatchData& data = *record->mt;
  if (data.mt) {
    // No match to restore: back to the lobby.
    if (!room_->userInLobby()) room_->JoinLobby();
    return;
  }
  if (!data.upi || data.upi->size() < 2) return;
  std::vector<CARDS::SheddingPlayer> players;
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
  match_.SetOwnUser(me);
  match_.Restore(players, own, data.cp, table);
  room_->SetPlaying(true);
  OnSeatsPlaced();
  if (!table.empty()) desk_->PlayCard(-1, table, 0);
  room_->StartCountDownPlayerTurn(data.cp, data.tor);
  UpdateControls();
}

void TienLenSlotManager::OnConnectionLost() { UpdateControls(); }

// ---------------------------------------------------------------------------------------------------- Controls

void TienLenSlotManager::OnCardTouched(int card) {
  if (!match_.Toggle(card)) return;
  Sound("selectCard");
  desk_->ShowHand(match_.hand(), match_.selection());
  UpdateControls();
}

void TienLenSlotManager::ShowControl(std::string_view name, bool shown) {
  SetVisible(node().At("Table/_play"), name, shown);
}

void TienLenSlotManager::UpdateControls() {
  const bool live = !dealing_ && !room_->isDisconnect();
  ShowControl("_btnPlay", live && match_.CanPlay());
  ShowControl("_btnPass", live && match_.CanPass());
  desk_->SetInteractable(!dealing_ && match_.isPlaying() && match_.ownPn() > 0);
}

void TienLenSlotManager::PlaySelected() {
  if (!match_.CanPlay()) return;
  const Cards cards = match_.TakeSelection();
  TienLenSlotHandleMessage::RequestPlayCards(cards, match_.ownPn(), Now());
  desk_->ShowHand(match_.hand(), match_.selection());
  UpdateControls();
}

void TienLenSlotManager::Pass() {
  if (!match_.CanPass()) return;
  Sound("boQua");
  if (match_.ownPn() != 0) TienLenSlotHandleMessage::RequestPassTurn(match_.ownPn(), Now());
  match_.TakeSelection();
  desk_->ShowHand(match_.hand(), match_.selection());
  UpdateControls();
}

ZUVI_SCRIPT(TienLenSlotManager)

}  // namespace ZUVI::XARN::TienLen
