#include "games/table/baccarat/baccarat_game_play.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/content/markup.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "games/table/baccarat/baccarat_chips.h"
#include "games/table/baccarat/baccarat_data.h"
#include "games/table/baccarat/baccarat_popups.h"
#include "games/table/baccarat/baccarat_room_manager.h"
#include "games/table/baccarat/rules/baccarat_rules.h"
#include "games/table/kit/amounts.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::Baccarat {
namespace rules = ::ZUVI::XARN::Baccarat;
namespace {

constexpr double kSweepSeconds = 2;    ///< The last round's cards leave the table in this time.
constexpr double kDealWait = 0.75;     ///< The dealer's hand moves before the card appears.
constexpr double kThirdFlip = 1;       ///< A third card turns itself over after it lands.
constexpr double kFirstCardsTurn = 4;  ///< From the first card: the four first cards are turned over.
constexpr double kThirdCards = 6;
constexpr double kBannerHold = 2;
constexpr float kCardLift = 0.25f;
constexpr float kCardTurn = 0.5f;
/// An ease-out quartic turn of half a turn stands on its edge after 1 - 0.5^(1/4) of its time.
constexpr double kCardEdgeOn = kCardTurn * 0.159;
constexpr float kChipStackStep = 5;  ///< Pixels between the chips of a stack.
constexpr double kBarSeconds = 3;
constexpr std::size_t kMostChipsInStack = 40;  ///< A huge amount shows as this many of its largest chips.

BaccaratDataGame& Data() { return *BaccaratDataGame::instance(); }
BaccaratRoomManager& Room() { return *BaccaratRoomManager::instance(); }
std::int64_t Me() { return XarnUserManager::Instance().Me().UserID(); }

std::vector<int> Cards(const std::vector<int>& ids) {
  std::vector<int> cards;
  for (const int id : ids) cards.push_back(rules::IsCard(id) ? id : -1);
  return cards;
}

}  // namespace

// Card faces are drawn in the card games' order: 3 to 10, J, Q, K, A, 2, each in four suits.
std::string BaccaratGamePlay::FaceOf(int id) {
  const int rank = rules::RankOf(id);
  const int drawn = rank == 0 ? 11 : rank == 1 ? 12 : rank - 2;
  return "card_" + std::to_string(drawn * 4 + rules::SuitOf(id));
}

void BaccaratPhinh::Read(const Markup& markup) { typePhinh = markup.Int("kind"); }

/// A user's total on one area, shown over the stack for a while after its last change.
class BaccaratBarTotalBet : public Component {
 public:
  void UpdateTotalBet(std::int64_t totalCoin, Vec3 position, std::int64_t user, int bet) {
    userid = user;
    idbet = bet;
    SetText(node(), "Text", TABLE::FormatNumber(totalCoin));
    node().SetPosition(position);
    if (closing_) return;  // a bar on its way out goes
    currentTime = kBarSeconds;
    if (!opened_) {
      opened_ = true;
      node().SetScale(Vec3(0.01f, 0.01f, 1));
      ScaleTo(node(), 1, 0.25f).Delay(0.25f).Eased(Ease::OutBack);
    }
  }
  std::int64_t userid = 0;
  int idbet = 0;
  double currentTime = kBarSeconds;

 private:
  void OnUpdate() override {
    if (closing_) return;
    currentTime -= World::Current().clock().delta();
    if (currentTime > 0) return;
    closing_ = true;
    ScaleTo(node(), 0.01f, 0.25f).Eased(Ease::InBack);
    node().DestroyAfter(0.26);
  }
  bool opened_ = false;
  bool closing_ = false;
};

void BaccaratGamePlay::OnStarted() {
  for (int kind = 0; kind < static_cast<int>(kChipValues.size()); ++kind) {
    const std::string label = std::to_string(ChipLabel(kind));
    SetText(Table(), "Templates/Chip" + std::to_string(kind) + "/Label", label);
  }
}

Node& BaccaratGamePlay::Table() const { return node().At("Canvas/Room/Table"); }

bool BaccaratGamePlay::Won(int area) const {
  const std::vector<int>& winners = Data().listIdBetWin;
  return std::find(winners.begin(), winners.end(), area) != winners.end();
}

bool BaccaratGamePlay::isBetting() const { return gate_.Accepts({.state = round_.state()}); }

