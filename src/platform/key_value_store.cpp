#include "platform/key_value_store.h"

#include <sqlite3.h>

#include <cctype>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "base/files.h"
#include "base/log.h"
#include "engine/scene/world.h"
#include "platform/profile.h"

namespace ZUVI {
namespace {

// With a write-ahead log, a commit outlives the process without making the frame wait for the disk.
constexpr const char* kSchema =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA secure_delete = ON;"
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID";
constexpr int kBusyMilliseconds = 200;
/// The pages of the log past which it is folded into the file: SQLite's own default, which keeps the log small.
constexpr int kCheckpointPages = 1000;

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) { sqlite3_prepare_v2(database, sql, -1, &handle_, nullptr); }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(handle_); }

  void Bind(std::int64_t value) { sqlite3_bind_int64(handle_, ++bound_, value); }
  void Bind(double value) { sqlite3_bind_double(handle_, ++bound_, value); }
  void Bind(std::string_view value) {
    sqlite3_bind_text64(handle_, ++bound_, value.empty() ? "" : value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  int Step() { return sqlite3_step(handle_); }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle_, column));
    return text ? std::string(text, sqlite3_column_bytes(handle_, column)) : std::string();
  }
  std::variant<std::int64_t, double, std::string> Value(int column) const {
    switch (sqlite3_column_type(handle_, column)) {
      case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(handle_, column)};
      case SQLITE_FLOAT: return sqlite3_column_double(handle_, column);
      default: return Text(column);
    }
  }

 private:
  sqlite3_stmt* handle_ = nullptr;
  int bound_ = 0;
};

}  // namespace

/// Copies the write-ahead log into the database file through a connection of its own. Done by the writing
/// connection, as SQLite does unless told otherwise, it took the frame of every thousandth write, with a flush of the
/// file to the disk.
class KeyValueStore::Checkpointer {
 public:
  explicit Checkpointer(const std::filesystem::path& file)
      : file_(file), thread_([this](std::stop_token stop) { Run(stop); }) {}
  /// Called by SQLite after each commit of the writing connection, with the pages that its log holds.
  static int AfterCommit(void* self, sqlite3*, const char*, int pages) {
    if (pages >= kCheckpointPages) static_cast<Checkpointer*>(self)->Ask();
    return SQLITE_OK;
  }

 private:
  void Ask() {
    {
      const std::lock_guard lock(mutex_);
      asked_ = true;
    }
    wake_.notify_one();
  }

