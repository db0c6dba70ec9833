// The sandbox's SQLite state. A feature creates the tables it needs when it is constructed.
#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace ZUVI::sandbox {

/// A statement's parameter or a row's column. NULL reads as 0 or the empty text.
class SqlValue {
 public:
  SqlValue() = default;
  SqlValue(std::integral auto value) : value_(static_cast<std::int64_t>(value)) {}
  SqlValue(double value) : value_(value) {}
  SqlValue(std::string value) : value_(std::move(value)) {}
  SqlValue(std::string_view value) : value_(std::string(value)) {}
  SqlValue(const char* value) : value_(std::string(value)) {}

  std::int64_t Integer() const;
  int Int() const { return static_cast<int>(Integer()); }
  double Number() const;
  std::string Text() const;

 private:
  friend class Database;
  std::variant<std::monostate, std::int64_t, double, std::string> value_;
};

using Row = std::vector<SqlValue>;

/// Every call runs one statement, with `?` for each argument, and throws `std::runtime_error` when it fails.
class Database {
 public:
  /// An empty path keeps the state in memory.
  explicit Database(const std::filesystem::path& file);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  template <class... Args>
  std::vector<Row> Query(std::string_view sql, const Args&... args) {
    return Run(sql, {SqlValue(args)...});
  }
  /// The first column of the first row; NULL when there is no row.
  template <class... Args>
  SqlValue Scalar(std::string_view sql, const Args&... args) {
    const std::vector<Row> rows = Query(sql, args...);
    return rows.empty() ? SqlValue() : rows.front().front();
  }
  template <class... Args>
  void Execute(std::string_view sql, const Args&... args) {
    Query(sql, args...);
  }

  std::int64_t LastInsertId() const;
  /// How many rows the last insert, update or delete touched.
  int Changes() const;

 private:
  std::vector<Row> Run(std::string_view sql, std::initializer_list<SqlValue> parameters);
  sqlite3_stmt* Prepare(std::string_view sql);
  [[noreturn]] void Fail(std::string_view doing) const;

  sqlite3* handle_ = nullptr;
  std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
};

}  // namespace ZUVI::sandbox
