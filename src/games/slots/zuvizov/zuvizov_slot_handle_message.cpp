#include "games/slots/zuvizov/zuvizov_slot_handle_message.h"

#include "base/log.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "framework/language/tr.h"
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
  game.On<ZuvIzovTypeChooseFreeSpinResultContent>(ZuvIzovChooseTypeFreeSpinCmdIndex,
                                                  [this](const auto& record) { onZuvIzovChooseTypeFreeSpin(record); });
  game.On<ZuvIzovVinhDanhResultContent>(ZuvIzovVinhDanhResultCmdIndex,
                                        [this](const auto& record) { onZuvIzovVinhDanhResult(record); });
}

void ZuvIzovSlotHandleMessage::OnEnabled() {
  SLOTS::SlotSession& game = session();
  game.onCoins.Connect(this, [] { ZuvIzovGUIManager::instance()->UpdateGUI(); });
  game.onChat.Connect(this, [](const std::string& sender, const std::string& text) {
    ZuvIzovFeeds::instance()->OnReceivedPublicMessage(sender, text);
  });
  game.onError.Connect(this, [](const std::string& text) {
    ZuvIzovSlotManager::instance()->RefuseSpin();
    ZuvIzovGUIManager::instance()->ShowMessageError(text);
  });
  game.onBroadcast.Connect(this, [](const std::string& text) { ZuvIzovFeeds::instance()->AddInfomation(text); });
  game.onJackpots.Connect(this, [](const std::vector<std::int64_t>& amounts) {
    ZuvIzovSlotManager& slots = *ZuvIzovSlotManager::instance();
    slots.MiniJackpot = amounts[0];
    slots.MinorJackpot = amounts[1];
    slots.MajorJackpot = amounts[2];
    slots.GrandJackpot = amounts[3];
    ZuvIzovJackpots::instance()->UpdateTypeCurrentJackpot();
  });
  game.onJackpotBets.Connect(this, [](const std::vector<std::int64_t>& bets) {
    ZuvIzovDataSlotGame::instance()->UpdateBetEachBow(bets);
    ZuvIzovJackpots::instance()->UpdateTypeCurrentJackpot();
  });
  game.onJackpotWon.Connect(this, [](std::int64_t coin) {
    ZuvIzovSlotManager& slots = *ZuvIzovSlotManager::instance();
    slots.keyCheckJackpot = slots.keyFireBow = true;
    slots.moneyFireBow = coin;
  });
  game.onOtherSession.Connect(this, [] { ZuvIzovGUIManager::instance()->ShowDialogLoginOtherSession(); });
  game.onMatchId.Connect(this, [](std::int64_t id) { ZuvIzovGUIManager::instance()->UpdateTextMatchId(id); });
  game.onDisconnected.Connect(this, [] { ZuvIzovGUIManager::instance()->ShowPopupDisconnect(); });
}

void ZuvIzovSlotHandleMessage::OnDisabled() {
  SLOTS::SlotSession& game = session();
  for (SignalBase* signal : std::initializer_list<SignalBase*>{
           &game.onCoins, &game.onChat, &game.onError, &game.onBroadcast, &game.onJackpots, &game.onJackpotBets,
           &game.onJackpotWon, &game.onOtherSession, &game.onMatchId, &game.onDisconnected}) {
    signal->Disconnect(this);
  }
}

void ZuvIzovSlotHandleMessage::onZuvIzovApplyFirstSlotInfo(const ZuvIzovApplyFirstSlotInfoContent& record) {
  ZuvIzovDataSlotGame::instance()->UpdateDataApplyFirstSlot(record);
  const ZuvIzovInfoMiniGame& counter = record.ing;
  ZuvIzovGUIManager::instance()->UpdateCountStartMiniGame(counter.migp, counter.migpmx, counter.micoin);
  if (counter.migpmx > 0 && counter.migp == counter.migpmx) ZuvIzovMiniGame::instance()->StartMiniGame();
}

void ZuvIzovSlotHandleMessage::onZuvIzovSpinSlotResult(const ZuvIzovSpinSlotResultContent& record) {
  ZuvIzovSlotManager& slots = *ZuvIzovSlotManager::instance();
  if (!slots.cycle().IsAwaiting()) return Log::Warn("Dropped a ZuvIzov spin result with no spin out");
  if (!ZuvIzovDataSlotGame::instance()->UpdateDataSpinResult(record, World::Current().random())) {
    slots.RefuseSpin();
    return ZuvIzovGUIManager::instance()->ShowMessageError(Tr("key_slot_ZuvIzov_badResult"));
  }
  slots.ExecuteSpinSlot();
}

void ZuvIzovSlotHandleMessage::onZuvIzovChooseTypeFreeSpin(const ZuvIzovTypeChooseFreeSpinResultContent& record) {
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