  void Run(const std::stop_token& stop) {
    sqlite3* database = nullptr;
    for (;;) {
      {
        std::unique_lock lock(mutex_);
        if (!wake_.wait(lock, stop, [&] { return asked_; })) break;
        asked_ = false;
      }
      if (!database) {
        if (sqlite3_open_v2(file_.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
          Log::Warn("Cannot open {} to fold its log: {}", file_.string(), sqlite3_errmsg(database));
          sqlite3_close(database);
          database = nullptr;
          continue;
        }
        sqlite3_busy_timeout(database, kBusyMilliseconds);
        // A connection learns that the file keeps a log once it reads it; until then it has nothing to fold.
        sqlite3_exec(database, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
      }
      // A passive checkpoint never holds up the writer; what it leaves is taken the next time.
      const int result = sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      if (result != SQLITE_OK && result != SQLITE_BUSY) {
        Log::Warn("Cannot fold the log of {}: {}", file_.string(), sqlite3_errstr(result));
      }
    }
    sqlite3_close(database);
  }

  const std::filesystem::path file_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  bool asked_ = false;
  // Last, so that it starts once the rest is made and is joined before the rest goes.
  std::jthread thread_;
};

namespace {

/// The device id's text as a damaged file still holds it, right after its key in the row that stores it.
std::optional<std::string> ReadBackDeviceId(const std::filesystem::path& damaged) {
  const std::optional<std::string> bytes = ReadWholeFile(damaged);
  if (!bytes) return std::nullopt;
  constexpr std::string_view kKey = KeyValueStore::kDeviceIdKey;
  for (std::size_t at = bytes->find(kKey); at != std::string::npos; at = bytes->find(kKey, at + 1)) {
    std::string id;
    for (std::size_t i = at + kKey.size(); i < bytes->size() && std::isxdigit(static_cast<unsigned char>((*bytes)[i]));
         ++i) {
      id += (*bytes)[i];
    }
    if (id.size() == 32) return id;
  }
  return std::nullopt;
}

}  // namespace

KeyValueStore::KeyValueStore() : KeyValueStore(Service<Profile>().folder() / "store.db") {}

// The checkpointer's connection closes before the writer's, which, as the last one, folds what is left of the log.
KeyValueStore::~KeyValueStore() { checkpointer_.reset(); }

KeyValueStore::KeyValueStore(const std::filesystem::path& file) {
  // A store once written is never empty: an empty file is one that a full disk or a kill cut to nothing.
  std::error_code failure;
  const bool emptied =
      std::filesystem::is_regular_file(file, failure) && std::filesystem::file_size(file, failure) == 0;
  // A folder where the store belongs, as a tool or a damaged profile leaves one, is no store either.
  int result = emptied || IsNotAFile(file) ? SQLITE_CORRUPT : Open(file);
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) {
    Log::Warn("{} is damaged; starting with an empty store", file.string());
    checkpointer_.reset();
    database_.reset();
    const std::optional<std::filesystem::path> damaged = SetAside(file);
    if (damaged) {
      // Its log and index go with it, so that the new store does not take them for its own.
      std::error_code ignored;
      for (const char* part : {"-wal", "-shm"}) {
        std::filesystem::rename(file.string() + part, damaged->string() + part, ignored);
      }
    }
    reset_ = true;
    result = Open(file);
    if (result == SQLITE_OK && damaged) {
      if (const std::optional<std::string> id = ReadBackDeviceId(*damaged)) SetString(kDeviceIdKey, *id);
    }
  }
  if (result != SQLITE_OK) Log::Error("Cannot open {}: {}", file.string(), sqlite3_errstr(result));
}

int KeyValueStore::Open(const std::filesystem::path& file) {
  sqlite3* database = nullptr;
  int result = sqlite3_open(file.c_str(), &database);
  database_.reset(database, sqlite3_close);
  if (result != SQLITE_OK) return result;
  sqlite3_busy_timeout(database, kBusyMilliseconds);
  if (result = sqlite3_exec(database, kSchema, nullptr, nullptr, nullptr); result != SQLITE_OK) return result;
  checkpointer_ = std::make_unique<Checkpointer>(file);
  sqlite3_wal_hook(database, &Checkpointer::AfterCommit, checkpointer_.get());

  values_.clear();
  Statement rows(database, "SELECT key, value FROM entries");
  while ((result = rows.Step()) == SQLITE_ROW) values_[rows.Text(0)] = rows.Value(1);
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

template <class T>
const T* KeyValueStore::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

std::int64_t KeyValueStore::GetLong(std::string_view key, std::int64_t fallback) const {
  const auto* value = Find<std::int64_t>(key);
  return value ? *value : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool KeyValueStore::Set(std::string_view key, Value value) {
  const auto held = values_.find(key);
  const auto unstored = unstored_.find(key);
  if (held != values_.end() && held->second == value && unstored == unstored_.end()) return true;
  const Value& kept = values_[std::string(key)] = std::move(value);
  Statement write(database_.get(), "INSERT OR REPLACE INTO entries VALUES (?, ?)");
  write.Bind(key);
  std::visit([&](const auto& held) { write.Bind(held); }, kept);
  if (write.Step() == SQLITE_DONE) {
    if (unstored != unstored_.end()) unstored_.erase(unstored);
    return true;
  }
  ++failedWrites_;
  Log::Warn("Cannot store {}: {}", key, sqlite3_errmsg(database_.get()));
  if (unstored == unstored_.end()) unstored_.emplace(key);
  return false;
}

void KeyValueStore::Delete(std::string_view key) {
  values_.erase(std::string(key));
  unstored_.erase(std::string(key));
  Statement erase(database_.get(), "DELETE FROM entries WHERE key = ?");
  erase.Bind(key);
  if (erase.Step() != SQLITE_DONE) Log::Warn("Cannot delete {}: {}", key, sqlite3_errmsg(database_.get()));
}

}  // namespace ZUVI
