// The LockItLink table on the kit's screen: the bet amount and its stake of fifty times as much, the start-up that
// restores the last bet and the free spins still owed, the player's name and VIP kind, the free-spin panel, the
// result strip of a winning group, the news line, and the set-up of the kit's jackpots, big-win popup, winners' feed,
// chat and help for this machine.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/singleton.h"
#include "games/slots/kit/rules/stake.h"
#include "games/slots/lockitlink/rules/lockitlink_rules.h"

namespace ZUVI::SLOTS {
class SlotScreen;
class SlotFeeds;
}  // namespace ZUVI::SLOTS

namespace ZUVI::XARN::LOCKITLINK {

class LockItLinkTable : public SingletonBehaviour<LockItLinkTable> {
 public:
  SLOTS::SlotScreen& screen() const;
  SLOTS::SlotFeeds& feeds() const;
  SLOTS::BetLadder& bet() { return bet_; }
  /// The bet amount that a spin sends, and the stake it costs.
  std::int64_t Amount() const { return bet_.BetPerLine(); }
  std::int64_t Stake() const { return bet_.Total(); }

  /// The entry information: checked, kept until the start-up has shown; a malformed one is dropped.
  void OnFirstInfo(const LockItLinkFirstInfoContent& record);

  // What the spin flow shows.
  /// The free spins won, counted down; the spin label then shows them.
  Task ShowFreeSpins(int spins);
  void ShowSpinsLeft(int left);
  /// A winning group on the strip: its symbol, its lines and its coins; above 0 seconds it goes by itself.
  void ShowResult(int symbol, int lines, std::int64_t coins, double seconds);
  void HideResult();
  void ShowNews(const std::string& line);

 private:
  void OnInstanceCreated() override;
  void OnUpdate() override;
  void SetUpScreen();
  void SetUpStart();
  void SetUpFeatures();
  void Resume();
  void ShowPlayer();

  SLOTS::BetLadder bet_{{kBetRate}, {10}};
  std::optional<FirstInfo> firstInfo_;
  bool hasFirstInfo_ = false;
  NewsQueue news_{65};
};

}  // namespace ZUVI::XARN::LOCKITLINK
