#include "games/cards/varozi/var_ozi_room_manager.h"

#include <algorithm>

#include "base/text.h"
#include "cardrules/var_ozi.h"
#include "engine/content/script.h"
#include "engine/scene/visual.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/cards/kit/card_sounds.h"
#include "games/cards/kit/card_wallet.h"
#include "games/cards/kit/game_request.h"
#include "games/cards/kit/match_result.h"
#include "games/cards/varozi/var_ozi_room_profile.h"
#include "games/common/host_bridge.h"
#include "xarn/game_utils.h"

namespace ZUVI::XARN::VAROZI {

using namespace CARDS::SHEDDING;
using CARD::Cards;
using CARD::VAROZI::VarOziUtils;
namespace Resp = CARDS::SHEDDING::Response;

namespace {

/// The offer opens this long after the deal, and stays for ten seconds.
constexpr double kAnnounceDelay = 1.5;
constexpr int kAnnounceSeconds = 10;
constexpr float kEffectSeconds = 2;
/// After a result the waiting notice shows this late, for the seats that do not start the next match.
constexpr double kWaitingNoticeDelay = 1.5;
constexpr float kWaitingNoticeSeconds = 4;
constexpr std::string_view kAnnounceTask = "announce";
constexpr std::string_view kAnnounceClockTask = "announceClock";
constexpr std::string_view kWaitingTask = "waitingNotice";
constexpr std::string_view kAnnouncePopup = "Announce";
/// After a result the seats' coins count to the settled figures, and the own wallet a moment later.
constexpr float kSeatCountDelay = 2;
constexpr float kSeatCountSeconds = 1;
constexpr CARDS::WalletCount kWalletCount{.delay = 3, .seconds = 1, .showsLoss = true};
constexpr const char* kMarks[] = {"_sam", "_bao", "_winsam", "_losesam", "_instant"};
/// A place is one among the table's four seats: a result may leave out the players who left, down to the own line
/// alone. The popup gives each record a row, from the last to the first, so that players who share a place show.
constexpr CARDS::ResultLayout kResultLayout{.name = ResultField::nickname,
                                            .place = ResultField::playerRank,
                                            .minFields = ResultField::count,
                                            .places = 4,
                                            .rowPerEntryFromLast = true,
                                            .coinSign = GAMES::MoneySign::Kept};

/// The coins of a result row: a win, and a loss or nothing.
constexpr Color kWinColor{1.0f, 0.85f, 0.35f, 1};
constexpr Color kLoseColor{1.0f, 0.45f, 0.45f, 1};

/// A boolean text, which may go on after an "@".
bool IsTrue(std::string_view text) { return text.substr(0, text.find('@')) == "true"; }

}  // namespace

const VarOziCardLogicManager VarOziRoomManager::kPlayRules;

const CARDS::CardRoomProfile& VarOziRoomManager::Profile() const { return VarOziRoomProfile(); }

void VarOziRoomManager::Subscribe(CARDS::CardRoom& room) {
  XarnCardUniversalEventListener::Instance().onMidGameDataVarOzi.Connect(
      &room, [this](const XarnSLMidGameDataContent& data) { OnMidGame(data); });
}

CARDS::SheddingSounds VarOziRoomManager::Sounds() const {
  // The sorted hand after the deal is not heard at VarOzi.
  return {.click = "varozi_buttonClick", .turn = "varozi_toiLuot", .sorted = "", .pass = "varozi_boQua"};
}

void VarOziRoomManager::OnCreated() {
  SheddingGame::OnCreated();
  OnTap(node().At("Table"), "_btnHistory", this, [this] {
    Sound(Sounds().click);
    ShowResultPopup();
  });
  Node& popups = node().At("CardPopups");
  OnTap(popups, "Result/_box/_btnClose", this, [this] {
    Sound(Sounds().click);
    node().At<GAMES::GamePopupLayer>("CardPopups").Close();
  });
  OnTap(popups, "Announce/_box/_btnAccept", this, [this] { AnswerAnnounce(true); });
  OnTap(popups, "Announce/_box/_btnDecline", this, [this] { AnswerAnnounce(false); });
  HideAllMarks();
}

void VarOziRoomManager::RegisterOwnCommands(XarnGameEventManager& commands) {
  commands.On<Response::VarOziResponseAnnouceSamContent>(Cmd::AnnouceSam, this,
                                                         [this](const auto& announce) { OnAnnounced(announce); });
  commands.On<Resp::ReceiveEndOfTurnResultContent>(
      CARDS::SHEDDING::Cmd::ReceiveEndOfTurnResult, this, [this](const auto& cut) {
        ShowCut(cut, CutsBy::Player);
        room().ShowNotice(Tr("key_card_varozi_two_chopped"), kEffectSeconds);
      });
}

// ---------------------------------------------------------------------------------------------------- Match

void VarOziRoomManager::OnTableEntered() {
  SheddingGame::OnTableEntered();
  isFirstMatch_ = true;
  lastResult_.reset();
  announced_.clear();
  HideAllMarks();
  const XarnRoomInfo* table = XarnRoomManager::Instance().GetRoom(room().roomId());
  node().At("Table/_wallet").Get<CARDS::CardWallet>()->Show(table ? table->BetCoin() : 0);
}

void VarOziRoomManager::OnTableLeft() {
  SheddingGame::OnTableLeft();
  // What the match showed is not the next table's.
  Stop(kAnnounceTask);
  Stop(kWaitingTask);
  CloseAnnounce();
  HideAllMarks();
  lastResult_.reset();
  midGame_.reset();
}

void VarOziRoomManager::OnSeatsPlaced() {
  SheddingGame::OnSeatsPlaced();
  // A running match that came before the table was entered is laid once the seats are there.
  if (midGame_ && room().roomId() != -1) UpdateDataMidGame();
}

void VarOziRoomManager::OnNewMatch() {
  Sound("varozi_chiaBai");
  HideAllMarks();
  announced_.clear();
  Stop(kWaitingTask);
  CloseAnnounce();
  if (node().At<GAMES::GamePopupLayer>("CardPopups").IsShown("Result")) {
    node().At<GAMES::GamePopupLayer>("CardPopups").Close();
  }
  // The own player, seated in this match, may announce once the cards are in the hand.
  const std::int64_t me = XarnUserManager::Instance().Me().UserID();
  After(
      kAnnounceDelay,
      [this, me] {
        const CARDS::CardSeat* seat = room().SeatOf(me);
        if (match_.isPlaying() && seat && seat->playerNo > 0) OfferAnnounce();
      },
      kAnnounceTask);
}

void VarOziRoomManager::OfferAnnounce() {
  auto& popups = node().At<GAMES::GamePopupLayer>("CardPopups");
  Node& shown = *popups.Show(kAnnouncePopup);
  announceLeft_ = kAnnounceSeconds;
  SetText(shown, "_box/_clock/_txtTime", std::to_string(announceLeft_));
  // Silence is a no: nothing goes out when the time is over.
  Every(
      1, 1,
      [this] {
        if (--announceLeft_ <= 0) return CloseAnnounce();
        if (Node* open = node().At("CardPopups").Find(kAnnouncePopup).get()) {
          SetText(*open, "_box/_clock/_txtTime", std::to_string(announceLeft_));
        }
      },
      kAnnounceClockTask);
}

void VarOziRoomManager::AnswerAnnounce(bool announce) {
  Sound(Sounds().click);
  SendGameRequest(Cmd::AnnouceSam, json::ToValue(Request::VarOziRequestAnnouceSamContent{.is = announce}));
  CloseAnnounce();
}

void VarOziRoomManager::CloseAnnounce() {
  Stop(kAnnounceClockTask);
  auto& popups = node().At<GAMES::GamePopupLayer>("CardPopups");
  if (popups.IsShown(kAnnouncePopup)) popups.Close();
}

void VarOziRoomManager::OnAnnounced(const Response::VarOziResponseAnnouceSamContent& announce) {
  CARDS::CardSeat* seat = room().SeatWithPlayerNo(announce.pn);
  if (!seat) return;
  Sound("varozi_baoSam");
  announced_.insert(announce.pn);
  ShowMark(announce.pn, "_sam", true);
  // One player announces: the others' offers close.
  if (announce.pn != match_.ownPn()) {
    Stop(kAnnounceTask);
    CloseAnnounce();
  }
}

void VarOziRoomManager::OnPlay(const Resp::ReceivePlayCardsResultContent& play) {
  Sound(match_.lastPlay().empty() ? "varozi_downCardSoft" : "varozi_downCardHard");
  if (VarOziUtils::IsContain(CARD::TYPE::VarOzi::TuQuy, play.lc)) {
    room().ShowNotice(Tr("key_card_varozi_foak"), kEffectSeconds);
  }
  ShowMark(play.pn, "_bao", play.ib);
  if (play.ib) Sound("varozi_bao");
}

void VarOziRoomManager::OnPass(const Resp::ReceivePassTurnResultContent& pass) {
  if (pass.pn != match_.ownPn()) Sound(Sounds().pass);
}

void VarOziRoomManager::SendPlay(const Cards& cards) {
  // The cards go in the order of the hand, whatever order they were touched in.
  Cards ordered;
  for (const int card : match_.hand()) {
    if (std::ranges::find(cards, card) != cards.end()) ordered.push_back(card);
  }
  CARDS::SendWatched(CARDS::SHEDDING::Cmd::PlayCard, Request::VarOziRequestPlayCardsContent{.c = ordered, .st = ""});
}

void VarOziRoomManager::SendPass() {
  CARDS::SendWatched(CARDS::SHEDDING::Cmd::PassTurn, Request::VarOziRequestPassTurnContent{.st = ""});
}

// ---------------------------------------------------------------------------------------------------- Marks

void VarOziRoomManager::ShowMark(int pn, std::string_view mark, bool shown) {
  const CARDS::CardSeat* seat = room().SeatWithPlayerNo(pn);
  if (!seat) return;
  if (Node* place = node().At("Table/_marks").Find("Place" + std::to_string(seat->place)).get()) {
    SetVisible(*place, mark, shown);
  }
}

void VarOziRoomManager::HideAllMarks() {
  for (const Ref<Node>& place : node().At("Table/_marks").ChildList()) {
    for (const char* mark : kMarks) SetVisible(*place, mark, false);
  }
}

// ---------------------------------------------------------------------------------------------------- Resume

void VarOziRoomManager::OnMidGame(const XarnSLMidGameDataContent& data) {
  midGame_ = data;
  if (room().roomId() != -1) UpdateDataMidGame();
}

void VarOziRoomManager::UpdateDataMidGame() {
  const XarnSLMidGameDataContent data = *std::exchange(midGame_, std::nullopt);
  // The record names who plays, not how many cards each still holds: every hand shows as dealt.
  std::vector<CARDS::SheddingPlayer> players;
  for (const auto& entry : data.mt) {
    if (entry.uid == 0 || entry.pn <= 0 || !room().SeatOf(entry.uid)) continue;
    if (std::ranges::any_of(players, [&](const auto& each) { return each.pn == entry.pn || each.uid == entry.uid; })) {
      continue;
    }
    UpdateUserPlayerNo(entry.uid, entry.pn);
    players.push_back({.pn = entry.pn, .uid = entry.uid, .seat = entry.pos, .cardsLeft = CardsEach()});
  }
  if (players.size() < 2) return;
  StopPending();
  room().SetEndGame(false);
  Resume(std::move(players), {}, 0, {}, 0);
}

void VarOziRoomManager::OnReconnectData(const std::string& body) {
  const auto record = ReadParameters<Response::XarnSLRecContent>(body);
  if (!record) return;
  StopPending();
  desk().CollectCards();
  HideAllMarks();
  if (record->iem) {
    // Nothing to rebuild, as after a match that ended while the link was down; a returning player without a seat
    // goes back to the lobby.
    const CARDS::CardSeat* seat = room().SeatOf(XarnUserManager::Instance().Me().UserID());
    if (!seat && !room().userInLobby()) return room().JoinLobby();
    match_.End();
    UpdateControls();
    room().ResumedBetweenMatches();
    return;
  }
  std::vector<CARDS::SheddingPlayer> players;
  for (const auto& entry : record->mt) {
    // An entry without a user is an unused slot, not a player.
    if (entry.uid == 0 || entry.pn <= 0) continue;
    UpdateUserPlayerNo(entry.uid, entry.pn);
    players.push_back({.pn = entry.pn, .uid = entry.uid, .seat = entry.pos, .cardsLeft = entry.nuc});
  }
  if (players.size() < 2) return;
  Cards table;
  for (const int card : record->ldc) {
    if (CARD::IsCard(card)) table.push_back(card);
  }
  // The player who made the last play leads again when the turn is back with him.
  if (record->ppn == record->cpn) table.clear();
  Cards own;
  for (const int card : record->c) {
    if (CARD::IsCard(card)) own.push_back(card);
  }
  room().SetEndGame(false);
  // The turn's clock goes on in whole seconds: 4999 ms left count from 4. Less than one is a turn that is over.
  const int msLeft = std::max(0, record->to) / 1000 * 1000;
  Resume(std::move(players), std::move(own), record->cpn, std::move(table), std::max(msLeft, 1));
  if (match_.isPlayerTurn()) Sound(Sounds().turn);
  for (const auto& player : match_.players()) ShowMark(player.pn, "_bao", player.cardsLeft == 1);
  announced_.clear();
  if (record->hus > 0) {
    announced_.insert(record->hus);
    ShowMark(record->hus, "_sam", true);
  }
}

// ---------------------------------------------------------------------------------------------------- Results

std::string VarOziRoomManager::InstantWinText(int kind) {
  // Kinds 1 to 7 as the result names them; 3 is no kind of its own.
  constexpr std::pair<int, const char*> kCaptions[] = {
      {1, "key_card_varozi_instant_win_type_1"}, {2, "key_card_varozi_instant_win_type_2"},
      {4, "key_card_varozi_instant_win_type_3"}, {5, "key_card_varozi_instant_win_type_4"},
      {6, "key_card_varozi_instant_win_type_5"}, {7, "key_card_varozi_instant_win_type_6"}};
  for (const auto& [each, key] : kCaptions) {
    if (each == kind) return Tr(key);
  }
  return {};
}

std::string VarOziRoomManager::ResultNote(const CARDS::PlayerResult& entry) {
  if (entry.Number(ResultField::biDen) != 0) return Tr("key_card_varozi_seat_den");
  return {};
}

int VarOziRoomManager::InstantWinPicture(int kind, const Cards& hand) {
  switch (kind) {
    // Rich and poor: whether the hand holds a 3 (cards 0 to 3).
    case 1: return std::ranges::any_of(hand, [](int card) { return card >= 0 && card <= 3; }) ? 1 : 0;
    case 2:
    case 6: return 2;
    // One colour: red when the first card is a heart or a diamond.
    case 4: return !hand.empty() && hand.front() % 4 >= 2 ? 3 : 4;
    case 5: return 5;
    default: return -1;
  }
}

void VarOziRoomManager::ShowInstantWin(int pn, int kind) {
  const CARDS::CardSeat* seat = room().SeatWithPlayerNo(pn);
  if (!seat) return;
  const Ref<Node> place = node().At("Table/_marks").Find("Place" + std::to_string(seat->place));
  if (!place) return;
  Node& marker = place->At("_instant");
  // A kind without a picture of its own keeps the picture and caption shown last.
  if (const int picture = InstantWinPicture(kind, match_.hand()); picture >= 0) {
    SetPicture(marker, "_pic", "vz_instant_" + std::to_string(picture));
    SetText(marker, "_ribbon/_txtCaption", InstantWinText(kind));
  }
  marker.SetActive(true);
}

std::string VarOziRoomManager::ResultPopupNote(const CARDS::PlayerResult& entry) {
  // The pieces follow one another as the texts give them: each text carries its own spacing.
  std::string note = InstantWinText(entry.Number(ResultField::autoWinType));
  if (const int heo = entry.Number(ResultField::chatHeo); heo != 0) {
    note += Tr("key_card_varozi_cut_two") + std::to_string(heo);
  }
  if (const int fours = entry.Number(ResultField::chatTuQuy); fours != 0) {
    note += Tr("key_card_varozi_cut_FOAK") + std::to_string(fours);
  }
  if (IsTrue(ToLower(entry.Field(ResultField::isLeft)))) note += Tr("key_card_varozi_quit");
  if (note.empty()) {
    note = Tr(entry.Number(ResultField::playerRank) == 1 ? "key_card_varozi_win" : "key_card_varozi_lose");
  }
  return note;
}

void VarOziRoomManager::ShowResult(const XarnMathResultInfoContent& result) {
  CloseAnnounce();
  Stop(kAnnounceTask);
  const std::int64_t me = XarnUserManager::Instance().Me().UserID();
  for (const CARDS::PlayerResult& entry : CARDS::ReadResults(result, kResultLayout)) {
    CARDS::CardSeat* seat = room().SeatOf(entry.userId);
    if (!seat) continue;
    seat->FloatCoins(entry.coins);
    seat->SettleCoins(entry.userId == me, kSeatCountSeconds, kSeatCountDelay);
    if (entry.userId == me) node().At("Table/_wallet").Get<CARDS::CardWallet>()->Count(entry.coins, kWalletCount);
    const int pn = seat->playerNo;
    ShowMark(pn, "_bao", false);
    ShowMark(pn, "_sam", false);
    const bool won = entry.Number(ResultField::playerRank) == 1;
    const bool own = entry.userId == me;
    // An announcement came true when its player went out first.
    if (announced_.contains(pn)) {
      ShowMark(pn, won ? "_winsam" : "_losesam", true);
      if (own) Sound(won ? "varozi_thangSam" : "varozi_thuaSam");
    }
    if (own && won) Sound("varozi_toi");
    // The own instant win is heard alone, and its medal shows on the own seat; a plain one has no medal.
    if (const int kind = entry.Number(ResultField::autoWinType); own && kind != 0) {
      if (const Ref<CARDS::CardSounds> sounds = node().Get<CARDS::CardSounds>()) sounds->StopAll();
      Sound("varozi_thangTrang");
      if (kind != 7) ShowInstantWin(pn, kind);
    }
    // A player whom another paid for lost nothing, and is not marked as a loser.
    if (won) {
      seat->ShowWin(Tr("key_card_varozi_win"));
    } else if (entry.coins < 0) {
      seat->ShowLose(Tr("key_card_varozi_lose"));
    }
    if (const std::string note = ResultNote(entry); !note.empty()) seat->ShowResultText(note);
  }
  // The one whom the result names starts the next match; the others who played wait for him.
  const CARDS::CardSeat* own = room().SeatOf(me);
  if (result.du != me && own && own->playerNo > 0) {
    After(
        kWaitingNoticeDelay,
        [this] { room().ShowNotice(Tr("key_card_varozi_waiting_for_starting"), kWaitingNoticeSeconds); }, kWaitingTask);
  }
  // A player on his way out after the match is not held up by it.
  if (isFirstMatch_ && !room().leavesAfterMatch()) {
    isFirstMatch_ = false;
    ShowResultPopup();
  }
}

void VarOziRoomManager::ShowResultPopup() {
  ShowLastResult("Result", kResultLayout, [](Node& row, const CARDS::PlayerResult& entry) {
    SetVisible(row, "_win", entry.Number(ResultField::playerRank) == 1);
    SetText(row, "_txtRank", std::to_string(entry.Number(ResultField::playerRank)) + ".");
    SetText(row, "_txtNote", ResultPopupNote(entry));
    if (Visual* coins = row.At("_txtCoin").Peek<Visual>()) coins->SetColor(entry.coins < 1 ? kLoseColor : kWinColor);
  });
}

ZUVI_SCRIPT(VarOziRoomManager)

}  // namespace ZUVI::XARN::VAROZI
