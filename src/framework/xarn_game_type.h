// The ids of the card, table and slot games. They name scenes, content bundles, language files and configurations.
#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <cstdint>
#include <string_view>

namespace ZUVI {

/// Declared in the order in which the games' language files are merged: ascending as unsigned numbers.
enum class XarnGameType : std::int32_t {
  RazOvur = 34,
  TienLen = 40,
  Phom = 41,
  XiTo = 42,
  TaiXiu = 48,
  Lieng = 200,
  Sam = 201,
  DoanSo = 208,
  XocDia = 209,
  SlotHoaQua = 402,
  Fortune88 = 406,
  Jackpot = 407,
  SlotLucky = 408,
  CaoRua = 409,
  RongVangSlot = 410,
  ZuvIzovSlot = 411,
  ThanhPhan = 415,
  ReviRod = 416,
  ThanTaiSlot = 417,
  ThoDanSlot = 419,
  SamuraiSlot = 420,
  Super777Slot = 421,
  ZarodIdidudi = 422,
  Monopoly = 423,
  LockItLink = 424,
  PokerSlot = 425,
  CandySlot = 426,
  BigTwo = 430,
  Baccarat = 431,
  Blackjack = 432,
  DuvEz = 500,
  BanTau = 503,
  Tarnix = 504,
  Lather = 900,
  VongQuayMayMan = -1,
};
BOOST_DESCRIBE_ENUM(XarnGameType, RazOvur, TienLen, Phom, XiTo, TaiXiu, Lieng, Sam, DoanSo, XocDia, SlotHoaQua,
                    Fortune88, Jackpot, SlotLucky, CaoRua, RongVangSlot, ZuvIzovSlot, ThanhPhan, ReviRod, ThanTaiSlot,
                    ThoDanSlot, SamuraiSlot, Super777Slot, ZarodIdidudi, Monopoly, LockItLink, PokerSlot, CandySlot,
                    BigTwo, Baccarat, Blackjack, DuvEz, BanTau, Tarnix, Lather, VongQuayMayMan)

/// The member's name as declared; empty for an id that is no member.
inline std::string_view NameOf(XarnGameType game) { return boost::describe::enum_to_string(game, ""); }

namespace XARN {
using ZUVI::XarnGameType;
}

}  // namespace ZUVI
