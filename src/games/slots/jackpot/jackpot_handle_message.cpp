/*
 * Connects the session to the coin pick's screen when the instance is created. Records of the five
 * commands go through a wrapper that looks the screen up at each call, while errors, jackpots and
 * the logout use the screen taken from this node during the setup. The session's options are set
 * before any handler is registered.
 */
#include "games/slots/jackpot/jackpot_handle_message.h"

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "games/slots/jackpot/jackpot_ui_manager.h"
#include "games/slots/jackpot/rules/jackpot_rules.h"
#include "games/slots/kit/slot_session.h"

namespace ZUVI::XARN::JACKPOT {
namespace {

// The record type is deduced from the method's signature, so the wrapper takes just what that
// method takes. The lambda keeps the method pointer and no screen.
template <class Record>
auto ToScreen(void (JackpotUIManager::*handler)(const Record&)) {
  return [handler](const Record& record) {
    if (JackpotUIManager* screen = JackpotUIManager::instance()) (screen->*handler)(record);
  };
}

}  // namespace

void JackpotHandleMessage::OnInstanceCreated() {
  SLOTS::SlotSession& session = node().Need<SLOTS::SlotSession>();
  // The coin pick waits for the player; only a pick's answer is watched. One that comes after its watch ran out
  // takes the lost connection's popup away again, and the round goes on.
  session.SetOptions({.host = {.sound = GAMES::SoundOwner::Host,
                               .elsewhere = GAMES::ElsewhereLogout::AtOnce,
                               .offline = GAMES::OfflineLeave::Disconnect},
                      .lateAnswerHidesPopup = true});
  session.On<JackpotChooseTypeJackpotResultContent>(JackpotCmdIndex::JackpotTypeJackpot,
                                                    ToScreen(&JackpotUIManager::OnChooseType));
  session.On<JackpotChooseItemCoinResultContent>(JackpotCmdIndex::JackpotChooseCoinItem,
                                                 ToScreen(&JackpotUIManager::OnItemCoin));
  session.On<JackpotTopUserWinResultContent>(JackpotCmdIndex::JackpotTopUserWin,
                                             ToScreen(&JackpotUIManager::OnTopUserWin));
  session.On<JackpotFinalResultContent>(JackpotCmdIndex::JackpotResultEndGame,
                                        ToScreen(&JackpotUIManager::OnFinalResult));
  session.On<JackpotStartGameResultContent>(JackpotCmdIndex::JackpotStartGame,
                                            ToScreen(&JackpotUIManager::OnStartGame));

  JackpotUIManager& screen = node().Need<JackpotUIManager>();
  session.onError.Connect(this, [&screen](const std::string& text) { screen.OnError(text); });
  // The amounts come from the smallest tier up and the screen takes them from the grand down,
  // hence the falling indexes. A list of any length but four is ignored, which also keeps the
  // indexes in range.
  session.onJackpotInfo.Connect(this, [&screen](const std::vector<std::int64_t>& tiers) {
    // Mini, minor, major, grand.
    if (tiers.size() == 4) screen.ChangeValueJackpot(tiers[3], tiers[2], tiers[1], tiers[0]);
  });
  session.onLoggedOut.Connect(this, [&screen] { screen.ShowLoading(); });
}

ZUVI_SCRIPT(JackpotHandleMessage)

}  // namespace ZUVI::XARN::JACKPOT
