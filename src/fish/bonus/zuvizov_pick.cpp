#include "fish/bonus/zuvizov_pick.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "fish/bonus/bonus_progress.h"
#include "fish/bonus/bonus_table.h"
#include "fish/bonus/lat_hinh.h"
#include "fish/bonus/than_tai_floors.h"
#include "fish/room/battle_manager.h"

namespace ZUVI {
namespace {

constexpr int kLatHinhType = 1;
constexpr int kThanTaiType = 2;
constexpr int kZuvIzovType = 3;

}  // namespace

void BonusGameZuvIzovManager::SendPick(std::int32_t bonusId, int index) {
  BattleManager::Instance().SendZuvIzovChoice({.BonusID = bonusId, .ItemID = index});
}

void BonusGameZuvIzovManager::ShowResultChoice(const CMD_S_BonusGameZuvIzovResult& result) {
  StopCountdown();
  // A list that is not one number an item is dropped: the items keep what they showed.
  if (const auto values = ParseValues(result.ListValue.raw(), itemCount()); values && !values->empty())
    SetItemTexts(*values);
  // An answer that names no chest still ends the round, which the room pays: the board closes rather than stay over
  // the room with nothing left to tap.
  if (result.ItemID < 0 || result.ItemID >= itemCount()) {
    Lock();
    return Hide(0);
  }
  SetItemText(result.ItemID, result.ItemValue);
  PlayWin(result.ItemID, result.Score);
}

namespace BonusGames {

void dealBonusGameBegin(const CMD_S_BonusGameBegin& begin) {
  // Any start fills the progress frame, even of a bonus that this room does not play.
  BonusProgress::Fill(begin.Point);
  if (begin.Type == kLatHinhType) return BeginLatHinh(begin);
  if (begin.Type == kThanTaiType) return BeginThanTai(begin);
  if (begin.Type == kZuvIzovType) BeginRound<BonusGameZuvIzovManager>(begin);
}

void dealBonusGameZuvIzovResult(const CMD_S_BonusGameZuvIzovResult& result) {
  // Every result ends the round, and the seat's money is the server's, whether or not a board is shown.
  if (BonusGameZuvIzovManager* panel = ShownPanel<BonusGameZuvIzovManager>()) panel->ShowResultChoice(result);
  BonusTable::EndRound(result.UserID, result.FishScore);
}

}  // namespace BonusGames
}  // namespace ZUVI
