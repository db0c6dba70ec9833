/*
 * Gives the bonus panels a narrow way to the room's table. The table is looked up on each call,
 * and without one the seat functions fall back to -1, false, no action or a point off the screen.
 * EndRound ties the others together when a round is over.
 */
#include "fish/bonus/bonus_table.h"

#include "fish/bonus/bonus_progress.h"

#include "engine/scene/node.h"
#include "fish/room/game_player.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/idle_exit.h"
#include "fish/weapons/gun.h"

namespace ZUVI::BonusTable {

int SeatOf(std::int32_t userId) {
  GameTableUI* table = GameTableUI::Instance();
  const int seat = table ? table->getSeatNoFromUserId(userId) : -1;
  return GameTableUI::IsValidSeat(seat) ? seat : -1;
}

bool IsOwnSeat(int seat) {
  GameTableUI* table = GameTableUI::Instance();
  // The seat is checked before the lookup, so -1 from SeatOf can be passed straight in.
  const GamePlayer* player = table && GameTableUI::IsValidSeat(seat) ? table->getPlayerFromSeatNo(seat) : nullptr;
  return player && player->isMe;
}

void SetMoney(int seat, std::int64_t money) {
  GameTableUI* table = GameTableUI::Instance();
  if (GamePlayer* player = table && GameTableUI::IsValidSeat(seat) ? table->getPlayerFromSeatNo(seat) : nullptr)
    player->SetMoney(money);
}

Vec2 GunPoint(int seat) {
  GameTableUI* table = GameTableUI::Instance();
  GamePlayer* player = table && GameTableUI::IsValidSeat(seat) ? table->getPlayerFromSeatNo(seat) : nullptr;
  if (player && player->gun()) return player->gun()->Position();
  return {kScreenWidth / 2, kScreenHeight * 1.5f};
}

void SuspendIdle(bool suspended) {
  if (GameTableUI* table = GameTableUI::Instance()) {
    if (const Ref<IdleExit> idle = table->node().Get<IdleExit>()) idle->SetSuspended(suspended);
  }
}

Node& AwardLayerOver(Node& board) {
  constexpr char kName[] = "AwardOver";
  Ref<Node> over = board.Find(kName);
  // The layer is made once for a board and found by name afterwards.
  if (!over) {
    over = &board.AddChild(kName);
    // The board stands in the middle of the screen: its corner is the screen's.
    over->SetPosition(Vec3(-kScreenWidth / 2, -kScreenHeight / 2, 0));
  }
  // Repeated on each call, as children added since would otherwise come after it.
  over->MoveToFront();
  return *over;
}

void EndRound(std::int32_t userId, std::int64_t money) {
  // For an unknown user no seat is paid, but the idle check and the bar are still reset.
  SetMoney(SeatOf(userId), money);
  SuspendIdle(false);
  BonusProgress::Empty();
}

}  // namespace ZUVI::BonusTable
