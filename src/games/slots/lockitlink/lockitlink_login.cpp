/*
 * Wires the server's commands to the game's objects when the component is created. It clears the
 * registered commands, sets the session's options, then registers one handler per command, each of
 * which hands its record on and keeps nothing itself. The table, the slots and the bonus round are
 * looked up at each call, while the winners' feed is reached through this node.
 */
#include "games/slots/lockitlink/lockitlink_login.h"

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "games/slots/kit/slot_feeds.h"
#include "games/slots/kit/slot_session.h"
#include "games/slots/lockitlink/lockitlink_bonus.h"
#include "games/slots/lockitlink/lockitlink_slots.h"
#include "games/slots/lockitlink/lockitlink_table.h"
#include "games/slots/lockitlink/rules/lockitlink_records.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::LOCKITLINK {

SLOTS::SlotSession& LockItLinkLogin::session() const { return node().Need<SLOTS::SlotSession>(); }

void LockItLinkLogin::OnInstanceCreated() {
  // Clearing has to come before the registrations below; after them it would take the new handlers
  // away too.
  XarnGameEventManager::Instance().RemoveAllCommand();
  SLOTS::SlotSession& game = session();
  game.SetOptions({.host = {.sound = GAMES::SoundOwner::Host,
                            .elsewhere = GAMES::ElsewhereLogout::AtOnce,
                            .offline = GAMES::OfflineLeave::Disconnect}});
  game.On<LockItLinkFirstInfoContent>(LockItLinkCmd::kFirstInfo, [](const LockItLinkFirstInfoContent& record) {
    // With no instance the record is dropped, not queued for later.
    if (LockItLinkTable* table = LockItLinkTable::instance()) table->OnFirstInfo(record);
  });
  game.On<LockItLinkSpinResultContent>(LockItLinkCmd::kSpinResult, [](const LockItLinkSpinResultContent& record) {
    if (LockItLinkSlots* slots = LockItLinkSlots::instance()) slots->OnSpinResult(record);
  });
  game.On<LockItLinkBonusStartContent>(LockItLinkCmd::kBonusStart, [](const LockItLinkBonusStartContent& record) {
    // The opening and the respins both go to the one LockItLinkRespins instance.
    if (LockItLinkRespins* bonus = LockItLinkRespins::instance()) bonus->OnOpened(record);
  });
  game.On<LockItLinkRespinContent>(LockItLinkCmd::kRespin, [](const LockItLinkRespinContent& record) {
    if (LockItLinkRespins* bonus = LockItLinkRespins::instance()) bonus->OnRespun(record);
  });
  game.On<SLOTS::HonourContent>(LockItLinkCmd::kHonour, [this](const SLOTS::HonourContent& record) {
    node().At<SLOTS::SlotFeeds>("Side").OnHonour(record);
  });
}

ZUVI_SCRIPT(LockItLinkLogin)

}  // namespace ZUVI::XARN::LOCKITLINK
