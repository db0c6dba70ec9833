// The coin bowl's scene-wide state: the last round's records, the result string and red count, the room, each
// user's round result and face; its sounds; the scene's settings; and the way back to the host.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "framework/singleton.h"
#include "games/table/kit/repeats.h"
#include "games/table/xocdia/xocdia_records.h"
#include "xarn/protocol/extension_records.h"

namespace ZUVI::XARN::XOCDIA {

class XocDiaSlotManager : public SingletonBehaviour<XocDiaSlotManager> {
 public:
  /// Asks the server for the bets of the table (request 1).
  void RequestUserInfo();

  Response::XocDiaStartGameInfoContent roundInfo;
  XarnGameDataContent data;
  /// The last match result's text; emptied at each round's start.
  std::string resultString;
  TABLE::StartOnce starts;
  TABLE::ResultOnce results;
  TABLE::BetEchoes echoes;
  int redItemCount = 0;
  int roomId = -1;
  /// Each listed user's result of the round, filled when the bowl opens.
  std::map<std::int64_t, std::int64_t> userCoin;
  std::map<std::int64_t, std::string> userAvatar;
  std::int64_t matchID = 0;

 private:
  void OnUpdate() override;
};

/// The table's sounds, played by name; the table's own switch mutes the whole output.
class XocDiaSoundFxManager : public SingletonBehaviour<XocDiaSoundFxManager> {
 public:
  static constexpr std::string_view clickButton = "clickButton";
  static constexpr std::string_view lowBet = "lowBet";
  static constexpr std::string_view highBet = "highBet";
  static constexpr std::string_view timeOut = "timeOut";
  static constexpr std::string_view cancelBet = "cancelBet";
  static constexpr std::string_view win = "win";
  static constexpr std::string_view xocDia = "xocDia";
  static constexpr std::string_view lose = "lose";

  static void Play(std::string_view sound);

 private:
  void OnDestroyed() override;
};

}  // namespace ZUVI::XARN::XOCDIA
