#include "games/cards/tienlen/tien_len_slot_manager.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "cardrules/tien_len.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/cards/kit/card_sounds.h"
#include "games/cards/kit/match_result.h"
#include "xarn/game_utils.h"

namespace ZUVI::XARN::TienLen {

using namespace CARDS::SHEDDING::Cmd;
namespace Response = CARDS::SHEDDING::Response;
using CARD::Cards;
using CARD::TIENLEN::TienLenUtils;
using Type = CARD::TYPE::TienLen;

namespace {

// The last bet stands twice: the list has eleven entries, as the server's tables expect.
constexpr std::array<std::int64_t, 11> kBets{10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 10000};
/// Rule choice 0 and 1: the rule's number, then 0.
constexpr std::string_view kRules[] = {"0,0", "1,0"};
/// How long a new match and a play of consecutive pairs or four of a kind are announced.
constexpr float kEffectSeconds = 2;
constexpr std::string_view kEffectTask = "effect";
/// A player who comes in during a match sees the table cleared once the seats have turned, and the hands half a second
/// later.
constexpr double kMidGameClearDelay = 1.5;
constexpr double kMidGameLayDelay = 0.5;

/// The announcement of a play, for the kinds that have one.
const char* EffectOf(Type type) {
  switch (type) {
    case Type::BaDoiThong: return "key_tienlen_auto_win_with_three_pair_continuous";
    case Type::TuQuy: return "key_tienlen_auto_win_with_four_of_a_kind";
    case Type::BonDoiThong: return "key_tienlen_auto_win_with_four_pair_continuous";
    default: return nullptr;
  }
}

/// What the shell shows, by role.
constexpr CARDS::RoleKey kTienLenKeys[] = {
    {"chat_joined", "key_tienlen_chat_joined"},
    {"chat_left", "key_tienlen_chat_left"},
    {"chat_only_user_can_chat", "key_tienlen_chat_only_user_can_chat"},
    {"chat_system", "key_tienlen_chat_system"},
    {"copied_id", "key_tienlen_copied_id"},
    {"napxu", "key_tienlen_napxu"},
    {"new_match", "key_tienlen_new_match"},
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
    {"you_can_go_first", "key_tienlen_room_you_can_go_first"},
};

}  // namespace

const CARDS::CardRoomProfile& TienLenRoomProfile() {
  // The owner starts the match, every client stops a repeated chat line, and a login elsewhere logs out on OK.
  static const CARDS::CardRoomProfile profile = [] {
    CARDS::CardRoomProfile own =
        CARDS::SheddingRoomProfile({XarnGameType::TienLen, kBets, kRules, CARDS::StartPolicy::Button::Owner,
                                    CARDS::ChatGuard::OnReceipt, GAMES::ElsewhereLogout::OnOk, kTienLenKeys});
    own.seatLook.turnGlow = true;
    own.seatLook.loseTurns = true;
    // A seat shows its player's face, the bots' too.
    own.seatLook.avatarPicture = true;
    // The menu, the chat and the emoticon picker slide in and out.
    own.panelSlideSeconds = 1.0f;
    // The owner's start stays until the server answers, and a start that is never answered may be asked again.
    own.start.hidesOnTap = false;
    return own;
  }();
  return profile;
}

const TienLenPlayRules TienLenSlotManager::kPlayRules;

void TienLenSlotManager::OnCreated() {
  SheddingGame::OnCreated();
  OnTap(node().At("Table"), "_btnHistory", this, [this] { ShowHistory(); });
  OnTap(node(), "CardPopups/History/_box/_btnClose", this,
        [this] { node().At<GAMES::GamePopupLayer>("CardPopups").Close(); });
}

void TienLenSlotManager::RegisterOwnCommands(XarnGameEventManager& commands) {
  commands.AddCommamd(ReceiveAutoWin, this, [this](int, const std::string& body) {
    Sound("chiabaitoitrang5");
    if (const auto win = ReadParameters<Response::ReceiveAutoWinContent>(body)) OnReceiveAutoWinResult(*win);
  });
  commands.On<Response::ReceiveEndOfTurnResultContent>(ReceiveEndOfTurnResult, this,
                                                       [this](const auto& cut) { ShowCut(cut, CutsBy::Seat); });
}

void TienLenSlotManager::Subscribe(CARDS::CardRoom& room) {
  XarnCardUniversalEventListener::Instance().onMidGameDataTienLen.Connect(
      &room, [this](const XarnTLMidGameDataContent& data) { OnReceiveMidGameData(data); });
}

// A new match and the strong plays show on an effect band of their own, so that the notices beside them, the
// go-first one among them, keep their time.
void TienLenSlotManager::ShowEffect(const std::string& text) {
  Node& effect = node().At("Table/_effect");
  SetText(effect, "_text", text);
  effect.SetActive(true);
  After(kEffectSeconds, [this] { SetVisible(node().At("Table"), "_effect", false); }, kEffectTask);
}

void TienLenSlotManager::ShowNewMatch() { ShowEffect(Tr("key_tienlen_new_match")); }

void TienLenSlotManager::OnTableLeft() {
  SheddingGame::OnTableLeft();
  Stop(kEffectTask);
  SetVisible(node().At("Table"), "_effect", false);
}

void TienLenSlotManager::OnPlay(const Response::ReceivePlayCardsResultContent& play) {
  if (const char* effect = EffectOf(TienLenUtils::DetectType(play.lc))) ShowEffect(Tr(effect));
  Sound(play.lc.size() > 5 ? "downCardHard" : play.lc.size() >= 3 ? "downCardSoft" : "downCard");
}

void TienLenSlotManager::OnReceiveAutoWinResult(const Response::ReceiveAutoWinContent& win) {
  desk().SetInteractable(false);
  room().ShowNotice("", 0);
  isAutoWin_ = true;
  // It may come while the cards are still flying: the own hand lands at once, to be seen.
  if (match_.ownPn() > 0) desk().ShowHand(match_.hand(), {});
  for (const auto& entry : win.li) {
    for (CARDS::CardSeat* seat : room().Seats()) {
      if (seat->playerNo <= 0) continue;
      if (seat->playerNo == entry.pn) {
        seat->ShowWin(Tr("Key_tienlen_auto_win"));
        seat->AddResultText(AutoWinText(entry.awk), true);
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

bool TienLenSlotManager::MayTakeTurn() const {
  const Cards& hand = match_.hand();
  if (!TienLenUtils::IsContain(Type::BonDoiThong, hand)) return false;
  const Cards& table = match_.lastPlay();
  return !TienLenUtils::IsContain(Type::BonDoiThong, table) ||
         std::ranges::any_of(TienLenUtils::GetContain(Type::BonDoiThong, hand),
                             [&](const Cards& run) { return TienLenUtils::IsRhsBiggerLhs(run, table); });
}

void TienLenSlotManager::OnReceiveMidGameData(const XarnTLMidGameDataContent& data) {
  if (data.mt.empty()) return;
  room().SetEndGame(false);
  std::vector<CARDS::SheddingPlayer> players;
  for (const auto& entry : data.mt) {
    UpdateUserPlayerNo(entry.uid, entry.pn);
    if (entry.pst == 0)
      players.push_back({.pn = entry.pn, .uid = entry.uid, .seat = entry.pos, .cardsLeft = entry.nuc});
  }
  match_.SetOwnUser(XarnUserManager::Instance().Me().UserID());
  match_.Restore(players, {}, 0, {});
  room().SetPlaying(true);
  LayMatchAfter(kMidGameClearDelay, kMidGameLayDelay);
  UpdateControls();
}

// ---------------------------------------------------------------------------------------------------- Results

void TienLenSlotManager::ShowResult(const XarnMathResultInfoContent& result) {
  const int players = CARDS::CountEntries(result.rmi);
  for (const CARDS::PlayerResult& entry : CARDS::ReadResults(result)) {
    CARDS::CardSeat* seat = room().SeatOf(entry.userId);
    if (!seat || seat->playerNo <= 0) continue;
    seat->FloatCoins(entry.coins);
    if (isAutoWin_) continue;
    const int place = entry.Number(11);
    if (place <= 1) {
      seat->ShowWin(players <= 2 ? Tr("key_tienlen_win") : std::to_string(place));
    } else if (players == 4 && place == 2) {
      // The second of four has the turning lose mark with no number: the place goes to the win text, which stays
      // hidden.
      seat->ShowLose("");
      SetText(seat->node(), "_win/_txtWin", std::to_string(place));
    } else {
      seat->ShowLose(players <= 2 ? Tr("key_tienlen_lose") : std::to_string(place));
    }
    // Both may come for one player; the wins burst into stars.
    const int thirteen = entry.Number(4);
    const int spades = entry.Number(5);
    if (thirteen > 0) seat->AddResultText(Tr("key_tienlen_auto_win_with_thirteen_card"), true);
    if (thirteen < 0) seat->AddResultText(Tr("key_tienlen_lose_with_thirteen_card"), false);
    if (spades != 0) {
      Sound("thangBaBich");
      seat->AddResultText(Tr(spades > 0 ? "key_tienlen_win_with_three_of_spades" : "key_tienlen_bed"), spades > 0);
    }
  }
}

void TienLenSlotManager::ShowHistory() {
  Sound("buttonClick");
  ShowLastResult("History", {}, [](Node& row, const CARDS::PlayerResult& entry) {
    SetText(row, "_txtRank", std::to_string(entry.Number(11)) + ".");
  });
}

ZUVI_SCRIPT(TienLenSlotManager)

}  // namespace ZUVI::XARN::TienLen
