/*
 * Sets up the SlotFeeds component of its own node once, with the texts, the rate and the server
 * session, then hands it each honour record unchanged.
 */
#include "games/slots/zuvizov/zuvizov_feeds.h"

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "games/slots/kit/slot_feeds.h"
#include "games/slots/zuvizov/zuvizov_game.h"
#include "games/slots/zuvizov/zuvizov_slot_handle_message.h"

namespace ZUVI::XARN::ZUVIZOV {

SLOTS::SlotFeeds& ZuvIzovFeeds::feeds() const { return node().Need<SLOTS::SlotFeeds>(); }

void ZuvIzovFeeds::OnInstanceCreated() {
  // The session is taken from ZuvIzovSlotHandleMessage right here, so that singleton must exist
  // before this one is created.
  feeds().Setup({.honourKeys = {"key_slot_ZuvIzov_VinhDanhMiniGame", "key_slot_ZuvIzov_VinhDanhFreeSpin",
                                "key_slot_ZuvIzov_VinhDanhWinNomal", "key_slot_ZuvIzov_VinhDanhWinMedium",
                                "key_slot_ZuvIzov_VinhDanhWinLarge"},
                 .rate = ZuvIzovGame::FLAG_RATE_X10},
                ZuvIzovSlotHandleMessage::instance()->session());
}

void ZuvIzovFeeds::OnReceivedVinhDanh(const ZuvIzovVinhDanhResultContent& record) { feeds().OnHonour(record); }

ZUVI_SCRIPT(ZuvIzovFeeds)

}  // namespace ZUVI::XARN::ZUVIZOV
