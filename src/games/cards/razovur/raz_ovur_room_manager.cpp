#include "games/cards/razovur/raz_ovur_room_manager.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/log.h"
#include "base/text.h"
#include "cardrules/raz_ovur.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/scene/visual.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/widgets/scroll_text_view.h"
#include "games/cards/kit/card_sounds.h"
#include "games/cards/kit/card_wallet.h"
#include "games/cards/razovur/raz_ovur_room_profile.h"
#include "games/common/money_text.h"
#include "xarn/game_utils.h"

namespace ZUVI::XARN::RazOvur {

using CARD::Cards;
using CARD::RAZOVUR::RazOvurUtils;

namespace {

/// The cards fly for this long before the panel opens with the own hand.
constexpr double kDealSeconds = 2;
/// Between one row of a board and the next, and from the last step to the end of the board.
constexpr double kRowSeconds = 2.5;
constexpr double kBoardTail = 2;
constexpr double kSpecialTotal = 3;
/// After the result the rows are laid face down; the boards start a little later.
constexpr double kLayRowsAfter = 1;
constexpr double kBoardsAfter = 3;
constexpr float kNoticeSeconds = 2;
/// The notice to wait for the next match stays until that match is dealt, whose own notice takes its place.
constexpr float kUntilNextDeal = 24 * 3600;
constexpr float kSmallScale = 0.42f;
constexpr float kFanSpacing = 14;
constexpr float kRowSpacing = 32;
constexpr float kRowStep = 44;
constexpr int kDeckSize = 52;
/// The suggestion board holds this many of a deal's suggestions at most.
constexpr std::size_t kMaxSuggestions = 12;
constexpr std::string_view kSuggestionList = "Table/_arrange/_suggestions/_Viewport/_Content";
/// Each dealt card flies this long; cards laid out another way glide this long.
constexpr float kFlightSeconds = 0.5f;
constexpr float kRelaySeconds = 0.5f;
/// Once the boards are done the seats' coins count to the settled figures, and the own wallet after the marks.
constexpr float kSeatCountSeconds = 1;
constexpr CARDS::WalletCount kWalletCount{.delay = 3, .seconds = 2, .showsLoss = false};

constexpr const char* kTypeKeys[] = {"",
                                     "key_razovur_mauthau",
                                     "key_razovur_dzach",
                                     "key_razovur_thu",
                                     "key_razovur_samco",
                                     "key_razovur_sanh",
                                     "key_razovur_thung",
                                     "key_razovur_culu",
                                     "key_razovur_tuquy",
                                     "key_razovur_thungphasanh"};
constexpr const char* kSpecialKeys[] = {"key_razovur_3caisanh", "key_razovur_3caithung", "key_razovur_lucphebon",
                                        "key_razovur_sanhrong", "key_razovur_rongcuon",  "key_razovur_12do1den",
                                        "key_razovur_12den1do", "key_razovur_13do",      "key_razovur_13den"};

/// A board's lines: the label, the points of the three rows, the scoop beside the aces, and the total.
constexpr std::array<const char*, 7> kBoardLines{"_type", "_chi1", "_chi2", "_chi3", "_scoop", "_aces", "_total"};
/// A row already compared greys as the next one is turned.
constexpr Color kRowGreyed{0.5f, 0.5f, 0.5f, 1};
/// A board's points: orange when lost, green when won or even.
constexpr Color kPointsLost = Color::Hex(0xff9a3c);
constexpr Color kPointsWon = Color::Hex(0x7be07b);
/// The last-match board's coins: red when lost.
constexpr Color kCoinsLost = Color::Hex(0xff5a4e);
constexpr Color kCoinsShown = Color::Hex(0xffffff);
/// A board's label of a row type, as the scene gives it.
constexpr Color kTypeColor = Color::Hex(0xffe9a8);
/// The scoop's label: yellow when won, grey when lost.
constexpr Color kScoopWon{1.0f, 0.92f, 0.016f, 1};
constexpr Color kScoopLost{0.5f, 0.5f, 0.5f, 1};

/// Writes one of a board's lines of points in the colour of its value.
void ShowPoints(Node& board, std::string_view line, const std::string& text, int value) {
  SetText(board, line, text);
  if (Visual* shown = board.At(line).Peek<Visual>()) shown->SetColor(value < 0 ? kPointsLost : kPointsWon);
}

std::string FaceOf(int card) { return CARD::IsCard(card) ? "razovur_card_" + std::to_string(card) : "card_back"; }

int RowOf(int index) { return index < 3 ? 0 : index < 8 ? 1 : 2; }

/// A point item of the view-all record; anything but a small whole number reads as 0.
int PointsOf(const std::vector<std::string>& row, std::size_t at) {
  if (at >= row.size()) return 0;
  const auto value = ParseNumber<int>(Trim(row[at]));
  return value && *value >= -32768 && *value <= 32767 ? *value : 0;
}

}  // namespace

const CARDS::CardRoomProfile& RazOvurRoomManager::Profile() const { return RazOvurRoomProfile(); }

std::string RazOvurRoomManager::PointsText(int points) {
  return (points >= 0 ? "+" : "") + std::to_string(points) + " " + Tr("key_razovur_chi");
}

std::string RazOvurRoomManager::ScoopText(int points) {
  return Tr(points < 0 ? "key_razovur_bestlose" : "key_razovur_bestwin") + " " + std::to_string(points) + " " +
         Tr("key_razovur_chi");
}

std::string RazOvurRoomManager::AcesText(int points) {
  return Tr("key_razovur_chiat") + (points < 0 ? " " : " +") + std::to_string(points) + " " + Tr("key_razovur_chi");
}

std::string RazOvurRoomManager::TotalText(int points) {
  if (points == 0) return Tr("key_razovur_hoachi");
  return Tr("key_razovur_tong") + (points < 0 ? " " : " +") + std::to_string(points) + " " + Tr("key_razovur_chi");
}

std::string RazOvurRoomManager::MatchPointsText(int points) {
  return Tr(points < 0 ? "key_razovur_lose" : "key_razovur_win") + (points < 0 ? " " : " +") + std::to_string(points) +
         " " + Tr("key_razovur_chi");
}

std::string RazOvurRoomManager::TypeName(int type) {
  if (type == 0) return "Unknow";
  return type > 0 && type <= 9 ? Tr(kTypeKeys[type]) : std::string();
}

std::string RazOvurRoomManager::SpecialName(int type) {
  return type >= 10 && type <= 18 ? Tr(kSpecialKeys[type - 10]) : std::string();
}

void RazOvurRoomManager::Sound(std::string_view name) const {
  if (const Ref<CARDS::CardSounds> sounds = node().Get<CARDS::CardSounds>()) sounds->Play(name);
}

// ---------------------------------------------------------------------------------------------------- Set-up

void RazOvurRoomManager::OnCreated() {
  room_ = node().Peek<CARDS::CardRoom>();
  Node& table = node().At("Table");
  panel_ = table.At("_arrange").Get<RazOvurSwapCards>();
  panel_->onChanged = [this](const Cards& order, int countSwap) { SendSwap(order, countSwap); };
  deck_ = table.At("Deck").Get<CARDS::CardDeck>();
  deck_->Setup("RazOvurCard", kDeckSize, 4, [this](int place, int k) { return SpotOf(place, k); });
  for (const Ref<Node>& card : table.At("Deck").ChildList()) {
    SetVisible(*card, "_glow", false);
    SetTouchable(*card, false);
  }
  BindControls();
  ClearTable();
}

Node& RazOvurRoomManager::Rows(int place) const { return node().At("Table/Rows/Place" + std::to_string(place)); }

void RazOvurRoomManager::BindControls() {
  Node& table = node().At("Table");
  Node& panel = table.At("_arrange");
  OnTap(panel, "_btnDone", this, [this] { Done(); });
  OnTap(panel, "_btnChange", this, [this] {
    Sound("razovur_binhLai");
    panel_->ButtonDoibai();
  });
  OnTap(panel, "_btnSort", this, [this] { Suggest(); });
  OnTap(panel, "_btnSpecial", this, [this] { Special(); });
  OnTap(table, "_btnResort", this, [this] { Rearrange(); });
  OnTap(table, "_btnHistory", this, [this] {
    room_->Click();
    ShowResultPopup();
  });
  OnTap(node(), "CardPopups/Result/_box/_btnClose", this, [this] {
    room_->Click();
    node().At<GAMES::GamePopupLayer>("CardPopups").Close();
  });
}

void RazOvurRoomManager::RegisterCommands(CARDS::CardRoom& room) {
  room_ = &room;
  auto& commands = XarnGameEventManager::Instance();
  commands.On<Response::RazOvurdistributecardsContent>(Cmd::Deal, this, [this](const auto& deal) { OnDeal(deal); });
  commands.On<Response::RazOvurBinhDoneContent>(Cmd::BinhDone, this, [this](const auto& done) {
    if (done.em) return room_->ShowPopupError(*done.em);
    if (PlayedByAPlayer(done.pn, "finished hand")) OnDone(done.pn);
  });
  commands.On<Response::RazOvurBinhDoneContent>(Cmd::BinhLai, this, [this](const auto& again) {
    if (PlayedByAPlayer(again.pn, "rearranged hand")) OnRearrange(again.pn);
  });
  commands.On<Response::RazOvurViewAllContent>(Cmd::ViewAll, this, [this](const auto& all) { OnViewAll(all); });
  commands.On<Response::RazOvurSwapListCardsContent>(Cmd::SwapListCard, this, [](const auto&) {});
  commands.AddCommamd(Cmd::Special, this, [](int, const std::string&) {});
}

void RazOvurRoomManager::Subscribe(CARDS::CardRoom& room) {
  XarnCardUniversalEventListener::Instance().onMidGameDataRazOvur.Connect(
      &room, [this](const XarnMBMidGameDataContent& data) { OnMidGame(data); });
}

void RazOvurRoomManager::OnTableEntered() {
  ClearTable();
  for (CARDS::CardSeat* seat : room_->Seats()) seat->EnableSitDown(true);
  resultSeen_ = false;
  lastResult_.reset();
  lastTotals_.clear();
  const XarnRoomInfo* table = XarnRoomManager::Instance().GetRoom(room_->roomId());
  node().At("Table/_wallet").Get<CARDS::CardWallet>()->Show(table ? table->BetCoin() : 0);
}

void RazOvurRoomManager::OnTableLeft() {
  // The match of the table left, its timer and its showdown, end with it.
  ClearTable();
  for (CARDS::CardSeat* seat : room_->Seats()) seat->EnableSitDown(true);
  lastResult_.reset();
  lastTotals_.clear();
}

void RazOvurRoomManager::ClearTable() {
  StopAllTasks();
  deck_->Collect();
  StopTimer();
  playing_ = false;
  done_ = false;
  ownPn_ = 0;
  ownSeat_ = 0;
  boardsShowing_ = 0;
  places_ = {};
  boards_ = {};
  boardDone_ = {};
  boardCoins_ = {};
  boardStatus_ = {};
  boardSpecial_ = {};
  ShowPanel(false);
  Node& table = node().At("Table");
  SetVisible(table, "_btnResort", false);
  SetVisible(table, "_specialName", false);
  for (int place = 0; place < 4; ++place) {
    Node& board = table.At("_boards/Board" + std::to_string(place));
    board.SetActive(false);
    for (const char* line : kBoardLines) SetText(board, line, "");
    // The scoop's label takes a colour of its own for one match.
    if (Visual* label = board.At("_type").Peek<Visual>()) label->SetColor(kTypeColor);
  }
  LayAll();
}

// ---------------------------------------------------------------------------------------------------- Places

int RazOvurRoomManager::PlaceOfUser(std::int64_t uid) const {
  const CARDS::CardSeat* seat = room_->SeatOf(uid);
  return seat && seat->place >= 0 && seat->place < 4 ? seat->place : -1;
}

int RazOvurRoomManager::PlaceOfPn(int pn) const {
  const CARDS::CardSeat* seat = room_->SeatWithPlayerNo(pn);
  return seat && seat->isTaken() && seat->place >= 0 && seat->place < 4 ? seat->place : -1;
}

int RazOvurRoomManager::OwnPlace() const {
  // The own cards stay with the own seat, also once the player has stood up from it.
  const int place = ownSeat_ > 0 ? PlaceOfSeatNo(ownSeat_) : -1;
  return place >= 0 ? place : 0;
}

int RazOvurRoomManager::PlaceOfSeatNo(int seat) const {
  const int place = room_->PlaceOfSeat(seat);
  return place >= 0 && place < 4 ? place : -1;
}

void RazOvurRoomManager::OnSeatsPlaced() {
  std::array<int, 4> seatAt{};
  for (const CARDS::CardSeat* seat : room_->Seats()) {
    if (seat->place >= 0 && seat->place < 4) seatAt[seat->place] = seat->seatNumber();
  }
  if (seatAt != seatAt_) FollowSeats(seatAt);
  seatAt_ = seatAt;
  LayAll();
}

void RazOvurRoomManager::FollowSeats(const std::array<int, 4>& seatAt) {
  // Where each place's seat stands now.
  std::array<int, 4> to{};
  for (int place = 0; place < 4; ++place) {
    const auto found = std::ranges::find(seatAt, seatAt_[place]);
    to[place] = found == seatAt.end() ? place : static_cast<int>(found - seatAt.begin());
  }
  const auto moved = [&to](auto& list) {
    auto before = list;
    for (int place = 0; place < 4; ++place) list[to[place]] = std::move(before[place]);
  };
  moved(places_);
  deck_->Follow(to);
  moved(boards_);
  moved(boardDone_);
  moved(boardCoins_);
  moved(boardStatus_);
  moved(boardSpecial_);
  // A board that shows a result goes with its seat, with what it says.
  struct Shown {
    bool active = false;
    std::array<std::string, kBoardLines.size()> lines;
    std::array<Color, kBoardLines.size()> colors;
  };
  std::array<Shown, 4> shown;
  for (int place = 0; place < 4; ++place) {
    Node& board = node().At("Table/_boards/Board" + std::to_string(place));
    shown[to[place]].active = board.active();
    for (std::size_t line = 0; line < kBoardLines.size(); ++line) {
      shown[to[place]].lines[line] = TextAt(board, kBoardLines[line]).GetText();
      shown[to[place]].colors[line] = TextAt(board, kBoardLines[line]).color();
    }
  }
  for (int place = 0; place < 4; ++place) {
    Node& board = node().At("Table/_boards/Board" + std::to_string(place));
    board.SetActive(shown[place].active);
    for (std::size_t line = 0; line < kBoardLines.size(); ++line) {
      SetText(board, kBoardLines[line], shown[place].lines[line]);
      TextAt(board, kBoardLines[line]).SetColor(shown[place].colors[line]);
    }
  }
}

CARDS::CardDeck::Spot RazOvurRoomManager::SpotOf(int place, int k) const {
  const Vec3 at = Rows(place).position();
  if (places_[place].lay != Lay::Rows) {
    return {.position = at + Vec3((static_cast<float>(k) - 6) * kFanSpacing, 0, 0), .scale = kSmallScale};
  }
  const int row = RowOf(k);
  const int first = row == 0 ? 0 : row == 1 ? 3 : 8;
  const int count = row == 0 ? 3 : 5;
  return {.position = at + Vec3((static_cast<float>(k - first) - (count - 1) / 2.0f) * kRowSpacing,
                                kRowStep - static_cast<float>(row) * kRowStep, 0),
          .scale = kSmallScale};
}

void RazOvurRoomManager::LayAll() {
  // A place that shows cards it was never dealt, such as a match first seen at its showdown, has them laid at once.
  if (!deck_->dealing()) {
    std::vector<int> shown;
    bool missing = false;
    for (int place = 0; place < 4; ++place) {
      if (places_[place].lay == Lay::None) continue;
      shown.push_back(place);
      missing = missing || deck_->CardsAt(place).size() < kHandSize;
    }
    if (missing) deck_->LayAtOnce(shown, static_cast<int>(kHandSize));
  }
  for (int place = 0; place < 4; ++place) LayPlace(place);
}

void RazOvurRoomManager::LayPlace(int place) {
  const Place& shown = places_[place];
  // Until the showdown a place whose player is done says so over his rows.
  SetVisible(node().At("Table/_marks"), "Place" + std::to_string(place), shown.arranged && shown.lay != Lay::None);
  const bool own = place == OwnPlace() && ownPn_ > 0;
  const std::vector<Node*>& cards = deck_->CardsAt(place);
  // The rows before the last one turned have been compared already.
  int lastTurned = -1;
  for (int row = 0; row < 3; ++row) {
    if (shown.shownRows[row]) lastTurned = row;
  }
  for (std::size_t i = 0; i < cards.size(); ++i) {
    Node& card = *cards[i];
    card.SetActive(shown.lay != Lay::None);
    if (shown.lay == Lay::None) continue;
    const int row = RowOf(static_cast<int>(i));
    const bool faceUp = shown.lay == Lay::Rows && i < shown.faces.size() && (shown.shownRows[row] || own);
    SetPicture(card, "", FaceOf(faceUp ? shown.faces[i] : -1));
    if (Visual* visual = card.Peek<Visual>()) {
      visual->SetColor(shown.lay == Lay::Rows && row < lastTurned ? kRowGreyed : Color{1, 1, 1, 1});
    }
  }
  // Cards on their way from the deal land by themselves; the others go to the place's fan or rows.
  if (!deck_->dealing()) deck_->Relay(place, kRelaySeconds);
}

// ---------------------------------------------------------------------------------------------------- The deal

bool RazOvurRoomManager::PlayedByAPlayer(int pn, std::string_view play) const {
  const int players = static_cast<int>(room_->Seats().size());
  if (pn >= 1 && pn <= players) return true;
  Log::Warn("Dropped a RazOvur {} by player {}: players are numbered 1 to {}", play, pn, players);
  return false;
}

void RazOvurRoomManager::OnDeal(const Response::RazOvurdistributecardsContent& deal) {
  if (deal.upi.size() < 2) return;
  // A deal to more players than the table seats, or of a hand that is not thirteen cards, is no deal of this game.
  const bool handRead = deal.lc.empty() || CARD::IsDealtHand(deal.lc, kHandSize);
  if (deal.upi.size() > room_->Seats().size() || !handRead) {
    return Log::Warn("Dropped a RazOvur deal to {} players of {} cards: a table seats {}, and a hand holds {} cards",
                     deal.upi.size(), deal.lc.size(), room_->Seats().size(), kHandSize);
  }
  ClearTable();
  node().At<GAMES::GamePopupLayer>("CardPopups").HideAll();
  deal_ = deal;
  if (deal_.bsl.size() > kMaxSuggestions) deal_.bsl.resize(kMaxSuggestions);
  CreateListBinhSan();
  resultSeen_ = false;
  const std::int64_t me = XarnUserManager::Instance().Me().UserID();
  for (CARDS::CardSeat* seat : room_->Seats()) {
    seat->playerNo = 0;
    seat->HideMarks();
  }
  for (const auto& player : deal.upi) {
    if (CARDS::CardSeat* seat = room_->SeatOf(player.uid)) seat->playerNo = player.pn;
    if (player.uid == me) {
      ownPn_ = player.pn;
      if (const CARDS::CardSeat* seat = room_->SeatOf(me)) ownSeat_ = seat->seatNumber();
    }
    if (const int place = PlaceOfUser(player.uid); place >= 0) places_[place].lay = Lay::Fan;
  }
  playing_ = true;
  panel_->ResetCount();
  room_->SetEndGame(false);
  room_->SetPlaying(true);
  room_->ShowNotice(Tr(room_->Key("new_match")), kNoticeSeconds);
  Sound("razovur_chiaBai");
  // The cards go round the places of the match one after another, as they stand round the table.
  std::vector<int> dealt;
  for (int place = 0; place < 4; ++place) {
    if (places_[place].lay != Lay::None) dealt.push_back(place);
  }
  // No free seat is taken while the cards go round; the server hears once they are all out.
  for (CARDS::CardSeat* seat : room_->Seats()) seat->EnableSitDown(false, true);
  Start(
      [](RazOvurRoomManager* self, std::vector<int> dealt) -> Task {
        co_await self->deck_->Deal(std::move(dealt), static_cast<int>(kHandSize), kFlightSeconds);
        self->DealSent();
      }(this, std::move(dealt)),
      "deal");
  LayAll();
  After(kDealSeconds, [this] { OpenPanel(); }, "deal");
}

void RazOvurRoomManager::DealSent() {
  SendGameRequest(Cmd::DealComplete, json::ToValue(Request::RazOvurSendDealCardCompleteContent{}));
  for (CARDS::CardSeat* seat : room_->Seats()) seat->EnableSitDown(true);
}

void RazOvurRoomManager::OnMidGame(const XarnMBMidGameDataContent& data) {
  // The own match is the own record's to rebuild.
  if (room_->roomId() == -1 || ownPn_ > 0) return;
  bool any = false;
  for (const auto& player : data.md) {
    CARDS::CardSeat* seat = room_->SeatOf(player.uid);
    const int place = PlaceOfUser(player.uid);
    if (!seat || player.pn <= 0 || place < 0 || places_[place].lay != Lay::None) continue;
    seat->playerNo = player.pn;
    places_[place].lay = player.st == 1 ? Lay::Rows : Lay::Fan;
    places_[place].arranged = player.st == 1;
    any = true;
  }
  if (!any) return;
  playing_ = true;
  room_->SetEndGame(false);
  room_->SetPlaying(true);
  LayAll();
}

void RazOvurRoomManager::OpenPanel() {
  // A match already done with, as when every hand was in before the panel's time, has nothing left to arrange.
  if (!playing_ || done_ || resultSeen_) return;
  if (ownPn_ <= 0 || deal_.lc.size() != kHandSize) return;
  places_[OwnPlace()].lay = Lay::None;
  LayPlace(OwnPlace());
  panel_->UpdateCardFromDataDealCard(deal_.lc);
  ShowPanel(true);
  StartTimer(room_->timeOut() > 0 ? room_->timeOut() : 30);
}

void RazOvurRoomManager::ShowPanel(bool shown) {
  Node& panel = node().At("Table/_arrange");
  panel.SetActive(shown);
  panel_->ShowCards(shown);
  if (!shown) return;
  const bool special = deal_.mbt >= 10;
  SetVisible(panel, "_btnSpecial", special);
  SetText(panel, "_txtSpecial", special ? SpecialName(deal_.mbt) : std::string());
  SetVisible(panel, "_btnSort", !deal_.bsl.empty());
  SetVisible(panel, "_suggestions", !deal_.bsl.empty());
  SetVisible(panel, "_fouled", false);
}

void RazOvurRoomManager::SendSwap(const Cards& order, int countSwap) {
  if (ownPn_ <= 0) return;
  SendGameRequest(Cmd::SwapListCard, json::ToValue(Request::RazOvurSwapListCardContent{
                                         .pn = ownPn_, .c = SwapText(order), .sc = countSwap}));
}

void RazOvurRoomManager::CreateListBinhSan() {
  FillList(node().At(kSuggestionList), deal_.bsl.size(), [this](Node& item, std::size_t index) {
    const Response::RazOvurListBinhSan& suggestion = deal_.bsl[index];
    for (std::size_t row = 0; row < 3; ++row) {
      // A row type the table has no name for leaves its line empty.
      const std::string name = row < suggestion.bst.size() ? TypeName(suggestion.bst[row]) : std::string();
      SetText(item, "_txtChi" + std::to_string(row + 1), name);
    }
    SetVisible(item, "_selected", false);
    item.GetOrAdd<Button>().onClick.Connect(this, [this, index] {
      suggestion_ = (static_cast<int>(index) + 1) % static_cast<int>(deal_.bsl.size());
      ChooseSuggestion(static_cast<int>(index));
    });
  });
}

void RazOvurRoomManager::Suggest() {
  if (deal_.bsl.empty()) return room_->Click();
  if (suggestion_ >= static_cast<int>(deal_.bsl.size())) suggestion_ = 0;
  const int chosen = suggestion_;
  suggestion_ = (suggestion_ + 1) % static_cast<int>(deal_.bsl.size());
  ChooseSuggestion(chosen);
}

void RazOvurRoomManager::ChooseSuggestion(int index) {
  if (index < 0 || index >= static_cast<int>(deal_.bsl.size())) return;
  const Response::RazOvurListBinhSan& chosen = deal_.bsl[index];
  Sound("razovur_binhLai");
  if (chosen.lc.size() != kHandSize) return;
  // The laid suggestion clicks as it goes out, under the re-arrange sound.
  panel_->ApplyOrder(chosen.lc);
  room_->Click();
  Node& list = node().At(kSuggestionList);
  for (int i = 0; i < static_cast<int>(deal_.bsl.size()); ++i) {
    if (const Ref<Node> item = list.Find("Row" + std::to_string(i))) SetVisible(*item, "_selected", i == index);
  }
  // A suggested order is never fouled: the warning of an earlier refusal no longer holds.
  SetVisible(node().At("Table/_arrange"), "_fouled", false);
}

void RazOvurRoomManager::Done() {
  if (!playing_ || done_ || ownPn_ <= 0) return;
  if (RazOvurUtils::IsBinhLung(panel_->GetlistIdChiTop(), panel_->GetListIdChiMid(), panel_->GetListIdChiBot())) {
    // A fouled arrangement is never sent: the player may still mend it while the time runs.
    Sound("razovur_binhLung");
    SetVisible(node().At("Table/_arrange"), "_fouled", true);
    return;
  }
  SendGameRequest(Cmd::BinhDone,
                  json::ToValue(Request::RazOvurBinhDoneContent{.st = "", .pn = ownPn_, .c = panel_->getListCardId()}));
  Sound("razovur_xong");
}

void RazOvurRoomManager::Rearrange() {
  if (!done_ || ownPn_ <= 0) return;
  SendGameRequest(Cmd::BinhLai, json::ToValue(Request::RazOvurBinhLaiContent{.pn = ownPn_, .st = ""}));
  Sound("razovur_binhLai");
}

void RazOvurRoomManager::Special() {
  if (ownPn_ <= 0) return;
  room_->Click();
  SendGameRequest(Cmd::Special,
                  json::ToValue(Request::RazOvurBinhDoneContent{.st = "", .pn = ownPn_, .c = panel_->getListCardId()}));
}

void RazOvurRoomManager::OnDone(int pn) {
  const int place = PlaceOfPn(pn);
  if (place >= 0) {
    places_[place].lay = Lay::Rows;
    places_[place].arranged = true;
  }
  if (pn == ownPn_ && ownPn_ > 0) {
    done_ = true;
    places_[OwnPlace()].faces = panel_->getListCardId();
    ShowPanel(false);
    SetVisible(node().At("Table"), "_btnResort", timing_ && deal_.mbt < 10);
    if (timing_) ShowDeclaredName();
  }
  if (place >= 0) LayPlace(place);
}

void RazOvurRoomManager::ShowDeclaredName() {
  // A special hand cannot be arranged again; its name stays in view meanwhile, a resumed session's too.
  if (!done_ || ownPn_ <= 0 || deal_.mbt < 10) return;
  SetText(node().At("Table"), "_specialName/_txtName", SpecialName(deal_.mbt));
  SetVisible(node().At("Table"), "_specialName", true);
}

void RazOvurRoomManager::OnRearrange(int pn) {
  const int place = PlaceOfPn(pn);
  if (place >= 0) places_[place].arranged = false;
  if (pn == ownPn_ && ownPn_ > 0) {
    done_ = false;
    places_[OwnPlace()].lay = Lay::None;
    SetVisible(node().At("Table"), "_btnResort", false);
    ShowPanel(true);
  } else if (place >= 0) {
    places_[place].lay = Lay::Fan;
  }
  if (place >= 0) LayPlace(place);
}

// ---------------------------------------------------------------------------------------------------- The timer

void RazOvurRoomManager::StartTimer(double seconds) {
  timing_ = true;
  timerEnds_ = World::Current().clock().game_time() + seconds;
  SetVisible(node().At("Table"), "_clock", true);
}

void RazOvurRoomManager::StopTimer() {
  timing_ = false;
  SetVisible(node().At("Table"), "_clock", false);
}

void RazOvurRoomManager::OnUpdate() {
  if (!timing_) return;
  const double left = timerEnds_ - World::Current().clock().game_time();
  if (left > 0) {
    SetText(node().At("Table/_clock"), "_txtTime", std::to_string(static_cast<int>(std::lround(left))));
    return;
  }
  // Time is up: an arrangement not yet done goes as done, unless it is fouled, which stays unsent.
  StopTimer();
  if (!done_) Done();
  ShowPanel(false);
  SetVisible(node().At("Table"), "_btnResort", false);
  if (!done_ && ownPn_ > 0) {
    places_[OwnPlace()].lay = Lay::Fan;
    LayPlace(OwnPlace());
  }
}

// ---------------------------------------------------------------------------------------------------- Showdown

void RazOvurRoomManager::OnViewAll(const Response::RazOvurViewAllContent& all) {
  lastTotals_.clear();
  for (const std::vector<std::string>& row : all.rs) {
    if (row.size() >= 10 && lastTotals_.size() < 4) lastTotals_.emplace_back(row[9], PointsOf(row, 1));
  }
  for (std::size_t i = 0; i < all.rs.size(); ++i) {
    const std::vector<std::string>& row = all.rs[i];
    if (row.size() < 10) continue;
    for (CARDS::CardSeat* seat : room_->Seats()) {
      const XarnUserInfo* user = seat->isTaken() ? XarnUserManager::Instance().GetUser(seat->uid()) : nullptr;
      if (!user || user->NickName() != row[9] || seat->place < 0 || seat->place > 3) continue;
      if (places_[seat->place].lay == Lay::None && seat->place != OwnPlace()) continue;
      boards_[seat->place] = BoardLines{.rows = {PointsOf(row, 6), PointsOf(row, 7), PointsOf(row, 8)},
                                        .scoop = PointsOf(row, 5),
                                        .aces = PointsOf(row, 4),
                                        .total = PointsOf(row, 1)};
      // Points that come after the showdown's cards name their rows by those cards.
      if (places_[seat->place].lay == Lay::Rows) boards_[seat->place]->types = RowTypes(places_[seat->place].faces);
      boardDone_[seat->place] = i < all.rul.size() && all.rul[i];
      break;
    }
  }
}

void RazOvurRoomManager::OnResult(const XarnMathResultInfoContent& result) {
  lastResult_ = result;
  resultSeen_ = true;
  playing_ = false;
  if (!result.suc) {
    room_->ShowPopupError(result.mess);
    return room_->ResultFinished();
  }
  StartShowdown(result);
}

void RazOvurRoomManager::OnResultDropped() {
  playing_ = false;
  StopTimer();
  ShowPanel(false);
  SetVisible(node().At("Table"), "_btnResort", false);
}

void RazOvurRoomManager::StartShowdown(const XarnMathResultInfoContent& result) {
  StopTimer();
  ShowPanel(false);
  SetVisible(node().At("Table"), "_btnResort", false);
  SetVisible(node().At("Table"), "_specialName", false);
  for (const ShowdownEntry& entry : ParseShowdown(result.rmi)) {
    const int place = PlaceOfUser(entry.userId);
    if (place < 0 || entry.fullCard.size() != kHandSize) continue;
    Place& shown = places_[place];
    shown.lay = Lay::Rows;
    shown.arranged = false;
    shown.faces = entry.fullCard;
    shown.shownRows = {};
    boardStatus_[place] = entry.trangthai;
    boardSpecial_[place] = entry.razovurtype;
    if (boards_[place]) boards_[place]->types = RowTypes(entry.fullCard);
  }
  for (const XarnMathResultDetail& row : result.rdData()) {
    if (const int place = PlaceOfUser(row.USER_ID); place >= 0) boardCoins_[place] = row.WIN_COIN;
  }
  // The own cards stay face up; the others lie face down in their rows until the boards turn them.
  After(kLayRowsAfter, [this] { LayAll(); }, "showdown");
  After(
      kBoardsAfter,
      [this] {
        double longest = 0;
        for (int place = 0; place < 4; ++place) {
          if (!boards_[place]) continue;
          PlayBoard(place);
          const BoardLines& lines = *boards_[place];
          const double steps =
              boardSpecial_[place] >= 10 ? kSpecialTotal : kRowSeconds * (3 + (lines.scoop != 0) + (lines.aces != 0));
          longest = std::max(longest, steps + kBoardTail);
        }
        After(longest, [this] { Settle(); }, "settle");
      },
      "showdown");
}

std::array<std::string, 3> RazOvurRoomManager::RowTypes(const Cards& rows) {
  if (rows.size() != kHandSize) return {};
  const Cards top(rows.begin(), rows.begin() + 3);
  const Cards mid(rows.begin() + 3, rows.begin() + 8);
  const Cards bot(rows.begin() + 8, rows.end());
  return {TypeName(static_cast<int>(RazOvurUtils::DetectType(top))),
          TypeName(static_cast<int>(RazOvurUtils::DetectType(mid))),
          TypeName(static_cast<int>(RazOvurUtils::DetectType(bot)))};
}

void RazOvurRoomManager::PlayBoard(int place) {
  Node& board = node().At("Table/_boards/Board" + std::to_string(place));
  board.SetActive(true);
  const BoardLines lines = *boards_[place];
  const bool rowsShown = boardDone_[place] && boardStatus_[place] != "T";
  // The seats may turn while the board plays: each step finds the board where its seat stands by then.
  const int seat = seatAt_[place];
  const std::string task = "board" + std::to_string(seat);
  const auto total = [this, seat, total = lines.total] {
    const int place = PlaceOfSeatNo(seat);
    if (place < 0) return;
    Node& shown = node().At("Table/_boards/Board" + std::to_string(place));
    ShowPoints(shown, "_total", TotalText(total), total);
  };
  if (boardSpecial_[place] >= 10) {
    SetText(board, "_type", SpecialName(boardSpecial_[place]));
    SetText(board, "_aces", Tr("key_razovur_razovur"));
    if (rowsShown) places_[place].shownRows = {true, true, true};
    LayPlace(place);
    After(kSpecialTotal, total, task);
    return;
  }
  if (!rowsShown) {
    SetText(board, "_type", boardStatus_[place] != "T" ? Tr("key_razovur_endtime") : std::string());
  }
  double at = 0;
  for (int row = 0; row < 3; ++row, at += kRowSeconds) {
    After(
        at,
        [this, seat, row, lines, rowsShown] {
          const int place = PlaceOfSeatNo(seat);
          if (place < 0) return;
          Node& shown = node().At("Table/_boards/Board" + std::to_string(place));
          // Each row's points stay on the board beside the others'.
          ShowPoints(shown, "_chi" + std::to_string(row + 1), PointsText(lines.rows[row]), lines.rows[row]);
          if (!rowsShown) return;
          SetText(shown, "_type", lines.types[row]);
          places_[place].shownRows[row] = true;
          LayPlace(place);
        },
        task);
  }
  if (lines.scoop != 0) {
    After(
        at,
        [this, seat, lines, status = boardStatus_[place]] {
          const int place = PlaceOfSeatNo(seat);
          if (place < 0) return;
          Node& shown = node().At("Table/_boards/Board" + std::to_string(place));
          // A hand that was played names the scoop in its colour, and the own one is heard.
          if (status != "T") {
            SetText(shown, "_type", Tr(lines.scoop > 0 ? "key_razovur_bestwin" : "key_razovur_bestlose"));
            if (Visual* label = shown.At("_type").Peek<Visual>())
              label->SetColor(lines.scoop > 0 ? kScoopWon : kScoopLost);
            if (place == OwnPlace()) Sound(lines.scoop > 0 ? "razovur_thangSapHam" : "razovur_thuaSapHam");
          }
          ShowPoints(shown, "_scoop", ScoopText(lines.scoop), lines.scoop);
        },
        task);
    at += kRowSeconds;
  }
  if (lines.aces != 0) {
    After(
        at,
        [this, seat, lines] {
          const int place = PlaceOfSeatNo(seat);
          if (place < 0) return;
          Node& shown = node().At("Table/_boards/Board" + std::to_string(place));
          ShowPoints(shown, "_aces", AcesText(lines.aces), lines.aces);
        },
        task);
    at += kRowSeconds;
  }
  After(at, total, task);
}

void RazOvurRoomManager::Settle() {
  const std::int64_t me = XarnUserManager::Instance().Me().UserID();
  // A board's coins float from it; every seat that played, with a board or not, shows how its match went.
  for (CARDS::CardSeat* seat : room_->Seats()) {
    if (!seat->isTaken() || seat->place < 0 || seat->place > 3 || !boards_[seat->place]) continue;
    const std::int64_t coins = boardCoins_[seat->place];
    seat->FloatCoins(coins);
    seat->SettleCoins(seat->uid() == me, kSeatCountSeconds);
    if (seat->uid() == me) node().At("Table/_wallet").Get<CARDS::CardWallet>()->Count(coins, kWalletCount);
  }
  for (const XarnMathResultDetail& row : lastResult_ ? lastResult_->rdData() : std::vector<XarnMathResultDetail>{}) {
    CARDS::CardSeat* seat = room_->SeatOf(row.USER_ID);
    if (!seat || seat->place < 0 || seat->place > 3 || places_[seat->place].lay == Lay::None) continue;
    if (row.WIN_COIN > 0) {
      seat->ShowWin(Tr("key_razovur_win"));
    } else if (row.WIN_COIN < 0) {
      seat->ShowLose(Tr("key_razovur_lose"));
    } else {
      seat->ShowDraw(Tr("key_razovur_hoa"));
    }
  }
  if (!std::exchange(resultShown_, true)) ShowResultPopup();
  // Whoever is not to start the next match, a watcher too, is told to wait for it until it is dealt.
  if (lastResult_ && lastResult_->du != me) room_->ShowNotice(Tr("key_razovur_waituserstart"), kUntilNextDeal);
  room_->ResultFinished();
}

void RazOvurRoomManager::ShowResultPopup() {
  Node& shown = *node().At<GAMES::GamePopupLayer>("CardPopups").Show("Result");
  Node& rows = shown.At("_box/_rows");
  for (const Ref<Node>& row : rows.ChildList()) row->SetActive(false);
  const std::vector<XarnMathResultDetail> results =
      lastResult_ ? lastResult_->rdData() : std::vector<XarnMathResultDetail>{};
  SetVisible(shown, "_box/_empty", results.empty());
  for (std::size_t i = 0; i < results.size() && i < 4; ++i) {
    Node& row = rows.At("Row" + std::to_string(i + 1));
    row.SetActive(true);
    const XarnUserInfo* user = XarnUserManager::Instance().GetUser(results[i].USER_ID);
    const std::string name = !results[i].NICK_NAME.empty() ? results[i].NICK_NAME : user ? user->NickName() : "";
    SetScrollingText(row, "_mask/_txtName", EscapeTags(name), false);
    SetText(row, "_txtCoin", GAMES::FormatMoney(results[i].WIN_COIN, GAMES::MoneySign::Shown));
    TextAt(row, "_txtCoin").SetColor(results[i].WIN_COIN < 0 ? kCoinsLost : kCoinsShown);
    SetVisible(row, "_win", results[i].WIN_COIN > 0);
    // A player whom the view of all the rows does not name has no points to show.
    const auto total = std::ranges::find(lastTotals_, name, &std::pair<std::string, int>::first);
    SetText(row, "_txtChi", total != lastTotals_.end() ? MatchPointsText(total->second) : std::string());
  }
}

// ---------------------------------------------------------------------------------------------------- Resume

void RazOvurRoomManager::OnReconnectData(const std::string& body) {
  const auto record = ReadParameters<Response::XarnMBRecMatchData>(body);
  if (!record) return;
  const std::int64_t me = XarnUserManager::Instance().Me().UserID();
  const bool ended = !record->DataResult.rmi.empty();
  // A result already taken has its showdown, its coins and its end of match under way or done: it is not played again.
  if (ended && resultSeen_) return;
  ClearTable();
  // A deal cut short by the rebuild has no more cards to send.
  for (CARDS::CardSeat* seat : room_->Seats()) seat->EnableSitDown(true);
  if (record->PlayerList.md.empty()) {
    if (!room_->SeatOf(me) && !room_->userInLobby()) return room_->JoinLobby();
    // A match that ended while the link was down is over here too: the table is ready to deal.
    return room_->ResumedBetweenMatches();
  }
  // The suggestions are those of the deal seen last, when the resumed hand is that deal's (in any order).
  auto suggestions = std::move(deal_.bsl);
  const auto sameHand = [](Cards a, Cards b) {
    std::ranges::sort(a);
    std::ranges::sort(b);
    return a == b;
  };
  if (record->MyCards.size() != kHandSize || !sameHand(deal_.lc, record->MyCards)) suggestions.clear();
  deal_ = {};
  deal_.bsl = std::move(suggestions);
  CreateListBinhSan();
  for (const auto& player : record->PlayerList.md) {
    if (CARDS::CardSeat* seat = room_->SeatOf(player.uid)) seat->playerNo = player.pn;
    if (player.uid == me) {
      ownPn_ = player.pn;
      if (const CARDS::CardSeat* seat = room_->SeatOf(me)) ownSeat_ = seat->seatNumber();
    }
    deal_.upi.push_back({.pn = player.pn, .uid = player.uid, .pos = player.pos});
    if (const int place = PlaceOfUser(player.uid); place >= 0) {
      places_[place].lay = player.st == 1 ? Lay::Rows : Lay::Fan;
      places_[place].arranged = player.st == 1;
    }
  }
  playing_ = true;
  room_->SetEndGame(false);
  room_->SetPlaying(true);
  if (ownPn_ > 0 && record->MyCards.size() == kHandSize) {
    deal_.lc = record->MyCards;
    deal_.mbt = record->RazOvurType;
    panel_->UpdateCardFromDataDealCard(record->MyCards);
    if (record->IsReady == 1) {
      done_ = true;
      places_[OwnPlace()].lay = Lay::Rows;
      places_[OwnPlace()].faces = record->MyCards;
    } else {
      places_[OwnPlace()].lay = Lay::None;
    }
  }
  LayAll();
  if (!ended && record->RemainTime > 0) {
    // Whole seconds: 27500 ms left count from 27.
    StartTimer(record->RemainTime / 1000);
    if (ownPn_ > 0 && !done_ && !deal_.lc.empty()) ShowPanel(true);
    SetVisible(node().At("Table"), "_btnResort", done_ && deal_.mbt < 10);
    ShowDeclaredName();
  }
  if (!record->ResultMatch.rs.empty()) OnViewAll(record->ResultMatch);
  // A result that came while the player was away is shown as it would have been.
  if (ended) OnResult(record->DataResult);
}

ZUVI_SCRIPT(RazOvurRoomManager)

}  // namespace ZUVI::XARN::RazOvur