void BaccaratGamePlay::StartNewMatch() {
  // A round that opens while the last one is still dealt or paid ends that one at once.
  sequence_.Finish();
  round_.Open();
  SweepTable();
  Table().At<Animator>("Dealer").SetTrigger("startbet");
  SetVisible(Table(), "Banner", true);
  if (Ref<Animator> banner = Table().Find<Animator>("Banner")) banner->SetTrigger("play");
  Stop("banner");
  Start(
      [this]() -> Task {
        co_await Seconds(kBannerHold);
        SetVisible(Table(), "Banner", false);
      },
      "banner");
}

void BaccaratGamePlay::PutAway() {
  Table().At("Cards/Dealt").DestroyChildren();
  listCardPlayer.clear();
  listCardBanker.clear();
  Table().At("Chips").DestroyChildren();
  listPhinhInstance.clear();
  joinedChips_.clear();
  UpdateAllCoinOfUsers();
}

void BaccaratGamePlay::SweepTable() {
  const Vec3 sweep = Table().At("Cards/Sweep").WorldPosition();
  std::vector<Ref<Node>> cards = listCardPlayer;
  cards.insert(cards.end(), listCardBanker.begin(), listCardBanker.end());
  listCardPlayer.clear();
  listCardBanker.clear();
  countCardPlayer = countCardBaker = 0;
  for (const Ref<Node>& card : cards) {
    if (!card) continue;
    ZUVI::MoveTo(*card, sweep, timeFlyCard, Space::World).Eased(Ease::OutQuart);
    RotateTo(*card, -11.0f, timeFlyCard).Eased(Ease::OutQuart);
    FadeTo(*card, 0, timeFlyCard).Delay(timeFlyCard);
    card->DestroyAfter(kSweepSeconds);
  }
  for (int area = 1; area <= rules::kAreas; ++area) {
    SetVisible(Table(), "Areas/Area" + std::to_string(area) + "/Glow", false);
  }
  SetText(Table(), "Points/Player/Text", "");
  SetText(Table(), "Points/Banker/Text", "");
  SetVisible(Table(), "Points", false);
  for (const char* figure : {"Figures/Player", "Figures/Banker"}) Table().At<Animator>(figure).SetTrigger("idle");
}

void BaccaratGamePlay::DealCardAndShowResult() {
  round_.Reveal();
  // Betting has closed: a countdown left over from a round closed early shows no time that is not there.
  Room().StopCountDownTime();
  // The round's record is taken now: the next round's start may come in the same frame and cut the deal short
  // before its first step.
  settling_ = Settling{.serial = round_.serial()};
  const std::optional<BaccaratResultCardsMatchContent>& cards = Data().dataResultCards;
  if (cards && cards->plc.size() >= 2 && cards->blc.size() >= 2) {
    settling_->cards = *cards;
    settling_->winners = Data().listIdBetWin;
    settling_->result = Data().resultEndMatchPared;
  }
  // A round cut short by the next still ends as it would: the seats' coins, the statistics, the last result's
  // button and a leave that waits for the round's end; only the cards' and chips' motion is skipped.
  sequence_.Start(*this, DealAndPay(), [this] {
    PutAway();
    EndRound();
  });
}

void BaccaratGamePlay::EndRound() {
  if (!settling_) return;
  const Settling settled = *std::exchange(settling_, std::nullopt);
  UpdateAllCoinOfUsers();
  round_.Revealed(settled.serial);
  BaccaratPopupManager* popups = BaccaratPopupManager::instance();
  if (!popups) return;
  // A round without a deal to show has ended all the same: a leave asked for at its end goes now.
  if (!settled.cards) return popups->RoundEnded();
  if (!settled.roads)
    popups->UpdatePopupThongKe(settled.winners, {Cards(settled.cards->plc), Cards(settled.cards->blc)});
  EndOfMatch match{.playerPoints = settled.cards->plp, .bankerPoints = settled.cards->blp, .winners = settled.winners};
  if (const auto& result = settled.result) {
    if (const TABLE::ResultUserInfo* mine = TABLE::FindPlayer(result->listContent, Me())) match.net = mine->winCoin;
  }
  popups->RoundOver(match);
}

