// The client-side constants of every Xarn game: `Service<XarnGameConfigManager>().Config`.
#pragma once

#include <optional>
#include <vector>

#include "base/json.h"

namespace ZUVI::XARN {

/// The invented player count of one machine: it starts in a range and drifts every few seconds.
struct XarnVirtualCCU {
  int MinCCU = 0;
  int MaxCCU = 0;
  int SecondUpdate = 0;
  int DeltaUpdate = 0;
};
BOOST_DESCRIBE_STRUCT(XarnVirtualCCU, (), (MinCCU, MaxCCU, SecondUpdate, DeltaUpdate))

/// One kind of win popup.
struct XarnWinConfig {
  int XTimeWinXu = 0;         ///< The least win that shows it, in total bets.
  int DurationCountDown = 0;  ///< Seconds of counting up for each `XTimeWinXu` bets won.
  int MaxDurationCountDown = 0;
  bool IsShake = false;
};
BOOST_DESCRIBE_STRUCT(XarnWinConfig, (), (XTimeWinXu, DurationCountDown, MaxDurationCountDown, IsShake))

/// Slot machines and betting tables.
struct XarnBaseConfig {
  std::vector<int> ListItemBet;  ///< The choices of credits or line counts.
  std::vector<int> ListBet;      ///< Bets, or chip values.
  std::optional<XarnVirtualCCU> Machine1, Machine2, Machine3, Machine4;
  /// A big win, a super big win, the jackpot and the free spins' total.
  std::optional<XarnWinConfig> NormalWin, BigWin, NoHu, FreeSpin;
  bool EnableMiniGame = false;
  int MinXuPlayGame = 0;
  int CountDownTimeAutoPlayMiniGame = 10;  ///< Seconds.
  int TimeShowEffectEndBonus = 5;          ///< Seconds.
};
BOOST_DESCRIBE_STRUCT(XarnBaseConfig, (),
                      (ListItemBet, ListBet, Machine1, Machine2, Machine3, Machine4, NormalWin, BigWin, NoHu, FreeSpin,
                       EnableMiniGame, MinXuPlayGame, CountDownTimeAutoPlayMiniGame, TimeShowEffectEndBonus))

struct XarnBaseLineConfig : XarnBaseConfig {
  bool ShowListSoDong = true;  ///< Offer the list of line counts.
  bool ShowListMucDat = true;  ///< Offer the list of bets.
  /// For each pay line, its position on each reel, counted from 1.
  std::vector<std::vector<int>> Lines;
};
BOOST_DESCRIBE_STRUCT(XarnBaseLineConfig, (XarnBaseConfig), (ShowListSoDong, ShowListMucDat, Lines))

struct XarnCardBaseConfig {
  int TimeStartDealCard = 3;  ///< Seconds.
};
BOOST_DESCRIBE_STRUCT(XarnCardBaseConfig, (), (TimeStartDealCard))

struct XarnTienLenConfig : XarnCardBaseConfig {
  int MinScoreDemLa = 60;
  int MaxScoreDemLa = 300;
  int MinScoreMN = 5;
  int MaxScoreMN = 200;
  bool IsHaveTinhDiem = false;
};
BOOST_DESCRIBE_STRUCT(XarnTienLenConfig, (XarnCardBaseConfig),
                      (MinScoreDemLa, MaxScoreDemLa, MinScoreMN, MaxScoreMN, IsHaveTinhDiem))

struct XarnThanhPhanConfig : XarnCardBaseConfig {
  std::vector<int> listbet{1000, 2000, 5000, 10000, 50000, 100000, 500000, 1000000};
};
BOOST_DESCRIBE_STRUCT(XarnThanhPhanConfig, (XarnCardBaseConfig), (listbet))

/// The slot configuration file. What a file leaves out keeps its built-in value.
struct XarnGamesConfig {
  XarnGamesConfig();

  XarnBaseConfig F88, RongVang, ThoDan;
  XarnBaseLineConfig ThanTai, ReviRod, ZuvIzov, Vazizuz;
  XarnBaseConfig VQMM, Jackpot;
  XarnBaseLineConfig LuckySlot, HoaQuaSlot, Slot777, ZarodIdidudi;
  XarnBaseConfig XocDia, TaiXiu;
  XarnCardBaseConfig Sam;
  XarnTienLenConfig TienLen;
  XarnThanhPhanConfig ThanhPhanConFig;
  XarnBaseConfig LockItLink, Monopoly;
};
BOOST_DESCRIBE_STRUCT(XarnGamesConfig, (),
                      (F88, RongVang, ThoDan, ThanTai, ReviRod, ZuvIzov, Vazizuz, VQMM, Jackpot, LuckySlot, HoaQuaSlot,
                       Slot777, ZarodIdidudi, XocDia, TaiXiu, Sam, TienLen, ThanhPhanConFig, LockItLink, Monopoly))

struct XarnGameConfigManager {
  /// The built-in values, until start-up puts those of the slot configuration file in their place.
  XarnGamesConfig Config;
};

}  // namespace ZUVI::XARN
