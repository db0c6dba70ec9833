// What the LockItLink table shows beside its reels: the player's name and VIP kind, the free-spin panel and the count
// on the spin button, the result strip of a winning group, the portal's news line and the winners' feed with the chat.
#pragma once

#include <cstdint>
#include <string>

#include "framework/singleton.h"
#include "games/slots/lockitlink/lockitlink_pace.h"
#include "games/slots/lockitlink/rules/lockitlink_rules.h"

namespace ZUVI::SLOTS {
class SlotFeeds;
class SlotScreen;
}  // namespace ZUVI::SLOTS

namespace ZUVI::XARN::LOCKITLINK {

class LockItLinkTable : public SingletonBehaviour<LockItLinkTable> {
 public:
  /// The feed and chat stand beside the table, apart from the screen's own news strip.
  SLOTS::SlotFeeds& feeds() const;

  void ShowPlayer(const std::string& name);
  /// The free spins won, counted down; the spin button then counts them.
  Task ShowFreeSpins(int spins);
  void ShowSpinsLeft(int left);
  /// A winning group on the strip: its symbol, its lines and its coins; above 0 seconds it goes by itself.
  void ShowResult(int symbol, int lines, std::int64_t coins, double seconds);
  void HideResult();
  void ShowNews(const std::string& line);

 private:
  void OnInstanceCreated() override;
  void OnUpdate() override;
  SLOTS::SlotScreen& screen() const;

  NewsQueue news_{kInformationHold};
};

}  // namespace ZUVI::XARN::LOCKITLINK
