// The longest lists that the client takes from a Xarn server: far beyond what any real lobby holds, and still what a
// screen can scroll through and build within a frame. What reaches past a bound is cut there, or dropped whole where
// a part would mislead, and logged either way.
#pragma once

#include <cstddef>
#include <cstdint>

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
/// Rooms of a game that the room table keeps from the lobby's lists and news; the rooms that the player joins are
/// kept whatever the count.
inline constexpr std::size_t kMostListedRooms = 100;
/// Users of a lobby's user list, and of the lobby's rows; an update that brings more at once is dropped.
inline constexpr std::size_t kMostLobbyUsers = 200;
/// Characters of a server's error or refusal that a popup shows; a longer one ends in an ellipsis there.
inline constexpr std::size_t kLongestMessage = 200;

/// Holds the body of a frame to the bounds above: false when a list in it is longer than `kMostListItems`; a text
/// longer than `kLongestText` is cut in place, and then `cut` is set.
bool HoldToBounds(json::Value& body, bool& cut);

}  // namespace ZUVI::XARN