Task BaccaratGamePlay::DealAndPay() {
  co_await NextFrame();
  if (!settling_ || !settling_->cards) {
    sequence_.Done();
    EndRound();
    co_return;
  }
  const BaccaratResultCardsMatchContent cards = *settling_->cards;
  const std::vector<int> winners = settling_->winners;
  SetVisible(Table(), "Points", false);
  listCardPlayer.clear();
  listCardBanker.clear();
  countCardPlayer = countCardBaker = 0;
  sequence_.Also(DealCard(false, cards.plc[0]));
  co_await Seconds(1);
  sequence_.Also(DealCard(false, cards.plc[1]));
  co_await Seconds(1);
  sequence_.Also(DealCard(true, cards.blc[0]));
  co_await Seconds(1);
  sequence_.Also(DealCard(true, cards.blc[1]));
  co_await Seconds(kFirstCardsTurn - 3);
  sequence_.Also(OpenAllCards());
  co_await Seconds(kThirdCards - kFirstCardsTurn);
  const bool playerThird = cards.plc.size() > 2 && cards.plc[2] >= 0;
  const bool bankerThird = cards.blc.size() > 2 && cards.blc[2] >= 0;
  if (playerThird) {
    sequence_.Also(DealCard(false, cards.plc[2]));
    co_await Seconds(1);
    if (bankerThird) {
      co_await Seconds(1);
      sequence_.Also(DealCard(true, cards.blc[2]));
      co_await Seconds(3);
    } else {
      co_await Seconds(2);
    }
  } else if (bankerThird) {
    sequence_.Also(DealCard(true, cards.blc[2]));
    co_await Seconds(3);
  } else {
    co_await Seconds(1);
  }

  // The result, and then the chips, each step at its time after it.
  ShowResultEndMatch();
  co_await NextFrame();
  SetVisible(Table(), "Points", true);
  SetText(Table(), "Points/Player/Text", std::to_string(cards.plp));
  SetText(Table(), "Points/Banker/Text", std::to_string(cards.blp));
  co_await Seconds(0.5);
  if (Won(rules::kPlayer)) Table().At<Animator>("Figures/Player").SetTrigger("win");
  if (Won(rules::kBanker)) Table().At<Animator>("Figures/Banker").SetTrigger("win");
  if (BaccaratPopupManager* popups = BaccaratPopupManager::instance()) {
    popups->UpdatePopupThongKe(winners, {Cards(cards.plc), Cards(cards.blc)});
    if (settling_) settling_->roads = true;
  }
  co_await Seconds(1);
  CollectPhinhLose();
  co_await Seconds(0.5);
  DeleteAllPhinhLose();
  co_await Seconds(1);
  PayPhinh();
  co_await Seconds(1);
  CollectPhinhWin();
  co_await Seconds(timeFlyPhinh + 0.75);
  DeleteAllPhinh();
  // The seats take their coins 5.5 s after the result, the last chips gone 0.55 s before.
  co_await Seconds(0.55);
  sequence_.Done();
  EndRound();
}

Task BaccaratGamePlay::DealCard(bool banker, int id) {
  int& counter = banker ? countCardBaker : countCardPlayer;
  const int planned = static_cast<int>((banker ? listCardBanker : listCardPlayer).size());
  Table().At<Animator>("Dealer").SetTrigger(std::string(banker ? "banker" : "player") + (planned < 2 ? "1" : "2"));
  co_await Seconds(kDealWait);
  const int n = std::min(counter, 2);
  const std::string side = banker ? "Banker" : "Player";
  Node& card = Table().At("Templates/Card").Clone(Table().At("Cards/Dealt"));
  card.SetActive(true);
  card.SetWorldPosition(Table().At("Cards/Shoe").WorldPosition());
  card.SetAngle(-90);
  SetVisible(card, "Face", false);
  if (rules::IsCard(id)) SetPicture(card, "Face", FaceOf(id));
  ZUVI::MoveTo(card, Table().At("Cards/" + side + std::to_string(n)).WorldPosition(), timeFlyCard, Space::World)
      .Eased(Ease::OutQuart);
  ++counter;
  const bool third = n == 2;
  RotateTo(card, third ? 90.0f : 0.0f, timeFlyCard + 0.2f).Eased(Ease::OutQuart);
  (banker ? listCardBanker : listCardPlayer).push_back(&card);
  if (third) {
    co_await Seconds(kThirdFlip);
    Start(FlipCard(&card, true));
  }
}

