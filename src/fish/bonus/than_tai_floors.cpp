#include "fish/bonus/than_tai_floors.h"

#include <algorithm>
#include <string>

#include "base/coin_text.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fish/bonus/bonus_table.h"
#include "fish/room/battle_manager.h"
#include "fish/room/table_effects.h"
#include "framework/language/tr.h"

namespace ZUVI {
namespace {

constexpr char kAutoTask[] = "auto";
constexpr char kFloorTask[] = "floor";
constexpr char kEndTask[] = "end";
constexpr char kRevealTask[] = "reveal";
/// After a shell has opened: its arrow flies at 1.1 s, and its slot lights at 2 s.
constexpr float kArrowFlies = 1.1f, kArrowLights = 2;
/// From the round's end: the matching pair moves at 2 s, the win shows at 3.5 s, the board goes from 4.5 s.
constexpr float kPairMoves = 2, kWinShows = 3.5f, kBoardGoes = 4.5f;
/// From the board's going: the win flies to the winner's gun 2.5 s later.
constexpr float kWinFlies = 2.5f;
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
  // Nothing is won before the last shell: the win plate starts at nothing, beside the stake.
  ShowMoney(0);
}

void BonusGameThanTaiManager::BringPairHome() {
  for (FlownNumber& flown : pair_) {
    if (flown.number && flown.shell >= 0 && flown.shell < itemCount()) flown.number->SetParent(*ItemAt(flown.shell));
    flown = {};
  }
}

void BonusGameThanTaiManager::ResetShells() {
  Stop(kRevealTask);
  BringPairHome();
  // Where each shell's mark and number rest, read once before anything moves them.
  if (markHome_.empty()) {
    for (int shell = 0; shell < itemCount(); ++shell) {
      const Ref<Node> mark = ItemAt(shell)->Find("Mark");
      const Ref<Node> value = ItemAt(shell)->Find("Value");
      markHome_.push_back(mark ? mark->position() : Vec3(0));
      valueHome_.push_back(value ? value->position() : Vec3(0));
    }
  }
  answered_.assign(itemCount(), false);
  picked_.assign(itemCount(), false);
  for (int shell = 0; shell < itemCount(); ++shell) {
    Node& item = *ItemAt(shell);
    item.SetOpacity(1);
    if (const Ref<Image> picture = item.Find<Image>("Picture")) picture->SetPictureNamed(ClosedPicture());
    if (const Ref<Image> mark = item.Find<Image>("Mark")) {
      KillTweens(mark->node());
      mark->SetPictureNamed("bonus_question");
      mark->node().SetScale(1);
      if (shell < std::ssize(markHome_)) mark->node().SetPosition(markHome_[shell]);
    }
    if (const Ref<Node> value = item.Find("Value")) {
      KillTweens(*value);
      value->SetScale(0);
      if (value->parent() != &item) value->SetParent(item);
      if (shell < std::ssize(valueHome_)) value->SetPosition(valueHome_[shell]);
    }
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
  // The shell opens for 0.7 s; then its mark goes, and the arrow or the rate it hid comes up.
  if (const Ref<Image> picture = item.Find<Image>("Picture")) picture->SetPictureNamed(OpenPicture());
  PunchScale(item, 0.12f, kOpen).OwnedBy(this);
  // A shell that holds neither arrow nor rate keeps its mark.
  if (value < 0) return;
  After(
      kOpen,
      [this, index, value] {
        Node& shell = *ItemAt(index);
        const Ref<Image> mark = shell.Find<Image>("Mark");
        if (mark) ScaleTo(mark->node(), 0, 0.5f).Eased(Ease::InBack).OwnedBy(this);
        if (value == 0) {
          if (!mark) return;
          mark->SetPictureNamed("bonus_arrow_on");
          ScaleTo(mark->node(), 1, 0.5f).Delay(0.5f).Eased(Ease::InBack).OwnedBy(this);
          return;
        }
        if (const Ref<Text> text = shell.Find<Text>("Value")) {
          text->SetText(std::to_string(value));
          text->node().SetScale(0);
          text->node().SetOpacity(1);
          ScaleTo(text->node(), 1, 0.5f).Delay(0.5f).Eased(Ease::OutBack).OwnedBy(this);
        }
      },
      kRevealTask);
}

void BonusGameThanTaiManager::ShowResultChoice(int index, int itemValue, bool end) {
  if (index < 0 || index >= itemCount()) return;
  answered_[index] = true;
  Reveal(index, itemValue);
  // An arrow flies from its shell into the next slot, which lights, and rests there until its shell fades; one beyond
  // the slots only shows on its shell.
  if (itemValue == 0 && arrows_ < kArrowSlots) {
    const int slot = arrows_++;
    const Ref<Node> mark = ItemAt(index)->Find("Mark");
    const Ref<Node> arrow = node().Find("Board/Arrows/Arrow" + std::to_string(slot));
    if (mark && arrow) {
      // Its shell is drawn last, so that the arrow passes over the other shells on its way down.
      ItemAt(index)->MoveToFront();
      const Vec3 to = mark->position() + (arrow->WorldPosition() - mark->WorldPosition());
      MoveTo(*mark, Vec3(Vec2(to), mark->position().z), 0.5f)
          .Delay(kOpen + kArrowFlies)
          .Eased(Ease::Linear)
          .OwnedBy(this);
    }
    After(
        kOpen + kArrowLights,
        [this, slot] {
          if (const Ref<Image> lit = node().Find<Image>("Board/Arrows/Arrow" + std::to_string(slot))) {
            lit->SetPictureNamed("bonus_arrow_on");
            PunchScale(lit->node(), 0.3f, 0.5f).OwnedBy(this);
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
  SetDataToListValue(result);
  const std::int64_t score = std::max<std::int64_t>(0, result.Score);
  // The earlier shell of the same rate, or the first shell when none has it.
  int partner = 0;
  for (int shell = 0; shell < itemCount(); ++shell) {
    if (shell != result.ItemID && answered_[shell] && shell < std::ssize(values_) &&
        values_[shell] == result.ItemValue) {
      partner = shell;
      break;
    }
  }
  StopCountdown();
  Stop(kAutoTask);
  Lock();
  for (int shell = 0; shell < itemCount(); ++shell) {
    picked_[shell] = true;
    if (!answered_[shell] && shell < std::ssize(values_)) Reveal(shell, values_[shell]);
    answered_[shell] = true;
  }
  ShowEndMask();
  // The two matching numbers fly to the middle, then onto the rate...
  const int final = result.ItemID >= 0 && result.ItemID < itemCount() ? result.ItemID : partner;
  if (!values_.empty()) {
    After(
        kPairMoves,
        [this, final, partner] {
          const Ref<Node> rate = node().Find("Board/Rate/Value");
          for (int i = 0; i < 2; ++i) {
            const int shell = i == 0 ? final : partner;
            const Ref<Node> number = ItemAt(shell)->Find("Value");
            if (!number) continue;
            pair_[i] = {number, shell};
            KeepOnScreen(*number);
            MoveTo(*number, Vec3(0, 0, number->position().z), 0.5f).Eased(Ease::Linear).OwnedBy(this);
            if (rate) {
              const Vec3 onRate = rate->WorldPosition() - node().WorldPosition();
              MoveTo(*number, Vec3(Vec2(onRate), number->position().z), 0.5f)
                  .Delay(1)
                  .Eased(Ease::Linear)
                  .OwnedBy(this);
            }
          }
        },
        kEndTask);
  }
  // ... which gives way to the win, beating on its plate...
  After(
      kWinShows,
      [this, score] {
        const Ref<Text> rate = node().Find<Text>("Board/Rate/Value");
        if (rate) rate->SetText("");
        // The pair stays on the rate's plate as the rate that paid, and leaves with the board.
        const Ref<Node> board = node().Find("Board");
        for (const FlownNumber& flown : pair_) {
          if (!flown.number) continue;
          KillTweens(*flown.number);
          if (rate) flown.number->SetWorldPosition(Vec2(rate->node().WorldPosition()));
          if (board) {
            flown.number->SetParent(*board, Node::Keep::World);
            flown.number->MoveToFront();
          }
        }
        Node* win = money();
        if (!win) return;
        if (const Ref<Text> text = win->Get<Text>()) text->SetText(GroupDigits(score));
        KeepOnScreen(*win);
        ScaleTo(*win, 2, 0.25f).Eased(Ease::InOutBack).PingPong().OwnedBy(this);
      },
      kEndTask);
  // ... and, as the board slides away, grows in the middle and flies to the winner's gun.
  After(
      kBoardGoes,
      [this] {
        SlideAway(1);
        HideAfter(6);
        After(1, [] { TableEffects::PlayCashCoinEffect(); }, kEndTask);
        Node* win = money();
        if (!win) return;
        After(
            1,
            [this] {
              Node* shown = money();
              if (!shown) return;
              KillTweens(*shown);
              MoveTo(*shown, Vec3(0, 0, shown->position().z), 0.5f).Eased(Ease::Linear).OwnedBy(this);
              ScaleTo(*shown, Vec3(4, 4, 1), 0.5f).Eased(Ease::Linear).OwnedBy(this);
              // It rests in the middle until 2.5 s after the board began to go, then flies.
              MoveTo(*shown, WinnerPoint(), 0.5f).Delay(kWinFlies - 1).Eased(Ease::Linear).OwnedBy(this);
              ScaleTo(*shown, 0, 0.5f).Delay(kWinFlies - 1).Eased(Ease::Linear).OwnedBy(this);
            },
            kEndTask);
      },
      kEndTask);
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
