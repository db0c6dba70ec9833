// The HoaQua table on the kit's screen: the bet per line built by adding levels up to the server's cap, the five
// lines chosen one by one in the line popup (always one at least, never one the coins cannot pay), the markers beside
// the reels, the result banner, the match id, the client's history of the visit's last fifteen spins, and the help: the
// portal's rules page, or the machine's own pages where the portal keeps none.
#pragma once

#include <cstdint>
#include <string>

#include "framework/singleton.h"
#include "games/slots/hoaqua/rules/hoaqua_rules.h"
#include "games/slots/kit/rules/stake.h"

namespace ZUVI::SLOTS {
class SlotScreen;
}

namespace ZUVI::XARN::HOAQUA {

inline constexpr int kHistoryRows = 15;
inline constexpr double kNoticeSeconds = 3;
/// The help's own pages: the lines, the pay table, the wild.
inline constexpr int kHelpPages = 3;

class HoaQuaGUIManager : public SingletonBehaviour<HoaQuaGUIManager> {
 public:
  SLOTS::SlotScreen& screen() const;
  SLOTS::AddedLevelLineStake& stake() { return stake_; }
  std::int64_t Coins() const;

  void OnFirstSlotInfo(const HoaQuaApplyFirstSlotInfoContent& record);

  void ShowBetAndLines();
  void ShowLine(int line, bool on);
  void HideAllLines();
  void ShowResult(const std::string& text);
  void ShowNottifi(const std::string& text);
  void UpdateMatchID(std::int64_t id);

  int roomId = 0;
  bool startGame = false;  ///< The first info has come.

 private:
  void OnInstanceCreated() override;
  void OnDestroyed() override;
  void SetUpScreen();
  void SetUpLinesAndBet();
  void Bind();
  void ShowMarkers();
  void ShowHelp();
  void SetUpHelp();
  void ShowPanel(const std::string& name, bool show);

  SLOTS::AddedLevelLineStake stake_{kLines, {1000}};
};

}  // namespace ZUVI::XARN::HOAQUA
