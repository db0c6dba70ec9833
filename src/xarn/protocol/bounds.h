// The longest lists that the client takes from a Xarn server: far beyond what any real lobby holds, and still what a
// screen can scroll through and build within a frame. What reaches past a bound is cut there, or dropped whole where
// a part would mislead, and logged either way.
#pragma once

#include <algorithm>
#include <boost/mp11/algorithm.hpp>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/json.h"

namespace ZUVI::XARN {

/// The body of one frame. Reading it must not stall a frame of the screen: more than any real message and than
/// an error text of 100,000 characters, far less than what a list of 20,000 rooms or users takes.
inline constexpr std::size_t kMostFrameBytes = 512 * 1024;
/// Items of any one list in a frame: a longer one is no record of a real server, and its frame is dropped whole.
inline constexpr std::size_t kMostListItems = 500;
/// Characters of any one text in a frame; a longer one is cut there, with an ellipsis.
inline constexpr std::size_t kLongestText = 4'096;
/// Coins of a jackpot or a table's bet: beyond any real figure, and far from where a sum of them or a rate could
/// overflow.
inline constexpr std::int64_t kMostAmount = 1'000'000'000'000'000;
/// An amount that can stand for coins held or paid: none below zero, none past `kMostAmount`.
constexpr bool AmountFits(std::int64_t amount) { return amount >= 0 && amount <= kMostAmount; }
/// An amount that a result may also take away: within `kMostAmount` either side of zero.
constexpr bool SignedAmountFits(std::int64_t amount) { return amount >= -kMostAmount && amount <= kMostAmount; }
/// Every one of `amounts` fits `AmountFits`.
constexpr bool AmountsFit(std::initializer_list<std::int64_t> amounts) {
  for (const std::int64_t amount : amounts) {
    if (!AmountFits(amount)) return false;
  }
  return true;
}
/// Every one of `amounts` fits `SignedAmountFits`.
constexpr bool SignedAmountsFit(std::initializer_list<std::int64_t> amounts) {
  for (const std::int64_t amount : amounts) {
    if (!SignedAmountFits(amount)) return false;
  }
  return true;
}
/// Every 64-bit integer in `record`, in its members, lists and maps at any depth, fits `AmountFits`, but for the
/// members that `ids` names: the check of a record whose other 64-bit members are all coins, as a slot machine's are
/// and a card table's but for its user ids; other numbers are left to the reader.
template <class T>
bool CoinsFit(const T& record, std::initializer_list<std::string_view> ids = {}) {
  if constexpr (std::is_same_v<T, std::int64_t>) {
    return AmountFits(record);
  } else if constexpr (json::detail::Record<T>) {
    bool fits = true;
    boost::mp11::mp_for_each<json::detail::Members<T>>([&](auto member) {
      if (fits && std::ranges::find(ids, std::string_view(member.name)) == ids.end()) {
        fits = CoinsFit(record.*member.pointer, ids);
      }
    });
    return fits;
  } else if constexpr (json::detail::Optional<T>) {
    return !record || CoinsFit(*record, ids);
  } else if constexpr (json::detail::Map<T>) {
    for (const auto& [key, item] : record) {
      if (!CoinsFit(item, ids)) return false;
    }
    return true;
  } else if constexpr (requires { record.begin(); } && !std::is_same_v<T, std::string> && !json::detail::Scalar<T>) {
    for (const auto& item : record) {
      if (!CoinsFit(item, ids)) return false;
    }
    return true;
  } else {
    return true;
  }
}
/// Rooms of a game that the room table keeps from the lobby's lists and news; the rooms that the player joins are
/// kept whatever the count.
inline constexpr std::size_t kMostListedRooms = 100;
/// Users of a lobby's user list, and of the lobby's rows; an update that brings more at once is dropped.
inline constexpr std::size_t kMostLobbyUsers = 200;
/// Characters of a server's error or refusal that a popup shows; a longer one ends in an ellipsis there.
inline constexpr std::size_t kLongestMessage = 200;
/// Characters of a table's chat line, whose field takes 80: a longer one ends in an ellipsis before it is laid out.
inline constexpr std::size_t kLongestChatLine = 200;
/// Characters of a user's nickname or full name, which a seat, a profile and a chat line show: a longer one ends in
/// an ellipsis before anything lays it out.
inline constexpr std::size_t kLongestName = 64;
/// `name` within `kLongestName`.
std::string BoundName(std::string_view name);

/// Holds the body of a frame to the bounds above: false when a list in it is longer than `kMostListItems`; a text
/// longer than `kLongestText` is cut in place, and then `cut` is set.
bool HoldToBounds(json::Value& body, bool& cut);

}  // namespace ZUVI::XARN
