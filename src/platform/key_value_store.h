// The persistent key-value store: `Service<KeyValueStore>()`. Not for credentials, which go to `SecretStore`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace ZUVI {

/// Reads come from memory. Each write is a transaction of its own, so there is nothing to save and a kill at any
/// moment loses nothing that was written; a write of the value a key already holds touches nothing. A key read as
/// another type than it holds gives the fallback. The log of writes is folded into the file on a thread of its own,
/// so that no frame waits for the disk.
class KeyValueStore {
 public:
  /// The key of the device id, which a damaged store gives back when its bytes still hold it.
  static constexpr std::string_view kDeviceIdKey = "device_id";

  /// The current profile's store.
  KeyValueStore();
  /// A damaged file (unreadable, cut, or emptied) is set aside as "store.db.damaged" and the store starts empty but
  /// for the device id, which is read back from the damaged bytes where they still hold it.
  explicit KeyValueStore(const std::filesystem::path& file);
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;
  ~KeyValueStore();

  bool Has(std::string_view key) const { return values_.contains(key); }
  int GetInt(std::string_view key, int fallback = 0) const { return static_cast<int>(GetLong(key, fallback)); }
  std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  /// Each is false when the value could not be stored; it then holds for this run only.
  bool SetInt(std::string_view key, std::int64_t value) { return Set(key, value); }
  bool SetString(std::string_view key, std::string_view value) { return Set(key, std::string(value)); }
  void Delete(std::string_view key);

  /// Whether the file was damaged at this start, and what it held is lost: the player is told.
  bool reset() const { return reset_; }
  /// How many writes failed in this run, as on a full disk: what they held is kept for this run only, and the player
  /// is told.
  std::uint64_t failedWrites() const { return failedWrites_; }

 private:
  using Value = std::variant<std::int64_t, double, std::string>;

  class Checkpointer;

  int Open(const std::filesystem::path& file);
  bool Set(std::string_view key, Value value);
  template <class T>
  const T* Find(std::string_view key) const;

  std::shared_ptr<sqlite3> database_;
  std::map<std::string, Value, std::less<>> values_;
  /// Keys whose last write failed, and so held for this run only: the same value is written again.
  std::set<std::string, std::less<>> unstored_;
  std::unique_ptr<Checkpointer> checkpointer_;
  bool reset_ = false;
  std::uint64_t failedWrites_ = 0;
};

}  // namespace ZUVI
