// Where a table's statistics of past rounds come from: the server's list of recent rounds (command 99), or the
// table's own record of the results it saw (Baccarat's roads are drawn from such a record, XocDia's strip and
// history are two).
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "games/table/kit/betting_records.h"
#include "games/table/kit/capped_list.h"

namespace ZUVI::XARN::TABLE {

template <class Round>
class RoundStatistics {
 public:
  virtual ~RoundStatistics() = default;
  /// The server's recent rounds. True when the statistics changed.
  virtual bool OnHistory(const Response::HistoryContent&) { return false; }
  /// A round that ended at the table. True when the statistics changed.
  virtual bool OnResult(const Round&) { return false; }
  /// Oldest first, as the source gives them.
  virtual const std::vector<Round>& Rounds() const = 0;
};

/// The server's list: each answer replaces the rounds, and a text that `read` cannot make a round of is skipped.
template <class Round>
class ServerHistory final : public RoundStatistics<Round> {
 public:
  using Reader = std::function<std::optional<Round>(std::string_view)>;
  explicit ServerHistory(Reader read) : read_(std::move(read)) {}

  bool OnHistory(const Response::HistoryContent& history) override {
    rounds_.clear();
    skipped_ = 0;
    for (const std::string& text : history.l5rr) {
      if (std::optional<Round> round = read_(text)) {
        rounds_.push_back(std::move(*round));
      } else {
        ++skipped_;
      }
    }
    return true;
  }
  const std::vector<Round>& Rounds() const override { return rounds_; }
  /// Texts of the last answer that could not be read.
  int skipped() const { return skipped_; }

 private:
  Reader read_;
  std::vector<Round> rounds_;
  int skipped_ = 0;
};

/// The results seen at the table, the newest last; from `keep` on, the oldest goes. A table that counts its results
/// since the scene started keeps its counts apart, since they outlive the rounds shown.
template <class Round>
class LocalRecord final : public RoundStatistics<Round> {
 public:
  /// A round that brings the record to `keep` pushes the oldest out, so `keep` - 1 stay.
  explicit LocalRecord(std::size_t keep) : rounds_(keep > 1 ? keep - 1 : 1) {}

  bool OnResult(const Round& round) override {
    rounds_.Add(round);
    ++seen_;
    return true;
  }
  const std::vector<Round>& Rounds() const override { return rounds_.items(); }
  /// Every result since the scene started, also those no longer kept.
  std::size_t seen() const { return seen_; }

 private:
  CappedList<Round> rounds_;
  std::size_t seen_ = 0;
};

}  // namespace ZUVI::XARN::TABLE