Task BaccaratGamePlay::FlipCard(Ref<Node> card, bool sideways) {
  co_await NextFrame();
  if (!card) co_return;
  // The card lifts to the table's plane and turns over about its long side in 0.5 s, a third card lying sideways
  // about its short one; 0.5 s later it lies down where it was.
  const Vec3 at = card->WorldPosition();
  const Vec3 turned = sideways ? Vec3(180, 0, 90) : Vec3(0, 180, 0);
  // The face lies on the card's back, turned as far the other way, so that it reads as the card was dealt.
  if (const Ref<Node> face = card->Find("Face")) face->SetRotation(glm::inverse(FromEuler(turned)) * card->rotation());
  ZUVI::MoveTo(*card, Vec3(at.x, at.y, 0), kCardLift, Space::World).Eased(Ease::OutQuart);
  RotateTo(*card, turned, kCardTurn).Eased(Ease::OutQuart);
  co_await Seconds(kCardEdgeOn);
  if (!card) co_return;
  SetVisible(*card, "Face", true);
  co_await Seconds(kCardTurn - kCardEdgeOn);
  if (!card) co_return;
  ZUVI::MoveTo(*card, at, kCardLift, Space::World).Eased(Ease::OutQuart);
}

Task BaccaratGamePlay::OpenAllCards() {
  for (const Ref<Node>& card : std::vector<Ref<Node>>(listCardPlayer)) {
    if (card) sequence_.Also(FlipCard(card, false));
    co_await NextFrame();
  }
  co_await Seconds(0.25);
  for (const Ref<Node>& card : std::vector<Ref<Node>>(listCardBanker)) {
    if (card) sequence_.Also(FlipCard(card, false));
    co_await NextFrame();
  }
}

void BaccaratGamePlay::ShowResultEndMatch() {
  for (const int area : Data().listIdBetWin) {
    if (!rules::IsArea(area)) continue;
    Node& glow = Table().At("Areas/Area" + std::to_string(area) + "/Glow");
    glow.SetActive(true);
    glow.SetOpacity(0);
    FadeTo(glow, 1, 0.1f);
  }
}

// Chips

Vec3 BaccaratGamePlay::SpotOf(int area, int seatIndex) const {
  if (!rules::IsArea(area)) return Table().At("Chips").WorldPosition();
  const Ref<Node> spot = Table().Find("Areas/Area" + std::to_string(area) + "/Spots/Seat" + std::to_string(seatIndex));
  return spot ? spot->WorldPosition() : Table().At("Areas/Area" + std::to_string(area)).WorldPosition();
}

Node& BaccaratGamePlay::RackOf(int type) const {
  return Table().At("Rack/Spot" + std::to_string(std::clamp(type, 0, static_cast<int>(kChipValues.size()) - 1)));
}

Node& BaccaratGamePlay::MakeChip(int kind, std::int64_t owner, int area, Node& parent) {
  Node& chip = Table().At("Templates/Chip" + std::to_string(kind)).Clone(parent);
  chip.SetActive(true);
  BaccaratPhinh& face = chip.Need<BaccaratPhinh>();
  face.userId = owner;
  face._typebet = area;
  face.coinPhinh = kChipValues[static_cast<std::size_t>(kind)];
  const Ref<BaccaratPhinh> held = &face;
  // A chip lies on its area: a tap on it bets there as a tap beside it would, and shows its owner's total.
  OnTap(chip, "", this, [this, held] {
    if (!held) return;
    ShowBarOf(*held);
    Room().Betting(held->_typebet);
  });
  listPhinhInstance.push_back(held);
  return chip;
}

std::vector<Ref<BaccaratPhinh>> BaccaratGamePlay::ChipsOf(std::int64_t userid, int idbet) const {
  std::vector<Ref<BaccaratPhinh>> chips;
  for (const Ref<BaccaratPhinh>& chip : listPhinhInstance) {
    if (chip && chip->userId == userid && chip->_typebet == idbet) chips.push_back(chip);
  }
  return chips;
}

void BaccaratGamePlay::OnReceiveBet(std::int64_t userid, int idBet, std::int64_t coinBet, std::int64_t remainCoin) {
  BaccaratRoomChairInfo* seat = Room().SeatOf(userid);
  if (!seat) return;
  seat->SetCoin(remainCoin);
  const auto lying = static_cast<float>(ChipsOf(userid, idBet).size());
  const Vec3 target = SpotOf(idBet, seat->indexOnTable) + Vec3(0, kChipStackStep * lying, 0);
  const std::vector<TABLE::ChipPiece> flying = layer_.BetChips(TableChips(), coinBet);
  if (flying.empty()) return;
  Node& chip = MakeChip(flying.front().kind, userid, idBet, Table().At("Chips"));
  chip.Need<BaccaratPhinh>().coinPhinh = coinBet;
  chip.SetWorldPosition(seat->node().WorldPosition());
  chip.SetScale(Vec3(1.5f, 1.5f, 1));
  ZUVI::MoveTo(chip, target, timeFlyPhinh, Space::World).Eased(Ease::OutQuart).OnComplete([this, userid, idBet] {
    ChangePhinh(userid, idBet);
  });
  ScaleTo(chip, 1, timeFlyPhinh).Eased(Ease::InBack);
  if (userid == Me()) BaccaratSoundFxManager::Play("chip");
}

