/*
 * Builds the built-in settings that the games start with: bet choices, player counts, win popups
 * and pay lines. The constructor fills most games through one shared helper, then sets the flags
 * in which some differ, and last copies finished games into those that share their values. That
 * order matters, since a copy takes only what its source holds at that moment. Pay lines are
 * written as text, one word a line, and parsed into lists of positions.
 */
#include "xarn/config/games_config.h"

#include <array>
#include <string_view>

namespace ZUVI::XARN {
namespace {

using Machines = std::array<XarnVirtualCCU, 4>;
// Each row is MinCCU, MaxCCU, SecondUpdate and DeltaUpdate, and the rows go to Machine1 to
// Machine4 in order. So {65, 85, 4, 2} gives Machine1 the range 65 to 85.
constexpr Machines kLineMachines{{{65, 85, 4, 2}, {50, 60, 4, 2}, {80, 90, 5, 3}, {50, 70, 4, 2}}};
constexpr Machines kTempleMachines{{{60, 80, 4, 2}, {30, 40, 4, 2}, {80, 100, 5, 3}, {50, 70, 4, 2}}};
constexpr Machines kBusyMachines{{{60, 70, 4, 2}, {100, 110, 5, 3}, {40, 60, 3, 1}, {80, 90, 4, 2}}};
constexpr Machines kQuietMachines{{{20, 30, 3, 1}, {30, 40, 4, 2}, {80, 90, 5, 3}, {60, 70, 4, 2}}};

void Fill(XarnBaseConfig& game, const Machines& machines, std::vector<int> items, std::vector<int> bets) {
  game.ListItemBet = std::move(items);
  game.ListBet = std::move(bets);
  game.Machine1 = machines[0];
  game.Machine2 = machines[1];
  game.Machine3 = machines[2];
  game.Machine4 = machines[3];
  // At 4 seconds for each 5 bets, a win of 10 total bets is worth 8 seconds; one of 20 would be
  // worth 16, past the maximum of 15.
  game.NormalWin = {5, 4, 15, false};
  game.BigWin = {10, 4, 15, true};
  // The least win is 0 here and for the free spins, so code that divides by XTimeWinXu must allow
  // for zero.
  game.NoHu = {0, 4, 15, true};
  game.FreeSpin = {0, 4, 15, false};
  game.MinXuPlayGame = 1000;
}

/// One word for each line, one digit for each reel.
std::vector<std::vector<int>> Lines(std::string_view words) {
  // Starts with one empty line so that back() is valid for the first digit; "123 321" becomes {1,
  // 2, 3} and {3, 2, 1}. Empty text gives one empty line, not none.
  std::vector<std::vector<int>> lines(1);
  for (const char digit : words) {
    if (digit == ' ') {
      lines.emplace_back();
    } else {
      lines.back().push_back(digit - '0');
    }
  }
  return lines;
}

}  // namespace

XarnGamesConfig::XarnGamesConfig() {
  const std::vector<int> luckyCredits{8, 18, 38, 68, 88};
  const std::vector<int> lineBets{10, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
  const std::vector<int> plainBets{100, 200, 500, 1000, 2000, 5000, 10000};
  const std::vector<int> highBets{1000, 5000, 10000, 50000};
  const std::vector<int> chips{1000, 5000, 10000, 50000, 100000, 500000};

  Fill(ZuvIzov, kTempleMachines, {5, 10, 15, 20, 25}, {100, 500, 1000, 2000, 5000, 10000});
  Fill(ThanTai, kTempleMachines, {5, 10, 15, 20, 25, 30}, lineBets);
  Fill(ReviRod, kLineMachines, {10, 20, 30, 40, 50}, lineBets);
  Fill(Vazizuz, kLineMachines, {10, 20, 30, 40, 50}, lineBets);
  Fill(ZarodIdidudi, kLineMachines, {88, 176, 264, 528, 880}, {10, 100, 200, 500, 1000, 2000, 5000, 10000});
  Fill(Slot777, kLineMachines, {1, 2, 3, 4, 5}, plainBets);
  Fill(LuckySlot, kLineMachines, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, highBets);
  Fill(HoaQuaSlot, kLineMachines, {1, 2, 3, 4, 5}, highBets);
  Fill(F88, kBusyMachines, luckyCredits, {100, 200, 300, 500, 1000, 2000, 3000, 5000, 10000});
  Fill(RongVang, kQuietMachines, luckyCredits, {100, 200, 300, 500, 1000});
  Fill(ThoDan, kQuietMachines, {1, 3, 7, 15, 25}, plainBets);
  Fill(TaiXiu, kQuietMachines, luckyCredits, chips);
  // These two set their bets only: their machines and win popups stay unset.
  LockItLink.ListBet = {5, 10, 20, 50, 100, 200, 500};
  Monopoly.ListBet = {5, 10, 20, 50, 100, 200};

  for (auto* game : {&ZuvIzov, &ThanTai, &ReviRod, &Vazizuz, &ZarodIdidudi, &Slot777, &LuckySlot}) {
    game->EnableMiniGame = true;
  }
  F88.EnableMiniGame = true;
  ZuvIzov.ShowListSoDong = ZuvIzov.ShowListMucDat = false;
  // Copied after F88 got its mini game flag, so both copies have it too. A later change to F88
  // would not reach them.
  Jackpot = VQMM = F88;
  XocDia = TaiXiu;

  // Keep the number of words in step with the largest choice in ListItemBet: 25 here, 30 for
  // ThanTai, 50 for ReviRod and Vazizuz.
  ZuvIzov.Lines = Lines(
      "22222 11111 33333 12321 32123 21112 23332 11233 33211 23212 21232 12221 32223 12121 32323 22122 22322 "
      "11311 33133 13331 31113 23132 21312 13131 31313");
  ThanTai.Lines = Lines(
      "22222 11111 33333 12321 32123 11211 33233 23332 21112 21212 23232 12121 32323 22122 22322 12221 32223 "
      "12333 32111 13131 31313 13331 31113 11311 33133 11233 33211 23212 21232 12312");
  ReviRod.Lines = Lines(
      "11111 44444 22222 33333 12321 43234 32123 23432 12121 43434 21212 34343 23232 32323 12221 43334 21112 "
      "34443 23332 32223 11211 44344 22122 33433 22322 33233 11311 44244 33133 22422 13331 42224 31113 24442 "
      "21312 34243 23132 32423 13131 42424 31313 24242 13231 42324 31213 24342 11234 44321 12344 43211");
  // Six digits for six reels, with positions up to 7.
  Vazizuz.Lines = Lines(
      "111111 222222 333333 123455 234566 345677 221122 332233 124555 235666 112233 223344 334455 131433 325355 "
      "241544 321357 135431 313575 143213 113354 224465 335576 121212 232323 343434 131313 242424 325475 214365 "
      "111123 222234 333345 345665 234554 123443 332211 124577 115555 225555 335555 341233 231233 121233 112344 "
      "344444 115644 341144 141617 315171");
  LuckySlot.Lines = Lines(
      "22222 11111 33333 12321 32123 21112 23332 11233 33211 21232 23212 12221 32223 12121 32323 22122 22322 "
      "11311 33133 13331");
  HoaQuaSlot.Lines = Lines("111 222 333 123 321");
  Slot777.Lines = Lines("222 111 333 123 321");
}

}  // namespace ZUVI::XARN
