/*
 * Sends the player's requests over the slot session and routes each kind of answer to the part of
 * the machine that shows it. Apart from the feed's records, an answer goes into the data holder
 * first, and the manager, dialogs and envelopes then read it from there, so that order must stay.
 * A spin's answer is also checked against the spin cycle, which has to be waiting for one.
 */
#include "games/slots/zuvizov/zuvizov_slot_handle_message.h"

#include "base/log.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "framework/language/tr.h"
#include "games/slots/kit/slot_screen.h"
#include "games/slots/zuvizov/zuvizov_data_slot_game.h"
#include "games/slots/zuvizov/zuvizov_feeds.h"
#include "games/slots/zuvizov/zuvizov_free_spins.h"
#include "games/slots/zuvizov/zuvizov_gui_manager.h"
#include "games/slots/zuvizov/zuvizov_jackpots.h"
#include "games/slots/zuvizov/zuvizov_mini_game.h"
#include "games/slots/zuvizov/zuvizov_slot_manager.h"

namespace ZUVI::XARN::ZUVIZOV {

using namespace ZuvIzovCmdIndex;

SLOTS::SlotSession& ZuvIzovSlotHandleMessage::session() const { return node().Need<SLOTS::SlotSession>(); }

// The manager passes the whole bet here, not the bet per line, followed by the number of lines
// played.
void ZuvIzovSlotHandleMessage::RequestSpin(std::int64_t bm, int ddc) {
  session().Send(ZuvIzovSpinSlotCmdIndex, SLOTS::SpinRequestContent{.bm = bm, .ddc = ddc});
}

void ZuvIzovSlotHandleMessage::RequestChooseFreeSpin(int index) {
  session().Send(ZuvIzovChooseTypeFreeSpinCmdIndex, ZuvIzovChooseTypeFreeSpinContent{.fstyp = index});
}

void ZuvIzovSlotHandleMessage::RequestChooseItemMiniGame(int indexItem) {
  session().Send(ZuvIzovChooseItemMiniGameCmdIndex, ZuvIzovChooseItemMiniGameContent{.giidx = indexItem});
}

void ZuvIzovSlotHandleMessage::OnInstanceCreated() {
  XarnGameEventManager::Instance().RemoveAllCommand();
  SLOTS::SlotSession& game = session();
  game.SetOptions({.host = {.sound = GAMES::SoundOwner::Host,
                            .elsewhere = GAMES::ElsewhereLogout::OnOk,
                            .offline = GAMES::OfflineLeave::Disconnect}});
  game.On<ZuvIzovApplyFirstSlotInfoContent>(ZuvIzovApplyFirstSlotInfoCmdIndex,
                                            [this](const auto& record) { onZuvIzovApplyFirstSlotInfo(record); });
  game.On<ZuvIzovSpinSlotResultContent>(ZuvIzovSpinSlotResultCmdIndex,
                                        [this](const auto& record) { onZuvIzovSpinSlotResult(record); });
  game.On<ZuvIzovChooseItemMiniGameResultContent>(ZuvIzovChooseItemMiniGameResultCmdIndex, [this](const auto& record) {
    onZuvIzovChooseItemMiniGameResult(record);
  });
  // Unlike the spin and the envelopes, the choice of free spins uses one command index for both
  // the request and its answer.
  game.On<ZuvIzovTypeChooseFreeSpinResultContent>(ZuvIzovChooseTypeFreeSpinCmdIndex,
                                                  [this](const auto& record) { onZuvIzovChooseTypeFreeSpin(record); });
  game.On<ZuvIzovVinhDanhResultContent>(ZuvIzovVinhDanhResultCmdIndex,
                                        [this](const auto& record) { onZuvIzovVinhDanhResult(record); });
}

void ZuvIzovSlotHandleMessage::onZuvIzovApplyFirstSlotInfo(const ZuvIzovApplyFirstSlotInfoContent& record) {
  ZuvIzovDataSlotGame::instance()->UpdateDataApplyFirstSlot(record);
  const ZuvIzovInfoMiniGame& counter = record.ing;
  ZuvIzovGUIManager::instance()->UpdateCountStartMiniGame(counter.migp, counter.migpmx, counter.micoin);
  // The test for a positive maximum keeps a counter of 0 out of 0 from passing as full; 8 out of 8
  // would open the envelopes.
  if (counter.migpmx > 0 && counter.migp == counter.migpmx) ZuvIzovMiniGame::instance()->StartMiniGame();
}

void ZuvIzovSlotHandleMessage::onZuvIzovSpinSlotResult(const ZuvIzovSpinSlotResultContent& record) {
  ZuvIzovSlotManager& slots = *ZuvIzovSlotManager::instance();
  // A late or repeated answer finds the cycle no longer waiting. It is dropped before it can
  // overwrite the data of the spin on show.
  if (!slots.cycle().IsAwaiting()) return Log::Warn("Dropped a ZuvIzov spin result with no spin out");
  if (!ZuvIzovDataSlotGame::instance()->UpdateDataSpinResult(record, World::Current().random())) {
    // The reels have been turning since the request, so a result that the data holder rejects must
    // still bring them to rest and release the cycle before the error appears.
    slots.RefuseSpin();
    return ZuvIzovGUIManager::instance()->screen().Show(SLOTS::PopupRole::Error, Tr("key_slot_ZuvIzov_badResult"));
  }
  slots.ExecuteSpinSlot();
}

void ZuvIzovSlotHandleMessage::onZuvIzovChooseTypeFreeSpin(const ZuvIzovTypeChooseFreeSpinResultContent& record) {
  // Stored before the dialog opens, which shows the type that was selected.
  ZuvIzovDataSlotGame::instance()->UpdateResultChooseTypeFreeSpin(record);
  ZuvIzovFreeSpins::instance()->ShowDialogFreeSpinTypeSelected();
}

void ZuvIzovSlotHandleMessage::onZuvIzovChooseItemMiniGameResult(const ZuvIzovChooseItemMiniGameResultContent& record) {
  ZuvIzovDataSlotGame::instance()->UpdateResultChooseItemMiniGame(record);
  ZuvIzovMiniGame::instance()->UpdateResultMiniGame();
}

void ZuvIzovSlotHandleMessage::onZuvIzovVinhDanhResult(const ZuvIzovVinhDanhResultContent& record) {
  ZuvIzovFeeds::instance()->OnReceivedVinhDanh(record);
}

ZUVI_SCRIPT(ZuvIzovSlotHandleMessage)

}  // namespace ZUVI::XARN::ZUVIZOV
