// The coin pick's screen: the four tiers with their running jackpots, the coin taps with the one confirmation of the
// tier, the toast of the tier and of the turns left, the round's end (the tier's dialog counting the win, or the
// board turned over and the lost notice), the two lists of top winners, the help and the tutorial, and the dialogs of
// errors, no turns, the lost connection, a login elsewhere and leaving. The kit's screen, without reels or a stake,
// keeps the popups by role, the back key and the ways out.
//
// Its node holds "Tiers/Tier1" to "Tier4" (tap "OnTier"; "Selected" shows the chosen one, "Value" its jackpot), the
// board of `JackpotGameManager`, "Toast" (with "Text", and an animator whose trigger "show" brings it in), "Popups"
// (a `GamePopupLayer` holding the popups below by name), "Top" with the controls, and "Loading".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/singleton.h"
#include "games/slots/jackpot/jackpot_round.h"

namespace ZUVI::GAMES {
class GamePopupLayer;
}
namespace ZUVI::SLOTS {
class SlotScreen;
class SlotSession;
}  // namespace ZUVI::SLOTS

namespace ZUVI::XARN::JACKPOT {

/// The seconds of the round's end and of its texts.
inline constexpr double kToastTurnsAfter = 2;
inline constexpr double kResultAfter = 4;
inline constexpr double kCoinsAddedAfter = 1;
inline constexpr double kLostNoticeAfter = 3;
inline constexpr float kWinCountSeconds = 5;
inline constexpr float kJackpotCountSeconds = 1;
inline constexpr float kCountTick = 0.05f;
inline constexpr int kTutorialPages = 6;

/// The game's own popups of the layer, by name; those of every machine go by their role.
struct JackpotPopups {
  static constexpr std::string_view kNoJackpot = "NoJackpot";
  static constexpr std::string_view kConfirm = "Confirm";
  static constexpr std::string_view kLost = "Lost";
  static constexpr std::string_view kRank = "Rank";
};

class JackpotUIManager : public SingletonBehaviour<JackpotUIManager> {
 public:
  JackpotRound& round() { return round_; }
  GAMES::GamePopupLayer& popups() const;

  // The server's replies.
  void OnStartGame(const JackpotStartGameResultContent& record);
  void OnChooseType(const JackpotChooseTypeJackpotResultContent& record);
  void OnItemCoin(const JackpotChooseItemCoinResultContent& record);
  void OnFinalResult(const JackpotFinalResultContent& record);
  void OnTopUserWin(const JackpotTopUserWinResultContent& record);
  void OnError(const std::string& text);

  // The player's taps.
  void ChooseJackpotType(int tier);
  void ChooseItemCoin(int position);
  void ButtonYesDialogConfirmJackpot();
  void OpenDialogRank();
  void ButtonChooseTopCurrentWin();
  void ButtonChooseTopWinMonth();

  void ChangeValueJackpot(std::int64_t grand, std::int64_t major, std::int64_t minor, std::int64_t mini);
  void OpenDialogDisconnected();
  void ShowDialogError(const std::string& text);
  void ShowLoading();
  void Play(std::string_view sound) const;

 private:
  void OnInstanceCreated() override;
  void Bind();
  void FillFixedTexts();
  SLOTS::SlotSession& session() const;
  SLOTS::SlotScreen& screen() const;

  void UpdateImageTypeJacpotSelected(int jpt);
  void StartShowToastNotify(int jpt);
  void SetToast(const std::string& text);
  void OpenDialogConfirmJackpot();
  Task ShowResult(bool won, JackpotTier tier, std::int64_t coins, std::vector<int> values);
  void ShowDialogWin(JackpotTier tier, std::int64_t coins);
  void FillTopList(const JackpotTopUserWinResultContent& record, bool month);
  void CountTo(std::string_view path, std::int64_t amount, float seconds);

  JackpotRound round_;
};

}  // namespace ZUVI::XARN::JACKPOT
