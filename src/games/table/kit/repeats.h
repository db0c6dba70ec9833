// Records that a link or a server's retry may deliver twice: each is applied once, and its copy changes nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

namespace ZUVI::XARN::TABLE {

/// A round's record that the server tells once a round, its start or its end result: a copy names the round, or
/// repeats the record, of the one last applied. `Forget` lets a record that reads the same apply again, as the start
/// of the next round may without a digest once the round before has ended.
class RecordOnce {
 public:
  /// True, and remembered, unless `round` is that of the last record applied.
  bool First(const std::string& round) {
    if (last_ == round) return false;
    last_ = round;
    return true;
  }
  void Forget() { last_.reset(); }

 private:
  std::optional<std::string> last_;
};
using ResultOnce = RecordOnce;
using StartOnce = RecordOnce;

/// Bet confirmations. A bet takes coins, so a confirmation of a user that names the spot, stake and coins left of
/// that user's last one is its copy; a round's start forgets them, since a round paid even gives the coins back.
class BetEchoes {
 public:
  bool First(std::int64_t user, int spot, std::int64_t stake, std::int64_t coinsLeft) {
    const Echo echo{spot, stake, coinsLeft};
    const auto [at, added] = last_.try_emplace(user, echo);
    if (added) return true;
    if (at->second == echo) return false;
    at->second = echo;
    return true;
  }
  void Clear() { last_.clear(); }

 private:
  struct Echo {
    int spot = 0;
    std::int64_t stake = 0;
    std::int64_t left = 0;
    bool operator==(const Echo&) const = default;
  };
  std::unordered_map<std::int64_t, Echo> last_;
};

}  // namespace ZUVI::XARN::TABLE
