#include "games/cards/bigtwo/big_two_slot_manager.h"

#include <set>
#include <vector>

#include "cardrules/big_two.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/cards/bigtwo/big_two_room_profile.h"
#include "games/cards/kit/match_result.h"
#include "games/common/host_bridge.h"
#include "xarn/game_utils.h"

namespace ZUVI::XARN::BigTwo {

using namespace CARDS::SHEDDING;
using namespace CARDS::SHEDDING::Cmd;
using CARD::Cards;
namespace BIGTWO = CARD::BIGTWO;

namespace {

/// How long a played hand's banner stays over the table.
constexpr float kBannerSeconds = 1.6f;
/// The winner's light starts half a second after the result shows, and sweeps its row in this long.
constexpr float kLightDelay = 0.5f;
constexpr float kLightSeconds = 1.267f;
/// From the row's middle to where the light starts and ends, beyond the row's ends.
constexpr float kLightReach = 450;
constexpr std::string_view kLightTask = "winnersLight";
/// Field 1 the name, 4 the row of the popup (1 to 4), 5 the place (below 2 won), 6 the cards left.
constexpr CARDS::ResultLayout kResultLayout{.name = 1, .place = 4, .minFields = 7};
constexpr std::size_t kPlaceField = 5;
/// The result's rows, from the middle of its box: the first row's height, the step down to the next row shown, and
/// where the close button stands at a row's end; with no row, the button stands under the empty text.
constexpr float kFirstRowY = 100;
constexpr float kRowStep = 82;
constexpr float kCloseAtRowX = 395;
constexpr Vec2 kCloseAlone{0, -130};
constexpr std::size_t kCardsLeftField = 6;

}  // namespace

const BigTwoPlayRules BigTwoSlotManager::kPlayRules;

const CARDS::CardRoomProfile& BigTwoSlotManager::Profile() const { return BigTwoRoomProfile(); }

// Every card game's sounds stand side by side in the built-in content, so BigTwo's carry the game's name.
CARDS::SheddingSounds BigTwoSlotManager::Sounds() const {
  return {.click = "bigtwo_buttonClick", .turn = "bigtwo_toiLuot", .sorted = "bigtwo_xepBai", .pass = "bigtwo_boQua"};
}

void BigTwoSlotManager::OnCreated() {
  SheddingGame::OnCreated();
  cardTypes_.Bind(node().At("Table/_types"), this, [this](const Cards& cards) {
    Sound(Sounds().click);
    SelectExactly(cards);
  });
  OnTap(node().At("Table"), "_btnHistory", this, [this] {
    Sound(Sounds().click);
    ShowResultPopup();
  });
  hurry_ = node().AddChild("_hurry").GetOrAdd<AudioSource>();
  hurry_->SetClip(World::Current().Service<Resources>().Get<AudioClip>("bigtwo_thoiGian"));
  OnTap(node(), "CardPopups/Result/_box/_btnClose", this,
        [this] { node().At<GAMES::GamePopupLayer>("CardPopups").Close(); });
}

void BigTwoSlotManager::OnUpdate() {
  WatchTurnTime();
  if (match_.lastPlay().empty()) tablePn_ = 0;
  const bool own = match_.isPlaying() && match_.ownPn() > 0;
  const bool leading = own && match_.isPlayerTurn() && match_.leads();
  // Another player's play offers what beats it, whoever plays next, and so does the play that a resumed session finds
  // on the table; the own play and a cleared table offer nothing until the own player leads.
  const bool following = own && !leading && !match_.lastPlay().empty() && tablePn_ != match_.ownPn();
  cardTypes_.Update({.hand = match_.hand(),
                     .table = following ? match_.lastPlay() : Cards{},
                     .leading = leading,
                     .offered = leading || following},
                    !match_.selection().empty());
}

void BigTwoSlotManager::WatchTurnTime() {
  // The ticking ends with the turn it belongs to.
  const int pn = match_.isPlaying() ? match_.turnPn() : 0;
  if (pn == timedPn_) return;
  timedPn_ = pn;
  hurry_->Stop();
}

// The seat's own countdown says when its last seconds begin, so a first turn that waits for the deal to land ticks
// as late as any other.
void BigTwoSlotManager::OnTurnWarning(int pn) {
  if (pn > 0 && pn == timedPn_ && GAMES::HostBridge::SoundOn()) hurry_->Play();
}

void BigTwoSlotManager::OnReconnectData(const std::string& body) {
  const auto record = ReadParameters<Response::RecContent>(body);
  const Response::RecMatchData* data = record && record->mt ? &*record->mt : nullptr;
  const bool running = data && !data->mt && data->upi && data->upi->size() >= 2;
  if (record && !record->isp && !running) {
    // A watcher stays at the table between matches: there is nothing to lay out until the next deal.
    StopPending();
    desk().CollectCards();
    cardTypes_.RemoveAllButtonCardType();
    match_.End();
    UpdateControls();
    room().ResumedBetweenMatches();
  } else {
    SheddingGame::OnReconnectData(body);
  }
  if (running && match_.isPlaying()) {
    // The seat counts the whole seconds left; under one second the turn shows its full time.
    room().StartCountDownPlayerTurn(data->cp, data->tor / 1000 * 1000);
    // A cleared round: the cards still lying there are not to be beaten, the player to move leads.
    if (data->ier) {
      match_.StartTurn(data->cp, true);
      tablePn_ = 0;
      UpdateControls();
    }
  }
  timedPn_ = match_.isPlaying() ? match_.turnPn() : 0;
  hurry_->Stop();
}

void BigTwoSlotManager::RegisterOwnCommands(XarnGameEventManager& commands) {
  commands.AddCommamd(ReceiveAutoWin, this, [this](int, const std::string& body) {
    Sound("bigtwo_chiabaitoitrang5");
    if (const auto win = ReadParameters<Response::ReceiveAutoWinContent>(body)) OnReceiveAutoWinResult(*win);
  });
  commands.On<Response::ReceiveEndOfTurnResultContent>(ReceiveEndOfTurnResult, this,
                                                       [this](const auto& cut) { ShowCut(cut, CutsBy::Seat); });
}

void BigTwoSlotManager::OnNewMatch() {
  isAutoWin_ = false;
  tablePn_ = 0;
  cardTypes_.RemoveAllButtonCardType();
  node().At<GAMES::GamePopupLayer>("CardPopups").Close();
}

void BigTwoSlotManager::OnTableLeft() {
  SheddingGame::OnTableLeft();
  // The result belongs to the table left, not to the lobby.
  GAMES::GamePopupLayer& popups = node().At<GAMES::GamePopupLayer>("CardPopups");
  if (popups.IsShown("Result")) popups.Close();
  SetVisible(node().At("Table"), "_banner", false);
  cardTypes_.RemoveAllButtonCardType();
  lastResult_.reset();
}

void BigTwoSlotManager::OnPlay(const Response::ReceivePlayCardsResultContent& play) {
  tablePn_ = play.pn;
  const BIGTWO::CardType type = BIGTWO::DetectType(play.lc);
  if (type > BIGTWO::CardType::CARD_SINGLE)
    ShowTableBanner(Tr("key_bigtwo_card_type_" + std::to_string(static_cast<int>(type))));
  // Only the own five cards land hard; another player's three or more land soft.
  const bool own = match_.ownPn() > 0 && play.pn == match_.ownPn();
  Sound(own && play.lc.size() >= 5 ? "bigtwo_downCardHard"
        : play.lc.size() >= 3      ? "bigtwo_downCardSoft"
                                   : "bigtwo_downCard");
}

void BigTwoSlotManager::ShowNewMatch() { ShowTableBanner(Tr(room().Key("new_match"))); }

void BigTwoSlotManager::ShowTableBanner(const std::string& text) {
  Node& banner = node().At("Table/_banner");
  SetText(banner, "_text", text);
  banner.SetActive(true);
  banner.SetScale(0.6f);
  ScaleTo(banner, 1, 0.25f).Eased(Ease::OutBack).OwnedBy(this);
  // Each banner's time is its own and none is cut short: an earlier one's end takes a later one with it.
  After(kBannerSeconds, [this] { node().At("Table/_banner").SetActive(false); });
}

void BigTwoSlotManager::SelectExactly(const Cards& cards) {
  match_.Select(cards);
  desk().ShowHand(match_.hand(), match_.selection());
  UpdateControls();
}

void BigTwoSlotManager::OnReceiveAutoWinResult(const Response::ReceiveAutoWinContent& win) {
  // Every hand goes back to the deck: the deal is over before anyone plays.
  desk().CollectCards();
  desk().SetInteractable(false);
  isAutoWin_ = true;
  for (const auto& entry : win.li) {
    for (CARDS::CardSeat* seat : room().Seats()) {
      if (seat->playerNo <= 0) continue;
      if (seat->playerNo == entry.pn) {
        seat->ShowWin(Tr("key_bigtwo_auto_win"));
      } else {
        seat->ShowLose(Tr("key_bigtwo_lose"));
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------------- Results

void BigTwoSlotManager::ShowResult(const XarnMathResultInfoContent& result) {
  cardTypes_.RemoveAllButtonCardType();
  for (const CARDS::PlayerResult& entry : CARDS::ReadResults(result, kResultLayout)) {
    CARDS::CardSeat* seat = room().SeatOf(entry.userId);
    if (!seat || seat->playerNo <= 0) continue;
    seat->FloatCoins(entry.coins);
    if (isAutoWin_) continue;
    if (entry.Number(kPlaceField) < 2) {
      seat->ShowWin(Tr("key_bigtwo_win"));
    } else {
      seat->ShowLose(Tr("key_bigtwo_lose"));
    }
  }
  ShowResultPopup();
}

void BigTwoSlotManager::ShowResultPopup() {
  const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(this->room().roomId());
  const std::int64_t bet = room ? room->BetCoin() : 0;
  ShowLastResult("Result", kResultLayout, [bet](Node& row, const CARDS::PlayerResult& entry) {
    SetVisible(row, "_win", entry.coins > 0);
    SetVisible(row, "_sparkle", entry.coins > 0);
    SetVisible(row, "_lightPath/_light", false);
    SetText(row, "_txtCardLeft", "x" + std::to_string(entry.Number(kCardsLeftField)));
    SetText(row, "_txtBaseBet", GAMES::FormatMoney(bet));
    // A win reads as a plain amount, as the bet beside it does.
    SetText(row, "_txtCoin", GAMES::FormatMoney(entry.coins));
  });
  PlaceResultClose();
  SweepWinnersRow();
}

void BigTwoSlotManager::PlaceResultClose() {
  Node& close = node().At("CardPopups/Result/_box/_btnClose");
  const std::vector<CARDS::PlayerResult> entries =
      lastResult_ ? CARDS::ReadResults(*lastResult_, kResultLayout) : std::vector<CARDS::PlayerResult>{};
  if (entries.empty()) return close.SetPosition(kCloseAlone);
  // The rows shown stand in the order of their numbers, the hidden ones taking no room.
  const int last = entries.back().Number(kResultLayout.place);
  std::set<int> above;
  for (const CARDS::PlayerResult& entry : entries) {
    if (const int row = entry.Number(kResultLayout.place); row < last) above.insert(row);
  }
  close.SetPosition(Vec2(kCloseAtRowX, kFirstRowY - kRowStep * static_cast<float>(above.size())));
}

void BigTwoSlotManager::SweepWinnersRow() {
  Stop(kLightTask);
  const Ref<Node> rows = node().Find("CardPopups/Result/_box/_rows");
  if (!rows) return;
  // The light crosses the first winning row in row order, once.
  for (const Ref<Node>& row : rows->ChildList()) {
    if (!row->active() || !row->At("_win").active()) continue;
    const Ref<Node> light = row->At("_lightPath/_light");
    Start(
        [](Ref<Node> light) -> Task {
          co_await Seconds(kLightDelay);
          if (!light) co_return;
          light->SetActive(true);
          light->SetPosition(Vec3(-kLightReach, 0, 0));
          MoveTo(*light, Vec3(kLightReach, 0, 0), kLightSeconds);
          co_await Seconds(kLightSeconds);
          if (light) light->SetActive(false);
        }(light),
        kLightTask);
    return;
  }
}

ZUVI_SCRIPT(BigTwoSlotManager)

}  // namespace ZUVI::XARN::BigTwo
