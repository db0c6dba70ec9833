/*
 * Keeps one balance for each account in the database, with a ledger line for each change. Credits,
 * debits, settlements and the `wallet set` command differ in what they check, but all of them end
 * in `Record`, which writes both tables and then tells the listeners. An account without a row
 * counts as holding the opening balance until its first change writes one.
 */
#include "sandbox/core/wallet.h"

#include <stdexcept>

namespace ZUVI::sandbox {

Wallet::Wallet(Sandbox& sandbox) : Feature(sandbox) {
  database().Execute("CREATE TABLE IF NOT EXISTS wallets (user INTEGER PRIMARY KEY, balance INTEGER NOT NULL)");
  database().Execute(
      "CREATE TABLE IF NOT EXISTS ledger (id INTEGER PRIMARY KEY, user INTEGER NOT NULL, time INTEGER NOT NULL, "
      "change INTEGER NOT NULL, balance INTEGER NOT NULL, reason TEXT NOT NULL)");
  // Asked anew at each command, so the commands follow the current account when it changes.
  const auto current = [this] { return Use<Accounts>().Current(); };
  Command("wallet balance", "the coins of the account that the commands act on",
          [this, current] { return Balance(current()); });
  Command("wallet set COINS", "gives that account exactly so many coins", [this, current](Arguments& arguments) {
    const std::int64_t wanted = arguments.Integer();
    if (wanted < 0) throw CommandError("a balance cannot be negative");
    const UserId user = current();
    // Stored as a difference, so that the ledger still adds up: from 800 to 500 it records -300.
    // Setting the balance it already has records a change of 0.
    Record(user, wanted - Balance(user), "Sandbox");
  });
  Command("wallet credit COINS [REASON]", "adds coins to that account", [this, current](Arguments& arguments) {
    const std::int64_t amount = arguments.Integer();
    if (amount < 0) throw CommandError("a credit cannot be negative");
    return Credit(current(), amount, arguments.Word("Sandbox"));
  });
  Command("wallet opening COINS", "what accounts that have had no coins yet start with", [this](Arguments& arguments) {
    openingBalance_ = arguments.Integer();
    if (openingBalance_ < 0) throw CommandError("a balance cannot be negative");
  });
  Command("wallet ledger [COUNT]", "the latest changes of that account, newest first",
          [this, current](Arguments& arguments) {
            std::string lines;
            for (const LedgerEntry& entry : Ledger(current(), arguments.Int(10))) {
              lines += fmt::format("{} {:+} = {} {}\n", entry.time, entry.change, entry.balance, entry.reason);
            }
            if (lines.empty()) return std::string("no changes yet");
            lines.pop_back();
            return lines;
          });
}

std::int64_t Wallet::Balance(UserId user) const {
  const auto rows = database().Query("SELECT balance FROM wallets WHERE user = ?", user);
  return rows.empty() ? openingBalance_ : rows[0][0].Integer();
}

// Zero is allowed and still leaves a ledger line.
std::int64_t Wallet::Credit(UserId user, std::int64_t amount, std::string_view reason) {
  if (amount < 0) throw std::invalid_argument(fmt::format("a credit of {} coins", amount));
  return Record(user, amount, reason);
}

bool Wallet::Debit(UserId user, std::int64_t amount, std::string_view reason) {
  // The sign is tested first, since a negative amount would pass the balance test and then add
  // coins.
  if (amount < 0 || Balance(user) < amount) return false;
  Record(user, -amount, reason);
  return true;
}

std::int64_t Wallet::Settle(UserId user, std::int64_t change, std::string_view reason) {
  const std::int64_t balance = Balance(user);
  // With a balance of 300, a change of -500 becomes -300: the account ends at 0 and the caller
  // learns that 300 were taken.
  if (change < -balance) change = -balance;
  Record(user, change, reason);
  return change;
}

std::vector<LedgerEntry> Wallet::Ledger(UserId user, int limit, int offset) const {
  std::vector<LedgerEntry> entries;
  // Ordered by id, since several changes can share one time. The columns stand in the order of
  // `LedgerEntry`'s members, which are filled by position below.
  for (const Row& row : database().Query("SELECT id, user, time, change, balance, reason FROM ledger WHERE user = ? "
                                         "ORDER BY id DESC LIMIT ? OFFSET ?",
                                         user, limit, offset)) {
    entries.push_back(
        {row[0].Integer(), row[1].Int(), row[2].Integer(), row[3].Integer(), row[4].Integer(), row[5].Text()});
  }
  return entries;
}

// Does not check the sign of the result; the callers do that beforehand. Listeners run after both
// writes, so one that reads the balance sees the new one.
std::int64_t Wallet::Record(UserId user, std::int64_t change, std::string_view reason) {
  const std::int64_t balance = Balance(user) + change;
  database().Execute("INSERT OR REPLACE INTO wallets (user, balance) VALUES (?, ?)", user, balance);
  database().Execute("INSERT INTO ledger (user, time, change, balance, reason) VALUES (?, ?, ?, ?, ?)", user,
                     clock().UnixTime(), change, balance, reason);
  // The id is read before any listener runs, as a listener may insert rows of its own.
  const LedgerEntry entry{database().LastInsertId(), user, clock().UnixTime(), change, balance, std::string(reason)};
  for (const auto& listener : listeners_) listener(entry);
  return balance;
}

}  // namespace ZUVI::sandbox
