#include "fish/bonus/than_tai_floors.h"

#include <string>

#include "base/coin_text.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fish/bonus/bonus_table.h"
#include "fish/room/battle_manager.h"
#include "framework/language/tr.h"

namespace ZUVI {
namespace {

constexpr char kAutoTask[] = "auto";
constexpr char kFloorTask[] = "floor";
/// Seconds that a shell takes to open, and the floor change's fade and its new shells.
constexpr float kOpen = 0.7f, kFade = 2, kNewShells = 4;

}  // namespace

void BonusGameThanTaiManager::SetData(const CMD_S_BonusGameBegin& begin) {
  PickPanel::SetData(begin.UserID, begin.BonusID, begin.Point);
  Stop(kAutoTask);
  Stop(kFloorTask);
  floor_ = 0;
  arrows_ = 0;
  enableAutoOpen_ = false;
  values_.clear();
  ResetShells();
  ShowFloors();
  for (int slot = 0; slot < kArrowSlots; ++slot)
    if (const Ref<Image> arrow = node().Find<Image>("Board/Arrows/Arrow" + std::to_string(slot)))
      arrow->SetPictureNamed("bonus_arrow_off");
  if (const Ref<Text> stake = node().Find<Text>("Board/Stake/Value")) stake->SetText(GroupDigits(begin.Point));
  if (const Ref<Text> rate = node().Find<Text>("Board/Rate/Value")) rate->SetText("0");
}

void BonusGameThanTaiManager::ResetShells() {
  answered_.assign(itemCount(), false);
  picked_.assign(itemCount(), false);
  for (int shell = 0; shell < itemCount(); ++shell) {
    Node& item = *ItemAt(shell);
    item.SetOpacity(1);
    if (const Ref<Image> picture = item.Find<Image>("Picture")) picture->SetPictureNamed(ClosedPicture());
    if (const Ref<Image> mark = item.Find<Image>("Mark")) {
      mark->SetPictureNamed("bonus_question");
      mark->node().SetScale(1);
    }
    if (const Ref<Node> value = item.Find("Value")) value->SetScale(0);
  }
}

void BonusGameThanTaiManager::ShowFloors() {
  for (int f = 0; f < kFloors; ++f) {
    if (const Ref<Text> label = node().Find<Text>("Board/Floors/Floor" + std::to_string(f) + "/Label"))
      label->SetText(Tr("key_bonusgame_thantai_tang", f + 1));
    // The floors climbed so far are lit; after the last climb all of them.
    const bool lit = f == floor_ || floor_ >= kFloors - 1;
    if (const Ref<Image> marker = node().Find<Image>("Board/Floors/Floor" + std::to_string(f) + "/Plate"))
      marker->SetPictureNamed(lit ? "bonus_floor_on" : "bonus_floor_off");
  }
}

void BonusGameThanTaiManager::onItemClick(int index) {
  if (index < 0 || index >= itemCount() || picked_[index] || answered_[index]) return;
  picked_[index] = true;
  SendPick(bonusId_, index);
}

void BonusGameThanTaiManager::SendPick(std::int32_t bonusId, int index) {
  BattleManager::Instance().SendThanTaiChoice({.BonusID = bonusId, .ItemID = index});
}

void BonusGameThanTaiManager::OnCountdownEnd() {
  enableAutoOpen_ = true;
  if (const int shell = NextAutoPick(); shell >= 0) {
    picked_[shell] = false;
    onItemClick(shell);
  }
}

int BonusGameThanTaiManager::NextAutoPick() const { return FirstUnanswered(answered_, itemCount()); }

void BonusGameThanTaiManager::Reveal(int index, int value) {
  Node& item = *ItemAt(index);
  if (const Ref<Image> picture = item.Find<Image>("Picture")) picture->SetPictureNamed(OpenPicture());
  PunchScale(item, 0.12f, 0.4f).OwnedBy(this);
  const Ref<Image> mark = item.Find<Image>("Mark");
  if (value == 0 && mark) {
    mark->SetPictureNamed("bonus_arrow_on");
    mark->node().SetScale(0);
    ScaleTo(mark->node(), 1, 0.5f).Delay(0.2f).Eased(Ease::OutBack).OwnedBy(this);
    return;
  }
  if (mark) ScaleTo(mark->node(), 0, 0.3f).Eased(Ease::InBack).OwnedBy(this);
  if (value < 0) return;
  if (const Ref<Text> text = item.Find<Text>("Value")) {
    text->SetText("x" + std::to_string(value));
    ScaleTo(text->node(), 1, 0.5f).Delay(0.3f).Eased(Ease::OutBack).OwnedBy(this);
    FadeTo(text->node(), 1, 0.3f).Delay(0.3f).OwnedBy(this);
  }
}

void BonusGameThanTaiManager::ShowResultChoice(int index, int itemValue, bool end) {
  if (index < 0 || index >= itemCount()) return;
  answered_[index] = true;
  Reveal(index, itemValue);
  // An arrow lights the next slot; one beyond the slots only shows on its shell.
  if (itemValue == 0 && arrows_ < kArrowSlots) {
    const int slot = arrows_++;
    After(
        kOpen,
        [this, slot] {
          if (const Ref<Image> arrow = node().Find<Image>("Board/Arrows/Arrow" + std::to_string(slot))) {
            arrow->SetPictureNamed("bonus_arrow_on");
            PunchScale(arrow->node(), 0.3f, 0.5f).OwnedBy(this);
          }
        },
        kFloorTask);
  }
  if (enableAutoOpen_ && !end) {
    After(
        kOpen,
        [this] {
          if (const int shell = NextAutoPick(); shell >= 0) onItemClick(shell);
        },
        kAutoTask);
  }
}

void BonusGameThanTaiManager::SetDataToListValue(const CMD_S_BonusGameThanTaiResult& result) {
  if (const auto values = ParseValues(result.ListValue.raw(), itemCount()); values && !values->empty())
    values_ = *values;
}

void BonusGameThanTaiManager::PlayNextFloorAnim(const CMD_S_BonusGameThanTaiResult& result) {
  Stop(kAutoTask);
  StopCountdown();
  StartCountdown();
  SetDataToListValue(result);
  for (int shell = 0; shell < itemCount(); ++shell) {
    picked_[shell] = true;
    if (!answered_[shell] && shell < std::ssize(values_)) Reveal(shell, values_[shell]);
    answered_[shell] = true;
  }
  After(
      kFade,
      [this] {
        for (int shell = 0; shell < itemCount(); ++shell) FadeTo(*ItemAt(shell), 0, 1).OwnedBy(this);
        floor_ = std::min(floor_ + 1, kFloors - 1);
        ShowFloors();
      },
      kFloorTask);
  After(
      kNewShells,
      [this] {
        ResetShells();
        for (int shell = 0; shell < itemCount(); ++shell) {
          ItemAt(shell)->SetOpacity(0);
          FadeTo(*ItemAt(shell), 1, 1).OwnedBy(this);
        }
      },
      kFloorTask);
}

void BonusGameThanTaiManager::ShowResultEndGame(const CMD_S_BonusGameThanTaiResult& result) {
  StopCountdown();
  Stop(kAutoTask);
  SetDataToListValue(result);
  for (int shell = 0; shell < itemCount(); ++shell) {
    picked_[shell] = true;
    if (!answered_[shell] && shell < std::ssize(values_)) Reveal(shell, values_[shell]);
    answered_[shell] = true;
  }
  if (const Ref<Text> rate = node().Find<Text>("Board/Rate/Value")) {
    rate->SetText("x" + std::to_string(std::max(0, result.ItemValue)));
    PunchScale(rate->node(), 0.4f, 0.8f).OwnedBy(this);
  }
  CountWinAndFly(result.Score);
}

namespace BonusGames {

void BeginThanTai(const CMD_S_BonusGameBegin& begin) { BeginRound<BonusGameThanTaiManager>(begin); }

void dealBonusGameThanTaiResult(const CMD_S_BonusGameThanTaiResult& result) {
  BonusGameThanTaiManager* panel = ShownPanel<BonusGameThanTaiManager>();
  const bool end = result.Result == BonusGameThanTaiManager::kEnd;
  if (panel) panel->ShowResultChoice(result.ItemID, result.ItemValue, end);
  if (panel && result.Result == BonusGameThanTaiManager::kNextFloor) panel->PlayNextFloorAnim(result);
  if (!end) return;
  if (panel) panel->ShowResultEndGame(result);
  BonusTable::EndRound(result.UserID, result.FishScore);
}

}  // namespace BonusGames
}  // namespace ZUVI
