// The coin bowl's bets: four coins, red on one face and white on the other, and the six items that a round's red
// count wins. Plain values, shared with the sandbox's table.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace ZUVI::XARN::XOCDIA {

/// The `cid` of bets and results; gate k of the table, from 0, carries item k + 1.
enum ItemType : int {
  BON_DO = 1,           ///< four red
  BON_TRANG = 2,        ///< four white
  BA_DO_MOT_TRANG = 3,  ///< three red, one white
  BA_TRANG_MOT_DO = 4,  ///< three white, one red
  CHAN = 5,             ///< even: 0, 2 or 4 red
  LE = 6,               ///< odd: 1 or 3 red
};
inline constexpr int kItems = 6;
inline constexpr int kCoins = 4;

/// The bet ranges by their ids.
enum BetRange : int { BinhDan = 1, Vip1 = 2, Vip2 = 3, SuperVip = 4 };

constexpr bool IsItem(int cid) { return cid >= BON_DO && cid <= LE; }
constexpr bool IsOdd(int redCount) { return redCount % 2 == 1; }

/// Whether `item` wins when `red` coins of four show red.
constexpr bool Wins(int item, int red) {
  switch (item) {
    case BON_DO: return red == 4;
    case BON_TRANG: return red == 0;
    case BA_DO_MOT_TRANG: return red == 3;
    case BA_TRANG_MOT_DO: return red == 1;
    case CHAN: return red % 2 == 0;
    case LE: return red % 2 == 1;
    default: return false;
  }
}

/// What a winning stake earns beside itself, as the sandbox's table pays it.
constexpr int Multiple(int item) {
  switch (item) {
    case BON_DO:
    case BON_TRANG: return 12;
    case BA_DO_MOT_TRANG:
    case BA_TRANG_MOT_DO: return 3;
    default: return 1;
  }
}

}  // namespace ZUVI::XARN::XOCDIA
