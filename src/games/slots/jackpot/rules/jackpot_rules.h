// The jackpot coin pick: a player who holds jackpot turns chooses a tier and turns coins on a board of twelve until
// three of that tier show or the picks run out. Its commands, its records and what a coin's value means.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace ZUVI::XARN::JACKPOT {

struct JackpotCmdIndex {
  static constexpr int JackpotStartGame = 1;
  static constexpr int JackpotTypeJackpot = 2;
  static constexpr int JackpotChooseCoinItem = 3;
  static constexpr int JackpotResultEndGame = 4;
  static constexpr int JackpotTopUserWin = 6;
};

/// The tiers by their numbers on the wire.
enum class JackpotTier { Mini = 1, Minor = 2, Major = 3, Grand = 4 };
inline constexpr int kTiers = 4;
inline constexpr int kBoardCoins = 12;
/// Each tier has three values on the board; three of the chosen tier win it.
inline constexpr int kValuesPerTier = 3;
inline constexpr int kLastValue = kTiers * kValuesPerTier - 1;

/// The tier of a wire number, when it names one.
std::optional<JackpotTier> TierOf(int jpt);
/// The tier whose face a coin of `value` shows: 0-2 mini, 3-5 minor, 6-8 major, 9-11 grand.
std::optional<JackpotTier> TierOfValue(int value);
/// The name of a tier's face and of its trigger: "mini", "minor", "major", "grand".
std::string_view FaceOf(JackpotTier tier);

// Requests.
struct JackpotChooseTypeJackpotContent {
  int jpt = 1;
};
BOOST_DESCRIBE_STRUCT(JackpotChooseTypeJackpotContent, (), (jpt))

struct JackpotChooseItemCoinContent {
  int itx = 0;  ///< The board position, from 0.
};
BOOST_DESCRIBE_STRUCT(JackpotChooseItemCoinContent, (), (itx))

/// The list of top winners: 0 the month's, 1 the current one.
struct JackpotTopWinContent {
  int lwut = 0;
};
BOOST_DESCRIBE_STRUCT(JackpotTopWinContent, (), (lwut))

// Replies.
struct JackpotStartGameResultContent {
  std::int64_t st = 0;
  int njp = 0;  ///< The jackpot turns held; none below 1.
};
BOOST_DESCRIBE_STRUCT(JackpotStartGameResultContent, (), (st, njp))

struct JackpotChooseTypeJackpotResultContent {
  int jpt = 0;
  int nio = 0;  ///< The coins that the round lets the player open.
};
BOOST_DESCRIBE_STRUCT(JackpotChooseTypeJackpotResultContent, (), (jpt, nio))

struct JackpotChooseItemCoinResultContent {
  int itx = 0;
  int itv = 0;
};
BOOST_DESCRIBE_STRUCT(JackpotChooseItemCoinResultContent, (), (itx, itv))

/// The end of a round: the coins won, whether it is won (a truth value, as text or not), and every position's value.
struct JackpotFinalResultContent {
  std::int64_t c = 0;
  std::string iwi;
  std::vector<int> ars;
};
BOOST_DESCRIBE_STRUCT(JackpotFinalResultContent, (), (c, iwi, ars))

struct JackpotUsersWinContent {
  int uid = 0;
  std::int64_t c = 0;
  std::string nn;
  int jpt = 0;
  std::string dw;  ///< The day of the win, shown as it comes.
};
BOOST_DESCRIBE_STRUCT(JackpotUsersWinContent, (), (uid, c, nn, jpt, dw))

struct JackpotTopUserWinResultContent {
  int lwut = 0;
  std::vector<JackpotUsersWinContent> lwu;
};
BOOST_DESCRIBE_STRUCT(JackpotTopUserWinResultContent, (), (lwut, lwu))

/// Whether a round is won: "true" or "false" in any case, blanks around allowed; nothing for any other text.
std::optional<bool> ReadWon(std::string_view iwi);

/// The most rows a list of top winners shows; the rest of a longer list is dropped.
inline constexpr std::size_t kMostListRows = 50;
/// The longest name and date a row shows, in characters.
inline constexpr std::size_t kLongestListText = 64;

/// The rows of a list of top winners that can be shown, in order: at most `kMostListRows` of the first, those of no
/// tier or of coins below none left out, names and dates cut to `kLongestListText` characters.
std::vector<JackpotUsersWinContent> RowsToShow(const std::vector<JackpotUsersWinContent>& rows);

}  // namespace ZUVI::XARN::JACKPOT