void BaccaratGamePlay::ChangePhinh(std::int64_t userid, int idbet) {
  const std::vector<Ref<BaccaratPhinh>> old = ChipsOf(userid, idbet);
  std::int64_t total = 0;
  for (const Ref<BaccaratPhinh>& chip : old) total = TABLE::AddCapped(total, chip->coinPhinh);
  if (old.size() > 1) {
    if (total < 1) return;
    std::vector<TABLE::ChipPiece> split = layer_.Regroup(TableChips(), total);
    if (split.empty()) return;
    if (split.size() > kMostChipsInStack) split.resize(kMostChipsInStack);
    const Vec3 base = old.front()->node().WorldPosition();
    const std::size_t made = std::min(old.size(), split.size());
    for (std::size_t i = 0; i < made; ++i) {
      Node& chip = MakeChip(split[i].kind, userid, idbet, Table().At("Chips"));
      chip.SetWorldPosition(base + Vec3(0, kChipStackStep * static_cast<float>(i), 0));
    }
    for (const Ref<BaccaratPhinh>& chip : old) {
      std::erase(listPhinhInstance, chip);
      std::erase(joinedChips_, chip);
      KillTweens(chip->node());
      chip->node().Destroy();
    }
  }
  InstanceBarTotalBet(userid, idbet, total, true);
}

void BaccaratGamePlay::InstanceBarTotalBet(std::int64_t userid, int idbet, std::int64_t totalcoin, bool isCheckMe) {
  if (isCheckMe && userid != Me()) return;
  BaccaratRoomChairInfo* seat = Room().SeatOf(userid);
  if (!seat) return;
  const auto lying = static_cast<float>(ChipsOf(userid, idbet).size());
  Node& bars = Table().At("Bars");
  const Vec3 at = bars.ToLocal(SpotOf(idbet, seat->indexOnTable)) + Vec3(0, kChipStackStep * lying + 10, 0);
  for (const Ref<BaccaratBarTotalBet>& bar : bars.GetAllBelow<BaccaratBarTotalBet>()) {
    if (bar && bar->userid == userid && bar->idbet == idbet && !bar->node().IsDoomed()) {
      return bar->UpdateTotalBet(totalcoin, at, userid, idbet);
    }
  }
  Node& bar = Table().At("Templates/Bar").Clone(bars);
  bar.SetActive(true);
  bar.Add<BaccaratBarTotalBet>().UpdateTotalBet(totalcoin, at, userid, idbet);
}

void BaccaratGamePlay::ShowBarOf(const BaccaratPhinh& chip) {
  std::int64_t total = 0;
  for (const Ref<BaccaratPhinh>& other : ChipsOf(chip.userId, chip._typebet))
    total = TABLE::AddCapped(total, other->coinPhinh);
  InstanceBarTotalBet(chip.userId, chip._typebet, total, false);
}

void BaccaratGamePlay::ClearChipsOf(std::int64_t userid) {
  for (const Ref<BaccaratPhinh>& chip : listPhinhInstance) {
    if (chip && chip->userId == userid) {
      KillTweens(chip->node());
      chip->node().Destroy();
    }
  }
  std::erase_if(listPhinhInstance,
                [userid](const Ref<BaccaratPhinh>& chip) { return !chip || chip->userId == userid; });
  std::erase_if(joinedChips_, [userid](const Ref<BaccaratPhinh>& chip) { return !chip || chip->userId == userid; });
}

void BaccaratGamePlay::ClearJoinedChips() {
  for (const Ref<BaccaratPhinh>& chip : joinedChips_) {
    if (!chip) continue;
    std::erase(listPhinhInstance, chip);
    chip->node().Destroy();
  }
  joinedChips_.clear();
}

