#include "fish/bonus/lat_hinh.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fish/bonus/bonus_table.h"
#include "fish/room/battle_manager.h"

namespace ZUVI {
namespace {

constexpr char kAutoTask[] = "auto";
/// Seconds that a card takes to turn, after which an automatic round picks the next.
constexpr float kTurn = 0.7f;

std::string FacePicture(int face) { return "bonus_card_face_" + std::to_string(face); }

}  // namespace

void LatHinhManager::SetData(const CMD_S_BonusGameBegin& begin) {
  PickPanel::SetData(begin.UserID, begin.BonusID, begin.Point);
  Stop(kAutoTask);
  point_ = begin.Point;
  enableAutoOpen_ = false;
  multi_.fill(1);
  filled_.fill(0);
  answered_.fill(false);
  // A list of numbers: what is no number, or beyond the fifth, leaves its face at 1.
  if (const auto values = ParseValues(begin.ArrayMulti.raw(), 64)) {
    for (int face = 0; face < kFaces && face < std::ssize(*values); ++face) multi_[face] = std::max(1, (*values)[face]);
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
  if (const Ref<Image> card = ItemAt(index)->Find<Image>("Picture")) {
    card->SetPictureNamed(FacePicture(face));
    card->node().SetScale(Vec3(-0.25f, 1, 1));
    ScaleTo(card->node(), Vec3(1, 1, 1), 0.5f).Eased(Ease::OutBack).OwnedBy(this);
  }
  const std::string slotPath = "Board/Faces/Face" + std::to_string(face) + "/Slot" + std::to_string(slot);
  if (const Ref<Image> image = node().Find<Image>(slotPath)) {
    image->SetPictureNamed(FacePicture(face));
    image->node().SetScale(Vec3(-0.25f, 1, 1));
    ScaleTo(image->node(), Vec3(1, 1, 1), 0.5f).Eased(Ease::OutBack).OwnedBy(this);
  }
  if (enableAutoOpen_ && !end) After(kTurn, [this] { StartAutoOpen(); }, kAutoTask);
}

void LatHinhManager::ShowResultEndGame(std::int64_t money) {
  StopCountdown();
  Stop(kAutoTask);
  over_ = true;
  CountWinAndFly(money);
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
