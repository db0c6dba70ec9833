#include "fish/bonus/lat_hinh.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "base/coin_text.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fish/bonus/bonus_table.h"
#include "fish/room/battle_manager.h"
#include "fish/room/table_effects.h"

namespace ZUVI {
namespace {

constexpr char kAutoTask[] = "auto";
constexpr char kRevealTask[] = "reveal";
constexpr char kEndTask[] = "end";
/// Seconds that a card is lifted before it turns, after which an automatic round picks the next.
constexpr float kLift = 0.7f;
/// From the round's end: the cash coins at 1 s, the board leaves at 2 s, the won coins fly at 4 s, all gone at 7 s.
constexpr float kCashCoins = 1, kBoardLeaves = 2, kRewardFlies = 4, kGone = 7;

std::string FacePicture(int face) { return "bonus_card_face_" + std::to_string(face); }

}  // namespace

void LatHinhManager::SetData(const CMD_S_BonusGameBegin& begin) {
  if (const Ref<Node> reward = node().Find("Board/Reward"); reward && !reward_) rewardHome_ = reward->position();
  BringRewardHome();
  PickPanel::SetData(begin.UserID, begin.BonusID, begin.Point);
  Stop(kAutoTask);
  point_ = begin.Point;
  enableAutoOpen_ = false;
  multi_.fill(1);
  filled_.fill(0);
  answered_.fill(false);
  // A list of numbers, each read as it stands (0 and below too); an entry that is no number, and a face beyond the
  // list, stay at 1. Entries past the fifth are not read.
  std::string_view list = begin.ArrayMulti.raw();
  list = list.substr(0, list.find('\0'));
  for (int face = 0; face < kFaces && !list.empty(); ++face) {
    const std::size_t comma = list.find(',');
    const std::string_view entry = list.substr(0, comma);
    int value = 0;
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
    if (error == std::errc() && end == entry.data() + entry.size()) multi_[face] = value;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  for (int face = 0; face < kFaces; ++face) {
    const std::string row = "Board/Faces/Face" + std::to_string(face);
    if (const Ref<Text> text = node().Find<Text>(row + "/Multi")) text->SetText("X " + std::to_string(multi_[face]));
    if (const Ref<Text> text = node().Find<Text>(row + "/Reward")) text->SetText(std::to_string(reward(face)));
    for (int slot = 0; slot < kSlotsPerFace; ++slot) {
      if (const Ref<Image> image = node().Find<Image>(row + "/Slot" + std::to_string(slot))) {
        image->SetPictureNamed(ClosedPicture());
        image->node().SetScale(1);
      }
    }
  }
  picked_.fill(false);
  over_ = false;
}

void LatHinhManager::onItemClick(int index) {
  // Once the countdown has run out the cards are picked by themselves; a tap counts no more.
  if (enableAutoOpen_) return;
  Pick(index);
}

void LatHinhManager::Pick(int index) {
  if (index < 0 || index >= itemCount() || index >= kCards || over_) return;
  // A card is turned once by a tap; the automatic picks may ask again for one whose answer has not come.
  if (picked_[index] && !enableAutoOpen_) return;
  picked_[index] = true;
  SendPick(bonusId_, index);
}

void LatHinhManager::SendPick(std::int32_t bonusId, int index) {
  BattleManager::Instance().SendLatHinhChoice({.BonusID = bonusId, .ItemID = index});
}

void LatHinhManager::OnCountdownEnd() {
  enableAutoOpen_ = true;
  StartAutoOpen();
}

int LatHinhManager::NextAutoPick() const { return FirstUnanswered(answered_, itemCount()); }

void LatHinhManager::StartAutoOpen() {
  if (const int card = NextAutoPick(); card >= 0) Pick(card);
}

void LatHinhManager::ShowResultChoice(int index, int itemValue, bool end) {
  const int face = itemValue - 1;
  if (index < 0 || index >= kCards || index >= itemCount() || face < 0 || face >= kFaces) return;
  answered_[index] = true;
  // A face whose three slots are full shows no more, and nothing picks on after it.
  if (filled_[face] >= kSlotsPerFace) return;
  const int slot = filled_[face]++;
  const std::string slotPath = "Board/Faces/Face" + std::to_string(face) + "/Slot" + std::to_string(slot);
  const Ref<Image> card = ItemAt(index)->Find<Image>("Picture");
  const Ref<Image> image = node().Find<Image>(slotPath);
  // The card and its slot shiver as they are lifted, then turn over to the face.
  for (const Ref<Image>& each : {card, image}) {
    if (each) PunchScale(each->node(), 0.15f, kLift, 4).OwnedBy(this);
  }
  After(
      kLift,
      [this, card, image, face] {
        for (const Ref<Image>& each : {card, image}) {
          if (!each) continue;
          KillTweens(each->node());
          each->SetPictureNamed(FacePicture(face));
          each->node().SetScale(Vec3(-0.25f, 1, 1));
          ScaleTo(each->node(), Vec3(1, 1, 1), 0.5f).Eased(Ease::OutBack).OwnedBy(this);
        }
      },
      kRevealTask);
  if (enableAutoOpen_ && !end) After(kLift, [this] { StartAutoOpen(); }, kAutoTask);
}

void LatHinhManager::ShowResultEndGame(std::int64_t money) {
  StopCountdown();
  Stop(kAutoTask);
  over_ = true;
  Lock();
  ShowEndMask();
  // The won coins show at once over the cards, and stay on the screen as the board leaves.
  if (const Ref<Node> reward = node().Find("Board/Reward")) {
    if (const Ref<Text> value = reward->Find<Text>("Value"))
      value->SetText(GroupDigits(std::max<std::int64_t>(0, money)));
    reward->SetActive(true);
    reward->SetScale(0);
    ScaleTo(*reward, 1, 1).Eased(Ease::OutBack).OwnedBy(this);
    KeepOnScreen(*reward);
    reward_ = reward;
  }
  After(kCashCoins, [] { TableEffects::PlayCashCoinEffect(); }, kEndTask);
  SlideAway(kBoardLeaves);
  After(
      kRewardFlies,
      [this] {
        if (!reward_) return;
        MoveTo(*reward_, WinnerPoint(), 1).Eased(Ease::Linear).OwnedBy(this);
        ScaleTo(*reward_, 0, 1).Eased(Ease::Linear).OwnedBy(this);
      },
      kEndTask);
  After(
      kGone,
      [this] {
        BringRewardHome();
        node().SetActive(false);
      },
      kEndTask);
}

void LatHinhManager::BringRewardHome() {
  const Ref<Node> board = node().Find("Board");
  if (!reward_ || !board) return;
  KillTweens(*reward_);
  reward_->SetParent(*board);
  reward_->SetPosition(rewardHome_);
  reward_->SetScale(1);
  reward_->SetActive(false);
  reward_ = nullptr;
}

void LatHinhManager::OnDisabled() {
  BringRewardHome();
  PickPanel::OnDisabled();
}

namespace BonusGames {

void BeginLatHinh(const CMD_S_BonusGameBegin& begin) { BeginRound<LatHinhManager>(begin); }

void dealMiniGameOpenImageResult(const CMD_S_OpenImageResult& result) {
  LatHinhManager* panel = ShownPanel<LatHinhManager>();
  if (panel) panel->ShowResultChoice(result.ItemID, result.ItemValue, result.Result == 1);
  if (result.Result != 1) return;
  if (panel) panel->ShowResultEndGame(result.Score);
  // The round's end pays the seat, whether or not a board is shown.
  BonusTable::EndRound(result.UserID, result.FishScore);
}

}  // namespace BonusGames
}  // namespace ZUVI
