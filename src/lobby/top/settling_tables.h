// The coins of games that settle after the player has gone from them. No message reaches the portal's lobby when
// such a game charges or pays him later, so the lobby asks for his coins again while that may still happen.
#pragma once

#include <array>

namespace ZUVI {

class Component;

/// The store's mark that a card table may still settle coins of the player's without him: he left it in a running
/// match, or the client ended while he sat there. The launcher keeps it as the games report; the lobby clears it.
inline constexpr char kTableSettlesLaterKey[] = "key_table_settles_later";

/// When the lobby asks for the coins again after it opened with the mark, in seconds: until a match left at its start
/// and played on without him could have ended, and no longer.
inline constexpr std::array<double, 9> kSettleChecks{10, 20, 40, 60, 90, 120, 180, 240, 300};

/// When the lobby asks again after any other way back to it while signed in, in seconds: a slot machine's spin that
/// the server answers late settles within its answer's wait, and a dice table's round left with bets open within its
/// time to bet and its result.
inline constexpr std::array<double, 7> kLeftGameChecks{5, 10, 20, 40, 60, 90, 120};

/// Asks for the player's coins at each of `kSettleChecks` when the mark is set, and clears it; else, when the lobby
/// opens on a signed-in player (coming back from a game or a room), at each of `kLeftGameChecks`, and at those of
/// `kSettleChecks`, counted from the lobby that found the mark, that are still ahead; and when it opens signed out, as
/// at a start, at each of `kLeftGameChecks` counted from the login. On `owner`'s clock, for as long as `owner` lives;
/// a check while no one is logged in asks nothing.
void AskCoinsWhileGamesSettle(Component& owner);

}  // namespace ZUVI
