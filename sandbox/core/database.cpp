/*
 * Runs SQL on one SQLite connection and returns rows of `SqlValue`, which convert to the type the
 * reader asks for. `Run` gets a compiled statement from `Prepare`, binds the parameters in order
 * and copies out every row, so results do not depend on the statement afterwards. Failures are
 * thrown as `std::runtime_error`.
 */
#include "sandbox/core/database.h"

#include <sqlite3.h>

#include <stdexcept>

#include "base/text.h"
#include "fmt/format.h"

namespace ZUVI::sandbox {

// Never fails: NULL and text that is not a whole number give 0, and a fraction is cut toward zero,
// so 2.9 becomes 2.
std::int64_t SqlValue::Integer() const {
  if (const auto* integer = std::get_if<std::int64_t>(&value_)) return *integer;
  if (const auto* number = std::get_if<double>(&value_)) return static_cast<std::int64_t>(*number);
  if (const auto* text = std::get_if<std::string>(&value_)) return ParseNumber<std::int64_t>(*text).value_or(0);
  return 0;
}

double SqlValue::Number() const {
  if (const auto* integer = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*integer);
  if (const auto* number = std::get_if<double>(&value_)) return *number;
  if (const auto* text = std::get_if<std::string>(&value_)) return ParseNumber<double>(*text).value_or(0);
  return 0;
}

// NULL reads as empty text, so the two cannot be told apart here.
std::string SqlValue::Text() const {
  if (const auto* integer = std::get_if<std::int64_t>(&value_)) return std::to_string(*integer);
  if (const auto* number = std::get_if<double>(&value_)) return fmt::format("{}", *number);
  if (const auto* text = std::get_if<std::string>(&value_)) return *text;
  return {};
}

Database::Database(const std::filesystem::path& file) {
  // Without a file the database lives in memory and is gone once the connection closes.
  const std::string name = file.empty() ? ":memory:" : file.string();
  if (sqlite3_open_v2(name.c_str(), &handle_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // SQLite usually hands out a handle even when opening fails. It holds the message, which must
    // be copied before the handle is closed.
    const std::string why = handle_ ? sqlite3_errmsg(handle_) : "out of memory";
    sqlite3_close(handle_);
    throw std::runtime_error(fmt::format("{}: {}", name, why));
  }
  // Waits up to 2000 milliseconds for another connection's lock before giving up.
  sqlite3_busy_timeout(handle_, 2000);
  Execute("PRAGMA journal_mode = WAL");
  Execute("PRAGMA foreign_keys = ON");
}

Database::~Database() {
  // Statements must go first: `sqlite3_close` refuses to close a connection that still has any.
  for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
  sqlite3_close(handle_);
}

// Statements are cached by their exact text until the database is destroyed. Pass values as
// parameters; writing them into the SQL would add an entry for each value.
sqlite3_stmt* Database::Prepare(std::string_view sql) {
  if (const auto found = statements_.find(sql); found != statements_.end()) return found->second;
  sqlite3_stmt* statement = nullptr;
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(handle_, sql.data(), static_cast<int>(sql.size()), &statement, &tail) != SQLITE_OK) {
    Fail(sql);
  }
  // SQLite compiles only the first statement and points `tail` past it. Without this check the
  // rest would be dropped silently.
  if (!Trim(std::string_view(tail, sql.data() + sql.size() - tail)).empty()) {
    sqlite3_finalize(statement);
    throw std::runtime_error(fmt::format("\"{}\" holds more than one statement", sql));
  }
  statements_.emplace(std::string(sql), statement);
  return statement;
}

std::vector<Row> Database::Run(std::string_view sql, std::initializer_list<SqlValue> parameters) {
  sqlite3_stmt* statement = Prepare(sql);
  // A cached statement still carries the values of its last run, and SQLite refuses new bindings
  // until it is reset.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (std::cmp_not_equal(sqlite3_bind_parameter_count(statement), parameters.size())) {
    throw std::runtime_error(
        fmt::format("\"{}\" takes {} values, not {}", sql, sqlite3_bind_parameter_count(statement), parameters.size()));
  }
  int index = 0;
  for (const SqlValue& parameter : parameters) {
    // Parameters are numbered from 1, while the columns below are numbered from 0.
    ++index;
    std::visit(
        [&](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, std::monostate>) {
            sqlite3_bind_null(statement, index);
          } else if constexpr (std::is_same_v<T, std::int64_t>) {
            sqlite3_bind_int64(statement, index, value);
          } else if constexpr (std::is_same_v<T, double>) {
            sqlite3_bind_double(statement, index, value);
          } else {
            // `SQLITE_TRANSIENT` makes SQLite copy the text, since the binding outlasts the
            // caller's parameters.
            sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
          }
        },
        parameter.value_);
  }
  std::vector<Row> rows;
  while (true) {
    const int step = sqlite3_step(statement);
    if (step == SQLITE_DONE) break;
    if (step != SQLITE_ROW) {
      sqlite3_reset(statement);
      Fail(sql);
    }
    Row& row = rows.emplace_back();
    for (int column = 0, count = sqlite3_column_count(statement); column < count; ++column) {
      switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
          row.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(statement, column)));
          break;
        case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(statement, column)); break;
        case SQLITE_NULL: row.emplace_back(); break;
        // Text and blobs both end up here. Taking the length from SQLite keeps any zero bytes
        // inside the value.
        default: {
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
          row.emplace_back(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))));
        }
      }
    }
  }
  // The statement stays in the cache, so it is reset now to let go of its locks.
  sqlite3_reset(statement);
  return rows;
}

std::int64_t Database::LastInsertId() const { return sqlite3_last_insert_rowid(handle_); }

// Counts the rows of the latest INSERT, UPDATE or DELETE, so read it before running another.
int Database::Changes() const { return sqlite3_changes(handle_); }

void Database::Fail(std::string_view doing) const {
  throw std::runtime_error(fmt::format("{}: {}", doing, sqlite3_errmsg(handle_)));
}

}  // namespace ZUVI::sandbox
