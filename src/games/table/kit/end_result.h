// The end-result text of a betting round: "players#...", where each game gives the parts after the first their own
// meaning. Players are '|'-separated entries "uid,nick,net,returned,spot:amount@spot:amount".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZUVI::XARN::TABLE {

struct ResultBet {
  int idbet = 0;  ///< The spot.
  std::int64_t coinbet = 0;
};

struct ResultUserInfo {
  std::int64_t userID = 0;
  std::string NickName;
  std::int64_t winCoin = 0;     ///< The net result of the round: negative for a loss.
  std::int64_t returnCoin = 0;  ///< Stakes that come back.
  std::vector<ResultBet> listResultHistory;
};

struct EndResultText {
  static constexpr char kParts = '#';
  static constexpr char kPlayers = '|';
  static constexpr char kFields = ',';
  static constexpr char kBets = '@';
  static constexpr char kBet = ':';
};

/// The pieces of `text` between each `separator`; "" gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The whole text as an integer, or nothing.
std::optional<std::int64_t> ParseInteger(std::string_view text);
/// The integers of a `separator` list; empty and malformed elements are skipped.
std::vector<std::int64_t> ParseIntegers(std::string_view text, char separator = EndResultText::kFields);

/// The entries of the players' part. An entry without a numeric id, net and return is skipped, and so is a bet that is
/// not "spot:amount"; fields after the fifth are ignored.
std::vector<ResultUserInfo> ParseResultPlayers(std::string_view players);

/// The first entry of `userId`, or null.
const ResultUserInfo* FindPlayer(const std::vector<ResultUserInfo>& players, std::int64_t userId);

}  // namespace ZUVI::XARN::TABLE
