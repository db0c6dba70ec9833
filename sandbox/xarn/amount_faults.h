// Amounts as a hostile server sends them: a member of a game's command, where it stands, set to a figure that no real
// server would send, such as a win of 2^63 - 1 coins.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/json.h"

namespace ZUVI::sandbox {

class AmountFaults {
 public:
  /// The next `times` extension commands or events whose parameters hold `member` (or a user's variable of that name)
  /// go out with it set to `amount`.
  void Add(std::string member, std::int64_t amount, int times);
  /// The next `times` whose parameters hold the list `member` go out with it `length` items long, its last item over
  /// and over.
  void AddLength(std::string member, std::size_t length, int times);
  /// The next `times` whose parameters hold the list `member` of two items or more go out with its first item in
  /// place of its second, so that the list names it twice and keeps its length.
  void AddTwice(std::string member, int times);
  /// The next `times` whose parameters hold the reels `member` (a text of comma-separated ids for each reel) go out
  /// with the id at `row` of reel `reel` made `id`.
  void AddCell(std::string member, std::size_t reel, std::size_t row, std::int64_t id, int times);
  /// Sets every `member` of a fault that waits, at any depth of `parameters`, and counts the command against it.
  void Apply(json::Value& parameters);
  void Clear() { faults_.clear(); }

 private:
  struct Fault {
    std::string member;
    std::int64_t amount;
    int times;
    std::optional<std::size_t> length;
    std::optional<std::pair<std::size_t, std::size_t>> cell;
    bool twice = false;
  };
  std::vector<Fault> faults_;
};

}  // namespace ZUVI::sandbox
