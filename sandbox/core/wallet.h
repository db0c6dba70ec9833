// Each account's coins, one balance for all games, and the ledger of how they changed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/core/accounts.h"

namespace ZUVI::sandbox {

struct LedgerEntry {
  std::int64_t id = 0;
  UserId user = 0;
  std::int64_t time = 0;  ///< Unix time.
  std::int64_t change = 0;
  std::int64_t balance = 0;  ///< After the change.
  std::string reason;
};

class Wallet : public Feature {
 public:
  /// What a new account starts with: enough for the richest room.
  static constexpr std::int64_t kOpeningBalance = 100'000'000;

  explicit Wallet(Sandbox& sandbox);

  std::int64_t Balance(UserId user) const;
  /// Returns the new balance. A negative amount throws.
  std::int64_t Credit(UserId user, std::int64_t amount, std::string_view reason);
  /// Takes nothing and returns false when the amount is negative or the balance does not cover it.
  [[nodiscard]] bool Debit(UserId user, std::int64_t amount, std::string_view reason);
  /// Adds a win or takes a loss, stopping at zero. Returns the change made.
  std::int64_t Settle(UserId user, std::int64_t change, std::string_view reason);

  /// Newest first.
  std::vector<LedgerEntry> Ledger(UserId user, int limit, int offset = 0) const;
  /// Tells `listener` of every change from now on. It must live as long as the sandbox, as features do.
  void OnChange(std::function<void(const LedgerEntry&)> listener) { listeners_.push_back(std::move(listener)); }

 private:
  std::int64_t Record(UserId user, std::int64_t change, std::string_view reason);

  std::int64_t openingBalance_ = kOpeningBalance;
  std::vector<std::function<void(const LedgerEntry&)>> listeners_;
};

}  // namespace ZUVI::sandbox
