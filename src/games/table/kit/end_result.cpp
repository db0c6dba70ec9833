/*
 * Takes the players' part of an end result apart, from the outside in: entries, then fields, then
 * bets, then the two halves of a bet. Each level goes through Split, and numbers go through
 * ParseInteger, whose empty result marks a malformed piece to skip. Split copies no text, so its
 * pieces are valid only while the text they came from lives.
 */
#include "games/table/kit/end_result.h"

#include <charconv>

#include "base/log.h"
#include "xarn/protocol/bounds.h"

namespace ZUVI::XARN::TABLE {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t begin = 0;
  for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator, begin)) {
    parts.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  // The rest after the last separator is a piece even when empty, so "a," gives "a" and "".
  parts.push_back(text.substr(begin));
  return parts;
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // std::from_chars takes a leading '-' but no '+', so the plus is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing must reach the end of the text, so "12x" gives nothing, and neither does a number too
  // large for 64 bits.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::vector<std::int64_t> ParseIntegers(std::string_view text, char separator) {
  std::vector<std::int64_t> values;
  for (const std::string_view element : Split(text, separator)) {
    if (const auto value = ParseInteger(element)) values.push_back(*value);
  }
  return values;
}

std::vector<ResultUserInfo> ParseResultPlayers(std::string_view players) {
  std::vector<ResultUserInfo> entries;
  if (players.empty()) return entries;
  for (const std::string_view entry : Split(players, EndResultText::kPlayers)) {
    const std::vector<std::string_view> fields = Split(entry, EndResultText::kFields);
    if (fields.size() < 4) continue;
    const auto id = ParseInteger(fields[0]);
    const auto net = ParseInteger(fields[2]);
    const auto returned = ParseInteger(fields[3]);
    if (!id || !net || !returned) continue;
    // Coins out of bounds drop the whole player, whereas a bad bet further down costs only that
    // bet.
    if (!SignedAmountFits(*net) || !AmountFits(*returned)) {
      Log::Warn("Dropped a player of a table's result whose coins are past the bounds: {}", entry.substr(0, 200));
      continue;
    }
    ResultUserInfo info{.userID = *id, .NickName = std::string(fields[1]), .winCoin = *net, .returnCoin = *returned};
    // The bets are optional: "7,ann,-500,0" is a full entry, and "7,ann,-500,0,3:500" adds one bet
    // of 500 on spot 3.
    if (fields.size() > 4 && !fields[4].empty()) {
      for (const std::string_view bet : Split(fields[4], EndResultText::kBets)) {
        const std::vector<std::string_view> pair = Split(bet, EndResultText::kBet);
        const auto spot = pair.size() == 2 ? ParseInteger(pair[0]) : std::nullopt;
        const auto amount = pair.size() == 2 ? ParseInteger(pair[1]) : std::nullopt;
        // The spot's range is checked before it is narrowed to int, so the cast cannot change its
        // value.
        if (!spot || !amount || *spot < INT16_MIN || *spot > INT16_MAX || !AmountFits(*amount)) continue;
        info.listResultHistory.push_back({static_cast<int>(*spot), *amount});
      }
    }
    entries.push_back(std::move(info));
  }
  return entries;
}

// The result points into `players`, so it must not be used after that vector changes or goes away.
const ResultUserInfo* FindPlayer(const std::vector<ResultUserInfo>& players, std::int64_t userId) {
  for (const ResultUserInfo& player : players) {
    if (player.userID == userId) return &player;
  }
  return nullptr;
}

}  // namespace ZUVI::XARN::TABLE