void BaccaratGamePlay::instanceJoinMidGame(std::int64_t userid, int idbet, std::int64_t coinBet) {
  BaccaratRoomChairInfo* seat = Room().SeatOf(userid);
  if (!seat || coinBet < 1) return;
  std::vector<TABLE::ChipPiece> split = layer_.Regroup(TableChips(), coinBet);
  if (split.size() > kMostChipsInStack) split.resize(kMostChipsInStack);
  // A state lists each bet of a user apart: the stacks of one area go on where the last one ended.
  const std::size_t lying = ChipsOf(userid, idbet).size();
  const Vec3 base = SpotOf(idbet, seat->indexOnTable);
  for (std::size_t i = 0; i < split.size(); ++i) {
    Node& chip = MakeChip(split[i].kind, userid, idbet, Table().At("Chips"));
    chip.SetWorldPosition(base + Vec3(0, kChipStackStep * static_cast<float>(lying + i), 0));
    joinedChips_.push_back(&chip.Need<BaccaratPhinh>());
  }
}

void BaccaratGamePlay::CollectPhinhLose() {
  for (const Ref<BaccaratPhinh>& chip : listPhinhInstance) {
    if (!chip || Won(chip->_typebet)) continue;
    ZUVI::MoveTo(chip->node(), RackOf(chip->typePhinh).WorldPosition(), timeFlyPhinh, Space::World)
        .Eased(Ease::OutQuart);
    ScaleTo(chip->node(), 0.5f, timeFlyPhinh).Eased(Ease::InBack);
  }
  if (!listPhinhInstance.empty()) BaccaratSoundFxManager::Play("chips");
}

void BaccaratGamePlay::DeleteAllPhinhLose() {
  for (auto it = listPhinhInstance.rbegin(); it != listPhinhInstance.rend(); ++it) {
    if (*it && !Won((*it)->_typebet)) (*it)->node().Destroy();
  }
  std::erase_if(listPhinhInstance, [this](const Ref<BaccaratPhinh>& chip) { return !chip || !Won(chip->_typebet); });
}

void BaccaratGamePlay::PayPhinh() {
  std::vector<Ref<BaccaratPhinh>> winners;
  std::vector<int> lying;
  for (const Ref<BaccaratPhinh>& chip : listPhinhInstance) {
    if (!chip) continue;
    const std::vector<TABLE::ChipPiece> piece = layer_.BetChips(TableChips(), chip->coinPhinh);
    if (piece.empty()) continue;
    winners.push_back(chip);
    lying.push_back(piece.front().kind);
  }
  // The bank matches each winning chip with its copy, which flies from the rack onto it.
  for (const TABLE::PayoutChips& pay : layer_.Payout(lying)) {
    const Ref<BaccaratPhinh>& chip = winners[pay.matches];
    for (int n = 0; n < pay.count; ++n) {
      Node& copy = MakeChip(pay.kind, chip->userId, chip->_typebet, Table().At("Chips"));
      copy.Need<BaccaratPhinh>().coinPhinh = chip->coinPhinh;
      copy.SetWorldPosition(RackOf(chip->typePhinh).WorldPosition());
      copy.SetScale(Vec3(0.2f, 0.2f, 1));
      const Vec3 jitter(static_cast<float>(Rng().Int(-5, 5)), static_cast<float>(Rng().Int(-5, 5)), 0);
      ZUVI::MoveTo(copy, chip->node().WorldPosition() + jitter, timeFlyPhinh + 0.2f, Space::World).Eased(Ease::InBack);
      ScaleTo(copy, 1, timeFlyPhinh + 0.2f).Eased(Ease::InOutBack);
    }
  }
  if (!winners.empty()) BaccaratSoundFxManager::Play("chips");
}

void BaccaratGamePlay::CollectPhinhWin() {
  for (const Ref<BaccaratPhinh>& chip : listPhinhInstance) {
    if (!chip) continue;
    BaccaratRoomChairInfo* seat = Room().SeatOf(chip->userId);
    if (!seat) continue;  // an owner who left: the chip waits where it is
    ZUVI::MoveTo(chip->node(), seat->node().WorldPosition(), timeFlyPhinh, Space::World).Eased(Ease::InBack);
    ScaleTo(chip->node(), 1.2f, timeFlyPhinh).Eased(Ease::InOutBack);
  }
}

void BaccaratGamePlay::DeleteAllPhinh() {
  Table().At("Chips").DestroyChildren();
  listPhinhInstance.clear();
  joinedChips_.clear();
}

void BaccaratGamePlay::UpdateAllCoinOfUsers() { Room().UpdateCoinAllChair(); }

ZUVI_SCRIPT(BaccaratPhinh)
ZUVI_SCRIPT(BaccaratGamePlay)

}  // namespace ZUVI::XARN::Baccarat
