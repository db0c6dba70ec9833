#include "games/slots/thantai/thantai_slot_game_login.h"

#include "base/log.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "games/slots/kit/slot_feeds.h"
#include "games/slots/kit/slot_session.h"
#include "games/slots/thantai/rules/thantai_rules.h"
#include "games/slots/thantai/thantai_gui_manager.h"
#include "games/slots/thantai/thantai_mini_game.h"
#include "games/slots/thantai/thantai_slot_manager.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::THANTAI {

using namespace ThanTaiCmdIndex;

SLOTS::SlotSession& ThanTaiSlotGameLogin::session() const { return node().Need<SLOTS::SlotSession>(); }

void ThanTaiSlotGameLogin::OnInstanceCreated() {
  XarnGameEventManager::Instance().RemoveAllCommand();
  SLOTS::SlotSession& game = session();
  game.SetOptions({.host = {.sound = GAMES::SoundOwner::Host,
                            .elsewhere = GAMES::ElsewhereLogout::AtOnce,
                            .offline = GAMES::OfflineLeave::Disconnect}});
  game.On<ThanTaiApplyFirstSlotInfoContent>(ThanTaiApplyFirstSlotInfoCmdIndex,
                                            [](const ThanTaiApplyFirstSlotInfoContent& record) {
                                              if (ThanTaiGUIManager* gui = ThanTaiGUIManager::instance())
                                                gui->OnFirstSlotInfo(record);
                                            });
  game.On<ThanTaiSpinSlotResultContent>(ThanTaiSpinSlotResultCmdIndex, [](const ThanTaiSpinSlotResultContent& record) {
    if (ThanTaiSlotManager* slots = ThanTaiSlotManager::instance()) slots->OnSpinSlotResult(record);
  });
  game.On<ThanTaiStartMiniGameResultContent>(ThanTaiStartMiniGameResultCmdIndex,
                                             [](const ThanTaiStartMiniGameResultContent& record) {
                                               if (ThanTaiSlotManager* slots = ThanTaiSlotManager::instance())
                                                 slots->OnStartMiniGameResult(record);
                                             });
  game.On<ThanTaiChooseItemMiniGameResultContent>(
      ThanTaiChooseItemMiniGameResultCmdIndex, [](const ThanTaiChooseItemMiniGameResultContent& record) {
        if (!FitsBoard(record)) return Log::Warn("ThanTai dropped a peach that is not on the board");
        if (ThanTaiMiniGame* tower = ThanTaiMiniGame::instance()) tower->OnPicked(record);
      });
  game.On<SLOTS::HonourContent>(ThanTaiVinhDanhResultCmdIndex, [this](const SLOTS::HonourContent& record) {
    node().Need<SLOTS::SlotFeeds>().OnHonour(record);
  });
}

ZUVI_SCRIPT(ThanTaiSlotGameLogin)

}  // namespace ZUVI::XARN::THANTAI
